#include "bgremove/imagebgremoveworkingpage.h"

ImageBgRemoveWorkingPage::ImageBgRemoveWorkingPage(QWidget* parent)
    : QWidget(parent)
{
}

void ImageBgRemoveWorkingPage::initPageType(RemovePage)
{
}

void ImageBgRemoveWorkingPage::onReturnToHomePage()
{
}
