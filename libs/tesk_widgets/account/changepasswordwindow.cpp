/*
 * Checks three password fields, posts the change and turns the answer into an error line or a
 * success toast followed by closing. A submit goes through checkPasswordValid and
 * checkConfirmPasswordValid to changePassword; the reply then reaches two handlers, one bound to
 * the manager, which updates the remembered password, and onChangeFinished, bound to the window.
 * m_pending and the waiting layer are set together before the request leaves and are lifted
 * together by a timer started when the answer arrives. Showing or hiding an error line changes the
 * form's height, so adjustSize follows such a change on most paths.
 */
#include "changepasswordwindow.h"
#include "ui_changepasswordwindow.h"

#include "accountform.h"
#include "stdusercentermgr.h"
#include "usercenter.h"

#include "dialogs/autoclosefloattip.h"
#include "widgets/stdlineedit.h"
#include "widgets/stdloading.h"

#include <http/httpreply.h>

#include <QCoreApplication>
#include <QJsonObject>
#include <QPointer>
#include <QTimer>
#include "widgets/childconnections.h"

namespace {

// The codes are compared as text, so the leading zeros count.
const QString kSuccess = QStringLiteral("00000");
const QString kWrongPassword = QStringLiteral("30001");

// The service has taken the new password: what is remembered follows, also
// when the window that asked is gone by then.
void rememberChangedPassword(HttpReply* reply, const QString& fresh)
{
    // onChangeFinished reads the same reply after this, so reading must leave it usable for a
    // second time.
    const UserCenter::AccountReply answer = UserCenter::getInstance()->readReply(reply);
    // Success takes both the code and a non-empty string as data; onChangeFinished asks for the
    // same before it reports success.
    if (answer.error != kSuccess || !answer.data.isString() || answer.data.toString().isEmpty())
        return;
    StdUserCenterMgr* manager = StdUserCenterMgr::getInstance();
    // Without the remember choice nothing is stored here, and an older stored password is left as
    // it was.
    if (manager->getRememberUserLogin()) {
        manager->setRememberUserPwd(fresh);
        manager->setWebPwd(fresh);
    }
}

} // namespace

ChangePasswordWindow::ChangePasswordWindow(QWidget* parent)
    : BaseDialog(parent, true)
    , ui(new Ui::ChangePasswordWindow)
{
    setNeedESC(true);
    account_form::closeOnEscape(this);
    // setupUi runs inside this call and creates the widgets, so no ui member may be used above
    // this line.
    account_form::setupFrame(this, m_pMainFrame, QStringLiteral("changePassword"), [this]() { ui->setupUi(m_pMainFrame); });
    setWindowTitle(tr("Change password"));

    ui->changePwdLabel->hide();
    ui->changeNewPwdLabel->hide();
    ui->changeNewPwd2Label->hide();
    account_form::setFieldColours({ui->changePwdEdit, ui->changeNewPwdEdit, ui->changeNewPwd2Edit});

    connect(ui->closeBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->changePwdEdit, &StdLineEdit::sStdLineEditFocusOut, this, &ChangePasswordWindow::onChangePwdEditFocusOut);
    connect(ui->changePwdEdit, &StdLineEdit::sStdLineEditFocusIn, this, &ChangePasswordWindow::onChangePwdEditFocusIn);
    connect(ui->changePwdEdit, &StdLineEdit::sEnter, this, &ChangePasswordWindow::onChangePwdEditEnter);
    connect(ui->changePwdEdit, &QLineEdit::textChanged, this, &ChangePasswordWindow::onChangePwdAllEdited);
    connect(ui->changeNewPwdEdit, &StdLineEdit::sStdLineEditFocusOut, this,
            &ChangePasswordWindow::onChangeNewPwdEditFocusOut);
    connect(ui->changeNewPwdEdit, &StdLineEdit::sStdLineEditFocusIn, this,
            &ChangePasswordWindow::onChangeNewPwdEditFocusIn);
    connect(ui->changeNewPwdEdit, &StdLineEdit::sEnter, this, &ChangePasswordWindow::onChangeNewPwdEditEnter);
    connect(ui->changeNewPwdEdit, &QLineEdit::textChanged, this, &ChangePasswordWindow::onChangePwdAllEdited);
    connect(ui->changeNewPwd2Edit, &StdLineEdit::sStdLineEditFocusOut, this,
            &ChangePasswordWindow::onChangeNewPwd2EditFocusOut);
    connect(ui->changeNewPwd2Edit, &StdLineEdit::sStdLineEditFocusIn, this,
            &ChangePasswordWindow::onChangeNewPwd2EditFocusIn);
    connect(ui->changeNewPwd2Edit, &StdLineEdit::sEnter, this, &ChangePasswordWindow::onChangeNewPwd2EditEnter);
    connect(ui->changeNewPwd2Edit, &QLineEdit::textChanged, this, &ChangePasswordWindow::onChangePwdAllEdited);
    connect(ui->submitBtn, &QPushButton::clicked, this, &ChangePasswordWindow::onSubmitBtnClicked);
    connect(ui->forgetBtn, &QPushButton::clicked, this, &ChangePasswordWindow::onForgetClicked);
    // The close button is not in the chain; from the keyboard Escape closes the window instead.
    account_form::chainKeyboardFocus(
        {ui->changePwdEdit, ui->changeNewPwdEdit, ui->changeNewPwd2Edit, ui->forgetBtn, ui->submitBtn});

    // The spinner is centred once, from the window's size at this moment, so this has to come
    // after setupFrame has sized the window.
    loading = account_form::createSpinner(this);
}

ChangePasswordWindow::~ChangePasswordWindow()
{
    // The child widgets outlive this body, since QWidget's destructor deletes them. A signal sent
    // by one of them at that point must not reach a slot that uses ui, hence this call before the
    // delete.
    disconnect_children(this);
    delete ui;
}

void ChangePasswordWindow::onClose()
{
    reject();
}

void ChangePasswordWindow::onToLoginBtnClicked()
{
    reject();
}

void ChangePasswordWindow::showError(QLabel* errorLine, const QString& text)
{
    errorLine->setText(text);
    errorLine->show();
}

// Shows at most one message and returns whether the length is within 6 to 18. The length is that
// of checkedPassword, so outer blanks and double quotes do not count: ab"cde has six characters
// typed but counts as five and is refused. Empty text has its own message and is also invalid, as
// 0 is below 6.
bool ChangePasswordWindow::checkPasswordValid(QLabel* errorLine, StdLineEdit* field)
{
    // Hidden first, so a field that has become valid keeps no old message.
    errorLine->hide();
    const QString password = account_form::checkedPassword(field->text());
    const bool valid = account_form::isPasswordLengthValid(password);
    if (password.isEmpty())
        showError(errorLine, tr("Please enter your password."));
    else if (!valid)
        showError(errorLine, tr("The password length should be 6 to 18 characters."));
    adjustSize();
    return valid;
}

// Adds the comparison with the new password to the length check. The two texts are compared as
// typed, and a mismatch replaces the length message: with "abcdef" and "abc" the line ends up
// saying that the passwords do not match. If either field is empty the comparison is skipped and
// the length check's result stands.
bool ChangePasswordWindow::checkConfirmPasswordValid()
{
    bool valid = checkPasswordValid(ui->changeNewPwd2Label, ui->changeNewPwd2Edit);
    const QString fresh = ui->changeNewPwdEdit->text();
    const QString confirmed = ui->changeNewPwd2Edit->text();
    if (!fresh.isEmpty() && !confirmed.isEmpty() && fresh != confirmed) {
        showError(ui->changeNewPwd2Label, tr("The passwords do not match."));
        valid = false;
    }
    adjustSize();
    return valid;
}

void ChangePasswordWindow::onChangePwdEditFocusOut()
{
    // The check may run at once or only on the mouse release; a waiting check is a child of the
    // field, so it goes when the field does.
    account_form::checkLeftField(ui->changePwdEdit,
                                 [this] { checkPasswordValid(ui->changePwdLabel, ui->changePwdEdit); });
}

void ChangePasswordWindow::onChangePwdEditFocusIn()
{
    ui->changePwdLabel->hide();
    adjustSize();
}

void ChangePasswordWindow::onChangeNewPwdEditFocusOut()
{
    account_form::checkLeftField(ui->changeNewPwdEdit,
                                 [this] { checkPasswordValid(ui->changeNewPwdLabel, ui->changeNewPwdEdit); });
}

void ChangePasswordWindow::onChangeNewPwdEditFocusIn()
{
    ui->changeNewPwdLabel->hide();
    adjustSize();
}

void ChangePasswordWindow::onChangeNewPwd2EditFocusOut()
{
    // Leaving this field also compares it with the new password, which the other two fields'
    // checks do not do.
    account_form::checkLeftField(ui->changeNewPwd2Edit, [this] { checkConfirmPasswordValid(); });
}

void ChangePasswordWindow::onChangeNewPwd2EditFocusIn()
{
    ui->changeNewPwd2Label->hide();
    adjustSize();
}

void ChangePasswordWindow::onChangePwdEditEnter()
{
    onSubmitBtnClicked();
}

void ChangePasswordWindow::onChangeNewPwdEditEnter()
{
    onSubmitBtnClicked();
}

void ChangePasswordWindow::onChangeNewPwd2EditEnter()
{
    onSubmitBtnClicked();
}

// Handles edits of all three fields and finds the one concerned through sender(), which is null on
// a direct call; the method then does nothing.
void ChangePasswordWindow::onChangePwdAllEdited(const QString& text)
{
    auto* field = qobject_cast<StdLineEdit*>(sender());
    if (!field)
        return;
    QLabel* errorLine = field == ui->changePwdEdit      ? ui->changePwdLabel
                        : field == ui->changeNewPwdEdit ? ui->changeNewPwdLabel
                                                        : ui->changeNewPwd2Label;
    // This limit is on the raw text, while the check below counts the cleaned text. Eighteen
    // letters and a trailing blank make 19 here and go on to the check, which counts 18 and shows
    // no error.
    if (text.size() <= account_form::kMaxPasswordLength) {
        // Text set by code in a field without the focus leaves its message standing.
        if (field->hasFocus())
            errorLine->hide();
        return;
    }
    if (field == ui->changeNewPwd2Edit)
        checkConfirmPasswordValid();
    else
        checkPasswordValid(errorLine, field);
}

void ChangePasswordWindow::onSubmitBtnClicked()
{
    // One change at a time: the layer blocks the mouse, this blocks the keys.
    if (m_pending)
        return;
    // The checks below stop at the first failure, so the later fields' lines would otherwise keep
    // messages from an earlier attempt.
    ui->changePwdLabel->hide();
    ui->changeNewPwdLabel->hide();
    ui->changeNewPwd2Label->hide();
    // The order decides which field's message appears: current password, then the new one, then
    // its confirmation.
    if (!checkPasswordValid(ui->changePwdLabel, ui->changePwdEdit)
        || !checkPasswordValid(ui->changeNewPwdLabel, ui->changeNewPwdEdit) || !checkConfirmPasswordValid())
        return;
    m_pending = true;
    // Waiting from the moment the request leaves: Escape or a click a moment
    // later must not drop the window while the answer is still coming.
    account_form::setWaiting(this, loading, true);
    // Inner runs of white space are collapsed in what is sent, and the same form of the new
    // password is the one remembered.
    changePassword(StdUserCenterMgr::getInstance()->getRememberUserAccount(),
                   ui->changePwdEdit->text().simplified(), ui->changeNewPwdEdit->text().simplified());
}

void ChangePasswordWindow::changePassword(QString accountEmail, QString current, QString fresh)
{
    account = accountEmail;
    currentPassword = current;
    newPassword = fresh;
    StdUserCenterMgr* manager = StdUserCenterMgr::getInstance();
    QJsonObject body;
    body.insert(QStringLiteral("email"), accountEmail);
    body.insert(QStringLiteral("site"), QString::number(int(manager->getClientSite())));
    body.insert(QStringLiteral("password"), current);
    body.insert(QStringLiteral("new_password"), fresh);
    HttpReply* reply = UserCenter::getInstance()->postAccountRequest(manager->getResetPwdUrl(), body);
    // With no reply object there is no finished signal, so the failure is sent through
    // onChangeFinished from the event loop. The waiting state is then lifted by the same path as
    // for a real answer.
    if (!reply) {
        QTimer::singleShot(0, this, [this] { onChangeFinished(nullptr); });
        return;
    }
    // With the manager as context this connection survives the window, and the new password is
    // captured by value for that reason. The next connection ends with the window.
    connect(reply, &HttpReply::finished, manager, [fresh](HttpReply* done) { rememberChangedPassword(done, fresh); });
    connect(reply, &HttpReply::finished, this, &ChangePasswordWindow::onChangeFinished);
}

void ChangePasswordWindow::onChangeFinished(HttpReply* reply)
{
    // Reset for each answer, so that an earlier result cannot close the window.
    changeSucceeded = false;
    const UserCenter::AccountReply answer = UserCenter::getInstance()->readReply(reply);
    // Started before the result is examined, so each early return below still ends the waiting
    // state. The lambda runs after this method has returned and therefore sees the final value of
    // changeSucceeded; with this as context it is dropped if the window is destroyed first.
    QTimer::singleShot(10, this, [this] {
        m_pending = false;
        account_form::setWaiting(this, loading, false);
        if (!changeSucceeded)
            return;
        QTimer::singleShot(100, this, [this] {
            // The toast runs modally; the window may go with its parent meanwhile.
            QPointer<ChangePasswordWindow> alive(this);
            AutoCloseFloatTip::success2(this, tr("Password changed successfully."), true, 3000);
            if (alive)
                close();
        });
    });
    if (!reply || !reply->isSuccessful()) {
        // No answer or a failed one: the user would otherwise wait on nothing.
        showError(ui->changePwdLabel, tr("The password could not be changed: the service failed. Please try again."));
        adjustSize();
        return;
    }
    if (!answer.delivered)
        return;
    // A wrong current password gets a translated text; other error codes show the service's own
    // message.
    if (answer.error != kSuccess) {
        showError(ui->changePwdLabel, answer.error == kWrongPassword ? tr("Current password is incorrect.") : answer.msg);
        adjustSize();
        return;
    }
    if (!answer.data.isString() || answer.data.toString().isEmpty())
        return;
    // Reached only when all checks above have passed; the timer reads it to show the toast and
    // close.
    changeSucceeded = true;
}

void ChangePasswordWindow::onForgetClicked()
{
    // This returns only after the next window has closed. On false this object no longer exists,
    // so no member may be touched after it.
    if (account_form::handOver(this, &StdUserCenterMgr::sOpenForgetPwdWin))
        close();
}

void ChangePasswordWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        return;
    }
    BaseDialog::changeEvent(event);
}
