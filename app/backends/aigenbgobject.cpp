/*
 * Passes segmentation jobs to TeskImgProcessor and keeps what is needed to make sense of the
 * answers. saveScribbleMasks stores the mask paths from which onScribbleSegmentationFile picks
 * one, and onScribbleResult matches each answer to the id kept for the erase or the restore
 * request. m_mutex guards the shared paths, ids and counters, but is released before image files
 * are written, the library is called or a signal is emitted.
 */
#include "backends/aigenbgobject.h"

#include "backends/cacheimagefile.h"
#include "backends/teskimgprocessor.h"

#include <QDateTime>
#include <QFile>
#include <QMutexLocker>

namespace {

// Writes image to path, never leaving an earlier file there to be taken for it.
void saveFresh(const QImage& image, const QString& path)
{
    QFile::remove(path);
    if (!image.save(path, "PNG"))
        qWarning("[AiGenBgObject] cannot write %s", qUtf8Printable(path));
}

} // namespace

AiGenBgObject::AiGenBgObject(QObject* parent)
    : QObject(parent)
{
    if (TeskImgProcessor* processor = TeskImgProcessor::instance())
        connect(processor, &TeskImgProcessor::sUpdateScribbleSegmentationResult, this,
                &AiGenBgObject::onScribbleResult);
}

void AiGenBgObject::onFullSegmentationFile(QString srcImageFilePath)
{
    const QString input = to_cache_image_file(srcImageFilePath, true);
    if (TeskImgProcessor* processor = TeskImgProcessor::instance())
        processor->fullSegmentationByAliApi(input);
}

void AiGenBgObject::onScribbleSegmentationFile(QString srcImageFilePath, bool bErase)
{
    QString mask;
    {
        QMutexLocker locker(&m_mutex);
        // Failures are counted per source: asking again for the same path keeps the count, a
        // different path starts it at 0.
        if (srcImageFilePath != m_sourcePath)
            m_retryCount = 0;
        m_sourcePath = srcImageFilePath;
        mask = bErase ? m_eraseMask : m_restoreMask;
    }
    const QString input = to_cache_image_file(srcImageFilePath, true);
    TeskImgProcessor* processor = TeskImgProcessor::instance();
    // The result is queued to this thread, so it cannot arrive before the id is kept.
    const int id = processor ? processor->scribbleSegmentationByAliApi(input, mask, false) : -1;
    QMutexLocker locker(&m_mutex);
    // Only this side's old result is dropped. Until its new answer arrives, a signal caused by the
    // other side carries an empty path for it.
    if (bErase) {
        m_eraseResult.clear();
        m_eraseId = id;
    } else {
        m_restoreResult.clear();
        m_restoreId = id;
    }
}

// With m_eraseId 7 and m_restoreId 8, callback 8 replaces only the restore path. An answer to an
// older request, say 5, changes neither, yet the stored pair is still emitted. A negative
// errorCode sends two empty paths and leaves the stored ones alone.
void AiGenBgObject::onScribbleResult(int callbackId, int errorCode, QString resultImgfile, QString errorInfo)
{
    QString erase;
    QString restore;
    {
        QMutexLocker locker(&m_mutex);
        m_errorCode = errorCode;
        m_errorInfo = errorInfo;
        if (errorCode < 0) {
            ++m_retryCount;
        } else {
            if (callbackId == m_eraseId)
                m_eraseResult = resultImgfile;
            else if (callbackId == m_restoreId)
                m_restoreResult = resultImgfile;
            erase = m_eraseResult;
            restore = m_restoreResult;
        }
    }
    emit sUpdateScribbleSegmentationResult(erase, restore);
}

void AiGenBgObject::saveScribbleMasks(const QImage* eraseMask, const QImage* restoreMask)
{
    const QString erasePath = eraseMask ? m_folder.filePath(QStringLiteral("erase.png")) : QString();
    const QString restorePath = restoreMask ? m_folder.filePath(QStringLiteral("reconver.png")) : QString();
    if (eraseMask)
        saveFresh(*eraseMask, erasePath);
    if (restoreMask)
        saveFresh(*restoreMask, restorePath);
    // The paths are published only after the files are written. A null mask stores an empty path,
    // which replaces the one from an earlier call.
    QMutexLocker locker(&m_mutex);
    m_eraseMask = erasePath;
    m_restoreMask = restorePath;
    m_eraseResult.clear();
    m_restoreResult.clear();
}

QString AiGenBgObject::saveMergedImage(const QImage* image)
{
    if (!image)
        return QString();
    {
        QMutexLocker locker(&m_mutex);
        // A null QImage has cache key 0, the same as the initial m_mergedKey, so a saved path must
        // exist before the keys mean anything.
        if (!m_mergedPath.isEmpty() && image->cacheKey() == m_mergedKey)
            return m_mergedPath;
    }
    const QString path = nextMergedPath();
    saveFresh(*image, path);
    QMutexLocker locker(&m_mutex);
    m_mergedKey = image->cacheKey();
    m_mergedPath = path;
    m_retryCount = 0;
    return path;
}

QString AiGenBgObject::nextMergedPath() const
{
    // Two saves within one millisecond must not share a file.
    qint64 ms = QDateTime::currentMSecsSinceEpoch();
    QString path;
    // If 1000_merge.png exists, 1001_merge.png is tried next, and so on to the first free name.
    do {
        path = m_folder.filePath(QString::number(ms++) + QStringLiteral("_merge.png"));
    } while (QFile::exists(path));
    return path;
}

void AiGenBgObject::clearResultPaths()
{
    QMutexLocker locker(&m_mutex);
    m_eraseResult.clear();
    m_restoreResult.clear();
}

int AiGenBgObject::errorCode() const
{
    QMutexLocker locker(&m_mutex);
    return m_errorCode;
}

QString AiGenBgObject::errorInfo() const
{
    QMutexLocker locker(&m_mutex);
    return m_errorInfo;
}

int AiGenBgObject::retryCount() const
{
    QMutexLocker locker(&m_mutex);
    return m_retryCount;
}

void AiGenBgObject::setRetryCount(int count)
{
    QMutexLocker locker(&m_mutex);
    m_retryCount = count;
}
