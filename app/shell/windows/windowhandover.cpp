/*
 * Carries a window's placement over to another, lets pending events run, and decides whether a
 * modal dialog may dim the window it blocks. The functions keep no state between calls.
 */
#include "shell/windows/windowhandover.h"

#include "dialogs/basedialog.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QVariant>

namespace window_handover {

void takeStateOf(BaseDialog *to, const QWidget *from)
{
    if (from->isMaximized()) {
        to->showMaximized();
        to->setHasMargins(false);
        return;
    }
    // Leaves a maximised state first, so the geometry set next applies to the normal window.
    to->showNormal();
    to->setGeometry(from->geometry());
    to->setHasMargins(true);
}

void pumpEvents()
{
    QElapsedTimer clock;
    clock.start();
    // At least one pass runs; 50 is the limit in milliseconds for a single pass.
    do {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    } while (clock.elapsed() < 1);
}

bool maskAllowed(bool honourUpgrade)
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        // Visibility is not asked here, so even a hidden file dialog prevents the mask.
        if (window->inherits("QFileDialog"))
            return false;
        if (window->isVisible() && window->property("m_bNoUseMaskLayer").toString() == QLatin1String("true"))
            return false;
    }
    if (honourUpgrade) {
        for (QWidget *window : windows) {
            if (window->objectName().contains(QLatin1String("Upgrade")))
                return false;
        }
    }
    return true;
}

} // namespace window_handover
