/*
 * Runs the watermark editor for one source file: a video in PlayerWd, or an image on a
 * WbBoardController scene, with imageMode telling the handlers which one is in use. A path goes
 * through passesFileTest() and then loadFile(); for a video, VideoFileCheck answers later in
 * onFileChecked(). Style changes from the EditPropertyPage panel go to the board's view, and the
 * board's selection comes back to the panel. Replacing the file or going home discards the board
 * and builds a new one. noteBoardEdits() compares the board with its state at the last export, so
 * the page can ask before work is lost.
 */
#include "video/pages/addvideomarkpage.h"
#include "ui_addvideomarkpage.h"

#include "video/export/encoderchoice.h"
#include "video/export/exportmessages.h"
#include "video/pages/addimagemarkwd.h"
#include "video/player/playerwd.h"
#include "video/player/videofilecheck.h"
#include "video/properties/editpropertypage.h"
#include "video/properties/imagepropertypage.h"
#include "video/properties/textpropertypage.h"
#include "board/controller/wbboardcontroller.h"
#include "board/items/wbtextstyle.h"
#include "board/tools/wbdrawingcontroller.h"
#include "board/view/wbboardview.h"
#include "shell/settings/config.h"
#include "shell/settings/controls.h"
#include "shell/settings/runningstate.h"
#include "shell/settings/storagepath.h"
#include "shell/widgets/loadingwd.h"
#include "shell/windows/detailwindow.h"
#include "analytics/ganalytics.h"
#include "dialogs/autoclosefloattip.h"
#include "dialogs/questiondialog.h"
#include "dropped_file.h"
#include "media/image_utils.h"
#include "media/video_file_name.h"
#include "start_folder.h"
#include "utils.h"

#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QGraphicsTextItem>
#include <QTimer>

namespace {

const int kToastMsecs = 2000;
const int kMaxWatermarks = 10;
const int kReloadDelayMsecs = 10;
// The largest side any tool accepts; a larger picture could take gigabytes to decode.
const int kMaxPictureSide = 9999;
// The smallest side the other picture tools take: below it there is no room
// for a watermark, and the page would show an empty canvas.
const int kMinPictureSide = 33;
const char kBoardName[] = "board_wd";
// A board export of the overlay board.
const int kOverlayExportTask = 1;

// Content tests pass a truncated or damaged picture; only a full decode
// tells it apart from one the board can show.
bool isBusy()
{
    // The flag lives in the RunningState singleton, not in this page. The page reads it to refuse
    // files during an export and only ever clears it, in replaceWith().
    return RunningState::instance()->addMarkRunning;
}

void setBusy(bool busy)
{
    RunningState::instance()->addMarkRunning = busy;
}

} // namespace

AddVideoMarkPage::AddVideoMarkPage(QWidget* parent)
    : QFrame(parent)
    , ui(new Ui::AddVideoMarkPage)
{
    ui->setupUi(this);
    ui->playerWd->setRegionDrawingEnabled(false);
    ui->imageWd->hide();
    ui->editWd->resetSelection();
    ui->editWd->setHostPage(this);
    connectPanel();
    ui->gimageWd->hide();
    ui->playerWd->show();
    imageMode = false;
    setAcceptDrops(true);
    fileCheck = new VideoFileCheck(this);
    connect(fileCheck, &VideoFileCheck::sChecked, this, &AddVideoMarkPage::onFileChecked);
    createBoard();
}

AddVideoMarkPage::~AddVideoMarkPage()
{
    // Playback is ended while the form still exists, since the player is one of the form's
    // widgets.
    if (ui->playerWd->isMediaLoaded())
        ui->playerWd->quitPlay();
    // The board goes before the form: its view lives in the form's widgets.
    if (board) {
        board->setClosing();
        delete board;
        board = nullptr;
    }
    delete ui;
}

void AddVideoMarkPage::connectPanel()
{
    // Signals that do not come from a form widget under its own name are connected here. Handlers
    // named on_editWd_... and on_playerWd_... follow the object_signal pattern that Qt matches in
    // setupUi(), so renaming one of them or its widget can silently cut the connection.
    Controls* hub = Controls::instance();
    connect(hub, &Controls::sWidgetValue, this, &AddVideoMarkPage::onControlssWidgetValue);
    connect(hub, &Controls::sTextValueChange, this, &AddVideoMarkPage::onControlssTextValueChange);
    connect(hub, &Controls::sWidgetDelete, this, &AddVideoMarkPage::onControlssWidgetDelete);
    connect(ui->imageWd, &AddImageMarkWd::sWidgetCount, this, &AddVideoMarkPage::on_playerWd_sWidgetCount);
    connect(ui->imageWd, &AddImageMarkWd::sOpenFile, this, &AddVideoMarkPage::onOpenFile);
    connect(ui->playerWd, &PlayerWd::sOpenFile, this, &AddVideoMarkPage::onOpenFile);
    // Watermarks moved or restyled since the last export are unsaved again.
    connect(ui->playerWd, &PlayerWd::sItemsEdited, ui->editWd, &EditPropertyPage::markChanged);
    connect(ui->homeBtn, &QPushButton::clicked, this, &AddVideoMarkPage::onHomeBtnClicked);
    connect(ui->addfileBtn, &StdWidget::sClicked, this, &AddVideoMarkPage::onAddfileBtnClicked);
    // The page listens to its own signal: replaceWith() emits sOpenFile, and onOpenFile() then
    // tests and loads the path.
    connect(this, &AddVideoMarkPage::sOpenFile, this, &AddVideoMarkPage::onOpenFile);
    EditPropertyPage* panel = ui->editWd;
    connect(this, &AddVideoMarkPage::sCanStart, panel, &EditPropertyPage::onAddVideoMarkPagesCanStart);
    connect(this, &AddVideoMarkPage::sResetState, panel, &EditPropertyPage::onAddVideoMarkPagesResetState);
    connect(panel, &EditPropertyPage::sExport, this, &AddVideoMarkPage::onExport);
    TextPropertyPage* text = panel->textPage();
    connect(text, &TextPropertyPage::sChangeOpacity, this, &AddVideoMarkPage::onChangeOpacity);
    connect(text, &TextPropertyPage::sChangeFont, this, &AddVideoMarkPage::onChangeFont);
    connect(text, &TextPropertyPage::sChangeFontSize, this, &AddVideoMarkPage::onChangeFontSize);
    connect(text, &TextPropertyPage::sChangeFontColor, this, &AddVideoMarkPage::onChangeFontColor);
    connect(text, &TextPropertyPage::sChangeAlign, this, &AddVideoMarkPage::onChangeAlign);
    connect(panel->imagePage(), &ImagePropertyPage::sChangeOpacity, this, &AddVideoMarkPage::onChangeOpacity);
    connect(panel, &EditPropertyPage::sCancelProcess, this, &AddVideoMarkPage::onExportCancel);
}

QWidget* AddVideoMarkPage::addFileButton() const
{
    return ui->addfileBtn;
}

PlayerWd* AddVideoMarkPage::playerPanel() const
{
    return ui->playerWd;
}

void AddVideoMarkPage::toast(const QString& text)
{
    AutoCloseFloatTip::message(window(), text, true, kToastMsecs);
}

bool AddVideoMarkPage::passesFileTest(const QString& path)
{
    // The tests run from cheap to costly and each failure shows its own message, so callers only
    // need to return on false. A path that is neither image nor video by the first test is refused
    // before its format is looked at.
    const bool image = is_image_file(path);
    if (!image && !is_video_file(path)) {
        toast(tr("Invalid file."));
        return false;
    }
    // ffmpeg's own read of a video follows once it shows (onFileChecked).
    if (!is_supported_image_file(path) && !image && !is_video_file_by_name_and_type(path)) {
        toast(tr("The format is not supported."));
        return false;
    }
    if (image && !fitsFromHeader(path))
        return false;
    const QSize size = image ? image_size(path) : QSize();
    // A 32 x 500 picture passes the upper limit but is refused here, while 33 x 33 is the smallest
    // that gets through. The full decode stands last, so it is skipped for a picture whose size
    // already rules it out.
    if (image && (size.width() < kMinPictureSide || size.height() < kMinPictureSide || !image_decodes(path))) {
        toast(tr("Invalid file."));
        return false;
    }
    return true;
}

// Read from the header alone, before anything is decoded.
bool AddVideoMarkPage::fitsFromHeader(const QString& path)
{
    const QSize size = image_size(path);
    // Each side is compared alone: 9999 x 9999 passes, 10000 x 10 does not.
    if (size.width() <= kMaxPictureSide && size.height() <= kMaxPictureSide)
        return true;
    toast(tr("The image resolution is up to %1 x %2px.").arg(kMaxPictureSide).arg(kMaxPictureSide));
    return false;
}

bool AddVideoMarkPage::acceptFile(QString path)
{
    // Only tests the path and resets the panel; loading is left to the caller. The busy test comes
    // first, so no message about the file appears during an export.
    if (isBusy() || !passesFileTest(path))
        return false;
    emit sResetState();
    return true;
}

void AddVideoMarkPage::holdSource(const QString& path)
{
    // Keeps the source open for reading while it is being worked on. A QFile must be closed before
    // it is given another name, and close() does nothing on one that is not open.
    sourceFile.close();
    sourceFile.setFileName(path);
    sourceFile.open(QIODevice::ReadOnly);
}

QWidget* AddVideoMarkPage::coverHost() const
{
    // The cover goes on the grandparent, so that it spans more than this page. With no grandparent
    // the page itself is used, which needs the const_cast because a widget parent cannot be const.
    QWidget* stack = parentWidget();
    QWidget* container = stack ? stack->parentWidget() : nullptr;
    return container ? container : const_cast<AddVideoMarkPage*>(this);
}

void AddVideoMarkPage::showBusyCover()
{
    QWidget* host = coverHost();
    // The cover is kept in loadingCover until dropBusyCover() deletes it, so a second call reuses
    // it and just fits and raises it again.
    if (!loadingCover)
        loadingCover = new LoadingWd(host);
    loadingCover->setGeometry(host->rect());
    loadingCover->show();
    loadingCover->raise();
}

void AddVideoMarkPage::dropBusyCover()
{
    if (!loadingCover)
        return;
    loadingCover->hide();
    delete loadingCover;
    loadingCover = nullptr;
}

void AddVideoMarkPage::loadFile(QString path)
{
    // Any check still under way belongs to an earlier file. Stopping it and emptying both waiting
    // paths keeps onFileChecked() from treating a later answer as one for that file.
    fileCheck->stop();
    pendingFile.clear();
    landingFile.clear();
    clearItems();
    const bool image = is_image_file(path);
    PlayerWd* player = ui->playerWd;
    if (player->isMediaLoaded())
        player->stopVideo();
    ui->gimageWd->setVisible(image);
    // The canvas column would keep a sliver of its white strip beside the player.
    ui->widget_3->setVisible(image);
    player->setVisible(!image);
    imageMode = image;
    ui->editWd->setFilePath(path);
    GAnalytics* analytics = GAnalytics::instance();
    if (image) {
        // The cover stays up while the board loads the picture; onhideLoading() takes it away, or
        // recreateBoard() if the board is replaced first.
        showBusyCover();
        ui->imageWd->setImage(path);
        board->startLoadImage(path, true, LoadImageTask, QSize(0, 0));
        analytics->sendEvent(QStringLiteral("add_watermark_image_import_files"));
        return;
    }
    analytics->sendEvent(QStringLiteral("add_watermark_video_import_files"));
    player->ensurePlayer();
    holdSource(path);
    player->openFile(path);
    player->loadPaused();
    player->pause();
    ui->editWd->resetSelection();
    // Known before the first export, which then starts at once.
    EncoderProbe::instance()->prepare();
    // checkThenLoad() has already had this file read, so a second read is skipped. The path is
    // cleared at once, which makes the result count for a single load.
    if (path == readFile) {
        readFile.clear();
        ui->playerWd->confirmReadable();
        return;
    }
    // Started last, so its answer finds the video loaded.
    fileCheck->start(path);
}

void AddVideoMarkPage::checkThenLoad(const QString& path)
{
    // For a file coming from outside the page. Images are announced at once, because only videos
    // need the ffmpeg read; the file is not loaded here but announced with sFileReady when the
    // answer is good.
    if (is_image_file(path)) {
        emit sFileReady(path);
        return;
    }
    landingFile = path;
    fileCheck->start(path);
}

// Only listed formats reach ffmpeg's read: what it cannot read is a damaged file.
void AddVideoMarkPage::onFileChecked(const QString& path, bool readable)
{
    // One checker serves three uses, told apart by which path is set: landingFile for a file not
    // yet shown, pendingFile for one meant to replace the open file, and neither for the video
    // already loaded. In each case an answer for another path is dropped.
    if (!landingFile.isEmpty()) {
        if (path != landingFile)
            return;
        landingFile.clear();
        if (!readable) {
            toast(tr("Invalid file."));
            return;
        }
        // Remembered before the signal goes out, because a directly connected receiver may call
        // loadFile() before emit returns.
        readFile = path;
        emit sFileReady(path);
        return;
    }
    if (!pendingFile.isEmpty()) {
        if (path != pendingFile)
            return;
        pendingFile.clear();
        if (readable)
            replaceWith(path);
        else
            toast(tr("Invalid file."));
        return;
    }
    // The user may have switched to an image or another video since the check started; such an
    // answer must not close what is open now.
    if (imageMode || ui->editWd->filePath() != path)
        return;
    if (readable) {
        ui->playerWd->confirmReadable();
        return;
    }
    // The video is already on screen at this point, so a refusal has to clear the page as well as
    // tell the user.
    resetPage();
    toast(tr("Invalid file."));
    emit sFileRefused();
}

void AddVideoMarkPage::onOpenFile(QString fileName)
{
    if (!isBusy() && passesFileTest(fileName)) {
        emit sResetState();
        loadFile(fileName);
        return;
    }
    // The path was refused while a video is open, so that video is loaded paused again, after a
    // short delay.
    if (!imageMode && !ui->editWd->filePath().isEmpty())
        QTimer::singleShot(kReloadDelayMsecs, this, [this] { ui->playerWd->loadPaused(); });
}

bool AddVideoMarkPage::hasUnsavedWork() const
{
    // The mode picks which item list counts. The board is asked as well, because text watermarks
    // on an image are added to the board and not to the imageWd list.
    const bool listed = imageMode ? !ui->imageWd->overlayItems().isEmpty() : !ui->playerWd->overlayItems().isEmpty();
    return listed || (board && board->visibleOverlayCount() > 0);
}

bool AddVideoMarkPage::mayReplaceWork()
{
    // Must come before bExported is read: edits made on the board since the export are reported to
    // the panel only here.
    noteBoardEdits();
    // Watermarks an export has just written are saved.
    if (ui->editWd->bExported || !hasUnsavedWork())
        return true;
    QuestionDialog question(tr("You have unsaved changes that will be lost if you decide to continue."), window(),
                            false);
    question.setYesButtonText(tr("Continue"));
    return question.exec() == QDialog::Accepted;
}

// A file dropped on the page comes in as "+ Add File" brings it; not while an
// export runs, when "+ Add File" is off too.
void AddVideoMarkPage::dragEnterEvent(QDragEnterEvent* event)
{
    if (isBusy() || first_dropped_file(event->mimeData()).isEmpty()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
}

void AddVideoMarkPage::dropEvent(QDropEvent* event)
{
    const QString path = first_dropped_file(event->mimeData());
    if (isBusy() || path.isEmpty())
        return;
    event->acceptProposedAction();
    // After the drop has ended: the question and the checks may open dialogs.
    QTimer::singleShot(0, this, [this, path] {
        // Tested again because an export may have started between the drop and this call. The path
        // is captured by value, since the event is gone by now.
        if (!isBusy() && mayReplaceWork())
            openChosenFile(path);
    });
}

void AddVideoMarkPage::onAddfileBtnClicked()
{
    // Asked before the file dialog opens, so a user who wants to keep the work never gets to
    // choose a file.
    if (!mayReplaceWork())
        return;
    const QString folder =
        start_folder(Config::instance()->getOpenAddVideoDir(), StoragePath::instance()->moviesPath());
    const QString path = QFileDialog::getOpenFileName(
        this, tr("Open file"), folder,
        tr("Video/Image Files")
            + QStringLiteral("(*.mp4 *.mov *.avi *.webm *.3gp *.flv *.rmvb *.mkv *.png *.jpg *.jpeg *.webp *.bmp *.tif "
                             "*.tiff)"));
    openChosenFile(path);
}

void AddVideoMarkPage::openChosenFile(const QString& path)
{
    if (path.isEmpty() || !passesFileTest(path))
        return;
    // Remembered only after the file passed the tests, so a cancelled dialog or a refused file
    // leaves the folder setting alone.
    Config::instance()->setOpenAddVideoDir(file_dir(path));
    // A video replaces what is open only once ffmpeg has read it: a refused
    // file leaves the page and its watermarks as they were.
    if (!is_image_file(path) && !ui->editWd->filePath().isEmpty()) {
        // The path must be set before the check starts, since onFileChecked() recognises the
        // answer by it. An image, or a first video on an empty page, skips this wait.
        pendingFile = path;
        fileCheck->start(path);
        return;
    }
    replaceWith(path);
}

void AddVideoMarkPage::replaceWith(const QString& path)
{
    emit sResetState();
    stopVideo();
    if (is_image_file(path))
        resetPage();
    // onOpenFile() refuses any path while the busy flag is set, so it is cleared before sOpenFile
    // is emitted below.
    setBusy(false);
    recreateBoard();
    // Has to follow resetPage(), which closes sourceFile; held earlier, an image would be released
    // again.
    holdSource(path);
    emit sOpenFile(path);
}

void AddVideoMarkPage::resetPage()
{
    // Stops the check and forgets every waiting path first, so no late answer can act on the
    // emptied page.
    fileCheck->stop();
    pendingFile.clear();
    landingFile.clear();
    readFile.clear();
    sourceFile.close();
    ui->playerWd->stopVideo();
    ui->playerWd->quitPlay();
    ui->playerWd->hide();
    ui->editWd->hide();
    recreateBoard();
    ui->editWd->show();
    emit sResetState();
}

void AddVideoMarkPage::stopVideo()
{
    ui->playerWd->stopVideo();
}

void AddVideoMarkPage::clearItems()
{
    ui->playerWd->clearItems();
    ui->imageWd->clearItems();
    ui->editWd->resetSelection();
}

void AddVideoMarkPage::focusPlayer()
{
    ui->playerWd->playPauseBtn()->setFocus(Qt::OtherFocusReason);
}

void AddVideoMarkPage::recreateBoard()
{
    if (board) {
        // A running export of the old board ends with it.
        board->setExportCancelled(true);
        // The board is told that it is closing before its scene is emptied, so that it can tell
        // this apart from the user removing items.
        board->setClosing();
        board->clearScene();
        delete board;
        board = nullptr;
    }
    // The old board will never say its image arrived.
    dropBusyCover();
    ui->gimageWd->hide();
    createBoard();
}

void AddVideoMarkPage::createBoard()
{
    // The widget and the controller are given the same name, so a change belongs in kBoardName and
    // not in one of the calls.
    ui->gimageWd->setObjectName(QLatin1String(kBoardName));
    board = new WbBoardController(this, QLatin1String(kBoardName), false);
    board->setBoardMode(0);
    // WbDrawingController is a singleton that holds one board, so each new board has to be
    // registered in place of the deleted one.
    WbDrawingController::instance()->setBoardController(board);
    board->init();
    if (WbBoardView* view = board->view()) {
        view->setAuxFlag(false);
        view->setWheelEnabled(false);
        view->setPinnedToPicture(true);
        connect(view, &WbBoardView::mouseReleased, this, &AddVideoMarkPage::noteBoardEdits);
    }
    connect(board, &WbBoardController::schangeExportState, this, &AddVideoMarkPage::onchangeExportState);
    // Shown for every new board, whatever the mode; loadFile() hides it again when the file is a
    // video.
    ui->gimageWd->show();
}

bool AddVideoMarkPage::atItemLimit()
{
    // With 9 watermarks another may be added, with 10 the message appears. On an image only
    // visible overlays count, so hidden ones do not use up the limit.
    const int count = imageMode ? (board ? board->visibleOverlayCount() : 0) : ui->playerWd->itemCount();
    if (count < kMaxWatermarks)
        return false;
    // The number is written into the translated text, so it has to be changed together with
    // kMaxWatermarks.
    toast(tr("You can select 10 areas at most."));
    return true;
}

void AddVideoMarkPage::on_editWd_sNewText()
{
    if (!imageMode) {
        if (!atItemLimit())
            ui->playerWd->addTextItem();
        return;
    }
    // The board takes the focus even when the limit then stops a new text.
    ui->gimageWd->setFocus(Qt::OtherFocusReason);
    if (board->view())
        board->view()->setFocus(Qt::OtherFocusReason);
    if (atItemLimit())
        return;
    QString empty;
    board->addText(empty);
    ui->editWd->selectTextPage();
    // Puts the panel back to its starting values for the new empty text: Arial 20, black,
    // transparency 0. Otherwise it could still show the style of the text selected before.
    WbTextStyle style;
    style.text = QString();
    style.pointSize = 20;
    style.font = QFont(QStringLiteral("Arial"), 20);
    style.color = Qt::black;
    style.transparency = 0;
    style.isDefault = false;
    style.align = 0;
    style.reserved = 0;
    ui->editWd->setTextStyle(style);
}

void AddVideoMarkPage::on_editWd_sNewImage(QString fileName)
{
    if (atItemLimit())
        return;
    if (!imageMode) {
        ui->playerWd->addImageItem(fileName);
        return;
    }
    // The image goes to two places: the hidden imageWd keeps it in its list, which
    // hasUnsavedWork() reads, and the board shows it as an overlay. The false marks it as an
    // overlay, where loadFile() passes true for the picture itself.
    ui->imageWd->addImageItem(fileName);
    board->startLoadImage(fileName, false, LoadImageTask, QSize(0, 0));
    ui->editWd->setImageOpacity(board->view() ? board->view()->activeItemTransparency() : 0);
    ui->editWd->selectImagePage();
}

void AddVideoMarkPage::onControlssWidgetValue(int nId, ShapeType nType, double /*scaled*/, int opacity)
{
    // Other item types are ignored here; texts reach the panel through
    // onControlssTextValueChange().
    if (nType == ShapeImage)
        ui->editWd->showImageItem(nId, opacity);
}

void AddVideoMarkPage::onControlssTextValueChange(int nId, QString text, QFont font, int nFontSize, QColor color,
                                                  int nOpacity)
{
    ui->editWd->showTextItem(nId, text, font, color, nFontSize, nOpacity);
}

void AddVideoMarkPage::onControlssWidgetDelete()
{
    ui->editWd->resetSelection();
}

void AddVideoMarkPage::onChangeOpacity(int nOpacity)
{
    // This and the four handlers below work alike: the view changes its active item, then
    // noteBoardEdits() checks whether the board still matches the last export.
    if (board && board->view())
        board->view()->changeItemTransparency(nOpacity);
    noteBoardEdits();
}

void AddVideoMarkPage::onChangeFont(QFont font)
{
    if (board && board->view())
        board->view()->changeTextFont(font);
    noteBoardEdits();
}

void AddVideoMarkPage::onChangeFontSize(int nFontSize)
{
    if (board && board->view())
        board->view()->changeTextSize(nFontSize);
    noteBoardEdits();
}

void AddVideoMarkPage::onChangeFontColor(QColor color)
{
    if (board && board->view())
        board->view()->changeTextColor(color);
    noteBoardEdits();
}

void AddVideoMarkPage::onChangeAlign(int nAlign)
{
    if (board && board->view())
        board->view()->changeTextAlign(nAlign);
    noteBoardEdits();
}

void AddVideoMarkPage::onActiveTextItemChange()
{
    // The panel is filled from the selected text, so its controls start from that item's style and
    // not from the previous one's.
    if (board && board->view())
        ui->editWd->setTextStyle(board->view()->activeTextStyle());
    ui->editWd->selectTextPage();
}

void AddVideoMarkPage::onActiveImageItemChange()
{
    WbBoardView* view = board ? board->view() : nullptr;
    // The picture itself becomes the view's item when it loads: it is no
    // watermark, and its transparency would change the screen, not the export.
    if (view && view->activeItem() && view->activeItem() == view->mainItem()) {
        ui->editWd->resetSelection();
        return;
    }
    if (view)
        ui->editWd->setImageOpacity(view->activeItemTransparency());
    ui->editWd->selectImagePage();
}

void AddVideoMarkPage::onActiveNull()
{
    ui->editWd->resetSelection();
}

void AddVideoMarkPage::on_playerWd_sWidgetCount(int count)
{
    // Any count above zero allows the start. The imageWd list reports here too, through
    // connectPanel().
    emit sCanStart(count != 0);
}

void AddVideoMarkPage::on_playerWd_sPlayFile(QString /*fileName*/)
{
    clearItems();
}

void AddVideoMarkPage::onitemClose()
{
    // Closing the last visible watermark leaves nothing to export, so the button is switched off;
    // with others left it stays as it was.
    if (board && board->visibleOverlayCount() == 0)
        ui->editWd->setExportEnabled(false);
    ui->editWd->resetSelection();
}

void AddVideoMarkPage::onHomeBtnClicked()
{
    noteBoardEdits();
    EditPropertyPage* panel = ui->editWd;
    // A running export always asks, even if everything was saved before, and the question is
    // worded for it when the panel is exporting. Without either reason the page closes at once.
    if (isBusy() || (!panel->bExported && hasUnsavedWork())) {
        QuestionDialog question(panel->exporting() ? leave_during_export_text()
                                                   : tr("You have unsaved changes. Are you sure you want to leave?"),
                                window(), false);
        if (question.exec() != QDialog::Accepted)
            return;
    }
    panel->bExported = false;
    sourceFile.close();
    ui->playerWd->stopVideo();
    ui->playerWd->quitPlay();
    ui->playerWd->hide();
    // Also ends a running export, because the old board is marked as cancelled before it is
    // deleted.
    recreateBoard();
    emit sResetState();
    emit sReturnToHome();
}

void AddVideoMarkPage::onExport(QString destFile)
{
    // The order matters: texts are locked before the overlays are rendered, and rendering comes
    // before the export that writes them.
    board->lockOverlayTexts();
    // Clears the mark that an earlier onExportCancel() left on this same board.
    board->setExportCancelled(false);
    board->renderOverlayItems();
    board->startExport(destFile, kOverlayExportTask, 0);
    GAnalytics::instance()->sendEvent(QStringLiteral("add_watermark_image_export_files"));
}

void AddVideoMarkPage::onexportProgress(int val)
{
    ui->editWd->onAddProcesssProcess(val);
}

void AddVideoMarkPage::onchangeExportState(int retCode, bool bCancel, QString destPath)
{
    // What the board shows now is what was written: later edits count from here.
    if (retCode == 0 && !bCancel)
        exportedMarks = boardMarks();
    // Called for success, failure and cancel alike. After the last two exportedMarks keeps the
    // state of the last good export.
    ui->editWd->finishExport(retCode, bCancel, destPath);
}

QStringList AddVideoMarkPage::boardMarks() const
{
    QStringList marks;
    if (!board)
        return marks;
    // Describes each visible overlay in one string, in the board's order, so comparing two lists
    // reveals an added, removed, moved or restyled item.
    for (QGraphicsItem* item : board->overlayItems()) {
        if (!item->isVisible())
            continue;
        const QTransform t = item->sceneTransform();
        // The four matrix values catch rotation and scaling, and dx and dy catch a move: shifting
        // an item from x 10 to 12 changes the fifth number. Numbers are written with six
        // significant digits, so tiny rounding differences mostly vanish.
        QString mark = QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
                           .arg(t.m11()).arg(t.m12()).arg(t.m21()).arg(t.m22()).arg(t.dx()).arg(t.dy())
                           .arg(item->opacity());
        // Typing, colour and font leave the transform unchanged, so they are added for text items.
        if (auto* text = dynamic_cast<QGraphicsTextItem*>(item))
            mark += text->toHtml() + text->defaultTextColor().name() + text->font().toString();
        marks.append(mark);
    }
    return marks;
}

void AddVideoMarkPage::noteBoardEdits()
{
    // A watermark moved, typed into or restyled on the board after an image export.
    if (imageMode && ui->editWd->bExported && boardMarks() != exportedMarks)
        ui->editWd->markChanged();
}

void AddVideoMarkPage::onExportCancel()
{
    // Runs even without a board, so the window can be moved again after any cancel.
    if (DetailWindow* work = DetailWindow::instance())
        work->setCanMove(true);
    if (board)
        board->setExportCancelled(true);
}

void AddVideoMarkPage::onhideLoading()
{
    dropBusyCover();
}

void AddVideoMarkPage::resizeEvent(QResizeEvent* event)
{
    // The cover sits on another widget and is not laid out with this page, so its size is followed
    // by hand.
    if (loadingCover && loadingCover->isVisible())
        loadingCover->setGeometry(coverHost()->rect());
    emit parentSizeChange();
    QFrame::resizeEvent(event);
}

void AddVideoMarkPage::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        // Renews the form's texts only; messages built with tr() are translated when they are
        // shown.
        ui->retranslateUi(this);
        return;
    }
    QFrame::changeEvent(event);
}
