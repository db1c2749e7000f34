/*
 * Keeps accounts, sessions and reset tokens in SQLite, and the outbox and reset lifetime in
 * memory. One mutex guards the single connection and both memory fields. Public methods take it
 * themselves, and it is not recursive, so a method holding it must not call another public one.
 * Password hashing is slow on purpose and is done outside the lock. open() has to succeed first;
 * without a connection prepare() yields nothing and the queries report failure.
 */
#include "account_store.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <sqlite3.h>

#include <QByteArray>
#include <QDateTime>

#include <memory>

namespace {

constexpr int kSaltBytes = 16;
constexpr int kHashBytes = 32;
// Rows hold only salt and hash, not the iteration count or the hash length. Changing either
// constant makes verify() refuse the passwords already stored in a database file.
constexpr int kIterations = 100000;
constexpr qint64 kSessionLifetimeSeconds = 30 * 24 * 3600;

// Returns an empty array if the generator fails; callers that store a salt test for that.
QByteArray randomBytes(int count)
{
    QByteArray bytes(count, Qt::Uninitialized);
    if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), count) != 1)
        return QByteArray();
    return bytes;
}

QString randomToken()
{
    // 24 bytes become exactly 32 characters of base64, and the URL alphabet lets the token stand
    // in a link's query without escaping.
    return QString::fromLatin1(randomBytes(24).toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

// The same password and salt give the same hash, which is what verify() relies on. Empty if the
// derivation fails.
QByteArray hashPassword(const QString& password, const QByteArray& salt)
{
    const QByteArray utf8 = password.toUtf8();
    QByteArray out(kHashBytes, Qt::Uninitialized);
    if (PKCS5_PBKDF2_HMAC(utf8.constData(), utf8.size(), reinterpret_cast<const unsigned char*>(salt.constData()),
                          salt.size(), kIterations, EVP_sha256(), kHashBytes,
                          reinterpret_cast<unsigned char*>(out.data()))
        != 1)
        return QByteArray();
    return out;
}

qint64 now()
{
    return QDateTime::currentSecsSinceEpoch();
}

// Finalizes the statement on every way out of a method. Statements are declared after the lock
// guard, so they are destroyed first, while the mutex is still held.
struct StatementDeleter {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

// Gives an empty Statement when there is no connection or the SQL does not compile.
Statement prepare(sqlite3* db, const char* sql)
{
    sqlite3_stmt* statement = nullptr;
    if (!db || sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK)
        return Statement();
    return Statement(statement);
}

void bindText(sqlite3_stmt* statement, int index, const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes, which it must because utf8 is gone when this
    // returns. Parameter indexes start at 1, while the column numbers in columnBlob() start at 0.
    sqlite3_bind_text(statement, index, utf8.constData(), utf8.size(), SQLITE_TRANSIENT);
}

void bindBlob(sqlite3_stmt* statement, int index, const QByteArray& bytes)
{
    sqlite3_bind_blob(statement, index, bytes.constData(), bytes.size(), SQLITE_TRANSIENT);
}

QByteArray columnBlob(sqlite3_stmt* statement, int column)
{
    // Copies the bytes, as SQLite's pointer is valid only until the statement is stepped again or
    // finalized.
    return QByteArray(static_cast<const char*>(sqlite3_column_blob(statement, column)),
                      sqlite3_column_bytes(statement, column));
}

} // namespace

AccountStore& AccountStore::instance()
{
    static AccountStore store;
    return store;
}

// Takes no lock; the caller already holds m_mutex.
bool AccountStore::exec(const char* sql)
{
    return sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool AccountStore::open(const QString& path)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Once open, the first database stays in use and the path of a later call is ignored.
    if (m_db)
        return true;
    if (sqlite3_open(path.toUtf8().constData(), &m_db) != SQLITE_OK) {
        // SQLite usually hands out a handle even when opening fails, and it has to be closed.
        // Setting it back to null allows another attempt.
        sqlite3_close(m_db);
        m_db = nullptr;
        return false;
    }
    return exec("CREATE TABLE IF NOT EXISTS accounts (email TEXT PRIMARY KEY COLLATE NOCASE, salt BLOB NOT NULL,"
                " hash BLOB NOT NULL)")
        && exec("CREATE TABLE IF NOT EXISTS sessions (token TEXT PRIMARY KEY, email TEXT NOT NULL COLLATE NOCASE,"
                " expires_at INTEGER NOT NULL)")
        && exec("CREATE TABLE IF NOT EXISTS resets (token TEXT PRIMARY KEY, email TEXT NOT NULL COLLATE NOCASE,"
                " expires_at INTEGER NOT NULL)");
}

bool AccountStore::exists(const QString& email)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Statement statement = prepare(m_db, "SELECT 1 FROM accounts WHERE email = ?1");
    if (!statement)
        return false;
    bindText(statement.get(), 1, email);
    return sqlite3_step(statement.get()) == SQLITE_ROW;
}

bool AccountStore::create(const QString& email, const QString& password)
{
    const QByteArray salt = randomBytes(kSaltBytes);
    const QByteArray hash = hashPassword(password, salt);
    if (salt.isEmpty() || hash.isEmpty())
        return false;
    std::lock_guard<std::mutex> lock(m_mutex);
    Statement statement = prepare(m_db, "INSERT INTO accounts (email, salt, hash) VALUES (?1, ?2, ?3)");
    if (!statement)
        return false;
    bindText(statement.get(), 1, email);
    bindBlob(statement.get(), 2, salt);
    bindBlob(statement.get(), 3, hash);
    // An address already present breaks the primary key, so the step does not end in SQLITE_DONE
    // and the result is false.
    return sqlite3_step(statement.get()) == SQLITE_DONE;
}

AccountStore::Check AccountStore::verify(const QString& email, const QString& password)
{
    QByteArray salt;
    QByteArray stored;
    {
        // The lock covers only the lookup; salt and hash are copied out so that the slow
        // derivation below does not hold up other requests.
        std::lock_guard<std::mutex> lock(m_mutex);
        Statement statement = prepare(m_db, "SELECT salt, hash FROM accounts WHERE email = ?1");
        if (!statement)
            return Check::UnknownEmail;
        bindText(statement.get(), 1, email);
        if (sqlite3_step(statement.get()) != SQLITE_ROW)
            return Check::UnknownEmail;
        salt = columnBlob(statement.get(), 0);
        stored = columnBlob(statement.get(), 1);
    }
    const QByteArray hash = hashPassword(password, salt);
    // The sizes are compared first because CRYPTO_memcmp() needs equal lengths; this also turns an
    // empty hash from a failed derivation into WrongPassword. The comparison takes the same time
    // wherever the bytes differ.
    if (hash.size() != stored.size() || CRYPTO_memcmp(hash.constData(), stored.constData(), size_t(hash.size())) != 0)
        return Check::WrongPassword;
    return Check::Ok;
}

bool AccountStore::setPassword(const QString& email, const QString& password)
{
    // Each change gets a fresh salt, so setting the same password again still stores a different
    // hash.
    const QByteArray salt = randomBytes(kSaltBytes);
    const QByteArray hash = hashPassword(password, salt);
    if (salt.isEmpty() || hash.isEmpty())
        return false;
    std::lock_guard<std::mutex> lock(m_mutex);
    Statement statement = prepare(m_db, "UPDATE accounts SET salt = ?2, hash = ?3 WHERE email = ?1");
    if (!statement)
        return false;
    bindText(statement.get(), 1, email);
    bindBlob(statement.get(), 2, salt);
    bindBlob(statement.get(), 3, hash);
    // An UPDATE that matches no row also ends in SQLITE_DONE, so the change count is what reveals
    // an unknown address. It belongs to the connection and must be read before the lock is
    // released.
    return sqlite3_step(statement.get()) == SQLITE_DONE && sqlite3_changes(m_db) == 1;
}

QString AccountStore::newSession(const QString& email, qint64* expiresAt)
{
    const QString token = randomToken();
    *expiresAt = now() + kSessionLifetimeSeconds;
    std::lock_guard<std::mutex> lock(m_mutex);
    // Adds a row and leaves earlier sessions of the address alone, so several logins can exist
    // side by side.
    Statement statement = prepare(m_db, "INSERT INTO sessions (token, email, expires_at) VALUES (?1, ?2, ?3)");
    if (!statement)
        return QString();
    bindText(statement.get(), 1, token);
    bindText(statement.get(), 2, email);
    sqlite3_bind_int64(statement.get(), 3, *expiresAt);
    return sqlite3_step(statement.get()) == SQLITE_DONE ? token : QString();
}

void AccountStore::revokeSessions(const QString& email)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Statement statement = prepare(m_db, "DELETE FROM sessions WHERE email = ?1");
    if (!statement)
        return;
    bindText(statement.get(), 1, email);
    sqlite3_step(statement.get());
}

QString AccountStore::newResetToken(const QString& email)
{
    const QString token = randomToken();
    std::lock_guard<std::mutex> lock(m_mutex);
    Statement statement = prepare(m_db, "INSERT INTO resets (token, email, expires_at) VALUES (?1, ?2, ?3)");
    if (!statement)
        return QString();
    bindText(statement.get(), 1, token);
    bindText(statement.get(), 2, email);
    // The expiry is fixed at this moment; a later setResetLifetime() does not move it.
    sqlite3_bind_int64(statement.get(), 3, now() + m_resetLifetime);
    return sqlite3_step(statement.get()) == SQLITE_DONE ? token : QString();
}

QString AccountStore::takeResetToken(const QString& token)
{
    // Lookup and delete share one lock, so of two submits with the same token only one gets the
    // address.
    std::lock_guard<std::mutex> lock(m_mutex);
    Statement find = prepare(m_db, "SELECT email, expires_at FROM resets WHERE token = ?1");
    if (!find)
        return QString();
    bindText(find.get(), 1, token);
    if (sqlite3_step(find.get()) != SQLITE_ROW)
        return QString();
    // Copied before find is reset, since finalizing the statement frees the column text.
    const QString email = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(find.get(), 0)));
    const qint64 expiresAt = sqlite3_column_int64(find.get(), 1);
    find.reset();
    Statement drop = prepare(m_db, "DELETE FROM resets WHERE token = ?1");
    if (drop) {
        bindText(drop.get(), 1, token);
        sqlite3_step(drop.get());
    }
    // The row is gone by now even if the token had expired. The limit itself is excluded: with an
    // expiry of 1000, second 999 works and 1000 does not.
    return now() < expiresAt ? email : QString();
}

void AccountStore::setResetLifetime(qint64 seconds)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_resetLifetime = seconds;
}

void AccountStore::addMail(const QJsonObject& mail)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_outbox.append(mail);
}

QJsonArray AccountStore::outbox() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // The caller gets its own copy, which later mails do not change.
    return m_outbox;
}

void AccountStore::clear()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Empties the tables but keeps them and the connection, so the service goes on without a new
    // open().
    exec("DELETE FROM accounts");
    exec("DELETE FROM sessions");
    exec("DELETE FROM resets");
    m_outbox = QJsonArray();
    // Same value as the member's initializer in the header; undoes what a test set through
    // account-settings.
    m_resetLifetime = 3600;
}
