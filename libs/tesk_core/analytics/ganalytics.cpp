/*
 * Gives the program one lazily made object whose settings and queue live in the worker it owns.
 * sendEvent() builds the JSON, stamps it with the worker's clock and appends it to the queue;
 * nothing is posted on the caller's thread. Posting is driven by the worker's timer, which first
 * starts with enable(true), so events queued earlier wait for that.
 */
#include "analytics/ganalytics.h"

#include "analytics/ganalyticsworker.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QThread>

#include <mutex>

GAnalytics* GAnalytics::instance()
{
    static GAnalytics* self = nullptr;
    static std::once_flag once;
    std::call_once(once, [] {
        self = new GAnalytics;
        // Timers and replies are handled by the main thread's event loop.
        if (QCoreApplication* app = QCoreApplication::instance()) {
            // moveToThread() takes children along, so the worker and its timer move too. It has to
            // be called from the object's current thread, which holds here because this thread has
            // just made it.
            if (self->thread() != app->thread())
                self->moveToThread(app->thread());
        }
    });
    return self;
}

GAnalytics::GAnalytics(QObject* parent)
    : QObject(parent)
    , d(new GAnalyticsWorker(this))
{
}

GAnalytics::~GAnalytics()
{
    // The worker is also a child of this object; deleting it here takes it off the child list, so
    // QObject's destructor does not delete it again.
    delete d;
}

void GAnalytics::enable(bool state)
{
    d->enable(state);
}

bool GAnalytics::isEnabled()
{
    return d->m_enabled;
}

void GAnalytics::setSendInterval(int msecs)
{
    d->setSendInterval(msecs);
}

int GAnalytics::sendInterval() const
{
    return d->m_interval;
}

void GAnalytics::setMeasurementId(const QString& measurementId)
{
    d->m_measurementId = measurementId;
}

void GAnalytics::setApiSecret(const QString& apiSecret)
{
    d->m_apiSecret = apiSecret;
}

void GAnalytics::setClientID(const QString& clientId)
{
    // Pairs with the lock in buildEvent(), which copies the id on whichever thread sends an event.
    QMutexLocker lock(&d->m_mutex);
    d->m_clientId = clientId;
}

void GAnalytics::setLogLevel(LogLevel level)
{
    d->m_logLevel = level;
}

GAnalytics::LogLevel GAnalytics::logLevel() const
{
    return d->m_logLevel;
}

void GAnalytics::setLanguage(const QString& language)
{
    d->m_language = language;
}

QString GAnalytics::language() const
{
    return d->m_language;
}

void GAnalytics::setViewportSize(const QString& viewportSize)
{
    d->m_viewportSize = viewportSize;
}

QString GAnalytics::viewportSize() const
{
    return d->m_viewportSize;
}

void GAnalytics::setAnonymizeIPs(bool anonymize)
{
    d->m_anonymizeIp = anonymize;
}

bool GAnalytics::anonymizeIPs()
{
    return d->m_anonymizeIp;
}

void GAnalytics::setVertion(int version)
{
    d->m_version = version;
}

int GAnalytics::version()
{
    return d->m_version;
}

void GAnalytics::setNetworkAccessManager(QNetworkAccessManager* manager)
{
    if (d->m_networkManager == manager)
        return;
    if (d->m_networkManager && d->m_networkManager->parent() == this)
        d->m_networkManager->deleteLater();
    d->m_networkManager = manager;
}

QNetworkAccessManager* GAnalytics::networkAccessManager() const
{
    return d->m_networkManager;
}

void GAnalytics::sendEvent(const QString& category, const QString& eventName, const QString& eventParamName,
                           const QString& eventParamValue)
{
    Q_UNUSED(eventParamName)
    if (QFileInfo::exists(GAnalyticsWorker::optOutMarker()))
        return;
    // The value becomes part of the event's name: "open" with "mp4" is sent as "open_mp4", and
    // with an empty value as "open".
    const QString name = eventParamValue.isEmpty() ? eventName : eventName + QLatin1Char('_') + eventParamValue;
    d->enqueue(d->buildEvent(category, name), d->now());
}

void GAnalytics::sendEvent(const QString& eventName)
{
    sendEvent(QString(), eventName, QString(), QString());
}
