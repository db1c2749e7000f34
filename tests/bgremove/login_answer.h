#ifndef VANTORIX_TESTS_BGREMOVE_LOGIN_ANSWER_H
#define VANTORIX_TESTS_BGREMOVE_LOGIN_ANSWER_H

#include "shell/settings/config.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace bgtest {

// Answers the Login window as a user who logs in (the program is signed in
// and the window closes) or, with logIn false, who closes it without
// logging in. seenBefore runs first, while the window shows.
class LoginAnswer : public QObject
{
public:
    explicit LoginAnswer(std::function<void()> seenBefore = {}, bool logIn = true)
        : m_seenBefore(std::move(seenBefore)), m_logIn(logIn)
    {
        connect(&m_timer, &QTimer::timeout, this, &LoginAnswer::poll);
        m_timer.start(10);
    }

    int windows = 0;

private:
    void poll()
    {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (!window->isVisible() || !window->inherits("LoginWindow"))
                continue;
            ++windows;
            if (m_seenBefore)
                m_seenBefore();
            if (m_logIn)
                Config::instance()->setAutoLogin(true);
            window->close();
        }
    }

    std::function<void()> m_seenBefore;
    bool m_logIn;
    QTimer m_timer;
};

} // namespace bgtest

#endif // VANTORIX_TESTS_BGREMOVE_LOGIN_ANSWER_H
