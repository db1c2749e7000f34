// Home types, single and batch mode, resets and the enabling of the working page.
#include "bgremove/imagebgremoveworkingpage.h"
#include "ui_imagebgremoveworkingpage.h"

#include "backends/busyserviceretry.h"
#include "backends/removebg.h"
#include "bgremove/batch_result_preview.h"
#include "bgremove/imagebgremovehomepage.h"
#include "board/controller/wbboardcontroller.h"
#include "board/tools/wbdrawingcontroller.h"
#include "cutout_panels/ai_recognition_wd.h"
#include "cutout_panels/collapsiblesection.h"
#include "cutout_panels/guideoperationwd.h"
#include "cutout_panels/local_matting_wd.h"
#include "cutout_panels/manually_edit_wd.h"
#include "shell/settings/runningstate.h"
#include "shell/widgets/shell_utils.h"

#include "account/stdusercentermgr.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QMutexLocker>
#include <QPointer>
#include <QSlider>
#include <QStateMachine>
#include <QTimer>
#include <QToolButton>

// The panels follow homeType(), while the page argument goes only to the home page, so homeType()
// must already give the new type when this runs.
void ImageBgRemoveWorkingPage::initPageType(RemovePage page)
{
    const int type = homeType();
    if (type == RemoveBg::IdPhoto || type == RemoveBg::ChangeBackground) {
        ui->toolStacked_wd->setCurrentWidget(ui->pageColor);
        // The colour page stays disabled until setSingleMode() enables it again, and the same
        // holds for the background page in the next branch.
        ui->pageColor->setEnabled(false);
    } else if (type == RemoveBg::GenerateBackground) {
        ui->toolStacked_wd->setCurrentWidget(ui->pageRepalceBg);
        ui->pageRepalceBg->setEnabled(false);
    } else {
        ui->toolStacked_wd->setCurrentWidget(ui->pageEdit);
    }
    ui->bg_change_wd->setIdPhotoColors(type == RemoveBg::IdPhoto);
    ui->editBtn->setVisible(type != RemoveBg::IdPhoto && type != RemoveBg::GenerateBackground);
    // setSingleMode() sets this button's visibility again with its own test, so a change to the
    // rule for GenerateBackground has to be made in both methods.
    ui->effectBtn->setVisible(type != RemoveBg::GenerateBackground);
    ui->imageBgRemoveHomePage->updateForHomeType(page);
    ui->bottom_wd->setCurrentWidget(ui->bottom_wdPageExport);
}

void ImageBgRemoveWorkingPage::onReturnToHomePage()
{
    ui->stackedWidget->setCurrentWidget(ui->imageBgRemoveHomePage);
}

// Switches the page between one image and a batch. Export ends up disabled either way, and the
// mode is passed on to the size, background and edit panels, which keep their own copies of it.
void ImageBgRemoveWorkingPage::setSingleMode(bool single)
{
    // Stored before the rest because retranslateExportButton() further down picks its caption by
    // isSingleMode().
    m_bSingleMode.storeRelease(single ? 1 : 0);
    ui->destImg_wd->setVisible(single);
    ui->keyboardBtn->setVisible(single);
    ui->pageColor->setEnabled(true);
    ui->pageRepalceBg->setEnabled(true);
    ui->batch_result_wd->setVisible(!single);
    ui->effectBtn->setVisible(single && homeType() != RemoveBg::GenerateBackground);

    if (!single) {
        // This unchecks whichever tab button was checked, so the default tab has to be chosen
        // after it.
        setToolBtnsEnabled(true);
        setEditEnabled(true);
        // A zero timer runs once control is back in the event loop, after the rest of this method.
        // The home type is read at that moment, not when the timer is set, and the call is dropped
        // if the page is destroyed first.
        QTimer::singleShot(0, this, [this]() {
            const int type = homeType();
            if (type == RemoveBg::IdPhoto || type == RemoveBg::ChangeBackground)
                ui->changeBgBtn->setChecked(true);
            else
                ui->editBtn->setChecked(true);
        });
    }

    ui->zoom_tool->setVisible(single);
    ui->count_wd->setVisible(!single);
    retranslateExportButton();
    // Has to stay below the batch branch: setEditEnabled(true) turns the button on there, because
    // lastResultFailed() is false outside single mode, and this line turns it off again.
    ui->exportBtn->setEnabled(false);

    ui->bg_size_wd->singleMode = single;
    ui->bg_size_wd->updateLockBtn();
    ui->bg_change_wd->singleMode = single;
    ui->bg_edit_wd->setSingleMode(single);
}

// A long caption wraps at a word inside the button's widest size, leaving
// the settings beside it their room.
void ImageBgRemoveWorkingPage::retranslateExportButton()
{
    constexpr int kTextPadding = 16;
    const QString text = isSingleMode() ? tr("Export") : tr("Export All");
    // A style sheet's font reaches the button only when it is polished; without this the wrap
    // could be measured with the wrong font before the first show.
    ui->exportBtn->ensurePolished();
    // The padding is taken off the widest size, so a maximum width of 120 would leave 104 pixels
    // for a line of text.
    ui->exportBtn->setText(
        wrap_text_to_width(text, ui->exportBtn->font(), ui->exportBtn->maximumWidth() - kTextPadding));
}

// Takes the page back to the state without an image: files and requests are dropped, the boards
// are rebuilt, the panels return to their defaults and the page ends in single mode. It asks
// nothing, so a caller that may lose work calls confirmLeavingWork() first.
void ImageBgRemoveWorkingPage::resetPage()
{
    // The covers lie on the window, not on this page: the work they stood
    // for goes here, and a cover left up would lie over the next tool.
    hideLoading();
    ui->addfileBtn->setEnabled(true);
    if (m_guideWd)
        m_guideWd->hide();

    // The file is kept when it is the very image that is open. The comparison needs m_currentFile,
    // so it must come before the clear() below.
    if (!m_mattingLogFile.isEmpty() && m_mattingLogFile != m_currentFile)
        QFile::remove(m_mattingLogFile);
    QFile::remove(QCoreApplication::applicationDirPath() + QStringLiteral("/logs/tarnello.log"));

    RunningState* state = RunningState::instance();
    state->bgRemoveUnsaved = false;
    state->bgRemoveProcessing = false;

    abandonLocalRequest(m_workFile);
    m_currentFile.clear();
    ui->stackedWidget->setCurrentWidget(ui->imageBgRemoveHomePage);

    // When the property is unset or holds no widget, the cast gives null and nothing is hidden.
    if (auto* bubble = qobject_cast<QWidget*>(ui->keyboardBtn->property("tooltip").value<QObject*>()))
        bubble->hide();
    m_tipLabel->hide();

    clearForNewImage();
    resetEffects();

    m_bCutPart = false;
    ui->bg_edit_wd->getAiWd()->setApiType(Ai_recognition_wd::API_TYPE_GENERAL);
    ui->bg_size_wd->setImageSize(QSize(0, 0), true);

    ui->bg_change_wd->resetColorBtn();
    ui->bg_change_wd->stopSearch(true);
    ui->bg_change_wd->clearPhotoSelection();
    ui->bg_change_wd->resetRateBtns();
    ui->bg_repalce_wd->clearAll();

    WbDrawingController::instance()->setStylusTool(WbDrawingController::Selector);
    WbDrawingController::instance()->setBrushMode(0);

    ui->bg_edit_wd->resetAndDisable(true);
    ui->toolStacked_wd->setEnabled(false);
    ui->exportBtn->setEnabled(false);
    ui->bg_edit_wd->setWdsEnabled(false);
    if (isSingleMode() && homeType() != RemoveBg::IdPhoto)
        updateEditWdsEnabled();
    setToolBtnsEnabled(false);
    // With -1 there is no result: lastResultFailed() does not count it as a failure, and
    // updateEditWdsEnabled() does not count it as usable.
    m_lastResultCode = -1;

    // The null slot cuts every connection from this signal to this page, whichever method it led
    // to.
    disconnect(StdUserCenterMgr::getInstance(), &StdUserCenterMgr::sLoginSuccessful, this, nullptr);
    // Comes last because clearForNewImage() empties the batch results and counters only while the
    // page is still in batch mode.
    setSingleMode(true);
}

// Drops everything tied to the old image and replaces both boards with new ones. Pointers to the
// old boards, their scenes or items are dead after this call.
void ImageBgRemoveWorkingPage::clearForNewImage()
{
    // A photo still downloading was chosen for the image that goes.
    m_pendingPhotoUrl.clear();
    stopBusyRetry();
    m_recutStep = RecutStep();
    m_engineSwitchFrom = RecutStep::Side();
    m_recutOrigin = RecutOrigin();
    // Runs while the source board still exists, since it reaches into that board's scene to
    // release the pressed regions.
    resetIndexItems();
    m_editToolType = 0;
    ui->bg_edit_wd->setToolType(0);
    if (auto* slider = qobject_cast<QSlider*>(ui->bg_edit_wd->getPenSizeSlider()))
        slider->setValue(20);

    for (WbBoardController* board : {m_srcBoard, m_destBoard}) {
        if (!board)
            continue;
        board->setClosing();
        board->clearScene();
    }
    WbDrawingController::instance()->resetExportCount();

    ui->board_wd->hide();
    // The drawing controller is shared and outlives the boards, so its pointer to the result board
    // is taken away before the delete below frees that board.
    if (WbDrawingController::instance()->boardController() == m_destBoard)
        WbDrawingController::instance()->setBoardController(nullptr);
    delete m_srcBoard;
    delete m_destBoard;
    // Other methods test these pointers for null before use, so they must not keep the freed
    // addresses.
    m_srcBoard = nullptr;
    m_destBoard = nullptr;
    // An export of the old board ends with it.
    m_singleExportOut = false;
    createBoards();

    ui->compareBtn->setChecked(false);
    ui->handBtn->setChecked(false);

    if (!isSingleMode()) {
        emit ui->batch_result_wd->sCleanResult();
        ui->total_lab->setText(QStringLiteral("0"));
        ui->complete_lab->setText(QStringLiteral("0"));
    }
}

void ImageBgRemoveWorkingPage::setEditEnabled(bool on)
{
    ui->toolStacked_wd->setEnabled(on);
    // A failed single result keeps Export off even when on is true. A last code of 5 blocks it,
    // while -1, 0 and 66666666 do not.
    ui->exportBtn->setEnabled(on && !lastResultFailed());
    ui->bg_edit_wd->setWdsEnabled(on);
    // Follows setWdsEnabled() so that the manual and local matting panels end up obeying the last
    // result code: with -1 they finish disabled even when on is true.
    if (isSingleMode() && homeType() != RemoveBg::IdPhoto)
        updateEditWdsEnabled();
}

void ImageBgRemoveWorkingPage::setToolBtnsEnabled(bool on)
{
    const QList<QToolButton*> buttons = ui->groupWd->findChildren<QToolButton*>();
    for (QToolButton* button : buttons) {
        if (button->isChecked()) {
            // An exclusive group does not let its checked button be unchecked, so exclusivity is
            // lifted for this one call.
            m_toolBtnGroup->setExclusive(false);
            button->setChecked(false);
            m_toolBtnGroup->setExclusive(true);
        }
        button->setEnabled(on);
        button->setCheckable(on);
        QStateMachine* machine = CollapsibleSection::machine(button);
        if (!machine)
            continue;
        // start() is skipped for a running machine, so enabling the buttons twice does no harm.
        if (on && !machine->isRunning()) {
            machine->start();
        } else if (!on) {
            machine->stop();
            // A machine installed in this turn starts after it; stop it then.
            QPointer<QStateMachine> later(machine);
            QPointer<QToolButton> guard(button);
            // Either object may be gone by the time the timer fires, hence the guarded pointers.
            // The test for a disabled button lets the machine run on if the tools were enabled
            // again in the same turn.
            QTimer::singleShot(0, this, [later, guard]() {
                if (later && guard && !guard->isEnabled())
                    later->stop();
            });
        }
    }
}

bool ImageBgRemoveWorkingPage::resetEffects()
{
    // The result board's drop shadow comes with the board's effects; until
    // then only the panel goes back to its defaults.
    ui->bg_effect_wd->resetToDefaults();
    return true;
}

void ImageBgRemoveWorkingPage::updateTipLabel()
{
    // The text is set even while the label is hidden, so a language change is not lost; only the
    // placing below needs a visible label.
    m_tipLabel->setText(tr("Click on objects on the left to erase or restore them."));
    if (!m_tipLabel->isVisible())
        return;
    // The size must fit the new text before the move, which centres by width and height. For a
    // centre at (600, 300) and a 200 by 40 label the corner goes to (500, 280).
    m_tipLabel->adjustSize();
    const QPoint centre = ui->destImg_wd->mapToGlobal(ui->destImg_wd->rect().center());
    const QPoint local = mapFromGlobal(centre);
    m_tipLabel->move(local.x() - m_tipLabel->width() / 2, local.y() - m_tipLabel->height() / 2);
}

// Gives the text between two markers: "a[b]c" with "[" and "]" has begin 2 and stop 3 and returns
// "b". A missing marker, or nothing between the two, gives an empty string.
QString ImageBgRemoveWorkingPage::textBetween(const QString& text, const QString& start, const QString& end)
{
    const int from = text.indexOf(start);
    if (from < 0)
        return QString();
    const int begin = from + start.size();
    const int stop = text.indexOf(end);
    if (stop < 0 || stop <= begin)
        return QString();
    return text.mid(begin, stop - begin);
}

// The page called the last cut-out failed: the canvas shown is no result,
// and nothing may export it.
bool ImageBgRemoveWorkingPage::lastResultFailed() const
{
    // Batch mode makes this false whatever the code. In single mode -1, 0 and 66666666 are not
    // failures, and any other code is.
    return isSingleMode() && m_lastResultCode != -1 && m_lastResultCode != 0 && m_lastResultCode != 66666666;
}

void ImageBgRemoveWorkingPage::updateEditWdsEnabled()
{
    // Stricter than the opposite of lastResultFailed(): with -1 nothing has failed, yet there is
    // nothing to edit either.
    const bool usable = m_lastResultCode == 0 || m_lastResultCode == 66666666;
    if (auto* manual = qobject_cast<Manually_edit_wd*>(ui->bg_edit_wd->getEditWd())) {
        manual->setMachineRunning(usable);
        manual->setEnabled(usable);
    }
    if (Local_Matting_wd* matting = ui->bg_edit_wd->getLocalMattingWd()) {
        matting->setMachineRunning(usable);
        matting->setEnabled(usable);
    }
}
