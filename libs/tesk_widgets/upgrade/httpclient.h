#ifndef TESK_WIDGETS_HTTPCLIENT_H
#define TESK_WIDGETS_HTTPCLIENT_H

#include "tesk_widgets_global.h"

#include "httprequest.h"

#include <QObject>
#include <QString>

class QUrl;

namespace AeaQt {

// Downloads into files over the process's network manager. Only https, or
// http to this machine, is fetched; redirects are followed, never from
// https to http. Destroying the client aborts its transfers silently.
class TESK_WIDGETS_EXPORT HttpClient : public QObject
{
    Q_OBJECT
public:
    explicit HttpClient(QObject* parent = nullptr);
    ~HttpClient() override;

    HttpRequest get(const QString& url);

    // After stop() the client starts no new request.
    void stop();
    bool isStopped() const { return m_stopped; }

    // A transfer that receives nothing for this long fails (30 s).
    void setInactivityTimeout(int milliseconds) { m_inactivityTimeout = milliseconds; }

    static bool isAllowedAddress(const QUrl& url);

private:
    friend class HttpRequest;
    void start(const HttpRequest& request);
    void failLater(const HttpRequest& request, const QString& error);

    bool m_stopped = false;
    int m_inactivityTimeout = 30000;
};

} // namespace AeaQt

#endif // TESK_WIDGETS_HTTPCLIENT_H
