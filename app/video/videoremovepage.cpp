#include "video/videoremovepage.h"

VideoRemovePage::VideoRemovePage(QWidget* parent)
    : QWidget(parent)
{
}

void VideoRemovePage::cleanPage()
{
}

void VideoRemovePage::focusPlayer()
{
}
