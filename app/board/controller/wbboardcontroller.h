#ifndef WBBOARDCONTROLLER_H
#define WBBOARDCONTROLLER_H

#include "board/controller/wbboardcontrollerthreadevent.h"
#include "board/document/wbdocumentcontainer.h"
#include "shell/widgets/stdthread.h"

#include <QAtomicInt>
#include <QList>
#include <QMutex>
#include <QSize>
#include <QString>
#include <QWaitCondition>
#include <functional>

// One editing board of a page: its scene, view, images and worker.
class WbBoardController : public WbDocumentContainer, public threadRunClass
{
    Q_OBJECT
public:
    WbBoardController(QObject* page, const QString& objectName, bool isSource = false);
    ~WbBoardController() override;

    // Worker thread and its task queue.
    void queueTask(int code);
    void queueTaskAndStart(int code);
    void threadCallbackFunc() override;
    void threadStop() override {}
    int waitSeconds() const { return m_waitSeconds; }
    void setWaitSeconds(int seconds) { m_waitSeconds = seconds; }
    int pendingTaskCount() const;
    int takenTaskCount() const { return m_takenTasks.loadAcquire(); }
    bool waitForMemory();
    // Resident memory of this process in GB.
    static double processMemoryGB();
    // Tests replace the memory probe and the available-memory query.
    void setMemoryProbe(std::function<double()> probe) { m_memoryProbe = std::move(probe); }
    void setAvailableMemoryQuery(std::function<qint64()> query) { m_availableMemory = std::move(query); }

    int boardMode() const { return m_boardMode; }
    void setBoardMode(int mode) { m_boardMode = mode; }
    QString frameColor() const { return m_frameColor; }
    void setFrameColor(const QString& color) { m_frameColor = color; }
    int frameOption() const { return m_frameOption; }
    void setFrameOption(int option) { m_frameOption = option; }
    int delegateFlagsOn() const { return m_delegateFlagsOn; }
    void setDelegateFlagsOn(int flags) { m_delegateFlagsOn = flags; }
    int delegateFlagsOff() const { return m_delegateFlagsOff; }
    void setDelegateFlagsOff(int flags) { m_delegateFlagsOff = flags; }
    double getImageRatio() const { return m_imageRatio; }
    void setImageRatio(double ratio) { m_imageRatio = ratio; }
    double fitScale() const { return m_fitScale; }
    void setFitScale(double scale) { m_fitScale = scale; }
    double firstFitScale() const { return m_firstFitScale; }
    void setFirstFitScale(double scale) { m_firstFitScale = scale; }
    // The view's horizontal scale relative to the fit scale; 1 without a view.
    double relativeScale() const;
    bool isSource() const { return m_isSource; }
    QObject* page() const { return m_page; }

signals:
    void zoomChanged(qreal zoom);
    void sEfficientSize(QSize size);
    void sMergeChanged();
    void sThreadChangeColor();
    void sThreadDepartMatImg();

private:
    void startWorker();
    bool runTask(int code);
    bool isStopping() const;
    void pause(int milliseconds);

    QObject* m_page = nullptr;
    double m_fitScale = 1.0;
    double m_imageRatio = 0;
    int m_boardMode = 0;
    double m_firstFitScale = 0;
    QString m_frameColor;
    int m_frameOption = -1;
    int m_delegateFlagsOn = 0;
    int m_delegateFlagsOff = 0;
    bool m_isSource = false;
    Stdthread* m_worker = nullptr;
    mutable QMutex m_queueMutex;
    QList<int> m_taskQueue;
    bool m_running = false;
    QAtomicInt m_stopping = 0;
    QAtomicInt m_takenTasks = 0;
    int m_waitSeconds = 1;
    QWaitCondition m_waitCondition;
    QMutex m_waitMutex;
    std::function<double()> m_memoryProbe;
    std::function<qint64()> m_availableMemory;
};

#endif // WBBOARDCONTROLLER_H
