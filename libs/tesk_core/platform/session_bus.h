#ifndef TESK_CORE_PLATFORM_SESSION_BUS_H
#define TESK_CORE_PLATFORM_SESSION_BUS_H

#include "tesk_core_global.h"

#include <QString>
#include <QtPlugin>

#include <functional>

namespace platform {

// What the program asks of the desktop session over D-Bus: the file manager
// and the secret store. It lives in a module of its own, loaded on first use,
// so D-Bus and the secret-store library stay off the way to the first window.
class SessionBus
{
public:
    virtual ~SessionBus() = default;

    // Asks the file manager to show the file selected. Returns at once;
    // `failed` runs on the calling thread when no file manager shows it (no
    // session bus, no such service, an error or no reply within timeoutMs).
    virtual void showItem(const QString& path, int timeoutMs, std::function<void()> failed) = 0;

    // The secret store. Each call waits on the calling thread, at most
    // timeoutMs; false when the store is unreachable or refuses. readSecret
    // is false, quietly, for a key that is not stored.
    virtual bool writeSecret(const QString& service, const QString& key, const QString& secret, int timeoutMs) = 0;
    virtual bool readSecret(const QString& service, const QString& key, QString* secret, int timeoutMs) = 0;
    virtual bool removeSecret(const QString& service, const QString& key, int timeoutMs) = 0;

    // The same without waiting: the call returns at once and `done` (may be
    // empty) runs later on the calling thread with the outcome. Jobs run in
    // the order they were asked for, so a later read sees an earlier write.
    virtual void writeSecretLater(const QString& service, const QString& key, const QString& secret,
                                  std::function<void(bool)> done) = 0;
    virtual void removeSecretLater(const QString& service, const QString& key, std::function<void(bool)> done) = 0;
};

// Where no session bus address is given and no per-user bus runs, D-Bus
// libraries start a bus of their own (and the secret store with it) that
// outlive the program. Points the address at nothing instead, so every D-Bus
// use in this process and its children fails at once. Call before the
// application object and before any other thread starts.
TESK_CORE_EXPORT void forbid_session_bus_autolaunch();

// The module's object, loaded from the program folder on the first call;
// nullptr (with a warning) when the module cannot be loaded.
TESK_CORE_EXPORT SessionBus* session_bus();

} // namespace platform

#define TESK_SESSION_BUS_IID "com.vantorix.tesk_core.SessionBus/1.1"
Q_DECLARE_INTERFACE(platform::SessionBus, TESK_SESSION_BUS_IID)

#endif // TESK_CORE_PLATFORM_SESSION_BUS_H
