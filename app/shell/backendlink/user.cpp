/*
 * Posts error records to the backend and answers questions about the device code and the signed-in
 * account. A report goes out through a network manager made on demand, and its outcome comes back
 * later as a signal carrying the report's ticket. The sign-in state itself lives in Config, so
 * nothing here keeps a copy of it.
 */
#include "shell/backendlink/user.h"

#include "account/stdusercentermgr.h"

#include "service_endpoints.h"
#include "shell/settings/config.h"
#include "shell/backendlink/system_facts.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace {

constexpr int kErrorRecordTimeoutMs = 10000;
const char kUserAgent[] = "Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/537.36 (KHTML, like Gecko) "
                          "Chrome/36.0.1985.143 Safari/537.36";

} // namespace

User *User::instance()
{
    static User user;
    return &user;
}

User::User(QObject *parent)
    : QObject(parent)
{
}

// Made on the first report: the first network manager of a process loads
// Qt's bearer plugins, which start-up has no use for.
QNetworkAccessManager *User::network()
{
    if (!m_network) {
        m_network = new QNetworkAccessManager(this);
        // Connected once on the manager, so this one connection serves the replies of all later
        // reports.
        connect(m_network, &QNetworkAccessManager::finished, this, &User::onErrorRecordReply);
    }
    return m_network;
}

void User::endErrorRecords()
{
    // Replies are children of their manager, which is how reports still in flight are found; the
    // manager itself stays usable.
    if (m_network)
        qDeleteAll(m_network->findChildren<QNetworkReply *>());
}

void User::releaseNetwork()
{
    delete m_network;
    // Cleared so that a later report makes a new manager instead of using the deleted one.
    m_network = nullptr;
}

// A stored code wins, so the id stays the same even if the disks change later. A blank one counts
// as missing and is replaced by the computed id, which is then stored.
QString User::getDeviceCode()
{
    Config *config = Config::instance();
    const QString stored = config->getDeviceCode();
    if (!stored.trimmed().isEmpty())
        return stored;
    const QString deviceId = get_device_id();
    config->setDeviceCode(deviceId);
    return deviceId;
}

quint64 User::errorRecord(const QByteArray &body)
{
    QNetworkRequest request(QUrl(service_base_url(TeskService::Backend) + QStringLiteral("/v1/vantorix/errorRecord")));
    request.setRawHeader("User-Agent", kUserAgent);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json; charset=utf-8"));
    request.setTransferTimeout(kErrorRecordTimeoutMs);
    QNetworkReply *reply = network()->post(request, body);
    // The ticket travels on the reply, so the result signal can be matched to the value returned
    // here even when reports overlap.
    reply->setProperty("errorRecordTicket", ++m_lastTicket);
    return m_lastTicket;
}

void User::onErrorRecordReply(QNetworkReply *reply)
{
    const bool accepted = reply->error() == QNetworkReply::NoError && parseErrorRecordReply(reply->readAll());
    // Deletion waits for the event loop, so the ticket can still be read from the reply below.
    reply->deleteLater();
    emit sErrorRecordResult(reply->property("errorRecordTicket").toULongLong(), accepted);
}

// A body that is not a JSON object yields an empty code and is therefore not accepted.
bool User::parseErrorRecordReply(const QByteArray &body)
{
    const QJsonObject root = QJsonDocument::fromJson(body).object();
    return root.value(QStringLiteral("code")).toObject().value(QStringLiteral("error")).toString()
           == QLatin1String("00000");
}

void User::checkAutoLogin()
{
    if (Config::instance()->isAutoLogin())
        StdUserCenterMgr::getInstance()->checkLogin();
}

// Empty when signed out, even if an account name is still remembered.
QString User::signedInEmail()
{
    Config *config = Config::instance();
    return config->isAutoLogin() ? config->getRememberLoginAccount() : QString();
}

void User::onLogOut()
{
    // Cleared before the signal, so a listener that asks signedInEmail() already gets the
    // signed-out answer.
    Config::instance()->setAutoLogin(false);
    emit sUserInfoUpdate();
}
