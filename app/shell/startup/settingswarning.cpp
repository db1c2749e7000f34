/*
 * Turns an unusable settings database into a message that names the folder holding its file, and
 * does nothing for a usable one.
 */
#include "shell/startup/settingswarning.h"

#include "shell/settings/database.h"

#include "dialogs/messagedialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

MessageDialog *warn_if_settings_not_kept(const DataBase &db, QWidget *parent)
{
    if (db.isUsable())
        return nullptr;
    const QString folder = QDir::toNativeSeparators(QFileInfo(db.filePath()).absolutePath());
    // Only the folder is escaped, as a name containing "<" could be taken for markup.
    const QString text =
        QCoreApplication::translate("SettingsWarning",
                                    "Vantorix cannot write to the folder %1. You can go on working, but your "
                                    "settings will not be kept when the program closes.")
            .arg(folder.toHtmlEscaped());
    return MessageDialog::information(text, QUrl(), parent);
}
