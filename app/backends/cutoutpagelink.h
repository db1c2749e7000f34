#ifndef CUTOUTPAGELINK_H
#define CUTOUTPAGELINK_H

#include <QAtomicInt>
#include <QString>

class CPublicApi;
class QObject;

// What the cut-out worker needs of the background-removal working page. The
// worker calls it from its own thread, so every call must be safe from there.
class CutoutPageLink
{
public:
    virtual ~CutoutPageLink() = default;

    // A plain read of a flag set before any request starts.
    virtual bool isSingleMode() const = 0;
    // Announces a batch request before its result can arrive; ignored in single mode.
    virtual void batchRemoveInit(int callbackId, const QString& srcPath, bool isInit) = 0;
    // Keeps a local request id (1 to 946656000) for the current source.
    virtual void appendCallbackId(int callbackId) = 0;
    // Records a web request by its source path, so it can be found or cancelled.
    virtual void addApiRequest(const QString& sourcePath, CPublicApi* request) = 0;
    // The page object whose slot
    // DecidingImageMattingResult(int, QString, QString, QString, int)
    // receives a web client's result, queued on its own (GUI) thread.
    virtual QObject* cutoutResultReceiver() = 0;

    // The id of the current request, written by the worker's thread.
    void setCurrentCallbackId(int id) { m_currentCallbackId.storeRelease(id); }
    int currentCallbackId() const { return m_currentCallbackId.loadAcquire(); }

private:
    QAtomicInt m_currentCallbackId {0};
};

#endif // CUTOUTPAGELINK_H
