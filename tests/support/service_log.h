#ifndef TESTS_SUPPORT_SERVICE_LOG_H
#define TESTS_SUPPORT_SERVICE_LOG_H

// The service log as the clients write it: every line starts with the local
// time of day. readServiceLog() gives the lines without it, and a line that
// lacks it as "<no time> " + the line, so an assertion on the text fails.
#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace service_log {

inline QRegularExpression timeOfDay()
{
    return QRegularExpression(QStringLiteral("^\\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2}:\\d{2}\\.\\d{3} "));
}

inline QString readServiceLog(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    const QRegularExpression stamp = timeOfDay();
    QString text;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QRegularExpressionMatch match = stamp.match(line);
        text += (match.hasMatch() ? line.mid(match.capturedLength()) : QStringLiteral("<no time> ") + line)
                + QLatin1Char('\n');
    }
    return text;
}

} // namespace service_log

#endif // TESTS_SUPPORT_SERVICE_LOG_H
