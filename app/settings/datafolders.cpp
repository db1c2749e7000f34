/*
 * Builds each folder path from Qt's per-user local data location and passes it through
 * check_and_makedir before handing it out.
 */
#include "settings/datafolders.h"

#include "utils.h"

#include <QStandardPaths>

namespace data_folders {

namespace {

const char kHiddenRoot[] = "/.10c5d0172/";

QString dataRoot()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
}

} // namespace

QString appData()
{
    return check_and_makedir(dataRoot()) + QLatin1Char('/');
}

QString hidden(const QString &relative)
{
    // The root already ends in a slash, so relative starts without one.
    return check_and_makedir(dataRoot() + QLatin1String(kHiddenRoot) + relative);
}

QString cache()
{
    return hidden(QStringLiteral("cache/"));
}

} // namespace data_folders
