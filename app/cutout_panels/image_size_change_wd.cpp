#include "cutout_panels/image_size_change_wd.h"

image_size_change_wd::image_size_change_wd(QWidget* parent)
    : QWidget(parent)
{
}

void image_size_change_wd::setImageSize(QSize size, bool)
{
    imageSize = size;
}

void image_size_change_wd::setEditSize(QSize) {}
void image_size_change_wd::updateLockBtn() {}
void image_size_change_wd::clearPresetSelection() {}
void image_size_change_wd::showPageForHomeType() {}
