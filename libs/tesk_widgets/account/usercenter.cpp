/*
 * Sends login and e-mail check requests to the account service as JSON and turns each outcome into
 * a signal with an error code. post() filters the address and raises the shared read time-out, and
 * readReply() lowers it again and unpacks the answer, so every request needs one matching
 * readReply() or refusal slot. A successful login updates the account state in StdUserCenterMgr,
 * while a refused silent one may expire it. A counter and a timer keep track of the
 * forgotten-password mails.
 */
#include "usercenter.h"

#include "stdusercentermgr.h"

#include <http/http.h>
#include <http/trustedaddress.h>
#include <http/httpreply.h>
#include <utils.h>

#include <QDebug>
#include <QJsonDocument>
#include <QTimer>
#include <QVariant>
#include <QUrl>

namespace {

// A local code, used when the address was refused, the exchange failed or a success came without
// usable data.
const QString kDisconnection = QStringLiteral("Disconnection");
const QString kSuccess = QStringLiteral("00000");
// 600000 ms are ten minutes.
constexpr int kSendMailIntervalMs = 600000;
// On a silent re-login's reply: the manager's count of sign-ins when it went out.
const char kRenewalSince[] = "renewalSince";

QString siteDigits()
{
    return QString::number(int(StdUserCenterMgr::getInstance()->getClientSite()));
}

} // namespace

UserCenter* UserCenter::getInstance()
{
    static UserCenter center;
    return &center;
}

UserCenter::UserCenter()
    : m_sendMailTimer(new QTimer(this))
{
    m_sendMailTimer->setInterval(kSendMailIntervalMs);
    connect(m_sendMailTimer, &QTimer::timeout, this, [this] {
        m_sendMailCount = 0;
        // Stopping here makes the timer fire once per window; the next one begins with
        // startSendMailTimer.
        m_sendMailTimer->stop();
    });
}

bool UserCenter::isAccountAddress(const QUrl& url)
{
    return is_https_or_local(url);
}

void UserCenter::setReadTimeouts(int restMs, int busyMs)
{
    m_restTimeout = restMs;
    m_busyTimeout = busyMs;
    // The rest value applies at once, the busy value from the next post().
    Http::instance().setReadTimeout(restMs);
}

HttpReply* UserCenter::post(const QString& url, const QJsonObject& body, bool timeoutAfterPost)
{
    const QUrl address(url);
    // A refused address returns null before the time-out is touched. Callers must handle null, as
    // no finished signal will follow.
    if (!isAccountAddress(address))
        return nullptr;
    Http& http = Http::instance();
    const QByteArray bytes = QJsonDocument(body).toJson(QJsonDocument::Indented);
    // The flag only decides whether the busy time-out is set before or after the request is handed
    // over; it is in force either way when this returns.
    if (!timeoutAfterPost)
        http.setReadTimeout(m_busyTimeout);
    HttpReply* reply = http.post(address, bytes, QByteArrayLiteral("application/json"));
    if (timeoutAfterPost)
        http.setReadTimeout(m_busyTimeout);
    return reply;
}

HttpReply* UserCenter::postAccountRequest(const QString& url, const QJsonObject& body)
{
    return post(url, body, false);
}

UserCenter::AccountReply UserCenter::readReply(HttpReply* reply)
{
    // Reset before any check, so that failed, null and unreadable replies restore the time-out
    // too.
    Http::instance().setReadTimeout(m_restTimeout);
    AccountReply answer;
    if (!reply || !reply->isSuccessful())
        return answer;
    QJsonObject root;
    if (parse_json(QString::fromUtf8(reply->body()), &root) != 0)
        return answer;
    answer.delivered = true;
    // A missing code object yields an empty error, which differs from "00000". The body {}
    // therefore counts as delivered but not successful.
    const QJsonObject code = root.value(QStringLiteral("code")).toObject();
    answer.error = code.value(QStringLiteral("error")).toString();
    answer.msg = code.value(QStringLiteral("msg")).toString();
    answer.data = root.value(QStringLiteral("data"));
    return answer;
}

void UserCenter::login(QString email, QString password)
{
    sendLogin(email, password);
}

void UserCenter::renewLogin()
{
    // The tag marks the reply as a silent re-login. A login typed by the user carries none and so
    // cannot expire the session when refused.
    if (HttpReply* reply = sendLogin(QString(), QString()))
        reply->setProperty(kRenewalSince, StdUserCenterMgr::getInstance()->signInCount());
}

HttpReply* UserCenter::sendLogin(QString email, QString password)
{
    StdUserCenterMgr* manager = StdUserCenterMgr::getInstance();
    // Empty arguments stand for the remembered values, which is how renewLogin works. Each one
    // falls back on its own.
    if (email.isEmpty())
        email = manager->getRememberUserAccount();
    if (password.isEmpty())
        password = manager->getRememberUserPwd();
    const QString url = manager->getLoginEmail();
    qDebug().noquote() << "[checkLogin] " + url;

    QJsonObject body;
    body.insert(QStringLiteral("email"), email);
    body.insert(QStringLiteral("password"), password);
    body.insert(QStringLiteral("site"), int(manager->getClientSite()));
    body.insert(QStringLiteral("product"), manager->getClientProduct());
    body.insert(QStringLiteral("platform"), manager->getClientPlatform());
    HttpReply* reply = post(url, body, false);
    if (!reply) {
        // The refusal is reported from the event loop, so the caller hears it only after its own
        // call has returned, as with a real reply.
        QTimer::singleShot(0, this, &UserCenter::onLoginRefused);
        return nullptr;
    }
    connect(reply, &HttpReply::finished, this, &UserCenter::onLoginFinished);
    return reply;
}

void UserCenter::checkEmail(QString email)
{
    QJsonObject body;
    body.insert(QStringLiteral("email"), email);
    // The site goes out as a string here but as a number in sendLogin: "3" against 3.
    body.insert(QStringLiteral("site"), siteDigits());
    HttpReply* reply = post(StdUserCenterMgr::getInstance()->getCheckEmailUrl(), body, true);
    if (!reply) {
        QTimer::singleShot(0, this, &UserCenter::onCheckEmailRefused);
        return;
    }
    connect(reply, &HttpReply::finished, this, &UserCenter::onCheckEmailFinished);
}

void UserCenter::onLoginRefused()
{
    Http::instance().setReadTimeout(m_restTimeout);
    emit sLoginResponse(kDisconnection);
}

void UserCenter::onCheckEmailRefused()
{
    Http::instance().setReadTimeout(m_restTimeout);
    emit sCheckEmailResponse(kDisconnection, QString());
}

void UserCenter::onCheckEmailFinished(HttpReply* reply)
{
    const AccountReply answer = readReply(reply);
    if (!answer.delivered) {
        emit sCheckEmailResponse(kDisconnection, QString());
        return;
    }
    if (answer.error != kSuccess) {
        emit sCheckEmailResponse(answer.error, answer.msg);
        return;
    }
    const QJsonObject data = answer.data.toObject();
    if (data.isEmpty()) {
        // A success without its data: reported like a failed exchange, so
        // no window keeps waiting.
        emit sCheckEmailResponse(kDisconnection, QString());
        return;
    }
    // Only a JSON true counts as registered; false, a missing value, the number 1 or the string
    // "true" all give "0".
    const QJsonValue registered = data.value(QStringLiteral("is_reg"));
    emit sCheckEmailResponse(kSuccess, registered.isBool() && registered.toBool() ? QStringLiteral("1")
                                                                                   : QStringLiteral("0"));
}

void UserCenter::onLoginFinished(HttpReply* reply)
{
    const AccountReply answer = readReply(reply);
    if (!answer.delivered) {
        emit sLoginResponse(kDisconnection);
        return;
    }
    if (answer.error != kSuccess) {
        emit sLoginResponse(answer.error);
        const QVariant since = reply->property(kRenewalSince);
        StdUserCenterMgr* manager = StdUserCenterMgr::getInstance();
        // Compared after the response signal, so a sign-in completed by its slots counts too. Sent
        // at count 2 and refused at count 2, the login expires; if the user signed in meanwhile
        // the count is 3 and the refusal is ignored.
        if (since.isValid() && since.toULongLong() == manager->signInCount())
            manager->expireLogin();
        return;
    }
    const QJsonValue emailValue = answer.data.toObject().value(QStringLiteral("email"));
    // A success without an e-mail is reported as a disconnection and leaves the account state
    // alone, even for a silent re-login.
    if (!emailValue.isString() || emailValue.toString().isEmpty()) {
        emit sLoginResponse(kDisconnection);
        return;
    }
    const QString email = emailValue.toString();
    StdUserCenterMgr* manager = StdUserCenterMgr::getInstance();
    manager->setRememberUserAccount(email);
    QStringList emails = manager->getAllLoginEmailList();
    if (!emails.contains(email, Qt::CaseSensitive)) {
        emails.prepend(email);
        manager->setAllLoginEmailList(emails);
    }
    // Login windows hear the result first; only then does the manager go online and announce the
    // sign-in.
    emit sLoginResponse(kSuccess);
    manager->sendSigLoginSuccessful(email);
}

int UserCenter::getSendMailCount() const
{
    return m_sendMailCount;
}

void UserCenter::addSendMailCount()
{
    ++m_sendMailCount;
}

void UserCenter::startSendMailTimer()
{
    // Call before addSendMailCount, because the timer starts only at count zero. The window thus
    // runs from the first mail: with mails at minutes 0, 4 and 8, the count returns to zero at
    // minute 10.
    if (m_sendMailCount == 0)
        m_sendMailTimer->start();
}

void UserCenter::setSendMailInterval(int milliseconds)
{
    // On a running timer Qt starts the wait afresh with the new interval.
    m_sendMailTimer->setInterval(milliseconds);
}
