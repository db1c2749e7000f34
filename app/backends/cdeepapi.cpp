/*
 * Cuts out a background with two requests: a multipart upload whose JSON answer names the result,
 * then a download of that result. The image is scaled to the size of the source and saved in the
 * cache folder, where the next cut-out looks before uploading. The source and result paths travel
 * through the reply handlers as captured copies, and each handler releases its own request's Http
 * object as its last step.
 */
#include "backends/cdeepapi.h"

#include "utils.h"

#include "backends/api_requests.h"
#include "backends/resultaddress.h"

#include <http/http.h>
#include <http/httpreply.h>

#include <QFile>
#include <QFileInfo>
#include <QHttpMultiPart>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QSaveFile>
#include <QUrl>

#include <memory>

CDeepApi::CDeepApi(const QString &baseUrl)
    : CPublicApi(baseUrl)
{
    m_name = QStringLiteral("DeepAI");
    createCacheDirs({QStringLiteral("deepRemoveBg")});
}

void CDeepApi::sendHttpRemoveBackground(QVariantMap params, QString srcImgfile)
{
    const QString fileName = params.value(QStringLiteral("filename")).toString();
    m_srcImgfile = srcImgfile;
    if (fileName.isEmpty()) {
        emitResult(kInputMissing, QString(), QString());
        return;
    }

    const QString resultFileName =
        resultFilePath(QStringLiteral("deepRemoveBg"), fileName, QStringLiteral("deep_matting_res.png"));
    // Comes before the source is opened, so a cached cut-out is answered even when the source can
    // no longer be read.
    if (reportCachedResult(resultFileName))
        return;
    // Owned by this client until append_file_part hands it to multi; without the delete below, a
    // file that failed to open would linger as its child.
    auto *file = new QFile(fileName, this);
    if (!file->open(QIODevice::ReadOnly)) {
        delete file;
        emitResult(kSourceUnreadable, resultFileName, tr("File does not exist"));
        return;
    }

    m_totalTimer.start();
    write_api_log(QStringLiteral("deepRemoveBackground--") + fileName);

    auto *multi = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    append_file_part(multi, file, fileName, QStringLiteral("image"));
    Http *http = newHttp(kReadTimeoutMs);
    http->addRequestHeader("api-key", m_token.toUtf8());
    HttpReply *reply = track(http->post(QUrl(m_baseUrl + QStringLiteral("/api/background-remover")), multi));

    // Without a transport only the upload time goes unlogged and m_secondTimer is not started; the
    // request itself runs on.
    if (QNetworkReply *transport = reply->networkReply()) {
        // The lambda must know its own connection, but connect() returns it only after the lambda
        // is built. The shared pointer is therefore captured empty and filled afterwards.
        auto connection = std::make_shared<QMetaObject::Connection>();
        *connection = connect(transport, &QNetworkReply::uploadProgress, this,
                              [this, connection](qint64 sent, qint64 total) {
                                  // A total of 0 or less says nothing about completion. For 5000
                                  // bytes, a step at 2000 returns here and the one at 5000 goes on
                                  // to the log.
                                  if (total <= 0 || sent != total)
                                      return;
                                  write_api_log(QStringLiteral("deepRemoveBackground--upload time:")
                                                + api_log_seconds(m_totalTimer));
                                  // A repeated final progress signal would otherwise log the
                                  // upload again and restart m_secondTimer.
                                  disconnect(*connection);
                                  m_secondTimer.start();
                              });
    }
    connect(reply, &HttpReply::finished, this, [this, fileName, resultFileName](HttpReply *finished) {
        onUploadReply(finished, fileName, resultFileName);
    });
}

void CDeepApi::onUploadReply(HttpReply *reply, const QString &srcFileName, const QString &resultFileName)
{
    m_finished = true;
    if (reply->isSuccessful()) {
        write_api_log(QStringLiteral("deepRemoveBackground--download time:") + api_log_seconds(m_totalTimer));
        const QJsonDocument doc = QJsonDocument::fromJson(reply->body());
        if (!doc.isObject()) {
            qWarning("Invalid JSON data.");
            requestFailed(reply->statusCode(), QStringLiteral("Invalid JSON data."), resultFileName);
        } else {
            // A missing output_url becomes an empty string and is left to the address check in
            // downloadResult.
            downloadResult(doc.object().value(QStringLiteral("output_url")).toString(), resultFileName,
                           srcFileName);
        }
    } else {
        const int status = reply->statusCode();
        requestFailed(status == 0 ? int(kNoHttpStatus) : status, reply->reasonPhrase(), resultFileName);
    }
    // The download started above runs on an Http object of its own, so the upload's can go now.
    release_reply_http(reply);
}

void CDeepApi::downloadResult(QString resultUrl, QString resultFileName, QString srcFileName)
{
    if (!is_fetchable_result_url(resultUrl, m_baseUrl)) {
        requestFailed(kResultFetchFailed, QStringLiteral("refused result address: ") + resultUrl, resultFileName);
        return;
    }
    Http *http = newHttp(kDownloadTimeoutMs);
    HttpReply *reply = track(http->get(QUrl(resultUrl)));
    connect(reply, &HttpReply::finished, this, [this, resultFileName, srcFileName](HttpReply *finished) {
        onResultReply(finished, resultFileName, srcFileName);
    });
}

void CDeepApi::onResultReply(HttpReply *reply, const QString &resultFileName, const QString &srcFileName)
{
    if (!reply->isSuccessful()) {
        const int status = reply->statusCode();
        // Without an HTTP status the download reports kResultFetchFailed, where the upload reports
        // kNoHttpStatus, so the two stages can be told apart.
        requestFailed(status == 0 ? int(kResultFetchFailed) : status, reply->reasonPhrase(), resultFileName);
    } else {
        const QImage image = QImage::fromData(reply->body());
        if (image.isNull()) {
            qWarning("Failed to load image.");
            requestFailed(reply->statusCode(), reply->reasonPhrase(), resultFileName);
        } else {
            // The aspect ratio is ignored so that the cut-out fits the source exactly: a 512x384
            // answer for a 2048x1536 source is enlarged four times each way.
            const QSize size = image_size(srcFileName);
            // Written whole or not at all: a later cut-out would take any
            // file at this path for a finished result.
            QSaveFile file(resultFileName);
            // Saving to a device gives QImage no file name to take the format from, so the suffix
            // is passed along.
            const QByteArray format = QFileInfo(resultFileName).suffix().toLatin1();
            // The chain stops at the first failure, so commit() runs only after a complete save.
            // Otherwise the QSaveFile discards its temporary data and the result path stays as it
            // was.
            if (size.isEmpty() || !file.open(QIODevice::WriteOnly)
                || !image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                        .save(&file, format.isEmpty() ? nullptr : format.constData())
                || !file.commit()) {
                qWarning("Failed to save resized image.");
                requestFailed(kResultFetchFailed, QStringLiteral("Failed to save resized image."), resultFileName);
            } else {
                write_api_log(QStringLiteral("deepRemoveBackground--total time :") + api_log_seconds(m_totalTimer));
                emitResult(kSuccess, resultFileName, reply->reasonPhrase());
            }
        }
    }
    release_reply_http(reply);
}
