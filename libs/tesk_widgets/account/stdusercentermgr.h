#ifndef TESK_WIDGETS_STDUSERCENTERMGR_H
#define TESK_WIDGETS_STDUSERCENTERMGR_H

#include "tesk_widgets_global.h"

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

// The account manager: the one holder of the account state (signed in,
// remembered account and passwords, the e-mails used before) and the opener
// of the account windows. It stores nothing on disk: every change of a
// remembered value goes out through a ...Response signal, and the host keeps
// it where it belongs (passwords in the system secret store).
class TESK_WIDGETS_EXPORT StdUserCenterMgr : public QObject
{
    Q_OBJECT
public:
    enum EMSTIE : int {};

    struct STUserCenter
    {
        EMSTIE clientSite = EMSTIE(0);
        QString clientProduct;
        QString registerEmailUrl;
        QString loginEmail;
        QString forgetPwdUrl;
        QString resetPwdUrl;
        QString checkEmailUrl;
        QString userCenterUrl;
        QWidget* showDialogParent = nullptr;
    };

    static StdUserCenterMgr* getInstance();

    void setUserCenterParam(const STUserCenter& param);
    void setClientSite(const EMSTIE& site);
    EMSTIE getClientSite() const;
    void setClientProduct(const QString& product);
    QString getClientProduct() const;
    void setRegisterEmailUrl(const QString& url);
    QString getRegisterEmailUrl() const;
    void setLoginEmail(const QString& url);
    QString getLoginEmail() const;
    void setForgetPwdUrl(const QString& url);
    QString getForgetPwdUrl() const;
    void setResetPwdUrl(const QString& url);
    QString getResetPwdUrl() const;
    void setCheckEmailUrl(const QString& url);
    QString getCheckEmailUrl() const;
    void setUserCenterUrl(const QString& url);
    QString getUserCenterUrl() const;
    void setShowDialogParent(QWidget* parent);
    QWidget* getShowDialogParent();
    QString getClientPlatform() const;

    bool getOnline() const;
    void setOnline(bool online);
    bool getManuallyExit() const;
    void setManuallyExit(bool exited);
    bool getRememberUserLogin() const;
    void setRememberUserLogin(bool remember);
    QString getRememberUserAccount() const;
    void setRememberUserAccount(QString account);
    QString getRememberUserPwd() const;
    void setRememberUserPwd(QString pwd);
    QString getWebPwd() const;
    void setWebPwd(QString pwd);
    QStringList getAllLoginEmailList() const;
    void setAllLoginEmailList(QStringList& emails);
    void setAccountCenterVisable(bool visible);
    bool getAccountCenterVisable() const;

    // Silent re-login with the remembered account; no window is shown.
    void checkLogin();
    // Runs the login window modally; returns when it has closed.
    void openForLoginDialog();
    // The account popup at pos, not blocking; it deletes itself.
    void openUcDialog(QPoint pos);
    // Signed in as email (the remembered account when empty).
    void sendSigLoginSuccessful(QString email);
    // Sign-ins so far in this run; a silent re-login refused after a later
    // sign-in changes nothing.
    quint64 signInCount() const;
    // The silent re-login was refused: signed out, passwords dropped.
    void expireLogin();

    // The top-level window of the dialog parent (null without one): the
    // parent of every account window.
    QWidget* dialogParentWindow();

signals:
    void sRemeberLoginResponse(const bool& byte);
    void sRemeberLoginAccountResponse(const QString& byte);
    void sRemeberLoginPwdResponse(const QString& byte);
    void sWebPwdResponse(const QString& byte);
    void sDeleteEmailResponse(const QString& accout);
    void sLoginSuccessful(const QString& accout);
    void sLogOut();
    // The service refused the silent re-login: signed out, the passwords
    // dropped (their Response signals told the host), the account kept.
    void sLoginExpired();
    void sOpenLoginWin();
    void sOpenSignWin();
    void sOpenChangePwdWin();
    void sOpenForgetPwdWin();

private slots:
    void onOpenLoginWin();
    void onOpenSignWin();
    void onOpenChangePwdWin();
    void onOpenForgetPwdWin();

private:
    StdUserCenterMgr();
    ~StdUserCenterMgr() override;

    STUserCenter m_param;
    QPointer<QWidget> m_dialogParent;
    bool m_online = false;
    quint64 m_signIns = 0;
    bool m_manuallyExit = false;
    bool m_rememberLogin = true;
    QString m_account;
    QString m_pwd;
    QString m_webPwd;
    QStringList m_emails{QString()};
    bool m_accountCenterVisible = true;
};

#endif // TESK_WIDGETS_STDUSERCENTERMGR_H
