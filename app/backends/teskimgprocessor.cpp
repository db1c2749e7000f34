/*
 * Loads the local image library at run time, starts its jobs and turns its C callbacks into Qt
 * signals. A start method passes file paths in and returns an id. The result arrives later in a
 * free function, which finds the object through a global pointer under a read lock and emits the
 * matching signal. When the library or one of its entry points is missing, the start methods make
 * up an id and report the failure from the event loop instead. The service keys kept here are
 * separate from this and have their own mutex.
 */
#include "backends/teskimgprocessor.h"

#include "backends/api_requests.h"

#include <QCoreApplication>
#include <QPointer>
#include <QReadWriteLock>
#include <QTimer>

#include "settings/datafolders.h"

namespace {

// The process-wide instance. Callbacks hold the read lock while they emit, so
// the destructor (write lock) cannot finish under a callback in flight, and a
// callback arriving after it finds no instance and drops its result.
QReadWriteLock g_instanceLock;
// The library's callbacks carry no context argument, so this pointer is their only way to reach
// the object.
TeskImgProcessor* g_instance = nullptr;

void onRemoveWatermarkResult(int callbackId, int errorCode, const char* resultFile)
{
    // A directly connected slot runs while this lock is held. It must not delete the processor,
    // because the destructor would wait for the write lock forever.
    QReadLocker locker(&g_instanceLock);
    if (g_instance)
        emit g_instance->sUpdateRemoveWatermarkResult(callbackId, errorCode, QString::fromLocal8Bit(resultFile));
}

// The result path is in the local 8-bit encoding, like the paths sent in, but the error text is
// UTF-8. Both become QStrings before the emit, so queued receivers do not depend on the library's
// buffers; a null pointer gives an empty string.
void onImageMattingResult(int callbackId, int errorCode, const char* resultFile, const char* errorInfo)
{
    QReadLocker locker(&g_instanceLock);
    if (g_instance)
        emit g_instance->sUpdateImageMattingResult(callbackId, errorCode, QString::fromLocal8Bit(resultFile),
                                                   QString::fromUtf8(errorInfo));
}

void onFullSegmentationResult(int callbackId, int errorCode, const char* resultFile, const char* errorInfo)
{
    QReadLocker locker(&g_instanceLock);
    if (g_instance)
        emit g_instance->sUpdateFullSegmentationResult(callbackId, errorCode, QString::fromLocal8Bit(resultFile),
                                                       QString::fromUtf8(errorInfo));
}

void onScribbleSegmentationResult(int callbackId, int errorCode, const char* resultFile, const char* errorInfo)
{
    QReadLocker locker(&g_instanceLock);
    if (g_instance)
        emit g_instance->sUpdateScribbleSegmentationResult(callbackId, errorCode, QString::fromLocal8Bit(resultFile),
                                                           QString::fromUtf8(errorInfo));
}

template <typename Fn>
bool resolveInto(QLibrary& library, const char* name, Fn& target)
{
    target = reinterpret_cast<Fn>(library.resolve(name));
    if (!target)
        qWarning("[TeskImgProcessor] entry point missing: %s", name);
    return target != nullptr;
}

} // namespace

TeskImgProcessor::TeskImgProcessor(QObject* parent)
    : TeskImgProcessor(defaultLibraryFile(), parent)
{
}

TeskImgProcessor::TeskImgProcessor(const QString& libraryFile, QObject* parent)
    : QObject(parent)
{
    {
        // The pointer is published before load() registers the callbacks, so an early result finds
        // its object. The lock is dropped first, or a callback during load() would block on it.
        QWriteLocker locker(&g_instanceLock);
        g_instance = this;
    }
    load(libraryFile);
}

TeskImgProcessor::~TeskImgProcessor()
{
    // Closed before the write lock is taken: callbacks need the read lock, and a close that waited
    // for one of them would otherwise hang.
    closeAliSDK();
    QWriteLocker locker(&g_instanceLock);
    // A processor created later may have replaced the pointer; that one stays in place.
    if (g_instance == this)
        g_instance = nullptr;
    // The library stays loaded: its threads may still hold our callbacks.
}

TeskImgProcessor* TeskImgProcessor::instance()
{
    // The lock covers only the reading of the pointer. The caller has to make sure that the object
    // outlives its use.
    QReadLocker locker(&g_instanceLock);
    return g_instance;
}

QString TeskImgProcessor::defaultLibraryFile()
{
    // Only the program's own folder: a library found in the working directory
    // could be anybody's code.
    return QCoreApplication::applicationDirPath() + QStringLiteral("/" PICTUREMILL_LIBRARY_FILE);
}

void TeskImgProcessor::load(const QString& libraryFile)
{
    m_library.setFileName(libraryFile);
    if (!m_library.load()) {
        qWarning("[TeskImgProcessor] cannot load %s: %s", qUtf8Printable(libraryFile),
                 qUtf8Printable(m_library.errorString()));
        // Returning here skips the callback registration, the condition that the start methods
        // test before they call into the library.
        return;
    }

    // Unlike &&, the &= below does not stop at a failure, so one run looks up the whole list and
    // logs each missing name.
    bool all = true;
    all &= resolveInto(m_library, "removeWatermarkBymask", m_removeWatermarkBymask);
    all &= resolveInto(m_library, "removeWatermarkByGdapi", m_removeWatermarkByGdapi);
    all &= resolveInto(m_library, "removeWatermarkByAli", m_removeWatermarkByAli);
    all &= resolveInto(m_library, "mattingByGdapi", m_mattingByGdapi);
    all &= resolveInto(m_library, "mpersonByGdapi", m_mpersonByGdapi);
    all &= resolveInto(m_library, "mproductByGdapi", m_mproductByGdapi);
    all &= resolveInto(m_library, "mgraphsByGdapi", m_mgraphsByGdapi);
    all &= resolveInto(m_library, "mheadByGdapi", m_mheadByGdapi);
    all &= resolveInto(m_library, "mpassportByGdapi", m_mpassportByGdapi);
    all &= resolveInto(m_library, "mattingByAliApi", m_mattingByAliApi);
    all &= resolveInto(m_library, "initLogPath", m_initLogPath);
    all &= resolveInto(m_library, "initCachePath", m_initCachePath);
    all &= resolveInto(m_library, "setRemoveWatermarkResultCallback", m_setRemoveWatermarkResultCallback);
    all &= resolveInto(m_library, "setImageMattingResultCallback", m_setImageMattingResultCallback);
    all &= resolveInto(m_library, "initAliSDK", m_initAliSDK);
    all &= resolveInto(m_library, "closeAliSDK", m_closeAliSDK);
    all &= resolveInto(m_library, "fullSegmentationByAliApi", m_fullSegmentationByAliApi);
    all &= resolveInto(m_library, "setFullSegmentationResultCallback", m_setFullSegmentationResultCallback);
    all &= resolveInto(m_library, "scribbleSegmentationByAliApi", m_scribbleSegmentationByAliApi);
    all &= resolveInto(m_library, "setScribbleSegmentationResultCallback", m_setScribbleSegmentationResultCallback);

    // Callbacks are registered only with a full table, and the flag is set last. That one flag
    // lets the start methods use their pointers without testing them for null.
    if (all) {
        m_setRemoveWatermarkResultCallback(&onRemoveWatermarkResult);
        m_setImageMattingResultCallback(&onImageMattingResult);
        m_setFullSegmentationResultCallback(&onFullSegmentationResult);
        m_setScribbleSegmentationResultCallback(&onScribbleSegmentationResult);
        m_callbacksRegistered = true;
    }

    // The library shares the web clients' service log.
    if (m_initLogPath)
        m_initLogPath(api_log_path().toUtf8().constData());
    // The path calls test their own pointers because they run even when some other name is
    // missing. The UTF-8 buffer is a temporary that lasts only until the call returns.
    if (m_initCachePath)
        m_initCachePath(data_folders::cache().toUtf8().constData());
}

int TeskImgProcessor::mattingByAliApi(const QString& imageFile, int modelId)
{
    if (!m_callbacksRegistered)
        return answerUnavailable(&TeskImgProcessor::sUpdateImageMattingResult);
    // The encoded path is a temporary too: its pointer is valid during this call and no longer.
    return m_mattingByAliApi(imageFile.toLocal8Bit().constData(), modelId);
}

int TeskImgProcessor::fullSegmentationByAliApi(const QString& imageFile)
{
    if (!m_callbacksRegistered)
        return answerUnavailable(&TeskImgProcessor::sUpdateFullSegmentationResult);
    return m_fullSegmentationByAliApi(imageFile.toLocal8Bit().constData());
}

int TeskImgProcessor::scribbleSegmentationByAliApi(const QString& imageFile, const QString& maskFile, bool flag)
{
    if (!m_callbacksRegistered)
        return answerUnavailable(&TeskImgProcessor::sUpdateScribbleSegmentationResult);
    return m_scribbleSegmentationByAliApi(imageFile.toLocal8Bit().constData(),
                                          maskFile.toLocal8Bit().constData(), flag);
}

int TeskImgProcessor::removeWatermarkBymask(const QString& sourceFile, const QString& maskFile)
{
    if (!m_callbacksRegistered) {
        // This result signal has no error text and so does not fit ResultSignal; the delayed
        // answer is written out here instead of going through answerUnavailable.
        const int id = nextUnavailableId();
        QPointer<TeskImgProcessor> self(this);
        QTimer::singleShot(0, [self, id] {
            if (self)
                emit self->sUpdateRemoveWatermarkResult(id, kLibraryUnavailable, QString());
        });
        return id;
    }
    return m_removeWatermarkBymask(sourceFile.toLocal8Bit().constData(), maskFile.toLocal8Bit().constData());
}

int TeskImgProcessor::nextUnavailableId()
{
    // The first call fetches 0 and gives 1; a fetched 946655999 gives 946656000, and the next call
    // starts again at 1. Relaxed order is enough, as the counter guards no other data.
    static QAtomicInt counter(0);
    // Inside the range the pages accept, so the request is tracked like any other.
    return 1 + (counter.fetchAndAddRelaxed(1) % 946656000);
}

// Takes the signal as a member pointer, so the matting and both segmentation methods share one
// failure path.
int TeskImgProcessor::answerUnavailable(ResultSignal signal)
{
    const int id = nextUnavailableId();
    const QString info = tr("The local image library is not available.");
    // Becomes null if the processor is deleted before the timer fires, and the answer is then
    // dropped. The timer needs a running event loop in the calling thread.
    QPointer<TeskImgProcessor> self(this);
    // Answered from the caller's event loop once it has stored the id; a
    // request that can never start must not leave its page waiting.
    QTimer::singleShot(0, [self, signal, id, info] {
        if (self)
            emit(self.data()->*signal)(id, kLibraryUnavailable, QString(), info);
    });
    return id;
}

void TeskImgProcessor::initAliSDK(const QString& accessKey, const QString& accessKeySecret)
{
    // Depends on its own entry point and not on the callback flag; without it the call does
    // nothing.
    if (m_initAliSDK)
        m_initAliSDK(accessKey.toLocal8Bit().constData(), accessKeySecret.toLocal8Bit().constData());
}

void TeskImgProcessor::closeAliSDK()
{
    // The destructor comes through here as well, so a missing entry point must be tolerated.
    if (m_closeAliSDK)
        m_closeAliSDK();
}

void TeskImgProcessor::setServiceKey(const QString& key)
{
    // One mutex guards the keys and the limit flag, since the cut-out worker reads keys while
    // other threads may set them.
    QMutexLocker locker(&m_keyMutex);
    m_serviceKey = key;
}

void TeskImgProcessor::setDeepApiKey(const QString& key)
{
    QMutexLocker locker(&m_keyMutex);
    m_deepApiKey = key;
}

void TeskImgProcessor::setBriaApiToken(const QString& token)
{
    QMutexLocker locker(&m_keyMutex);
    m_briaApiToken = token;
}

void TeskImgProcessor::setBriaLimit(bool limit)
{
    QMutexLocker locker(&m_keyMutex);
    m_briaLimit = limit;
}

QString TeskImgProcessor::serviceKey() const
{
    // The returned copy is made before the mutex is released. A later change of the key does not
    // reach callers that already hold one.
    QMutexLocker locker(&m_keyMutex);
    return m_serviceKey;
}

QString TeskImgProcessor::deepApiKey() const
{
    QMutexLocker locker(&m_keyMutex);
    return m_deepApiKey;
}

QString TeskImgProcessor::briaApiToken() const
{
    QMutexLocker locker(&m_keyMutex);
    return m_briaApiToken;
}

bool TeskImgProcessor::briaLimit() const
{
    // Even a bool needs the lock: reading it while another thread writes would be a data race.
    QMutexLocker locker(&m_keyMutex);
    return m_briaLimit;
}
