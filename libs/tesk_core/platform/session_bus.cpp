#include "platform/session_bus.h"

#include <QCoreApplication>
#include <QDebug>
#include <QPluginLoader>

#include <sys/stat.h>

namespace platform {

namespace {

SessionBus* load_session_bus()
{
    QPluginLoader loader(QCoreApplication::applicationDirPath() + QStringLiteral("/" TESK_SESSION_BUS_MODULE));
    // The module stays loaded and its object alive to the end of the process.
    auto* bus = qobject_cast<SessionBus*>(loader.instance());
    if (!bus)
        qWarning() << "[session_bus] cannot load" << loader.fileName() << loader.errorString();
    return bus;
}

// The bus of a systemd user session, which D-Bus libraries find on their own.
bool user_bus_runs()
{
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (runtime.isEmpty())
        return false;
    struct stat info = {};
    return ::stat((runtime + "/bus").constData(), &info) == 0 && S_ISSOCK(info.st_mode);
}

} // namespace

void forbid_session_bus_autolaunch()
{
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS") || user_bus_runs())
        return;
    // An address of no known transport: libdbus and GDBus both refuse it
    // without launching anything.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
}

SessionBus* session_bus()
{
    static SessionBus* const bus = load_session_bus();
    return bus;
}

} // namespace platform
