#include "shell/widgets/folderpicker.h"

#include <QFileDialog>

namespace {

FolderPicker& current_picker()
{
    static FolderPicker picker;
    return picker;
}

} // namespace

QString pick_folder(QWidget* parent, const QString& title, const QString& startFolder)
{
    if (current_picker())
        return current_picker()(parent, title, startFolder);
    return QFileDialog::getExistingDirectory(parent, title, startFolder, QFileDialog::ShowDirsOnly);
}

void set_folder_picker(FolderPicker picker)
{
    current_picker() = std::move(picker);
}
