#include "backends/cselfbuildapi.h"

#include "backends/api_requests.h"

#include <http/http.h>
#include <http/httpreply.h>

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

#include <algorithm>
#include <cstdio>

CSelfBuildApi::CSelfBuildApi(const QString &baseUrl)
    : CPublicApi(baseUrl)
{
    m_name = QStringLiteral("SelfBuildAI");
    createCacheDirs({QStringLiteral("selfEraser")});
}

namespace {

// Copies Base64 text to out as Latin-1 and returns the end, or null when a
// character would need escaping in JSON. No early exit, so the loop runs
// many characters at a time.
char *appendBase64Text(const QString &text, char *out)
{
    const ushort *in = text.utf16();
    const int size = text.size();
    bool valid = true;
    for (int i = 0; i < size; ++i) {
        const ushort u = in[i];
        valid &= (ushort(u - 'A') < 26) | (ushort(u - 'a') < 26) | (ushort(u - '0') < 10) | (u == '+') | (u == '/')
                 | (u == '=');
        out[i] = char(u);
    }
    return valid ? out + size : nullptr;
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
    QByteArray body;
    fillInpaintBody(body, image, mask);
    return body;
}

void CSelfBuildApi::fillInpaintBody(QByteArray &body, const QString &image, const QString &mask)
{
    // Base64 needs no escaping, so large pictures skip the JSON writer and
    // go straight into the body; the text is the same as QJsonDocument's
    // indented form.
    static const char head[] = "{\n    \"image\": \"";
    static const char middle[] = "\",\n    \"mask\": \"";
    static const char tail[] = "\"\n}\n";
    body.resize(int(sizeof head - 1 + image.size() + sizeof middle - 1 + mask.size() + sizeof tail - 1));
    char *out = body.data();
    out = std::copy(head, head + sizeof head - 1, out);
    out = appendBase64Text(image, out);
    if (out)
        out = std::copy(middle, middle + sizeof middle - 1, out);
    if (out)
        out = appendBase64Text(mask, out);
    if (out) {
        std::copy(tail, tail + sizeof tail - 1, out);
        return;
    }
    QJsonObject object;
    object.insert(QStringLiteral("image"), image);
    object.insert(QStringLiteral("mask"), mask);
    body = QJsonDocument(object).toJson(QJsonDocument::Indented);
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
    // The last body's memory is written over once its request let it go:
    // on some systems fresh memory for a large picture costs more than
    // writing the picture into it.
    thread_local QByteArray body;
    fillInpaintBody(body, image, mask);
    HttpReply *reply = track(
        http->post(QUrl(m_baseUrl + QStringLiteral("/api/v1/inpaint")), body, QByteArrayLiteral("application/json")));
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
            emit sAnswerArrived(body);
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
