#include "video/videoaddpage.h"

VideoAddPage::VideoAddPage(QWidget* parent)
    : QWidget(parent)
{
}

void VideoAddPage::cleanPage()
{
}

void VideoAddPage::focusPlayer()
{
}
