#ifndef SHELL_FEEDBACKCLIENT_H
#define SHELL_FEEDBACKCLIENT_H

#include <QByteArray>
#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QString>

class QNetworkAccessManager;
class QNetworkReply;
class QWidget;

// Posts feedback to the backend. It belongs to the application, not to the
// dialog that asked, so closing a dialog never aborts a feedback in flight;
// the outcome toast is shown when the reply is in.
class FeedbackClient : public QObject
{
    Q_OBJECT
public:
    static FeedbackClient* instance();

    // "Product" of the request bodies: application name, platform, version.
    static QString productText();
    // The JSON text as sent: indented, keys sorted.
    static QByteArray encodeBody(const QJsonObject& body);
    // True only when the backend answered with its success code.
    static bool accepted(QNetworkReply* reply, const QByteArray& body);

    // POSTs body to path of the feedback service. sFinished comes for the
    // returned reply, which the client releases afterwards; then the outcome
    // toast (one of the two texts): a failure over dialog while it is
    // visible, a success over fallback's window (the dialog goes).
    QNetworkReply* post(const QString& path, const QByteArray& body, const QString& successText,
                        const QString& failureText, QWidget* dialog, QWidget* fallback);

    // A request that gets no answer in this time fails.
    void setTimeout(int msec) { m_timeoutMs = msec; }
    int timeout() const { return m_timeoutMs; }

signals:
    // Before the outcome toast; ok is the service's verdict.
    void sFinished(QNetworkReply* reply, bool ok);

private:
    explicit FeedbackClient(QObject* parent);
    struct Pending
    {
        QString successText;
        QString failureText;
        QPointer<QWidget> dialog;
        QPointer<QWidget> fallback;
    };
    void onReplyFinished(QNetworkReply* reply, const Pending& pending);

    QNetworkAccessManager* m_manager;
    int m_timeoutMs = 30000;
};

#endif // SHELL_FEEDBACKCLIENT_H
