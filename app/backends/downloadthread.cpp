/*
 * Downloads one byte range with an HTTP range request and writes it into a file shared with other
 * parts. start() sends the request, and the reply's signals then drive the work: arriving data is
 * checked against the range asked for, written and counted, and the end of the reply decides
 * between finished and error. m_readySize ties it together, being the progress, the next write
 * offset and the point where a restart continues. Failures end in the same Paused state as
 * pause(), so restart() serves both.
 */
#include "backends/downloadthread.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QTimer>
#include <QUrl>

namespace {

constexpr int kPartialContent = 206;

} // namespace

DownloadThread::DownloadThread(QObject *parent)
    : QObject(parent)
    , m_manager(new QNetworkAccessManager(this))
{
}

// Both ends are included, hence the + 1: 900..1999 in a file of 1000 bytes is cut to 900..999,
// which is 100 bytes. A start past the end gives 0.
qint64 DownloadThread::rangeLength(qint64 start, qint64 end, qint64 total)
{
    const qint64 last = qMin(end, total - 1);
    return last < start ? 0 : last - start + 1;
}

void DownloadThread::start(int index, const QString &url, QFile *file, qint64 startPoint, qint64 endPoint,
                           qint64 readySize)
{
    if (m_state == Downloading) {
        m_errorString = QStringLiteral("is downloading a file");
        emit error(index, QNetworkReply::NoError, m_errorString);
        return;
    }

    m_index = index;
    m_url = url;
    m_file = file;
    m_startPoint = startPoint;
    m_endPoint = endPoint;
    m_readySize = readySize;
    m_totalSize = file ? file->size() : 0;
    // Each new reply has to prove its range again.
    m_rangeChecked = false;
    m_state = Downloading;

    if (isComplete()) {
        // Nothing left to ask for; a range past the end would be refused.
        emit progressChange(m_index, m_startPoint, m_endPoint, m_readySize);
        reportFinishedLater();
        return;
    }

    QNetworkRequest request{QUrl(m_url)};
    // With start 1000, end 1999 and 250 bytes ready this asks for "bytes=1250-1999".
    request.setRawHeader("Range", QStringLiteral("bytes=%0-%1")
                                      .arg(m_startPoint + m_readySize)
                                      .arg(m_endPoint)
                                      .toLatin1());
    if (m_transferTimeout > 0)
        request.setTransferTimeout(m_transferTimeout);
    m_reply = m_manager->get(request);
    connect(m_reply, &QNetworkReply::finished, this, &DownloadThread::finishedSlot, Qt::UniqueConnection);
    connect(m_reply, &QNetworkReply::readyRead, this, &DownloadThread::readyReadSlot, Qt::UniqueConnection);
    connect(m_reply, &QNetworkReply::errorOccurred, this, &DownloadThread::errorSlot, Qt::UniqueConnection);
    emit progressChange(m_index, m_startPoint, m_endPoint, m_readySize);
}

void DownloadThread::reportFinishedLater()
{
    // From the event loop, so the control never hears of a part while it is
    // still creating the others.
    QTimer::singleShot(0, this, [this] {
        // pause() may have come first, and then nothing is reported. If restart() queued a second
        // call, the first one to run sets Finished and the other stops here.
        if (m_state != Downloading)
            return;
        m_state = Finished;
        emit finished(m_index);
    });
}

bool DownloadThread::checkRangeAnswer()
{
    if (m_rangeChecked)
        return true;
    const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status >= 400)
        return false; // errorSlot reports it
    // A plain 200 carries the file from its first byte, which would land at the wrong offset.
    if (status != kPartialContent) {
        fail(QNetworkReply::ProtocolFailure,
             QStringLiteral("the server did not answer with the byte range asked for (HTTP %1)").arg(status));
        return false;
    }
    // "bytes first-last/total": it must start where we asked and belong to a
    // file of the size we expect.
    static const QRegularExpression pattern(QStringLiteral("^bytes\\s+(\\d+)-(\\d+)/(\\d+|\\*)$"));
    const QRegularExpressionMatch match =
        pattern.match(QString::fromLatin1(m_reply->rawHeader("Content-Range")).trimmed());
    // For the request "bytes=1250-1999" in a file of 5000 bytes, "bytes 1250-1999/5000" passes,
    // and so does a total of "*". The last byte is not compared here: writeAvailable() refuses a
    // surplus and finishedSlot() a shortfall.
    const bool totalKnown = match.hasMatch() && match.captured(3) != QLatin1String("*");
    if (!match.hasMatch() || match.captured(1).toLongLong() != m_startPoint + m_readySize
        || (totalKnown && match.captured(3).toLongLong() != m_totalSize)) {
        fail(QNetworkReply::ProtocolFailure,
             QStringLiteral("the server sent another byte range than asked for (%1)")
                 .arg(QString::fromLatin1(m_reply->rawHeader("Content-Range"))));
        return false;
    }
    m_rangeChecked = true;
    return true;
}

// False does not always mean that fail() ran: on HTTP 400 and up the state is still Downloading,
// which pause() relies on.
bool DownloadThread::writeAvailable()
{
    if (!m_reply || !checkRangeAnswer())
        return false;
    const QByteArray bytes = m_reply->readAll();
    if (bytes.isEmpty())
        return true;
    // Checked before writing, since a surplus would overwrite bytes outside this range: with 100
    // bytes of room, a block of 150 is refused whole.
    const qint64 room = rangeLength() - m_readySize;
    if (bytes.size() > room) {
        fail(QNetworkReply::ProtocolFailure, QStringLiteral("the server sent more bytes than the range holds"));
        return false;
    }
    // The other parts move the shared file's position, so each write seeks first.
    if (!m_file || !m_file->seek(m_startPoint + m_readySize) || m_file->write(bytes) != bytes.size()) {
        fail(QNetworkReply::UnknownContentError,
             QStringLiteral("can not write file : \n") + (m_file ? m_file->errorString() : QString()));
        return false;
    }
    // Counted only after a full write, so a restart after a failed one asks for the same bytes
    // again.
    m_readySize += bytes.size();
    emit progressChange(m_index, m_startPoint, m_endPoint, m_readySize);
    return true;
}

void DownloadThread::readyReadSlot()
{
    if (m_state == Downloading)
        writeAvailable();
}

void DownloadThread::finishedSlot()
{
    if (m_state != Downloading) {
        releaseReply();
        return;
    }
    if (m_reply->error() != QNetworkReply::NoError) {
        errorSlot(m_reply->error());
        return;
    }
    if (!writeAvailable())
        return;
    if (!isComplete()) {
        fail(QNetworkReply::RemoteHostClosedError,
             QStringLiteral("the range ended early: %1 of %2 bytes").arg(m_readySize).arg(rangeLength()));
        return;
    }
    // This flushes the file before the receiver of finished hears of it.
    releaseReply();
    m_state = Finished;
    emit finished(m_index);
}

void DownloadThread::errorSlot(QNetworkReply::NetworkError code)
{
    if (m_state != Downloading || !m_reply)
        return;
    fail(code, QStringLiteral("QNetworkReply::NetworkError : ") + QString::number(int(code)) + QStringLiteral(" \n")
                   + m_reply->errorString());
}

void DownloadThread::fail(QNetworkReply::NetworkError code, const QString &text)
{
    // State and reply are settled before the signal goes out, so a receiver finds a part that
    // restart() accepts.
    m_errorString = text;
    m_state = Paused;
    releaseReply();
    emit error(m_index, code, m_errorString);
}

void DownloadThread::releaseReply()
{
    if (m_file)
        m_file->flush();
    if (!m_reply)
        return;
    // abort() emits signals itself. Clearing the pointer and disconnecting first keeps them out of
    // this object's slots.
    QNetworkReply *reply = m_reply;
    m_reply = nullptr;
    disconnect(reply, nullptr, this, nullptr);
    if (reply->isRunning() && reply->error() == QNetworkReply::NoError)
        reply->abort(); // a reply in error is ending already

    reply->deleteLater();
}

bool DownloadThread::pause()
{
    if (m_state != Downloading) {
        m_errorString = QStringLiteral("is not downloading");
        emit error(m_index, QNetworkReply::NoError, m_errorString);
        return false;
    }
    // Keep what already arrived, then end the transfer so the counts stay
    // exact for a later restart or resume file.
    // A refused answer (HTTP 400 and up) fails nothing here; it is paused below.
    if (m_reply && m_reply->bytesAvailable() > 0 && !writeAvailable() && m_state != Downloading)
        return true; // failed while draining; already paused and reported
    // This holds even if the drain completed the range; restart() then sends nothing and reports
    // finished from the event loop.
    m_state = Paused;
    releaseReply();
    return true;
}

void DownloadThread::abandon()
{
    // A part already Finished keeps that state.
    if (m_state == Downloading)
        m_state = Paused;
    // Needs m_file for the flush, so the pointer is cleared afterwards.
    releaseReply();
    m_file = nullptr;
}

void DownloadThread::restart()
{
    if (m_state != Paused) {
        m_errorString = QStringLiteral("is not stoped");
        emit error(m_index, QNetworkReply::NoError, m_errorString);
        return;
    }
    start(m_index, m_url, m_file, m_startPoint, m_endPoint, m_readySize);
}
