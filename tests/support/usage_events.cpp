/*
 * Reads the names of usage events out of the requests that GAnalytics posts to the fixture's
 * server. enable() sets up the sender, take() uses a marker event as an end mark and then empties
 * the log, and received() only looks.
 */
#include "usage_events.h"

#include "analytics/ganalytics.h"
#include "services_fixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

namespace {

const char kCollect[] = "/mp/collect";
const char kMarker[] = "usage_events_marker";

// The logged body is JSON held in a string, so it is parsed a second time. Missing parts end in an
// empty name.
QString eventName(const QJsonObject& request)
{
    const QJsonObject body = QJsonDocument::fromJson(request.value("body").toString().toUtf8()).object();
    return body.value("events").toArray().first().toObject().value("name").toString();
}

} // namespace

UsageEvents::UsageEvents(ServicesFixture& services)
    : m_services(services)
{
}

void UsageEvents::enable()
{
    GAnalytics* ga = GAnalytics::instance();
    ga->setClientID(QStringLiteral("test-client"));
    ga->setMeasurementId(QStringLiteral("G-TEST"));
    ga->setApiSecret(QStringLiteral("test-secret"));
    ga->setSendInterval(20);
    ga->enable(true);
}

QStringList UsageEvents::take(int timeoutMs)
{
    GAnalytics::instance()->sendEvent(QString::fromLatin1(kMarker));
    QStringList names;
    const bool marked = QTest::qWaitFor([&] {
        // Each poll reads the full log again, so the names of the previous poll must go first.
        names.clear();
        for (const QJsonObject& request : m_services.requests(QString::fromLatin1(kCollect)))
            names.append(eventName(request));
        return names.contains(QString::fromLatin1(kMarker));
    }, timeoutMs);
    if (!marked)
        return {QStringLiteral("<marker never arrived>")};
    // With a, b, marker in the log this keeps a and b.
    names = names.mid(0, names.indexOf(QString::fromLatin1(kMarker)));
    m_services.reset();
    return names;
}

QStringList UsageEvents::received() const
{
    QStringList names;
    for (const QJsonObject& request : m_services.requests(QString::fromLatin1(kCollect))) {
        const QJsonObject body = QJsonDocument::fromJson(request.value("body").toString().toUtf8()).object();
        for (const QJsonValue& event : body.value("events").toArray())
            names << event.toObject().value("name").toString();
    }
    return names;
}
