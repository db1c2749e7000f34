// The session-bus module of tesk_core: the file manager's ShowItems call and
// the secret store through QtKeychain. Loaded on first use by session_bus().
#include "platform/session_bus.h"

#include <qt5keychain/keychain.h>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDebug>
#include <QEventLoop>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <QUrl>

namespace {

const char kFileManagerService[] = "org.freedesktop.FileManager1";
const char kFileManagerPath[] = "/org/freedesktop/FileManager1";
const char kFileManagerInterface[] = "org.freedesktop.FileManager1";

// Applied to each job before it starts. With the insecure fallback off, a job fails when there is
// no secret store, instead of keeping the secret in plain settings.
void prepare_job(QKeychain::Job* job)
{
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
}

// A key that is not stored gives false like any other error, but without a warning.
bool job_succeeded(QKeychain::Job* job)
{
    const bool ok = job->error() == QKeychain::NoError;
    if (!ok && job->error() != QKeychain::EntryNotFound)
        qWarning() << "secret store:" << job->errorString();
    return ok;
}

// Starts a keychain job and returns; the job deletes itself when it ends.
void start_job(QKeychain::Job* job, std::function<void(bool)> done)
{
    prepare_job(job);
    // The handler holds its own copy of done, as it may run after start_job has returned.
    QObject::connect(job, &QKeychain::Job::finished, job, [done](QKeychain::Job* j) {
        const bool ok = job_succeeded(j);
        if (done)
            done(ok);
    });
    job->start();
}

// Runs a keychain job to its end (or the time-out) on the calling thread.
// A job that outlives the wait deletes itself when it finishes.
bool run_job(QKeychain::Job* job, int timeoutMs, QString* text = nullptr)
{
    prepare_job(job);

    QEventLoop loop;
    bool done = false;
    bool ok = false;
    // The handler writes to locals of this function, so its context is the loop, a local too: when
    // the wait times out and the function returns, the loop's end drops the connection, and a late
    // answer cannot touch variables that are gone.
    QObject::connect(job, &QKeychain::Job::finished, &loop, [&](QKeychain::Job* j) {
        done = true;
        ok = job_succeeded(j);
        if (ok && text) {
            if (auto* read = qobject_cast<QKeychain::ReadPasswordJob*>(j))
                *text = read->textData();
        }
        loop.quit();
    });
    job->start();
    // A job that finished inside start() has already called quit(), which does nothing on a loop
    // not yet running; entering exec() then would wait out the whole timeoutMs.
    if (!done) {
        QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
        // Mouse and keyboard events are held back until the wait ends, but timers, sockets and
        // queued calls still run, so other code of this thread can run inside this call.
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    if (!done)
        qWarning() << "secret store: no answer in time";
    // After a time-out the result is false though the job goes on, so a write reported as failed
    // may still reach the store.
    return done && ok;
}

} // namespace

// Keeps no state between calls: each one builds its own job or D-Bus message. The waiting calls go
// through run_job and the Later ones through start_job, and both judge the outcome with
// job_succeeded.
class SessionBusModule : public QObject, public platform::SessionBus
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID TESK_SESSION_BUS_IID)
    Q_INTERFACES(platform::SessionBus)

public:
    // Without a bus, failed runs before this returns; otherwise it runs from the event loop once
    // the reply is in. It is called unchecked, so it must not be empty.
    void showItem(const QString& path, int timeoutMs, std::function<void()> failed) override
    {
        QDBusConnection bus = QDBusConnection::sessionBus();
        if (!bus.isConnected()) {
            qDebug() << "[reveal_file] no session bus";
            failed();
            return;
        }
        QDBusMessage call = QDBusMessage::createMethodCall(
            QString::fromLatin1(kFileManagerService), QString::fromLatin1(kFileManagerPath),
            QString::fromLatin1(kFileManagerInterface), QStringLiteral("ShowItems"));
        call << QStringList{QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded)} << QString();

        // Self-deleting watcher: the call is one-shot and nobody else owns it.
        auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, timeoutMs));
        QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher,
                         [failed](QDBusPendingCallWatcher* w) {
                             const QDBusPendingReply<> reply = *w;
                             // A missing service and an expired timeoutMs both arrive here as
                             // error replies.
                             if (reply.isError()) {
                                 qDebug() << "[reveal_file] ShowItems failed:" << reply.error().name()
                                          << reply.error().message();
                                 failed();
                             }
                             // Deleted later because the watcher is still emitting this signal.
                             w->deleteLater();
                         });
    }

    bool writeSecret(const QString& service, const QString& key, const QString& secret, int timeoutMs) override
    {
        auto* job = new QKeychain::WritePasswordJob(service);
        job->setKey(key);
        job->setTextData(secret);
        return run_job(job, timeoutMs);
    }

    bool readSecret(const QString& service, const QString& key, QString* secret, int timeoutMs) override
    {
        auto* job = new QKeychain::ReadPasswordJob(service);
        job->setKey(key);
        // *secret is written only on success; otherwise it keeps what the caller had in it.
        return run_job(job, timeoutMs, secret);
    }

    bool removeSecret(const QString& service, const QString& key, int timeoutMs) override
    {
        auto* job = new QKeychain::DeletePasswordJob(service);
        job->setKey(key);
        return run_job(job, timeoutMs);
    }

    void writeSecretLater(const QString& service, const QString& key, const QString& secret,
                          std::function<void(bool)> done) override
    {
        auto* job = new QKeychain::WritePasswordJob(service);
        job->setKey(key);
        job->setTextData(secret);
        start_job(job, std::move(done));
    }

    void removeSecretLater(const QString& service, const QString& key, std::function<void(bool)> done) override
    {
        auto* job = new QKeychain::DeletePasswordJob(service);
        job->setKey(key);
        start_job(job, std::move(done));
    }
};

#include "sessionbus_module.moc"
