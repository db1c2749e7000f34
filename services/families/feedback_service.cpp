/*
 * Accepts feedback posts and keeps the problem reports for later listing. The two JSON feedback
 * routes check the body's form and drop its content, while the form route decodes, checks and
 * appends to a shared array. The control route lists that array and a reset empties it.
 */
#include "feedback_service.h"

#include "backend_reply.h"
#include "core/service_server.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QUrl>

#include <mutex>

namespace {

// Guards g_reports in the append, the listing and the reset, since these may run on different
// server threads.
std::mutex g_reportsMutex;
QJsonArray g_reports; // accepted problem reports, fields decoded

void handleFeedback(const httplib::Request& request, httplib::Response& response)
{
    QJsonObject body;
    if (!parseJsonObject(request, &body)) {
        replyError(response, 400, QStringLiteral("body is not a JSON object"));
        return;
    }
    backend::reply(response, backend::kSuccess, QStringLiteral("success"));
}

// application/x-www-form-urlencoded: "+" is a blank, every value percent-decoded.
QJsonObject decodeForm(const std::string& body)
{
    QJsonObject fields;
    const QByteArray text = QByteArray::fromStdString(body);
    for (const QByteArray& pair : text.split('&')) {
        // Doubled or trailing "&" and an empty body produce empty pieces, which would otherwise
        // add a field without a name.
        if (pair.isEmpty())
            continue;
        // Splits at the first "=", so "a=b=c" gives the value "b=c"; a piece without "=" becomes a
        // name with an empty value.
        const int equals = pair.indexOf('=');
        QByteArray name = equals < 0 ? pair : pair.left(equals);
        QByteArray value = equals < 0 ? QByteArray() : pair.mid(equals + 1);
        // Blanks must be restored before percent-decoding, so that an encoded plus survives:
        // "a%2Bb+c" becomes "a+b c". If a name repeats, the last value wins.
        name.replace('+', ' ');
        value.replace('+', ' ');
        fields.insert(QUrl::fromPercentEncoding(name), QUrl::fromPercentEncoding(value));
    }
    return fields;
}

// The downloader's problem report: a form with system_info (JSON), description,
// email, format and quality.
void handleProblemReport(const httplib::Request& request, httplib::Response& response)
{
    const QJsonObject fields = decodeForm(request.body);
    if (fields.value(QStringLiteral("email")).toString().isEmpty()) {
        backend::reply(response, backend::kBadRequest, QStringLiteral("email is required"));
        return;
    }
    // A missing or malformed system_info gives a null document, so the object test refuses it too.
    const QJsonDocument info = QJsonDocument::fromJson(fields.value(QStringLiteral("system_info")).toString().toUtf8());
    if (!info.isObject()) {
        backend::reply(response, backend::kBadRequest, QStringLiteral("system_info is not a JSON object"));
        return;
    }
    {
        std::lock_guard<std::mutex> lock(g_reportsMutex);
        // The whole form is stored, unchecked fields included, and system_info stays a string of
        // JSON text.
        g_reports.append(fields);
    }
    backend::reply(response, backend::kSuccess, QStringLiteral("success"));
}

} // namespace

void registerFeedbackService(ServiceServer& server)
{
    server.post("/feedback/tarnelloAddFeedback", handleFeedback);
    server.post("/feedback/tarnelloAddModuleFeedback", handleFeedback);
    server.post("/feedback/addFeedback", handleProblemReport);
    server.get("/__control/problem-reports", [](const httplib::Request&, httplib::Response& response) {
        std::lock_guard<std::mutex> lock(g_reportsMutex);
        response.set_content(QJsonDocument(g_reports).toJson(QJsonDocument::Compact).toStdString(), "application/json");
    });
    server.onReset([] {
        std::lock_guard<std::mutex> lock(g_reportsMutex);
        g_reports = QJsonArray();
    });
}
