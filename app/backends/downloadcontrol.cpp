/*
 * Downloads one file in several byte ranges at once. A HEAD request finds the size, the target is
 * stretched to that size, and one DownloadThread per range writes into the shared QFile; when the
 * last one finishes, the whole is checked before success is reported. A resume file beside the
 * target records each range and its progress, so resume can pick the download up later. m_state
 * guards each entry point, and an open m_file marks a download that still holds its target.
 * Signals with index 0 speak for the whole download, those from 1 up for a single part.
 */
#include "backends/downloadcontrol.h"

#include "backends/downloadthread.h"

#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QSettings>
#include <QUrl>

namespace {

const QString kDownloading = QStringLiteral("is downloading a file");
const QString kUnknown = QStringLiteral("unknow error");
const QString kWrongSetting = QStringLiteral("wrong setting file");
const QString kDownloadFail = QStringLiteral("is download fail ");

QString key(const char *name, int index)
{
    // Resume file keys are numbered from 1, for example "STARTPOINT2" for the second part.
    return QString::fromLatin1(name) + QString::number(index);
}

} // namespace

DownloadControl::DownloadControl(QObject *parent, bool writeResumeFile)
    : QObject(parent)
    , m_writeResumeFile(writeResumeFile)
{
}

DownloadControl::~DownloadControl()
{
    // Going away mid-download (a cancelled job): leave either a usable
    // resume file or nothing, never a partial file that looks complete.
    for (DownloadThread *part : m_parts)
        disconnect(part, nullptr, this, nullptr);
    if (m_state == Downloading || m_state == Paused)
        stop();
}

bool DownloadControl::start(const QString &url, const QString &saveFile, int count)
{
    if (m_state == Downloading) {
        fail(kDownloading);
        return false;
    }
    // A paused download still holds its file; it has to be restarted or stopped before another can
    // begin.
    if (m_file) {
        fail(kUnknown);
        return false;
    }
    m_url = url;
    m_saveFile = saveFile;
    m_count = count;
    if (count < 1 || count > kMaxParts) {
        fail(QStringLiteral("to few threads"));
        return false;
    }
    m_readySize = 0;
    m_totalSize = 0;
    m_state = Downloading;
    // True only means that the query went out. Later failures, such as a missing size, arrive
    // through the error signal.
    queryFileSize(kSizeQueryTries);
    return true;
}

void DownloadControl::queryFileSize(int triesLeft)
{
    // Asynchronous, so nothing of the caller runs inside a nested loop.
    auto *manager = new QNetworkAccessManager(this);
    m_sizeQuery = manager;
    QNetworkRequest request{QUrl(m_url)};
    if (m_transferTimeout > 0)
        request.setTransferTimeout(m_transferTimeout);
    QNetworkReply *reply = manager->head(request);
    // triesLeft includes this try, so a value of 1 reports the failure instead of asking again.
    // The manager goes through deleteLater because this runs inside a signal of its own reply, and
    // the reply is deleted along with it.
    connect(reply, &QNetworkReply::finished, this, [this, manager, reply, triesLeft] {
        manager->deleteLater();
        m_sizeQuery = nullptr;
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (reply->error() == QNetworkReply::NoError && status >= 200 && status <= 299) {
            const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
            // A reply without a Content-Length header counts as size 0, which onSizeKnown rejects.
            onSizeKnown(length.isValid() ? length.toLongLong() : 0);
            return;
        }
        m_errorString = reply->error() != QNetworkReply::NoError
            ? reply->errorString()
            : QStringLiteral("HTTP %1 %2")
                  .arg(status)
                  .arg(reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString());
        if (triesLeft > 1) {
            queryFileSize(triesLeft - 1);
            return;
        }
        m_state = Stopped;
        fail(m_errorString);
    });
}

void DownloadControl::cancelSizeQuery()
{
    if (!m_sizeQuery)
        return;
    QNetworkAccessManager *manager = m_sizeQuery;
    m_sizeQuery = nullptr;
    for (QNetworkReply *reply : manager->findChildren<QNetworkReply *>()) {
        // abort() emits finished, and the handler would take that for a failed try and send the
        // query again, so it is disconnected first.
        disconnect(reply, nullptr, this, nullptr);
        reply->abort();
    }
    manager->deleteLater();
}

void DownloadControl::onSizeKnown(qint64 totalSize)
{
    m_totalSize = totalSize;
    if (totalSize <= 0) {
        // Without a size no byte can be checked; leave the target alone.
        m_state = Finished;
        fail(kDownloadFail);
        return;
    }
    if (!openFile(QIODevice::WriteOnly)) {
        m_state = Stopped;
        return;
    }
    std::vector<PartPoints> points;
    // End points are inclusive, so neighbours share their boundary byte, and the last end lies one
    // past the file. With 100 bytes and 3 parts the ranges are 0-33, 33-66 and 66-100. Multiplying
    // before dividing spreads the rounding and makes the last end exactly totalSize.
    for (int i = 1; i <= m_count; ++i)
        points.push_back({(i - 1) * totalSize / m_count, i * totalSize / m_count, 0});
    startParts(points);
    // Until the download ends a resume file stands beside the target, so a
    // partial file is never taken for a finished one, even after a crash.
    if (m_writeResumeFile)
        writeResumeFile();
}

bool DownloadControl::openFile(QIODevice::OpenMode mode)
{
    m_file = new QFile(m_saveFile, this);
    const bool opened = m_file->open(mode);
    // The file gets its full size at once, so each part can write at its own offset. Its size
    // therefore says nothing about how much has arrived.
    if (!opened || !m_file->resize(m_totalSize)) {
        // The text is taken before closeFile deletes the file object that holds it.
        const QString text = QStringLiteral("can not open file : \n") + m_file->errorString();
        closeFile();
        // A target emptied by the open would pass for a finished result.
        if (opened && !(mode & QIODevice::ReadOnly))
            QFile::remove(m_saveFile);
        fail(text);
        return false;
    }
    return true;
}

void DownloadControl::createPart(int index, qint64 start, qint64 end, qint64 ready)
{
    auto *part = new DownloadThread(this);
    part->setTransferTimeout(m_transferTimeout);
    // Connected and listed before start, so that a signal sent during start finds the part in
    // m_parts.
    connect(part, &DownloadThread::finished, this, &DownloadControl::finishedSlot);
    connect(part, &DownloadThread::progressChange, this, &DownloadControl::progressChangeSlot);
    connect(part, &DownloadThread::error, this, &DownloadControl::errorSlot);
    m_parts.push_back(part);
    part->start(index, m_url, m_file, start, end, ready);
}

void DownloadControl::startParts(const std::vector<PartPoints> &points)
{
    dropParts();
    m_state = Downloading;
    m_count = int(points.size());
    // Set to the full count before any part starts, so an early finisher cannot bring it to zero
    // while others are still to be created.
    m_unfinished = m_count;
    m_readySize = 0;
    for (const PartPoints &p : points)
        m_readySize += p.ready;
    // If an error stops the download during this loop, the state check keeps further parts from
    // being created.
    for (int i = 0; i < m_count && m_state == Downloading; ++i)
        createPart(i + 1, points[i].start, points[i].end, points[i].ready);
}

bool DownloadControl::resume(const QString &settingFile)
{
    if (m_state == Downloading) {
        fail(kDownloading);
        return false;
    }
    if (m_file) {
        fail(kUnknown);
        return false;
    }

    QSettings settings(settingFile, QSettings::IniFormat);
    const QString suffix = QStringLiteral(".setting");
    // The target comes from the resume file's own name: "a.png.setting" gives "a.png". The stored
    // SAVEFILE value is not read.
    const QString saveFile = settingFile.endsWith(suffix) ? settingFile.chopped(suffix.size()) : QString();
    const QString url = settings.value(QStringLiteral("URL")).toString();
    bool ok = false;
    const int count = settings.value(QStringLiteral("COUNT"), -1).toInt(&ok);
    const qint64 total = settings.value(QStringLiteral("TOTALSIZE"), -1).toLongLong();
    if (!QFile::exists(settingFile) || settings.status() != QSettings::NoError || saveFile.isEmpty()
        || url.isEmpty() || !ok || count < 1 || count > kMaxParts || total <= 0) {
        fail(kWrongSetting);
        return false;
    }

    // The points must lie inside the file and together cover all of it, and
    // the bytes they claim must be on disk already.
    std::vector<PartPoints> points;
    qint64 covered = 0; // every byte before this one belongs to some part
    for (int t = 1; t <= count; ++t) {
        bool okStart = false, okEnd = false, okReady = false;
        const PartPoints p{settings.value(key("STARTPOINT", t), -1).toLongLong(&okStart),
                           settings.value(key("ENDPOINT", t), -1).toLongLong(&okEnd),
                           settings.value(key("READYSIZE", t), -1).toLongLong(&okReady)};
        // covered is the next byte still needed, so a part may start at or before it but not
        // after. With 100 bytes and parts 0-50 and 50-100, covered goes to 51 and then to min(100,
        // 99) + 1 = 100. A second part starting at 52 would leave byte 51 out and is refused.
        if (!okStart || !okEnd || !okReady || p.start < 0 || p.start > p.end || p.end > total || p.ready < 0
            || p.ready > DownloadThread::rangeLength(p.start, p.end, total) || p.start > covered) {
            fail(kWrongSetting);
            return false;
        }
        covered = qMax(covered, qMin(p.end, total - 1) + 1);
        points.push_back(p);
    }
    // openFile stretched the target to its full size when the download began, so any other size
    // means it is not the file these points describe.
    if (covered != total || QFileInfo(saveFile).size() != total) {
        fail(kWrongSetting);
        return false;
    }

    // The fields change only after all checks, so a rejected resume file leaves the earlier URL,
    // path and size in place.
    m_url = url;
    m_saveFile = saveFile;
    m_totalSize = total;
    if (!openFile(QIODevice::ReadWrite)) // keeps the bytes already received
        return false;
    startParts(points);
    return true;
}

void DownloadControl::finishedSlot(int index)
{
    const int before = m_unfinished--;
    // For the last part, finishAll reports the outcome of the whole download before this part's
    // own finished signal goes out.
    if (before == 1 && m_state == Downloading)
        finishAll();
    emit finished(index);
}

void DownloadControl::finishAll()
{
    // The parts are asked for their state here, before closeFile abandons them. One incomplete
    // part is enough to have the target removed.
    bool complete = m_file && m_file->flush() && m_file->size() == m_totalSize;
    for (DownloadThread *part : m_parts)
        complete = complete && part->state() == DownloadThread::Finished && part->isComplete();
    closeFile();
    if (!complete)
        QFile::remove(m_saveFile);
    m_state = Finished;
    dropParts();
    QFile::remove(resumeFilePath(m_saveFile));

    if (complete) {
        emit finished(0);
    } else {
        fail(kDownloadFail);
    }
}

void DownloadControl::progressChangeSlot(int index, qlonglong startPoint, qlonglong endPoint, qlonglong readySize)
{
    // Summed anew from all parts instead of adding a difference, so repeated reports are not
    // counted twice.
    m_readySize = 0;
    for (DownloadThread *part : m_parts)
        m_readySize += part->readySize();
    emit progressChange(index, startPoint, endPoint, readySize);
    emit progressChange(0, 0, m_totalSize, m_readySize);
}

void DownloadControl::errorSlot(int index, QNetworkReply::NetworkError errcrCode, QString errorString)
{
    // Listeners hear of the part's error first. If one of them pauses or stops the download in
    // response, the state check below skips the second stop.
    emit error(index, errcrCode, errorString);
    if (m_state == Downloading)
        stop();
}

void DownloadControl::pause()
{
    if (m_state != Downloading) {
        fail(QStringLiteral("is not downloading"));
        return;
    }
    // Set before the parts are paused, so that a signal they send meanwhile leads neither to
    // finishAll nor to stop.
    m_state = Paused;
    cancelSizeQuery(); // asked again on restart
    // A copy, because a listener reacting to a part's signal may call stop, which empties m_parts.
    // The pointers stay valid, as dropParts only schedules the deletion.
    const std::vector<DownloadThread *> parts = m_parts;
    for (DownloadThread *part : parts) {
        // A part that is not running would report "is not downloading".
        if (part->state() == DownloadThread::Downloading)
            part->pause();
    }
}

void DownloadControl::restart()
{
    if (m_state != Paused) {
        fail(QStringLiteral("is not paused"));
        return;
    }
    m_state = Downloading;
    if (!m_file) { // paused before the size was known
        queryFileSize(kSizeQueryTries);
        return;
    }
    const std::vector<DownloadThread *> parts = m_parts;
    for (DownloadThread *part : parts) {
        // Parts that had already finished are left alone.
        if (part->state() == DownloadThread::Paused)
            part->restart();
    }
}

void DownloadControl::stop()
{
    // A running download is paused first, so the parts' counts are at rest when the resume file is
    // written; a paused one goes straight on.
    if (m_state == Downloading) {
        m_state = Paused;
        cancelSizeQuery();
        const std::vector<DownloadThread *> parts = m_parts;
        for (DownloadThread *part : parts) {
            if (part->state() == DownloadThread::Downloading)
                part->pause();
        }
    } else if (m_state != Paused) {
        fail(QStringLiteral("can not stop"));
        return;
    }

    if (m_file) {
        // A partial file without a resume file beside it would later pass
        // for a finished result; keep the two together or neither.
        const bool resumable = m_writeResumeFile && writeResumeFile();
        closeFile();
        if (!resumable)
            QFile::remove(m_saveFile);
    }
    m_state = Stopped;
    dropParts();
}

bool DownloadControl::writeResumeFile()
{
    const QString path = resumeFilePath(m_saveFile);
    // Starts from an empty file, so no numbered keys remain from a download with more parts.
    QFile::remove(path);
    QSettings settings(path, QSettings::IniFormat);
    settings.setValue(QStringLiteral("URL"), m_url);
    settings.setValue(QStringLiteral("SAVEFILE"), m_saveFile);
    settings.setValue(QStringLiteral("COUNT"), int(m_parts.size()));
    settings.setValue(QStringLiteral("TOTALSIZE"), m_totalSize);
    settings.setValue(QStringLiteral("READYSIZE"), m_readySize);
    int i = 1;
    for (const DownloadThread *part : m_parts) {
        settings.setValue(key("STARTPOINT", i), part->startPoint());
        settings.setValue(key("ENDPOINT", i), part->endPoint());
        settings.setValue(key("READYSIZE", i), part->readySize());
        ++i;
    }
    // Buffered bytes go out to the target before the counts are saved, so the counts do not claim
    // data still waiting in the QFile.
    if (m_file)
        m_file->flush();
    settings.sync();
    if (settings.status() != QSettings::NoError) {
        QFile::remove(path);
        return false;
    }
    return true;
}

void DownloadControl::dropParts()
{
    for (DownloadThread *part : m_parts) {
        disconnect(part, nullptr, this, nullptr);
        // Disconnected first, so abandoning sends nothing back here. deleteLater is needed because
        // finishAll and stop can run inside a slot called by one of these parts.
        part->abandon();
        part->deleteLater();
    }
    m_parts.clear();
}

void DownloadControl::closeFile()
{
    if (!m_file)
        return;
    // A part still out would write to, or flush, the file once it is gone.
    for (DownloadThread *part : m_parts)
        part->abandon();
    m_file->flush();
    m_file->close();
    delete m_file;
    // A null m_file is what lets start and resume accept a new download, and tells restart to ask
    // for the size again.
    m_file = nullptr;
}

void DownloadControl::fail(const QString &text)
{
    m_errorString = text;
    // The code is NoError even though this is a failure; listeners have to go by the signal and
    // its text.
    emit error(0, QNetworkReply::NoError, m_errorString);
}
