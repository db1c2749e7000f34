#ifndef VANTORIX_TESTS_BGREMOVE_TOASTS_H
#define VANTORIX_TESTS_BGREMOVE_TOASTS_H

#include "dialogs/basedialog.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QTimer>

namespace bgtest {

// Reads and closes every toast as soon as it shows, so a modal toast does
// not hold a test for its two seconds.
class ToastCatcher : public QObject
{
public:
    ToastCatcher()
    {
        connect(&m_timer, &QTimer::timeout, this, &ToastCatcher::poll);
        m_timer.start(10);
    }

    QStringList texts;

private:
    void poll()
    {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            QList<QDialog*> dialogs = window->findChildren<QDialog*>();
            if (auto* self = qobject_cast<QDialog*>(window))
                dialogs.append(self);
            for (QDialog* toast : dialogs) {
                if (!toast->isVisible() || qobject_cast<BaseDialog*>(toast)
                    || toast->inherits("QFileDialog"))
                    continue;
                for (QLabel* label : toast->findChildren<QLabel*>()) {
                    if (!label->text().isEmpty())
                        texts.append(label->text());
                }
                toast->close();
            }
        }
    }

    QTimer m_timer;
};

} // namespace bgtest

#endif // VANTORIX_TESTS_BGREMOVE_TOASTS_H
