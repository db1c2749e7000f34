#ifndef BACKENDS_DOWNLOADCONTROL_H
#define BACKENDS_DOWNLOADCONTROL_H

#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QString>

#include <vector>

class DownloadThread;
class QFile;
class QNetworkAccessManager;

// Downloads one file over HTTP in several byte ranges at once, each carried
// by a DownloadThread, straight into the pre-sized target file. A stopped
// download can be continued later from its resume file (the target path +
// ".setting", INI form).
//
// Everything runs in the event loop of the creating thread. Signals use
// index 0 for the whole download and 1..count for the parts. The download
// is reported finished (finished(0)) only when every part received its whole
// range; any part failure stops the download (writing the resume file when
// enabled) and a failure of the control itself is error(0, NoError, text).
class DownloadControl : public QObject
{
    Q_OBJECT
public:
    enum State { New = 0, Downloading = 1, Paused = 2, Stopped = 3, Finished = 4 };

    // At most this many parts, for start() and in a resume file.
    static constexpr int kMaxParts = 16;
    static constexpr int kSizeQueryTries = 3;

    explicit DownloadControl(QObject *parent = nullptr, bool writeResumeFile = false);
    ~DownloadControl() override;

    // Asks the size with HEAD (up to 3 tries), then downloads in count parts.
    // False on an immediate failure (already downloading, bad count); the
    // size query and the transfer report later through the signals.
    bool start(const QString &url, const QString &saveFile, int count);
    // Continues the download described by settingFile; its target is
    // settingFile without ".setting" (the stored SAVEFILE is not trusted).
    // False, with error(0, ...), when the file cannot be used.
    bool resume(const QString &settingFile);

    // Aborts requests that send nothing for this long (ms); 0 = never.
    void setTransferTimeout(int milliseconds) { m_transferTimeout = milliseconds; }

    int state() const { return m_state; }
    QString errorString() const { return m_errorString; }
    QString url() const { return m_url; }
    QString saveFile() const { return m_saveFile; }
    qint64 readySize() const { return m_readySize; }
    qint64 totalSize() const { return m_totalSize; }

    static QString resumeFilePath(const QString &saveFile) { return saveFile + QStringLiteral(".setting"); }

public slots:
    void pause();
    void restart();
    void stop();

signals:
    void finished(int index);
    void progressChange(int index, qlonglong startPoint, qlonglong endPoint, qlonglong readySize);
    void error(int index, QNetworkReply::NetworkError errorCode, QString errorString);

private slots:
    void finishedSlot(int index);
    void progressChangeSlot(int index, qlonglong startPoint, qlonglong endPoint, qlonglong readySize);
    void errorSlot(int index, QNetworkReply::NetworkError errcrCode, QString errorString);

private:
    struct PartPoints {
        qint64 start = 0;
        qint64 end = 0;
        qint64 ready = 0;
    };

    void queryFileSize(int triesLeft);
    void cancelSizeQuery();
    void onSizeKnown(qint64 totalSize);
    bool openFile(QIODevice::OpenMode mode);
    void createPart(int index, qint64 start, qint64 end, qint64 ready);
    void startParts(const std::vector<PartPoints> &points);
    void finishAll();
    bool writeResumeFile();
    void dropParts();
    void closeFile();
    // Sets the error text and reports it as error(0, NoError, text).
    void fail(const QString &text);

    QString m_errorString;
    int m_state = New;
    std::vector<DownloadThread *> m_parts;
    QString m_url;
    QString m_saveFile;
    int m_count = 0;
    int m_unfinished = 0;
    qint64 m_readySize = 0;
    qint64 m_totalSize = 0;
    QFile *m_file = nullptr;
    bool m_writeResumeFile;

    int m_transferTimeout = 30000;
    QPointer<QNetworkAccessManager> m_sizeQuery; // while the HEAD request runs
};

#endif // BACKENDS_DOWNLOADCONTROL_H
