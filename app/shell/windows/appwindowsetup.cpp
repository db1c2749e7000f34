/*
 * Prepares a frameless window in a fixed order: flags, caption behaviour, the caller's form, then
 * the connections to the title bar that the form provides. It also turns a close request from the
 * window system into a click on that title bar's close button.
 */
#include "shell/windows/appwindowsetup.h"

#include "shell/windows/titlebar.h"

#include "dialogs/basedialog.h"

#include <QCloseEvent>
#include <QTimer>

void setup_app_window(BaseDialog* window, const std::function<TitleBar*()>& buildForm)
{
    const Qt::WindowFlags flags = window->windowFlags() | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint
                                  | Qt::WindowMaximizeButtonHint;
    // A window not yet on the screen only keeps its flags until it is;
    // setting them the ordinary way would style every child of the dialog
    // once more.
    if (window->testAttribute(Qt::WA_WState_Created))
        window->setWindowFlags(flags);
    else
        window->overrideWindowFlags(flags);
    window->enableStretch(true);
    window->showCaption(false);
    window->enableCaptionCanDBClick(true);
    window->enableCaptionCanMove(true);
    window->setCaptionHeight(48);

    TitleBar* titleBar = buildForm();
    window->useFrameSize();
    window->raise();
    window->activateWindow();

    QObject::connect(titleBar, &TitleBar::sMaxBtnClicked, window, &BaseDialog::maximizedOrNormalWindow);
    // Maximize and restore share one slot that switches between the two states.
    QObject::connect(titleBar, &TitleBar::sRestoreBtnClicked, window, &BaseDialog::maximizedOrNormalWindow);
    QObject::connect(titleBar, &TitleBar::sMinBtnClicked, window, &BaseDialog::minimizedWindow);
}

bool route_window_manager_close(QCloseEvent* event, TitleBar* titleBar)
{
    if (!event->spontaneous() || !titleBar)
        return false;
    event->ignore();
    // Queued so that the quit path starts after this close event has been dealt with. With
    // titleBar as the context, the call is dropped if the bar is destroyed first.
    QTimer::singleShot(0, titleBar, &TitleBar::onCloseBtnClicked);
    return true;
}
