#ifndef BGREMOVE_BATCH_RESULT_PREVIEW_H
#define BGREMOVE_BATCH_RESULT_PREVIEW_H

#include "shell/widgets/stdthread.h"
#include "widgets/stdwidget.h"

#include <QAtomicInt>
#include <QElapsedTimer>
#include <QList>
#include <QMutex>
#include <QQueue>
#include <QSharedPointer>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace Ui {
class Batch_result_preview;
}
class QImage;
class QListWidget;
class QListWidgetItem;
class Thumbnail_for_graphics_wd;

enum BatchJobType {
    LoadThumbnail = 0,
    RemoveBackground = 1,
    BackgroundPhoto = 2,
    ChangeSize = 3,
    ChangeColour = 4,
    TryAgain = 6,
    CloseCell = 7,
};

// One queued job of the batch results' worker.
struct BatchJob {
    int type = LoadThumbnail;
    QSize size;
    QString colour;
    QString backgroundFile;
    QString sourcePath;
    Thumbnail_for_graphics_wd* cell = nullptr;
    QListWidgetItem* item = nullptr;
    // The cut-out goes to a web service (Mode II), not the local library.
    bool toService = false;
};

// The batch result grid of the cut-out working page: one cell with its own
// board per image (at most 50), and the job queue its worker thread works
// off: cut-outs paced one a second, retries, background, colour and size for
// every cell, closing cells. Cut-outs are asked of the working page.
class Batch_result_preview : public StdWidget, public threadRunClass
{
    Q_OBJECT
public:
    static constexpr int kMaxCells = 50;

    explicit Batch_result_preview(QWidget* parent = nullptr);
    ~Batch_result_preview() override;

    // Cells added but not yet handed to a cut-out.
    int undispatchedCount() const;
    // Whether Start must stay disabled for the current selection.
    bool isStartBlocked() const;

    void addImages(const QStringList& files);
    void clearAll();
    int updateCounts();
    int pendingCount() const;
    void queueNextWaiting();
    // Every cell shows its result or its failure.
    bool allCellsCompleted() const;

    QList<Thumbnail_for_graphics_wd*> cells() const;
    QListWidget* listWidget() const;
    int checkedCount() const { return m_checkedCount; }
    bool clipType() const { return m_clipType; }
    // Pauses of the worker in milliseconds: removal pacing, retry hand-off,
    // between cells of a background change. Tests shorten them.
    void setPacing(int removalMs, int retryMs, int perCellMs);

    void threadCallbackFunc() override;
    void threadStop() override;

public slots:
    void onBatchAddImages(QStringList files);
    void onBatchRemoveInit(int callBackId, QString srcPath, bool isInit);
    void onBatchRemoveResultChange(int callBackId, QString srcPath, QString resultPath, int res, QString errorInfo);
    void onBatchUseMode(bool bClipType);
    void onBatchStartClicked();
    void onBatchCancleClicked();
    void onBatchChangeBg(QString fileName);
    void onBatchChangeColor(QString color);
    void onBatchChangeSize(QSize size);
    void onBatchExportImages();
    void onchangeExportState(int retCode, bool bCancel, QString destPath);
    void onShowLimit();
    void onReloadComplete();
    void onCheckedComplete(bool bChecked);
    void onFinishBatchChangeBg();
    void onReport();
    void onCloseThumbnail();

signals:
    void sDoRemoveBg(QString srcPath);
    void sBatchTryAgain(QString srcPath);
    void sCompletedCount(int count, int err = 0);
    void sBatchTotalCount(int count);
    void sAllComplete(int count);
    void sCheckedNumber(int count);
    void sExportCompleteProgress(int precent);
    void sExportComplete();
    void sFinishBatchBg();
    void sReport(QString errInfo);
    void sReUpload();
    void sShowLimit();
    void sCleanResult();

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void onExportImage(QString srcpath, QString destpath);
    void onTryAgain(QString srcpath, Thumbnail_for_graphics_wd* thumbnailGraphicsWd);
    void onCleanResult();

private:
    Thumbnail_for_graphics_wd* createCell(const QString& name, const QString& file);
    void createBoard(Thumbnail_for_graphics_wd* cell, const QString& name);
    void loadCellThumbnail(const BatchJob& job);
    void enqueue(const BatchJob& job);
    void startWorker();
    bool pause(int milliseconds) const;
    // Time left until the next cut-out request may go out: the pacing runs
    // from the previous request, beside its work, not after its result.
    int pacingLeft(bool toService) const;
    void markRequestSent();
    bool isStopRequested() const;
    // Runs fn on the GUI thread later, unless the batch was cleared meanwhile.
    void post(std::function<void()> fn);
    bool runJob(const BatchJob& job);
    bool runPerCell(const std::function<void(Thumbnail_for_graphics_wd*)>& fn, int pauseMs);
    void dispatchRemoval(const BatchJob& job);
    void installBackground(const QSharedPointer<QImage>& image);
    void closeCellJob(const BatchJob& job);
    bool isLiveCell(Thumbnail_for_graphics_wd* cell) const;
    Thumbnail_for_graphics_wd* senderCell() const;
    void releaseSharedBackground();
    void afterCheckChange();
    void afterResult(Thumbnail_for_graphics_wd* cell, bool retryClicked);
    void failForWantOfLogin();

    bool exportCell(Thumbnail_for_graphics_wd* cell, const QString& srcPath, const QString& resultPath,
                    int memoryWait);
    QString exportDestination(const QString& srcPath, const QString& resultPath) const;
    void scheduleNextExport();
    void exportNext();
    void cellExportEnded(Thumbnail_for_graphics_wd* cell, int retCode, const QString& destPath);
    void finishBatchExport();
    QString skippedText() const;

    Ui::Batch_result_preview* ui;
    QSize m_cellSize {120, 120};
    std::unique_ptr<Stdthread> m_thread;
    QAtomicInt m_stopRequested {0};
    QQueue<BatchJob> m_jobs;
    bool m_running = false;
    QList<Thumbnail_for_graphics_wd*> m_cells;
    // The photo behind every cell; earlier ones stay until the cells go,
    // since a board's worker may still be reading them.
    QSharedPointer<QImage> m_sharedBackground;
    QList<QSharedPointer<QImage>> m_retiredBackgrounds;
    bool m_singleExport = true;
    int m_exportRemaining = 0;
    int m_exportTotal = 0;
    // Cells Export All left out: they hold no cut-out.
    int m_exportSkipped = 0;
    QStringList m_exportFailures;
    QString m_lastExported;
    int m_dispatchedCount = 0;
    mutable QMutex m_mutex;
    QAtomicInt m_finishedBackgroundCount {0};
    int m_checkedCount = 0;
    bool m_clipType = false;
    bool m_startPressed = false;
    int m_checkedPendingCount = 0;
    bool m_limitDialogOpen = false;
    // The Login window a Mode II cell opened is still up.
    bool m_loginOpen = false;
    QAtomicInt m_generation {0};
    QElapsedTimer m_pacingClock;
    QAtomicInteger<qint64> m_lastRequestAt {-1};
    int m_removalPauseMs = 1000;
    int m_retryPauseMs = 500;
    int m_perCellPauseMs = 100;
};

#endif // BGREMOVE_BATCH_RESULT_PREVIEW_H
