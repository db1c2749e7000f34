#include "stdusercentermgr.h"

StdUserCenterMgr* StdUserCenterMgr::getInstance()
{
    static StdUserCenterMgr manager;
    return &manager;
}

void StdUserCenterMgr::setUserCenterParam(const STUserCenter& param)
{
    m_param = param;
    m_dialogParent = param.parent;
}

void StdUserCenterMgr::setShowDialogParent(QWidget* parent)
{
    m_dialogParent = parent;
}

void StdUserCenterMgr::setRememberUserLogin(bool remember)
{
    m_rememberLogin = remember;
    emit sRemeberLoginResponse(remember);
}

void StdUserCenterMgr::setRememberUserAccount(QString account)
{
    m_account = account;
    emit sRemeberLoginAccountResponse(account);
}

void StdUserCenterMgr::setRememberUserPwd(QString pwd)
{
    m_pwd = pwd;
    emit sRemeberLoginPwdResponse(pwd);
}

void StdUserCenterMgr::setWebPwd(QString pwd)
{
    m_webPwd = pwd;
    emit sWebPwdResponse(pwd);
}

void StdUserCenterMgr::setAllLoginEmailList(QStringList& emails)
{
    m_emails = emails;
}

void StdUserCenterMgr::setAccountCenterVisable(bool visible)
{
    m_accountCenterVisible = visible;
}

void StdUserCenterMgr::openForLoginDialog()
{
}

void StdUserCenterMgr::checkLogin()
{
}
