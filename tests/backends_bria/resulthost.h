/*
 * Lets a test store bytes on the local result host, order a download fault there, make random
 * payloads and look up a header in a recorded request. put() and fault() talk to the
 * ServicesFixture they are given, so it has to be running; randomBytes() and header() work without
 * it. An empty address or a false return reports failure, and the caller has to check for it.
 */
#ifndef TESTS_BACKENDS_BRIA_RESULTHOST_H
#define TESTS_BACKENDS_BRIA_RESULTHOST_H

#include "services_fixture.h"

#include <QByteArray>
#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRandomGenerator>
#include <QString>
#include <QTimer>

// Test helpers for the local services' result host.
namespace resulthost {

// Puts bytes on the result host; returns their absolute address (empty on
// failure).
inline QString put(const ServicesFixture &services, const QByteArray &bytes)
{
    QNetworkAccessManager manager;
    manager.setProxy(QNetworkProxy::NoProxy);
    QNetworkRequest request(services.url(QStringLiteral("/__control/results")));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/octet-stream"));
    QNetworkReply *reply = manager.post(request, bytes);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // Whichever comes first, the reply or the five seconds, ends the loop, so a silent host cannot
    // hang the test.
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    loop.exec();
    // After a timeout the body stays empty; it parses to a null document, and the absent url
    // becomes the empty string.
    const QByteArray body = reply->isFinished() ? reply->readAll() : QByteArray();
    delete reply;
    return QJsonDocument::fromJson(body).object().value(QStringLiteral("url")).toString();
}

// "drop", "ignore-range", "no-length", "stall", "huge-length" or "none" for the next count
// affected requests (0: until reset).
inline bool fault(ServicesFixture &services, const QString &mode, int count = 1, int delayMs = 0)
{
    const QJsonObject body{{QStringLiteral("mode"), mode},
                           {QStringLiteral("count"), count},
                           {QStringLiteral("delay_ms"), delayMs}};
    return services.control(QStringLiteral("result-fault"), QJsonDocument(body).toJson(QJsonDocument::Compact));
}

inline QByteArray randomBytes(int size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (char &c : bytes)
        c = char(QRandomGenerator::global()->bounded(256));
    return bytes;
}

// HTTP header names ignore case, so the keys are compared one by one: "range" finds "Range". An
// absent header gives a null string.
inline QString header(const QJsonObject &request, const QString &name)
{
    const QJsonObject headers = request.value(QStringLiteral("headers")).toObject();
    for (auto it = headers.begin(); it != headers.end(); ++it) {
        if (it.key().compare(name, Qt::CaseInsensitive) == 0)
            return it.value().toString();
    }
    return QString();
}

} // namespace resulthost

#endif // TESTS_BACKENDS_BRIA_RESULTHOST_H
