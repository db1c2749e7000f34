/*
 * Keeps output folders and whole numbers as text in the settings database. folder and lostFolder
 * divide the same stored path between them: while the directory exists the first returns it, and
 * once it is gone the second does.
 */
#include "shell/settings/outputsettingstore.h"

#include "shell/settings/database.h"

#include "utils.h"

namespace OutputSettingStore {

QString folder(const char *key, const QString &fallback)
{
    const QString stored = DataBase::instance()->getValue(QString::fromLatin1(key));
    if (!stored.isEmpty() && dir_exists(stored))
        return stored;
    return fallback;
}

QString lostFolder(const char *key)
{
    const QString stored = DataBase::instance()->getValue(QString::fromLatin1(key));
    return !stored.isEmpty() && !dir_exists(stored) ? stored : QString();
}

void setFolder(const char *key, const QString &folder)
{
    if (folder.isEmpty())
        return;
    DataBase::instance()->setValue(QString::fromLatin1(key), format_dir_path(folder));
}

int integer(const char *key)
{
    bool ok = false;
    const int value = DataBase::instance()->getValue(QString::fromLatin1(key)).toInt(&ok, 10);
    // Missing text, text such as "abc" and a number too large for int all read as 0, so callers
    // cannot tell them from a stored 0.
    return ok ? value : 0;
}

void setInteger(const char *key, int value)
{
    DataBase::instance()->setValue(QString::fromLatin1(key), QString::number(value));
}

} // namespace OutputSettingStore
