#ifndef TESTS_WIDGET_KIT_KITTESTENV_H
#define TESTS_WIDGET_KIT_KITTESTENV_H

#include "shell/settings/shelltestenv.h"

#include "dialogs/toastwidget.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QStringList>
#include <QTimer>

// Records and closes the toasts the code under test shows, so a modal toast
// returns at once instead of after its full time.
class ToastCloser : public QObject
{
public:
    ToastCloser()
    {
        connect(&m_timer, &QTimer::timeout, this, &ToastCloser::poll);
        m_timer.start(10);
    }

    QStringList texts;

private:
    void poll()
    {
        // A toast with a parent is a child widget of it, not a window.
        for (QWidget* widget : QApplication::allWidgets()) {
            auto* toast = dynamic_cast<ToastWidget*>(widget);
            if (!toast || !toast->isVisible())
                continue;
            QString text;
            for (QLabel* label : toast->findChildren<QLabel*>())
                if (!label->text().isEmpty())
                    text = label->text();
            texts.append(text);
            toast->close();
        }
    }

    QTimer m_timer;
};

// main() with private HOME and XDG folders and a widget application.
#define KIT_TEST_MAIN(TestClass)                                                                                      \
    int main(int argc, char** argv)                                                                                  \
    {                                                                                                                \
        ShellTestEnv env;                                                                                            \
        QApplication app(argc, argv);                                                                                \
        QCoreApplication::setApplicationName(QStringLiteral("Vantorix"));                                            \
        TestClass test(env);                                                                                         \
        return QTest::qExec(&test, argc, argv);                                                                      \
    }

#endif // TESTS_WIDGET_KIT_KITTESTENV_H
