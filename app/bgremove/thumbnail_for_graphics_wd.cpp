/*
 * Drives one result cell: it lays overlay, spinner, tool strip and close button over the board's
 * view and decides which of them shows. m_clipMode picks the result slot, so the "current" getters
 * and setters act on whichever mode is set at that moment. A run ends either in onReloadEditImg,
 * once the cut-out is on the board, or in showFailure; both set m_completed and emit
 * sReloadComplete. From a failure, the overlay's button leads to onTryAgain, which reloads a
 * stored cut-out or empties the slot for a new request. If that request never goes out,
 * restoreFailure brings the old failure back.
 */
#include "bgremove/thumbnail_for_graphics_wd.h"
#include "ui_thumbnail_for_graphics_wd.h"

#include "backends/removebg.h"
#include "bgremove/thumbnail_tools_wd.h"
#include "bgremove/thumbnailinfo_for_graphics_wd.h"
#include "board/controller/wbboardcontroller.h"
#include "board/delegates/wbgraphicsitemdelegate.h"
#include "board/items/wbgraphicspixmapitem.h"
#include "widgets/stdbutton.h"
#include "widgets/stdloading.h"

#include <QCheckBox>
#include <QPushButton>
#include <QVariant>

namespace {
constexpr int kPrepared = 66666666;
constexpr int kNoPortrait = -2026;
constexpr int kToolsHeight = 27;
constexpr int kCloseSize = 18;
constexpr int kSpinnerSize = 24;
const QSize kResultBoardSize(120, 120);

// Two codes count as success, 0 and kPrepared. A slot that has not run yet also holds 0, so a
// caller that must tell "untried" from "succeeded" looks at the result path as well.
bool isSuccess(int code)
{
    return code == 0 || code == kPrepared;
}
}

Thumbnail_for_graphics_wd::Thumbnail_for_graphics_wd(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::Thumbnail_for_graphics_wd)
{
    ui->setupUi(this);
    // As a direct child of the cell the box shares a parent with the overlay and the close button;
    // raise() only reorders widgets of the same parent.
    ui->checkBox->setParent(this);
    ui->checkBox->hide();

    m_info = new Thumbnailinfo_for_graphics_wd(this);
    m_info->move(0, 0);
    m_info->hide();

    m_closeBtn = new StdButton(this);
    m_closeBtn->setObjectName(QStringLiteral("close_btn"));
    m_closeBtn->setFixedSize(kCloseSize, kCloseSize);
    m_closeBtn->setCursor(Qt::PointingHandCursor);
    m_closeBtn->setFocusPolicy(Qt::NoFocus);
    m_closeBtn->setStyleSheet(QStringLiteral(
        "QPushButton{border-image:url(:/image/bg_remove/close.png);background:transparent;}"));
    m_closeBtn->hide();

    // The spinner runs from the start, so a new cell counts as loading until a result or a failure
    // stops it.
    m_spinner = new StdLoading(this);
    m_spinner->setFixedSize(kSpinnerSize, kSpinnerSize);
    m_spinner->setDotCount(8);
    m_spinner->setMaxDiameter(5);
    m_spinner->setMinDiameter(3);
    m_spinner->start();
    m_spinner->show();

    m_tools = new Thumbnail_tools_wd(this);
    m_tools->hide();

    // The signal has a two-argument overload too, so the three-argument one is picked by hand. The
    // slot's return value is lost on this path.
    connect(m_info, qOverload<bool, bool, bool>(&Thumbnailinfo_for_graphics_wd::sTyrAgain), this,
            &Thumbnail_for_graphics_wd::onTryAgain);
    connect(m_info, &Thumbnailinfo_for_graphics_wd::sReport, this, &Thumbnail_for_graphics_wd::sReport);
    connect(m_info, &Thumbnailinfo_for_graphics_wd::sReUpload, this, &Thumbnail_for_graphics_wd::sReUpload);
    // Bound to clicked, not toggled: setChecked() stays silent, while a user's click or click() in
    // onTryAgain emits sChecked.
    connect(ui->checkBox, &QCheckBox::clicked, this, [this]() { emit sChecked(ui->checkBox->isChecked()); });
    connect(m_closeBtn, &QPushButton::clicked, this, &Thumbnail_for_graphics_wd::onCloseClicked);
    connect(m_tools->zoomfitButton(), &QPushButton::clicked, this, &Thumbnail_for_graphics_wd::onZoomfit);
    connect(m_tools->downloadButton(), &QPushButton::clicked, this, &Thumbnail_for_graphics_wd::onExport);
    setCellSize(size());
}

Thumbnail_for_graphics_wd::~Thumbnail_for_graphics_wd()
{
    // The board first: its view lives inside this cell's widgets.
    if (m_board) {
        m_board->setClosing();
        delete m_board;
        m_board = nullptr;
    }
    // Deleting a child takes it out of the parent's list, so QWidget's destructor does not delete
    // it a second time.
    delete m_info;
    delete m_closeBtn;
    delete m_spinner;
    delete m_tools;
    delete ui;
}

void Thumbnail_for_graphics_wd::setBoardName(const QString& name)
{
    ui->graphics_wd->setObjectName(name);
}

QString Thumbnail_for_graphics_wd::boardName() const
{
    return ui->graphics_wd->objectName();
}

QCheckBox* Thumbnail_for_graphics_wd::checkBox() const
{
    return ui->checkBox;
}

// Places the children for a cell of the given size. At 120 x 120 the strip starts at y = 120 - 27
// = 93 and the spinner sits at (96, 96), the bottom right corner. The box and the close button are
// raised last so that the view cannot cover them.
void Thumbnail_for_graphics_wd::setCellSize(QSize size)
{
    m_tools->setFixedSize(size.width(), kToolsHeight);
    ui->graphics_wd->setFixedSize(size);
    m_info->setFixedSize(size);
    m_closeBtn->move(0, 0);
    m_tools->move(0, size.height() - kToolsHeight);
    m_spinner->move(size.width() - kSpinnerSize, size.height() - kSpinnerSize);
    ui->checkBox->raise();
    m_closeBtn->raise();
}

void Thumbnail_for_graphics_wd::setClipMode(bool clip)
{
    m_clipMode = clip;
    setCheckVisible(clip);
}

// Showing the box also sets its tick: on for a cell that has stopped loading, off for one still at
// work. An earlier choice of the user is overwritten each time.
void Thumbnail_for_graphics_wd::setCheckVisible(bool visible)
{
    if (visible)
        ui->checkBox->setChecked(m_spinner->isHidden());
    ui->checkBox->setVisible(visible);
    if (visible)
        ui->checkBox->raise();
}

// isHidden() reads the box's own flag, so the answer holds even while the cell or its window is
// not on screen.
bool Thumbnail_for_graphics_wd::isCheckVisible() const
{
    return !ui->checkBox->isHidden();
}

bool Thumbnail_for_graphics_wd::isChecked() const
{
    return ui->checkBox->isChecked();
}

bool Thumbnail_for_graphics_wd::isLoadingVisible() const
{
    return !m_spinner->isHidden();
}

void Thumbnail_for_graphics_wd::setCurrentCallbackId(int id)
{
    (m_clipMode ? m_callbackIdII : m_callbackIdI) = id;
}

// Writes to the slot of the current mode, so the mode must be set first. A new path also takes
// down the overlay, whether it showed a failure or a percentage.
void Thumbnail_for_graphics_wd::setCurrentResultPath(const QString& path)
{
    (m_clipMode ? m_resultPathII : m_resultPathI) = path;
    m_info->hide();
}

void Thumbnail_for_graphics_wd::setCurrentResultCode(int code)
{
    (m_clipMode ? m_resultCodeII : m_resultCodeI) = code;
}

void Thumbnail_for_graphics_wd::setLoadingVisible(bool visible)
{
    m_spinner->setVisible(visible);
    if (visible) {
        m_spinner->start();
        m_spinner->raise();
        return;
    }
    m_spinner->stop();
    // If the pointer came in while the spinner ran, enterEvent left the strip hidden; it is made
    // up for here.
    if (m_hovered && !m_exporting)
        m_tools->show();
}

void Thumbnail_for_graphics_wd::onhideLoading()
{
    // The board also reports the source picture's load; the spinner stays
    // until the cut-out of the current mode is on show.
    if (currentResultPath().isEmpty())
        return;
    setLoadingVisible(false);
}

int Thumbnail_for_graphics_wd::failureLayout(int code) const
{
    if (RemoveBg::instance()->homeType == RemoveBg::IdPhoto)
        return code == kNoPortrait ? 6 : 5;
    if (!m_clipMode) {
        const bool triedII = !m_resultPathII.isEmpty() || m_resultCodeII != 0;
        return triedII && !isSuccess(m_resultCodeII) ? 2 : 0;
    }
    const bool triedI = !m_resultPathI.isEmpty() || m_resultCodeI != 0;
    if (triedI && !isSuccess(m_resultCodeI))
        return m_resultCodeII == 0 ? 2 : 1;
    return m_resultCodeII == 0 ? 1 : 0;
}

void Thumbnail_for_graphics_wd::showFailure(int code, QString errorInfo)
{
    m_info->show();
    m_info->raise();
    m_closeBtn->raise();
    m_errorInfo = errorInfo;
    const int layout = failureLayout(code);
    setCurrentResultCode(code);
    m_info->setFailure(code, layout);
    m_completed = true;
    setLoadingVisible(false);
    emit sReloadComplete();
}

bool Thumbnail_for_graphics_wd::restoreFailure()
{
    // Copied and cleared at once, so one saved failure can be restored only once.
    const LeftFailure left = m_leftFailure;
    m_leftFailure = LeftFailure();
    if (!left.valid)
        return false;
    // The mode goes first, because setCurrentResultCode writes to the slot it selects. The saved
    // layout is reused as it was, since the codes it was worked out from may have been reset.
    m_clipMode = left.clip;
    setCurrentResultCode(left.code);
    m_errorInfo = left.info;
    m_info->show();
    m_info->raise();
    m_closeBtn->raise();
    m_info->setFailure(left.code, left.layout);
    m_completed = true;
    setLoadingVisible(false);
    emit sReloadComplete();
    return true;
}

// Does nothing without a board. The end of the load is not awaited here; onReloadEditImg is the
// slot that marks it.
void Thumbnail_for_graphics_wd::reloadResult(const QString& path)
{
    if (!m_board)
        return;
    m_board->setItemLocked(false);
    m_board->startLoadImage(path, true, ReloadEditImageTask, kResultBoardSize);
}

// Switches the cell to Mode I. True means there is nothing to request: a run is still going on, or
// the stored cut-out is being reloaded. False means the slot was emptied and the spinner started,
// so the caller has to get a local cut-out made.
bool Thumbnail_for_graphics_wd::showLocalResult(bool clearClipCode)
{
    if (!m_completed)
        return true;
    if (m_clipMode && clearClipCode)
        m_resultCodeII = 0;
    m_clipMode = false;
    ui->checkBox->hide();
    if (m_board)
        m_board->setItemLocked(false);
    m_info->hide();
    if (!m_resultPathI.isEmpty()) {
        reloadResult(m_resultPathI);
        return true;
    }
    m_callbackIdI = -2;
    m_resultCodeI = 0;
    setLoadingVisible(true);
    m_completed = false;
    return false;
}

bool Thumbnail_for_graphics_wd::onTryAgain(bool isClipMode, bool isStart, bool bSendSig)
{
    // The failure on show is saved before codes, mode and overlay change below. Clearing first
    // keeps a failure of an earlier attempt from being restored after this one.
    m_leftFailure = LeftFailure();
    if (m_completed && !isSuccess(currentResultCode()) && !m_info->isHidden())
        m_leftFailure = {true, m_clipMode, currentResultCode(), m_info->shownLayout(), m_errorInfo};
    if (isClipMode && isStart)
        setCurrentResultCode(0);
    m_clipMode = isClipMode;
    m_info->hide();
    setProperty("retryCilked", qobject_cast<QPushButton*>(sender()) != nullptr);
    if (!isClipMode)
        return showLocalResult(false);
    // A start only hides the box. A retry unticks it through click(), so that sChecked(false)
    // reaches whoever counts the ticked cells.
    if (isStart)
        ui->checkBox->hide();
    else if (ui->checkBox->isChecked())
        ui->checkBox->click();
    if (!m_resultPathII.isEmpty()) {
        reloadResult(m_resultPathII);
        m_completed = true;
        return false;
    }
    m_callbackIdII = -2;
    m_resultCodeII = 0;
    setLoadingVisible(true);
    m_completed = false;
    // Without bSendSig the slot is prepared just the same, but sending the request is left to the
    // caller.
    if (bSendSig)
        emit sTryAgain(m_filePath, this);
    return true;
}

void Thumbnail_for_graphics_wd::onCloseClicked()
{
    emit sCloseThumbnail();
}

void Thumbnail_for_graphics_wd::onExport()
{
    // Set before anything is hidden: while it is true, neither the pointer coming in nor the end
    // of a load shows the strip again.
    m_exporting = true;
    m_tools->hide();
    m_closeBtn->hide();
    emit sExportImage(m_filePath, currentResultPath());
}

// Values under 100 put the percentage on the overlay; 100 or more ends the export and takes the
// overlay down.
void Thumbnail_for_graphics_wd::onExportProgress(int value)
{
    if (value < 100) {
        m_info->show();
        m_info->raise();
        m_info->showProgress(value);
        return;
    }
    m_exporting = false;
    m_info->hide();
}

void Thumbnail_for_graphics_wd::onchangeExportState(int retCode, bool bCancel, QString destPath)
{
    emit schangeExportState(retCode, bCancel, destPath);
}

void Thumbnail_for_graphics_wd::onReloadEditImg()
{
    m_completed = true;
    showFrame(m_hovered && !m_exporting);
    emit sReloadComplete();
}

// The picture's frame and its handle show on the cell under the pointer
// only: on every finished cell at once they would crowd the grid.
void Thumbnail_for_graphics_wd::showFrame(bool shown)
{
    WbGraphicsPixmapItem* item = m_board ? m_board->mainItem() : nullptr;
    if (!item)
        return;
    item->setSelected(shown);
    // A graphics item can refuse selection, for instance while it is hidden or not selectable, so
    // the state is read back before the handles are laid out.
    if (shown && item->isSelected() && item->delegate())
        item->delegate()->layoutControls();
}

void Thumbnail_for_graphics_wd::onZoomfit()
{
    if (!m_board)
        return;
    m_board->zoomRestore();
    m_board->centerItems();
    if (m_board->isEditImageReloaded())
        m_board->setItemLocked(false);
}

void Thumbnail_for_graphics_wd::enterEvent(QEvent* event)
{
    // Noted even during an export, because setLoadingVisible and onReloadEditImg use it later to
    // decide what to show.
    m_hovered = true;
    if (!m_exporting) {
        if (m_spinner->isHidden()) {
            m_tools->show();
            m_tools->raise();
        }
        // Unlike the strip, the close button shows while the spinner runs, so a cell can be closed
        // before its result is there.
        m_closeBtn->show();
        m_closeBtn->raise();
        showFrame(true);
    }
    QWidget::enterEvent(event);
}

void Thumbnail_for_graphics_wd::leaveEvent(QEvent* event)
{
    m_hovered = false;
    m_tools->hide();
    m_closeBtn->hide();
    showFrame(false);
    QWidget::leaveEvent(event);
}
