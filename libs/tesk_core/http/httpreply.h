#ifndef HTTPREPLY_H
#define HTTPREPLY_H

#include "tesk_core_global.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QObject>
#include <QString>

class QNetworkReply;

// The answer to one request of the HTTP client kit. `finished` is emitted
// exactly once (success, HTTP error, network error or time-out); the kit
// deletes the reply afterwards, so receivers must not keep it.
class TESK_CORE_EXPORT HttpReply : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    ~HttpReply() override = default;

    // True for a status in 200..299.
    bool isSuccessful() const { return m_status >= 200 && m_status <= 299; }
    // 0 when no HTTP answer was received.
    int statusCode() const { return m_status; }
    QString reasonPhrase() const { return m_reason; }
    QByteArray body() const { return m_body; }
    bool isTimedOut() const { return m_timedOut; }
    QString errorString() const { return m_errorString; }
    bool isFinished() const { return m_finished; }
    // A response header, its name matched case-insensitively; empty when absent.
    QByteArray rawHeader(const QByteArray &name) const;

    // The transport reply of the current attempt (null once finished).
    virtual QNetworkReply *networkReply() const = 0;

signals:
    void finished(HttpReply *reply);

protected:
    void setRawHeaders(const QList<QPair<QByteArray, QByteArray>> &headers) { m_headers = headers; }
    void finish(int status, const QString &reason, const QByteArray &body,
                const QString &errorString, bool timedOut);

private:
    int m_status = 0;
    QString m_reason;
    QByteArray m_body;
    QString m_errorString;
    bool m_timedOut = false;
    bool m_finished = false;
    QList<QPair<QByteArray, QByteArray>> m_headers;
};

#endif // HTTPREPLY_H
