#ifndef BACKENDS_DOWNLOADTHREAD_H
#define BACKENDS_DOWNLOADTHREAD_H

#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QString>

class QFile;
class QNetworkAccessManager;

// One byte range of a DownloadControl download. Not a thread: a plain object
// with its own network manager, working in the event loop of the thread that
// created it, writing straight into the control's pre-sized file at its own
// offset.
//
// The range is inclusive (first byte startPoint, last byte endPoint); an end
// point past the file's last byte is shortened to it. A part counts as
// finished only when the server answered 206 for exactly the bytes asked for
// and every byte of the range arrived; anything else is a part error.
class DownloadThread : public QObject
{
    Q_OBJECT
public:
    enum State { New = 0, Downloading = 1, Finished = 2, Paused = 3 };

    explicit DownloadThread(QObject *parent = nullptr);

    // The file must already have its final size. A part whose range is
    // already complete sends nothing and reports finished from the event loop.
    void start(int index, const QString &url, QFile *file, qint64 startPoint, qint64 endPoint,
               qint64 readySize);
    // Stops the transfer (bytes already received are kept and counted).
    bool pause();
    // Continues a paused part at startPoint + readySize.
    void restart();
    // The file is about to close: the transfer ends here without a word, and
    // the part never touches the file again.
    void abandon();

    // Aborts a request that sends no byte for this long (ms); 0 = never.
    void setTransferTimeout(int milliseconds) { m_transferTimeout = milliseconds; }

    int index() const { return m_index; }
    qint64 startPoint() const { return m_startPoint; }
    qint64 endPoint() const { return m_endPoint; }
    qint64 readySize() const { return m_readySize; }
    int state() const { return m_state; }
    QString errorString() const { return m_errorString; }
    // Bytes this part has to receive in all.
    qint64 rangeLength() const { return rangeLength(m_startPoint, m_endPoint, m_totalSize); }
    bool isComplete() const { return m_readySize == rangeLength(); }

    // Bytes of the inclusive range start..end within a file of total bytes.
    static qint64 rangeLength(qint64 start, qint64 end, qint64 total);

signals:
    void finished(int index);
    void progressChange(int index, qlonglong startPoint, qlonglong endPoint, qlonglong readySize);
    void error(int index, QNetworkReply::NetworkError errorCode, QString errorString);

private slots:
    void finishedSlot();
    void readyReadSlot();
    void errorSlot(QNetworkReply::NetworkError code);

private:
    bool checkRangeAnswer();
    // Writes what the reply has buffered; false after a failure.
    bool writeAvailable();
    void releaseReply();
    void fail(QNetworkReply::NetworkError code, const QString &text);
    void reportFinishedLater();

    int m_index = 0;
    qint64 m_startPoint = 0;
    qint64 m_endPoint = 0;
    qint64 m_readySize = 0;
    QString m_url;
    QFile *m_file = nullptr;
    QNetworkAccessManager *m_manager;
    QPointer<QNetworkReply> m_reply;
    int m_state = New;
    QString m_errorString;

    qint64 m_totalSize = 0;
    bool m_rangeChecked = false;
    int m_transferTimeout = 0;
};

#endif // BACKENDS_DOWNLOADTHREAD_H
