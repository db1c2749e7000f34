/*
 * Declares an account dialog that takes in focus, Enter, typing and click events through its slots
 * and gets its answers later: the e-mail check as an error code with a string, the account
 * creation as the HTTP reply itself.
 */
#ifndef TESK_WIDGETS_SIGNUPWINDOW_H
#define TESK_WIDGETS_SIGNUPWINDOW_H

#include "tesk_widgets_global.h"

#include "dialogs/basedialog.h"

#include <QString>

class HttpReply;
class StdLoading;

namespace Ui {
class SignupWindow;
}

// The modal sign-up dialog: checks the e-mail and password, asks whether the
// e-mail is taken, creates the account and signs the user in.
class TESK_WIDGETS_EXPORT SignupWindow : public BaseDialog
{
    Q_OBJECT
public:
    explicit SignupWindow(QWidget* parent = nullptr);
    ~SignupWindow() override;

public slots:
    void onClose();
    void onToLoginBtnLinkActivated(QString link);
    void onPwdEyeToggle(bool toggled);
    void onSignupBtnClicked();
    void onSignupEmailEditFocusOut();
    void onSignupPwdEditFocusOut();
    void onSignupEmailEditFocusIn();
    void onSignupPwdEditFocusIn();
    void onSignupEmailEditEnter();
    void onSignupPwdEditEnter();
    void onSignupPwdEditEdited(const QString& text);
    // Has the parameters of UserCenter::sCheckEmailResponse, which sends "1" with code "00000" for
    // a registered address and "0" for any other.
    void onCheckEmailFinished(QString errCode, QString errString);

protected:
    void changeEvent(QEvent* event) override;

private:
    bool checkEmailValid(bool withRequest);
    bool checkPasswordValid();
    void signup(QString email, QString password);
    void onSignupFinished(HttpReply* reply);
    void showMessage(QWidget* label, const QString& text);

    // The Ui type is only declared here, so it can be deleted only where its generated header is
    // included.
    Ui::SignupWindow* ui;
    StdLoading* m_spinner = nullptr;
    QString m_email;
    QString m_askedEmail;
    QString m_password;
    bool m_succeeded = false;
    bool m_pending = false;
};

#endif // TESK_WIDGETS_SIGNUPWINDOW_H
