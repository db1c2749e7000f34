#ifndef TESTS_ACCOUNT_ACCOUNTSETUP_H
#define TESTS_ACCOUNT_ACCOUNTSETUP_H

#include "services_fixture.h"
#include "windowdriver.h"

#include "account/stdusercentermgr.h"
#include "account/ucwindow.h"

#include <service_endpoints.h>

#include <QJsonDocument>
#include <QJsonObject>

// Points the account manager at the local account service, as the home
// window does, and seeds accounts there.
namespace accountsetup {

inline QString url(const QString& path)
{
    return service_base_url(TeskService::Account) + path;
}

inline void configure(QWidget* parent = nullptr)
{
    StdUserCenterMgr::STUserCenter param;
    param.clientSite = StdUserCenterMgr::EMSTIE(5);
    param.clientProduct = QStringLiteral("Vantorix");
    param.registerEmailUrl = url(QStringLiteral("/web/v2/register"));
    param.loginEmail = url(QStringLiteral("/web/v2/login"));
    param.forgetPwdUrl = url(QStringLiteral("/web/v2/password/email"));
    param.resetPwdUrl = url(QStringLiteral("/web/v2/reset"));
    param.checkEmailUrl = url(QStringLiteral("/web/v2/getEmailStatus"));
    param.userCenterUrl = QStringLiteral("https://www.example.com/account");
    param.showDialogParent = parent;
    StdUserCenterMgr::getInstance()->setUserCenterParam(param);
}

// A signed-out manager that remembers nothing but would remember a login.
inline void forgetEverything()
{
    StdUserCenterMgr* manager = StdUserCenterMgr::getInstance();
    manager->setRememberUserLogin(true);
    manager->setRememberUserAccount(QString());
    manager->setRememberUserPwd(QString());
    manager->setWebPwd(QString());
    QStringList none;
    manager->setAllLoginEmailList(none);
    manager->setOnline(false);
}

inline bool seed(ServicesFixture& services, const QString& email, const QString& password)
{
    const QJsonObject body{{QStringLiteral("email"), email}, {QStringLiteral("password"), password}};
    return services.control(QStringLiteral("accounts"), QJsonDocument(body).toJson(QJsonDocument::Compact));
}

// The logged body of the only request to path.
inline QJsonObject sentBody(const ServicesFixture& services, const QString& path)
{
    const QList<QJsonObject> sent = services.requests(path);
    if (sent.size() != 1)
        return QJsonObject{{QStringLiteral("requests"), sent.size()}};
    return QJsonDocument::fromJson(sent.first().value(QStringLiteral("body")).toString().toUtf8()).object();
}

// Opens the account popup over host, as a click on the title bar's e-mail
// does, and makes it active; null when it did not come.
inline UcWindow* openAccountPopup(QWidget* host)
{
    StdUserCenterMgr* manager = StdUserCenterMgr::getInstance();
    host->resize(400, 300);
    manager->setShowDialogParent(host);
    if (!windowdriver::activate(host))
        return nullptr;
    manager->openUcDialog(QPoint(100, 100));
    auto* popup = host->findChild<UcWindow*>();
    return popup && windowdriver::activate(popup) ? popup : nullptr;
}

} // namespace accountsetup

#endif // TESTS_ACCOUNT_ACCOUNTSETUP_H
