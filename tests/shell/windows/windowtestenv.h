#ifndef TESTS_WINDOWS_WINDOWTESTENV_H
#define TESTS_WINDOWS_WINDOWTESTENV_H

#include "shell/settings/shelltestenv.h"

#include "analytics/ganalytics.h"
#include "dialogs/questiondialog.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <QTimer>

// Answers the question dialogs the code under test runs modally: every
// 20 ms it looks for a visible QuestionDialog, records its text and clicks
// the given button ("yesBtn", "cancelBtn", or "checkBox" then "cancelBtn").
// Given one list per dialog, the n-th dialog gets the n-th list (the last
// list answers any further ones).
class QuestionAnswerer : public QObject
{
public:
    explicit QuestionAnswerer(QStringList clicks)
        : QuestionAnswerer(QList<QStringList>{std::move(clicks)})
    {
    }

    explicit QuestionAnswerer(QList<QStringList> perDialog)
        : m_perDialog(std::move(perDialog))
    {
        connect(&m_timer, &QTimer::timeout, this, &QuestionAnswerer::poll);
        m_timer.start(20);
    }

    QStringList texts;

private:
    void poll()
    {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            auto *question = qobject_cast<QuestionDialog *>(window);
            if (!question || !question->isVisible() || question == m_answered)
                continue;
            m_answered = question;
            texts.append(question->findChild<QLabel *>(QStringLiteral("msgLabel"))->text());
            const QStringList clicks = m_perDialog.value(qMin(texts.size(), m_perDialog.size()) - 1);
            for (const QString &name : clicks)
                question->findChild<QAbstractButton *>(name)->click();
            return;
        }
    }

    QList<QStringList> m_perDialog;
    QTimer m_timer;
    QPointer<QuestionDialog> m_answered;
};

// main() for window tests: private HOME and XDG folders, no session bus,
// analytics off, then a widget application.
#define WINDOW_TEST_MAIN(TestClass)                                                                                   \
    int main(int argc, char **argv)                                                                                  \
    {                                                                                                                \
        ShellTestEnv env;                                                                                            \
        QApplication app(argc, argv);                                                                                \
        QCoreApplication::setApplicationName(QStringLiteral("Vantorix"));                                            \
        GAnalytics::instance()->enable(false);                                                                       \
        TestClass test(env);                                                                                         \
        return QTest::qExec(&test, argc, argv);                                                                      \
    }

#endif // TESTS_WINDOWS_WINDOWTESTENV_H
