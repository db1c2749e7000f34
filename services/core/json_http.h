/*
 * Converts request bodies to Qt types and writes JSON answers. The reply helpers all end in the
 * QJsonDocument overload of replyJson, which sets status and content type, so a change there
 * reaches objects, arrays and errors alike.
 */
#ifndef SERVICES_JSON_HTTP_H
#define SERVICES_JSON_HTTP_H

#include <httplib.h>

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <string>

// Small glue between httplib's std::string and Qt's JSON classes.

inline QString fromStd(const std::string& s)
{
    return QString::fromUtf8(s.data(), int(s.size()));
}

// Copies the bytes unchanged, whereas fromStd replaces invalid UTF-8, so binary data belongs here.
inline QByteArray bytesOf(const std::string& s)
{
    return QByteArray(s.data(), int(s.size()));
}

// The request body as a JSON object; false when it is not one.
inline bool parseJsonObject(const httplib::Request& request, QJsonObject* object)
{
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytesOf(request.body), &error);
    // An empty body or a top-level array is refused too, and *object then keeps its old value.
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return false;
    *object = doc.object();
    return true;
}

inline void replyJson(httplib::Response& response, const QJsonDocument& doc, int status = 200)
{
    response.status = status;
    response.set_content(doc.toJson(QJsonDocument::Compact).toStdString(), "application/json; charset=utf-8");
}

inline void replyJson(httplib::Response& response, const QJsonObject& object, int status = 200)
{
    replyJson(response, QJsonDocument(object), status);
}

inline void replyJson(httplib::Response& response, const QJsonArray& array, int status = 200)
{
    replyJson(response, QJsonDocument(array), status);
}

// The message goes out as the single member "error" of an object.
inline void replyError(httplib::Response& response, int status, const QString& message)
{
    replyJson(response, QJsonObject{{QStringLiteral("error"), message}}, status);
}

#endif // SERVICES_JSON_HTTP_H
