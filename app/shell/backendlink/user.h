#ifndef SHELL_USER_H
#define SHELL_USER_H

#include <QByteArray>
#include <QObject>
#include <QString>

class QNetworkAccessManager;
class QNetworkReply;

// The program's side of the signed-in user and of the makers' backend:
// the device code, error records and the account state.
class User : public QObject
{
    Q_OBJECT
public:
    static User *instance();

    // The stored device code; the device id (stored from then on) when blank.
    QString getDeviceCode();
    // Posts one error record; returns at once, the reply is only read.
    void errorRecord(const QByteArray &body);
    // Signs in again with the remembered account when "auto login" is on.
    void checkAutoLogin();

public slots:
    // The user signed out from the account pop-up.
    void onLogOut();

signals:
    void sUserInfoUpdate();

private slots:
    void onErrorRecordReply(QNetworkReply *reply);

private:
    explicit User(QObject *parent = nullptr);
    static void parseErrorRecordReply(const QByteArray &body);

    QNetworkAccessManager *network();

    QNetworkAccessManager *m_network = nullptr;
};

#endif // SHELL_USER_H
