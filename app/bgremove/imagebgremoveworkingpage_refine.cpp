// Refinement editing: brushes, tools, auto recognition and Select with their histories.
#include "bgremove/imagebgremoveworkingpage.h"
#include "ui_imagebgremoveworkingpage.h"

void ImageBgRemoveWorkingPage::onEraseBtnClicked() {}
void ImageBgRemoveWorkingPage::onRestoreBtnClicked() {}
void ImageBgRemoveWorkingPage::onEditToolBtnClicked(EMTOOLBTN, bool) {}
void ImageBgRemoveWorkingPage::onEditManSwitchBtnClicked(bool) {}
void ImageBgRemoveWorkingPage::onEditManSwitchBtnDisClicked() {}
void ImageBgRemoveWorkingPage::onEditBtnClicked(bool) {}
void ImageBgRemoveWorkingPage::onUndoMerge() {}
void ImageBgRemoveWorkingPage::onRedoMerge() {}
void ImageBgRemoveWorkingPage::onResetMerge() {}
void ImageBgRemoveWorkingPage::onMergeChanged() {}
void ImageBgRemoveWorkingPage::onClickedIndexItem(int, bool) {}
void ImageBgRemoveWorkingPage::onReplaceIndexItem(int, int) {}

void ImageBgRemoveWorkingPage::resetIndexItems()
{
    m_indexStates.clear();
}

void ImageBgRemoveWorkingPage::onScribbleImgProcessing() {}
void ImageBgRemoveWorkingPage::onFullSegmentationResult(int, int, QString, QString) {}
void ImageBgRemoveWorkingPage::onScribbleSegmentationResult(QString, QString) {}
