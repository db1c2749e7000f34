#ifndef VANTORIX_TESTS_TOAST_WATCHER_H
#define VANTORIX_TESTS_TOAST_WATCHER_H

#include "dialogs/toastwidget.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QStringList>
#include <QTimer>

// Notes the text of every toast once as it shows and closes it at once, so a
// modal toast does not hold a test for its time. A toast with a parent is a
// child widget of it, not a window.
class ToastWatcher : public QObject
{
public:
    ToastWatcher()
    {
        connect(&m_timer, &QTimer::timeout, this, [this] { poll(); });
        m_timer.start(5);
    }

    QStringList texts;
    // The widget each toast showed over.
    QList<QPointer<QWidget>> parents;

private:
    void poll()
    {
        for (QWidget* widget : QApplication::allWidgets()) {
            auto* toast = dynamic_cast<ToastWidget*>(widget);
            if (!toast || !toast->isVisible() || m_seen.contains(toast))
                continue;
            m_seen.append(toast);
            QStringList labelTexts;
            for (QLabel* label : toast->findChildren<QLabel*>()) {
                if (!label->text().isEmpty())
                    labelTexts.append(label->text());
            }
            texts.append(labelTexts.join(QLatin1Char(' ')));
            parents.append(toast->parentWidget());
            toast->close();
        }
    }

    QTimer m_timer;
    QList<QPointer<ToastWidget>> m_seen;
};

#endif // VANTORIX_TESTS_TOAST_WATCHER_H
