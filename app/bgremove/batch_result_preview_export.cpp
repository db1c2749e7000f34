// The batch grid: exporting cells, the 50-image message and clearing.
#include "bgremove/batch_result_preview.h"
#include "ui_batch_result_preview.h"

#include "analytics/ganalytics.h"
#include "bgremove/cutoutexportpath.h"
#include "bgremove/thumbnail_for_graphics_wd.h"
#include "board/controller/wbboardcontroller.h"
#include "dialogs/messagedialog.h"
#include "dialogs/openfolderorfiledialog.h"
#include "media/image_utils.h"
#include "shell/backendlink/errordialog.h"
#include "shell/settings/imagesetting.h"
#include "shell/settings/product.h"
#include "shell/settings/runningstate.h"
#include "shell/settings/storagepath.h"
#include "shell/widgets/lostoutputfolder.h"
#include "shell/widgets/shell_utils.h"
#include "shell/windows/detailwindow.h"
#include "utils.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QListWidget>
#include <QMutexLocker>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <cmath>

namespace {
// Exports finished cut-outs through the cells' boards, and also shows the limit message and
// empties the grid. A single export and Export All both go through exportCell(), and the board's
// outcome comes back in onchangeExportState(), where m_singleExport decides between a dialog and
// the batch countdown. In a batch, cellExportEnded() lowers the remaining count and times the next
// step until finishBatchExport() reports. clearAll() joins the worker before it deletes the cells.
constexpr int kPrepared = 66666666;
constexpr int kExportGapMs = 50;

bool isSuccess(int code)
{
    return code == 0 || code == kPrepared;
}

// Falls back to the given widget when there is no work window or it is hidden, so a dialog is not
// tied to a window the user cannot see.
QWidget* dialogParent(QWidget* fallback)
{
    DetailWindow* work = DetailWindow::instance();
    return work && work->isVisible() ? static_cast<QWidget*>(work) : fallback;
}
}

void Batch_result_preview::onExportImage(QString srcpath, QString destpath)
{
    const QPointer<Thumbnail_for_graphics_wd> cell = senderCell();
    if (!cell)
        return;
    GAnalytics::instance()->sendEvent(QStringLiteral("batch_cutout_export_one"));
    // The notice waits for its OK; the cell may go meanwhile.
    const QPointer<Batch_result_preview> self(this);
    report_lost_output_folder(ExportOutput::Picture, dialogParent(window()));
    if (!self || !cell)
        return;
    // Set after the notice, because other slots can run while it is open and onchangeExportState()
    // goes by this flag.
    m_singleExport = true;
    // exportCell() refuses a cell that is not marked as exporting, and this slot does not set the
    // mark: the cell must carry it when it emits the signal. On failure no report will come, so
    // the progress is ended here.
    if (!exportCell(cell, srcpath, destpath, 0)) {
        cell->onExportProgress(100);
        cell->setExporting(false);
    }
}

void Batch_result_preview::onBatchExportImages()
{
    m_singleExport = false;
    m_exportFailures.clear();
    m_lastExported.clear();
    QList<Thumbnail_for_graphics_wd*> collected;
    m_exportSkipped = 0;
    for (Thumbnail_for_graphics_wd* cell : cells()) {
        if (!cell->isValid())
            continue;
        // A waiting cell's board holds the source picture, which is no cut-out.
        if (isSuccess(cell->currentResultCode()) && !cell->currentResultPath().isEmpty())
            collected.append(cell);
        else
            ++m_exportSkipped;
    }
    m_exportRemaining = m_exportTotal = collected.size();
    // With no cut-out to write, listeners still get the end signal, but no dialog opens.
    if (collected.isEmpty()) {
        emit sExportComplete();
        return;
    }
    // All cells are marked before the first step, since exportNext() finds its work by this mark
    // alone.
    for (Thumbnail_for_graphics_wd* cell : collected) {
        cell->setExporting(true);
        cell->onExportProgress(5);
    }
    scheduleNextExport();
}

QString Batch_result_preview::exportDestination(const QString& srcPath, const QString& resultPath) const
{
    return cutout_export_path(srcPath, resultPath);
}

// True means the board has started and its outcome will arrive in onchangeExportState(). After
// false no such report follows, so the caller must end the cell's export itself.
bool Batch_result_preview::exportCell(Thumbnail_for_graphics_wd* cell, const QString& srcPath,
                                      const QString& resultPath, int memoryWait)
{
    if (!isLiveCell(cell) || !cell->isExporting() || !cell->getBoard() || cell->getBoard()->isExportBusy())
        return false;
    const QString destination = exportDestination(srcPath, resultPath);
    // The folder first: the free space of a folder that cannot be made says nothing.
    const QString folderFailure = cutout_export_folder_failure(destination);
    if (!folderFailure.isEmpty()) {
        // Export All names the pictures it could not write at its end.
        if (m_singleExport)
            MessageDialog::information(folderFailure, QUrl(), dialogParent(window()));
        return false;
    }
    if (!check_disk_has_free_space(destination)) {
        MessageDialog::information(tr("The process failed due to insufficient disk space."), QUrl(),
                                   dialogParent(window()));
        return false;
    }
    // No empty file holds the name meanwhile: the finished picture claims
    // the first free name when it is written.
    cell->getBoard()->startExport(destination, LoadExportSourceTask, memoryWait);
    return true;
}

void Batch_result_preview::scheduleNextExport()
{
    // A timer the grid owns: it cannot fire once the grid is gone, and a
    // newer export run drops the step of an older one.
    const int generation = m_generation.loadAcquire();
    QTimer::singleShot(kExportGapMs, this, [this, generation]() {
        if (generation == m_generation.loadAcquire())
            exportNext();
    });
}

void Batch_result_preview::exportNext()
{
    // Drops a timed step that comes due after a single export has taken over or the countdown has
    // ended.
    if (m_singleExport || m_exportRemaining <= 0)
        return;
    Thumbnail_for_graphics_wd* next = nullptr;
    for (Thumbnail_for_graphics_wd* cell : cells()) {
        if (cell->isValid() && cell->isExporting()) {
            next = cell;
            break;
        }
    }
    if (!next) {
        // Cells closed during the export: what is left cannot be written.
        m_exportRemaining = 1;
        cellExportEnded(nullptr, -1, QString());
        return;
    }
    // A cell that cannot start is booked as failed at once, which moves the run on to the next.
    if (!exportCell(next, next->getFilePath(), next->currentResultPath(), 0))
        cellExportEnded(next, -1, QString());
}

void Batch_result_preview::onchangeExportState(int retCode, bool bCancel, QString destPath)
{
    Q_UNUSED(bCancel)
    auto* cell = qobject_cast<Thumbnail_for_graphics_wd*>(sender());
    if (m_singleExport) {
        if (cell) {
            cell->onExportProgress(100);
            cell->setExporting(false);
        }
        close_child_dialogs(DetailWindow::instance());
        if (retCode != 0) {
            show_error_dialog(QString::number(retCode), dialogParent(window()));
            return;
        }
        OpenFolderOrFileDialog dialog(destPath, dialogParent(window()), 0);
        dialog.setMessage(tr("Congratulations! The file has been successfully exported."));
        dialog.exec();
        return;
    }
    // A cell closed during its export is passed as null: it is not touched any more, but its turn
    // is still counted.
    cellExportEnded(isLiveCell(cell) ? cell : nullptr, retCode, destPath);
}

void Batch_result_preview::cellExportEnded(Thumbnail_for_graphics_wd* cell, int retCode, const QString& destPath)
{
    if (cell) {
        cell->onExportProgress(100);
        // Clearing the mark moves the batch on; exportNext() would otherwise pick the same cell
        // again.
        cell->setExporting(false);
        if (retCode != 0)
            m_exportFailures.append(QFileInfo(cell->getFilePath()).fileName());
    } else if (retCode != 0) {
        // An empty entry keeps the failure count right where there is no file name to show;
        // finishBatchExport() leaves it out of the list of names.
        m_exportFailures.append(QString());
    }
    if (retCode == 0 && !destPath.isEmpty())
        m_lastExported = destPath;
    // Computed before the count drops: of 4 pictures the first gives 1 - 3/4, so 25, and the last
    // gives 100. The lower bound of 1 rules out a division by zero.
    const double done = 1.0 - double(m_exportRemaining - 1) / std::max(1, m_exportTotal);
    emit sExportCompleteProgress(int(std::lround(done * 100)));
    --m_exportRemaining;
    if (m_exportRemaining > 0) {
        scheduleNextExport();
        return;
    }
    finishBatchExport();
}

void Batch_result_preview::finishBatchExport()
{
    // Cells that never got their turn lose their progress layer.
    for (Thumbnail_for_graphics_wd* cell : cells()) {
        if (cell->isExporting()) {
            cell->onExportProgress(100);
            cell->setExporting(false);
        }
    }
    emit sExportComplete();
    close_child_dialogs(DetailWindow::instance());
    if (!m_exportFailures.isEmpty()) {
        QStringList names = m_exportFailures;
        // The number of failures is taken from the full list, the names from this copy. Failures
        // of "a.png" and one empty entry out of 5 read as 2 of 5, with one name below.
        names.removeAll(QString());
        const QString text = tr("%1 of %2 images could not be exported.").arg(m_exportFailures.size()).arg(m_exportTotal)
                             + (names.isEmpty() ? QString() : QStringLiteral("<br/>") + names.join(QStringLiteral(", ")))
                             + (m_exportSkipped > 0 ? QStringLiteral("<br/>") + skippedText() : QString());
        MessageDialog::information(text, QUrl(), dialogParent(window()));
        return;
    }
    OpenFolderOrFileDialog dialog(m_lastExported, dialogParent(window()), 1);
    dialog.setFolderStyleSheet();
    dialog.setMessage(m_exportSkipped > 0 ? skippedText()
                                          : tr("Congratulations! The file has been successfully exported."));
    dialog.exec();
}

// Export All says how many pictures it wrote and how many it could not,
// each count in its own sentence so each takes its language's plural.
QString Batch_result_preview::skippedText() const
{
    // m_exportTotal leaves the skipped cells out. Of 12 cells with 9 cut-outs and 2 failures, 7
    // were exported and 3 had no cut-out.
    return tr("%n files were exported.", nullptr, m_exportTotal - m_exportFailures.size()) + QLatin1Char(' ')
           + tr("%n files were not written because they have no cut-out.", nullptr, m_exportSkipped);
}

void Batch_result_preview::onShowLimit()
{
    // The signal can come again while the message is up; a second dialog is not stacked on the
    // first.
    if (m_limitDialogOpen)
        return;
    m_limitDialogOpen = true;
    MessageDialog::information(tr("You can process up to %1 files simultaneously.If you have additional files to "
                                  "upload, please <u>contact us</u> for assistance.")
                                   .arg(kMaxCells),
                               QUrl(product::supportMailUrl()), dialogParent(window()));
    m_limitDialogOpen = false;
    updateCounts();
}

void Batch_result_preview::onCleanResult()
{
    clearAll();
}

void Batch_result_preview::clearAll()
{
    threadStop();
    m_thread->wait();
    // Raised only after the join: the last job of the old worker could otherwise post a call that
    // carries the new generation and outlives its cells.
    m_generation.fetchAndAddOrdered(1);
    // Takes m_mutex through cells(), so it has to stay outside the locked block below.
    releaseSharedBackground();
    QList<QWidget*> widgets;
    {
        QMutexLocker locker(&m_mutex);
        m_cells.clear();
        m_running = false;
        for (int row = 0; row < ui->listWidget->count(); ++row) {
            if (QWidget* widget = ui->listWidget->itemWidget(ui->listWidget->item(row)))
                widgets.append(widget);
        }
    }
    // Closed cells still waiting for their close job go too; deleting a cell
    // joins its board's worker, so no board reads a background after this.
    qDeleteAll(widgets);
    ui->listWidget->clear();
    m_retiredBackgrounds.clear();
    m_dispatchedCount = 0;
    // Marks that no request has gone out yet, so the next batch begins with a full pause.
    m_lastRequestAt.storeRelease(-1);
    m_finishedBackgroundCount.storeRelease(0);
    m_checkedCount = 0;
    m_checkedPendingCount = 0;
    m_clipType = false;
    m_startPressed = false;
    m_exportRemaining = 0;
    m_exportTotal = 0;
    m_exportSkipped = 0;
    RunningState::instance()->batchRetryRunning = false;
}
