/*
 * Ties the page's controls to the marking board and keeps what the user sees in step with it. A
 * picture comes in through Add File, a drop or a direct call; checkImageFile judges it and may
 * switch the AI mode, then openImage loads the same file into the board and into the compare view.
 * An erase or export is handed to the board, whose signals end it: they take down the loading
 * cover, free the window and show the outcome. Whether there is work to lose is read from the
 * shared RunningState flags together with the board's marks, and a timer keeps Erase, Reset and
 * Export enabled or disabled to match the board.
 */
#include "eraser/removeimagemarkpage.h"

#include "ui_removeimagemarkpage.h"

#include "analytics/ganalytics.h"
#include "backends/removemark.h"
#include "dialogs/autoclosefloattip.h"
#include "dialogs/messagedialog.h"
#include "dialogs/openfolderorfiledialog.h"
#include "dialogs/questiondialog.h"
#include "eraser/eraseglobals.h"
#include "eraser/imagefilepicker.h"
#include "dropped_file.h"
#include "media/image_utils.h"
#include "shell/backendlink/errordialog.h"
#include "shell/backendlink/signingate.h"
#include "shell/settings/controls.h"
#include "shell/settings/imagesetting.h"
#include "shell/settings/runningstate.h"
#include "shell/settings/storagepath.h"
#include "shell/widgets/bubbletipswidget.h"
#include "shell/widgets/imagesettingdialog.h"
#include "shell/widgets/loadingwd.h"
#include "shell/widgets/lostoutputfolder.h"
#include "shell/windows/detailwindow.h"
#include "shell/windows/mainwindow.h"
#include "utils.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QFileInfo>
#include <QLocale>
#include <QPointer>
#include <QStandardPaths>
#include <QUndoStack>

namespace {

// Handed to selectTool as a plain int, the type the header declares there. HandTool matches
// neither tile, so choosing it leaves both unchecked.
enum Tool { BrushTool, RectangleTool, HandTool };

// Rounds down to whole units of 1048576 bytes: 5242880 gives 5, and 5767168 (5.5) gives 5 as well.
int megabytes(qint64 bytes)
{
    return int(bytes / 1048576);
}

// Groups digits the English way whatever the system locale is, so 4096 reads "4,096" in the
// messages.
QString withSeparators(int value)
{
    return QLocale(QLocale::English, QLocale::AnyCountry).toString(value);
}

} // namespace

RemoveImageMarkPage::RemoveImageMarkPage(QWidget* parent)
    : QFrame(parent)
    , ui(new Ui::RemoveImageMarkPage)
{
    // Creates the widgets that initUi and everything below reach through ui, so it has to come
    // first.
    ui->setupUi(this);
    initUi();
    setAcceptDrops(true);
    ui->srcImg_wd->viewOnly = true;
    ui->srcImg_wd->setHandMode();
    ui->srcImg_wd->hide();
    ui->line_wd->hide();
    // Range and start value are set before valueChanged is connected, so this first value does not
    // run onPenWidthValueChanged. The range also bounds what that slot can receive: 10 to 300.
    ui->penWidth->setRange(10, 300);
    ui->penWidth->setValue(20);
    ui->ai_wd->setEraseMode();
    ui->removeBtn->setEnabled(false);

    connect(ui->fullscreenBtn, &QPushButton::clicked, this, &RemoveImageMarkPage::onFullScreenBtnClicked);
    connect(ui->imageBoard, &ImageBoard::sRateString, this, &RemoveImageMarkPage::onImageBoardRateString);
    connect(ui->zoomInBtn, &QPushButton::clicked, this, &RemoveImageMarkPage::onZoomInBtnClicked);
    connect(ui->zoomOutBtn, &QPushButton::clicked, this, &RemoveImageMarkPage::onZoomOutBtnClicked);
    connect(ui->handBtn, &QPushButton::clicked, this, &RemoveImageMarkPage::onHandBtnClicked);
    connect(ui->compareBtn, &QPushButton::clicked, this, &RemoveImageMarkPage::onCompareBtnClicked);
    connect(ui->mark_wd, &std_icon_txt_wd::sclicked, this, &RemoveImageMarkPage::onMarkBtnClicked);
    connect(ui->pen_wd, &std_icon_txt_wd::sclicked, this, &RemoveImageMarkPage::onPenBtnClicked);
    connect(ui->resetBtn, &QPushButton::clicked, this, &RemoveImageMarkPage::onResetBtnClicked);
    connect(ui->penWidth, &QSlider::valueChanged, this, &RemoveImageMarkPage::onPenWidthValueChanged);
    connect(ui->removeBtn, &QPushButton::clicked, this, &RemoveImageMarkPage::onRemoveBtnClicked);
    connect(ui->imageBoard, &ImageBoard::sCreateSuccess, this, &RemoveImageMarkPage::onCreateSuccess);
    connect(ui->imageBoard, &ImageBoard::sCreateFailed, this, &RemoveImageMarkPage::onCreateFailed);
    connect(ui->imageBoard, &ImageBoard::sExportFailed, this, &RemoveImageMarkPage::onExportFailed);
    connect(ui->imageBoard, &ImageBoard::sRemoveMarkOk, this, &RemoveImageMarkPage::onRemoveMarkOk);
    connect(ui->homeBtn, &QPushButton::clicked, this, &RemoveImageMarkPage::onHomeBtnClicked);
    connect(ui->addfileBtn, &StdWidget::sClicked, this, &RemoveImageMarkPage::onAddfileBtnClicked);
    connect(ui->exportBtn, &QPushButton::clicked, this, &RemoveImageMarkPage::onExportBtnClicked);
    connect(ui->settingBtn, &StdWidget::sClicked, this, &RemoveImageMarkPage::onSettingBtnClicked);

    // The stack enables and disables these two actions as steps become available, so the page does
    // not track that itself.
    QUndoStack* stack = ui->imageBoard->undoStack();
    QAction* redo = stack->createRedoAction(this, QStringLiteral(" "));
    QAction* undo = stack->createUndoAction(this, QStringLiteral(" "));
    for (QAction* action : {undo, redo}) {
        action->setIcon(QIcon(QStringLiteral(" ")));
        // The stack rewrites an action's text whenever its current command changes, and one step
        // can change both texts. This slot is connected after the stack's own, so it runs once the
        // step is done and has the last word.
        connect(action, &QAction::triggered, this, [undo, redo] {
            undo->setText(QStringLiteral(" "));
            redo->setText(QStringLiteral(" "));
        });
    }
    ui->undoBtn->addAction(undo);
    // A default action gives the button its enabled state, icon and tool tip. That is why
    // onAiWdClicked can ask redoBtn whether there is a step to redo, and why eventFilter has to
    // restore the tip.
    ui->undoBtn->setDefaultAction(undo);
    ui->redoBtn->addAction(redo);
    ui->redoBtn->setDefaultAction(redo);

    // Makes Qt send HoverEnter and HoverLeave to this widget; eventFilter recolours its icon and
    // label on them.
    ui->settingBtn->setAttribute(Qt::WA_Hover);
    ui->settingBtn->installEventFilter(this);
    ui->undoBtn->installEventFilter(this);
    ui->redoBtn->installEventFilter(this);

    connect(&buttonStateTimer, &QTimer::timeout, this, &RemoveImageMarkPage::onButtonStateTimerOut);
    // Ten times a second the button states are read afresh from the board, so no board signal is
    // needed for each change of marks or result.
    buttonStateTimer.start(100);

    // Goes through the button's click rather than the stack: a disabled button ignores click(), so
    // a request with nothing to undo or redo does nothing.
    connect(Controls::instance(), &Controls::undo, ui->undoBtn, &QToolButton::click);
    connect(Controls::instance(), &Controls::redo, ui->redoBtn, &QToolButton::click);

    ui->ai_wd->setApiType(Ai_recognition_wd::API_TYPE_GENERAL);
    connect(ui->ai_wd, &Ai_recognition_wd::sclicked, this, &RemoveImageMarkPage::onAiWdClicked);
    connect(ui->switchButton, &custom_switch_button::clicked, this, &RemoveImageMarkPage::onCustomSwitchBtnClicked);
}

RemoveImageMarkPage::~RemoveImageMarkPage()
{
    // The cover usually hangs on container(), not on this page, so it would outlive the page if
    // left alone. The QPointer reads null if its parent has already destroyed it, and deleting
    // null does nothing.
    delete loading.data();
    delete ui;
}

void RemoveImageMarkPage::initUi()
{
    const QString normal = QStringLiteral("#add_wd{background:#F1F4F8;border:1px solid #F1F4F8;border-radius:4px;}");
    const QString checked = QStringLiteral("#add_wd{background:#EFF7FF;border:1px solid #EFF7FF;border-radius:4px;}");
    const QString text = QStringLiteral("font-size:12px;font-weight:460;color:%1;background:transparent;");
    for (std_icon_txt_wd* tile : {ui->pen_wd, ui->mark_wd}) {
        tile->setNormalStyle(normal);
        tile->setCheckedStyle(checked);
        tile->setTextStyle(text.arg(QStringLiteral("#9C9C9C")), text.arg(QStringLiteral("#128CF1")));
        tile->setTextMargins(0, 4, 0, 0);
        tile->m_bKeepChecked = true;
    }
    ui->pen_wd->setIcon(QStringLiteral(":/image/eraser/pen2x.png"), QStringLiteral(":/image/eraser/pen_active2x.png"));
    ui->mark_wd->setIcon(QStringLiteral(":/image/eraser/mark2x.png"),
                         QStringLiteral(":/image/eraser/mark_active2x.png"));
    ui->pen_wd->setChecked(true, false);
    ui->mark_wd->setChecked(false, false);

    toolTipBubble = new BubbleTipsWidget(this, false);
    toolTipBubble->setTarget(ui->label_5);
    toolTipBubble->setArrow(4, 0.7);
    aiTipBubble = new BubbleTipsWidget(this, false);
    aiTipBubble->setTarget(ui->label_6);
    aiTipBubble->setArrow(4, 0.7);
    aiTipBubble->setTextWidth(374);
    aiTipBubble->setTextAlignment(Qt::AlignCenter);

    // The casts give the braced list one element type, without which it could not be deduced. The
    // tool tip style is appended so that each button keeps the style it already has.
    for (QWidget* button : {static_cast<QWidget*>(ui->handBtn), static_cast<QWidget*>(ui->zoomInBtn),
                            static_cast<QWidget*>(ui->zoomOutBtn), static_cast<QWidget*>(ui->fullscreenBtn),
                            static_cast<QWidget*>(ui->compareBtn)})
        button->setStyleSheet(button->styleSheet() + tooltip_stylesheet());
    ui->widget_7->layout()->setContentsMargins(2, 0, 0, 0);
    // Writes into both bubbles, so it can run only after they have been created above.
    retranslateExtras();
}

// Sets the texts that the page, not the form, is responsible for. It runs once from initUi and
// again after each language change, so a new translated text belongs here to follow the language.
void RemoveImageMarkPage::retranslateExtras()
{
    ui->pen_wd->setText(tr("Brush"));
    ui->mark_wd->setText(tr("Rectangle"));
    ui->ai_wd->setEraseMode();
    const QColor white(255, 255, 255);
    toolTipBubble->setText(tr("\u2460 \u2022 Use \"Brush\" to precisely smudge irregular parts.") + QStringLiteral("\n")
                               + tr("     \u2022 Use \"Rectangle\" to quickly cover unwanted areas.")
                               + QStringLiteral("\n") + tr("\u2461 \u2022 Click \"Erase\" to remove the selected areas."),
                           white);
    aiTipBubble->setText(tr("The AI module recognises what you mark and fills it in from its surroundings "
                            "automatically."),
                         white);
    ui->undoBtn->setToolTip(format_tooltip_text(tr("Undo")));
    ui->redoBtn->setToolTip(format_tooltip_text(tr("Redo")));
    ui->resetBtn->setToolTip(format_tooltip_text(tr("Reset")));
    ui->penWidth->setToolTip(format_tooltip_text(tr("Brush Size")));
    // These five buttons take plain text, unlike the formatted tips above; they are the same five
    // whose style sheets initUi extends with the tool tip style.
    ui->compareBtn->setToolTip(tr("Compare"));
    ui->fullscreenBtn->setToolTip(tr("Zoom to Fit"));
    ui->handBtn->setToolTip(tr("Move Image"));
    ui->zoomInBtn->setToolTip(tr("Zoom In"));
    ui->zoomOutBtn->setToolTip(tr("Zoom Out"));
}

// Each upper bound belongs to the next group: 4 clicks give erase_count_1_5, 5 give
// erase_count_5_10 and 100 give erase_count_100_more. Zero would land in the first group, so
// sendEraseCount does not ask for it.
QString RemoveImageMarkPage::eraseCountEvent(int clicks)
{
    if (clicks < 5)
        return QStringLiteral("erase_count_1_5");
    if (clicks < 10)
        return QStringLiteral("erase_count_5_10");
    if (clicks < 50)
        return QStringLiteral("erase_count_10_50");
    if (clicks < 100)
        return QStringLiteral("erase_count_50_100");
    return QStringLiteral("erase_count_100_more");
}

// With interactive set, the picture is already open and the user has just picked a mode for it;
// without it, the file is about to be opened. The general limits come first and hold for both
// modes. Then the smaller model limits decide: too many pixels calls for API_TYPE_CLIP, too many
// bytes calls for API_TYPE_GENERAL, and both at once is refused.
bool RemoveImageMarkPage::checkImageFile(const QString& path, bool interactive)
{
    auto toast = [this](const QString& text) { AutoCloseFloatTip::message(window(), text, true, 2000); };
    const RemoveMark* limits = RemoveMark::instance();
    if (!is_supported_image_file(path)) {
        toast(tr("The format is not supported."));
        return false;
    }
    const QFileInfo info(path);
    if (!is_image_file(path) || info.size() == 0) {
        toast(tr("Invalid file."));
        return false;
    }
    const QSize size = image_size(path);
    // A dimension of 0 means the size is not known and skips the minimum. A 0 x 0 result therefore
    // passes here and is refused further down with the resolution message.
    if ((size.width() != 0 && size.width() < limits->minWidth)
        || (size.height() != 0 && size.height() < limits->minHeight)) {
        toast(tr("Invalid file."));
        return false;
    }
    // The limit itself is still allowed; one byte more is refused.
    if (info.size() > limits->maxFileSize) {
        toast(tr("The file size is up to %1MB.").arg(megabytes(limits->maxFileSize)));
        return false;
    }
    // A size the reader cannot tell counts as too large.
    if (size.width() <= 0 || size.height() <= 0 || size.width() > limits->maxWidth
        || size.height() > limits->maxHeight) {
        MessageDialog::information(tr("The image resolution is up to %1 x %2px.")
                                       .arg(withSeparators(limits->maxWidth), withSeparators(limits->maxHeight)),
                                   this);
        return false;
    }
    // A header can read right in a file cut short; an open picture was decoded already.
    if (!interactive && !image_decodes(path)) {
        toast(tr("Invalid file."));
        return false;
    }
    // One side over its limit is enough: with limits of 2000 x 2000, a 2001 x 10 picture is large.
    // A side exactly at the limit is not.
    const bool large = size.width() > limits->modelMaxWidth || size.height() > limits->modelMaxHeight;
    const bool heavy = info.size() > limits->modelMaxFileSize;
    const int mode = ui->ai_wd->getApiType();
    const int previous = ui->ai_wd->getLastApiType();
    if (large) {
        // Too large for one mode and too heavy for the other, so no switch can help; the earlier
        // mode is put back and the picture refused.
        if (heavy) {
            ui->ai_wd->setApiType(previous);
            toast(tr("The file size exceeds %1MB.").arg(megabytes(limits->modelMaxFileSize)));
            return false;
        }
        // The user chose this mode for an open picture that is too large for it. The choice is
        // undone with a message rather than silently changed to the other mode.
        if (mode == Ai_recognition_wd::API_TYPE_GENERAL && interactive) {
            ui->ai_wd->setApiType(previous);
            toast(tr("The file resolution exceeds %1 x %2px.")
                      .arg(withSeparators(limits->modelMaxWidth), withSeparators(limits->modelMaxHeight)));
            return false;
        }
        // A file being opened has no choice to respect yet, so the mode follows the picture.
        if (mode == Ai_recognition_wd::API_TYPE_GENERAL)
            ui->ai_wd->setApiType(Ai_recognition_wd::API_TYPE_CLIP);
        return true;
    }
    // Within both model limits either mode will do, and the current one stays.
    if (!heavy)
        return true;
    // Heavy but not large: API_TYPE_GENERAL takes it. Opening a file switches to that mode, and an
    // interactive choice of it simply stands.
    if (!interactive || mode == Ai_recognition_wd::API_TYPE_GENERAL) {
        ui->ai_wd->setApiType(Ai_recognition_wd::API_TYPE_GENERAL);
        return true;
    }
    // What remains is an interactive choice of another mode for a heavy picture, so the choice
    // goes back to the mode before it.
    ui->ai_wd->setApiType(previous);
    toast(tr("The file size exceeds %1MB.").arg(megabytes(limits->modelMaxFileSize)));
    return false;
}

// Makes no checks of its own; the caller runs checkImageFile first, as openChosenFile does.
// Everything tied to the previous picture is reset here: the compare view, the running and unsaved
// flags, and the click count.
void RemoveImageMarkPage::openImage(const QString& path)
{
    GAnalytics* ga = GAnalytics::instance();
    ga->sendEvent(QStringLiteral("G_import_") + QFileInfo(path).suffix().toUpper());
    ga->sendEvent(QStringLiteral("erase_watermark_image_import_files"));
    ui->srcImg_wd->hide();
    ui->line_wd->hide();
    ui->compareBtn->setChecked(false);
    RunningState* state = RunningState::instance();
    state->imageEraseRunning = false;
    state->imageEraseUnsaved = false;
    ImageSetting::instance()->setOpenDir(file_dir(path));
    ui->imageBoard->loadImage(path);
    // The compare view holds the picture as it was opened. Its path is also the one onAiWdClicked
    // checks when the mode changes.
    ui->srcImg_wd->loadImage(path);
    // The clicks counted so far belong to the picture being replaced, so they are reported before
    // the new one starts from zero.
    sendEraseCount();
    ui->imageBoard->clearTouched();
    ui->switchButton->reset();
    // checkImageFile may have switched the mode for this file, so the global flag is brought back
    // in line with it.
    g_eraseSelfBuiltSelected = ui->ai_wd->getApiType() != Ai_recognition_wd::API_TYPE_CLIP;
}

QString RemoveImageMarkPage::currentFilePath() const
{
    return ui->imageBoard->imagePath();
}

void RemoveImageMarkPage::clearMarks()
{
    ui->imageBoard->clearMarks();
}

// Sends at most one event for the clicks gathered since the last call and none when there were no
// clicks, then starts again from zero.
void RemoveImageMarkPage::sendEraseCount()
{
    if (eraseClickCount > 0)
        GAnalytics::instance()->sendEvent(eraseCountEvent(eraseClickCount));
    eraseClickCount = 0;
}

// Changes only the page's controls; the slots that call it set the board's mode themselves. The
// width slider is shown and enabled for the brush alone.
void RemoveImageMarkPage::selectTool(int tool)
{
    ui->pen_wd->setChecked(tool == BrushTool, false);
    ui->mark_wd->setChecked(tool == RectangleTool, false);
    ui->penWidth->setEnabled(tool == BrushTool);
    ui->widget_PenWidth->setVisible(tool == BrushTool);
    // setChecked does not emit clicked, so releasing the hand button here does not run
    // onHandBtnClicked and bring the hand mode back.
    if (tool != HandTool && ui->handBtn->isChecked())
        ui->handBtn->setChecked(false);
}

void RemoveImageMarkPage::onPenBtnClicked()
{
    ui->imageBoard->setBrushMode();
    selectTool(BrushTool);
    ui->pen_wd->m_bKeepChecked = false;
    ui->mark_wd->m_bKeepChecked = false;
}

void RemoveImageMarkPage::onMarkBtnClicked()
{
    ui->imageBoard->setRectMode();
    selectTool(RectangleTool);
}

void RemoveImageMarkPage::onHandBtnClicked()
{
    ui->imageBoard->setHandMode();
    selectTool(HandTool);
}

// A new width also takes up the brush, on the board and in the tool strip together, so the two
// cannot disagree about the active tool. A value of 45 shows as "45px".
void RemoveImageMarkPage::onPenWidthValueChanged(int value)
{
    ui->penLab->setText(QString::number(value) + QStringLiteral("px"));
    ui->imageBoard->setPenWidth(value);
    ui->imageBoard->setBrushMode();
    selectTool(BrushTool);
    ui->pen_wd->m_bKeepChecked = false;
    ui->mark_wd->m_bKeepChecked = false;
}

void RemoveImageMarkPage::onFullScreenBtnClicked()
{
    // Both views are fitted together, so that the source and the result start from the same kind
    // of view when compared.
    ui->imageBoard->fitToView();
    ui->srcImg_wd->fitToView();
}

void RemoveImageMarkPage::onImageBoardRateString(QString text)
{
    ui->zoomCountLbl->setText(text);
}

void RemoveImageMarkPage::onZoomInBtnClicked()
{
    ui->imageBoard->zoomIn();
}

void RemoveImageMarkPage::onZoomOutBtnClicked()
{
    ui->imageBoard->zoomOut();
}

void RemoveImageMarkPage::onCompareBtnClicked()
{
    const bool compare = ui->compareBtn->isChecked();
    ui->srcImg_wd->setVisible(compare);
    if (!compare) {
        ui->imageBoard->hide();
        ui->imageBoard->show();
    }
    ui->line_wd->setVisible(compare);
    // Fitted after the visibility change, because showing or hiding the source alters how much
    // room the board has.
    ui->imageBoard->fitToView();
    ui->srcImg_wd->fitToView();
}

// While the window is maximized every resize fits the picture again, and so does the first resize
// after that state ends. Other resizes leave the user's zoom alone; wasMaximized is what tells the
// two apart.
void RemoveImageMarkPage::resizeEvent(QResizeEvent* event)
{
    DetailWindow* work = DetailWindow::instance();
    if (work && work->isMaximized()) {
        wasMaximized = true;
        ui->imageBoard->fitToView();
    } else if (wasMaximized) {
        wasMaximized = false;
        ui->imageBoard->fitToView();
    }
    // The cover is placed by hand and not by a layout, so it has to be stretched again whenever
    // the page changes size.
    if (loading && loading->isVisible())
        loading->setGeometry(container()->rect());
    QFrame::resizeEvent(event);
}

void RemoveImageMarkPage::onButtonStateTimerOut()
{
    // While the cover exists Erase stays off, so a second erase cannot be started by the button.
    // This runs every 100 ms and overrides what other methods set on the button, so a lasting rule
    // for it belongs here.
    ui->removeBtn->setEnabled(ui->imageBoard->hasMarks() && !loading);
    ui->resetBtn->setEnabled(ui->imageBoard->canReset());
    ui->exportBtn->setEnabled(ui->imageBoard->hasResultOnly());
}

// Does nothing when there is no DetailWindow.
void RemoveImageMarkPage::setWindowMovable(bool movable)
{
    if (DetailWindow* work = DetailWindow::instance())
        work->setCanMove(movable);
}

void RemoveImageMarkPage::onResetBtnClicked()
{
    // The history goes first, so a reset cannot itself be undone.
    ui->imageBoard->clearUndoStack();
    ui->imageBoard->clearMarks();
    ui->imageBoard->fitToView();
    ui->imageBoard->reloadImage();
    ui->imageBoard->setResultShown(false);
    ui->imageBoard->clearTouched();
    RunningState* state = RunningState::instance();
    state->imageEraseRunning = false;
    state->imageEraseUnsaved = false;
    // An export locks the window in place; a reset releases it too.
    setWindowMovable(true);
}

// Two levels up when both parents exist, otherwise the page itself. The cast is needed because the
// method is const while callers create the cover as a child of the widget it returns.
QWidget* RemoveImageMarkPage::container() const
{
    return parentWidget() && parentWidget()->parentWidget() ? parentWidget()->parentWidget()
                                                            : const_cast<RemoveImageMarkPage*>(this);
}

void RemoveImageMarkPage::showLoading()
{
    // A cover that is still up is used again, so repeated calls do not stack several of them.
    if (!loading)
        loading = new LoadingWd(container());
    // The cover blocks the whole page; its box marks the canvas at work.
    loading->centreOn(ui->imageBoard);
    loading->setGeometry(container()->rect());
    loading->show();
    loading->raise();
}

// Does nothing without a cover, so every outcome can call it, including an export, which does not
// put one up.
void RemoveImageMarkPage::hideLoading()
{
    if (!loading)
        return;
    loading->hide();
    // Deletion waits for the event loop, in case one of the cover's own events is still being
    // handled. The pointer is cleared at once because the QPointer would otherwise stay set until
    // then and keep Erase disabled.
    loading->deleteLater();
    loading = nullptr;
}

// Starts an erase and returns; the result comes later through onRemoveMarkOk or onCreateFailed. It
// is also called in code, after a sign-in and after an accepted retry, so it tests for marks
// itself instead of relying on the button being disabled.
void RemoveImageMarkPage::onRemoveBtnClicked()
{
    ++eraseClickCount;
    if (!ui->imageBoard->hasMarks())
        return;
    // True for API_TYPE_GENERAL, which needs no sign-in. The same flag tells the board which
    // engine to use.
    const bool modeOne = ui->ai_wd->getApiType() == Ai_recognition_wd::API_TYPE_GENERAL;
    if (!modeOne && !SignInGate::isSignedIn()) {
        // The erase goes out by itself once the user has logged in.
        SignInGate::run(this, [this] { onRemoveBtnClicked(); });
        return;
    }
    ui->removeBtn->setEnabled(false);
    showLoading();
    GAnalytics::instance()->sendEvent(modeOne ? QStringLiteral("erase_api_edit_ali")
                                              : QStringLiteral("erase_api_edit_clipdrop"));
    // On false the cover is removed here, without waiting for a signal. On true it stays up until
    // the board reports a result.
    if (!ui->imageBoard->erase(modeOne)) {
        hideLoading();
        ui->removeBtn->setEnabled(true);
    }
}

void RemoveImageMarkPage::onRemoveMarkOk()
{
    hideLoading();
    ui->imageBoard->setResultShown(true);
    ui->removeBtn->setEnabled(true);
}

// Sorts failures three ways: -5 gets the network message, the listed codes the error dialog, and
// the rest the failure dialog. For example, -10004 is listed while -10005 is not and goes on to
// the last. The cover and the window lock are lifted before any of these, so no path leaves the
// page blocked.
void RemoveImageMarkPage::onCreateFailed(int errorCode)
{
    hideLoading();
    ui->removeBtn->setEnabled(true);
    setWindowMovable(true);
    static const QList<int> reported{-10010, -10008, -10007, -10004, -10003, -10002, -10001, -10000};
    if (errorCode == -5) {
        MessageDialog::information(tr("Network error, please try again."), this);
        return;
    }
    const QString code = QString::number(errorCode);
    if (reported.contains(errorCode)) {
        show_error_dialog(code, this);
        return;
    }
    // The retry text is passed only when the failure came in API_TYPE_GENERAL, since the retry
    // below moves to the other mode.
    const bool modeOne = ui->ai_wd->getApiType() == Ai_recognition_wd::API_TYPE_GENERAL;
    BaseDialog* dialog = create_failure_dialog(code, this, !modeOne, modeOne ? tr("Try Again") : QString(),
                                               QString(), QString(), false);
    if (!dialog)
        return;
    // Only a QuestionDialog offers a retry. Accepting it switches to API_TYPE_CLIP and erases
    // again with the marks on the board, by way of the sign-in if the user is not signed in.
    if (auto* question = qobject_cast<QuestionDialog*>(dialog)) {
        connect(question, &QDialog::accepted, this, [this] {
            ui->ai_wd->setApiType(Ai_recognition_wd::API_TYPE_CLIP);
            g_eraseSelfBuiltSelected = false;
            onRemoveBtnClicked();
        });
    }
    // show() returns at once, so the answer arrives through the connection above and not as a
    // return value.
    dialog->show();
}

// Tests the open picture against the mode just picked. On refusal checkImageFile has already put
// the earlier mode back, so nothing else may change here.
void RemoveImageMarkPage::onAiWdClicked()
{
    if (!checkImageFile(ui->srcImg_wd->imagePath(), true))
        return;
    const int mode = ui->ai_wd->getApiType();
    g_eraseSelfBuiltSelected = mode != Ai_recognition_wd::API_TYPE_CLIP;
    if (mode == ui->ai_wd->getLastApiType())
        return;
    // A real change of mode moves the history by at most one step. With marks on the board, a
    // waiting redo is taken; without marks, with nothing to redo and a touched board, one step is
    // undone. In every other case the board stays as it is.
    if (ui->imageBoard->hasMarks()) {
        if (ui->redoBtn->isEnabled())
            ui->redoBtn->click();
    } else if (!ui->redoBtn->isEnabled() && ui->imageBoard->touched()) {
        ui->undoBtn->click();
    }
}

void RemoveImageMarkPage::onExportBtnClicked()
{
    // The notice waits for its OK; the page may go meanwhile.
    const QPointer<RemoveImageMarkPage> self(this);
    report_lost_output_folder(ExportOutput::Picture, window());
    if (!self)
        return;
    const QString source = currentFilePath();
    ImageSetting* settings = ImageSetting::instance();
    // PNG covers every format type the switch does not name.
    QString extension = QStringLiteral(".png");
    switch (settings->getFormatType()) {
    case 1:
        extension = QStringLiteral(".jpg");
        break;
    case 2:
        extension = QStringLiteral(".svg");
        break;
    case 3:
        extension = QStringLiteral(".bmp");
        break;
    case 4:
        extension = QStringLiteral(".tiff");
        break;
    default:
        break;
    }
    QString folder;
    // Location type 1 uses the folder from the settings. Otherwise the result goes beside its
    // source, or to the system's Pictures folder if the source's folder no longer exists.
    if (settings->getLocationType() == 1) {
        folder = settings->getLocation();
    } else {
        folder = file_dir(source);
        if (!QDir(folder).exists())
            folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    }
    // completeBaseName drops only the last suffix: holiday.v2.png exported as BMP asks for
    // holiday.v2.bmp.
    const QString target = QDir::fromNativeSeparators(generate_not_duplication_filename(
        folder + QLatin1Char('/') + QFileInfo(source).completeBaseName() + extension));
    // Comes before the flags and the window lock are touched, so stopping here leaves nothing to
    // restore.
    if (!check_disk_has_free_space(target)) {
        MessageDialog::information(tr("The process failed due to insufficient disk space."), this);
        return;
    }
    check_and_makedir(file_dir(target));
    // Cleared before the outcome is known; onExportFailed sets it again if the file cannot be
    // written.
    RunningState::instance()->imageEraseUnsaved = false;
    // The window stays fixed until onCreateSuccess, onExportFailed or onCreateFailed releases it,
    // so any new way for an export to end must do the same.
    setWindowMovable(false);
    ui->imageBoard->exportTo(target);
    GAnalytics::instance()->sendEvent(QStringLiteral("erase_watermark_image_export_files"));
}

// Ends an export, not an erase, which ends in onRemoveMarkOk. The closing dialog blocks in exec(),
// so the cover, the window lock and the event are dealt with first.
void RemoveImageMarkPage::onCreateSuccess(QString filePath)
{
    hideLoading();
    ui->imageBoard->setResultShown(true);
    ui->imageBoard->update();
    GAnalytics::instance()->sendEvent(QStringLiteral("G_export_") + QFileInfo(filePath).suffix().toUpper());
    setWindowMovable(true);
    OpenFolderOrFileDialog dialog(filePath, window(), 0);
    dialog.setMessage(tr("Congratulations! The file has been successfully exported."));
    dialog.exec();
}

void RemoveImageMarkPage::onExportFailed(QString filePath)
{
    hideLoading();
    setWindowMovable(true);
    // Takes back what onExportBtnClicked cleared, so leaving the page asks about the unwritten
    // result again.
    RunningState::instance()->imageEraseUnsaved = true;
    MessageDialog::information(tr("The file could not be written to %1.").arg(QDir::toNativeSeparators(filePath)),
                               this);
}

// Marks that have been drawn but not yet erased count as work too, even when both flags are clear.
bool RemoveImageMarkPage::hasUnsavedWork() const
{
    const RunningState* state = RunningState::instance();
    return state->imageEraseRunning || state->imageEraseUnsaved || ui->imageBoard->hasMarks();
}

// True means go ahead, and it comes without a question when there is nothing to lose. An empty
// yesText leaves the dialog's own button text.
bool RemoveImageMarkPage::askToLeave(const QString& question, const QString& yesText)
{
    if (!hasUnsavedWork())
        return true;
    QuestionDialog dialog(question, window(), false);
    if (!yesText.isEmpty())
        dialog.setYesButtonText(yesText);
    return dialog.exec() == QDialog::Accepted;
}

void RemoveImageMarkPage::onAddfileBtnClicked()
{
    // Asked before the file picker opens, so nobody chooses a file only to be stopped afterwards.
    if (!askToLeave(tr("You have unsaved changes that will be lost if you decide to continue."), tr("Continue")))
        return;
    QString folder = ImageSetting::instance()->getOpenDir();
    // The remembered folder may have been removed since the last visit.
    if (!dir_exists(folder))
        folder = StoragePath::instance()->moviesPath();
    const QString path = pick_image_file(this, tr("Open file"), folder,
                                         tr("Image Files") + QStringLiteral("(*.jpg *.jpeg *.png *.bmp *.webp *.tif *.tiff)"));
    openChosenFile(path);
}

// The common end of Add File and a drop. An empty path, as from a cancelled picker, is dropped
// without a message, and a refused file leaves the current picture open.
void RemoveImageMarkPage::openChosenFile(const QString& path)
{
    if (!path.isEmpty() && checkImageFile(path, false))
        openImage(path);
}

// Clears the page without asking; onHomeBtnClicked asks beforehand, while clearPage goes straight
// here.
void RemoveImageMarkPage::emptyPage()
{
    RunningState* state = RunningState::instance();
    state->imageEraseRunning = false;
    state->imageEraseUnsaved = false;
    if (ui->imageBoard->marksDrawn())
        ui->imageBoard->clearMarks();
    ui->imageBoard->clearUndoStack();
    ui->imageBoard->setResultShown(false);
    // A null image takes the place of the picture on the board.
    ui->imageBoard->onUseImage(QImage());
    sendEraseCount();
    emit sReturn();
    // The mode and its global flag are reset as a pair, so the next picture starts from
    // API_TYPE_GENERAL.
    ui->ai_wd->setApiType(Ai_recognition_wd::API_TYPE_GENERAL);
    g_eraseSelfBuiltSelected = true;
    // The cover lies on the window, not on this page: the work it stood for
    // goes here, and a cover left up would lie over the next tool.
    hideLoading();
}

void RemoveImageMarkPage::onHomeBtnClicked()
{
    if (!askToLeave(tr("You have unsaved changes. Are you sure you want to leave?"), QString()))
        return;
    emptyPage();
    if (MainWindow* home = MainWindow::instance())
        home->gotoHome();
}

// For callers that have settled the question of unsaved work themselves: it neither asks nor goes
// to the home window.
void RemoveImageMarkPage::clearPage()
{
    emptyPage();
}

void RemoveImageMarkPage::onSettingBtnClicked()
{
    ImageSettingDialog dialog(this);
    dialog.setSourcePath(file_dir(currentFilePath()));
    dialog.exec();
}

// Swaps the icon and the label colour together; eventFilter calls it when the pointer enters or
// leaves the settings button.
void RemoveImageMarkPage::on_SetttingHoverSlot(bool isHover)
{
    const QString label =
        QStringLiteral("font-style: normal;font-weight: 400;font-size: 14px;line-height: 16px;color: %1;");
    ui->settingIcon->setStyleSheet(isHover ? QStringLiteral("image: url(:/image/setting_vector_hover2x.png);")
                                           : QStringLiteral("image: url(:/image/setting_vector2x.png);"));
    ui->settingLabel->setStyleSheet(label.arg(isHover ? QStringLiteral("#128CF1") : QStringLiteral("#101417")));
}

void RemoveImageMarkPage::onCustomSwitchBtnClicked()
{
    MessageDialog::information(tr("This feature is currently under maintenance."), this);
    ui->switchButton->reset();
}

// Acts on hover events of the three buttons the constructor registered. Returning true keeps such
// an event from the button itself; everything else passes on to QFrame.
bool RemoveImageMarkPage::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched == ui->settingBtn && (type == QEvent::HoverEnter || type == QEvent::HoverLeave)) {
        on_SetttingHoverSlot(type == QEvent::HoverEnter);
        return true;
    }
    if (type == QEvent::HoverEnter && (watched == ui->undoBtn || watched == ui->redoBtn)) {
        // The default action replaces the button's tool tip; put ours back.
        auto* button = static_cast<QWidget*>(watched);
        button->setToolTip(format_tooltip_text(watched == ui->undoBtn ? tr("Undo") : tr("Redo")));
        return true;
    }
    return QFrame::eventFilter(watched, event);
}

// Qt delivers a drop only after the drag was accepted here, so refusing it while an erase is
// running also keeps the drop away.
void RemoveImageMarkPage::dragEnterEvent(QDragEnterEvent* event)
{
    if (RunningState::instance()->imageEraseRunning || first_dropped_file(event->mimeData()).isEmpty()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
}

void RemoveImageMarkPage::dropEvent(QDropEvent* event)
{
    // The path is copied out now because the drag's data belongs to the event and cannot be relied
    // on once this method returns.
    const QString path = first_dropped_file(event->mimeData());
    if (path.isEmpty())
        return;
    event->acceptProposedAction();
    // Opened as Add File would: ask about unsaved work, then check.
    QTimer::singleShot(0, this, [this, path] {
        // Runs from the event loop after the drop has finished, so the question does not hold up
        // the program the file was dragged from. The timer is bound to this page and does not fire
        // if the page is gone.
        if (askToLeave(tr("You have unsaved changes that will be lost if you decide to continue."), tr("Continue")))
            openChosenFile(path);
    });
}

void RemoveImageMarkPage::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        // Rewrites the form's own texts, so the page's extras have to follow it or could be
        // overwritten on widgets that both of them set.
        ui->retranslateUi(this);
        retranslateExtras();
        return;
    }
    QFrame::changeEvent(event);
}
