#include "shell/widgets/folderpicker.h"

#include <QFileDialog>

namespace {

FolderPicker& current_picker()
{
    static FolderPicker picker;
    return picker;
}

} // namespace

QString pick_folder(QWidget* parent, const QString& title, const QString& startFolder, const QString& nameFilter)
{
    if (current_picker())
        return current_picker()(parent, title, startFolder);
    if (nameFilter.isEmpty())
        return QFileDialog::getExistingDirectory(parent, title, startFolder, QFileDialog::ShowDirsOnly);
    QFileDialog dialog(parent, title, startFolder);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    dialog.setNameFilter(nameFilter);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return dialog.selectedFiles().value(0);
}

void set_folder_picker(FolderPicker picker)
{
    current_picker() = std::move(picker);
}
