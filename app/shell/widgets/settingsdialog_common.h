#ifndef SHELL_SETTINGSDIALOG_COMMON_H
#define SHELL_SETTINGSDIALOG_COMMON_H

#include <QString>

class QComboBox;
class QLabel;

// Pieces the image and video settings dialogs share.
namespace settings_dialog {

// A plain list view for the format combo.
void use_plain_list(QComboBox* combo);
// The folder in the system's own separators, elided to 300 px in the label's font.
void show_folder(QLabel* label, const QString& folder);
// Folders compared as paths: separators, "." and ".." and the final "/" do not matter.
bool same_folder(const QString& a, const QString& b);

} // namespace settings_dialog

#endif // SHELL_SETTINGSDIALOG_COMMON_H
