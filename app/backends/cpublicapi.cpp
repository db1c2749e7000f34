/*
 * Holds what the web service clients share: request ids, cache paths, request bookkeeping and the
 * way a job ends. A job finishes in emitResult(), reached directly, through reportCachedResult()
 * for a file already in the cache, or through requestFailed(), which adds the error document.
 * emitResult() may itself turn a success into a failure when a cut-out is blank. m_resultEmitted
 * keeps the outcome to one signal, after which the object schedules its own deletion.
 */
#include "backends/cpublicapi.h"

#include "backends/api_requests.h"
#include "media/image_utils.h"
#include "settings/datafolders.h"

#include <http/http.h>
#include <http/httpreply.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QUuid>

#include <algorithm>

namespace {

const char kErrorTemplate[] = "<?xml version = \"1.0\" encoding = \"utf - 8\"?><root><ossUrl>%1</ossUrl>"
                              "<errorCode>%2</errorCode><errorMessage>%3 %4</errorMessage></root>";

constexpr uint kRequestIdSeed = 0x7FFFFFFF;

} // namespace

CPublicApi::CPublicApi(const QString &baseUrl)
    : QObject(nullptr)
    , m_baseUrl(baseUrl)
{
}

CPublicApi::~CPublicApi()
{
    for (const QPointer<HttpReply> &reply : qAsConst(m_replies)) {
        // The pointers are guarded, so replies deleted earlier read as null and are skipped.
        if (reply && !reply->isFinished())
            delete reply.data(); // aborts the transfer
    }
}

void CPublicApi::setToken(const QString &token)
{
    m_token = token;
    m_token.remove(QLatin1Char('\n'));
    m_token.remove(QLatin1Char('\r'));
}

int CPublicApi::createRequestId(const QString &path)
{
    if (path.isEmpty())
        return -1;
    // The path, its base name and a fresh UUID. Callers may pass a whole
    // Base64 picture as the "path", so no file-info object parses it and
    // the pieces are hashed in turn rather than copied into one key.
    const QStringView text(path);
    // Without a slash lastIndexOf() gives -1, so the name starts at 0 and is the whole text.
    const QStringView name = text.mid(text.lastIndexOf(QLatin1Char('/')) + 1);
    const int dot = name.indexOf(QLatin1Char('.'));
    // Cut at the first dot: "/tmp/a.b.png" gives "a".
    const QStringView baseName = dot < 0 ? name : name.left(dot);
    const QString uuid = QUuid::createUuid().toString();
    uint hash = qHash(text, kRequestIdSeed);
    hash = qHash(baseName, hash);
    hash = qHash(uuid, hash);
    int id = static_cast<int>(hash);
    // Only positive values are negated, so 5 becomes -5. The smallest int is already negative and
    // stays, which avoids an overflow.
    if (id > 0)
        id = -id;
    m_requestId = id;
    return id;
}

void CPublicApi::sendHttpRemoveBackground(QVariantMap, QString)
{
}

void CPublicApi::sendHttpEraser(QVariantMap, QString)
{
}

void CPublicApi::downloadResult(QString, QString, QString)
{
}

QString CPublicApi::errorDocument(const QString &name, int errorCode, const QString &message)
{
    // One pass, so a "%4" inside a server's text stays as it is.
    return QString::fromLatin1(kErrorTemplate)
        .arg(name.toHtmlEscaped(), QString::number(errorCode), message.toHtmlEscaped(), QString());
}

void CPublicApi::requestFailed(int errorCode, QString errorMessage, QString resultFileName)
{
    // Set before the signal, so a receiver that asks isFinished() gets true.
    m_finished = true;
    const QString document = errorDocument(m_name, errorCode, errorMessage);
    write_api_log(QStringLiteral("CPublicApi--download fail:") + api_log_seconds(m_totalTimer));
    emitResult(errorCode, resultFileName, document);
}

void CPublicApi::createCacheDirs(const QStringList &names)
{
    const QString cache = data_folders::cache();
    for (const QString &name : names) {
        // Joined without a separator, so the cache path has to end with one.
        const QString folder = cache + name;
        if (!QFileInfo::exists(folder))
            QDir().mkpath(folder);
    }
}

QString CPublicApi::resultFilePath(const QString &subFolder, const QString &source, const QString &ending)
{
    // baseName() stops at the first dot, so "photo.v2.jpg" contributes "photo".
    return data_folders::cache() + subFolder + QDir::separator() + QFileInfo(source).baseName()
        + ending;
}

// True means the job is over and the caller must send nothing, even if emitResult() reported a
// blank cut-out instead of the cached file.
bool CPublicApi::reportCachedResult(const QString &resultFileName)
{
    if (!QFileInfo::exists(resultFileName))
        return false;
    if (!file_decodes_as_image(resultFileName)) {
        QFile::remove(resultFileName);
        return false;
    }
    m_finished = true;
    emitResult(kResultCached, resultFileName, QString());
    return true;
}

void CPublicApi::emitResult(int errorCode, const QString &resultImgfile, const QString &errorInfo)
{
    if (m_resultEmitted)
        return;
    // A cut-out with nothing left visible found no subject, whichever
    // service made it; the file goes, so a new try asks again.
    if (m_mode == 0 && (errorCode == kSuccess || errorCode == kResultCached) && !image_has_visible_pixel(resultImgfile)) {
        QFile::remove(resultImgfile);
        // This comes back into emitResult() with kNoSubject, which skips the pixel check, so the
        // recursion ends there. m_resultEmitted must still be false at this point, or no signal
        // would go out.
        requestFailed(kNoSubject, QStringLiteral("No subject was found in the image."), resultImgfile);
        return;
    }
    // Set before emitting, so a receiver that calls back into the job cannot cause a second
    // signal.
    m_resultEmitted = true;
    if (m_mode == 1)
        emit sClipImageEraserResult(errorCode, resultImgfile, errorInfo, m_srcImgfile, m_requestId);
    else
        emit sClipImageMattingResult(errorCode, resultImgfile, errorInfo, m_srcImgfile, m_requestId);
    // Deferred, because callers further up the stack still use this object.
    deleteLater();
}

Http *CPublicApi::newHttp(int defaultTimeoutMs)
{
    auto *http = new Http(this);
    http->setReadTimeout(m_readTimeoutOverride > 0 ? m_readTimeoutOverride : defaultTimeoutMs);
    http->setMaxRetries(0);
    return http;
}

HttpReply *CPublicApi::track(HttpReply *reply)
{
    // Entries whose reply is gone are dropped first, so the list does not grow with finished
    // requests.
    m_replies.erase(std::remove_if(m_replies.begin(), m_replies.end(),
                                   [](const QPointer<HttpReply> &r) { return r.isNull(); }),
                    m_replies.end());
    m_replies.append(reply);
    return reply;
}
