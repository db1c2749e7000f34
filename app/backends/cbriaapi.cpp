/*
 * Turns a cut-out or an erase into an upload, a JSON answer and a download of the result image. A
 * cut-out first looks for a resume file, then for a cached result, and only then uploads; an erase
 * posts without looking for either. Both answers meet in onReply, which hands the result address
 * to startResultDownload. The source and result names are kept in members there, because the
 * download slots receive neither and need them to finish the job or start it again.
 */
#include "backends/cbriaapi.h"

#include "backends/api_requests.h"
#include "backends/downloadcontrol.h"
#include "backends/resultaddress.h"

#include <http/http.h>
#include <http/httpreply.h>

#include <QFile>
#include <QHttpMultiPart>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QTimer>
#include <QUrl>

CBriaApi::CBriaApi(const QString &baseUrl)
    : CPublicApi(baseUrl)
{
    m_name = QStringLiteral("BriaAI");
    // These names must match the ones given to resultFilePath below, spelling included, or results
    // would go to a folder not created here.
    createCacheDirs({QStringLiteral("briaRemoveBg"), QStringLiteral("briaEeaser")});
}

QByteArray CBriaApi::eraserBody(const QString &image, const QString &mask)
{
    QJsonObject body;
    body.insert(QStringLiteral("file"), image);
    body.insert(QStringLiteral("mask_file"), mask);
    return QJsonDocument(body).toJson(QJsonDocument::Indented);
}

void CBriaApi::sendHttpRemoveBackground(QVariantMap params, QString srcImgfile)
{
    const QString fileName = params.value(QStringLiteral("filename")).toString();
    m_srcImgfile = srcImgfile;
    if (fileName.isEmpty()) {
        emitResult(kInputMissing, QString(), QString());
        return;
    }

    m_resumableDownload = true;
    const QString resultFileName =
        resultFilePath(QStringLiteral("briaRemoveBg"), fileName, QStringLiteral("bria_matting_res.png"));
    const QString resumeFile = DownloadControl::resumeFilePath(resultFileName);
    // Looked for before the cached result, since an interrupted download may have left a partial
    // file at the result path that could be taken for a finished one.
    if (QFile::exists(resumeFile)) {
        startResultDownload(true, resumeFile, fileName, resultFileName);
        return;
    }
    if (reportCachedResult(resultFileName))
        return;
    sendRemoveBackground(fileName, resultFileName);
}

// Also called by fallBackToFreshRequest, so it makes no resume or cache check of its own. The
// total timer starts here, which means that a fallback is timed from its new upload.
void CBriaApi::sendRemoveBackground(const QString &fileName, const QString &resultFileName)
{
    // Belongs to this client until append_file_part makes the multipart its parent, so a failed
    // open has to delete it here.
    auto *file = new QFile(fileName, this);
    if (!file->open(QIODevice::ReadOnly)) {
        delete file;
        emitResult(kSourceUnreadable, resultFileName, tr("File does not exist"));
        return;
    }
    m_totalTimer.start();
    write_api_log(QStringLiteral("sendHttpRemoveBackground--") + fileName);
    postRemoveBackground(file, fileName, resultFileName);
}

void CBriaApi::postRemoveBackground(QFile *file, const QString &fileName, const QString &resultFileName)
{
    auto *multi = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    append_file_part(multi, file, fileName, QStringLiteral("file"));

    Http *http = newHttp(kReadTimeoutMs);
    http->addRequestHeader("api_token", m_token.toUtf8());
    // The service works before it answers, so the time to the reply is its
    // analysis time.
    m_secondTimer.start();
    HttpReply *reply = track(http->post(QUrl(m_baseUrl + QStringLiteral("/v1/background/remove")), multi));
    // The names are captured by value, as the referenced parameters may be gone when the reply
    // arrives.
    connect(reply, &HttpReply::finished, this, [this, fileName, resultFileName](HttpReply *finished) {
        write_api_log(QStringLiteral("briaRemoveBackground--analyze time:") + api_log_seconds(m_secondTimer));
        onReply(finished, fileName, resultFileName);
    });
}

void CBriaApi::sendHttpEraser(QVariantMap params, QString srcImgfile)
{
    const QString image = params.value(QStringLiteral("srcFileName")).toString();
    const QString mask = params.value(QStringLiteral("maskFileName")).toString();
    m_srcImgfile = srcImgfile;
    m_mode = 1;
    if (image.isEmpty() || mask.isEmpty()) {
        emitResult(kInputMissing, QString(), QString());
        return;
    }

    // Named after srcImgfile because image holds Base64 text, not a path.
    const QString resultFileName =
        resultFilePath(QStringLiteral("briaEeaser"), srcImgfile, QStringLiteral("bria_eraser_res.png"));
    m_totalTimer.start();
    write_api_log(QStringLiteral("sendHttpEraser--") + api_log_image(image));
    postEraser(image, mask, resultFileName);
}

void CBriaApi::postEraser(const QString &image, const QString &mask, const QString &resultFileName)
{
    Http *http = newHttp(kReadTimeoutMs);
    http->addRequestHeader("api_token", m_token.toUtf8());
    m_secondTimer.start();
    HttpReply *reply = track(http->post(QUrl(m_baseUrl + QStringLiteral("/v1/eraser")), eraserBody(image, mask),
                                        QByteArrayLiteral("application/json")));
    connect(reply, &HttpReply::finished, this, [this, image, resultFileName](HttpReply *finished) {
        write_api_log(QStringLiteral("briaEraser--analyze time:") + api_log_seconds(m_secondTimer));
        // The Base64 text ends up in m_srcFileName. Only fallBackToFreshRequest reads that, and it
        // serves resumed downloads, which an erase does not start.
        onReply(finished, image, resultFileName);
    });
}

void CBriaApi::onReply(HttpReply *reply, const QString &srcFileName, const QString &resultFileName)
{
    m_finished = true;
    if (reply->isSuccessful()) {
        const QJsonDocument doc = QJsonDocument::fromJson(reply->body());
        if (!doc.isObject()) {
            qWarning("Invalid JSON data.");
            requestFailed(reply->statusCode(), QStringLiteral("Invalid JSON data."), resultFileName);
        } else {
            // An object without result_url gives an empty string, which goes through the address
            // check like any other value.
            const QString resultUrl = doc.object().value(QStringLiteral("result_url")).toString();
            startResultDownload(false, resultUrl, srcFileName, resultFileName);
        }
    } else {
        const int status = reply->statusCode();
        // Status 0 means that no HTTP answer came, so kNoHttpStatus is reported in its place.
        requestFailed(status == 0 ? int(kNoHttpStatus) : status, reply->reasonPhrase(), resultFileName);
    }
    release_reply_http(reply);
}

void CBriaApi::startResultDownload(bool resume, const QString &source, const QString &srcFileName,
                                   const QString &resultFileName)
{
    // Stored before the address check, because the fallback reads the names from these members.
    m_srcFileName = srcFileName;
    m_resultFileName = resultFileName;
    m_resumedDownload = resume;

    // Only fetch from where a Bria answer may send us.
    const QString url =
        resume ? QSettings(source, QSettings::IniFormat).value(QStringLiteral("URL")).toString() : source;
    // With resume, source is the path of an INI file and url the address saved in it. A refused
    // saved address leads to a new upload, a refused fresh one ends the job.
    if (!is_fetchable_result_url(url, m_baseUrl)) {
        if (resume)
            fallBackToFreshRequest();
        else
            requestFailed(kResultFetchFailed, QStringLiteral("refused result address: ") + url, resultFileName);
        return;
    }

    m_download = new DownloadControl(this, m_resumableDownload);
    m_download->setTransferTimeout(m_downloadTimeout);
    connect(m_download, &DownloadControl::finished, this, &CBriaApi::onResultDownloaded);
    connect(m_download, &DownloadControl::error, this, &CBriaApi::onResultDownloadError);
    if (resume)
        m_download->resume(source); // failures arrive through error
    else
        m_download->start(source, resultFileName, kDownloadParts);
}

void CBriaApi::onResultDownloaded(int index)
{
    if (index != 0)
        return;
    // Every byte arrived, but that says nothing about what the bytes are.
    if (!file_decodes_as_image(m_resultFileName)) {
        qWarning("Failed to load image.");
        // Left in place, the file could be reported as a cached result by the next cut-out of this
        // name.
        QFile::remove(m_resultFileName);
        requestFailed(kResultFetchFailed, QStringLiteral("Failed to load image."), m_resultFileName);
        return;
    }
    write_api_log(QStringLiteral("briaFinish--total time :") + api_log_seconds(m_totalTimer));
    emitResult(kSuccess, m_resultFileName, QString());
}

// Disconnects itself from the error signal first, so further errors of the same download can
// neither report a second failure nor queue a second fallback.
void CBriaApi::onResultDownloadError(int index, QNetworkReply::NetworkError errorCode, QString errorString)
{
    Q_UNUSED(index)
    Q_UNUSED(errorCode)
    disconnect(m_download, &DownloadControl::error, this, &CBriaApi::onResultDownloadError);
    if (m_resumedDownload) {
        // After the control has finished its own reaction (it may still be
        // writing the resume file we are about to drop).
        QTimer::singleShot(0, this, &CBriaApi::fallBackToFreshRequest);
        return;
    }
    requestFailed(kResultFetchFailed, errorString, m_resultFileName);
}

void CBriaApi::fallBackToFreshRequest()
{
    // Cleared so that an error in the new download is reported instead of leading back here; a job
    // falls back once at most.
    m_resumedDownload = false;
    if (m_download) {
        // All signals are cut before stop(), so nothing it emits can re-enter this client. The
        // pointer may be null, for instance when the saved address was refused before a control
        // was made.
        disconnect(m_download, nullptr, this, nullptr);
        m_download->stop(); // no-op unless still running
        delete m_download.data();
    }
    // Both files go before the new upload: the resume file would be picked up again by the next
    // cut-out, and the partial image belongs to the abandoned download.
    QFile::remove(DownloadControl::resumeFilePath(m_resultFileName));
    QFile::remove(m_resultFileName);
    sendRemoveBackground(m_srcFileName, m_resultFileName);
}
