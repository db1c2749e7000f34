#include "cutout_panels/stdplaintxtsearchwd.h"

StdPlainTxtSearchWd::StdPlainTxtSearchWd(QWidget* parent)
    : QWidget(parent)
{
}

void StdPlainTxtSearchWd::clearAll()
{
    sourcePath.clear();
}
