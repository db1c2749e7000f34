#ifndef TESK_WIDGETS_OPENRESULT_H
#define TESK_WIDGETS_OPENRESULT_H

#include "tesk_widgets_global.h"

#include <QString>

class QWidget;

// Opening a result on the desktop. When the desktop has nothing that can
// open it, the user is told over over's window, with the path to open by
// hand, instead of the click doing nothing.
namespace open_result {

// The file in the program the desktop has for it, else shown in its folder.
TESK_WIDGETS_EXPORT void openFile(const QString& path, QWidget* over);
// The file shown selected in its folder.
TESK_WIDGETS_EXPORT void showInFolder(const QString& path, QWidget* over);
// The folder itself.
TESK_WIDGETS_EXPORT void openFolder(const QString& folder, QWidget* over);

} // namespace open_result

#endif // TESK_WIDGETS_OPENRESULT_H
