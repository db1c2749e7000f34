#ifndef TESK_WIDGETS_USERCENTER_H
#define TESK_WIDGETS_USERCENTER_H

#include "tesk_widgets_global.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QObject>
#include <QString>

class HttpReply;
class QTimer;
class QUrl;

// The account service client: the login and e-mail status exchanges, whose
// results every open account window hears, the request form and reply
// reading the account windows share for their own exchanges, and the limit
// of three forgotten-password mails per ten minutes.
class TESK_WIDGETS_EXPORT UserCenter : public QObject
{
    Q_OBJECT
public:
    // What an account reply said. delivered is false for a transport failure
    // and for a body that is not a JSON object.
    struct AccountReply
    {
        bool delivered = false;
        QString error;
        QString msg;
        QJsonValue data;
        bool isSuccess() const { return delivered && error == QLatin1String("00000"); }
    };

    static UserCenter* getInstance();

    void login(QString email, QString password);
    // The silent re-login with the remembered account and password. When the
    // service refuses it (a transport failure is no refusal) and no login
    // succeeded meanwhile, the account manager signs the program out.
    void renewLogin();
    void checkEmail(QString email);

    int getSendMailCount() const;
    void addSendMailCount();
    void startSendMailTimer();
    void setSendMailInterval(int milliseconds);

    // The kit's read time-out after a reply (rest) and for requests sent
    // while another is out (busy): 10 s and 30 s.
    void setReadTimeouts(int restMs, int busyMs);

    // Posts body as indented JSON to url with the busy read time-out. Null
    // when url may not carry account data (passwords): only https, or http
    // to this machine.
    HttpReply* postAccountRequest(const QString& url, const QJsonObject& body);
    // Every account reply handler starts here: the read time-out goes back
    // to rest, then the reply is read.
    AccountReply readReply(HttpReply* reply);

    static bool isAccountAddress(const QUrl& url);

signals:
    void sLoginResponse(QString errCode);
    void sCheckEmailResponse(QString errCode, QString errString);

public slots:
    void onLoginFinished(HttpReply* reply);
    void onCheckEmailFinished(HttpReply* reply);

private:
    UserCenter();

    HttpReply* post(const QString& url, const QJsonObject& body, bool timeoutAfterPost);
    HttpReply* sendLogin(QString email, QString password);
    void onLoginRefused();
    void onCheckEmailRefused();

    QTimer* m_sendMailTimer;
    int m_sendMailCount = 0;
    int m_restTimeout = 10000;
    int m_busyTimeout = 30000;
};

#endif // TESK_WIDGETS_USERCENTER_H
