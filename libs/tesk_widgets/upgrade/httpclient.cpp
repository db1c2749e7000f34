/*
 * Streams a download into a file and reports its end through the callbacks of the request. start()
 * checks the address, opens the file and sends the request; after that, handlers connected to the
 * reply do the work. They share the file and an error text, and the finished handler turns these
 * into one success or failure call. Replies are children of the client, which is how the
 * destructor finds those still running.
 */
#include "httpclient.h"

#include <http/http.h>
#include <http/trustedaddress.h>

#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QTimer>

#include <memory>

namespace AeaQt {

namespace {

bool isSuccessStatus(QNetworkReply* reply)
{
    // Without an HTTP response the attribute is missing and reads as 0, which counts as no
    // success.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    return status >= 200 && status <= 299;
}

} // namespace

HttpClient::HttpClient(QObject* parent)
    : QObject(parent)
{
}

HttpClient::~HttpClient()
{
    // Transfers end here without a word: their callbacks may belong to a
    // window that is going away.
    for (QNetworkReply* reply : findChildren<QNetworkReply*>()) {
        // Has to come before abort(), which emits finished and would otherwise run the failure
        // callback.
        reply->disconnect(this);
        reply->abort();
    }
}

HttpRequest HttpClient::get(const QString& url)
{
    return HttpRequest(this, QUrl(url));
}

void HttpClient::stop()
{
    m_stopped = true;
}

bool HttpClient::isAllowedAddress(const QUrl& url)
{
    return is_https_or_local(url);
}

void HttpClient::failLater(const HttpRequest& request, const QString& error)
{
    HttpRequest::Failure failure = request.m_failure;
    // Delayed so that the callback runs after exec() has returned. The callback is copied because
    // the request may be gone by then, and with this as context nothing runs once the client is
    // destroyed.
    QTimer::singleShot(0, this, [failure, error] {
        if (failure)
            failure(error);
    });
}

void HttpClient::start(const HttpRequest& request)
{
    // A stopped client returns silently: neither success nor failure is called.
    if (m_stopped)
        return;
    if (!isAllowedAddress(request.m_request.url())) {
        failLater(request, QStringLiteral("Refused address: %1").arg(request.m_request.url().toString()));
        return;
    }
    auto file = std::make_shared<QFile>(request.m_filePath);
    // Opening truncates an existing file at once, before any answer from the server.
    if (request.m_filePath.isEmpty() || !file->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        failLater(request, QStringLiteral("Cannot write %1").arg(request.m_filePath));
        return;
    }

    QNetworkRequest networkRequest = request.m_request;
    networkRequest.setTransferTimeout(m_inactivityTimeout);
    const bool followRedirects =
        networkRequest.attribute(QNetworkRequest::RedirectPolicyAttribute).toInt() != QNetworkRequest::ManualRedirectPolicy;
    if (followRedirects) // each hop is looked at before it is followed
        networkRequest.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    QNetworkReply* reply = Http::networkAccessManager()->get(networkRequest);
    reply->setParent(this);
    // Despite its name this also carries a refused redirect. It is shared so that each handler
    // sees what another one stored.
    auto writeFailed = std::make_shared<QString>();

    connect(reply, &QNetworkReply::redirected, this, [reply, writeFailed](const QUrl& target) {
        const bool downgrade = reply->url().scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0
            && target.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0;
        if (downgrade || !isAllowedAddress(target)) {
            *writeFailed = QStringLiteral("Refused redirect to %1").arg(target.toString());
            // The reason is stored before this call because abort() leads to the finished handler,
            // which would otherwise report only Qt's own cancellation text.
            reply->abort();
            return;
        }
        // Under the user-verified policy Qt does not follow the redirect until this signal is
        // emitted.
        emit reply->redirectAllowed();
    });

    connect(reply, &QNetworkReply::readyRead, this, [reply, file, writeFailed] {
        if (!isSuccessStatus(reply)) {
            reply->readAll(); // an error page is no installer
            return;
        }
        const QByteArray chunk = reply->readAll();
        if (file->write(chunk) != chunk.size()) {
            *writeFailed = file->errorString();
            reply->abort();
        }
    });
    const HttpRequest::Progress progress = request.m_progress;
    connect(reply, &QNetworkReply::downloadProgress, this, [progress](qint64 received, qint64 total) {
        if (progress)
            progress(received, total);
    });
    const HttpRequest::Success success = request.m_success;
    const HttpRequest::Failure failure = request.m_failure;
    connect(reply, &QNetworkReply::finished, this, [reply, file, writeFailed, success, failure] {
        // The reply is still emitting its signal here, so it must not be deleted directly.
        reply->deleteLater();
        if (writeFailed->isEmpty() && isSuccessStatus(reply)) {
            const QByteArray rest = reply->readAll();
            if (file->write(rest) != rest.size())
                *writeFailed = file->errorString();
        }
        // The first cause found wins: a stored reason, then Qt's network error, then the status,
        // then the flush. The status check catches answers that Qt does not count as errors, such
        // as an unfollowed redirect, reported as "HTTP 302".
        QString error = *writeFailed;
        if (error.isEmpty() && reply->error() != QNetworkReply::NoError)
            error = reply->errorString();
        if (error.isEmpty() && !isSuccessStatus(reply))
            error = QStringLiteral("HTTP %1").arg(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt());
        // Buffered bytes may reach the disk only now, so a full disk can first show up here.
        if (error.isEmpty() && (!file->flush() || file->error() != QFileDevice::NoError))
            error = file->errorString();
        const QString fileName = file->fileName();
        // Closed before the callback, so that the receiver can open or start the finished file.
        file->close();
        if (error.isEmpty()) {
            if (success)
                success(fileName);
        } else if (failure) {
            failure(error);
        }
    });
}

} // namespace AeaQt
