#include "eraser/imagefilepicker.h"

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
    if (picker())
        return picker()(parent, caption, startFolder, filter);
    return QFileDialog::getOpenFileName(parent, caption, startFolder, filter);
}

void set_image_file_picker(ImageFilePicker replacement)
{
    picker() = std::move(replacement);
}
