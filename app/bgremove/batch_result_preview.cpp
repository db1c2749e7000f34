// The batch grid: cells, boards and the worker's job queue.
#include "bgremove/batch_result_preview.h"
#include "ui_batch_result_preview.h"

#include "backends/cacheimagefile.h"
#include "backends/imagemagickapi.h"
#include "bgremove/thumbnail_for_graphics_wd.h"
#include "board/controller/wbboardcontroller.h"
#include "board/view/wbboardview.h"
#include "shell/backendlink/signingate.h"
#include "shell/settings/runningstate.h"
#include "shell/widgets/shell_utils.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QImage>
#include <QImageReader>
#include <QListWidget>
#include <QMutexLocker>
#include <QPointer>
#include <QScrollBar>
#include <QThread>
#include <QVariant>

namespace {
// Builds the grid for a batch of pictures and runs its cut-outs, retries, background, colour and
// size changes and closings through one queue. GUI slots enqueue a BatchJob; threadCallbackFunc()
// takes jobs in order on the worker, which does the pausing and hands cell and board work back
// through post(). m_mutex guards the queue, the running flag and the list of live cells.
// addImages() lifts the thread's stopped flag so that jobs can run; clearAll() joins the worker
// and voids the calls it still has posted.
constexpr int kPauseSliceMs = 20;
// A request reaches its web service a little after the grid asks for it,
// not always equally late: this much more between two keeps the spacing the
// service sees at the full pause. The local library is asked at once.
constexpr int kSendJitterMs = 50;
}

Batch_result_preview::Batch_result_preview(QWidget* parent)
    : StdWidget(parent)
    , ui(new Ui::Batch_result_preview)
    , m_thread(new Stdthread)
{
    ui->setupUi(this);
    resize(847, 533);
    ui->listWidget->setWrapping(true);
    ui->listWidget->setFlow(QListView::LeftToRight);
    ui->listWidget->setSpacing(11);
    ui->listWidget->setResizeMode(QListView::Adjust);
    ui->listWidget->setSelectionMode(QAbstractItemView::NoSelection);
    ui->listWidget->setFocusPolicy(Qt::NoFocus);
    ui->listWidget->verticalScrollBar()->setStyleSheet(QStringLiteral(
        "QScrollBar::handle:vertical {background: #D9D9D9; border-radius: 4px;}"
        "QScrollBar:vertical{ width: 8px; }"
        "QScrollBar::add-page:vertical,QScrollBar::sub-page:vertical{ background:none; }"
        "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical{ background:#F1F4F8; }"));
    m_thread->setRunClass(this);
    m_pacingClock.start();
    connect(this, &Batch_result_preview::sShowLimit, this, &Batch_result_preview::onShowLimit);
    connect(this, &Batch_result_preview::sCleanResult, this, &Batch_result_preview::onCleanResult);
}

Batch_result_preview::~Batch_result_preview()
{
    // The worker is stopped and joined before anything it reads goes away.
    m_thread->setStopped(true);
    m_stopRequested.storeRelease(1);
    m_thread->quit();
    m_thread->wait();
    // clearAll() still uses m_thread and the list widget, so both must outlive it. It also deletes
    // the cells with their boards, ahead of the ImageMagick shutdown.
    clearAll();
    imageMagickApi::terminate();
    m_thread->setRunClass(nullptr);
    m_thread.reset();
    delete ui;
}

QListWidget* Batch_result_preview::listWidget() const
{
    return ui->listWidget;
}

// Returns a copy taken under the lock, so a caller can loop over it while cells close. The mutex
// is not recursive: calling this or isLiveCell() with m_mutex held would deadlock.
QList<Thumbnail_for_graphics_wd*> Batch_result_preview::cells() const
{
    QMutexLocker locker(&m_mutex);
    return m_cells;
}

// The worker reads these plain ints without a lock, so set them before any job is queued.
void Batch_result_preview::setPacing(int removalMs, int retryMs, int perCellMs)
{
    m_removalPauseMs = removalMs;
    m_retryPauseMs = retryMs;
    m_perCellPauseMs = perCellMs;
}

int Batch_result_preview::undispatchedCount() const
{
    return ui->listWidget->count() - m_dispatchedCount;
}

// Start needs a selection with nothing pending in it: 0 checked is blocked, 3 checked with 1
// pending is blocked, 3 checked with 0 pending is free.
bool Batch_result_preview::isStartBlocked() const
{
    return !(m_checkedPendingCount <= 0 && m_checkedCount != 0);
}

void Batch_result_preview::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        setWindowTitle(tr("Form"));
    StdWidget::changeEvent(event);
}

void Batch_result_preview::onBatchAddImages(QStringList files)
{
    addImages(files);
    emit sBatchTotalCount(ui->listWidget->count());
}

void Batch_result_preview::addImages(const QStringList& files)
{
    if (files.isEmpty())
        return;
    // An empty list means a new batch, so counters and mode go back to their start values.
    // clearAll() leaves the thread stopped, hence setStopped(false) comes after it; the other way
    // round startWorker() would refuse the jobs.
    if (ui->listWidget->count() == 0)
        clearAll();
    if (ui->listWidget->count() >= kMaxCells) {
        emit sShowLimit();
        return;
    }
    m_thread->setStopped(false);
    for (const QString& file : files) {
        // Tested again for each file because the list grows inside the loop: with 48 rows and 5
        // files, two cells are added, the message is sent once and the last three files are left
        // out.
        if (ui->listWidget->count() >= kMaxCells) {
            emit sShowLimit();
            break;
        }
        const QString name = QStringLiteral("%1_thumbnail_wd").arg(ui->listWidget->count());
        Thumbnail_for_graphics_wd* cell = createCell(name, file);
        {
            QMutexLocker locker(&m_mutex);
            m_cells.append(cell);
        }
        // The board must exist before the load, since loadCellThumbnail() gives up on a cell
        // without one.
        createBoard(cell, name);
        BatchJob job;
        job.type = LoadThumbnail;
        job.sourcePath = file;
        job.cell = cell;
        loadCellThumbnail(job);
        auto* item = new QListWidgetItem(ui->listWidget);
        item->setSizeHint(m_cellSize);
        ui->listWidget->setItemWidget(item, cell);
    }
    queueNextWaiting();
}

Thumbnail_for_graphics_wd* Batch_result_preview::createCell(const QString& name, const QString& file)
{
    auto* cell = new Thumbnail_for_graphics_wd(nullptr);
    cell->setBoardName(name);
    cell->setFixedSize(m_cellSize);
    cell->setCellSize(m_cellSize);
    cell->setFilePath(file);
    cell->setClipMode(m_clipType);
    connect(cell, &Thumbnail_for_graphics_wd::sCloseThumbnail, this, &Batch_result_preview::onCloseThumbnail);
    connect(cell, &Thumbnail_for_graphics_wd::sExportImage, this, &Batch_result_preview::onExportImage);
    connect(cell, &Thumbnail_for_graphics_wd::sTryAgain, this, &Batch_result_preview::onTryAgain);
    connect(cell, &Thumbnail_for_graphics_wd::schangeExportState, this, &Batch_result_preview::onchangeExportState);
    connect(cell, &Thumbnail_for_graphics_wd::sReloadComplete, this, &Batch_result_preview::onReloadComplete);
    connect(cell, &Thumbnail_for_graphics_wd::sChecked, this, &Batch_result_preview::onCheckedComplete);
    connect(cell, &Thumbnail_for_graphics_wd::sReport, this, &Batch_result_preview::onReport);
    connect(cell, &Thumbnail_for_graphics_wd::sReUpload, this, &Batch_result_preview::sReUpload);
    return cell;
}

void Batch_result_preview::createBoard(Thumbnail_for_graphics_wd* cell, const QString& name)
{
    auto* board = new WbBoardController(cell, name, false);
    connect(board, &WbBoardController::sFinishBC, this, &Batch_result_preview::onFinishBatchChangeBg);
    board->setBoardMode(2);
    board->setFrameColor(QStringLiteral("#9C9C9C"));
    board->setFrameOption(1);
    board->setDelegateFlagsOn(8192);
    board->setDelegateFlagsOff(19456);
    board->setItemLocked(true);
    board->init();
    board->setPageSize(m_cellSize);
    board->setFitMargin(1);
    if (board->view()) {
        board->view()->setWheelEnabled(false);
        // A cell draws a few pixels: a plain viewport from the start, so
        // showing it never builds an OpenGL context on the GUI thread.
        board->view()->setOpenGLViewport(false);
    }
    board->setViewBackgroundColor(QStringLiteral("#FFFFFF"));
    board->setReduceLargeBackground(true);
    cell->setBoard(board);
}

void Batch_result_preview::loadCellThumbnail(const BatchJob& job)
{
    Thumbnail_for_graphics_wd* cell = job.cell;
    if (!cell || !cell->isValid() || !cell->getBoard())
        return;
    cell->getBoard()->setColourBackground(false);
    const QString copy = to_cache_image_file(job.sourcePath, false);
    // The thumbnail size also marks the board as a cell's: exports read the
    // full picture from its file.
    cell->getBoard()->startLoadImage(copy, true, LoadImageTask, m_cellSize);
    // Lets the window react while a long list loads, for about 100 ms at most. Other slots can
    // therefore run between two files of addImages().
    QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
}

// Looks the pointer up in m_cells before dereferencing it, so a delayed call may pass a cell that
// has been deleted since. Null, closed and unknown cells all give false.
bool Batch_result_preview::isLiveCell(Thumbnail_for_graphics_wd* cell) const
{
    QMutexLocker locker(&m_mutex);
    return cell && m_cells.contains(cell) && cell->isValid();
}

Thumbnail_for_graphics_wd* Batch_result_preview::senderCell() const
{
    auto* cell = qobject_cast<Thumbnail_for_graphics_wd*>(sender());
    return isLiveCell(cell) ? cell : nullptr;
}

// ---- the worker ----

void Batch_result_preview::enqueue(const BatchJob& job)
{
    {
        // The worker finds the queue empty and clears m_running under this same lock. Either it
        // still sees this job, or startWorker() sees the flag down and begins a new run.
        QMutexLocker locker(&m_mutex);
        m_jobs.enqueue(job);
    }
    startWorker();
}

void Batch_result_preview::startWorker()
{
    {
        QMutexLocker locker(&m_mutex);
        if (m_running || m_thread->isStopped())
            return;
        m_running = true;
    }
    // A run that found the queue empty may still be leaving its thread.
    m_thread->wait();
    // Starting a thread that is still running does nothing. Without the join above, m_running
    // could stay true with no worker behind it, and later jobs would wait in vain.
    m_thread->start(QThread::InheritPriority);
}

// Asks for a stop and drops the waiting jobs, but does not wait: the job in hand ends at its next
// check. A caller that needs the worker gone must join it too, as clearAll() does.
void Batch_result_preview::threadStop()
{
    m_stopRequested.storeRelease(1);
    {
        QMutexLocker locker(&m_mutex);
        m_jobs.clear();
    }
    if (m_thread)
        m_thread->setStopped(true);
}

bool Batch_result_preview::isStopRequested() const
{
    return m_stopRequested.loadAcquire() != 0;
}

// Sleeps in short slices, so a stop cuts even a one-second pause short after about 20 ms. False
// means stopped; a pause of 0 returns at once and still reports a stop.
bool Batch_result_preview::pause(int milliseconds) const
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < milliseconds) {
        if (isStopRequested())
            return false;
        QThread::msleep(std::min<qint64>(kPauseSliceMs, milliseconds - timer.elapsed()));
    }
    return !isStopRequested();
}

int Batch_result_preview::pacingLeft(bool toService) const
{
    // With a pause of 1000 ms and the last request at 10000, a clock reading of 10400 leaves 600
    // ms for the local library and 650 for a service; from 11050 on both get 0. Before the first
    // request the value is -1 and the full pause applies.
    const qint64 last = m_lastRequestAt.loadAcquire();
    if (last < 0)
        return m_removalPauseMs;
    const qint64 gap = m_removalPauseMs + (toService ? kSendJitterMs : 0);
    return int(qBound<qint64>(0, last + gap - m_pacingClock.elapsed(), gap));
}

void Batch_result_preview::markRequestSent()
{
    m_lastRequestAt.storeRelease(m_pacingClock.elapsed());
}

void Batch_result_preview::post(std::function<void()> fn)
{
    // The generation is read when the call is posted and compared when it runs. Posted in
    // generation 4 and reached after clearAll() has made it 5, the call is dropped, as its cell
    // pointers may be dead by then. Calls that do run keep their posting order.
    const int generation = m_generation.loadAcquire();
    QMetaObject::invokeMethod(
        this,
        [this, generation, fn]() {
            if (generation == m_generation.loadAcquire())
                fn();
        },
        Qt::QueuedConnection);
}

void Batch_result_preview::threadCallbackFunc()
{
    // Clears the stop request left by an earlier run; the check below would otherwise end this one
    // with jobs still queued.
    m_stopRequested.storeRelease(0);
    for (;;) {
        BatchJob job;
        {
            QMutexLocker locker(&m_mutex);
            if (m_jobs.isEmpty() || isStopRequested()) {
                m_running = false;
                return;
            }
            job = m_jobs.dequeue();
        }
        if (!runJob(job)) {
            QMutexLocker locker(&m_mutex);
            // This way out must lower the flag as well, or startWorker() would take the worker for
            // running and start no other.
            m_running = false;
            return;
        }
    }
}

// Board work and signals go to the GUI thread (boards and cells live there);
// the worker paces them. False ends the run.
bool Batch_result_preview::runJob(const BatchJob& job)
{
    switch (job.type) {
    case LoadThumbnail:
        post([this, job]() { loadCellThumbnail(job); });
        return true;
    case RemoveBackground:
        // A pause cut short sends nothing. The job still returns true, because the loop in
        // threadCallbackFunc() sees the stop request itself.
        if (pause(pacingLeft(job.toService)))
            post([this, job]() { dispatchRemoval(job); });
        return true;
    case BackgroundPhoto: {
        // A count above zero means some boards have reported an earlier background and others have
        // not. The new photo is then dropped, not put off, so the two rounds of reports do not
        // mix.
        if (m_finishedBackgroundCount.loadAcquire() != 0)
            return true;
        QImageReader reader(job.backgroundFile);
        reader.setAutoTransform(true);
        auto image = QSharedPointer<QImage>::create(reader.read().convertToFormat(QImage::Format_ARGB32));
        // The photo is decoded once, here on the worker, and shared by all cells. Posted ahead of
        // the per-cell calls, it is in place when the first of them runs.
        post([this, image]() { installBackground(image); });
        return runPerCell(
            [this](Thumbnail_for_graphics_wd* cell) {
                WbBoardController* board = cell->getBoard();
                if (!board || !m_sharedBackground)
                    return;
                board->setColourBackground(false);
                // The board gets a bare pointer; the grid keeps the photo alive through
                // m_sharedBackground and later m_retiredBackgrounds.
                board->setBackgroundImage(m_sharedBackground.data());
            },
            m_perCellPauseMs);
    }
    case ChangeSize:
        return runPerCell(
            [job](Thumbnail_for_graphics_wd* cell) {
                WbBoardController* board = cell->getBoard();
                if (!board)
                    return;
                // A size of 0 x 0 asks for each picture's own size: a 1920 x 1080 source goes back
                // to that, while 800 x 600 is applied to every board alike.
                const QSize size = job.size == QSize(0, 0) ? board->sourceImageSize() : job.size;
                board->startChangeSize(size, true);
            },
            0);
    case ChangeColour:
        post([this]() { releaseSharedBackground(); });
        return runPerCell(
            [job](Thumbnail_for_graphics_wd* cell) {
                if (WbBoardController* board = cell->getBoard()) {
                    board->setColourBackground(true);
                    board->startChangeColor(job.colour);
                }
            },
            m_perCellPauseMs);
    case TryAgain:
        if (isStopRequested())
            return false;
        post([this, job]() {
            markRequestSent();
            emit sBatchTryAgain(job.sourcePath);
        });
        // Holds back the next job after a retry, so that several retries clicked in a row go out
        // spaced.
        return pause(m_retryPauseMs);
    case CloseCell:
        if (isStopRequested())
            return false;
        post([this, job]() { closeCellJob(job); });
        return true;
    default:
        return true;
    }
}

bool Batch_result_preview::runPerCell(const std::function<void(Thumbnail_for_graphics_wd*)>& fn, int pauseMs)
{
    // Works from a snapshot, so cells added later are not touched. Each call checks its cell again
    // on the GUI thread, because it may have closed since. At 100 ms a cell, 50 cells take about
    // five seconds, and a stop ends the round between two cells.
    const QList<Thumbnail_for_graphics_wd*> snapshot = cells();
    for (Thumbnail_for_graphics_wd* cell : snapshot) {
        if (isStopRequested())
            return false;
        post([this, cell, fn]() {
            if (isLiveCell(cell))
                fn(cell);
        });
        if (pauseMs > 0 && !pause(pauseMs))
            return false;
    }
    return true;
}

void Batch_result_preview::dispatchRemoval(const BatchJob& job)
{
    // The cell closed while its job waited. Its turn passes to the next waiting cell, or the chain
    // would stop here.
    if (!isLiveCell(job.cell)) {
        queueNextWaiting();
        return;
    }
    if (job.cell->isClipMode()) {
        // A Mode II cell takes the retry path, which checks the login and queues a TryAgain job.
        // That job stamps the request time when it is really sent, so nothing is stamped here.
        onTryAgain(job.sourcePath, job.cell);
    } else {
        markRequestSent();
        emit sDoRemoveBg(job.sourcePath);
    }
    ++m_dispatchedCount;
}

void Batch_result_preview::installBackground(const QSharedPointer<QImage>& image)
{
    releaseSharedBackground();
    m_sharedBackground = image;
}

void Batch_result_preview::releaseSharedBackground()
{
    // Boards let go of the photo first, then it moves to the retired list instead of being freed.
    // clearAll() empties that list after the cells are deleted.
    for (Thumbnail_for_graphics_wd* cell : cells()) {
        if (cell->isValid() && cell->getBoard())
            cell->getBoard()->freeBackgroundImage();
    }
    if (m_sharedBackground)
        m_retiredBackgrounds.append(m_sharedBackground);
    m_sharedBackground.reset();
}

void Batch_result_preview::queueNextWaiting()
{
    BatchJob job;
    {
        QMutexLocker locker(&m_mutex);
        // Callback id -2 marks a waiting cell, and isAssemble one whose job is already queued.
        // Only the first waiting cell counts: with A, B and C waiting, one call claims A, a second
        // finds A claimed and adds nothing, and B is claimed once A's id has changed. This keeps
        // one cut-out in the queue at a time.
        Thumbnail_for_graphics_wd* next = nullptr;
        for (Thumbnail_for_graphics_wd* cell : qAsConst(m_cells)) {
            if (cell->isValid() && cell->currentCallbackId() == -2) {
                next = cell;
                break;
            }
        }
        if (!next || next->property("isAssemble").toBool())
            return;
        next->setProperty("isAssemble", true);
        job.type = RemoveBackground;
        job.sourcePath = next->getFilePath();
        job.cell = next;
        job.toService = next->isClipMode();
    }
    RunningState::instance()->batchRetryRunning = true;
    RunningState::instance()->batchRetryUsed = true;
    // Called after the lock is released, since enqueue() takes m_mutex itself.
    enqueue(job);
}

void Batch_result_preview::onTryAgain(QString srcpath, Thumbnail_for_graphics_wd* thumbnailGraphicsWd)
{
    if (!isLiveCell(thumbnailGraphicsWd))
        return;
    // The web cut-out needs an account. One Login window decides for every
    // cell waiting for Mode II: after a login they go on one by one; closed
    // without one, they end with their failure.
    if (!SignInGate::isSignedIn()) {
        // Gives up the claim, so queueNextWaiting() can pick this cell again once the login is
        // settled.
        thumbnailGraphicsWd->setProperty("isAssemble", false);
        if (m_loginOpen)
            return;
        m_loginOpen = true;
        // The cell may be closed while the Login window is up. The pointer is then null,
        // isLiveCell() says no, and the next waiting cell gets the turn.
        QPointer<Thumbnail_for_graphics_wd> cell(thumbnailGraphicsWd);
        SignInGate::run(
            this,
            [this, srcpath, cell] {
                m_loginOpen = false;
                if (isLiveCell(cell))
                    onTryAgain(srcpath, cell);
                else
                    queueNextWaiting();
            },
            [this] {
                m_loginOpen = false;
                failForWantOfLogin();
            });
        return;
    }
    thumbnailGraphicsWd->setCurrentCallbackId(-2);
    BatchJob job;
    job.type = TryAgain;
    // Only the path goes into the job. Closing the cell before the worker gets here leaves no
    // stale pointer behind.
    job.sourcePath = srcpath;
    enqueue(job);
}

// No Mode II request can go out without an account: every cell waiting for
// one goes back to the failure it had, or fails as a refused request would,
// and offers Try again. Mode I cells go on.
void Batch_result_preview::failForWantOfLogin()
{
    constexpr int kUnauthorized = 401;
    for (Thumbnail_for_graphics_wd* cell : cells()) {
        if (!cell->isValid() || !cell->isClipMode() || cell->isCompleted() || cell->callbackId(true) != -2)
            continue;
        cell->setProperty("isAssemble", false);
        cell->setProperty("retryCilked", false);
        if (!cell->restoreFailure())
            cell->showFailure(kUnauthorized, QString());
        // Not waiting any more: only Try again sends it.
        cell->setCurrentCallbackId(-1);
        if (cell->isClipMode() == m_clipType)
            cell->setCheckVisible(false);
    }
    queueNextWaiting();
}

void Batch_result_preview::onBatchChangeBg(QString fileName)
{
    BatchJob job;
    job.type = BackgroundPhoto;
    job.backgroundFile = fileName;
    enqueue(job);
}

void Batch_result_preview::onBatchChangeColor(QString color)
{
    BatchJob job;
    job.type = ChangeColour;
    job.colour = color;
    enqueue(job);
}

void Batch_result_preview::onBatchChangeSize(QSize size)
{
    BatchJob job;
    job.type = ChangeSize;
    job.size = size;
    enqueue(job);
}

void Batch_result_preview::onFinishBatchChangeBg()
{
    // With 3 cells the third report resets the count and emits the signal. The test is >= because
    // cells can close after reporting: if one of 5 does so after four reports, the last report
    // makes 5 against 4 cells.
    const int finished = m_finishedBackgroundCount.fetchAndAddOrdered(1) + 1;
    if (finished >= cells().size()) {
        m_finishedBackgroundCount.storeRelease(0);
        emit sFinishBatchBg();
    }
}

// ---- closing cells ----

void Batch_result_preview::onCloseThumbnail()
{
    auto* cell = senderCell();
    if (!cell)
        return;
    BatchJob job;
    job.type = CloseCell;
    job.cell = cell;
    {
        QMutexLocker locker(&m_mutex);
        for (int row = 0; row < ui->listWidget->count(); ++row) {
            QListWidgetItem* item = ui->listWidget->item(row);
            if (ui->listWidget->itemWidget(item) == cell) {
                // The row disappears at once, but the cell is deleted later by closeCellJob():
                // this slot runs inside the cell's own signal, where deleting the sender would
                // pull it from under its caller.
                item->setHidden(true);
                job.item = item;
                break;
            }
        }
        m_cells.removeAll(cell);
        cell->setValid(false);
    }
    if (cell->isChecked()) {
        // Takes the cell out of the selection counts. With 4 checked and 2 of them pending,
        // closing a checked unfinished cell gives 3 and 1, closing a finished one 3 and 2.
        m_checkedCount = std::max(0, m_checkedCount - 1);
        if (!cell->isCompleted())
            m_checkedPendingCount = std::max(0, m_checkedPendingCount - 1);
    }
    // Closing the last cell still at work ends the batch's work.
    if (allCellsCompleted())
        RunningState::instance()->batchRetryRunning = false;
    afterCheckChange();
    enqueue(job);
}

void Batch_result_preview::afterCheckChange()
{
    if (m_clipType && !m_startPressed)
        emit sCheckedNumber(m_checkedCount);
    else
        updateCounts();
}

void Batch_result_preview::closeCellJob(const BatchJob& job)
{
    {
        QMutexLocker locker(&m_mutex);
        const int row = job.item ? ui->listWidget->row(job.item) : -1;
        // Without a row there is nothing to remove. After a stop the cell stays in the list, where
        // clearAll() finds and deletes it.
        if (row < 0 || isStopRequested())
            return;
        delete job.cell;
        // takeItem() hands the item over to the caller, so it has to be deleted here.
        delete ui->listWidget->takeItem(row);
    }
    ui->listWidget->update();
    emit sBatchTotalCount(ui->listWidget->count());
    afterCheckChange();
}
