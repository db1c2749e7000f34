// What the user is told when a cut-out fails, and the failure report.
#include "bgremove/imagebgremoveworkingpage.h"

void ImageBgRemoveWorkingPage::onBatchReport(QString) {}
void ImageBgRemoveWorkingPage::reportFailure(QString, bool) {}
void ImageBgRemoveWorkingPage::showNoSubjectTip() {}
void ImageBgRemoveWorkingPage::showNetworkError(int, QString, bool, int) {}
void ImageBgRemoveWorkingPage::submitReport(QWidget*, QString, QWidget*, int) {}
