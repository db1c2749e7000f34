/*
 * Serves the account endpoints by checking the shape of each request, asking the AccountStore
 * singleton, and wrapping the outcome in a common reply layout. Handlers that take only JSON start
 * with readBody(), which has already answered when it returns false, so they just return. Refusals
 * and successes leave through the same replyAccount() call, and clients tell them apart by the
 * error code in the body. The control routes let a test seed accounts, read the mails and change
 * the reset lifetime; they answer with replyError() and a plain ok object instead.
 * registerAccountService() opens the store before it adds a route, as the handlers depend on it.
 */
#include "account_service.h"

#include "account_store.h"
#include "core/json_http.h"
#include "core/service_server.h"

#include <QJsonValue>
#include <QRegularExpression>
#include <QUrl>
#include <QUrlQuery>

namespace {

constexpr int kMinPassword = 6;
// Both limits are inclusive and are repeated as "6-18" in the reply texts, which have to change
// along with them.
constexpr int kMaxPassword = 18;

// Every reply has the same layout: {"code": {"error", "msg"}, "data"}.
void replyAccount(httplib::Response& response, const QString& error, const QString& msg,
                  const QJsonValue& data = QJsonValue())
{
    replyJson(response, QJsonObject{{QStringLiteral("code"),
                                     QJsonObject{{QStringLiteral("error"), error}, {QStringLiteral("msg"), msg}}},
                                    {QStringLiteral("data"), data}});
}

// Without data the reply still has a "data" member, set to null.
void replyOk(httplib::Response& response, const QJsonValue& data = QJsonValue())
{
    replyAccount(response, QStringLiteral("00000"), QStringLiteral("success"), data);
}

void replyBadShape(httplib::Response& response)
{
    replyAccount(response, QStringLiteral("10001"), QStringLiteral("Invalid request."));
}

// A missing member reads as undefined, so it fails here just like one of the wrong type. An empty
// string passes.
bool isString(const QJsonObject& body, const char* key)
{
    return body.value(QLatin1String(key)).isString();
}

// Wants a string made of digits: "12" passes, while the number 12 and "" do not. Some endpoints
// take "site" in this form and others as a number, see isNumber().
bool isDigits(const QJsonObject& body, const char* key)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    return isString(body, key) && digits.match(body.value(QLatin1String(key)).toString()).hasMatch();
}

bool isNumber(const QJsonObject& body, const char* key)
{
    return body.value(QLatin1String(key)).isDouble();
}

// Gives an empty string when the member is missing or not a string.
QString text(const QJsonObject& body, const char* key)
{
    return body.value(QLatin1String(key)).toString();
}

bool isEmailAddress(const QString& email)
{
    static const QRegularExpression shape(QStringLiteral("^[^@\\s\"]+@[^@\\s\"]+\\.[^@\\s\".]{2,}$"));
    return shape.match(email).hasMatch();
}

bool passwordFits(const QString& password)
{
    // size() counts UTF-16 units, so a character outside the basic plane, such as most emoji,
    // counts as two.
    return password.size() >= kMinPassword && password.size() <= kMaxPassword;
}

// The body as a JSON object with the members check() accepts; otherwise
// the refusal is already answered.
template <typename Check>
bool readBody(const httplib::Request& request, httplib::Response& response, QJsonObject* body, Check check)
{
    // check() runs only on a body that parsed, so it can rely on having an object.
    if (!parseJsonObject(request, body) || !check(*body)) {
        replyBadShape(response);
        return false;
    }
    return true;
}

// The mailed link reuses the host the client addressed, so it leads back to this server under the
// name or forwarded port the client already reaches. Without a Host header it falls back to the
// loopback address and the port the request came in on.
QString hostOf(const httplib::Request& request)
{
    const std::string host = request.get_header_value("Host");
    return host.empty() ? QStringLiteral("127.0.0.1:%1").arg(request.local_port) : fromStd(host);
}

void handleEmailStatus(const httplib::Request& request, httplib::Response& response)
{
    QJsonObject body;
    if (!readBody(request, response, &body, [](const QJsonObject& b) { return isString(b, "email") && isDigits(b, "site"); }))
        return;
    replyOk(response, QJsonObject{{QStringLiteral("is_reg"), AccountStore::instance().exists(text(body, "email"))}});
}

void handleLogin(const httplib::Request& request, httplib::Response& response)
{
    QJsonObject body;
    if (!readBody(request, response, &body, [](const QJsonObject& b) {
            // site, product and platform must be present with the right type, but their values
            // play no part in the login.
            return isString(b, "email") && isString(b, "password") && isNumber(b, "site") && isString(b, "product")
                && isString(b, "platform");
        }))
        return;
    const QString email = text(body, "email");
    AccountStore& store = AccountStore::instance();
    // An unknown address and a wrong password get the same answer, so the reply does not tell
    // which one it was.
    if (store.verify(email, text(body, "password")) != AccountStore::Check::Ok) {
        replyAccount(response, QStringLiteral("20001"), QStringLiteral("Incorrect email address or password."));
        return;
    }
    qint64 expiresAt = 0;
    const QString token = store.newSession(email, &expiresAt);
    replyOk(response, QJsonObject{{QStringLiteral("email"), email},
                                  {QStringLiteral("token"), token},
                                  {QStringLiteral("expires_at"), double(expiresAt)}});
}

void handleRegister(const httplib::Request& request, httplib::Response& response)
{
    QJsonObject body;
    if (!readBody(request, response, &body, [](const QJsonObject& b) {
            return isString(b, "email") && isDigits(b, "site") && isString(b, "username") && isString(b, "password");
        }))
        return;
    const QString email = text(body, "email");
    const QString password = text(body, "password");
    AccountStore& store = AccountStore::instance();
    // The checks run in a fixed order and the first failure decides the code: a malformed address
    // with a short password gives 20004, not 20003.
    if (!isEmailAddress(email)) {
        replyAccount(response, QStringLiteral("20004"), QStringLiteral("Invalid email address."));
    } else if (!passwordFits(password)) {
        // The username is required by the shape check but is not stored.
        replyAccount(response, QStringLiteral("20003"), QStringLiteral("The password must be 6-18 characters."));
    } else if (store.exists(email) || !store.create(email, password)) {
        replyAccount(response, QStringLiteral("20002"), QStringLiteral("Email is already registered."));
    } else {
        qint64 expiresAt = 0;
        const QString token = store.newSession(email, &expiresAt);
        replyOk(response, QJsonObject{{QStringLiteral("email"), email},
                                      {QStringLiteral("token"), token},
                                      {QStringLiteral("expires_at"), double(expiresAt)}});
    }
}

void handleForgottenPassword(const httplib::Request& request, httplib::Response& response)
{
    QJsonObject body;
    if (!readBody(request, response, &body, [](const QJsonObject& b) { return isString(b, "email") && isNumber(b, "site"); }))
        return;
    const QString email = text(body, "email");
    AccountStore& store = AccountStore::instance();
    if (!store.exists(email)) {
        replyAccount(response, QStringLiteral("30001"), QStringLiteral("Email is not registered."));
        return;
    }
    const QString token = store.newResetToken(email);
    QUrl link(QStringLiteral("http://%1/web/v2/password/reset").arg(hostOf(request)));
    link.setQuery(QUrlQuery{{QStringLiteral("token"), token}});
    // Nothing is sent: the mail goes into the outbox, where /__control/outbox shows it. The token
    // is stored beside the link so that a test need not take the URL apart.
    store.addMail(QJsonObject{{QStringLiteral("to"), email},
                              {QStringLiteral("subject"), QStringLiteral("Reset your password")},
                              {QStringLiteral("link"), link.toString(QUrl::FullyEncoded)},
                              {QStringLiteral("token"), token}});
    replyOk(response);
}

void handlePasswordChange(const httplib::Request& request, httplib::Response& response)
{
    QJsonObject body;
    if (!readBody(request, response, &body, [](const QJsonObject& b) {
            return isString(b, "email") && isDigits(b, "site") && isString(b, "password")
                && isString(b, "new_password");
        }))
        return;
    const QString email = text(body, "email");
    const QString newPassword = text(body, "new_password");
    AccountStore& store = AccountStore::instance();
    if (store.verify(email, text(body, "password")) != AccountStore::Check::Ok) {
        // Code 30001 means an unregistered address in handleForgottenPassword() but a wrong
        // current password here, so its meaning depends on the endpoint.
        replyAccount(response, QStringLiteral("30001"), QStringLiteral("Current password is incorrect."));
    } else if (!passwordFits(newPassword)) {
        replyAccount(response, QStringLiteral("20003"), QStringLiteral("The password must be 6-18 characters."));
    } else if (!store.setPassword(email, newPassword)) {
        // Reached when storing fails, or when the account vanished after verify(), for instance
        // through a reset.
        replyAccount(response, QStringLiteral("50000"), QStringLiteral("The password could not be changed."));
    } else {
        // Sessions are dropped only after the new password is stored, so a refused change leaves
        // the user logged in. The session used by the caller goes too.
        store.revokeSessions(email);
        replyOk(response, QStringLiteral("Password changed."));
    }
}

// The page behind the mailed link: GET shows a form, POST sets the
// password once per token.
void handleResetPage(const httplib::Request& request, httplib::Response& response)
{
    const QString token = fromStd(request.get_param_value("token"));
    // The token is not checked here; the POST does that, so a page for a used link still shows its
    // form. The form names no action and thus posts back to this same URL. Escaping keeps a quote
    // in the token from ending the value attribute.
    response.set_content("<!DOCTYPE html><html><body><form method=\"post\">"
                         "<input type=\"hidden\" name=\"token\" value=\""
                             + token.toHtmlEscaped().toStdString()
                             + "\"><input type=\"password\" name=\"password\"><button>Set password</button>"
                               "</form></body></html>",
                         "text/html; charset=utf-8");
}

void handleResetSubmit(const httplib::Request& request, httplib::Response& response)
{
    QString token;
    QString password;
    QJsonObject body;
    // Accepts a JSON object as well as the form encoding that the page's own form sends. In both
    // cases a missing field becomes an empty string, which the checks below refuse.
    if (parseJsonObject(request, &body)) {
        token = text(body, "token");
        password = text(body, "password");
    } else {
        const QUrlQuery form(fromStd(request.body));
        token = form.queryItemValue(QStringLiteral("token"), QUrl::FullyDecoded);
        password = form.queryItemValue(QStringLiteral("password"), QUrl::FullyDecoded);
    }
    // Has to come before takeResetToken(), which uses the token up: a password of five characters
    // is refused and the same link still works for another try.
    if (!passwordFits(password)) {
        replyAccount(response, QStringLiteral("20003"), QStringLiteral("The password must be 6-18 characters."));
        return;
    }
    AccountStore& store = AccountStore::instance();
    const QString email = store.takeResetToken(token);
    // By now the token is spent, even if setPassword() fails because the account is gone.
    if (email.isEmpty() || !store.setPassword(email, password)) {
        replyAccount(response, QStringLiteral("30002"), QStringLiteral("The link is invalid or has expired."));
        return;
    }
    store.revokeSessions(email);
    replyOk(response);
}

void registerControlRoutes(ServiceServer& server)
{
    server.post("/__control/accounts", [](const httplib::Request& request, httplib::Response& response) {
        QJsonObject body;
        if (!parseJsonObject(request, &body) || !isString(body, "email") || !isString(body, "password")) {
            replyError(response, 400, QStringLiteral("give \"email\" and \"password\""));
            return;
        }
        AccountStore& store = AccountStore::instance();
        // Creates the account only if it is new; the setPassword() below then runs in either case,
        // so posting a known address replaces its password. Neither the address format nor the
        // password length is checked, so a test can seed accounts that sign-up would refuse.
        if (!store.exists(text(body, "email")) && !store.create(text(body, "email"), text(body, "password"))) {
            replyError(response, 500, QStringLiteral("cannot store the account"));
            return;
        }
        if (!store.setPassword(text(body, "email"), text(body, "password"))) {
            replyError(response, 500, QStringLiteral("cannot store the account"));
            return;
        }
        replyJson(response, QJsonObject{{QStringLiteral("ok"), true}});
    });
    server.get("/__control/outbox", [](const httplib::Request&, httplib::Response& response) {
        replyJson(response, AccountStore::instance().outbox());
    });
    server.post("/__control/account-settings", [](const httplib::Request& request, httplib::Response& response) {
        QJsonObject body;
        if (!parseJsonObject(request, &body) || !body.value(QStringLiteral("reset_lifetime_s")).isDouble()) {
            replyError(response, 400, QStringLiteral("give \"reset_lifetime_s\""));
            return;
        }
        // The fraction is cut off, so 1.9 becomes 1. With 0 or less, a new reset token is expired
        // from the start, which lets a test try an expired link without waiting. Tokens handed out
        // earlier keep their expiry.
        AccountStore::instance().setResetLifetime(qint64(body.value(QStringLiteral("reset_lifetime_s")).toDouble()));
        replyJson(response, QJsonObject{{QStringLiteral("ok"), true}});
    });
}

} // namespace

bool registerAccountService(ServiceServer& server, const QString& databasePath)
{
    // On failure no route or hook has been added to the server.
    if (!AccountStore::instance().open(databasePath))
        return false;
    server.post("/web/v2/getEmailStatus", handleEmailStatus);
    server.post("/web/v2/login", handleLogin);
    server.post("/web/v2/register", handleRegister);
    server.post("/web/v2/password/email", handleForgottenPassword);
    server.post("/web/v2/reset", handlePasswordChange);
    // Shares its path with the next route; the dispatcher tells the two apart by method.
    server.get("/web/v2/password/reset", handleResetPage);
    server.post("/web/v2/password/reset", handleResetSubmit);
    registerControlRoutes(server);
    server.onReset([] { AccountStore::instance().clear(); });
    return true;
}
