/*
 * Passes secrets to the session bus under one service name. The time-out is shared by all
 * SecretStore objects and kept in an atomic, so it can be changed from another thread. The bus is
 * fetched anew for each call, and a null one is handled on the spot.
 */
#include "shell/settings/secretstore.h"

#include "platform/session_bus.h"

#include <QAtomicInt>
#include <QDebug>

namespace {

QAtomicInt g_timeoutMs(5000);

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
    platform::SessionBus *bus = platform::session_bus();
    return bus && bus->writeSecret(m_service, key, secret, g_timeoutMs.loadAcquire());
}

QString SecretStore::read(const QString &key, bool *ok) const
{
    platform::SessionBus *bus = platform::session_bus();
    QString text;
    const bool found = bus && bus->readSecret(m_service, key, &text, g_timeoutMs.loadAcquire());
    // ok tells a stored empty secret from a missing one; the returned text is empty for both.
    if (ok)
        *ok = found;
    return found ? text : QString();
}

bool SecretStore::remove(const QString &key) const
{
    platform::SessionBus *bus = platform::session_bus();
    return bus && bus->removeSecret(m_service, key, g_timeoutMs.loadAcquire());
}

void SecretStore::writeLater(const QString &key, const QString &secret, std::function<void(bool)> done) const
{
    platform::SessionBus *bus = platform::session_bus();
    if (!bus) {
        // Without a bus, done runs before writeLater returns.
        if (done)
            done(false);
        return;
    }
    // The callback holds copies of key and done but not this, so the SecretStore may be gone when
    // the answer comes.
    bus->writeSecretLater(m_service, key, secret, [key, done](bool ok) {
        if (!ok)
            qWarning() << "[secret store] not kept:" << key;
        if (done)
            done(ok);
    });
}

void SecretStore::removeLater(const QString &key) const
{
    if (platform::SessionBus *bus = platform::session_bus())
        bus->removeSecretLater(m_service, key, nullptr);
}
