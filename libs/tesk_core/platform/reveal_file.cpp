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

void open_folder_of(const QString& path, const std::function<void()>& whenNothingOpens)
{
    qDebug() << "[reveal_file] opening the folder";
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).path())) && whenNothingOpens)
        whenNothingOpens();
}

} // namespace

namespace platform {

void reveal_file(const QString& path, std::function<void()> whenNothingOpens)
{
    SessionBus* bus = session_bus();
    if (!bus) {
        open_folder_of(path, whenNothingOpens);
        return;
    }
    bus->showItem(path, kShowItemsTimeoutMs, [path, whenNothingOpens]() { open_folder_of(path, whenNothingOpens); });
}

} // namespace platform
