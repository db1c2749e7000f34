#ifndef TESK_WIDGETS_FORGETPWDWINDOW_H
#define TESK_WIDGETS_FORGETPWDWINDOW_H

#include "tesk_widgets_global.h"

#include "dialogs/basedialog.h"

#include <QString>

class HttpReply;
class StdLoading;

namespace Ui {
class ForgetpwdWindow;
}

// The modal dialog that asks the account service for a password-reset
// mail, at most three within ten minutes.
class TESK_WIDGETS_EXPORT ForgetpwdWindow : public BaseDialog
{
    Q_OBJECT
public:
    explicit ForgetpwdWindow(QWidget* parent = nullptr);
    ~ForgetpwdWindow() override;

public slots:
    void onClose();
    void onToLoginBtn();
    void onSendMailBtnClicked();
    void onForgetEmailEditFocusIn();
    void onForgetEmailEditFocusOut();
    void onForgetEmailEditEnter();
    void onCheckEmailFinished(QString errCode, QString errString);

protected:
    void changeEvent(QEvent* event) override;

private:
    bool checkEmailValid(bool checkRegistered);
    void sendForgetPwdMail(QString email);
    void onSendMailFinished(HttpReply* reply);
    void showError(const QString& text);

    Ui::ForgetpwdWindow* ui;
    StdLoading* m_spinner = nullptr;
    bool m_pending = false;
    // A status answer asked for before the last Send is out of date: the
    // mail answer decides what the error line shows.
    bool m_statusOutdated = false;
    QString m_askedEmail;
};

#endif // TESK_WIDGETS_FORGETPWDWINDOW_H
