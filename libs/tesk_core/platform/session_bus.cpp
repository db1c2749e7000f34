#include "platform/session_bus.h"

#include <QCoreApplication>
#include <QDebug>
#include <QPluginLoader>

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

} // namespace

SessionBus* session_bus()
{
    static SessionBus* const bus = load_session_bus();
    return bus;
}

} // namespace platform
