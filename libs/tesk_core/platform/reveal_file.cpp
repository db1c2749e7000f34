#include "platform/reveal_file.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDebug>
#include <QDesktopServices>
#include <QFileInfo>
#include <QStringList>
#include <QUrl>

namespace {

const char kService[] = "org.freedesktop.FileManager1";
const char kObjectPath[] = "/org/freedesktop/FileManager1";
const char kInterface[] = "org.freedesktop.FileManager1";
// Starting a file manager through bus activation can take a few seconds;
// past this the folder is opened instead so the user is never left waiting.
const int kShowItemsTimeoutMs = 10000;

void open_folder_of(const QString& path)
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).path()));
}

} // namespace

namespace platform {

void reveal_file(const QString& path)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        qDebug() << "[reveal_file] no session bus, opening the folder";
        open_folder_of(path);
        return;
    }

    QDBusMessage call = QDBusMessage::createMethodCall(
        QString::fromLatin1(kService), QString::fromLatin1(kObjectPath),
        QString::fromLatin1(kInterface), QStringLiteral("ShowItems"));
    call << QStringList{QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded)} << QString();

    // Self-deleting watcher: the call is one-shot and nobody else owns it.
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, kShowItemsTimeoutMs));
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher, [path](QDBusPendingCallWatcher* w) {
        const QDBusPendingReply<> reply = *w;
        if (reply.isError()) {
            qDebug() << "[reveal_file] ShowItems failed:" << reply.error().name()
                     << reply.error().message() << "- opening the folder";
            open_folder_of(path);
        }
        w->deleteLater();
    });
}

} // namespace platform
