#include "shell/settings/secretstore.h"

#include <qt5keychain/keychain.h>

#include <QAtomicInt>
#include <QDebug>
#include <QEventLoop>
#include <QTimer>

namespace {

QAtomicInt g_timeoutMs(5000);

// Runs a keychain job to its end (or the time-out) on the calling thread.
// A job that outlives the wait deletes itself when it finishes.
bool runJob(QKeychain::Job *job, QString *text = nullptr)
{
    job->setAutoDelete(true);
    job->setInsecureFallback(false);

    QEventLoop loop;
    bool done = false;
    bool ok = false;
    QObject::connect(job, &QKeychain::Job::finished, &loop, [&](QKeychain::Job *j) {
        done = true;
        ok = j->error() == QKeychain::NoError;
        if (!ok && j->error() != QKeychain::EntryNotFound)
            qWarning() << "secret store:" << j->errorString();
        if (ok && text) {
            if (auto *read = qobject_cast<QKeychain::ReadPasswordJob *>(j))
                *text = read->textData();
        }
        loop.quit();
    });
    job->start();
    if (!done) {
        QTimer::singleShot(g_timeoutMs.loadAcquire(), &loop, &QEventLoop::quit);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    if (!done)
        qWarning() << "secret store: no answer in time";
    return done && ok;
}

} // namespace

SecretStore::SecretStore(const QString &service) : m_service(service)
{
}

void SecretStore::setTimeout(int ms)
{
    g_timeoutMs.storeRelease(ms);
}

bool SecretStore::write(const QString &key, const QString &secret) const
{
    auto *job = new QKeychain::WritePasswordJob(m_service);
    job->setKey(key);
    job->setTextData(secret);
    return runJob(job);
}

QString SecretStore::read(const QString &key, bool *ok) const
{
    auto *job = new QKeychain::ReadPasswordJob(m_service);
    job->setKey(key);
    QString text;
    const bool found = runJob(job, &text);
    if (ok)
        *ok = found;
    return found ? text : QString();
}

bool SecretStore::remove(const QString &key) const
{
    auto *job = new QKeychain::DeletePasswordJob(m_service);
    job->setKey(key);
    return runJob(job);
}
