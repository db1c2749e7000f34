#ifndef TESK_WIDGETS_UPGRADEDIALOGSETUP_H
#define TESK_WIDGETS_UPGRADEDIALOGSETUP_H

#include <QString>
#include <Qt>

class QTextBrowser;
class QWidget;
class ugBaseDialog;

namespace upgrade_dialog {

// What every update dialog does once its form is set up: its window flags
// (extraFlags added), a translucent window, the shared look, the position
// over the manager's dialog parent and the panel's shadow.
void finishSetUp(ugBaseDialog* dialog, QWidget* panel, Qt::WindowFlags extraFlags);

// The shared look of the update windows.
QString styleSheet();
// Pointing-hand cursor on the close and download-page buttons of window.
void setPointingCursors(QWidget* window);

// Release notes come from the network: shown as rich text, but no link is
// followed and nothing is loaded from anywhere.
void makeInert(QTextBrowser* browser);

// Opens the download web page of the manager.
void openDownloadPage();

} // namespace upgrade_dialog

#endif // TESK_WIDGETS_UPGRADEDIALOGSETUP_H
