/*
 * Looks at the first URL alone: a web link ahead of a file gives an empty path.
 */
#include "dropped_file.h"

#include <QList>
#include <QMimeData>
#include <QUrl>

QString first_dropped_file(const QMimeData* data)
{
    if (!data || !data->hasUrls())
        return QString();
    const QList<QUrl> urls = data->urls();
    return urls.isEmpty() ? QString() : urls.first().toLocalFile();
}
