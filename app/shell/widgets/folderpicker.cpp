#include "shell/widgets/folderpicker.h"

#include <start_folder.h>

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
    // A folder not made yet (a new home's Pictures) would open the chooser
    // elsewhere with its name typed in: it opens where the folder would be.
    const QString start = startFolder.isEmpty() ? startFolder : nearest_existing_folder(startFolder);
    if (current_picker())
        return current_picker()(parent, title, start);
    if (nameFilter.isEmpty())
        return QFileDialog::getExistingDirectory(parent, title, start, QFileDialog::ShowDirsOnly);
    QFileDialog dialog(parent, title, start);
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
