// The stress-test hook of the working page.
#include "bgremove/imagebgremoveworkingpage.h"

void ImageBgRemoveWorkingPage::onStubbing() {}
void ImageBgRemoveWorkingPage::onStubbFIle(QString) {}
