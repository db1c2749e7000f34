#ifndef DOWNLOADTASK_H
#define DOWNLOADTASK_H

#include <QAtomicInt>
#include <QObject>
#include <QRunnable>
#include <QString>

class QNetworkAccessManager;

// Fetches one image into the cache folder on a thread-pool thread, named by
// the MD5 of its address. Emits taskCompleted exactly once per run, with the
// path whether or not the file arrived; then deletes itself on its own
// QObject's thread, so holders of a guarded pointer never see it half gone.
class DownloadTask : public QObject, public QRunnable
{
    Q_OBJECT
public:
    static constexpr int kHeadTimeoutMs = 3000;
    static constexpr int kGetTimeoutMs = 60000;
    static constexpr qint64 kMaxBytes = 64 * 1024 * 1024;

    explicit DownloadTask(const QString& url);

    void run() override;

    // The cache path the address is stored under, for a given subtype.
    static QString localPathFor(const QString& url, const QString& subtype);

    bool isCompleted() const { return m_completed.loadAcquire() != 0; }
    QString localFile() const { return m_localFile; }

signals:
    void taskCompleted(QString url, QString fileName);
    void waitForTimeoutAborted();

public slots:
    // While the task has not completed: abandon the waiting GET and start it over.
    void onReStart();

private:
    QString readSubtype(QNetworkAccessManager& manager);
    // One pass of the download step; false when it must start over.
    bool downloadOnce(QNetworkAccessManager& manager, const QString& subtype);
    void complete(const QString& path, bool ok);

    QString m_url;
    QString m_subtype;
    QString m_localFile;
    QAtomicInt m_completed {0};
    QAtomicInt m_restart {0};
};

#endif // DOWNLOADTASK_H
