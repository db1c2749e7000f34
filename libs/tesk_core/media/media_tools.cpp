/*
 * Settles which program file a tool name starts and how a media name is written on that tool's
 * command line.
 */
#include "media/media_tools.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString media_tool_path(const QString& name)
{
    const QFileInfo local(QDir(QCoreApplication::applicationDirPath()).filePath(name));
    if (local.isFile() && local.isExecutable())
        return local.absoluteFilePath();
    const QString found = QStandardPaths::findExecutable(name);
    return found.isEmpty() ? name : found;
}

QString media_tool_input(const QString& file)
{
    // The available() checks pass an empty name, which stays empty.
    if (file.isEmpty())
        return file;
    return QDir::cleanPath(QFileInfo(file).absoluteFilePath());
}
