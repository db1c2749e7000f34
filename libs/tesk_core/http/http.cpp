/*
 * Sends HTTP requests through one QNetworkAccessManager per thread. Every verb method ends in
 * send(), which builds a QNetworkRequest from the stored headers and passes it, with the time-out
 * and retry settings, to a new NetworkHttpReply that starts at once. The manager is made on first
 * use in a thread and owns the replies, so releasing it also ends that thread's requests still
 * under way. Settings are copied into each request, so changing them affects later requests only.
 */
#include "http.h"

#include "networkhttpreply.h"

#include <QCoreApplication>
#include <QNetworkRequest>
#include <QThread>
#include <QThreadStorage>

namespace {

QThreadStorage<QNetworkAccessManager *> &threadManagers()
{
    static QThreadStorage<QNetworkAccessManager *> managers;
    return managers;
}

// False while no application object exists; a manager made then gets no post routine.
bool onGuiThread()
{
    const QCoreApplication *app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

} // namespace

Http::Http(QObject *parent)
    : QObject(parent)
{
    m_headers.append({QByteArrayLiteral("Accept-Charset"), QByteArrayLiteral("utf-8")});
    m_headers.append({QByteArrayLiteral("Connection"), QByteArrayLiteral("Keep-Alive")});
}

Http::~Http() = default;

Http &Http::instance()
{
    static Http http;
    return http;
}

QNetworkAccessManager *Http::networkAccessManager()
{
    QThreadStorage<QNetworkAccessManager *> &managers = threadManagers();
    // After a release has stored null, the next call comes through here again and makes a fresh
    // manager.
    if (!managers.hasLocalData() || !managers.localData()) {
        auto *manager = new QNetworkAccessManager;
        // Redirects are followed, but not from https down to http.
        manager->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
        managers.setLocalData(manager); // deleted with the thread's storage
        // Qt frees the GUI thread's storage only after the application
        // object is gone, too late for the manager's HTTP thread to free what
        // it made for the requests: the manager goes while it still exists.
        if (onGuiThread()) {
            qRemovePostRoutine(&Http::releaseNetworkAccessManager); // one entry, however often made
            qAddPostRoutine(&Http::releaseNetworkAccessManager);
        }
    }
    return managers.localData();
}

void Http::releaseNetworkAccessManager()
{
    QThreadStorage<QNetworkAccessManager *> &managers = threadManagers();
    if (managers.hasLocalData())
        managers.setLocalData(nullptr); // deletes the previous manager
}

void Http::addRequestHeader(const QByteArray &name, const QByteArray &value)
{
    // A header is replaced whatever the case of its name: adding "connection" changes the value of
    // the default "Connection" entry, whose spelling stays, and no second entry appears.
    for (auto &header : m_headers) {
        if (header.first.compare(name, Qt::CaseInsensitive) == 0) {
            header.second = value;
            return;
        }
    }
    m_headers.append({name, value});
}

HttpReply *Http::get(const QUrl &url)
{
    return send(QNetworkAccessManager::GetOperation, url, {}, {}, nullptr);
}

HttpReply *Http::head(const QUrl &url)
{
    return send(QNetworkAccessManager::HeadOperation, url, {}, {}, nullptr);
}

HttpReply *Http::post(const QUrl &url, const QByteArray &data, const QByteArray &contentType)
{
    return send(QNetworkAccessManager::PostOperation, url, data,
                contentType.isEmpty() ? QByteArrayLiteral("application/x-www-form-urlencoded") : contentType,
                nullptr);
}

HttpReply *Http::post(const QUrl &url, QHttpMultiPart *multiPart)
{
    return send(QNetworkAccessManager::PostOperation, url, {}, {}, multiPart);
}

HttpReply *Http::put(const QUrl &url, const QByteArray &data, const QByteArray &contentType)
{
    return send(QNetworkAccessManager::PutOperation, url, data,
                contentType.isEmpty() ? QByteArrayLiteral("application/x-www-form-urlencoded") : contentType,
                nullptr);
}

HttpReply *Http::deleteResource(const QUrl &url)
{
    return send(QNetworkAccessManager::DeleteOperation, url, {}, {}, nullptr);
}

HttpReply *Http::send(int operation, const QUrl &url, const QByteArray &data,
                      const QByteArray &contentType, QHttpMultiPart *multiPart)
{
    QNetworkRequest request(url);
    for (const auto &header : qAsConst(m_headers))
        request.setRawHeader(header.first, header.second);
    // Set after the stored headers, so a content type passed by the caller wins over one added
    // with addRequestHeader(). When it is empty, as for GET or multipart, the stored one stays.
    if (!contentType.isEmpty())
        request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
    // The caller need not delete the result: the reply deletes itself after finished().
    return new NetworkHttpReply(this, static_cast<QNetworkAccessManager::Operation>(operation),
                                request, data, multiPart, m_readTimeout, m_maxRetries);
}
