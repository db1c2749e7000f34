#ifndef SERVICES_REQUEST_LOG_H
#define SERVICES_REQUEST_LOG_H

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <cstdio>
#include <mutex>

namespace httplib {
struct Request;
}

// Every request the services received, in arrival order. Each entry is one
// JSON object; with a log file each entry is also appended to it as one line
// and flushed before the request is answered, so a client that has its reply
// can already read its request back.
class RequestLog
{
public:
    explicit RequestLog(const QString& filePath);
    ~RequestLog();
    RequestLog(const RequestLog&) = delete;
    RequestLog& operator=(const RequestLog&) = delete;

    bool isOpen() const;
    void append(const httplib::Request& request);
    QJsonArray entries() const;
    void clear();

    static QJsonObject describe(const httplib::Request& request);

private:
    mutable std::mutex m_mutex;
    QString m_filePath;
    std::FILE* m_file = nullptr;
    QJsonArray m_entries;
    qint64 m_sequence = 0;
};

#endif // SERVICES_REQUEST_LOG_H
