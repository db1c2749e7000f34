#include "backends/cselfbuildapi.h"

#include "backends/api_requests.h"

#include <http/http.h>
#include <http/httpreply.h>

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

#include <cstdio>

CSelfBuildApi::CSelfBuildApi(const QString &baseUrl)
    : CPublicApi(baseUrl)
{
    m_name = QStringLiteral("SelfBuildAI");
    createCacheDirs({QStringLiteral("selfEraser")});
}

namespace {

bool isBase64Text(const QString &text)
{
    for (const QChar c : text) {
        const ushort u = c.unicode();
        if (!((u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '+' || u == '/'
              || u == '='))
            return false;
    }
    return true;
}

// Written beside its name and moved over it, so no one sees half a file.
// Unlike QSaveFile this does not wait for the disk: the result is a cache
// file, and on a busy disk that wait costs more than the rest of the step.
bool writeWhole(const QString &path, const QByteArray &bytes)
{
    const QString part = path + QStringLiteral(".part");
    QFile file(part);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
        file.remove();
        return false;
    }
    file.close();
    if (std::rename(QFile::encodeName(part).constData(), QFile::encodeName(path).constData()) != 0) {
        QFile::remove(part);
        return false;
    }
    return true;
}

} // namespace

QByteArray CSelfBuildApi::inpaintBody(const QString &image, const QString &mask)
{
    // Base64 needs no escaping, so large pictures skip the JSON writer; the
    // text is the same as QJsonDocument's indented form.
    if (isBase64Text(image) && isBase64Text(mask)) {
        QByteArray body;
        body.reserve(image.size() + mask.size() + 40);
        body.append("{\n    \"image\": \"").append(image.toLatin1());
        body.append("\",\n    \"mask\": \"").append(mask.toLatin1()).append("\"\n}\n");
        return body;
    }
    QJsonObject body;
    body.insert(QStringLiteral("image"), image);
    body.insert(QStringLiteral("mask"), mask);
    return QJsonDocument(body).toJson(QJsonDocument::Indented);
}

void CSelfBuildApi::sendHttpEraser(QVariantMap params, QString srcImgfile)
{
    const QString image = params.value(QStringLiteral("srcFileName")).toString();
    const QString mask = params.value(QStringLiteral("maskFileName")).toString();
    m_srcImgfile = srcImgfile;
    m_mode = 1;

    if (image.isEmpty() || mask.isEmpty()) {
        emitResult(kInputMissing, QString(), QStringLiteral("Source or template not passed in"));
        return;
    }

    const QString resultFileName =
        resultFilePath(QStringLiteral("selfEraser"), srcImgfile, QStringLiteral("self_eraser_res.png"));
    m_totalTimer.start();
    write_api_log(QStringLiteral("CSelfBuildApi::sendHttpEraser--") + api_log_image(image));
    postInpaint(image, mask, resultFileName);
}

void CSelfBuildApi::postInpaint(const QString &image, const QString &mask, const QString &resultFileName)
{
    Http *http = newHttp(kReadTimeoutMs);
    // The server does all its work before it answers, so the time to the
    // reply is its analysis time.
    m_secondTimer.start();
    HttpReply *reply = track(http->post(QUrl(m_baseUrl + QStringLiteral("/api/v1/inpaint")),
                                        inpaintBody(image, mask), QByteArrayLiteral("application/json")));
    connect(reply, &HttpReply::finished, this, [this, image, resultFileName](HttpReply *finished) {
        write_api_log(QStringLiteral("selfEraser--analyze time:") + api_log_seconds(m_secondTimer));
        onReply(finished, image, resultFileName);
    });
}

void CSelfBuildApi::onReply(HttpReply *reply, const QString &srcFileName, const QString &resultFileName)
{
    Q_UNUSED(srcFileName)
    m_finished = true;

    if (reply->isSuccessful()) {
        write_api_log(QStringLiteral("selfInpainting--download time:") + api_log_seconds(m_secondTimer));
        const QByteArray body = reply->body();
        if (!is_whole_image(body)) {
            // Never leave a non-image behind as a result.
            qWarning("Failed to load image.");
            requestFailed(reply->statusCode(), QStringLiteral("Failed to load image."), resultFileName);
        } else {
            if (writeWhole(resultFileName, body)) {
                write_api_log(QStringLiteral("selfInpainting--total time :") + api_log_seconds(m_totalTimer));
                emitResult(kSuccess, resultFileName, QString());
            } else {
                requestFailed(kResultFetchFailed, QStringLiteral("ERR_InvalidFile_Download"), resultFileName);
            }
        }
    } else {
        const int status = reply->statusCode();
        requestFailed(status == 0 ? int(kNoHttpStatus) : status, reply->reasonPhrase(), resultFileName);
    }

    release_reply_http(reply);
}
