// Signal wiring of the working page: workers, buttons, panels, batch view.
#include "bgremove/imagebgremoveworkingpage.h"
#include "ui_imagebgremoveworkingpage.h"

#include "backends/busyserviceretry.h"
#include "backends/aigenbgobject.h"
#include "backends/removebg.h"
#include "backends/removeimagebgobject.h"
#include "backends/teskimgprocessor.h"
#include "bgremove/batch_result_preview.h"
#include "bgremove/imagebgremovehomepage.h"
#include "bgremove/single_remove_bg_home_page.h"
#include "board/controller/wbboardcontroller.h"
#include "board/tools/wbdrawingcontroller.h"
#include "cutout_panels/ai_recognition_wd.h"
#include "shell/settings/config.h"

#include <QListView>
#include <QModelIndex>
#include <QPushButton>
#include <QShortcut>

// Connects the page's buttons, panels, worker object and batch view to its slots, and holds the
// small handlers behind the shortcuts and the zoom list. Single-image removal leaves as a page
// signal, runs in an object living on m_workThread and reports back by signal. The batch view is
// joined the same way in both directions, but without a thread of its own here. The widgets,
// m_busyRetry and the thread object must exist beforehand, and the setup must run once, because a
// second pass would double the connections and call slots twice.
void ImageBgRemoveWorkingPage::initConnections()
{
    // A null processor is tolerated: the page then gets no matting results by this route, and the
    // rest of the wiring goes on.
    if (TeskImgProcessor* processor = TeskImgProcessor::instance())
        connect(processor, &TeskImgProcessor::sUpdateImageMattingResult, this,
                &ImageBgRemoveWorkingPage::onGetImageMattingResult);

    // Created without a parent, because moveToThread refuses an object that has one. Its lifetime
    // is therefore tied to the thread further down.
    m_removeBgObject = new RemoveImageBgObject;
    m_removeBgObject->moveToThread(&m_workThread);
    // The receiver lives on another thread, so Qt queues the call and copies the arguments. Their
    // types must be known to Qt's meta-type system, or the queued call is dropped with a warning.
    connect(this, &ImageBgRemoveWorkingPage::sSaveRemoveBgFile, m_removeBgObject,
            &RemoveImageBgObject::onSaveRemoveBgFile);
    // The answer is queued back to the page's own thread, where its slot may touch widgets.
    connect(m_removeBgObject, &RemoveImageBgObject::sSaveRemoveBgFileSuccess, this,
            &ImageBgRemoveWorkingPage::onSaveRemoveBgFileSuccess);
    connect(this, &ImageBgRemoveWorkingPage::sRemoveBgFile, m_removeBgObject, &RemoveImageBgObject::onRemoveBgFile);
    // This is what frees the worker object. The deletion happens when m_workThread finishes, so
    // the thread has to be brought to an end for it to take place.
    connect(&m_workThread, &QThread::finished, m_removeBgObject, &QObject::deleteLater);
    // Unlike the signals above, this is a plain call and runs on the caller's thread, not on
    // m_workThread.
    m_removeBgObject->setPage(this);

    connect(ui->homeBtn, &QPushButton::clicked, this, &ImageBgRemoveWorkingPage::onHomeBtnClicked);
    connect(ui->addfileBtn, &QPushButton::clicked, this, &ImageBgRemoveWorkingPage::onAddFileClicked);
    connect(ui->exportBtn, &QPushButton::clicked, this, &ImageBgRemoveWorkingPage::onExportBtnClicked);
    // settingBtn is a StdWidget and not a push button, so clicks and hovering arrive through that
    // class's own signals.
    connect(ui->settingBtn, &StdWidget::sClicked, this, &ImageBgRemoveWorkingPage::onSettingBtnClicked);
    connect(ui->settingBtn, &StdWidget::sEnter, this, &ImageBgRemoveWorkingPage::onSettingBtnEnter);
    connect(ui->settingBtn, &StdWidget::sLeave, this, &ImageBgRemoveWorkingPage::onSettingBtnLeave);
    connect(ui->zoomInBtn, &QPushButton::clicked, this, &ImageBgRemoveWorkingPage::onZoomInBtnClicked);
    connect(ui->zoomOutBtn, &QPushButton::clicked, this, &ImageBgRemoveWorkingPage::onZoomOutBtnClicked);
    connect(ui->handBtn, &QPushButton::clicked, this, &ImageBgRemoveWorkingPage::onHandBtnClicked);
    connect(ui->fullscreenBtn, &QPushButton::clicked, this, &ImageBgRemoveWorkingPage::onFullScreenBtnClicked);
    connect(ui->compareBtn, &QPushButton::clicked, this, &ImageBgRemoveWorkingPage::onCompareBtnClicked);
    connect(ui->keyboardBtn, &QPushButton::clicked, this, &ImageBgRemoveWorkingPage::onKeyBoardBtnClicked);
    connect(ui->cancelBtn, &QPushButton::clicked, this, &ImageBgRemoveWorkingPage::onCancelBtnClicked);
    connect(ui->startBtn, &QPushButton::clicked, this, &ImageBgRemoveWorkingPage::onStartBtnClicked);
    connect(ui->changeBgBtn, &QToolButton::clicked, this, &ImageBgRemoveWorkingPage::onChangeBgBtnClicked);
    connect(ui->changeSizeBtn, &QToolButton::clicked, this, &ImageBgRemoveWorkingPage::onChangeSizeBtnClicked);
    connect(ui->editBtn, &QToolButton::clicked, this, &ImageBgRemoveWorkingPage::onEditBtnClicked);
    connect(ui->effectBtn, &QToolButton::clicked, this, &ImageBgRemoveWorkingPage::onEffectBtnClicked);
    initPanelConnections();

    // With member pointers the signal itself must supply each parameter of onOpenFile; a default
    // value in the slot's declaration would not be used.
    connect(ui->imageBgRemoveHomePage->singleHomePage(), &Single_remove_bg_home_page::sOpenSingleFile, this,
            &ImageBgRemoveWorkingPage::onOpenFile);
    connect(ui->imageBgRemoveHomePage, &ImageBgRemoveHomePage::sSelectFiles, this,
            &ImageBgRemoveWorkingPage::onSelectFiles);
    // Work waiting for provider keys can end in two ways: this signal lets it go on, and
    // sEncryptionKeyFailed below makes it fail.
    connect(Config::instance(), &Config::sReTryRemoveBg, this, &ImageBgRemoveWorkingPage::onProviderKeysForRetry);
    connect(m_busyRetry, &BusyServiceRetry::retryDue, this, &ImageBgRemoveWorkingPage::onBusyRetryDue);
    // Only the retry kind is passed on, so the failure can be limited to work of that kind. Naming
    // the page as context drops the connection when the page is destroyed.
    connect(Config::instance(), &Config::sEncryptionKeyFailed, this,
            [this](const QString&, int retryKind) { failWaitingForKeys(retryKind); });

    resetIndexItems();
    initBatchConnections();
}

void ImageBgRemoveWorkingPage::initPanelConnections()
{
    connect(ui->bg_change_wd, &image_bg_change_wd::sBgColorChange, this, &ImageBgRemoveWorkingPage::onBgColorChange);
    connect(ui->bg_change_wd->getUploadBtn(), &QPushButton::clicked, this,
            &ImageBgRemoveWorkingPage::onAddBgBtnClicked);
    connect(ui->bg_change_wd, &image_bg_change_wd::sItemClicked, this, &ImageBgRemoveWorkingPage::onItemClicked);

    Image_bg_edit_wd* edit = ui->bg_edit_wd;
    // The string form looks up clicked() at run time, so it works even where a getter returns a
    // plain QWidget. The price is that a renamed signal or slot still compiles and shows up merely
    // as a run-time warning, so check these lines by hand after a rename.
    connect(edit->getEraseBtn(), SIGNAL(clicked()), this, SLOT(onEraseBtnClicked()));
    connect(edit->getRestoreBtn(), SIGNAL(clicked()), this, SLOT(onRestoreBtnClicked()));
    connect(edit, &Image_bg_edit_wd::sToolBtnClicked, this, &ImageBgRemoveWorkingPage::onEditToolBtnClicked);
    connect(edit, &Image_bg_edit_wd::sManSwitchBtnClicked, this, &ImageBgRemoveWorkingPage::onEditManSwitchBtnClicked);
    connect(edit, &Image_bg_edit_wd::sManSwitchBtnDisClicked, this,
            &ImageBgRemoveWorkingPage::onEditManSwitchBtnDisClicked);
    connect(edit, &Image_bg_edit_wd::sGuideBtnClicked, this, &ImageBgRemoveWorkingPage::onEditGuideBtnClicked);
    connect(edit, &Image_bg_edit_wd::sPlayBtnClicked, this, &ImageBgRemoveWorkingPage::onEditPlayBtnClicked);
    // The three slider signals work as a set: the press shows the circle, a value change redraws
    // it, and the release hides it. Changes made without dragging produce valueChanged alone.
    connect(edit->getPenSizeSlider(), SIGNAL(valueChanged(int)), this, SLOT(onPenSizeChange(int)));
    connect(edit->getPenSizeSlider(), SIGNAL(sliderPressed()), this, SLOT(onPenSliderPressed()));
    connect(edit->getPenSizeSlider(), SIGNAL(sliderReleased()), this, SLOT(onPenSliderReleased()));
    connect(edit->getAiWd(), &Ai_recognition_wd::sclicked, this, &ImageBgRemoveWorkingPage::onAIWdClicked);
    // The keyboard shortcuts click these same buttons, so undo and redo have one path into the
    // page.
    connect(edit->getUndoBtn(), SIGNAL(clicked()), this, SLOT(onUndoMerge()));
    connect(edit->getRedoBtn(), SIGNAL(clicked()), this, SLOT(onRedoMerge()));
    connect(edit->getResetBtn(), SIGNAL(clicked()), this, SLOT(onResetMerge()));
    connect(edit, &Image_bg_edit_wd::sCropBtnClicked, this, [this](bool) { onMattingCropBtnClicked(); });
    // This one runs the other way: the page tells the edit panel about merge changes.
    connect(this, &ImageBgRemoveWorkingPage::sMergerChange, edit, &Image_bg_edit_wd::onMergerChange);

    connect(ui->bg_size_wd, &image_size_change_wd::sExportSizeChange, this,
            &ImageBgRemoveWorkingPage::onExportSizeChange);
    connect(ui->bg_effect_wd, &Image_bg_effect_wd::sclicked, this, &ImageBgRemoveWorkingPage::onEffectWdClicked);
    connect(ui->bg_effect_wd, &Image_bg_effect_wd::sSharpenSoftenClicked, this,
            &ImageBgRemoveWorkingPage::onEffectWdSharpenSoftenClicked);
    connect(ui->bg_effect_wd, &Image_bg_effect_wd::sLightingClicked, this,
            &ImageBgRemoveWorkingPage::onEffectWdLightingClicked);
    // Connected once here, while onPenSizeChange merely restarts the timer; connecting there would
    // add a further call with each size change.
    connect(&m_penCircleTimer, &QTimer::timeout, this, &ImageBgRemoveWorkingPage::onHidePenTimeOut);
    connect(ui->bg_repalce_wd, &StdPlainTxtSearchWd::sPlainTxtItemClicked, this,
            &ImageBgRemoveWorkingPage::onPlainTxtItemClicked);
    // Adding files is blocked while the prompt panel is busy. The panel has to send false at the
    // end of a run, after a failure too, or the button stays disabled.
    connect(ui->bg_repalce_wd, &StdPlainTxtSearchWd::sGenBtnProcessing, this,
            [this](bool busy) { ui->addfileBtn->setEnabled(!busy); });
}

void ImageBgRemoveWorkingPage::initBatchConnections()
{
    Batch_result_preview* batch = ui->batch_result_wd;
    // First group: what the batch view asks for or reports, handled by the page.
    connect(batch, &Batch_result_preview::sDoRemoveBg, this, &ImageBgRemoveWorkingPage::onDoBatchRemoveBg);
    connect(batch, &Batch_result_preview::sCompletedCount, this, &ImageBgRemoveWorkingPage::onCompletedCount);
    connect(batch, &Batch_result_preview::sBatchTotalCount, this, &ImageBgRemoveWorkingPage::onTotalCount);
    connect(batch, &Batch_result_preview::sBatchTryAgain, this, &ImageBgRemoveWorkingPage::onBatchTryAgain);
    connect(batch, &Batch_result_preview::sExportComplete, this, &ImageBgRemoveWorkingPage::onExportComplete);
    connect(batch, &Batch_result_preview::sAllComplete, this, &ImageBgRemoveWorkingPage::onBatchAllComplete);
    connect(batch, &Batch_result_preview::sFinishBatchBg, this, [this]() { hideLoading(); });
    connect(batch, &Batch_result_preview::sCheckedNumber, this, &ImageBgRemoveWorkingPage::onBatchCheckedNumber);
    connect(batch, &Batch_result_preview::sReport, this, &ImageBgRemoveWorkingPage::onBatchReport);
    connect(batch, &Batch_result_preview::sReUpload, this, &ImageBgRemoveWorkingPage::onBatchReUpload);

    // Second group: commands and results the page sends to the batch view. A new batch command
    // needs a page signal, a slot in the view and a connection here.
    connect(this, &ImageBgRemoveWorkingPage::sBatchRemoveResultChange, batch,
            &Batch_result_preview::onBatchRemoveResultChange);
    connect(this, &ImageBgRemoveWorkingPage::sBatchRemoveInit, batch, &Batch_result_preview::onBatchRemoveInit);
    connect(this, &ImageBgRemoveWorkingPage::sBatchChangeSize, batch, &Batch_result_preview::onBatchChangeSize);
    connect(this, &ImageBgRemoveWorkingPage::sBatchChangeColor, batch, &Batch_result_preview::onBatchChangeColor);
    connect(this, &ImageBgRemoveWorkingPage::sBatchChangeBg, batch, &Batch_result_preview::onBatchChangeBg);
    connect(this, &ImageBgRemoveWorkingPage::sBatchAddImages, batch, &Batch_result_preview::onBatchAddImages);
    connect(this, &ImageBgRemoveWorkingPage::sBatchExportImages, batch, &Batch_result_preview::onBatchExportImages);
    connect(this, &ImageBgRemoveWorkingPage::sBatchUseMode, batch, &Batch_result_preview::onBatchUseMode);
    connect(this, &ImageBgRemoveWorkingPage::sStartClicked, batch, &Batch_result_preview::onBatchStartClicked);
    connect(this, &ImageBgRemoveWorkingPage::sBatchCancle, batch, &Batch_result_preview::onBatchCancleClicked);
}

void ImageBgRemoveWorkingPage::initShortcuts()
{
    auto* undo = new QShortcut(QKeySequence(Qt::CTRL + Qt::Key_Z), this);
    // Fires while the page's window is active, whichever child has the focus. The page is the
    // parent and so deletes the shortcut.
    undo->setContext(Qt::WindowShortcut);
    // The button is fetched at the moment of the key press and clicked, so the key obeys the same
    // enabled state as the mouse.
    connect(undo, &QShortcut::activated, this, [this]() { clickEditButton(ui->bg_edit_wd->getUndoBtn()); });
    auto* redo = new QShortcut(QKeySequence(Qt::CTRL + Qt::Key_Y), this);
    redo->setContext(Qt::WindowShortcut);
    connect(redo, &QShortcut::activated, this, [this]() { clickEditButton(ui->bg_edit_wd->getRedoBtn()); });
}

// Undo and redo act only while no progress overlay covers the page.
void ImageBgRemoveWorkingPage::clickEditButton(QWidget* button)
{
    if (overlayShown())
        return;
    // click() does nothing on a disabled button, so with nothing to undo or redo the key has no
    // effect as long as the panel disables the button. A null pointer or a widget that is no
    // button fails the cast and is ignored.
    if (auto* abstract = qobject_cast<QAbstractButton*>(button))
        abstract->click();
}

bool ImageBgRemoveWorkingPage::overlayShown() const
{
    // Tests whether the pointers are set, not whether the widgets are visible. Code that takes an
    // overlay down must leave its pointer null, or undo, redo and the compare tip stay blocked.
    return m_loadingWd || m_newLoadingWd;
}

void ImageBgRemoveWorkingPage::onZoomListClicked(const QModelIndex& index)
{
    const QString text = index.data().toString();
    ui->zoomCountLbl->setText(text);
    // Read once so that the source board follows in either branch, and only when its pane is on
    // screen.
    const bool withSource = ui->srcImg_wd->isVisible();
    // An entry without a percent sign means fit to view and restores the zoom. Any other is a
    // fixed zoom: "150%" is stripped to "150" before it goes to the boards as text.
    if (!text.contains(QLatin1Char('%'))) {
        m_destBoard->zoomRestore();
        if (withSource)
            m_srcBoard->zoomRestore();
    } else {
        const QString percent = QString(text).remove(QLatin1Char('%'));
        m_destBoard->setZoomPercent(percent);
        if (withSource)
            m_srcBoard->setZoomPercent(percent);
    }
    m_zoomList->hide();
}

void ImageBgRemoveWorkingPage::onFinishReplaceBg()
{
    // For any other home type this does nothing, and the result item keeps its present lock state.
    if (homeType() != RemoveBg::GenerateBackground)
        return;
    m_destBoard->setItemLocked(true);
    // The pending generated background of the text prompt belongs to its
    // own flow; nothing is pending before that flow exists.
}
