/*
 * Drives one request to its outcome, time-outs and repeats included. The constructor calls send(),
 * which starts a transport reply and a single-shot timer; arriving headers or data restart the
 * timer, and its expiry aborts the transport, so success, error and time-out all come to
 * onReplyFinished(). There the attempt is either dropped and sent again or its result goes to
 * finish(). m_reply points at the current attempt only.
 */
#include "networkhttpreply.h"

#include "http.h"

#include <QHttpMultiPart>
#include <QNetworkReply>
#include <QTimer>

NetworkHttpReply::NetworkHttpReply(Http *http, QNetworkAccessManager::Operation operation,
                                   const QNetworkRequest &request, const QByteArray &data,
                                   QHttpMultiPart *multiPart, int readTimeout, int maxRetries)
    // Owned by the thread's manager: a request still out when the manager
    // goes (the thread ends, the program quits) goes with it.
    : HttpReply(Http::networkAccessManager())
    , m_http(http)
    , m_operation(operation)
    , m_request(request)
    , m_data(data)
    , m_multiPart(multiPart)
    , m_readTimeout(readTimeout)
    , m_maxRetries(maxRetries)
    , m_timer(new QTimer(this))
{
    // Qt's post() and put() do not take ownership of a multipart, which must outlive the transfer.
    // One that already has a parent stays with it, and that parent must keep it alive long enough.
    if (m_multiPart && !m_multiPart->parent())
        m_multiPart->setParent(this);
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &NetworkHttpReply::onTimeout);
    send();
}

NetworkHttpReply::~NetworkHttpReply()
{
    discardCurrent();
}

void NetworkHttpReply::send()
{
    // Counts the first send too, so m_attempts - 1 is the number of repeats already made.
    ++m_attempts;
    m_timedOut = false;
    QNetworkAccessManager *manager = Http::networkAccessManager();
    QNetworkReply *reply = nullptr;
    switch (m_operation) {
    case QNetworkAccessManager::HeadOperation:
        reply = manager->head(m_request);
        break;
    case QNetworkAccessManager::PostOperation:
        reply = m_multiPart ? manager->post(m_request, m_multiPart) : manager->post(m_request, m_data);
        break;
    case QNetworkAccessManager::PutOperation:
        reply = m_multiPart ? manager->put(m_request, m_multiPart) : manager->put(m_request, m_data);
        break;
    case QNetworkAccessManager::DeleteOperation:
        reply = manager->deleteResource(m_request);
        break;
    default:
        reply = manager->get(m_request);
        break;
    }
    m_reply = reply;
    connect(reply, &QNetworkReply::metaDataChanged, this, &NetworkHttpReply::onBytesArrived);
    connect(reply, &QNetworkReply::readyRead, this, &NetworkHttpReply::onBytesArrived);
    connect(reply, &QNetworkReply::finished, this, &NetworkHttpReply::onReplyFinished);
    // A limit of zero or less means no time-out at all.
    if (m_readTimeout > 0)
        m_timer->start(m_readTimeout);
}

void NetworkHttpReply::onBytesArrived()
{
    // Once the answer has begun the same limit guards the body: a reply
    // whose body stalls for that long ends as a time-out, not never.
    if (m_readTimeout > 0)
        m_timer->start(m_readTimeout);
}

void NetworkHttpReply::onTimeout()
{
    m_timedOut = true;
    if (m_reply)
        m_reply->abort(); // finishes the reply with OperationCanceledError
}

bool NetworkHttpReply::isRepeatable() const
{
    // A repeated POST, PUT or DELETE could carry out a change twice, so those end with their first
    // result.
    return m_operation == QNetworkAccessManager::GetOperation
        || m_operation == QNetworkAccessManager::HeadOperation;
}

void NetworkHttpReply::discardCurrent()
{
    if (!m_reply)
        return;
    QNetworkReply *reply = m_reply.data();
    // Cleared and disconnected before abort(), because abort() emits finished() and would
    // otherwise bring an attempt already given up back into onReplyFinished().
    m_reply.clear();
    disconnect(reply, nullptr, this, nullptr);
    if (reply->isRunning())
        reply->abort();
    reply->deleteLater();
}

void NetworkHttpReply::onReplyFinished()
{
    QNetworkReply *reply = qobject_cast<QNetworkReply *>(sender());
    if (!reply || reply != m_reply)
        return;
    m_timer->stop();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const int repeats = m_attempts - 1;
    // With m_maxRetries at 3, a GET that times out every time is sent 4 times: repeats is 0, 1 and
    // 2 when it is sent again, and 3 ends it.
    const bool repeatAfterTimeout = m_timedOut && repeats < m_maxRetries;
    const bool repeatAfterServerError = !m_timedOut && status >= 500 && status <= 599
                                        && repeats <= m_maxRetries;
    if (isRepeatable() && (repeatAfterTimeout || repeatAfterServerError)) {
        discardCurrent();
        send();
        return;
    }
    const QString reason = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
    // An aborted reply is closed; reading it would only print a warning.
    const QByteArray body = reply->isOpen() ? reply->readAll() : QByteArray();
    const QString error = m_timedOut ? QStringLiteral("read time-out") : reply->errorString();
    const bool timedOut = m_timedOut;
    setRawHeaders(reply->rawHeaderPairs());
    // Only schedules the deletion, so reply->error() below still works. networkReply() is already
    // null when finished() goes out.
    discardCurrent();
    // A time-out reports status 0 and no reason, even if a status line had arrived before the body
    // stalled.
    finish(timedOut ? 0 : status, timedOut ? QString() : reason, body,
           reply->error() == QNetworkReply::NoError && !timedOut ? QString() : error, timedOut);
}
