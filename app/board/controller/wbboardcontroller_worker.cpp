// The board's worker thread: its task queue, the task codes and the pauses.
#include "board/controller/wbboardcontroller.h"
#include "board/scene/wbgraphicsscene.h"

#include <QFile>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QVector>
#include <QtConcurrent/QtConcurrentMap>

#include <algorithm>
#include <utility>

#if defined(__SANITIZE_THREAD__)
#include <sanitizer/tsan_interface.h>
#endif

bool WbBoardController::isStopping() const
{
    return m_stopping.loadAcquire() != 0 || (m_worker && m_worker->isStopped());
}

void WbBoardController::startLoadImage(const QString& path, bool bEdit,
                                       WbBoardControllerThreadEvent t, const QSize& thumbnailsize)
{
    // A cut-out board takes its edit image once; later it reloads (task 5).
    if (t == LoadImageTask && m_boardMode != 0 && !m_editPath.isEmpty())
        return;
    {
        QMutexLocker locker(&m_queueMutex);
        m_taskQueue.append(t);
        m_editLoad = bEdit;
        if (thumbnailsize.width() > 0)
            m_thumbnailSize = thumbnailsize;
        if (bEdit)
            m_editPath = path;
        else if (t == LoadBackgroundTask)
            m_backgroundPath = path;
        else if (t != PrepareBackgroundTask)
            m_secondPath = path;
    }
    startWorker();
}

void WbBoardController::queueTask(int code)
{
    QMutexLocker locker(&m_queueMutex);
    m_taskQueue.append(code);
}

void WbBoardController::queueTaskAndStart(int code)
{
    queueTask(code);
    startWorker();
}

int WbBoardController::pendingTaskCount() const
{
    QMutexLocker locker(&m_queueMutex);
    return m_taskQueue.size();
}

bool WbBoardController::isWorking() const
{
    QMutexLocker locker(&m_queueMutex);
    return m_running || !m_taskQueue.isEmpty();
}

void WbBoardController::startWorker()
{
    {
        QMutexLocker locker(&m_queueMutex);
        if (m_running || isStopping())
            return;
        m_running = true;
    }
    // A run that decided to end may still be leaving its thread.
    m_worker->wait();
    m_worker->start(QThread::InheritPriority);
}

void WbBoardController::threadCallbackFunc()
{
    for (;;) {
        int code = 0;
        {
            QMutexLocker locker(&m_queueMutex);
            if (m_taskQueue.isEmpty() || isStopping()) {
                m_running = false;
                return;
            }
            code = m_taskQueue.takeFirst();
            m_runningTask = code;
        }
        m_takenTasks.fetchAndAddOrdered(1);
        const bool last = runTask(code);
        QMutexLocker locker(&m_queueMutex);
        m_runningTask = -1;
        if (last) {
            m_running = false;
            return;
        }
    }
}

// Runs one task; true ends the run.
bool WbBoardController::runTask(int code)
{
    switch (code) {
    case LoadImageTask:
        runLoadTask();
        return false;
    case ExportOverlayTask:
        return runOverlayExportTask();
    case RenderExportTask:
        return runRenderExportTask();
    case LoadExportSourceTask:
        return runExportSourceTask();
    case ImageEffectTask:
        applyImageEffect();
        return false;
    case LoadBackgroundTask:
        runBackgroundLoadTask();
        return false;
    case MergeBrushTask:
        if (WbGraphicsScene* scene = m_activeScene)
            scene->merge();
        emit sMergeChanged();
        return false;
    case ReloadEditImageTask:
        runReloadTask();
        return false;
    case ChangeColorTask: {
        QMutexLocker locker(&m_backgroundLock);
        replaceImage(m_preparedBackground, nullptr);
        emit sThreadChangeColor();
        return false;
    }
    case ChangeSizeTask: {
        runChangeSizeTask(targetSize(), true);
        // Announced even without a background, so the view's updates come back.
        emit sThreadChangeSize();
        return false;
    }
    case PrepareBackgroundTask:
        prepareBackground();
        emit sThreadAddBgImg();
        return false;
    case ChangeCropSizeTask:
        runChangeSizeTask(m_cropSize, false);
        emit sThreadChangeCropSize();
        return false;
    case MattingOverlayTask:
        emit sThreadDepartMatImg();
        return false;
    default:
        // Codes above 12 are taken and ignored.
        return false;
    }
}

void WbBoardController::runLoadTask()
{
    bool editLoad = false;
    QString path;
    QSize size;
    {
        // The GUI thread writes the task inputs under the queue lock.
        QMutexLocker locker(&m_queueMutex);
        editLoad = m_editLoad;
        path = editLoad ? m_editPath : m_secondPath;
        size = editLoad ? m_thumbnailSize : QSize();
    }
    QImage* image = loadImg(path, size);
    keepDisplayForm(image);
    if (editLoad) {
        m_editStateSaved = false;
        installImage(m_editImage, image);
    } else {
        QMutexLocker locker(&m_queueMutex);
        m_overlayLoads.append(image);
    }
    emit sThreadAddImg();
    pause(1000 * m_waitSeconds);
}

namespace {
// QtConcurrent hands the strips to its pool and joins them inside Qt, where
// ThreadSanitizer cannot see it; in that build the hand-over is told to it,
// or every pixel would read as a race.
void handOver([[maybe_unused]] void* token)
{
#if defined(__SANITIZE_THREAD__)
    __tsan_release(token);
#endif
}

void takeOver([[maybe_unused]] void* token)
{
#if defined(__SANITIZE_THREAD__)
    __tsan_acquire(token);
#endif
}

// The premultiplied form of a picture, in strips on several threads: it is
// the last step before a result is shown.
QImage premultiplied(const QImage& image)
{
    QImage display(image.size(), QImage::Format_ARGB32_Premultiplied);
    if (display.isNull())
        return display;
    const uchar* in = image.constBits();
    uchar* out = display.bits();
    const qsizetype inLine = image.bytesPerLine();
    const qsizetype outLine = display.bytesPerLine();
    const int width = image.width();
    constexpr int kRowsPerStrip = 128;
    QVector<int> strips;
    for (int y = 0; y < image.height(); y += kRowsPerStrip)
        strips.append(y);
    const int height = image.height();
    char handOverToken = 0;
    char* token = &handOverToken;
    handOver(token);
    QtConcurrent::blockingMap(strips, [=](int first) {
        takeOver(token);
        for (int y = first; y < std::min(first + kRowsPerStrip, height); ++y) {
            const auto* source = reinterpret_cast<const QRgb*>(in + y * inLine);
            auto* target = reinterpret_cast<QRgb*>(out + y * outLine);
            // A cut-out is mostly clear or opaque: those pixels need no arithmetic.
            for (int x = 0; x < width; ++x) {
                const QRgb pixel = source[x];
                const int alpha = qAlpha(pixel);
                target[x] = alpha == 255 ? pixel : alpha == 0 ? 0 : qPremultiply(pixel);
            }
        }
        handOver(token);
    });
    takeOver(token);
    return display;
}
} // namespace

// A picture with alpha is shown premultiplied: converting it here keeps a
// large picture's conversion off the GUI thread when it becomes a pixmap.
void WbBoardController::keepDisplayForm(const QImage* image)
{
    QImage display;
    if (image && image->format() == QImage::Format_ARGB32)
        display = premultiplied(*image);
    QMutexLocker locker(&m_queueMutex);
    m_displayForm = display;
    m_displayFormKey = display.isNull() ? 0 : image->cacheKey();
}

QImage WbBoardController::takeDisplayForm(const QImage& image)
{
    QMutexLocker locker(&m_queueMutex);
    const bool matches = !m_displayForm.isNull() && m_displayFormKey == image.cacheKey();
    m_displayFormKey = 0;
    QImage display = std::exchange(m_displayForm, QImage());
    return matches ? display : image;
}

void WbBoardController::runReloadTask()
{
    emit sshowLoading(false);
    bool editLoad = false;
    QString path;
    QSize size;
    {
        QMutexLocker locker(&m_queueMutex);
        editLoad = m_editLoad;
        path = m_editPath;
        size = m_thumbnailSize;
    }
    if (editLoad) {
        if (m_editStateSaved && m_resultImage)
            m_editStateSaved = false;
        clearResultImages();
        installImage(m_editImage, loadImg(path, size));
    }
    m_editImageReloaded = true;
    emit sReloadEditImg();
    installImage(m_processedImage, nullptr);
}

// The GUI thread reads the pictures while the next load or reload may
// already run here: each is swapped under the queue lock the GUI copies it
// under, and the old one goes only after that.
void WbBoardController::installImage(QImage*& slot, QImage* image)
{
    QImage* old = nullptr;
    {
        QMutexLocker locker(&m_queueMutex);
        old = std::exchange(slot, image);
    }
    if (old != image)
        delete old;
}

QImage* const& WbBoardController::pictureSlot(Picture which) const
{
    switch (which) {
    case Picture::Result:
        return m_resultImage;
    case Picture::Processed:
        return m_processedImage;
    case Picture::ManualEdit:
        return m_manualEditImage;
    case Picture::EffectSource:
        return m_effectSourceImage;
    case Picture::Edit:
        break;
    }
    return m_editImage;
}

QImage WbBoardController::firstPictureCopy(std::initializer_list<Picture> order) const
{
    QMutexLocker locker(&m_queueMutex);
    for (Picture which : order) {
        if (const QImage* picture = pictureSlot(which))
            return *picture;
    }
    return QImage();
}

QImage WbBoardController::latestImageCopy() const
{
    return firstPictureCopy({Picture::Processed, Picture::ManualEdit, Picture::Result, Picture::Edit});
}

void WbBoardController::pause(int milliseconds)
{
    if (milliseconds <= 0)
        return;
    // The stop is checked under the same lock the destructor wakes with, so
    // no wake-up is missed.
    QMutexLocker locker(&m_waitMutex);
    if (isStopping())
        return;
    m_waitCondition.wait(&m_waitMutex, ulong(milliseconds));
}

bool WbBoardController::waitForMemory()
{
    double used = m_memoryProbe();
    const qint64 available = m_availableMemory() / 1024;
    const double limit = (available > 0 && available < 2) ? double(available) : 2.0;
    if (used <= limit)
        return true;
    for (int pass = 0;; ++pass) {
        if (isStopping())
            return false;
        if (pass > 10)
            return true;
        pause(1000 * m_waitSeconds);
        used = m_memoryProbe();
        if (used < limit) {
            pause(500 * m_waitSeconds);
            used = m_memoryProbe();
        }
        if (used <= limit)
            return true;
    }
}

double WbBoardController::processMemoryGB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        return 0;
    const QString text = QString::fromLatin1(status.readAll());
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("VmRSS:\\s*(\\d+)\\s*kB")).match(text);
    const double kib = match.hasMatch() ? match.captured(1).toDouble() : 0;
    return kib / 1024 / 1024;
}
