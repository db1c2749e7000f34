/*
 * Gives the update windows a common look and behaviour. The dialogs call finishSetUp() at the end
 * of their constructors, once setupUi() has created the widgets it styles, positions and shadows.
 * The download window is no ugBaseDialog and takes only the style sheet and the cursors from here.
 * Position and download page come from the settings in StdUpgradeMgr.
 */
#include "upgradedialogsetup.h"

#include "stdupgrademgr.h"
#include "ugbasedialog.h"
#include "upgrade.h"

#include <QDesktopServices>
#include <QTextBrowser>
#include <QUrl>

namespace {

// Rules select widgets by the object names in the forms, so renaming one there drops its look. A
// rule with a name, such as QLabel#label, wins over the plain QLabel rule. Converted with
// fromLatin1(), so keep to ASCII.
const char kUpgradeStyle[] = R"(
#widget { background: #FFFFFF; border-radius: 16px; }
QLabel#label { color: #101417; font-size: 18px; font-weight: 600; }
QLabel { color: #5C5C5C; font-size: 14px; }
QPushButton#closeBtn { border: none; background: transparent; image: url(:/image/upgrade/close.png); }
#objectWidget { background: #FFFFFF; border-radius: 16px; }
QLabel#label_2, QLabel#label_3 { color: #101417; font-size: 18px; font-weight: 600; }
QLabel#failedLabel { color: #FF2222; font-size: 12px; }
QLabel#labContent { color: #101417; font-size: 14px; }
QPushButton#updateBtn, QPushButton#okBtn, QPushButton#retryBtn, QPushButton#installBtn {
    background: #128CF1; color: #FFFFFF; border: none; border-radius: 20px; font-size: 14px; padding: 0 24px; }
QPushButton#updateBtn:hover, QPushButton#okBtn:hover, QPushButton#retryBtn:hover, QPushButton#installBtn:hover { background: rgba(18, 140, 241, 0.8); }
QPushButton#updateBtn:pressed, QPushButton#okBtn:pressed, QPushButton#retryBtn:pressed, QPushButton#installBtn:pressed { background: #1077CD; }
QPushButton#cancelBtn, QPushButton#noBtn {
    background: #FFFFFF; color: #9C9C9C; border: 1px solid #EFEFEF; border-radius: 20px; font-size: 14px; padding: 0 24px; }
QPushButton#cancelBtn:hover, QPushButton#noBtn:hover { background: rgba(18, 140, 241, 0.05); border: 1px solid rgba(18, 140, 241, 0.2); }
QPushButton#cancelBtn:pressed, QPushButton#noBtn:pressed { border: 1px solid #128cf1; color: #128cf1; }
QPushButton#clickHereDownloadBtn { border: none; background: transparent; color: #128CF1; text-decoration: underline; font-size: 13px; }
QProgressBar { background: #EFEFEF; border: none; border-radius: 5px; }
QProgressBar::chunk { background: #128CF1; border-radius: 5px; }
QTextBrowser { border: none; background: transparent; color: #5C5C5C; font-size: 13px; }
QScrollBar:vertical { width: 4px; background: transparent; }
QScrollBar::handle:vertical { background: #D9D9D9; border-radius: 2px; min-height: 20px; }
QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }
)";

} // namespace

namespace upgrade_dialog {

QString styleSheet()
{
    return QString::fromLatin1(kUpgradeStyle);
}

void setPointingCursors(QWidget* window)
{
    // Searches children at all depths by object name, so it must run after setupUi() has created
    // and named them.
    for (QWidget* button : window->findChildren<QWidget*>()) {
        const QString name = button->objectName();
        if (name == QLatin1String("closeBtn") || name == QLatin1String("clickHereDownloadBtn"))
            button->setCursor(Qt::PointingHandCursor);
    }
}

void finishSetUp(ugBaseDialog* dialog, QWidget* panel, Qt::WindowFlags extraFlags)
{
    // Changing the flags hides a window that is already on screen, so this must come before the
    // dialog is shown.
    dialog->setWindowFlags(dialog->windowFlags() | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint
                           | extraFlags);
    dialog->setAttribute(Qt::WA_TranslucentBackground);
    dialog->setStyleSheet(styleSheet());
    setPointingCursors(dialog);
    // Works with the dialog's present size, so the form must already be set up.
    Upgrade::getInstance()->centerOnParent(dialog);
    // 0.31 x 255 = 79.05, which gives the shadow an alpha of 79.
    dialog->setShadowEffect(panel, 0.31);
}

void makeInert(QTextBrowser* browser)
{
    // A click still emits anchorClicked(), but the browser no longer navigates; this also covers
    // targets that are not external links.
    browser->setOpenLinks(false);
    browser->setOpenExternalLinks(false);
    browser->setSearchPaths({});
}

void openDownloadPage()
{
    // TolerantMode lets QUrl mend small slips such as a space in the address.
    QDesktopServices::openUrl(
        QUrl(StdUpgradeMgr::getInstance()->getIntallerDownloadWebUrlWin(), QUrl::TolerantMode));
}

} // namespace upgrade_dialog
