/*
 * Turns a call for a notice into a toast widget that closes itself. Each public function differs
 * only in the literal colours, picture path and layout flag it hands to showToast, which builds
 * the widget and either blocks in exec or returns right after show. No reference to a toast is
 * kept here, so nothing can close or change it later.
 */
#include "autoclosefloattip.h"

#include "toastwidget.h"

#include <QPixmap>

namespace {

// Filled by position in the calls below, so the field order matters: text, border, background. The
// ToastWidget constructor takes the same colours as background, border, text.
struct ToastStyle
{
    const char* text;
    const char* border;
    const char* background;
    const char* icon;
    bool compact;
};

void showToast(const ToastStyle& style, QWidget* parent, const QString& text, bool modal, int msec)
{
    const QPixmap icon(QString::fromLatin1(style.icon));
    auto* toast = new ToastWidget(text, icon, QColor(QLatin1String(style.background)), QColor(QLatin1String(style.border)),
                                  QColor(QLatin1String(style.text)), msec, parent, style.compact);
    // The toast deletes itself on close; it must not be touched afterwards.
    if (modal)
        toast->exec();
    else
        toast->show();
}

} // namespace

void AutoCloseFloatTip::message(QWidget* parent, const QString& text, bool modal, int msec)
{
    // Eight-digit colours are alpha first: #70000000 is black at alpha 112 of 255, and #00000000
    // makes the border invisible.
    showToast({"#FFFFFF", "#00000000", "#70000000", "", false}, parent, text, modal, msec);
}

void AutoCloseFloatTip::success(QWidget* parent, const QString& text, bool modal, int msec)
{
    showToast({"#42C546", "#E1F3D8", "#F0F9EB", ":/image/msg_success_icon@2x.png", false}, parent, text, modal, msec);
}

void AutoCloseFloatTip::error(QWidget* parent, const QString& text, bool modal, int msec)
{
    showToast({"#F85959", "#FDE2E2", "#FEF0F0", ":/image/msg_failed_icon@2x.png", false}, parent, text, modal, msec);
}

void AutoCloseFloatTip::message2(QWidget* parent, const QString& text, bool modal, int msec)
{
    showToast({"#FFFFFF", "#00000000", "#70000000", "", true}, parent, text, modal, msec);
}

void AutoCloseFloatTip::success2(QWidget* parent, const QString& text, bool modal, int msec)
{
    showToast({"#000000", "#3DAF35", "#E6F8E5", ":/image/msg_success.png", true}, parent, text, modal, msec);
}

void AutoCloseFloatTip::error2(QWidget* parent, const QString& text, bool modal, int msec)
{
    showToast({"#000000", "#FF2222", "#FFEBEB", ":/image/msg_error.png", true}, parent, text, modal, msec);
}
