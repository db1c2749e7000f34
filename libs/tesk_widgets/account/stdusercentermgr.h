#ifndef TESK_WIDGETS_STDUSERCENTERMGR_H
#define TESK_WIDGETS_STDUSERCENTERMGR_H

#include "tesk_widgets_global.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

// The account manager: login, sign-up and password windows over the account
// service. The windows and the service client are not built yet; what the
// program hands over (parameters, remembered values) is kept and announced
// already, so persisting works the day the windows arrive.
class TESK_WIDGETS_EXPORT StdUserCenterMgr : public QObject
{
    Q_OBJECT
public:
    typedef int EMSTIE;

    struct STUserCenter
    {
        EMSTIE site = 0;
        QString ClientProduct;
        QString RegisterEmailUrl;
        QString LoginEmail;
        QString ForgetPwdUrl;
        QString ResetPwdUrl;
        QString CheckEmailUrl;
        QString UserCenterUrl;
        QWidget* parent = nullptr;
    };

    static StdUserCenterMgr* getInstance();

    void setUserCenterParam(const STUserCenter& param);
    const STUserCenter& userCenterParam() const { return m_param; }
    void setShowDialogParent(QWidget* parent);
    QWidget* showDialogParent() const { return m_dialogParent; }

    void setRememberUserLogin(bool remember);
    void setRememberUserAccount(QString account);
    void setRememberUserPwd(QString pwd);
    void setWebPwd(QString pwd);
    void setAllLoginEmailList(QStringList& emails);
    void setAccountCenterVisable(bool visible);

    bool rememberUserLogin() const { return m_rememberLogin; }
    QString rememberUserAccount() const { return m_account; }
    QStringList allLoginEmailList() const { return m_emails; }
    bool accountCenterVisable() const { return m_accountCenterVisible; }

    // Runs the login window modally; a no-op until the account windows exist.
    void openForLoginDialog();
    // Silent sign-in with the remembered account; a no-op until the account
    // service client exists (no sign-in is reported, none is faked).
    void checkLogin();

signals:
    void sRemeberLoginResponse(const bool& remember);
    void sRemeberLoginAccountResponse(const QString& account);
    void sRemeberLoginPwdResponse(const QString& pwd);
    void sWebPwdResponse(const QString& pwd);
    void sLoginSuccessful(const QString& email);
    void sDeleteEmailResponse(const QString& email);
    void sLogOut();

private:
    StdUserCenterMgr() = default;

    STUserCenter m_param;
    QPointer<QWidget> m_dialogParent;
    bool m_rememberLogin = false;
    QString m_account;
    QString m_pwd;
    QString m_webPwd;
    QStringList m_emails;
    bool m_accountCenterVisible = true;
};

#endif // TESK_WIDGETS_STDUSERCENTERMGR_H
