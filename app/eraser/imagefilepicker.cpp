#include "eraser/imagefilepicker.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace {

ImageFilePicker& picker()
{
    static ImageFilePicker current;
    return current;
}

// The dialog takes the last part of a folder that does not exist for a file
// name: it starts in the nearest folder that does, the home folder at worst.
QString existing_start_folder(const QString& folder)
{
    QFileInfo info(folder);
    while (!folder.isEmpty() && !info.isDir() && !info.isRoot() && info.absolutePath() != info.absoluteFilePath())
        info.setFile(info.absolutePath());
    return info.isDir() && !folder.isEmpty() ? info.absoluteFilePath() : QDir::homePath();
}

} // namespace

QString pick_image_file(QWidget* parent, const QString& caption, const QString& startFolder, const QString& filter)
{
    const QString folder = existing_start_folder(startFolder);
    if (picker())
        return picker()(parent, caption, folder, filter);
    return QFileDialog::getOpenFileName(parent, caption, folder, filter);
}

void set_image_file_picker(ImageFilePicker replacement)
{
    picker() = std::move(replacement);
}
