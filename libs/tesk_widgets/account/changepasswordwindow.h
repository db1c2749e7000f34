/*
 * Declares a dialog whose public slots take the focus, Enter and edit signals of three password
 * fields, and whose private methods check, send and finish one change. The submit slot starts the
 * request and onChangeFinished ends it, with m_pending keeping a second one from starting in
 * between.
 */
#ifndef TESK_WIDGETS_CHANGEPASSWORDWINDOW_H
#define TESK_WIDGETS_CHANGEPASSWORDWINDOW_H

#include "tesk_widgets_global.h"

#include "dialogs/basedialog.h"

#include <QString>

class HttpReply;
class QLabel;
class StdLineEdit;
class StdLoading;

namespace Ui {
class ChangePasswordWindow;
}

// The modal dialog in which a signed-in user changes the password of the
// remembered account.
class TESK_WIDGETS_EXPORT ChangePasswordWindow : public BaseDialog
{
    Q_OBJECT
public:
    explicit ChangePasswordWindow(QWidget* parent = nullptr);
    ~ChangePasswordWindow() override;

public slots:
    void onClose();
    void onToLoginBtnClicked();
    void onSubmitBtnClicked();
    void onChangePwdEditFocusOut();
    void onChangePwdEditFocusIn();
    void onChangeNewPwdEditFocusOut();
    void onChangeNewPwdEditFocusIn();
    void onChangeNewPwd2EditFocusOut();
    void onChangeNewPwd2EditFocusIn();
    void onChangePwdEditEnter();
    void onChangeNewPwdEditEnter();
    void onChangeNewPwd2EditEnter();
    void onChangePwdAllEdited(const QString& text);

protected:
    void changeEvent(QEvent* event) override;

private:
    bool checkPasswordValid(QLabel* errorLine, StdLineEdit* field);
    bool checkConfirmPasswordValid();
    void changePassword(QString account, QString current, QString fresh);
    // A null reply means that the request could not be started, and is reported as a failure.
    void onChangeFinished(HttpReply* reply);
    void onForgetClicked();
    void showError(QLabel* errorLine, const QString& text);

    // Created in the constructor and deleted in the destructor; the widgets it points to belong to
    // the window.
    Ui::ChangePasswordWindow* ui;
    QString account;
    QString currentPassword;
    QString newPassword;
    // Set by onChangeFinished and read by the timer it starts.
    bool changeSucceeded = false;
    StdLoading* loading = nullptr;
    bool m_pending = false;
};

#endif // TESK_WIDGETS_CHANGEPASSWORDWINDOW_H
