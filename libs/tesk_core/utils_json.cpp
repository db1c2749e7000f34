/*
 * Parses text whose top level must be a JSON object or array. Both parsers take the same steps and
 * write the result last, so a failure leaves it untouched and a null out merely checks the text.
 */
#include "utils.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

namespace {

// The text up to its first NUL character, as UTF-8.
QByteArray json_bytes(const QString& text)
{
    // What follows a NUL would otherwise fail the parse as content after the document.
    const int nul = text.indexOf(QChar(0));
    return (nul < 0 ? text : text.left(nul)).toUtf8();
}

} // namespace

int parse_json(QString text, QJsonObject* out)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(json_bytes(text), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return -1;
    if (out)
        *out = doc.object();
    return 0;
}

int parse_json_array(QString text, QJsonArray* out)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(json_bytes(text), &error);
    if (error.error != QJsonParseError::NoError || !doc.isArray())
        return -1;
    if (out)
        *out = doc.array();
    return 0;
}
