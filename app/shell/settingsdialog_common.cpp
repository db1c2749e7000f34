/*
 * Small helpers for widgets that show folders and choices, plus a folder comparison that looks
 * past differences in spelling.
 */
#include "shell/settingsdialog_common.h"

#include <utils.h>

#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QListView>

namespace settings_dialog {

void add_shadow(QFrame* frame)
{
    auto* shadow = new QGraphicsDropShadowEffect(frame);
    shadow->setOffset(0, 0);
    shadow->setColor(QColor(38, 78, 119, 127));
    shadow->setBlurRadius(12);
    // The frame takes over the effect; a second call replaces the first shadow, which Qt deletes.
    frame->setGraphicsEffect(shadow);
}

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
    if (a.isEmpty() || b.isEmpty())
        return a.isEmpty() && b.isEmpty();
    // "/a/b/" and "/a//b" both become "/a/b". Only text is compared: links are not resolved.
    const auto clean = [](const QString& path) { return QDir::cleanPath(QDir::fromNativeSeparators(path)); };
    return clean(a) == clean(b);
}

} // namespace settings_dialog
