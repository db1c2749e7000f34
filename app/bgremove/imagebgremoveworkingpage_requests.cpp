// Opening images, cut-out requests and their results, overlays, batch relay.
#include "bgremove/imagebgremoveworkingpage.h"
#include "ui_imagebgremoveworkingpage.h"

#include "backends/busyserviceretry.h"
#include "backends/cacheimagefile.h"
#include "backends/aigenbg.h"
#include "backends/aigenbgobject.h"
#include "backends/cpublicapi.h"
#include "backends/removebg.h"
#include "backends/removeimagebgobject.h"
#include "backends/teskimgprocessor.h"
#include "bgremove/batch_add_images_dlg.h"
#include "bgremove/batch_result_preview.h"
#include "bgremove/bgremoveglobals.h"
#include "bgremove/cutoutevents.h"
#include "board/controller/wbboardcontroller.h"
#include "board/tools/wbdrawingcontroller.h"
#include "cutout_panels/ai_recognition_wd.h"
#include "cutout_panels/manually_edit_wd.h"
#include "shell/backendlink/signingate.h"
#include "shell/settings/config.h"
#include "shell/settings/firstrun.h"
#include "shell/settings/imagesetting.h"
#include "shell/settings/runningstate.h"
#include "shell/settings/storagepath.h"
#include "shell/widgets/loadingwd.h"
#include "shell/widgets/newloadingwd.h"
#include "shell/widgets/shell_utils.h"
#include "shell/windows/mainwindow.h"

#include "analytics/ganalytics.h"
#include "dialogs/autoclosefloattip.h"
#include "dialogs/messagedialog.h"
#include "dropped_file.h"
#include "media/image_decodes_aside.h"
#include "start_folder.h"
#include "utils.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QMimeData>
#include <QPointer>
#include <QThreadPool>
#include <QTimer>

namespace {

// Counts as success beside 0 wherever results are judged. It marks results that no engine
// delivered: the file found by showPreparedResult, and the work file that Cancel passes to decide.
const int kPreparedCode = 66666666;
// The failure dialog of a re-cut: Report only, and closing it keeps the page.
const int kRecutFailureKind = 3;

// Cancel tells the engines apart by this range: an id from 2 to 946656000 belongs to a local job,
// and other ids are handled as web requests. The value -1, which stands for no current request,
// lies outside it.
bool isLocalJobId(int id)
{
    return id >= 2 && id <= 946656000;
}

// These codes mean the engine ran but found nothing to cut out. applyFailure answers them with a
// tip instead of the error dialog and leaves them out of the cutout_failed event.
bool isNoSubject(int code)
{
    return code == -1028 || code == -1023 || code == -1016;
}

QString imageFilter()
{
    return ImageBgRemoveWorkingPage::tr("Image Files")
           + QStringLiteral("(*.jpg *.jpeg *.png *.bmp *.webp *.tif *.tiff *.heic *.psd *.raw *.svg )");
}

} // namespace

void ImageBgRemoveWorkingPage::toast(const QString& text)
{
    AutoCloseFloatTip::message(window(), text, true, 2000);
}

QString ImageBgRemoveWorkingPage::processedPath() const
{
    // Requests, Cancel and the request book's web entries are keyed by this path. Code that starts
    // a request and code that gives it up must see the same m_bCutPart, or the key will not match.
    return m_bCutPart ? m_cutPartFile : m_workFile;
}

void ImageBgRemoveWorkingPage::showWorkingArea()
{
    if (ui->stackedWidget->currentWidget() == ui->page_removeBgWorking)
        return;
    ui->stackedWidget->setCurrentWidget(ui->page_removeBgWorking);
    // Lets the page change paint before the caller goes on, for up to 100 ms. Other pending
    // events, input included, are handled in here too, so callers must cope with slots running in
    // between.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
}

void ImageBgRemoveWorkingPage::onOpenFile(QString filePath, bool bSaveOpenPath)
{
    // Kept in a member because checkImportFile reads it again later, for instance when rerunCutout
    // checks the work file. It is set before the open, which already needs it.
    m_bSaveOpenPath = bSaveOpenPath;
    if (!openImageFile(filePath, bSaveOpenPath))
        return;
    // Mode and page change after the file was accepted, so a refused file leaves the user where
    // they were.
    setSingleMode(true);
    showWorkingArea();
}

void ImageBgRemoveWorkingPage::onSelectFiles(QStringList files)
{
    setSingleMode(false);
    showWorkingArea();
    // The total must count distinct paths, since onCompletedCount compares it with finished plus
    // failed pictures. The list a, b, a gives a total of 2.
    files.removeDuplicates();
    m_batchTotal = files.size();
    ui->total_lab->setText(QString::number(m_batchTotal));
    ui->exportBtn->setEnabled(false);
    emit sBatchAddImages(files);
}

bool ImageBgRemoveWorkingPage::confirmLeavingImage()
{
    return confirmLeavingWork(tr("You have unsaved changes that will be lost if you decide to continue."),
                              tr("Continue"));
}

ImageBgRemoveWorkingPage::FilePicker& ImageBgRemoveWorkingPage::filePicker()
{
    // One picker shared by all instances of the page. It is empty until setFilePicker is called,
    // and onAddFileClicked then falls back to the QFileDialog functions.
    static FilePicker picker;
    return picker;
}

void ImageBgRemoveWorkingPage::setFilePicker(FilePicker picker)
{
    filePicker() = std::move(picker);
}

void ImageBgRemoveWorkingPage::onAddFileClicked()
{
    const QString folder = start_folder(ImageSetting::instance()->getOpenDir(), StoragePath::instance()->moviesPath());

    if (!isSingleMode()) {
        const QStringList files = filePicker()
                                      ? filePicker()(this, tr("Choose"), folder, imageFilter(), true)
                                      : QFileDialog::getOpenFileNames(this, tr("Choose"), folder, imageFilter());
        // A cancelled dialog gives an empty list, and files.first() below needs at least one
        // entry.
        if (files.isEmpty())
            return;
        ImageSetting::instance()->setOpenDir(file_dir(files.first()));
        openBatchDialog(files);
        return;
    }

    if (!confirmLeavingImage())
        return;
    const QStringList picked = filePicker()
                                   ? filePicker()(this, tr("Open file"), folder, imageFilter(), false)
                                   : QStringList(QFileDialog::getOpenFileName(this, tr("Open file"), folder,
                                                                              imageFilter()));
    // value(0) yields an empty string for an empty list, which openChosenImage treats as a
    // cancelled choice.
    openChosenImage(picked.value(0));
}

void ImageBgRemoveWorkingPage::openChosenImage(const QString& file)
{
    // The web mode is swapped for the general one before the file is opened, because openImageFile
    // itself can start the cut-out and onRemoveBtnClicked reads the mode at that moment. If the
    // choice is cancelled or refused, the earlier mode is put back.
    Ai_recognition_wd* ai = ui->bg_edit_wd->getAiWd();
    const int mode = ai->getApiType();
    if (mode == Ai_recognition_wd::API_TYPE_CLIP)
        ai->setApiType(Ai_recognition_wd::API_TYPE_GENERAL);
    // Must be cleared before openImageFile, whose cut-out takes its path from processedPath: left
    // set, the old cropped part would be sent instead of the new image.
    m_bCutPart = false;
    if (file.isEmpty() || !openImageFile(file, true)) {
        ai->setApiType(mode);
        return;
    }
    // Reached once the new image is accepted. What was set for the previous picture (effects,
    // backgrounds, refine level, tool and brush) must not carry over to this one.
    resetEffects();
    ui->bg_repalce_wd->clearAll();
    ui->bg_change_wd->resetColorBtn();
    ui->bg_change_wd->stopSearch(true);
    ui->bg_change_wd->clearPhotoSelection();
    ui->bg_change_wd->resetRateBtns();
    g_refineLevel = 0;
    m_tipLabel->hide();
    WbDrawingController::instance()->setStylusTool(WbDrawingController::Selector);
    WbDrawingController::instance()->setBrushMode(0);
}

// Files dropped on the working area come in as Open file brings them.
bool ImageBgRemoveWorkingPage::takesDroppedFiles() const
{
    return ui->stackedWidget->currentWidget() != ui->imageBgRemoveHomePage && ui->addfileBtn->isEnabled();
}

void ImageBgRemoveWorkingPage::dragEnterEvent(QDragEnterEvent* event)
{
    if (!takesDroppedFiles() || first_dropped_file(event->mimeData()).isEmpty()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
}

void ImageBgRemoveWorkingPage::dropEvent(QDropEvent* event)
{
    if (!takesDroppedFiles() || first_dropped_file(event->mimeData()).isEmpty())
        return;
    QStringList files;
    // toLocalFile is empty for addresses that are not local files, so those are left out.
    for (const QUrl& url : event->mimeData()->urls()) {
        if (!url.toLocalFile().isEmpty())
            files.append(url.toLocalFile());
    }
    // The proposed action is accepted while the event is still alive. The timer below works on its
    // own copy of the paths, because the event and its mime data do not outlive this handler.
    event->acceptProposedAction();
    // After the drop has ended: the question and the checks may open dialogs.
    QTimer::singleShot(0, this, [this, files] {
        // A batch takes the whole list through the add dialog; single mode opens the first file
        // alone, after asking about unsaved work.
        if (!isSingleMode())
            openBatchDialog(files);
        else if (confirmLeavingImage())
            openChosenImage(files.first());
    });
}

bool ImageBgRemoveWorkingPage::checkImportFile(QString path, bool bSaveDir)
{
    // Sent before the format check, so refused formats are counted as well. A file named
    // photo.heic gives G_import_HEIC.
    GAnalytics::instance()->sendEvent(QStringLiteral("G_import_") + QFileInfo(path).suffix().toUpper());
    if (!is_supported_image_file(path)) {
        toast(tr("The format is not supported."));
        emit sStubbComplete(-1);
        return false;
    }
    // The folder is remembered when either the caller or the last onOpenFile asked for it, but not
    // for files under the cache path: the file dialog should not start in the program's own cache.
    if ((m_bSaveOpenPath || bSaveDir) && !path.contains(StoragePath::instance()->cachePath()))
        ImageSetting::instance()->setOpenDir(file_dir(path));
    // Start of the time measured for the cut-out events; decide and sendTimeCostEvents read it.
    m_elapsed.start();
    return true;
}

bool ImageBgRemoveWorkingPage::refuseImport(const QString& text)
{
    toast(text);
    emit sStubbComplete(-1);
    return false;
}

// Takes a file through its checks, then replaces the current image and starts what the home type
// calls for. True means that loading has begun, not that a result exists; cut-out results arrive
// later through onGetImageMattingResult.
bool ImageBgRemoveWorkingPage::openImageFile(QString path, bool bNewOpen)
{
    if (!checkImportFile(path, bNewOpen))
        return false;
    ui->bg_effect_wd->resetToDefaults();

    // The checks and the later work use the file returned here. The user's own path lives on as
    // m_currentFile, which serves for the original size, the prepared result and the events.
    const QString work = to_cache_image_file(path, true);
    const RemoveBg* limits = RemoveBg::instance();
    const qint64 bytes = QFileInfo(work).size();
    const QSize size = image_size(work);
    const int w = size.width();
    const int h = size.height();
    // A header no reader understands is a damaged file, not a size problem.
    if (work.isEmpty() || bytes <= 0 || !size.isValid())
        return refuseImport(tr("Invalid file."));
    // An image below the minimum is reported as invalid. A side of exactly 0 passes this test and
    // is caught by the resolution check further down.
    if ((w > 0 && w < limits->minWidth) || (h > 0 && h < limits->minHeight))
        return refuseImport(tr("Invalid file."));
    // The comparison uses exact bytes, while the message divides by 1048576 and rounds down: a
    // limit of 10485760 bytes is shown as 10 MB.
    if (bytes > limits->maxFileSize)
        return refuseImport(tr("The image file is up to %1 MB.").arg(limits->maxFileSize / 1048576));
    if (w > limits->maxWidth || h > limits->maxHeight || w <= 0 || h <= 0)
        return refuseImport(
            tr("The image resolution is up to %1 x %2 px.").arg(limits->maxWidth).arg(limits->maxHeight));
    // The window goes on while a large photo decodes; it may close meanwhile.
    const QPointer<ImageBgRemoveWorkingPage> self(this);
    const bool decodes = image_decodes_aside(work);
    // After the wait no member may be touched unless the page still exists, so this return comes
    // before everything else and shows no message.
    if (!self)
        return false;
    if (!decodes)
        return refuseImport(tr("Invalid file."));

    // The point of no return: until here a refused file leaves the previous work file and result
    // paths in place.
    clearForNewImage();
    m_workFile = work;
    m_currentFile = path;
    m_resultFile.clear();
    ui->bg_repalce_wd->sourcePath = m_workFile;
    // Above 4 MB (4 x 1048576 bytes) the overlay appears right away to cover the load; a file of
    // exactly that size or less clears whatever overlay was left.
    if (bytes > 4194304)
        showLoading(true, 0, true, QString());
    else
        hideLoading();
    // The request book learns the new file and drops what it held for that path before
    // onRemoveBtnClicked below can send a request for it.
    m_requests.setWorkFile(m_workFile);
    m_requests.forgetImage(m_workFile);
    m_srcBoard->startLoadImage(m_workFile, true, LoadImageTask, QSize(0, 0));

    const int type = homeType();
    // Background generation needs no cut-out at this point, so the photo itself goes on both
    // boards.
    if (type == RemoveBg::GenerateBackground) {
        m_destBoard->startLoadImage(m_workFile, true, LoadImageTask, QSize(0, 0));
        ui->bg_size_wd->setImageSize(size, true);
        // Delayed so that it runs after the callers have finished their own resets; the export
        // button then ends up disabled.
        QTimer::singleShot(10, this, [this]() {
            ui->bg_repalce_wd->clearAll();
            ui->exportBtn->setEnabled(false);
        });
    } else if (type == RemoveBg::IdPhoto) {
        // The tools stay off until a picture has arrived on the board; onAddImageComplete turns
        // them on again.
        setToolBtnsEnabled(false);
        showPreparedResult(m_currentFile);
    } else {
        // A dropped or pasted picture is a new image too: the earlier
        // image's results are not its results.
        ui->board_wd->setProperty("PRO", QString());
        ui->board_wd->setProperty("NORMAL", QString());
        onRemoveBtnClicked();
    }
    return true;
}

// Answers from a file in the ConverterID cache folder instead of asking an engine. Single mode
// loads that file straight onto the board without passing through decide; batch mode imitates a
// request and its answer so that the grid handles it like the others.
void ImageBgRemoveWorkingPage::showPreparedResult(QString path)
{
    const QString folder = StoragePath::instance()->cachePath() + QStringLiteral("ConverterID");
    QDir().mkpath(folder);
    // The name is the MD5 of the path's UTF-8 bytes in hex plus .png. The same path string gives
    // the same name, while another spelling of the same path leads to a different file.
    const QString file = folder + QDir::separator()
                         + QString::fromLatin1(QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Md5).toHex())
                         + QStringLiteral(".png");
    if (!QFileInfo::exists(file)) {
        // Nothing prepared: the overlay must not keep spinning, and a batch
        // cell still gets its answer so the batch goes on.
        hideLoading();
        if (!isSingleMode()) {
            // The clock value cut down to an int serves as the id. The announcement and the answer
            // must carry the same one for the grid to pair them.
            const int id = int(QDateTime::currentMSecsSinceEpoch());
            emit sBatchRemoveInit(id, path, true);
            forwardBatchResult(id, path, QString(), -1, QString());
        }
        return;
    }
    if (isSingleMode()) {
        m_destBoard->clearResultImages();
        RunningState::instance()->bgRemoveUnsaved = true;
        m_destBoard->startLoadImage(file, true, LoadImageTask, QSize(0, 0));
        ui->bg_size_wd->setImageSize(image_size(file), true);
        return;
    }
    const int id = int(QDateTime::currentMSecsSinceEpoch());
    // The announcement goes out before the answer, as the grid must know the id and its picture by
    // the time the result comes.
    emit sBatchRemoveInit(id, path, true);
    forwardBatchResult(id, path, file, kPreparedCode, QString());
}

void ImageBgRemoveWorkingPage::onAddImageComplete(int state)
{
    // The user may have gone back to the home page while the picture was loading; a late
    // completion must not change the tools then.
    if (ui->stackedWidget->currentWidget() == ui->imageBgRemoveHomePage)
        return;
    emit sStubbComplete(state);
    m_srcBoard->setItemLocked(true);
    m_destBoard->setItemLocked(false);
    setToolBtnsEnabled(true);
    setEditEnabled(true);
    const int type = homeType();
    const bool single = isSingleMode();
    // In single mode the Edit button is hidden for ID photos and background generation, where the
    // background tab is opened instead.
    ui->editBtn->setVisible(!(single && (type == RemoveBg::IdPhoto || type == RemoveBg::GenerateBackground)));
    if (!single || type == RemoveBg::IdPhoto || type == RemoveBg::ChangeBackground
        || type == RemoveBg::GenerateBackground) {
        // Batch mode and these three home types start on the background tab; other single images
        // go on to the Edit tab below.
        QTimer::singleShot(0, this, [this]() {
            // setChecked does not emit clicked, so the click handler is called by hand. The Edit
            // and Compare buttons need the same pairing.
            ui->changeBgBtn->setChecked(true);
            onChangeBgBtnClicked();
        });
        return;
    }
    QTimer::singleShot(10, this, [this]() {
        // The user may have started a crop meanwhile: opening the tab now
        // would drop its frame and leave the page locked in crop mode.
        if (!ui->editBtn->isEnabled())
            return;
        ui->bg_edit_wd->getAiWd()->openArrowBtn();
        // A second turn of the event loop lies between opening the panel and switching the tab. A
        // crop can begin in that gap as well, which is why the check is repeated inside.
        QTimer::singleShot(0, this, [this]() {
            if (!ui->editBtn->isEnabled())
                return;
            ui->editBtn->setChecked(true);
            onEditBtnClicked(false);
        });
    });
}

void ImageBgRemoveWorkingPage::onRemoveBtnClicked()
{
    const bool isClip = ui->bg_edit_wd->getAiWd()->getApiType() == Ai_recognition_wd::API_TYPE_CLIP;
    // A first cut-out gets the large overlay, a re-run the small spinner over the existing result.
    // Boost is offered when the local engine is used, as it means switching to the web one.
    showLoading(!m_bReprocessing, 0, !isClip, QString());
    ui->exportBtn->setEnabled(false);
    // The old result is about to be replaced, so nothing counts as unsaved while the request runs;
    // decide sets the flag again when a new result is accepted.
    RunningState::instance()->bgRemoveUnsaved = false;
    RunningState::instance()->bgRemoveProcessing = true;
    const QString path = processedPath();
    // The log sits beside the processed file: cut.png gets cut.png_matting_log.txt.
    m_mattingLogFile = path + QStringLiteral("_matting_log.txt");
    emit sRemoveBgFile(path, isClip);
}

void ImageBgRemoveWorkingPage::onAIWdClicked()
{
    Ai_recognition_wd* ai = ui->bg_edit_wd->getAiWd();
    const bool isClip = ai->getApiType() == Ai_recognition_wd::API_TYPE_CLIP;
    if (isClip && !SignInGate::isSignedIn()) {
        // The web mode is chosen for real once the user has logged in.
        ai->setApiType(ai->getLastApiType());
        // After a successful login the click is replayed: the mode is set again and this method
        // entered anew, this time past the sign-in check.
        SignInGate::run(this, [this, ai] {
            ai->setApiType(Ai_recognition_wd::API_TYPE_CLIP);
            onAIWdClicked();
        });
        return;
    }
    if (!isSingleMode()) {
        // In a batch, choosing a mode sends nothing by itself. The web mode shows the Start page
        // and waits for onStartBtnClicked; the general mode shows the export page.
        ui->bottom_wd->setCurrentWidget(isClip ? ui->bottom_wdPageStart : ui->bottom_wdPageExport);
        emit sBatchUseMode(isClip);
        ui->bg_edit_wd->setSingleMode(isSingleMode());
        return;
    }
    ui->bottom_wd->setCurrentWidget(ui->bottom_wdPageExport);
    // The flag blocks a second click while a re-run is under way; hideLoading clears it when the
    // run ends. If rerunCutout refuses, the previous mode is checked again.
    if (!m_bReprocessing) {
        m_bReprocessing = true;
        if (!rerunCutout())
            ai->setApiType(ai->getLastApiType());
        else if (isClip && g_refineLevel == 0)
            g_refineLevel = 1;
    }
    ui->bg_edit_wd->updateMoreTips();
}

bool ImageBgRemoveWorkingPage::rerunCutout()
{
    // The whole work file is checked once more before it is sent; a cropped part skips this check.
    if (!m_bCutPart && !checkImportFile(m_workFile, false)) {
        // onAIWdClicked has just set this flag. Left set, it would block further clicks on the
        // engine modes.
        m_bReprocessing = false;
        return false;
    }
    noteEngineSwitch();
    // A shown result keeps its effects until the other engine's cut-out
    // replaces it: Cancel or a failure leaves it as it was.
    if (m_engineSwitchFrom.result.isNull())
        ui->bg_effect_wd->resetToDefaults();
    else
        noteRecutOrigin(ui->bg_edit_wd->getAiWd()->getLastApiType());
    onRemoveBtnClicked();
    m_tipLabel->hide();
    WbDrawingController::instance()->setStylusTool(WbDrawingController::Selector);
    WbDrawingController::instance()->setBrushMode(0);
    if (ui->compareBtn->isChecked()) {
        ui->compareBtn->setChecked(false);
        onCompareBtnClicked(false);
    }
    return true;
}

// Sends one of three requests for the current path: kind 0 is the web cut-out, also used to repeat
// one that waited for keys; kind 1 segments by scribble; kind 2 segments the full picture.
void ImageBgRemoveWorkingPage::startProcess(int kind)
{
    const QString path = processedPath();
    if (kind == 0) {
        CutoutRequestBook::KeyWait wait = m_requests.keyWait();
        // The waiting flag alone is cleared. refetchedAfter401 is kept, so that decide can
        // recognise a second 401 and let it fail instead of fetching keys again.
        wait.waiting = false;
        m_requests.setKeyWait(wait);
        if (isSingleMode()) {
            // A retry over a kept result: Cancel goes back to that result.
            if (!m_recutOrigin.valid && !m_recutRunning && m_lastResultCode != -1 && !lastResultFailed()
                && m_destBoard && m_destBoard->editImage())
                noteRecutOrigin(ui->bg_edit_wd->getAiWd()->getApiType());
            showLoading(true, 0, false, QString());
        }
        ui->bg_edit_wd->getAiWd()->setApiType(Ai_recognition_wd::API_TYPE_CLIP);
        // Marks the run as a repeat. resultCounts then accepts an answer by its current id alone,
        // and showImageAndAdjustSize reloads the edited picture instead of loading a new one.
        m_bReprocessing = true;
        emit sRemoveBgFile(path, true);
    } else if (kind == 1) {
        onshowLoading(true);
        emit sScribbleSegFile(path, WbDrawingController::instance()->brushMode() == 1);
    } else if (kind == 2) {
        onshowLoading(true);
        QString source = path;
        // What is on the board may differ from the file, so the board's picture is preferred. It
        // is saved first because the signal carries a path; without a picture the plain file is
        // sent.
        const QImage merged = m_destBoard ? m_destBoard->firstPictureCopy({WbBoardController::Picture::EffectSource})
                                          : QImage();
        if (!merged.isNull() && m_aiGenBgObject)
            source = m_aiGenBgObject->saveMergedImage(&merged);
        emit sFullSegFile(source);
    }
}

// A request of a batch that was cleared never gets here (the grid drops it);
// any other must go out, or its cell would wait for good.
void ImageBgRemoveWorkingPage::onDoBatchRemoveBg(QString srcPath)
{
    if (homeType() == RemoveBg::IdPhoto)
        showPreparedResult(srcPath);
    else
        emit sRemoveBgFile(srcPath, false);
}

void ImageBgRemoveWorkingPage::onBatchTryAgain(QString srcPath)
{
    // A retried picture goes to the web engine (true), whereas onDoBatchRemoveBg sends the first
    // try to the local one (false).
    emit sRemoveBgFile(srcPath, true);
    ui->exportBtn->setEnabled(false);
}

void ImageBgRemoveWorkingPage::appendCallbackId(int id)
{
    m_requests.appendLocalId(id);
}

bool ImageBgRemoveWorkingPage::abandonLocalRequest(QString path)
{
    // The book needs both the current id and the last answered one to decide. On false, Boost and
    // Cancel return without changing anything.
    return m_requests.abandonLocal(path, currentCallbackId(), m_lastCallbackId);
}

// A web request given up: its client is deleted on the worker's thread, which
// owns it, and its late result no longer carries the current id.
void ImageBgRemoveWorkingPage::endWebRequest(const QString& path)
{
    // A guarded pointer, since the client may delete itself before the queued call runs. data() is
    // then null, and deleting null does nothing.
    const QPointer<CPublicApi> request = m_requests.takeWebRequest(path);
    if (!m_removeBgObject)
        return;
    QMetaObject::invokeMethod(
        m_removeBgObject, [request]() { delete request.data(); }, Qt::QueuedConnection);
}

void ImageBgRemoveWorkingPage::onRemoveBgFileBoost()
{
    if (!SignInGate::isSignedIn()) {
        // The local cut-out goes on meanwhile; Boost follows the login.
        SignInGate::run(this, [this] { onRemoveBgFileBoost(); });
        return;
    }
    // The local job is given up before the web request starts, so that two results do not compete
    // for the same image.
    if (!abandonLocalRequest(m_workFile))
        return;
    if (m_newLoadingWd)
        m_newLoadingWd->setBoostVisible(false);
    // The mode must be set before the answer comes, because decide reads it to tell a web result
    // from a local one.
    ui->bg_edit_wd->getAiWd()->setApiType(Ai_recognition_wd::API_TYPE_CLIP);
    if (g_refineLevel == 0)
        g_refineLevel = 1;
    emit sRemoveBgFile(processedPath(), true);
}

// Gives up the running request and shows an earlier state. After a re-run over a kept result that
// is the origin noted by noteRecutOrigin; otherwise decide receives the work file as if it were a
// prepared result, which for a cropped part makes handleCropResult restore the state before the
// crop.
void ImageBgRemoveWorkingPage::onRemoveBgFileCancel()
{
    const QString path = processedPath();
    if (!abandonLocalRequest(path))
        return;
    if (isLocalJobId(currentCallbackId())) {
        GAnalytics::instance()->sendEvent(QStringLiteral("canva_cancel_cutout_ali"));
    } else {
        GAnalytics::instance()->sendEvent(QStringLiteral("canva_cancel_cutout_clipdrop"));
        endWebRequest(path);
    }
    m_bReprocessing = false;
    // Saved before the current id is overwritten, since decide still needs it to close the request
    // in the book.
    const int cancelledId = currentCallbackId();
    // A late result of the cancelled job must not replace what Cancel shows.
    setCurrentCallbackId(-1);
    m_lastCallbackId = -1;
    if (m_recutOrigin.valid && isSingleMode() && !m_recutRunning) {
        returnToRecutOrigin();
        return;
    }
    // With the engine switch forgotten, decide does not record the uncut work file as an Undo step
    // of the other engine.
    m_engineSwitchFrom = RecutStep::Side();
    ui->bg_edit_wd->getAiWd()->setApiType(0);
    decide(kPreparedCode, m_workFile, QString(), QString(), cancelledId, true);
}

// The worker makes a request's id current, and tells the batch grid which
// picture it is for, only once the engine has taken the request; the engine
// may answer before that: at once for a part or picture it cannot read, or
// while a busy machine holds the worker up. Such an answer waits one turn of
// the worker's queue, after which the request is known.
bool ImageBgRemoveWorkingPage::answerMayPrecedeItsRequest(int callbackId) const
{
    // On its second pass the answer arrives with m_answerDeferred set and must go through; without
    // this test it would be put off again and again.
    if (m_answerDeferred || !m_removeBgObject)
        return false;
    // Batch answers wait as a rule. In single mode only a re-cut answer waits, and only if its id
    // is not yet the current one; an ordinary answer is handled at once.
    return !isSingleMode() || (m_recutRunning && callbackId != currentCallbackId());
}

void ImageBgRemoveWorkingPage::onGetImageMattingResult(int callbackId, int errorCode, QString resultImgfile,
                                                       QString errorInfo)
{
    if (answerMayPrecedeItsRequest(callbackId)) {
        QPointer<ImageBgRemoveWorkingPage> self(this);
        // The lambda holds copies of the arguments and a guarded pointer, as the page may be gone
        // by the time it runs.
        const auto decideLater = [self, callbackId, errorCode, resultImgfile, errorInfo]() {
            if (!self)
                return;
            self->m_answerDeferred = true;
            self->onGetImageMattingResult(callbackId, errorCode, resultImgfile, errorInfo);
            self->m_answerDeferred = false;
        };
        // Two queued hops: first behind the work already waiting on the worker's thread, then back
        // to the main thread, where the application object lives. The page is touched again only
        // after the second hop.
        QMetaObject::invokeMethod(
            m_removeBgObject,
            [decideLater]() { QMetaObject::invokeMethod(QCoreApplication::instance(), decideLater, Qt::QueuedConnection); },
            Qt::QueuedConnection);
        return;
    }
    if (!m_requests.acceptLocalResult(callbackId, resultImgfile, currentCallbackId()))
        return;
    // Noted as answered, so that abandonLocalRequest can compare it with the current id.
    m_lastCallbackId = callbackId;
    DecidingImageMattingResult(errorCode, resultImgfile, errorInfo, QString(), callbackId);
}

void ImageBgRemoveWorkingPage::DecidingImageMattingResult(int errorCode, QString resultImgfile, QString errorInfo,
                                                          QString srcImgfile, int callbackid)
{
    decide(errorCode, resultImgfile, errorInfo, srcImgfile, callbackid, false);
}

// Filters answers in single mode. Cancel passes regardless of its id; an answer whose id is not
// current is dropped, so after a cancel has set -1 a late answer with id 57 fails. A first web
// cut-out must also be known to the request book.
bool ImageBgRemoveWorkingPage::resultCounts(int callbackid, bool isClip, const QString& key, bool byCancel)
{
    if (byCancel)
        return true;
    if (callbackid != currentCallbackId())
        return false;
    if (m_bReprocessing || !isClip)
        return true;
    // By id: the client deletes itself once it has answered.
    return m_requests.isWebRequest(key, callbackid);
}

// Where cut-out answers are judged. Stale ones are dropped first, then a cropped part is handled,
// then a retry for keys, and last the failure or success. The retry path leaves early on purpose:
// the batch gets no answer and the web request is not closed while the cut-out is still to be
// repeated.
void ImageBgRemoveWorkingPage::decide(int errorCode, const QString& resultImgfile, const QString& errorInfo,
                                      const QString& srcImgfile, int callbackid, bool byCancel)
{
    // The engine is told from the mode checked now, not from the answer itself. Code that changes
    // the mode during a request therefore also changes how its result is read.
    const bool isClip = ui->bg_edit_wd->getAiWd()->getApiType() == Ai_recognition_wd::API_TYPE_CLIP;
    const QString key = processedPath();
    const bool single = isSingleMode();
    if (single) {
        if (!resultCounts(callbackid, isClip, key, byCancel))
            return;
        // Stored after the filter, so a stale answer cannot overwrite the code of the result on
        // show.
        m_lastResultCode = errorCode;
    }
    RunningState::instance()->bgRemoveProcessing = false;

    if (handleCropResult(isClip, errorCode, errorInfo, resultImgfile, callbackid)) {
        m_recutOrigin = RecutOrigin();
        m_requests.finishWebRequest(key, callbackid);
        return;
    }
    if (byCancel)
        stopBusyRetry();
    // A busy key (429) is fetched again after a growing pause, a few times,
    // until the backend says limit; a refused one (401) once per cut-out.
    const bool providerKeys = isClip && homeType() != RemoveBg::Signature;
    // On a first 401 the stored flag is false, so refused becomes true and is saved. On a second
    // 401 the flag is true, refused becomes false, and the answer falls through to applyFailure.
    // An answer with another code clears the flag.
    CutoutRequestBook::KeyWait wait = m_requests.keyWait();
    const bool refused = providerKeys && errorCode == 401 && !wait.refetchedAfter401;
    wait.refetchedAfter401 = refused;
    m_requests.setKeyWait(wait);
    const bool busy = providerKeys && !TeskImgProcessor::instance()->briaLimit() && errorCode == 429;
    if (refused || (busy && m_busyRetry->waitBeforeRetry())) {
        if (!single) {
            // startProcess(0) takes its path from processedPath, so in a batch the work file must
            // point at this cell's picture before the retry.
            m_workFile = srcImgfile;
            m_requests.setWorkFile(m_workFile);
            batchRemoveInit(callbackid, srcImgfile, false);
        }
        // Keeps the id, source and error text so that failWaitingForKeys can report the original
        // failure to the right cell. For a 401 the keys are requested at once; for a 429 that
        // waits for onBusyRetryDue.
        m_requests.setKeyWait({true, refused, callbackid, srcImgfile, errorInfo});
        if (refused)
            Config::instance()->requestEncryptionKey(QStringLiteral("bria"), 0);
        return;
    }
    // An answer other than a busy one ends the series, so the next 429 starts again from the first
    // pause.
    if (!busy)
        m_busyRetry->reset();

    if (errorCode != 0 && errorCode != kPreparedCode) {
        applyFailure(errorCode, errorInfo, isClip);
    } else {
        // Remembers the latest cut-out per engine; keepLastGoodResult goes back to the other
        // engine's entry when a switch fails. The work file handed back by Cancel is not a cut-out
        // and is not recorded.
        if (resultImgfile != m_workFile)
            ui->board_wd->setProperty(isClip ? "PRO" : "NORMAL", resultImgfile);
        m_resultFile = resultImgfile;
        if (single) {
            // The other engine's cut-out keeps the earlier result, with what
            // was drawn on it, one Undo away; any other new cut-out of the
            // whole image starts a new history.
            m_recutOrigin = RecutOrigin();
            if (!m_engineSwitchFrom.result.isNull()) {
                ui->bg_effect_wd->resetToDefaults();
                recordEngineSwitchStep(QImage(resultImgfile));
            } else {
                m_recutStep = RecutStep();
            }
            m_destBoard->clearResultImages();
            RunningState::instance()->bgRemoveUnsaved = true;
            const bool prepared = errorCode == kPreparedCode;
            // showImageAndAdjustSize reads m_resultFile and m_bReprocessing when the timer fires,
            // not now, so both must still be right by then.
            QTimer::singleShot(10, this, [this, prepared]() { showImageAndAdjustSize(prepared); });
            if (!g_firstRun) {
                showGuide(false);
                m_bGuidePending = false;
            } else if (homeType() == RemoveBg::IdPhoto || homeType() == RemoveBg::ChangeBackground) {
                if (m_bShowKeyTip)
                    onShowKeyBtnTip();
            } else {
                showGuide(m_bGuidePending);
                m_bGuidePending = false;
            }
        }
        // Time and paths are copied here because the pool thread must not touch the page. An
        // unstarted timer counts as 0.
        const CutoutEventInput input {m_elapsed.isValid() ? m_elapsed.elapsed() : 0, m_resultFile, m_currentFile};
        QThreadPool::globalInstance()->start([input]() { sendCutoutEvents(input); });
    }
    // The grid hears of failures too, since onCompletedCount adds both kinds up to the total.
    if (!single)
        forwardBatchResult(callbackid, srcImgfile, resultImgfile, errorCode, errorInfo);
    m_requests.finishWebRequest(key, callbackid);
}

void ImageBgRemoveWorkingPage::applyFailure(int errorCode, const QString& errorInfo, bool isClip)
{
    // The switch and its way back are forgotten, so the next result is not taken for the end of
    // this failed attempt.
    m_engineSwitchFrom = RecutStep::Side();
    m_recutOrigin = RecutOrigin();
    // A failed switch of engine keeps the result the image already has.
    const bool keepResult = isSingleMode() && m_bReprocessing && m_destBoard && m_destBoard->editImage()
                            && !ui->board_wd->property(isClip ? "NORMAL" : "PRO").toString().isEmpty();
    if (keepResult)
        keepLastGoodResult(isClip);
    else
        showEmptyResult();
    // Must come after the branch above: hideLoading clears m_bReprocessing, which both keepResult
    // and showImageAndAdjustSize depend on.
    hideLoading();
    reportFailure(errorInfo, false);
    if (!isNoSubject(errorCode))
        GAnalytics::instance()->sendEvent(QStringLiteral("cutout_failed"));
    if (isSingleMode()) {
        // Export stays possible when the other engine's result is still on the board, and is off
        // over the empty placeholder.
        ui->exportBtn->setEnabled(keepResult);
        if (isNoSubject(errorCode))
            showNoSubjectTip();
        else
            showNetworkError(errorCode, errorInfo, isClip, 0);
    }
    emit sStubbComplete(-1);
}

// The pause after a busy answer is over: fresh keys, then the same cut-out again.
void ImageBgRemoveWorkingPage::onBusyRetryDue()
{
    // The cut-out may have been cancelled during the pause; stopBusyRetry has then cleared the
    // flag and no keys are requested.
    if (m_requests.keyWait().waiting)
        Config::instance()->requestEncryptionKey(QStringLiteral("bria"), 0);
}

void ImageBgRemoveWorkingPage::onProviderKeysForRetry()
{
    // Only a cut-out that waits for keys is sent again.
    if (m_requests.keyWait().waiting)
        startProcess(0);
}

// The cut-out that waited for a busy service is given up: no key request,
// no new try.
void ImageBgRemoveWorkingPage::stopBusyRetry()
{
    m_busyRetry->reset();
    m_requests.setKeyWait({});
}

// No fresh keys came: the cut-out that waited for them ends as the 429 or 401 it was.
void ImageBgRemoveWorkingPage::failWaitingForKeys(int retryKind)
{
    const CutoutRequestBook::KeyWait wait = m_requests.keyWait();
    // Kind 0 is the cut-out, the one request that waits for keys here. Other kinds must not end
    // it.
    if (retryKind != 0 || !wait.waiting)
        return;
    // Cleared before the failure is reported, so that keys arriving late do not restart the
    // cut-out. The copy taken above still holds the details.
    m_requests.setKeyWait({});
    RunningState::instance()->bgRemoveProcessing = false;
    // The wait was entered for one of two codes, and the flag tells which: set means 401, clear
    // means 429.
    const int code = wait.refetchedAfter401 ? 401 : 429;
    applyFailure(code, wait.info, true);
    if (!isSingleMode())
        forwardBatchResult(wait.id, wait.source, QString(), code, wait.info);
}

// Handles the answer for a cropped part in single mode. True means the answer is dealt with and
// decide must stop; false sends it on along the normal path.
bool ImageBgRemoveWorkingPage::handleCropResult(bool isClip, int errorCode, QString errorInfo,
                                                QString resultImgfile, int)
{
    if (!isSingleMode() || !m_bCutPart || !m_srcBoard || !m_destBoard)
        return false;
    // The deadline ends with whatever answer arrives, before its outcome is looked at; otherwise
    // it could still abandon a finished re-cut.
    m_recutRunning = false;
    m_recutDeadline.stop();
    // Cancel hands the work file back: the re-cut is dropped, nothing else.
    if (resultImgfile == m_workFile && errorCode == kPreparedCode) {
        restoreBeforeCrop();
        return true;
    }
    const bool failed = errorCode != 0 && errorCode != kPreparedCode;
    // A result that cannot be read is a failed re-cut too.
    if (failed || image_size(resultImgfile).isEmpty()) {
        // A failed request keeps its own code, while an unreadable file that was reported as
        // success gets kResultFetchFailed.
        failRecut(failed ? errorCode : int(CPublicApi::kResultFetchFailed), errorInfo, isClip);
        return true;
    }
    mergeCutPartResult(resultImgfile);
    // This only asks whether the part can be segmented: no tool is changed, no message shown and
    // no merge reset. The answer decides whether auto recognition is on.
    const bool segmentable = checkSegmentationLimits(m_cutPartFile, m_editToolType, false, false, false);
    if (auto* manual = qobject_cast<Manually_edit_wd*>(ui->bg_edit_wd->getEditWd()))
        manual->setAutoRecognition(segmentable);
    leaveCropMode();
    // The re-cut itself is the step Undo takes back.
    setHistoryButtons(m_recutStep.valid, false, true);
    return true;
}

// Every failed re-cut ends where Start Crop began, with its message.
void ImageBgRemoveWorkingPage::failRecut(int errorCode, const QString& errorInfo, bool isClip)
{
    // A second answer of the failed request must not count either.
    setCurrentCallbackId(-1);
    m_recutRunning = false;
    m_recutDeadline.stop();
    RunningState::instance()->bgRemoveProcessing = false;
    hideLoading();
    restoreBeforeCrop();
    // Chosen after restoreBeforeCrop, so the limits are checked on the file that the restored
    // state works with.
    const QString file = m_bCutPart ? m_cutPartFile : m_workFile;
    if (auto* manual = qobject_cast<Manually_edit_wd*>(ui->bg_edit_wd->getEditWd()))
        manual->setAutoRecognition(checkSegmentationLimits(file, m_editToolType, false, false, false));
    // The web engine's failure gets the network error dialog with its details; a local one gets a
    // plain message.
    if (isClip)
        showNetworkError(errorCode, errorInfo, true, kRecutFailureKind);
    else
        MessageDialog::information(tr("Processing failed, the result will revert to the previous step."), window());
}

void ImageBgRemoveWorkingPage::onRecutDeadline()
{
    if (!m_recutRunning || !m_removeBgObject)
        return;
    // Once the worker has started the request its id is current and can be
    // given up; an answer that comes meanwhile still counts.
    QPointer<ImageBgRemoveWorkingPage> self(this);
    // The same round trip as in onGetImageMattingResult: behind the worker's pending calls, then
    // back to the main thread.
    QMetaObject::invokeMethod(
        m_removeBgObject,
        [self]() {
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [self]() {
                    if (self)
                        self->abandonRecut();
                },
                Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

void ImageBgRemoveWorkingPage::abandonRecut()
{
    // The answer may have arrived during the round trip; handleCropResult has then cleared the
    // flag and there is nothing left to abandon.
    if (!m_recutRunning)
        return;
    const bool isClip = ui->bg_edit_wd->getAiWd()->getApiType() == Ai_recognition_wd::API_TYPE_CLIP;
    // Its late answer must not count any more.
    abandonLocalRequest(processedPath());
    // Both engines are covered, since the re-cut may run on either. The result of
    // abandonLocalRequest is not needed: the re-cut ends here in any case.
    endWebRequest(processedPath());
    setCurrentCallbackId(-1);
    m_lastCallbackId = -1;
    failRecut(int(CPublicApi::kNoHttpStatus),
              CPublicApi::errorDocument(QStringLiteral("Cutout"), int(CPublicApi::kNoHttpStatus),
                                        QStringLiteral("no answer")),
              isClip);
}

// Runs on the GUI thread: the page's strings are only touched there, and the
// board decodes the file on its own thread.
void ImageBgRemoveWorkingPage::showImageAndAdjustSize(bool bAiAPI)
{
    if (m_resultFile.isEmpty() || !m_destBoard)
        return;
    // A first cut-out takes its output size from the original file. On a re-run the size panel is
    // left as the user set it.
    if (!m_bReprocessing)
        ui->bg_size_wd->setImageSize(image_size(m_currentFile), true);
    int task = LoadImageTask;
    // With a picture already being edited, a repeated or prepared result replaces that picture
    // through ReloadEditImageTask, after the merge has been reset; otherwise the file loads as a
    // new image.
    if (m_bReprocessing || (bAiAPI && m_destBoard->editImage())) {
        onResetMerge();
        task = ReloadEditImageTask;
    }
    m_destBoard->startLoadImage(m_resultFile, true, static_cast<WbBoardControllerThreadEvent>(task), QSize(0, 0));
}

// The result of the other engine stays on the board, and its mode stays checked.
void ImageBgRemoveWorkingPage::keepLastGoodResult(bool failedWasClip)
{
    // decide has already stored the failure code. The picture on show is a good one, so the code
    // goes back to 0.
    m_lastResultCode = 0;
    // The properties are read crosswise: when the web engine failed, the NORMAL entry holds the
    // surviving local result and the general mode is checked again.
    m_resultFile = ui->board_wd->property(failedWasClip ? "NORMAL" : "PRO").toString();
    Ai_recognition_wd* ai = ui->bg_edit_wd->getAiWd();
    ai->setApiType(failedWasClip ? Ai_recognition_wd::API_TYPE_GENERAL : Ai_recognition_wd::API_TYPE_CLIP);
    RunningState::instance()->bgRemoveUnsaved = true;
}

void ImageBgRemoveWorkingPage::showEmptyResult()
{
    m_resultFile = StoragePath::instance()->cachePath() + QStringLiteral("tmp.png");
    // The transparent 1 x 1 placeholder is written once and reused from the cache.
    if (!QFileInfo::exists(m_resultFile)) {
        QImage blank(1, 1, QImage::Format_ARGB32);
        blank.fill(Qt::transparent);
        blank.save(m_resultFile, "PNG");
    }
    if (!isSingleMode())
        return;
    // The board is given the original's size, because the placeholder itself measures one pixel.
    m_destBoard->setTargetSize(image_size(m_currentFile), false);
    showImageAndAdjustSize(true);
}

void ImageBgRemoveWorkingPage::sendTimeCostEvents()
{
    sendCutoutEvents({m_elapsed.isValid() ? m_elapsed.elapsed() : 0, m_resultFile, m_currentFile});
}

// Tells whether a file is within the segmentation limits. On a refusal it can also show the reason
// and, through a timer, either return to the given tool or reset the merge.
bool ImageBgRemoveWorkingPage::checkSegmentationLimits(QString path, int tool, bool restoreTool, bool showToast,
                                                       bool resetMerge)
{
    const ToolLimits limits = AiGenBg::instance()->limits();
    const qint64 bytes = QFileInfo(path).size();
    const QSize size = image_size(path);
    const int w = size.width();
    const int h = size.height();
    QString refusal;
    // A file that does not exist has size 0 and ends here as invalid. A side of 0 passes this test
    // and gets the resolution message below.
    if (bytes <= 0 || (w > 0 && w < limits.minWidth) || (h > 0 && h < limits.minHeight))
        refusal = tr("Invalid file.");
    else if (bytes > limits.maxFileSize)
        refusal = tr("The image file is up to %1 MB.").arg(limits.maxFileSize / 1048576);
    else if (w <= 0 || h <= 0 || w > limits.maxWidth || h > limits.maxHeight)
        refusal = tr("The image resolution is up to %1 x %2 px.").arg(limits.maxWidth).arg(limits.maxHeight);
    if (refusal.isEmpty())
        return true;
    // The way back runs after the caller has returned, so the caller's own changes do not
    // overwrite it. restoreTool takes precedence over resetMerge.
    QTimer::singleShot(0, this, [this, tool, restoreTool, resetMerge]() {
        if (restoreTool) {
            m_editToolType = tool;
            ui->bg_edit_wd->setToolType(tool);
        } else if (resetMerge) {
            onResetMerge();
        }
    });
    if (showToast)
        toast(refusal);
    return false;
}

// bNew selects the large overlay, otherwise the small spinner appears; the other one is hidden if
// it exists. An overlay that already exists is shown again as it is, so a new mode, flag or text
// takes effect only after hideLoading has deleted it.
void ImageBgRemoveWorkingPage::showLoading(bool bNew, int mode, bool flag, QString text)
{
    QWidget* host = parentWidget() && parentWidget()->parentWidget() ? parentWidget()->parentWidget() : this;
    if (bNew && !m_newLoadingWd) {
        m_newLoadingWd = new NewLoadingWd(host, mode, flag, m_workFile, text);
        // Mode 0 with the Boost offer is a local cut-out: nothing is uploaded.
        if (mode == 0 && flag)
            m_newLoadingWd->skipUpload();
        // An overlay with its own text announces a tool being activated, so the cut-out's Cancel
        // and Boost are not connected to it.
        if (text.isEmpty()) {
            connect(m_newLoadingWd, &NewLoadingWd::sRemoveBgFileCancel, this,
                    &ImageBgRemoveWorkingPage::onRemoveBgFileCancel);
            connect(m_newLoadingWd, &NewLoadingWd::sRemoveBgFileBoost, this,
                    &ImageBgRemoveWorkingPage::onRemoveBgFileBoost);
        }
        if (mode == 4)
            connect(ui->batch_result_wd, &Batch_result_preview::sExportCompleteProgress, m_newLoadingWd,
                    &NewLoadingWd::onUploadProgress);
    }
    if (!bNew && !m_loadingWd) {
        QWidget* outer = host->parentWidget() ? host->parentWidget() : host;
        m_loadingWd = new LoadingWd(outer);
    }
    if (m_newLoadingWd)
        m_newLoadingWd->setVisible(bNew);
    if (m_loadingWd)
        m_loadingWd->setVisible(!bNew);
    // After showing: a shown box centres itself in its parent.
    layoutLoadingOverlays();
}

void ImageBgRemoveWorkingPage::hideLoading()
{
    // Ending the overlay also ends a re-run. Code that still needs this flag must read it before
    // calling hideLoading.
    m_bReprocessing = false;
    delete m_newLoadingWd;
    // The pointers must be null after the delete, because showLoading tests them to decide whether
    // to build a new overlay.
    m_newLoadingWd = nullptr;
    delete m_loadingWd;
    m_loadingWd = nullptr;
    if (m_maskWd)
        m_maskWd->hide();
}

void ImageBgRemoveWorkingPage::layoutLoadingOverlays()
{
    QWidget* host = parentWidget() && parentWidget()->parentWidget() ? parentWidget()->parentWidget() : this;
    QWidget* outer = host->parentWidget() ? host->parentWidget() : host;
    const QRect area(QPoint(0, 0), outer->size());
    // The spinner sits in the middle of the board it works on; the mask
    // keeps the rest of the page from input meanwhile.
    if (m_loadingWd) {
        // mapTo needs its target to be an ancestor of the board; where that does not hold, the
        // spinner covers the whole area.
        const bool onBoard = ui->board_wd->isVisible() && outer->isAncestorOf(ui->board_wd);
        m_loadingWd->setGeometry(
            onBoard ? QRect(ui->board_wd->mapTo(outer, QPoint(0, 0)), ui->board_wd->size()) : area);
    }
    if (m_newLoadingWd) {
        QWidget* parent = m_newLoadingWd->parentWidget();
        m_newLoadingWd->setGeometry(parent == outer ? area : QRect(QPoint(0, 0), host->size()));
        // The box sits in the middle of the board it works on, not of the whole page.
        if (ui->board_wd->isVisible() && parent && parent->isAncestorOf(ui->board_wd)) {
            // Takes the larger width and the larger height of the two hints: 300 x 200 and 320 x
            // 180 give a box of 320 x 200.
            QRect box(QPoint(0, 0), m_newLoadingWd->sizeHint().expandedTo(m_newLoadingWd->minimumSizeHint()));
            box.moveCenter(ui->board_wd->mapTo(parent, ui->board_wd->rect().center()));
            m_newLoadingWd->setGeometry(box);
        }
    }
    if (m_maskWd) {
        m_maskWd->setGeometry(rect());
        m_maskWd->show();
        m_maskWd->raise();
    }
}

void ImageBgRemoveWorkingPage::onshowLoading(bool bNew)
{
    if (bNew && ui->editBtn->isChecked()) {
        // Tool type 4 is the Select tool, as its message says. It is tested first and wins over
        // auto recognition.
        if (m_editToolType == 4) {
            m_tipLabel->hide();
            showLoading(true, 2, false, tr("Activating the Select function... Please wait."));
            return;
        }
        if (ui->bg_edit_wd->isAutoRecognition()) {
            showLoading(true, 2, false, tr("Enabling the Auto recognition function... Please wait."));
            return;
        }
    }
    showLoading(false, 0, true, QString());
}

void ImageBgRemoveWorkingPage::onhideLoading()
{
    hideLoading();
}

void ImageBgRemoveWorkingPage::onStartBtnClicked()
{
    // The page is switched before the batch starts, because onCompletedCount ignores counts while
    // the Start page is showing.
    ui->bottom_wd->setCurrentWidget(ui->bottom_wdPageExport);
    ui->exportBtn->setEnabled(false);
    emit sStartClicked();
}

void ImageBgRemoveWorkingPage::openBatchDialog(const QStringList& files)
{
    // The dialog is built and connected once, then reused. A second connect would deliver its
    // images twice.
    if (!m_batchAddDlg) {
        m_batchAddDlg = new Batch_add_images_dlg(this);
        connect(m_batchAddDlg, &Batch_add_images_dlg::sCommitImages, this,
                &ImageBgRemoveWorkingPage::onBatchAddImages);
        connect(m_batchAddDlg, &Batch_add_images_dlg::sCancle, this, &ImageBgRemoveWorkingPage::onBatchCancle);
    }
    // Reset first, so that pictures from the last use do not mix with the new files.
    m_batchAddDlg->reset();
    m_batchAddDlg->show();
    m_batchAddDlg->addImages(files);
}

void ImageBgRemoveWorkingPage::onBatchAddImages(QStringList files)
{
    ui->exportBtn->setEnabled(false);
    emit sBatchAddImages(files);
}

void ImageBgRemoveWorkingPage::onBatchCancle() {}

void ImageBgRemoveWorkingPage::onCompletedCount(int count, int err)
{
    // On the Start page the same label shows the number of checked pictures, set by
    // onBatchCheckedNumber, so progress must not overwrite it.
    if (ui->bottom_wd->currentWidget() == ui->bottom_wdPageStart)
        return;
    ui->complete_lab->setText(QString::number(count));
    // The batch is finished when successes and failures add up to the total: with a total of 5, 3
    // done and 1 failed keep export disabled, and a second failure completes it.
    if (count + err != m_batchTotal) {
        ui->exportBtn->setEnabled(false);
        return;
    }
    // If every picture failed there is nothing to export, and the buttons are left as they are.
    if (count != 0) {
        ui->addfileBtn->setEnabled(true);
        ui->exportBtn->setEnabled(true);
        RunningState::instance()->bgRemoveUnsaved = true;
    }
    Ai_recognition_wd* ai = ui->bg_edit_wd->getAiWd();
    // A finished web batch returns to mode 0, so pictures added later do not go to the web engine
    // by themselves.
    if (ai->getApiType() == Ai_recognition_wd::API_TYPE_CLIP)
        ai->setApiType(0);
}

void ImageBgRemoveWorkingPage::onTotalCount(int count)
{
    // The last picture was removed from the grid: the page is reset and the main window told to
    // change its page.
    if (count == 0) {
        resetPage();
        if (MainWindow* home = MainWindow::instance())
            home->setRemoveBgPageType(RemovePage(1));
        return;
    }
    // Must follow every change in the grid, as onCompletedCount measures the end of the batch
    // against it.
    m_batchTotal = count;
    ui->total_lab->setText(QString::number(count));
}

void ImageBgRemoveWorkingPage::onBatchAllComplete(int count)
{
    ui->addfileBtn->setEnabled(true);
    // Without a single success, export is not enabled here.
    if (count > 0)
        ui->exportBtn->setEnabled(true);
    RunningState::instance()->bgRemoveUnsaved = true;
}

void ImageBgRemoveWorkingPage::onBatchCheckedNumber(int number)
{
    // The counterpart of the test in onCompletedCount: outside the Start page the label belongs to
    // the progress count.
    if (ui->bottom_wd->currentWidget() != ui->bottom_wdPageStart)
        return;
    ui->startBtn->setEnabled(!ui->batch_result_wd->isStartBlocked());
    ui->complete_lab->setText(QString::number(number));
}

void ImageBgRemoveWorkingPage::onBatchReUpload()
{
    onAddFileClicked();
}
