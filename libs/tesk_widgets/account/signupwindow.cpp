#include "signupwindow.h"
#include "ui_signupwindow.h"

#include "accountform.h"
#include "emaildomaincompleter.h"
#include "stdusercentermgr.h"
#include "usercenter.h"

#include "widgets/stdlineedit.h"
#include "widgets/stdloading.h"

#include <http/httpreply.h>

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QJsonObject>
#include <QTimer>
#include "widgets/childconnections.h"

namespace {

const QString kSuccess = QStringLiteral("00000");
const QString kDisconnection = QStringLiteral("Disconnection");

} // namespace

SignupWindow::SignupWindow(QWidget* parent)
    : BaseDialog(parent, true)
    , ui(new Ui::SignupWindow)
{
    // Dialog | Popup: a frameless tool window above its parent.
    setWindowFlags(windowFlags() | Qt::Popup);
    account_form::setupFrame(this, m_pMainFrame, QStringLiteral("Sign"), [this]() { ui->setupUi(m_pMainFrame); });
    setWindowTitle(tr("Sign Up"));

    ui->signupEmailLabel->hide();
    ui->signupPwdLabel->hide();
    m_spinner = account_form::createSpinner(this);
    account_form::setFieldColours({ui->signupEmailEdit, ui->signupPwdEdit});

    auto* completer = new EmailDomainCompleter(ui->signupEmailEdit);
    ui->signupEmailEdit->setCompleter(completer);
    connect(ui->signupEmailEdit, &QLineEdit::textChanged, completer, &EmailDomainCompleter::onTextChanged);

    connect(ui->closeBtn, &QPushButton::clicked, this, &SignupWindow::onClose);
    connect(ui->signupToLoginBtn, &QLabel::linkActivated, this, &SignupWindow::onToLoginBtnLinkActivated);
    connect(ui->signPwdEyeBtn, &QPushButton::toggled, this, &SignupWindow::onPwdEyeToggle);
    connect(ui->signupBtn, &QPushButton::clicked, this, &SignupWindow::onSignupBtnClicked);
    connect(ui->signupEmailEdit, &StdLineEdit::sStdLineEditFocusOut, this, &SignupWindow::onSignupEmailEditFocusOut);
    connect(ui->signupPwdEdit, &StdLineEdit::sStdLineEditFocusOut, this, &SignupWindow::onSignupPwdEditFocusOut);
    connect(ui->signupEmailEdit, &StdLineEdit::sStdLineEditFocusIn, this, &SignupWindow::onSignupEmailEditFocusIn);
    connect(ui->signupPwdEdit, &StdLineEdit::sStdLineEditFocusIn, this, &SignupWindow::onSignupPwdEditFocusIn);
    connect(ui->signupEmailEdit, &StdLineEdit::sEnter, this, &SignupWindow::onSignupEmailEditEnter);
    connect(ui->signupPwdEdit, &StdLineEdit::sEnter, this, &SignupWindow::onSignupPwdEditEnter);
    connect(ui->signupPwdEdit, &QLineEdit::textChanged, this, &SignupWindow::onSignupPwdEditEdited);
    connect(UserCenter::getInstance(), &UserCenter::sCheckEmailResponse, this, &SignupWindow::onCheckEmailFinished);
    account_form::hideWhenEdited(ui->signupEmailEdit, ui->signupEmailLabel);
    account_form::closeOnEscape(this);
    account_form::chainKeyboardFocus({ui->signupEmailEdit, ui->signupPwdEdit, ui->signupBtn, ui->signupToLoginBtn});
}

SignupWindow::~SignupWindow()
{
    disconnect_children(this);
    delete ui;
}

void SignupWindow::onClose()
{
    reject();
}

void SignupWindow::showMessage(QWidget* label, const QString& text)
{
    static_cast<QLabel*>(label)->setText(text);
    label->show();
}

bool SignupWindow::checkEmailValid(bool withRequest)
{
    const QString email = account_form::enteredEmail(ui->signupEmailEdit->text());
    const bool valid = account_form::isWellFormedEmail(email);
    if (valid) {
        if (withRequest) {
            m_askedEmail = email;
            UserCenter::getInstance()->checkEmail(email);
        }
        ui->signupEmailLabel->hide();
    } else {
        showMessage(ui->signupEmailLabel,
                    email.isEmpty() ? tr("Please enter your email.") : tr("Invalid email, please try again."));
    }
    adjustSize();
    return valid;
}

bool SignupWindow::checkPasswordValid()
{
    const QString password = account_form::checkedPassword(ui->signupPwdEdit->text());
    const bool valid = account_form::isPasswordLengthValid(password);
    if (password.isEmpty())
        showMessage(ui->signupPwdLabel, tr("Please enter your password."));
    else if (!valid)
        showMessage(ui->signupPwdLabel, tr("The password length should be 6 to 18 characters."));
    else
        ui->signupPwdLabel->hide();
    adjustSize();
    return valid;
}

void SignupWindow::onSignupBtnClicked()
{
    // One sign-up at a time: the layer blocks the mouse, this blocks the keys.
    if (m_pending)
        return;
    ui->signupEmailLabel->hide();
    ui->signupPwdLabel->hide();
    const QString email = account_form::enteredEmail(ui->signupEmailEdit->text());
    // The password keeps its double quotes, as login and the password change do.
    const QString password = ui->signupPwdEdit->text().simplified();
    const bool emailValid = checkEmailValid(true);
    const bool passwordValid = checkPasswordValid();
    if (!emailValid || !passwordValid)
        return;
    m_pending = true;
    // Waiting from the moment the request leaves: Escape or a click a moment
    // later must not drop the window while the answer is still coming.
    account_form::setWaiting(this, m_spinner, true);
    signup(email, password);
}

void SignupWindow::signup(QString email, QString password)
{
    m_email = email;
    m_password = password;
    StdUserCenterMgr* manager = StdUserCenterMgr::getInstance();
    QJsonObject body;
    body.insert(QStringLiteral("email"), email);
    body.insert(QStringLiteral("site"), QString::number(int(manager->getClientSite())));
    body.insert(QStringLiteral("username"), QString());
    body.insert(QStringLiteral("password"), password);
    HttpReply* reply = UserCenter::getInstance()->postAccountRequest(manager->getRegisterEmailUrl(), body);
    if (!reply) {
        QTimer::singleShot(0, this, [this] { onSignupFinished(nullptr); });
        return;
    }
    connect(reply, &HttpReply::finished, this, &SignupWindow::onSignupFinished);
}

void SignupWindow::onSignupFinished(HttpReply* reply)
{
    const UserCenter::AccountReply answer = UserCenter::getInstance()->readReply(reply);
    m_succeeded = false;
    QTimer::singleShot(10, this, [this] {
        m_pending = false;
        account_form::setWaiting(this, m_spinner, false);
        if (m_succeeded)
            close();
    });
    if (!answer.delivered)
        return;
    if (!answer.isSuccess()) {
        // The service's reason, so a refused sign-up does not pass in silence.
        if (!answer.msg.isEmpty() && ui->signupEmailLabel->isHidden()) {
            showMessage(ui->signupEmailLabel, answer.msg);
            adjustSize();
        }
        return;
    }
    if (!answer.data.isObject() || answer.data.toObject().isEmpty())
        return;
    // Set first: the window closes 10 ms from now whatever keeping the
    // values below costs the host.
    m_succeeded = true;
    StdUserCenterMgr* manager = StdUserCenterMgr::getInstance();
    manager->setRememberUserAccount(m_email);
    if (manager->getRememberUserLogin())
        manager->setRememberUserPwd(m_password);
    manager->setWebPwd(m_password);
    QStringList emails = manager->getAllLoginEmailList();
    if (!emails.contains(m_email, Qt::CaseSensitive)) {
        emails.prepend(m_email);
        manager->setAllLoginEmailList(emails);
    }
    manager->sendSigLoginSuccessful(m_email);
}

void SignupWindow::onCheckEmailFinished(QString errCode, QString errString)
{
    if (!account_form::stillHolds(ui->signupEmailEdit, m_askedEmail))
        return;
    if (errCode != kSuccess)
        showMessage(ui->signupEmailLabel, errCode == kDisconnection ? tr("Network error. Please try again.") : errString);
    else if (errString.toInt() == 1)
        showMessage(ui->signupEmailLabel, tr("An account with this email address already exists."));
    else
        ui->signupEmailLabel->hide();
    adjustSize();
}

void SignupWindow::onSignupEmailEditFocusIn()
{
    ui->signupEmailLabel->hide();
}

void SignupWindow::onSignupEmailEditFocusOut()
{
    if (ui->signupEmailEdit->hasFocus())
        return;
    account_form::checkLeftField(ui->signupEmailEdit, [this] { checkEmailValid(true); });
}

void SignupWindow::onSignupPwdEditFocusIn()
{
    ui->signupPwdLabel->hide();
}

void SignupWindow::onSignupPwdEditFocusOut()
{
    account_form::checkLeftField(ui->signupPwdEdit, [this] { checkPasswordValid(); });
}

void SignupWindow::onSignupEmailEditEnter()
{
    if (QCompleter* completer = ui->signupEmailEdit->completer())
        completer->popup()->hide();
    onSignupBtnClicked();
}

void SignupWindow::onSignupPwdEditEnter()
{
    onSignupBtnClicked();
}

void SignupWindow::onSignupPwdEditEdited(const QString& text)
{
    if (text.size() > account_form::kMaxPasswordLength)
        checkPasswordValid();
    else if (ui->signupPwdEdit->hasFocus())
        ui->signupPwdLabel->hide();
}

void SignupWindow::onPwdEyeToggle(bool toggled)
{
    ui->signupPwdEdit->setEchoMode(toggled ? QLineEdit::Normal : QLineEdit::Password);
}

void SignupWindow::onToLoginBtnLinkActivated(QString link)
{
    if (link.isEmpty())
        return;
    if (account_form::handOver(this, &StdUserCenterMgr::sOpenLoginWin))
        close();
}

void SignupWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        return;
    }
    BaseDialog::changeEvent(event);
}
