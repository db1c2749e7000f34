/*
 * Declares the queue and the sender behind GAnalytics, which reads and writes the fields directly.
 * Events come in from any thread under the mutex, while the timer, the request and the replies are
 * used on the worker's own thread.
 */
#ifndef TESK_CORE_GANALYTICSWORKER_H
#define TESK_CORE_GANALYTICSWORKER_H

// Private to GAnalytics; exported only so the tests can reach the queue.

#include "analytics/ganalytics.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QMutex>
#include <QNetworkRequest>
#include <QTimer>

#include <atomic>
#include <functional>

class QNetworkAccessManager;

class TESK_CORE_EXPORT GAnalyticsWorker : public QObject
{
    Q_OBJECT
public:
    struct QueueEntry
    {
        // The complete JSON document for one post, holding a single event.
        QJsonObject body;
        // When the event was queued; its age is measured from here.
        QDateTime time;
    };

    // Entries older than this when their turn comes are dropped unsent.
    static constexpr qint64 kMaxAgeMsecs = 4LL * 60 * 60 * 1000;

    explicit GAnalyticsWorker(GAnalytics* owner);

    QJsonObject buildEvent(const QString& category, const QString& name) const;
    void enqueue(const QJsonObject& body, const QDateTime& time);
    int queueLength() const;
    void setClock(std::function<QDateTime()> clock);
    static QString optOutMarker();

    void enable(bool state);
    void setSendInterval(int msecs);

    GAnalytics* m_owner;
    // Null until one is set or the first post makes one.
    QNetworkAccessManager* m_networkManager = nullptr;
    // Reused for every post: the constructor sets the fixed headers, postMessage() replaces the
    // address, length and connection header.
    QNetworkRequest m_request;
    QTimer m_timer;
    // In milliseconds; atomic, as it is read and set without the mutex.
    std::atomic<int> m_interval{30000};
    std::atomic<bool> m_enabled{false};
    GAnalytics::LogLevel m_logLevel = GAnalytics::Error;
    QString m_measurementId;
    QString m_apiSecret;
    QString m_appName;
    QString m_appVersion;
    QString m_language;
    QString m_screenResolution;
    QString m_viewportSize;
    bool m_anonymizeIp = false;
    int m_version = 0;

public slots:
    void postMessage();
    void postMessageFinished();

private:
    void onOwnThread(std::function<void()> task);
    QDateTime now() const;

    mutable QMutex m_mutex; // guards the queue, the client id and the clock
    QList<QueueEntry> m_queue;
    QString m_clientId;
    std::function<QDateTime()> m_clock;

    friend class GAnalytics;
};

#endif // TESK_CORE_GANALYTICSWORKER_H
