#ifndef TESK_WIDGETS_HTTPREQUEST_H
#define TESK_WIDGETS_HTTPREQUEST_H

#include <QNetworkRequest>
#include <QString>
#include <QUrl>
#include <QVariant>

#include <functional>

namespace AeaQt {

class HttpClient;

// A download being set up on an HttpClient; exec() hands it over. The
// callbacks run on the client's thread, each transfer ends with exactly one
// of success and failure, and none runs once the client is gone.
class HttpRequest
{
public:
    using Progress = std::function<void(qint64 received, qint64 total)>;
    using Success = std::function<void(QString fileName)>;
    using Failure = std::function<void(QString error)>;

    HttpRequest(HttpClient* client, const QUrl& url);

    HttpRequest& attribute(QNetworkRequest::Attribute name, const QVariant& value);
    // Download mode: the body goes into filePath, written from the start.
    HttpRequest& download(const QString& filePath);
    HttpRequest& onDownloadFileProgress(Progress callback);
    HttpRequest& onDownloadFileSuccess(Success callback);
    HttpRequest& onDownloadFileFailed(Failure callback);
    void exec();

private:
    friend class HttpClient;

    HttpClient* m_client;
    QNetworkRequest m_request;
    QString m_filePath;
    Progress m_progress;
    Success m_success;
    Failure m_failure;
};

} // namespace AeaQt

#endif // TESK_WIDGETS_HTTPREQUEST_H
