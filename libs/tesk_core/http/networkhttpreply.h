#ifndef NETWORKHTTPREPLY_H
#define NETWORKHTTPREPLY_H

#include "httpreply.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>

class Http;
class QHttpMultiPart;
class QTimer;

// HttpReply over QNetworkAccessManager: runs the request, its read time-out
// (until the first bytes, then as the longest pause allowed in the body)
// and the repeats of GET/HEAD requests.
class TESK_CORE_EXPORT NetworkHttpReply : public HttpReply
{
    Q_OBJECT
public:
    NetworkHttpReply(Http *http, QNetworkAccessManager::Operation operation,
                     const QNetworkRequest &request, const QByteArray &data,
                     QHttpMultiPart *multiPart, int readTimeout, int maxRetries);
    ~NetworkHttpReply() override;

    // The Http object that issued this request (null when already deleted).
    Http *http() const { return m_http.data(); }
    QNetworkReply *networkReply() const override { return m_reply.data(); }
    int attempts() const { return m_attempts; }

private slots:
    void onBytesArrived();
    void onTimeout();
    void onReplyFinished();

private:
    void send();
    bool isRepeatable() const;
    void discardCurrent();

    QPointer<Http> m_http;
    QNetworkAccessManager::Operation m_operation;
    QNetworkRequest m_request;
    QByteArray m_data;
    QHttpMultiPart *m_multiPart;
    int m_readTimeout;
    int m_maxRetries;
    int m_attempts = 0;
    bool m_timedOut = false;
    QTimer *m_timer;
    QPointer<QNetworkReply> m_reply;
};

#endif // NETWORKHTTPREPLY_H
