#include "eraser/imageremovepage.h"

ImageRemovePage::ImageRemovePage(QWidget* parent)
    : QWidget(parent)
{
}

void ImageRemovePage::on_removeImageMarkPage_sReturn()
{
}

void ImageRemovePage::cleanPage()
{
}
