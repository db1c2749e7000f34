#ifndef TESK_WIDGETS_LOGINWINDOW_H
#define TESK_WIDGETS_LOGINWINDOW_H

#include "tesk_widgets_global.h"

#include "dialogs/basedialog.h"

#include <QString>

class EmailItem;
class QListWidget;
class StdLineEdit;
class StdUserCenterMgr;
class StdLoading;

namespace Ui {
class LoginWindow;
}

// The modal login dialog: an e-mail drop-down of the addresses used before
// with inline completion and domain proposals, the password, the remember
// choice, and the ways on to signing up and a forgotten password.
class TESK_WIDGETS_EXPORT LoginWindow : public BaseDialog
{
    Q_OBJECT
public:
    explicit LoginWindow(QWidget* parent = nullptr);
    ~LoginWindow() override;

public slots:
    void onPwdEyeToggle(bool toggled);
    void onLoginForgetBtnClicked();
    void onLoginSignupBtnClicked();
    void onLoginBtnClicked();
    void onRememberCheckToggled(bool bToggled);
    void onLoginEmailEditFocusOut();
    void onLoginPwdEditFocusOut();
    void onLoginEmailEditFocusIn();
    void onLoginPwdEditFocusIn();
    void onLoginPwdEditEnter();
    void onLoginPwdEditEdited(const QString& text);
    void onLoginEmailEdited(const QString& text);

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void onLoginFinished(QString errCode);
    void onCheckEmailFinished(QString errCode, QString errString);
    void onShowEmailInfo();
    void onRemoveEmail(QString email);

private:
    void showLoginEmail(QString email);
    bool checkEmailValid(bool withRequest);
    bool checkPasswordValid();
    void addEmailItem(QString email);
    EmailItem* findEmailItem(QString email);
    void updateEmailComboStyle();
    void createEmailList();
    void showMessage(QWidget* label, const QString& text);
    void handOverTo(void (StdUserCenterMgr::*openNext)());

    Ui::LoginWindow* ui;
    StdLineEdit* m_emailEdit = nullptr;
    QListWidget* m_emailList = nullptr;
    StdLoading* m_spinner = nullptr;
    QString m_savedComboStyle;
    QString m_pendingPassword;
    QString m_lastTypedText;
    QString m_askedEmail;
    bool m_completionDone = false;
    bool m_closeAfterLogin = false;
    bool m_loginPending = false;
    bool m_rowChosen = false;
};

#endif // TESK_WIDGETS_LOGINWINDOW_H
