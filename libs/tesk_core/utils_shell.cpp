#include "utils.h"

#include "platform/reveal_file.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

bool open_file(QString path)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

bool open_file_folder(QString path)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void open_file_folder_and_select_file(QString path, std::function<void()> whenNothingOpens)
{
    // Paths holding characters outside the Basic Multilingual Plane are not
    // handed to the selecting form; their folder is opened instead.
    if (path.toUcs4().size() < path.size()) {
        if (!QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).path())) && whenNothingOpens)
            whenNothingOpens();
        return;
    }
    platform::reveal_file(path, std::move(whenNothingOpens));
}

void open_url(QString url)
{
    QDesktopServices::openUrl(QUrl(url, QUrl::TolerantMode));
}
