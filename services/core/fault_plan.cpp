/*
 * Holds a list of planned failures and hands them out as requests come in. fromJson checks a
 * description and builds a Fault without touching the list; add appends one, take finds and counts
 * down a match, and clear empties the list. Those three share one mutex, so they may run on
 * different threads.
 */
#include "fault_plan.h"

#include <QJsonArray>
#include <QJsonDocument>

// error is written only on refusal and must not be null.
std::optional<Fault> FaultPlan::fromJson(const QJsonObject& object, QString* error)
{
    Fault fault;
    const QString path = object.value(QStringLiteral("path")).toString();
    if (!path.startsWith(QLatin1Char('/'))) {
        *error = QStringLiteral("\"path\" must start with /");
        return std::nullopt;
    }
    fault.path = path.toStdString();
    // Upper case, because take compares methods exactly.
    fault.method = object.value(QStringLiteral("method")).toString().toUpper().toStdString();
    // toInt uses the default for anything but a whole number, so a status given as the string
    // "503" reads as 0.
    fault.status = object.value(QStringLiteral("status")).toInt(0);
    fault.delayMs = object.value(QStringLiteral("delay_ms")).toInt(0);
    fault.remaining = object.value(QStringLiteral("count")).toInt(1);
    if (fault.status != 0 && (fault.status < 100 || fault.status > 599)) {
        *error = QStringLiteral("\"status\" must be an HTTP status");
        return std::nullopt;
    }
    if (fault.delayMs < 0 || fault.remaining < 0) {
        *error = QStringLiteral("\"delay_ms\" and \"count\" must not be negative");
        return std::nullopt;
    }
    if (fault.status == 0 && fault.delayMs == 0) {
        *error = QStringLiteral("give a \"status\", a \"delay_ms\" or both");
        return std::nullopt;
    }
    const QJsonValue body = object.value(QStringLiteral("body"));
    const QJsonValue binaryBody = object.value(QStringLiteral("body_base64"));
    // body_base64 wins when both are given; it can carry bytes that JSON text cannot.
    if (binaryBody.isString()) {
        fault.body = QByteArray::fromBase64(binaryBody.toString().toLatin1()).toStdString();
    } else if (body.isString()) {
        fault.body = body.toString().toStdString();
    } else if (body.isObject()) {
        fault.body = QJsonDocument(body.toObject()).toJson(QJsonDocument::Compact).toStdString();
    } else if (body.isArray()) {
        fault.body = QJsonDocument(body.toArray()).toJson(QJsonDocument::Compact).toStdString();
    }
    const QString contentType = object.value(QStringLiteral("content_type")).toString();
    if (!contentType.isEmpty())
        fault.contentType = contentType.toStdString();
    return fault;
}

void FaultPlan::add(const Fault& fault)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_faults.push_back(fault);
}

std::optional<Fault> FaultPlan::take(const std::string& method, const std::string& path)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (auto it = m_faults.begin(); it != m_faults.end(); ++it) {
        if (it->path != path || (!it->method.empty() && it->method != method))
            continue;
        // Copied first, since erase destroys the entry. With remaining 2, the first match leaves 1
        // and the second reaches 0 and removes it; an entry that starts at 0 skips the countdown
        // and stays.
        Fault found = *it;
        if (it->remaining > 0 && --it->remaining == 0)
            m_faults.erase(it);
        return found;
    }
    return std::nullopt;
}

void FaultPlan::clear()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_faults.clear();
}
