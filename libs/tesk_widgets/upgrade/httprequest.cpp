/*
 * Collects the address, target file and callbacks of a download through chained setters, each
 * returning the same object. Nothing is sent until exec() passes the request to its client.
 */
#include "httprequest.h"

#include "httpclient.h"

namespace AeaQt {

HttpRequest::HttpRequest(HttpClient* client, const QUrl& url)
    : m_client(client)
    , m_request(url)
{
}

HttpRequest& HttpRequest::attribute(QNetworkRequest::Attribute name, const QVariant& value)
{
    // HttpClient::start() reads the redirect policy from here.
    m_request.setAttribute(name, value);
    return *this;
}

HttpRequest& HttpRequest::download(const QString& filePath)
{
    m_filePath = filePath;
    return *this;
}

HttpRequest& HttpRequest::onDownloadFileProgress(Progress callback)
{
    m_progress = std::move(callback);
    return *this;
}

HttpRequest& HttpRequest::onDownloadFileSuccess(Success callback)
{
    m_success = std::move(callback);
    return *this;
}

HttpRequest& HttpRequest::onDownloadFileFailed(Failure callback)
{
    m_failure = std::move(callback);
    return *this;
}

void HttpRequest::exec()
{
    // The client copies what it needs before returning, so the request may be a temporary. The
    // client itself must still exist at this call.
    m_client->start(*this);
}

} // namespace AeaQt
