#ifndef SERVICES_ACCOUNT_STORE_H
#define SERVICES_ACCOUNT_STORE_H

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <mutex>

struct sqlite3;

// The accounts of the local account service in SQLite: salted PBKDF2 hashes
// of the passwords (never the passwords), session tokens with their expiry,
// one-use reset tokens, and the outbox of the mails the service "sent".
class AccountStore
{
public:
    enum class Check { Ok, UnknownEmail, WrongPassword };

    static AccountStore& instance();

    // Opens (creating) the database; ":memory:" keeps it in memory.
    bool open(const QString& path);

    bool exists(const QString& email);
    bool create(const QString& email, const QString& password);
    Check verify(const QString& email, const QString& password);
    bool setPassword(const QString& email, const QString& password);

    // A new session token for email; its expiry (seconds since the epoch)
    // in *expiresAt.
    QString newSession(const QString& email, qint64* expiresAt);
    void revokeSessions(const QString& email);

    // A reset token for email that works once, for resetLifetimeSeconds.
    QString newResetToken(const QString& email);
    // The e-mail of a valid, unused reset token (empty otherwise), which is
    // used up by this call.
    QString takeResetToken(const QString& token);
    void setResetLifetime(qint64 seconds);

    void addMail(const QJsonObject& mail);
    QJsonArray outbox() const;

    void clear();

private:
    AccountStore() = default;
    bool exec(const char* sql);

    mutable std::mutex m_mutex;
    sqlite3* m_db = nullptr;
    QJsonArray m_outbox;
    qint64 m_resetLifetime = 3600;
};

#endif // SERVICES_ACCOUNT_STORE_H
