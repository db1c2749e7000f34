/*
 * Runs this same executable again as a child process and examines what the child leaves on disk.
 * The child reports its progress as lines on standard output; waitFor() reads them up to an
 * expected word and keeps them in m_said, where lineStartingWith() can look them up later. The
 * free functions work on folders and files alone: hashes taken before and after a run show which
 * files changed, while others check databases and collect crash dumps.
 */
#include "child_run.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

#include <cstdio>

namespace e2e {

// Standard output is buffered in blocks when it is a pipe; without the flush a waiting reader
// would not see the line until much later.
void say(const QByteArray& line)
{
    std::printf("%s\n", line.constData());
    std::fflush(stdout);
}

// Errors pass through to the caller's stderr, while standard output stays readable for waitFor().
// The constructor doesn't wait for the start; a child that fails to start makes waitFor() return
// false.
Run::Run(const QString& row, const QString& folder, const QProcessEnvironment& environment)
{
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.setProcessEnvironment(environment);
    m_process.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--run"), row, folder});
}

Run::~Run()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(10000);
    }
}

// Lines after the word stay unread for the next call, so words must be awaited in the order they
// are said. A line starting with "failed" ends the wait early, but is kept in m_said.
bool Run::waitFor(const QByteArray& word, int boundMs)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < boundMs) {
        while (m_process.canReadLine()) {
            const QByteArray line = m_process.readLine().trimmed();
            m_said += line + '\n';
            if (line == word)
                return true;
            if (line.startsWith("failed"))
                return false;
        }
        // Checked only after the buffered lines are used up, so a word said just before the exit
        // still counts.
        if (m_process.state() == QProcess::NotRunning)
            return false;
        m_process.waitForReadyRead(200);
    }
    return false;
}

// Sees only lines that waitFor() has already read, and returns the first match.
QByteArray Run::lineStartingWith(const QByteArray& prefix) const
{
    for (const QByteArray& line : m_said.split('\n')) {
        if (line.startsWith(prefix))
            return line;
    }
    return {};
}

QMap<QString, QByteArray> userFiles(const QString& home)
{
    QMap<QString, QByteArray> found;
    QDirIterator it(home, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (path.startsWith(home + QStringLiteral("/.qttest/")))
            continue;
        QFile file(path);
        QCryptographicHash hash(QCryptographicHash::Sha1);
        if (file.open(QIODevice::ReadOnly))
            hash.addData(&file);
        // Relative paths are the keys, so that maps taken from different homes can be compared.
        found.insert(QDir(home).relativeFilePath(path), hash.result());
    }
    return found;
}

QStringList changedFiles(const QMap<QString, QByteArray>& before, const QMap<QString, QByteArray>& after)
{
    QStringList changed;
    for (const QString& name : after.keys() + before.keys()) {
        // A name absent from one map yields an empty value there, which differs from any 20-byte
        // SHA-1, so new and gone files are noticed as well.
        if (after.value(name) != before.value(name) && !changed.contains(name))
            changed << name + (before.contains(name) ? after.contains(name) ? " (changed)" : " (gone)" : " (new)");
    }
    return changed;
}

QStringList databasesBelow(const QString& folder)
{
    QStringList found;
    QDirIterator it(folder, {QStringLiteral("*.db")}, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        found << it.next();
    return found;
}

// Returns SQLite's "ok" for an intact file, otherwise its findings or the error text. The file is
// opened read-only, and a lock is waited for up to 5000 ms.
QString integrity(const QString& file)
{
    const QString name = QUuid::createUuid().toString();
    QString answer;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(file);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=5000"));
        if (db.open()) {
            QSqlQuery query(db);
            answer = query.exec(QStringLiteral("PRAGMA integrity_check")) && query.next() ? query.value(0).toString()
                                                                                            : query.lastError().text();
        } else {
            answer = db.lastError().text();
        }
        db.close();
    }
    // The inner block has destroyed the query and the connection object by now; Qt warns if a
    // connection is removed while still in use.
    QSqlDatabase::removeDatabase(name);
    return answer;
}

// Empty when there are no dumps. Each one is cut at 20000 bytes to keep the output readable.
QByteArray crashReports(const QString& home)
{
    QByteArray reports;
    QDirIterator it(home, {QStringLiteral("*.dmp")}, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (file.open(QIODevice::ReadOnly))
            reports += file.fileName().toUtf8() + ":\n" + file.read(20000) + '\n';
    }
    return reports;
}

} // namespace e2e
