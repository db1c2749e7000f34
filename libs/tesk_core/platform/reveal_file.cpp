#include "platform/reveal_file.h"

#include "platform/session_bus.h"

#include <QDebug>
#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace {

// Starting a file manager through bus activation can take a few seconds;
// past this the folder is opened instead so the user is never left waiting.
const int kShowItemsTimeoutMs = 10000;

void open_folder_of(const QString& path)
{
    qDebug() << "[reveal_file] opening the folder";
    QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).path()));
}

} // namespace

namespace platform {

void reveal_file(const QString& path)
{
    SessionBus* bus = session_bus();
    if (!bus) {
        open_folder_of(path);
        return;
    }
    bus->showItem(path, kShowItemsTimeoutMs, [path]() { open_folder_of(path); });
}

} // namespace platform
