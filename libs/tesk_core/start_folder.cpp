/*
 * Picks an existing folder for a chooser: start_folder tries the remembered one, then
 * nearest_existing_folder climbs from the fallback.
 */
#include "start_folder.h"

#include <QDir>
#include <QFileInfo>

QString nearest_existing_folder(const QString& path)
{
    if (path.isEmpty())
        return QDir::homePath();
    if (QFileInfo(path).isDir())
        return path;
    // Made absolute first, so that a relative path has parents to climb.
    QString folder = QFileInfo(path).absoluteFilePath();
    while (!QFileInfo(folder).isDir()) {
        const QString parent = QFileInfo(folder).absolutePath();
        // A root is its own parent; without this test a missing drive would loop forever.
        if (parent == folder)
            return QDir::homePath();
        folder = parent;
    }
    return folder;
}

QString start_folder(const QString& remembered, const QString& fallback)
{
    if (!remembered.isEmpty() && QFileInfo(remembered).isDir())
        return remembered;
    return nearest_existing_folder(fallback);
}
