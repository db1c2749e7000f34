/*
 * Small helpers for a combo box's popup, a folder label and the comparison of two folder settings.
 */
#include "shell/widgets/settingsdialog_common.h"

#include <utils.h>

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QListView>

namespace settings_dialog {

void use_plain_list(QComboBox* combo)
{
    combo->setView(new QListView(combo));
}

void show_folder(QLabel* label, const QString& folder)
{
    label->setText(format_elide_text(QDir::toNativeSeparators(folder), label->font(), 300));
}

bool same_folder(const QString& a, const QString& b)
{
    // An empty folder equals only another empty one.
    if (a.isEmpty() || b.isEmpty())
        return a.isEmpty() && b.isEmpty();
    // "/a/b/../c/" and "/a/c" both become "/a/c". The file system is not consulted, so links are
    // not resolved.
    const auto clean = [](const QString& path) { return QDir::cleanPath(QDir::fromNativeSeparators(path)); };
    return clean(a) == clean(b);
}

} // namespace settings_dialog
