#include "forgetpwdwindow.h"
#include "ui_forgetpwdwindow.h"

#include "accountform.h"
#include "stdusercentermgr.h"
#include "usercenter.h"

#include "dialogs/autoclosefloattip.h"
#include "widgets/stdlineedit.h"
#include "widgets/stdloading.h"

#include <http/httpreply.h>

#include <QCoreApplication>
#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>
#include "widgets/childconnections.h"

namespace {

const QString kSuccess = QStringLiteral("00000");
const QString kDisconnection = QStringLiteral("Disconnection");
const QString kNotRegistered = QStringLiteral("30001");
constexpr int kMaxMailsPerWindow = 3;

} // namespace

ForgetpwdWindow::ForgetpwdWindow(QWidget* parent)
    : BaseDialog(parent, true)
    , ui(new Ui::ForgetpwdWindow)
{
    // Dialog | Popup: a frameless tool window above its parent.
    setWindowFlags(windowFlags() | Qt::Popup);
    account_form::setupFrame(this, m_pMainFrame, QStringLiteral("Forgetpwd"), [this]() { ui->setupUi(m_pMainFrame); });
    setWindowTitle(tr("Forgot Password"));

    ui->forgetEmailLabel->hide();
    m_spinner = account_form::createSpinner(this);
    account_form::setFieldColours({ui->forgetEmailEdit});

    connect(ui->closeBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->signupToLoginBtn, &QPushButton::clicked, this, &ForgetpwdWindow::onToLoginBtn);
    connect(ui->sendMailBtn, &QPushButton::clicked, this, &ForgetpwdWindow::onSendMailBtnClicked);
    connect(ui->forgetEmailEdit, &StdLineEdit::sStdLineEditFocusIn, this, &ForgetpwdWindow::onForgetEmailEditFocusIn);
    connect(ui->forgetEmailEdit, &StdLineEdit::sStdLineEditFocusOut, this,
            &ForgetpwdWindow::onForgetEmailEditFocusOut);
    connect(ui->forgetEmailEdit, &StdLineEdit::sEnter, this, &ForgetpwdWindow::onForgetEmailEditEnter);
    connect(UserCenter::getInstance(), &UserCenter::sCheckEmailResponse, this,
            &ForgetpwdWindow::onCheckEmailFinished);
    account_form::hideWhenEdited(ui->forgetEmailEdit, ui->forgetEmailLabel);
    account_form::closeOnEscape(this);
    account_form::chainKeyboardFocus({ui->forgetEmailEdit, ui->sendMailBtn, ui->signupToLoginBtn});

    QTimer::singleShot(10, this, [this] {
        ui->signupToLoginBtn->setVisible(!StdUserCenterMgr::getInstance()->getOnline());
        adjustSize();
    });
}

ForgetpwdWindow::~ForgetpwdWindow()
{
    disconnect_children(this);
    delete ui;
}

void ForgetpwdWindow::onClose()
{
    reject();
}

void ForgetpwdWindow::showError(const QString& text)
{
    ui->forgetEmailLabel->setText(text);
    ui->forgetEmailLabel->show();
}

bool ForgetpwdWindow::checkEmailValid(bool checkRegistered)
{
    const QString email = account_form::enteredEmail(ui->forgetEmailEdit->text());
    const bool valid = account_form::isWellFormedEmail(email);
    if (valid) {
        if (checkRegistered) {
            m_statusOutdated = false;
            m_askedEmail = email;
            UserCenter::getInstance()->checkEmail(email);
        }
        ui->forgetEmailLabel->hide();
    } else {
        showError(email.isEmpty() ? tr("Please enter your email.") : tr("Invalid email, please try again."));
    }
    adjustSize();
    return valid;
}

void ForgetpwdWindow::onForgetEmailEditFocusIn()
{
    ui->forgetEmailLabel->hide();
    adjustSize();
}

void ForgetpwdWindow::onForgetEmailEditFocusOut()
{
    account_form::checkLeftField(ui->forgetEmailEdit, [this] { checkEmailValid(true); });
}

void ForgetpwdWindow::onForgetEmailEditEnter()
{
    onSendMailBtnClicked();
}

void ForgetpwdWindow::onSendMailBtnClicked()
{
    // One mail request at a time: the layer blocks the mouse, this the keys.
    if (m_pending)
        return;
    m_statusOutdated = true;
    ui->forgetEmailLabel->hide();
    const QString email = account_form::enteredEmail(ui->forgetEmailEdit->text());
    if (!checkEmailValid(false))
        return;
    UserCenter* center = UserCenter::getInstance();
    if (center->getSendMailCount() >= kMaxMailsPerWindow) {
        AutoCloseFloatTip::error2(this, tr("Send frequently! Please wait for 10 minutes before you try again."), true,
                                  3000);
        return;
    }
    center->startSendMailTimer();
    center->addSendMailCount();
    m_pending = true;
    // Waiting from the moment the request leaves: Escape or a click a moment
    // later must not drop the window while the answer is still coming.
    account_form::setWaiting(this, m_spinner, true);
    sendForgetPwdMail(email);
}

void ForgetpwdWindow::sendForgetPwdMail(QString email)
{
    StdUserCenterMgr* manager = StdUserCenterMgr::getInstance();
    const QString url = manager->getForgetPwdUrl();
    QJsonObject body;
    body.insert(QStringLiteral("email"), email);
    body.insert(QStringLiteral("site"), int(manager->getClientSite()));
    qDebug().noquote() << "[Forget Password]" << url << "[Args]"
                       << QString::fromUtf8(QJsonDocument(body).toJson(QJsonDocument::Compact));
    HttpReply* reply = UserCenter::getInstance()->postAccountRequest(url, body);
    if (!reply) {
        QTimer::singleShot(0, this, [this] { onSendMailFinished(nullptr); });
        return;
    }
    connect(reply, &HttpReply::finished, this, &ForgetpwdWindow::onSendMailFinished);
}

void ForgetpwdWindow::onSendMailFinished(HttpReply* reply)
{
    const UserCenter::AccountReply answer = UserCenter::getInstance()->readReply(reply);
    QTimer::singleShot(10, this, [this] {
        m_pending = false;
        account_form::setWaiting(this, m_spinner, false);
    });
    if (!answer.delivered)
        return;
    if (answer.error != kSuccess) {
        showError(answer.error == kNotRegistered ? tr("Email is not registered. Please sign up first.") : answer.msg);
        adjustSize();
        return;
    }
    QTimer::singleShot(100, this, [this] {
        AutoCloseFloatTip::success2(this, tr("Email sent. Check it in your inbox."), true, 3000);
    });
}

void ForgetpwdWindow::onCheckEmailFinished(QString errCode, QString errString)
{
    if (!account_form::stillHolds(ui->forgetEmailEdit, m_askedEmail) || m_statusOutdated)
        return;
    if (errCode != kSuccess)
        showError(errCode == kDisconnection ? tr("Network error. Please try again.") : errString);
    else if (errString.toInt() != 0)
        ui->forgetEmailLabel->hide();
    else
        showError(tr("Email is not registered. Please sign up first."));
    adjustSize();
}

void ForgetpwdWindow::onToLoginBtn()
{
    if (account_form::handOver(this, &StdUserCenterMgr::sOpenLoginWin))
        reject();
}

void ForgetpwdWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        return;
    }
    BaseDialog::changeEvent(event);
}
