/*
 * Holds events in a mutex-guarded queue and posts them one at a time from the thread the worker
 * lives on. A timer tick calls postMessage(), which stops the timer and posts the oldest entry;
 * postMessageFinished() removes that entry on a 2xx answer and goes straight on to the next. On a
 * failure the entry stays at the head and the timer is started again, so it is retried an interval
 * later until it is too old. The mutex is not recursive, so it is released before another method
 * that locks it is called.
 */
#include "analytics/ganalyticsworker.h"

#include "platform/system_facts.h"
#include "service_endpoints.h"

#include <QCoreApplication>
#include <QDebug>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QScreen>
#include <QThread>
#include <QUrl>

namespace {
// A collector that never answers must not hold the queue forever.
constexpr int kTransferTimeoutMsecs = 30000;
} // namespace

// The timer is given this object as parent so that it follows when the owner is moved to another
// thread. The language turns a locale name such as "en_US" into "en-us".
GAnalyticsWorker::GAnalyticsWorker(GAnalytics* owner)
    : QObject(owner)
    , m_owner(owner)
    , m_timer(this)
    , m_appName(QCoreApplication::applicationName())
    , m_appVersion(QCoreApplication::applicationVersion())
    , m_language(QLocale::system().name().toLower().replace(QLatin1Char('_'), QLatin1Char('-')))
{
    // Only a GUI application has screens to ask; in a console program the resolution stays empty.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            const QSize size = screen->size();
            m_screenResolution = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
        }
    }
    m_request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json; charset=utf-8"));
    m_request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("%1/%2").arg(m_appName, m_appVersion));
    m_request.setTransferTimeout(kTransferTimeoutMsecs);

    m_timer.setSingleShot(false);
    m_timer.setInterval(m_interval);
    connect(&m_timer, &QTimer::timeout, this, &GAnalyticsWorker::postMessage);
}

QString GAnalyticsWorker::optOutMarker()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/ga");
}

QJsonObject GAnalyticsWorker::buildEvent(const QString& category, const QString& name) const
{
    QString clientId;
    {
        // Locked just for the copy. An event keeps the id it was built with, even if setClientID()
        // is called while it waits.
        QMutexLocker lock(&m_mutex);
        clientId = m_clientId;
    }
    const QJsonObject params{
        {QStringLiteral("category"), category},
        {QStringLiteral("engagement_time_msec"), 100},
        {QStringLiteral("operation_system"), platform::operating_system_name()},
        {QStringLiteral("session_id"), clientId},
    };
    const QJsonObject event{{QStringLiteral("name"), name}, {QStringLiteral("params"), params}};
    return QJsonObject{
        {QStringLiteral("client_id"), clientId},
        {QStringLiteral("events"), QJsonArray{event}},
        {QStringLiteral("user_id"), clientId},
    };
}

void GAnalyticsWorker::enqueue(const QJsonObject& body, const QDateTime& time)
{
    // Does not wake the timer: the entry waits for the next tick or for the run of posts already
    // under way.
    QMutexLocker lock(&m_mutex);
    m_queue.append({body, time});
}

int GAnalyticsWorker::queueLength() const
{
    QMutexLocker lock(&m_mutex);
    return m_queue.size();
}

void GAnalyticsWorker::setClock(std::function<QDateTime()> clock)
{
    QMutexLocker lock(&m_mutex);
    m_clock = std::move(clock);
}

QDateTime GAnalyticsWorker::now() const
{
    QMutexLocker lock(&m_mutex);
    // The clock runs with the mutex held, so a function given to setClock() must not call back
    // into methods that lock it.
    return m_clock ? m_clock() : QDateTime::currentDateTime();
}

// The timer belongs to the main thread; callers on other threads hand it over.
void GAnalyticsWorker::onOwnThread(std::function<void()> task)
{
    if (QThread::currentThread() == thread())
        task();
    else
        QMetaObject::invokeMethod(this, std::move(task), Qt::QueuedConnection);
}

void GAnalyticsWorker::enable(bool state)
{
    // The exchange makes a repeated call do nothing, so enabling twice does not restart a running
    // countdown. The flag changes at once, the timer only when its own thread gets to the task.
    if (m_enabled.exchange(state) == state)
        return;
    onOwnThread([this, state] {
        if (state)
            m_timer.start();
        else
            m_timer.stop();
    });
}

void GAnalyticsWorker::setSendInterval(int msecs)
{
    m_interval = msecs;
    onOwnThread([this, msecs] { m_timer.setInterval(msecs); });
}

void GAnalyticsWorker::postMessage()
{
    for (;;) {
        QueueEntry head;
        int queued = 0;
        {
            QMutexLocker lock(&m_mutex);
            queued = m_queue.size();
            if (queued > 0)
                head = m_queue.first();
        }
        if (queued == 0) {
            // Nothing to send: back to waiting a full interval.
            m_timer.start();
            return;
        }
        // Stopped while a request is out, otherwise a tick would post the same head a second time.
        m_timer.stop();
        // The count includes the head: with three entries the connection is kept for the next
        // post, with one it is closed.
        const QByteArray connection = queued > 1 ? QByteArrayLiteral("keep-alive") : QByteArrayLiteral("close");

        // The limit is 14,400,000 ms: an entry exactly four hours old is still sent, one a
        // millisecond older is dropped and the loop tries the next. now() takes the mutex itself,
        // hence the copy of the head made above.
        if (head.time.msecsTo(now()) > kMaxAgeMsecs) {
            QMutexLocker lock(&m_mutex);
            m_queue.removeFirst(); // only this thread removes, so the head is still ours
            continue;
        }

        const QByteArray body = QJsonDocument(head.body).toJson(QJsonDocument::Compact);
        m_request.setRawHeader("Connection", connection);
        m_request.setHeader(QNetworkRequest::ContentLengthHeader, body.size());
        // The URL carries the API secret: it is never logged.
        m_request.setUrl(QUrl(service_base_url(TeskService::Analytics)
                              + QStringLiteral("/mp/collect?measurement_id=%1&api_secret=%2")
                                    .arg(m_measurementId, m_apiSecret)));

        // Made on first use, hence on the worker's thread, and without a proxy. A manager set from
        // outside keeps its own proxy settings.
        if (!m_networkManager) {
            m_networkManager = new QNetworkAccessManager(this);
            m_networkManager->setProxy(QNetworkProxy(QNetworkProxy::NoProxy));
        }
        QNetworkReply* reply = m_networkManager->post(m_request, body);
        connect(reply, &QNetworkReply::finished, this, &GAnalyticsWorker::postMessageFinished);
        return;
    }
}

void GAnalyticsWorker::postMessageFinished()
{
    // sender() is set only while a signal is being delivered, so a direct call returns here.
    auto* reply = qobject_cast<QNetworkReply*>(sender());
    if (!reply)
        return;
    // Without an HTTP answer, as after a timeout, the attribute is missing and the status reads 0,
    // which takes the failure path.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    reply->deleteLater();
    if (status >= 200 && status <= 299) {
        {
            QMutexLocker lock(&m_mutex);
            if (!m_queue.isEmpty())
                m_queue.removeFirst();
        }
        postMessage();
        return;
    }
    // errorString() names the URL, which holds the secret: log codes only.
    qDebug() << "[GAnalyticsWorker::postMessageFinished] status" << status << "network error" << reply->error();
    m_timer.start();
}
