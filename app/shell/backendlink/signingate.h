#ifndef SHELL_SIGNINGATE_H
#define SHELL_SIGNINGATE_H

#include <QObject>

#include <functional>

class QWidget;

// The web modes (the web erase and cut-out services) need an account: the
// backend hands out the provider keys after a login only. SignInGate lets a
// web request go at once for a signed-in user. Otherwise it says so, opens
// the Login window and, once the login succeeded and the keys request that
// follows it was answered, lets the request go by itself; closing the Login
// window without logging in drops the request.
class SignInGate : public QObject
{
    Q_OBJECT
public:
    static bool isSignedIn();
    // request runs on the GUI thread, never after page is gone; dropped
    // runs instead when the Login window closed without a login.
    static void run(QWidget *page, std::function<void()> request, std::function<void()> dropped = {});

private:
    SignInGate(QWidget *page, std::function<void()> request, std::function<void()> dropped);
    void onKeysSettled();
    void onLoginWindowClosed();
    void release();

    std::function<void()> m_request;
    std::function<void()> m_dropped;
    bool m_keysSettled = false;
    bool m_loggedIn = false;
};

#endif // SHELL_SIGNINGATE_H
