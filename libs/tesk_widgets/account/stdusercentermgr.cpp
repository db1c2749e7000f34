/*
 * Keeps the account settings and sign-in state in one process-wide object and opens the account
 * windows over the top-level window of the configured parent. Windows ask for one another by
 * emitting the manager's sOpen... signals, which the constructor wires to slots that run the next
 * window modally. Setters of remembered values store first and then emit, so a slot that reads the
 * manager back sees the new value. UserCenter reports the outcome of a login here, through
 * sendSigLoginSuccessful or expireLogin.
 */
#include "stdusercentermgr.h"

#include "changepasswordwindow.h"
#include "forgetpwdwindow.h"
#include "loginwindow.h"
#include "signupwindow.h"
#include "ucwindow.h"
#include "usercenter.h"

namespace {

// Runs an account window modally. On the heap and deleted on close: the
// parent window may be deleted while this one runs and takes it along, which
// exec() notices.
template <typename Window>
void runModalUnder(QWidget* parent)
{
    auto* window = new Window(parent);
    window->setAttribute(Qt::WA_DeleteOnClose);
    // The window has normally deleted itself by the time exec() returns, so the pointer must not
    // be used after this call.
    window->exec();
}

} // namespace

StdUserCenterMgr* StdUserCenterMgr::getInstance()
{
    // Built on the first call and destroyed at program exit; callers share this object and must
    // not delete it.
    static StdUserCenterMgr manager;
    return &manager;
}

StdUserCenterMgr::StdUserCenterMgr()
{
    // Direct connections: the emitting window waits until the next window
    // has closed.
    connect(this, &StdUserCenterMgr::sOpenLoginWin, this, &StdUserCenterMgr::onOpenLoginWin, Qt::DirectConnection);
    connect(this, &StdUserCenterMgr::sOpenSignWin, this, &StdUserCenterMgr::onOpenSignWin, Qt::DirectConnection);
    connect(this, &StdUserCenterMgr::sOpenChangePwdWin, this, &StdUserCenterMgr::onOpenChangePwdWin,
            Qt::DirectConnection);
    connect(this, &StdUserCenterMgr::sOpenForgetPwdWin, this, &StdUserCenterMgr::onOpenForgetPwdWin,
            Qt::DirectConnection);
}

StdUserCenterMgr::~StdUserCenterMgr() = default;

void StdUserCenterMgr::setUserCenterParam(const STUserCenter& param)
{
    m_param = param;
    // The parent is held a second time as a QPointer, which turns null when the widget is
    // destroyed. The plain pointer inside m_param does not, so code that needs the parent should
    // read m_dialogParent.
    m_dialogParent = param.showDialogParent;
}

void StdUserCenterMgr::setClientSite(const EMSTIE& site) { m_param.clientSite = site; }
StdUserCenterMgr::EMSTIE StdUserCenterMgr::getClientSite() const { return m_param.clientSite; }
void StdUserCenterMgr::setClientProduct(const QString& product) { m_param.clientProduct = product; }
QString StdUserCenterMgr::getClientProduct() const { return m_param.clientProduct; }
void StdUserCenterMgr::setRegisterEmailUrl(const QString& url) { m_param.registerEmailUrl = url; }
QString StdUserCenterMgr::getRegisterEmailUrl() const { return m_param.registerEmailUrl; }
void StdUserCenterMgr::setLoginEmail(const QString& url) { m_param.loginEmail = url; }
QString StdUserCenterMgr::getLoginEmail() const { return m_param.loginEmail; }
void StdUserCenterMgr::setForgetPwdUrl(const QString& url) { m_param.forgetPwdUrl = url; }
QString StdUserCenterMgr::getForgetPwdUrl() const { return m_param.forgetPwdUrl; }
void StdUserCenterMgr::setResetPwdUrl(const QString& url) { m_param.resetPwdUrl = url; }
QString StdUserCenterMgr::getResetPwdUrl() const { return m_param.resetPwdUrl; }
void StdUserCenterMgr::setCheckEmailUrl(const QString& url) { m_param.checkEmailUrl = url; }
QString StdUserCenterMgr::getCheckEmailUrl() const { return m_param.checkEmailUrl; }
void StdUserCenterMgr::setUserCenterUrl(const QString& url) { m_param.userCenterUrl = url; }
QString StdUserCenterMgr::getUserCenterUrl() const { return m_param.userCenterUrl; }

void StdUserCenterMgr::setShowDialogParent(QWidget* parent)
{
    // Both copies are set together so that the parameter block and the guarded pointer name the
    // same widget.
    m_dialogParent = parent;
    m_param.showDialogParent = parent;
}

QWidget* StdUserCenterMgr::getShowDialogParent()
{
    return m_dialogParent.data();
}

QString StdUserCenterMgr::getClientPlatform() const
{
    // The account service knows this client by the platform it was made for.
    return QStringLiteral("win");
}

bool StdUserCenterMgr::getOnline() const { return m_online; }
// Changes the flag without a signal; whoever calls this announces the change, as UcWindow does
// with sLogOut.
void StdUserCenterMgr::setOnline(bool online) { m_online = online; }
bool StdUserCenterMgr::getManuallyExit() const { return m_manuallyExit; }
void StdUserCenterMgr::setManuallyExit(bool exited) { m_manuallyExit = exited; }
bool StdUserCenterMgr::getRememberUserLogin() const { return m_rememberLogin; }

void StdUserCenterMgr::setRememberUserLogin(bool remember)
{
    m_rememberLogin = remember;
    // Emitted even when the value is unchanged, so a slot must not answer by calling this setter
    // again without a check.
    emit sRemeberLoginResponse(remember);
}

QString StdUserCenterMgr::getRememberUserAccount() const { return m_account; }

void StdUserCenterMgr::setRememberUserAccount(QString account)
{
    m_account = account;
    emit sRemeberLoginAccountResponse(m_account);
}

QString StdUserCenterMgr::getRememberUserPwd() const { return m_pwd; }

void StdUserCenterMgr::setRememberUserPwd(QString pwd)
{
    m_pwd = pwd;
    // An empty password is announced like any other, which is how expireLogin gets the host to
    // drop its stored copy.
    emit sRemeberLoginPwdResponse(m_pwd);
}

QString StdUserCenterMgr::getWebPwd() const { return m_webPwd; }

void StdUserCenterMgr::setWebPwd(QString pwd)
{
    m_webPwd = pwd;
    emit sWebPwdResponse(m_webPwd);
}

QStringList StdUserCenterMgr::getAllLoginEmailList() const { return m_emails; }
// The reference is only read and the list is copied. No signal is emitted, unlike for the
// remembered account and passwords.
void StdUserCenterMgr::setAllLoginEmailList(QStringList& emails) { m_emails = emails; }
void StdUserCenterMgr::setAccountCenterVisable(bool visible) { m_accountCenterVisible = visible; }
bool StdUserCenterMgr::getAccountCenterVisable() const { return m_accountCenterVisible; }

void StdUserCenterMgr::checkLogin()
{
    UserCenter::getInstance()->renewLogin();
}

void StdUserCenterMgr::sendSigLoginSuccessful(QString email)
{
    if (email.isEmpty())
        email = m_account;
    // The state is complete before the signal goes out, so slots already see the user online and
    // the new sign-in counted.
    m_online = true;
    m_manuallyExit = false;
    // UserCenter compares this count with the one noted when a silent re-login was sent, so it has
    // to grow on each successful login.
    ++m_signIns;
    emit sLoginSuccessful(email);
}

quint64 StdUserCenterMgr::signInCount() const
{
    return m_signIns;
}

void StdUserCenterMgr::expireLogin()
{
    // Going offline and clearing both passwords come before sLoginExpired, so its slots find the
    // final state. The account name stays, ready for the next login.
    m_online = false;
    setRememberUserPwd(QString());
    setWebPwd(QString());
    emit sLoginExpired();
}

QWidget* StdUserCenterMgr::dialogParentWindow()
{
    // The configured parent may be a nested widget; window() climbs to its top-level window.
    // Without a parent, or after it was destroyed, the account windows get a null parent.
    return m_dialogParent ? m_dialogParent->window() : nullptr;
}

void StdUserCenterMgr::openForLoginDialog()
{
    onOpenLoginWin();
}

void StdUserCenterMgr::openUcDialog(QPoint pos)
{
    // Deletes itself after an action or when another window becomes active.
    auto* popup = new UcWindow(dialogParentWindow());
    popup->setAttribute(Qt::WA_DeleteOnClose);
    // The menu is filled before the popup is placed and shown because initMenu also fits the size
    // to the buttons. Visibility of the account centre is read here, so a later change affects
    // only the next popup.
    popup->initMenu(m_accountCenterVisible);
    popup->move(pos);
    popup->show();
}

void StdUserCenterMgr::onOpenLoginWin()
{
    runModalUnder<LoginWindow>(dialogParentWindow());
}

void StdUserCenterMgr::onOpenSignWin()
{
    runModalUnder<SignupWindow>(dialogParentWindow());
}

void StdUserCenterMgr::onOpenChangePwdWin()
{
    runModalUnder<ChangePasswordWindow>(dialogParentWindow());
}

void StdUserCenterMgr::onOpenForgetPwdWin()
{
    runModalUnder<ForgetpwdWindow>(dialogParentWindow());
}
