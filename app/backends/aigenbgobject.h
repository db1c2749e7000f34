#ifndef AIGENBGOBJECT_H
#define AIGENBGOBJECT_H

#include <QImage>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QTemporaryDir>

// Runs the local library's full and scribble segmentations for the
// background-removal workspace on a thread of its own. Scribble results are
// paired (latest erase with latest restore) and handed to the page; the masks
// and merged images it writes live in a temporary folder removed with it.
class AiGenBgObject : public QObject
{
    Q_OBJECT
public:
    explicit AiGenBgObject(QObject* parent = nullptr);

    // Called from the GUI thread while requests may be in flight.
    void saveScribbleMasks(const QImage* eraseMask, const QImage* restoreMask);
    QString saveMergedImage(const QImage* image);
    void clearResultPaths();

    int errorCode() const;
    QString errorInfo() const;
    int retryCount() const;
    void setRetryCount(int count);

    QString folderPath() const { return m_folder.path(); }

public slots:
    void onFullSegmentationFile(QString srcImageFilePath);
    void onScribbleSegmentationFile(QString srcImageFilePath, bool bErase);

signals:
    void sUpdateScribbleSegmentationResult(QString eraseResult, QString recoverResult);

private slots:
    void onScribbleResult(int callbackId, int errorCode, QString resultImgfile, QString errorInfo);

private:
    QString nextMergedPath() const;

    QTemporaryDir m_folder;
    mutable QMutex m_mutex; // everything below, shared with the GUI thread
    QString m_sourcePath;
    int m_eraseId = -1;
    int m_restoreId = -1;
    QString m_eraseResult;
    QString m_restoreResult;
    QString m_restoreMask;
    QString m_eraseMask;
    QString m_mergedPath;
    int m_errorCode = 0;
    QString m_errorInfo;
    int m_retryCount = 0;
    // Identity of the image last saved as merged: its cache key, which changes
    // with every new or modified image (an address could be reused).
    qint64 m_mergedKey = 0;
};

#endif // AIGENBGOBJECT_H
