#include "eraser/imagefilepicker.h"

#include <start_folder.h>

#include <QFileDialog>

namespace {

ImageFilePicker& picker()
{
    static ImageFilePicker current;
    return current;
}

} // namespace

QString pick_image_file(QWidget* parent, const QString& caption, const QString& startFolder, const QString& filter)
{
    // The dialog takes the last part of a folder that does not exist for a
    // file name: it starts in the nearest folder that does.
    const QString folder = nearest_existing_folder(startFolder);
    if (picker())
        return picker()(parent, caption, folder, filter);
    return QFileDialog::getOpenFileName(parent, caption, folder, filter);
}

void set_image_file_picker(ImageFilePicker replacement)
{
    picker() = std::move(replacement);
}
