// Opening images, cut-out requests and their results, overlays, batch relay.
#include "bgremove/imagebgremoveworkingpage.h"
#include "ui_imagebgremoveworkingpage.h"

#include "backends/cacheimagefile.h"
#include "backends/aigenbg.h"
#include "backends/aigenbgobject.h"
#include "backends/cpublicapi.h"
#include "backends/removebg.h"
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
#include "shell/windows/detailwindow.h"
#include "shell/windows/mainwindow.h"
#include "shell/windows/titlebar.h"

#include "analytics/ganalytics.h"
#include "dialogs/autoclosefloattip.h"
#include "dialogs/messagedialog.h"
#include "dialogs/questiondialog.h"
#include "utils.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QMutexLocker>
#include <QThreadPool>
#include <QTimer>

namespace {

const int kPreparedCode = 66666666;

bool isLocalJobId(int id)
{
    return id >= 2 && id <= 946656000;
}

// A JPEG cut short decodes without an error, its missing part grey: the
// last scan must be followed by the end-of-image marker.
bool jpegCutShort(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.peek(2) != QByteArray("\xFF\xD8", 2))
        return false;
    // A whole file ends with the marker; then the first scan is enough and a
    // large photo is not read in full on the GUI thread.
    if (file.size() > 4 && file.seek(file.size() - 2) && file.read(2) == QByteArray("\xFF\xD9", 2)
        && file.seek(0)) {
        QByteArray tail;
        while (!file.atEnd()) {
            const QByteArray chunk = tail + file.read(1 << 16);
            if (chunk.contains(QByteArray("\xFF\xDA", 2)))
                return false;
            tail = chunk.right(1);
        }
    }
    file.seek(0);
    const QByteArray bytes = file.readAll();
    const int lastScan = bytes.lastIndexOf(QByteArray("\xFF\xDA", 2));
    return lastScan < 0 || bytes.indexOf(QByteArray("\xFF\xD9", 2), lastScan) < 0;
}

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
    return m_bCutPart ? m_cutPartFile : m_workFile;
}

void ImageBgRemoveWorkingPage::showWorkingArea()
{
    if (ui->stackedWidget->currentWidget() == ui->page_removeBgWorking)
        return;
    ui->stackedWidget->setCurrentWidget(ui->page_removeBgWorking);
    QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
}

void ImageBgRemoveWorkingPage::onOpenFile(QString filePath, bool bSaveOpenPath)
{
    m_bSaveOpenPath = bSaveOpenPath;
    if (!openImageFile(filePath, bSaveOpenPath))
        return;
    setSingleMode(true);
    showWorkingArea();
}

void ImageBgRemoveWorkingPage::onSelectFiles(QStringList files)
{
    setSingleMode(false);
    showWorkingArea();
    files.removeDuplicates();
    m_batchTotal = files.size();
    ui->total_lab->setText(QString::number(m_batchTotal));
    ui->exportBtn->setEnabled(false);
    emit sBatchAddImages(files);
}

bool ImageBgRemoveWorkingPage::confirmLeavingImage()
{
    RunningState* state = RunningState::instance();
    if (g_refineLevel != 0) {
        if (!Config::instance()->getManualService() && state->bgRemoveUnsaved) {
            DetailWindow* work = DetailWindow::instance();
            if (work && work->titleBar() && work->titleBar()->offerManualService())
                return false;
        }
        return true;
    }
    if (!state->bgRemoveProcessing && !state->bgRemoveUnsaved)
        return true;
    QuestionDialog question(tr("You have unsaved changes that will be lost if you decide to continue."), window(),
                            false);
    question.setYesButtonText(tr("Continue"));
    return question.exec() == QDialog::Accepted;
}

ImageBgRemoveWorkingPage::FilePicker& ImageBgRemoveWorkingPage::filePicker()
{
    static FilePicker picker;
    return picker;
}

void ImageBgRemoveWorkingPage::setFilePicker(FilePicker picker)
{
    filePicker() = std::move(picker);
}

void ImageBgRemoveWorkingPage::onAddFileClicked()
{
    QString folder = ImageSetting::instance()->getOpenDir();
    if (!QDir(folder).exists())
        folder = StoragePath::instance()->moviesPath();

    if (!isSingleMode()) {
        const QStringList files = filePicker()
                                      ? filePicker()(this, tr("Choose"), folder, imageFilter(), true)
                                      : QFileDialog::getOpenFileNames(this, tr("Choose"), folder, imageFilter());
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
    const QString file = picked.value(0);
    Ai_recognition_wd* ai = ui->bg_edit_wd->getAiWd();
    const int mode = ai->getApiType();
    if (mode == Ai_recognition_wd::API_TYPE_CLIP)
        ai->setApiType(Ai_recognition_wd::API_TYPE_GENERAL);
    m_bCutPart = false;
    if (file.isEmpty() || !openImageFile(file, true)) {
        ai->setApiType(mode);
        return;
    }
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

bool ImageBgRemoveWorkingPage::checkImportFile(QString path, bool bSaveDir)
{
    GAnalytics::instance()->sendEvent(QStringLiteral("G_import_") + QFileInfo(path).suffix().toUpper());
    if (!is_supported_image_file(path)) {
        toast(tr("The format is not supported."));
        emit sStubbComplete(-1);
        return false;
    }
    if ((m_bSaveOpenPath || bSaveDir) && !path.contains(StoragePath::instance()->cachePath()))
        ImageSetting::instance()->setOpenDir(file_dir(path));
    m_elapsed.start();
    return true;
}

bool ImageBgRemoveWorkingPage::refuseImport(const QString& text)
{
    toast(text);
    emit sStubbComplete(-1);
    return false;
}

bool ImageBgRemoveWorkingPage::openImageFile(QString path, bool bNewOpen)
{
    if (!checkImportFile(path, bNewOpen))
        return false;
    ui->bg_effect_wd->resetToDefaults();

    const QString work = to_cache_image_file(path, true);
    const RemoveBg* limits = RemoveBg::instance();
    const qint64 bytes = QFileInfo(work).size();
    const QSize size = image_size(work);
    const int w = size.width();
    const int h = size.height();
    // A header no reader understands is a damaged file, not a size problem.
    if (work.isEmpty() || bytes <= 0 || !size.isValid())
        return refuseImport(tr("Invalid file."));
    if ((w > 0 && w < limits->minWidth) || (h > 0 && h < limits->minHeight))
        return refuseImport(tr("Invalid file."));
    if (bytes > limits->maxFileSize)
        return refuseImport(tr("The image file is up to %1 MB.").arg(limits->maxFileSize / 1048576));
    if (w > limits->maxWidth || h > limits->maxHeight || w <= 0 || h <= 0)
        return refuseImport(
            tr("The image resolution is up to %1 x %2 px.").arg(limits->maxWidth).arg(limits->maxHeight));
    if (jpegCutShort(work))
        return refuseImport(tr("Invalid file."));

    clearForNewImage();
    m_workFile = work;
    m_currentFile = path;
    m_resultFile.clear();
    ui->bg_repalce_wd->sourcePath = m_workFile;
    if (bytes > 4194304)
        showLoading(true, 0, true, QString());
    else
        hideLoading();
    {
        QMutexLocker lock(&m_requestMutex);
        delete m_callbackIds.take(QFileInfo(m_workFile).completeBaseName());
    }
    m_srcBoard->startLoadImage(m_workFile, true, LoadImageTask, QSize(0, 0));

    const int type = homeType();
    if (type == RemoveBg::GenerateBackground) {
        m_destBoard->startLoadImage(m_workFile, true, LoadImageTask, QSize(0, 0));
        ui->bg_size_wd->setImageSize(size, true);
        QTimer::singleShot(10, this, [this]() {
            ui->bg_repalce_wd->clearAll();
            ui->exportBtn->setEnabled(false);
        });
    } else if (type == RemoveBg::IdPhoto) {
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

void ImageBgRemoveWorkingPage::showPreparedResult(QString path)
{
    const QString folder = StoragePath::instance()->cachePath() + QStringLiteral("ConverterID");
    QDir().mkpath(folder);
    const QString file = folder + QDir::separator()
                         + QString::fromLatin1(QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Md5).toHex())
                         + QStringLiteral(".png");
    if (!QFileInfo::exists(file)) {
        // Nothing prepared: the overlay must not keep spinning, and a batch
        // cell still gets its answer so the batch goes on.
        hideLoading();
        if (!isSingleMode()) {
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
    emit sBatchRemoveInit(id, path, true);
    forwardBatchResult(id, path, file, kPreparedCode, QString());
}

void ImageBgRemoveWorkingPage::onAddImageComplete(int state)
{
    if (ui->stackedWidget->currentWidget() == ui->imageBgRemoveHomePage)
        return;
    emit sStubbComplete(state);
    m_srcBoard->setItemLocked(true);
    m_destBoard->setItemLocked(false);
    setToolBtnsEnabled(true);
    setEditEnabled(true);
    const int type = homeType();
    const bool single = isSingleMode();
    ui->editBtn->setVisible(!(single && (type == RemoveBg::IdPhoto || type == RemoveBg::GenerateBackground)));
    if (!single || type == RemoveBg::IdPhoto || type == RemoveBg::ChangeBackground
        || type == RemoveBg::GenerateBackground) {
        QTimer::singleShot(0, this, [this]() {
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
    showLoading(!m_bReprocessing, 0, !isClip, QString());
    ui->exportBtn->setEnabled(false);
    RunningState::instance()->bgRemoveUnsaved = false;
    RunningState::instance()->bgRemoveProcessing = true;
    const QString path = processedPath();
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
        SignInGate::run(this, [this, ai] {
            ai->setApiType(Ai_recognition_wd::API_TYPE_CLIP);
            onAIWdClicked();
        });
        return;
    }
    if (!isSingleMode()) {
        ui->bottom_wd->setCurrentWidget(isClip ? ui->bottom_wdPageStart : ui->bottom_wdPageExport);
        emit sBatchUseMode(isClip);
        ui->bg_edit_wd->setSingleMode(isSingleMode());
        return;
    }
    ui->bottom_wd->setCurrentWidget(ui->bottom_wdPageExport);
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
    if (!m_bCutPart && !checkImportFile(m_workFile, false)) {
        m_bReprocessing = false;
        return false;
    }
    ui->bg_effect_wd->resetToDefaults();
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

void ImageBgRemoveWorkingPage::startProcess(int kind)
{
    const QString path = processedPath();
    if (kind == 0) {
        m_waitingForKeys = false;
        if (isSingleMode())
            showLoading(true, 0, false, QString());
        ui->bg_edit_wd->getAiWd()->setApiType(Ai_recognition_wd::API_TYPE_CLIP);
        m_bReprocessing = true;
        emit sRemoveBgFile(path, true);
    } else if (kind == 1) {
        onshowLoading(true);
        emit sScribbleSegFile(path, WbDrawingController::instance()->brushMode() == 1);
    } else if (kind == 2) {
        onshowLoading(true);
        QString source = path;
        if (m_destBoard && m_destBoard->effectSourceImage() && m_aiGenBgObject)
            source = m_aiGenBgObject->saveMergedImage(m_destBoard->effectSourceImage());
        emit sFullSegFile(source);
    }
}

void ImageBgRemoveWorkingPage::onDoBatchRemoveBg(QString srcPath)
{
    if (ui->stackedWidget->currentWidget() == ui->imageBgRemoveHomePage)
        return;
    if (homeType() == RemoveBg::IdPhoto)
        showPreparedResult(srcPath);
    else
        emit sRemoveBgFile(srcPath, false);
}

void ImageBgRemoveWorkingPage::onBatchTryAgain(QString srcPath)
{
    emit sRemoveBgFile(srcPath, true);
    ui->exportBtn->setEnabled(false);
}

void ImageBgRemoveWorkingPage::appendCallbackId(int id)
{
    if (id < 1 || id > 946656000)
        return;
    QMutexLocker lock(&m_requestMutex);
    const QString key = QFileInfo(m_workFile).completeBaseName();
    for (CallbackIdRecord* record : qAsConst(m_callbackIds))
        record->stale = true;
    if (CallbackIdRecord* record = m_callbackIds.value(key)) {
        record->stale = false;
        record->ids.append(id);
    }
}

bool ImageBgRemoveWorkingPage::abandonLocalRequest(QString path)
{
    const int current = currentCallbackId();
    if (current == m_lastCallbackId)
        return !isLocalJobId(current);
    if (!isLocalJobId(current))
        return true;
    const QString key = QFileInfo(path).completeBaseName();
    if (CallbackIdRecord* record = m_callbackIds.value(key)) {
        if (!record->ids.contains(current))
            record->ids.append(current);
        record->stale = true;
    } else {
        auto* created = new CallbackIdRecord;
        created->ids.append(current);
        created->stale = true;
        created->firstId = current;
        m_callbackIds.insert(key, created);
    }
    return true;
}

void ImageBgRemoveWorkingPage::onRemoveBgFileBoost()
{
    if (!SignInGate::isSignedIn()) {
        // The local cut-out goes on meanwhile; Boost follows the login.
        SignInGate::run(this, [this] { onRemoveBgFileBoost(); });
        return;
    }
    {
        QMutexLocker lock(&m_requestMutex);
        if (!abandonLocalRequest(m_workFile))
            return;
        if (m_newLoadingWd)
            m_newLoadingWd->setBoostVisible(false);
    }
    ui->bg_edit_wd->getAiWd()->setApiType(Ai_recognition_wd::API_TYPE_CLIP);
    if (g_refineLevel == 0)
        g_refineLevel = 1;
    emit sRemoveBgFile(processedPath(), true);
}

void ImageBgRemoveWorkingPage::onRemoveBgFileCancel()
{
    const QString path = processedPath();
    QPointer<CPublicApi> request;
    {
        QMutexLocker lock(&m_requestMutex);
        if (!abandonLocalRequest(path))
            return;
        if (isLocalJobId(currentCallbackId())) {
            GAnalytics::instance()->sendEvent(QStringLiteral("canva_cancel_cutout_ali"));
        } else {
            GAnalytics::instance()->sendEvent(QStringLiteral("canva_cancel_cutout_clipdrop"));
            request = m_apiRequests.value(path);
            if (request)
                m_apiRequests.remove(path);
        }
    }
    if (request) {
        disconnect(request.data(), nullptr, this, nullptr);
        // The request lives on the worker thread; it is ended there.
        request->deleteLater();
    }
    m_bReprocessing = false;
    ui->bg_edit_wd->getAiWd()->setApiType(0);
    const int cancelledId = currentCallbackId();
    // A late result of the cancelled job must not replace what Cancel shows.
    setCurrentCallbackId(-1);
    m_lastCallbackId = -1;
    decide(kPreparedCode, m_workFile, QString(), QString(), cancelledId, true);
}

void ImageBgRemoveWorkingPage::onGetImageMattingResult(int callbackId, int errorCode, QString resultImgfile,
                                                       QString errorInfo)
{
    bool accept = true;
    {
        QMutexLocker lock(&m_requestMutex);
        const QString key = QFileInfo(resultImgfile).fileName().section(QLatin1Char('_'), 0, 0);
        CallbackIdRecord* record = m_callbackIds.value(key);
        if (record && record->ids.contains(callbackId)) {
            record->ids.removeAll(callbackId);
            const int first = record->firstId;
            const bool stale = record->stale;
            if (record->ids.isEmpty() || first == callbackId)
                delete m_callbackIds.take(key);
            // A result carrying the current request's id always counts.
            accept = (first == callbackId && !stale) || callbackId == currentCallbackId();
        }
    }
    if (!accept)
        return;
    m_lastCallbackId = callbackId;
    DecidingImageMattingResult(errorCode, resultImgfile, errorInfo, QString(), callbackId);
}

void ImageBgRemoveWorkingPage::DecidingImageMattingResult(int errorCode, QString resultImgfile, QString errorInfo,
                                                          QString srcImgfile, int callbackid)
{
    decide(errorCode, resultImgfile, errorInfo, srcImgfile, callbackid, false);
}

bool ImageBgRemoveWorkingPage::resultCounts(int callbackid, bool isClip, const QString& key, bool byCancel)
{
    if (byCancel)
        return true;
    if (callbackid != currentCallbackId())
        return false;
    if (m_bReprocessing || !isClip)
        return true;
    QMutexLocker lock(&m_requestMutex);
    return !m_apiRequests.value(key).isNull();
}

void ImageBgRemoveWorkingPage::decide(int errorCode, const QString& resultImgfile, const QString& errorInfo,
                                      const QString& srcImgfile, int callbackid, bool byCancel)
{
    const bool isClip = ui->bg_edit_wd->getAiWd()->getApiType() == Ai_recognition_wd::API_TYPE_CLIP;
    const QString key = processedPath();
    const bool single = isSingleMode();
    if (single) {
        if (!resultCounts(callbackid, isClip, key, byCancel))
            return;
        m_lastResultCode = errorCode;
    }
    RunningState::instance()->bgRemoveProcessing = false;

    if (handleCropResult(isClip, errorCode, errorInfo, resultImgfile, callbackid)) {
        dropFinishedRequest(key);
        return;
    }
    // A busy key (429) is fetched again until the backend says limit; a
    // refused one (401) once per cut-out.
    const bool providerKeys = isClip && homeType() != RemoveBg::Signature;
    const bool refused = providerKeys && errorCode == 401 && !m_keysRefetchedAfter401;
    m_keysRefetchedAfter401 = refused;
    if (refused || (providerKeys && !TeskImgProcessor::instance()->briaLimit() && errorCode == 429)) {
        if (!single) {
            m_workFile = srcImgfile;
            batchRemoveInit(callbackid, srcImgfile, false);
        }
        m_waitingForKeys = true;
        m_keyWaitId = callbackid;
        m_keyWaitSource = srcImgfile;
        m_keyWaitInfo = errorInfo;
        Config::instance()->requestEncryptionKey(QStringLiteral("bria"), 0);
        return;
    }

    if (errorCode != 0 && errorCode != kPreparedCode) {
        applyFailure(errorCode, errorInfo, isClip);
    } else {
        if (resultImgfile != m_workFile)
            ui->board_wd->setProperty(isClip ? "PRO" : "NORMAL", resultImgfile);
        m_resultFile = resultImgfile;
        if (single) {
            m_destBoard->clearResultImages();
            RunningState::instance()->bgRemoveUnsaved = true;
            const bool prepared = errorCode == kPreparedCode;
            QTimer::singleShot(10, this, [this, prepared]() {
                QThreadPool::globalInstance()->start([this, prepared]() { showImageAndAdjustSize(prepared); });
            });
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
        const CutoutEventInput input {m_elapsed.isValid() ? m_elapsed.elapsed() : 0, m_resultFile, m_currentFile};
        QThreadPool::globalInstance()->start([input]() { sendCutoutEvents(input); });
    }
    if (!single)
        forwardBatchResult(callbackid, srcImgfile, resultImgfile, errorCode, errorInfo);
    dropFinishedRequest(key);
}

void ImageBgRemoveWorkingPage::applyFailure(int errorCode, const QString& errorInfo, bool isClip)
{
    showEmptyResult();
    hideLoading();
    reportFailure(errorInfo, false);
    if (!isNoSubject(errorCode))
        GAnalytics::instance()->sendEvent(QStringLiteral("cutout_failed"));
    if (isSingleMode()) {
        ui->exportBtn->setEnabled(false);
        if (isNoSubject(errorCode))
            showNoSubjectTip();
        else
            showNetworkError(errorCode, errorInfo, isClip, 0);
    }
    emit sStubbComplete(-1);
}

// No fresh keys came: the cut-out that waited for them ends as the 429 or 401 it was.
void ImageBgRemoveWorkingPage::failWaitingForKeys(int retryKind)
{
    if (retryKind != 0 || !m_waitingForKeys)
        return;
    m_waitingForKeys = false;
    RunningState::instance()->bgRemoveProcessing = false;
    const int code = m_keysRefetchedAfter401 ? 401 : 429;
    m_keysRefetchedAfter401 = false;
    applyFailure(code, m_keyWaitInfo, true);
    if (!isSingleMode())
        forwardBatchResult(m_keyWaitId, m_keyWaitSource, QString(), code, m_keyWaitInfo);
}

void ImageBgRemoveWorkingPage::dropFinishedRequest(const QString& key)
{
    QMutexLocker lock(&m_requestMutex);
    const QPointer<CPublicApi> request = m_apiRequests.value(key);
    if (!request || request->isFinished())
        m_apiRequests.remove(key);
}

bool ImageBgRemoveWorkingPage::handleCropResult(bool isClip, int errorCode, QString errorInfo,
                                                QString resultImgfile, int)
{
    if (!isSingleMode() || !m_bCutPart || !m_srcBoard || !m_destBoard)
        return false;
    QString checked = m_workFile;
    const bool failed = errorCode != 0 && errorCode != kPreparedCode;
    // A result that cannot be read is handled like a failed local cut-out.
    const bool unreadable = !failed && resultImgfile != m_workFile && image_size(resultImgfile).isEmpty();
    if (failed && isClip) {
        hideLoading();
        showNetworkError(errorCode, errorInfo, true, 0);
        return true;
    }
    if (failed || unreadable) {
        MessageDialog::information(tr("Processing failed, the result will revert to the previous step."), window());
        // Everything from before Start Crop stays: the cut-out, its edits and its size.
        restoreBeforeCrop();
        const QString file = m_bCutPart ? m_cutPartFile : m_workFile;
        if (auto* manual = qobject_cast<Manually_edit_wd*>(ui->bg_edit_wd->getEditWd()))
            manual->setAutoRecognition(checkSegmentationLimits(file, m_editToolType, false, false, false));
        return true;
    }
    if (resultImgfile == m_workFile) {
        clearHistoriesForCutPart();
        m_srcBoard->clearResultImages();
        m_destBoard->clearResultImages();
    } else {
        mergeCutPartResult(resultImgfile);
        checked = m_cutPartFile;
    }
    const bool segmentable = checkSegmentationLimits(checked, m_editToolType, false, false, false);
    if (auto* manual = qobject_cast<Manually_edit_wd*>(ui->bg_edit_wd->getEditWd()))
        manual->setAutoRecognition(segmentable);
    leaveCropMode();
    return true;
}

void ImageBgRemoveWorkingPage::showImageAndAdjustSize(bool bAiAPI)
{
    if (m_resultFile.isEmpty())
        return;
    const QSize size = image_size(m_currentFile);
    const bool reprocessing = m_bReprocessing;
    QPointer<ImageBgRemoveWorkingPage> self(this);
    const QString result = m_resultFile;
    QMetaObject::invokeMethod(this, [self, size, reprocessing, bAiAPI, result]() {
        if (!self || !self->m_destBoard)
            return;
        if (!reprocessing)
            self->ui->bg_size_wd->setImageSize(size, true);
        int task = LoadImageTask;
        if (reprocessing || (bAiAPI && self->m_destBoard->editImage())) {
            self->onResetMerge();
            task = ReloadEditImageTask;
        }
        self->m_destBoard->startLoadImage(result, true, static_cast<WbBoardControllerThreadEvent>(task),
                                          QSize(0, 0));
    });
}

void ImageBgRemoveWorkingPage::showEmptyResult()
{
    m_resultFile = StoragePath::instance()->cachePath() + QStringLiteral("tmp.png");
    if (!QFileInfo::exists(m_resultFile)) {
        QImage blank(1, 1, QImage::Format_ARGB32);
        blank.fill(Qt::transparent);
        blank.save(m_resultFile, "PNG");
    }
    if (!isSingleMode())
        return;
    m_destBoard->setTargetSize(image_size(m_currentFile), false);
    showImageAndAdjustSize(true);
}

void ImageBgRemoveWorkingPage::sendTimeCostEvents()
{
    sendCutoutEvents({m_elapsed.isValid() ? m_elapsed.elapsed() : 0, m_resultFile, m_currentFile});
}

bool ImageBgRemoveWorkingPage::checkSegmentationLimits(QString path, int tool, bool restoreTool, bool showToast,
                                                       bool resetMerge)
{
    const ToolLimits limits = AiGenBg::instance()->limits();
    const qint64 bytes = QFileInfo(path).size();
    const QSize size = image_size(path);
    const int w = size.width();
    const int h = size.height();
    QString refusal;
    if (bytes <= 0 || (w > 0 && w < limits.minWidth) || (h > 0 && h < limits.minHeight))
        refusal = tr("Invalid file.");
    else if (bytes > limits.maxFileSize)
        refusal = tr("The image file is up to %1 MB.").arg(limits.maxFileSize / 1048576);
    else if (w <= 0 || h <= 0 || w > limits.maxWidth || h > limits.maxHeight)
        refusal = tr("The image resolution is up to %1 x %2 px.").arg(limits.maxWidth).arg(limits.maxHeight);
    if (refusal.isEmpty())
        return true;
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

void ImageBgRemoveWorkingPage::showLoading(bool bNew, int mode, bool flag, QString text)
{
    QWidget* host = parentWidget() && parentWidget()->parentWidget() ? parentWidget()->parentWidget() : this;
    if (bNew && !m_newLoadingWd) {
        m_newLoadingWd = new NewLoadingWd(host, mode, flag, m_workFile, text);
        // Mode 0 with the Boost offer is a local cut-out: nothing is uploaded.
        if (mode == 0 && flag)
            m_newLoadingWd->skipUpload();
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
    layoutLoadingOverlays();
    if (m_newLoadingWd)
        m_newLoadingWd->setVisible(bNew);
    if (m_loadingWd)
        m_loadingWd->setVisible(!bNew);
}

void ImageBgRemoveWorkingPage::hideLoading()
{
    m_bReprocessing = false;
    delete m_newLoadingWd;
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
    if (m_loadingWd)
        m_loadingWd->setGeometry(area);
    if (m_newLoadingWd)
        m_newLoadingWd->setGeometry(m_newLoadingWd->parentWidget() == outer ? area : QRect(QPoint(0, 0), host->size()));
    if (m_maskWd) {
        m_maskWd->setGeometry(rect());
        m_maskWd->show();
        m_maskWd->raise();
    }
}

void ImageBgRemoveWorkingPage::onshowLoading(bool bNew)
{
    if (bNew && ui->editBtn->isChecked()) {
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
    ui->bottom_wd->setCurrentWidget(ui->bottom_wdPageExport);
    ui->exportBtn->setEnabled(false);
    emit sStartClicked();
}

void ImageBgRemoveWorkingPage::openBatchDialog(const QStringList& files)
{
    if (!m_batchAddDlg) {
        m_batchAddDlg = new Batch_add_images_dlg(this);
        connect(m_batchAddDlg, &Batch_add_images_dlg::sCommitImages, this,
                &ImageBgRemoveWorkingPage::onBatchAddImages);
        connect(m_batchAddDlg, &Batch_add_images_dlg::sCancle, this, &ImageBgRemoveWorkingPage::onBatchCancle);
    }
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
    if (ui->bottom_wd->currentWidget() == ui->bottom_wdPageStart)
        return;
    ui->complete_lab->setText(QString::number(count));
    if (count + err != m_batchTotal) {
        ui->exportBtn->setEnabled(false);
        return;
    }
    if (count != 0) {
        ui->addfileBtn->setEnabled(true);
        ui->exportBtn->setEnabled(true);
        RunningState::instance()->bgRemoveUnsaved = true;
    }
    Ai_recognition_wd* ai = ui->bg_edit_wd->getAiWd();
    if (ai->getApiType() == Ai_recognition_wd::API_TYPE_CLIP)
        ai->setApiType(0);
}

void ImageBgRemoveWorkingPage::onTotalCount(int count)
{
    if (count == 0) {
        resetPage();
        if (MainWindow* home = MainWindow::instance())
            home->setRemoveBgPageType(RemovePage(1));
        return;
    }
    m_batchTotal = count;
    ui->total_lab->setText(QString::number(count));
}

void ImageBgRemoveWorkingPage::onBatchAllComplete(int count)
{
    ui->addfileBtn->setEnabled(true);
    if (count > 0)
        ui->exportBtn->setEnabled(true);
    RunningState::instance()->bgRemoveUnsaved = true;
}

void ImageBgRemoveWorkingPage::onBatchCheckedNumber(int number)
{
    if (ui->bottom_wd->currentWidget() != ui->bottom_wdPageStart)
        return;
    ui->startBtn->setEnabled(!ui->batch_result_wd->isStartBlocked());
    ui->complete_lab->setText(QString::number(number));
}

void ImageBgRemoveWorkingPage::onBatchReUpload()
{
    onAddFileClicked();
}
