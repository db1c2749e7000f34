// The operation guide, the keyboard help and the one-shot tips of the working page.
#include "bgremove/imagebgremoveworkingpage.h"

#include <QFont>

void ImageBgRemoveWorkingPage::onEditGuideBtnClicked() {}
void ImageBgRemoveWorkingPage::onEditPlayBtnClicked(Image_bg_edit_wd::ImageEditPlay) {}
void ImageBgRemoveWorkingPage::onKeyBoardBtnClicked() {}
void ImageBgRemoveWorkingPage::onShowKeyBtnTip() {}
void ImageBgRemoveWorkingPage::onKeyBtnShowHide() {}
void ImageBgRemoveWorkingPage::showGuide(bool) {}
void ImageBgRemoveWorkingPage::retranslateTips() {}
void ImageBgRemoveWorkingPage::setBubbleTip(QWidget*, QString) {}
void ImageBgRemoveWorkingPage::createTipBubble(QWidget*) {}
void ImageBgRemoveWorkingPage::wrapButtonText(QString&, QFont, int) {}
void ImageBgRemoveWorkingPage::placeGotItPanel() {}
