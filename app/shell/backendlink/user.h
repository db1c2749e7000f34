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
    // Posts one error record and returns at once with the record's ticket;
    // sErrorRecordResult tells later whether the backend stored it.
    quint64 errorRecord(const QByteArray &body);
    // Signs in again with the remembered account when "auto login" is on.
    void checkAutoLogin();
    // The signed-in account's e-mail; empty while nobody is signed in.
    static QString signedInEmail();
    // Ends the records still under way, on the way out: their replies go
    // well before their network manager, whose HTTP thread must hear of
    // each reply's end before it stops, or its objects for the request are
    // never freed.
    void endErrorRecords();
    // Ends the records' network manager with the program's other network
    // work at shut-down, while the application object exists.
    void releaseNetwork();

public slots:
    // The user signed out from the account pop-up, or the service refused
    // the silent re-login.
    void onLogOut();

signals:
    void sUserInfoUpdate();
    // accepted: the backend answered "00000" for the record of ticket.
    void sErrorRecordResult(quint64 ticket, bool accepted);

private slots:
    void onErrorRecordReply(QNetworkReply *reply);

private:
    explicit User(QObject *parent = nullptr);
    static bool parseErrorRecordReply(const QByteArray &body);

    QNetworkAccessManager *network();

    QNetworkAccessManager *m_network = nullptr;
    quint64 m_lastTicket = 0;
};

#endif // SHELL_USER_H
