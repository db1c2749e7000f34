/*
 * Fetches one image address into the cache folder on a pool thread, which sits in a local event
 * loop while each request runs. run() checks the address, asks the server once for the image type,
 * then repeats the download pass until one ends without a restart request. The outcome goes
 * through complete(), which records and announces it. Other threads ask for a restart through an
 * atomic flag plus a signal.
 */
#include "backends/downloadtask.h"

#include "backends/resultaddress.h"
#include "service_endpoints.h"
#include "settings/datafolders.h"
#include "utils.h"

#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTimer>
#include <QUrl>

#include <memory>

namespace {

// Only letters and digits reach a file name.
QString safeSuffix(const QString& text)
{
    static const QRegularExpression other(QStringLiteral("[^A-Za-z0-9]"));
    return QString(text).remove(other);
}

// Waits for reply to finish, the time limit, or (with task) a restart request.
void waitFor(QNetworkReply* reply, int timeoutMs, DownloadTask* task = nullptr, const QAtomicInt* restart = nullptr)
{
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    if (task)
        QObject::connect(task, &DownloadTask::waitForTimeoutAborted, &loop, &QEventLoop::quit);
    timer.start(timeoutMs);
    // A restart asked for before the connection above would otherwise be missed.
    if (!reply->isFinished() && !(restart && restart->loadAcquire()))
        loop.exec();
}

void dropReply(QNetworkReply* reply)
{
    reply->disconnect();
    if (reply->isRunning())
        reply->abort();
    delete reply;
}

} // namespace

DownloadTask::DownloadTask(const QString& url)
    : m_url(url)
{
    // Deleted on its own thread after its one result, not by the pool.
    setAutoDelete(false);
}

QString DownloadTask::localPathFor(const QString& url, const QString& subtype)
{
    // The address's own suffix wins: the path "/a/cat.png" with subtype "webp" is stored as
    // ".png". The subtype counts only when the path has none.
    QString suffix = safeSuffix(QFileInfo(QUrl(url).path()).suffix());
    if (suffix.isEmpty())
        suffix = safeSuffix(subtype);
    return data_folders::cache() + md5(url) + QLatin1Char('.') + suffix;
}

void DownloadTask::onReStart()
{
    if (isCompleted())
        return;
    // The flag is set before the signal: a waitFor() not yet connected misses the signal but then
    // sees the flag.
    m_restart.storeRelease(1);
    emit waitForTimeoutAborted();
}

void DownloadTask::run()
{
    m_completed.storeRelease(0);
    if (!is_fetchable_result_url(m_url, service_base_url(TeskService::ImageSearch))) {
        complete(localPathFor(m_url, QStringLiteral("jpeg")), false);
        return;
    }
    // Made and destroyed on this pool thread, where its replies live.
    QNetworkAccessManager manager;
    m_subtype = readSubtype(manager);
    while (!downloadOnce(manager, m_subtype)) {
    }
}

QString DownloadTask::readSubtype(QNetworkAccessManager& manager)
{
    QNetworkReply* head = manager.head(QNetworkRequest(QUrl(m_url)));
    waitFor(head, kHeadTimeoutMs);
    QString subtype = QStringLiteral("jpeg");
    const QString type = head->header(QNetworkRequest::ContentTypeHeader).toString();
    if (head->isFinished() && head->error() == QNetworkReply::NoError && type.startsWith(QLatin1String("image"))) {
        const QStringList parts = type.split(QLatin1Char('/'));
        // "image/svg+xml; charset=utf-8" is cut to "svg+xml" here and cleaned to "svgxml".
        if (parts.size() == 2)
            subtype = safeSuffix(parts.at(1).section(QLatin1Char(';'), 0, 0));
    }
    dropReply(head);
    return subtype;
}

bool DownloadTask::downloadOnce(QNetworkAccessManager& manager, const QString& subtype)
{
    const QString path = localPathFor(m_url, subtype);
    if (QFile::exists(path)) {
        complete(path, true);
        return true;
    }
    QNetworkRequest request{QUrl(m_url)};
    QNetworkReply* reply = manager.get(request);
    // Too large: refused before the body is read.
    connect(reply, &QNetworkReply::metaDataChanged, reply, [reply] {
        if (reply->header(QNetworkRequest::ContentLengthHeader).toLongLong() > kMaxBytes)
            reply->abort();
    });
    // Also stops an answer that announces no length; exactly kMaxBytes still passes.
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64) {
        if (received > kMaxBytes)
            reply->abort();
    });
    waitFor(reply, kGetTimeoutMs, this, &m_restart);
    // Reading also clears the flag, so one request causes one new pass. A request made during the
    // HEAD is still set here and costs the first GET.
    if (m_restart.fetchAndStoreAcquire(0)) {
        dropReply(reply);
        return false;
    }

    bool ok = false;
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    // After the time limit the reply is unfinished and counts as failed, as does an answer with no
    // length or length 0.
    if (reply->isFinished() && reply->error() == QNetworkReply::NoError && length.isValid()
        && length.toLongLong() != 0) {
        const QByteArray body = reply->readAll();
        // A body cut short is refused: 990 bytes against an announced 1000 write nothing.
        if (body.size() == length.toLongLong()) {
            ok = QFile::exists(path);
            if (!ok) {
                // A failed or short write leaves no file to be taken as downloaded later.
                QSaveFile file(path);
                ok = file.open(QIODevice::WriteOnly) && file.write(body) == body.size() && file.commit();
            }
        }
    }
    dropReply(reply);
    complete(path, ok);
    return true;
}

void DownloadTask::complete(const QString& path, bool ok)
{
    if (ok)
        m_localFile = path;
    // Set after m_localFile, so a thread that sees isCompleted() true also sees the path. A
    // failure leaves it 0: the flag means success, not the end.
    m_completed.storeRelease(ok ? 1 : 0);
    emit taskCompleted(m_url, path);
    // The owning thread may delete the object from here on, so callers must not touch members
    // afterwards.
    deleteLater();
}
