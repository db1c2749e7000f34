#ifndef HTTP_H
#define HTTP_H

#include "tesk_core_global.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QUrl>

class HttpReply;
class QHttpMultiPart;
class QNetworkAccessManager;

// A small HTTP client over QNetworkAccessManager. One manager per thread is
// shared by every Http object of that thread; an Http object only holds the
// request settings (headers, read time-out, retries).
class TESK_CORE_EXPORT Http : public QObject
{
    Q_OBJECT
public:
    explicit Http(QObject *parent = nullptr);
    ~Http() override;

    // The process-wide instance (used on the GUI thread).
    static Http &instance();

    // The calling thread's network manager, created on first use.
    static QNetworkAccessManager *networkAccessManager();
    // Deletes the calling thread's network manager (a worker thread does this
    // before it ends).
    static void releaseNetworkAccessManager();

    void setReadTimeout(int milliseconds) { m_readTimeout = milliseconds; }
    int readTimeout() const { return m_readTimeout; }
    void setMaxRetries(int retries) { m_maxRetries = retries; }
    int maxRetries() const { return m_maxRetries; }
    void addRequestHeader(const QByteArray &name, const QByteArray &value);

    HttpReply *get(const QUrl &url);
    HttpReply *head(const QUrl &url);
    // An empty content type is sent as "application/x-www-form-urlencoded".
    HttpReply *post(const QUrl &url, const QByteArray &data, const QByteArray &contentType);
    // The multipart lives on as a child of the reply when it has no parent.
    HttpReply *post(const QUrl &url, QHttpMultiPart *multiPart);
    HttpReply *put(const QUrl &url, const QByteArray &data, const QByteArray &contentType);
    HttpReply *deleteResource(const QUrl &url);

private:
    HttpReply *send(int operation, const QUrl &url, const QByteArray &data,
                    const QByteArray &contentType, QHttpMultiPart *multiPart);

    QList<QPair<QByteArray, QByteArray>> m_headers;
    int m_readTimeout = 10000;
    int m_maxRetries = 3;
};

#endif // HTTP_H
