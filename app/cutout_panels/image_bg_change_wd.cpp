#include "cutout_panels/image_bg_change_wd.h"

#include <QPushButton>

image_bg_change_wd::image_bg_change_wd(QWidget* parent)
    : QWidget(parent)
    , m_uploadBtn(new QPushButton(this))
{
    m_uploadBtn->hide();
}

void image_bg_change_wd::stopSearch(bool) {}
QPushButton* image_bg_change_wd::getUploadBtn() { return m_uploadBtn; }
void image_bg_change_wd::resetRateBtns() {}
void image_bg_change_wd::resetColorBtn() {}
void image_bg_change_wd::setIdPhotoColors(bool) {}

void image_bg_change_wd::clearPhotoSelection()
{
    eventName = QStringLiteral("default");
}
