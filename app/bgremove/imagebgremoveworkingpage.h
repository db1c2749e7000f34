#ifndef BGREMOVE_IMAGEBGREMOVEWORKINGPAGE_H
#define BGREMOVE_IMAGEBGREMOVEWORKINGPAGE_H

#include "backends/cutoutpagelink.h"
#include "backends/cutoutrequestbook.h"
#include "bgremove/removepage.h"
#include "cutout_panels/emtoolbtn.h"
#include "cutout_panels/image_bg_edit_wd.h"

#include <QAtomicInt>
#include <QColor>
#include <QElapsedTimer>
#include <QFrame>
#include <QImage>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QPointer>
#include <QSharedPointer>
#include <QPointF>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <QVariant>
#include <functional>
#include <memory>

class AiGenBgObject;
class BusyServiceRetry;
class Batch_add_images_dlg;
class CPublicApi;
class GuideOperationWd;
class ImageBgRemoveHomePage;
class LoadingWd;
class NewLoadingWd;
class QButtonGroup;
class QFont;
class QLabel;
class QListView;
class QModelIndex;
class QShortcut;
class RemoveImageBgObject;
class WbBoardController;
class stubbing;

namespace Ui {
class ImageBgRemoveWorkingPage;
}

// One segmentation index item the user pressed.
struct IndexItemState {
    int index = 0;
    bool pressed = false;
};

// The one page of the cut-out workspace: its start screen, and the working
// area with the source and result boards, the side panels and the tab column.
// It owns the cut-out worker's and the segmentation worker's threads.
class ImageBgRemoveWorkingPage : public QFrame, public CutoutPageLink
{
    Q_OBJECT
    // The side tab the export of the result board reads: 0 Cutout, 1 Background
    // or Effect, 2 Resize.
    Q_PROPERTY(int sidePanelKind READ sidePanelKind)
public:
    explicit ImageBgRemoveWorkingPage(QWidget* parent = nullptr);
    ~ImageBgRemoveWorkingPage() override;

    // Prepares the tool side for RemoveBg's current home type.
    void initPageType(RemovePage page);
    ImageBgRemoveHomePage* homePage() const;
    int sidePanelKind() const { return m_currentTab; }

    // Asks for files to open (one unless many); tests stand in for the
    // system dialog.
    using FilePicker = std::function<QStringList(QWidget* parent, const QString& caption, const QString& folder,
                                                 const QString& filter, bool many)>;
    static void setFilePicker(FilePicker picker);

    void setSingleMode(bool single);
    bool isSingleMode() const override;

    void resetPage();
    void clearForNewImage();

    void setEditEnabled(bool on);
    void setToolBtnsEnabled(bool on);
    bool resetEffects();
    void updateTipLabel();
    static QString textBetween(const QString& text, const QString& start, const QString& end);

    // Calls of the cut-out worker, from its own thread.
    void appendCallbackId(int id) override;
    void addApiRequest(const QString& path, CPublicApi* request) override;
    void batchRemoveInit(int callBackId, const QString& srcPath, bool isInit) override;
    QObject* cutoutResultReceiver() override { return this; }

    void forwardBatchResult(int callBackId, QString srcPath, QString resultPath, int res, QString errorInfo);
    bool abandonLocalRequest(QString path);
    bool checkImportFile(QString path, bool bSaveDir);
    bool openImageFile(QString path, bool bNewOpen);
    void showPreparedResult(QString path);
    void startProcess(int kind);
    bool rerunCutout();
    bool handleCropResult(bool isClip, int errorCode, QString errorInfo, QString resultImgfile, int callbackid);
    void showEmptyResult();
    void sendTimeCostEvents();
    bool checkSegmentationLimits(QString path, int tool, bool restoreTool, bool showToast, bool resetMerge);
    void showLoading(bool bNew, int mode, bool flag, QString text);
    void hideLoading();
    void layoutLoadingOverlays();

    void reportFailure(QString errorInfo, bool withAccount);
    void showNoSubjectTip();
    void showNetworkError(int errorCode, QString errorInfo, bool reportOnly, int kind);
    void submitReport(QWidget* dialog, QString errorInfo, QWidget* parent, int kind);
    // The no-subject message for a category's local model ids.
    static QString noSubjectMessage(int modelId, int largeModelId);

    void updateEditWdsEnabled();
    bool lastResultFailed() const;
    void resetIndexItems();
    void leaveCropMode();
    void applyCropInPlace();
    void startCutPartProcessing();

    bool applyBgPhoto(QString path, bool rememberFolder);
    void setBgPhoto(QString path);

    void showGuide(bool show);
    void retranslateTips();
    void setBubbleTip(QWidget* widget, QString text);
    void createTipBubble(QWidget* widget);
    void fitTabColumn();
    void placeGotItPanel();
    // The "Got it" animation for a play button and the chosen refinement tool.
    static QString gotItAnimation(int play, int toolType);
    // How long the first-run keyboard tip stays up.
    void setKeyTipDuration(int ms) { m_keyTipDurationMs = ms; }
    // How long a Selective Cutout re-cut may wait for its answer.
    void setRecutDeadline(int ms) { m_recutDeadline.setInterval(ms); }

public slots:
    void onReturnToHomePage();
    void onHomeBtnClicked();
    void onCancelBtnClicked();
    void onSettingBtnClicked();
    void onSettingBtnEnter();
    void onSettingBtnLeave();

    void onStubbing();
    void onStubbFIle(QString file);

    void onOpenFile(QString filePath, bool bSaveOpenPath);
    void onSelectFiles(QStringList files);
    void onAddFileClicked();
    void onStartBtnClicked();
    void onBatchAddImages(QStringList files);
    void onBatchCancle();
    void onDoBatchRemoveBg(QString srcPath);
    void onCompletedCount(int count, int err = 0);
    void onTotalCount(int count);
    void onBatchTryAgain(QString srcPath);
    void onBatchAllComplete(int count);
    void onBatchCheckedNumber(int number);
    void onBatchReUpload();
    void onAIWdClicked();
    void onRemoveBgFileCancel();
    void onRemoveBgFileBoost();
    void onGetImageMattingResult(int callbackId, int errorCode, QString resultImgfile, QString errorInfo);
    void DecidingImageMattingResult(int errorCode, QString resultImgfile, QString errorInfo,
                                    QString srcImgfile = QString(), int callbackid = -2);
    void onRemoveBtnClicked();
    void onAddImageComplete(int state);
    void onhideLoading();
    void onshowLoading(bool bNew);
    void showImageAndAdjustSize(bool bAiAPI = false);

    void onBatchReport(QString errorInfo);

    void onEraseBtnClicked();
    void onRestoreBtnClicked();
    void onEditToolBtnClicked(EMTOOLBTN type, bool bEraser);
    void onEditManSwitchBtnClicked(bool bChecked);
    void onEditManSwitchBtnDisClicked();
    void onEditBtnClicked(bool bclicked);
    void onPenSizeChange(int value);
    void onPenSliderPressed();
    void onPenSliderReleased();
    void onHidePenTimeOut();
    void onUndoMerge();
    void onRedoMerge();
    void onResetMerge();
    void onMergeChanged();
    void onClickedIndexItem(int index, bool bPressed);
    void onReplaceIndexItem(int sindex, int bindex);
    void onMattingCropBtnClicked();
    void onCropOK();
    void onCropCancle();
    void onReloadEditImg();
    void onCompareBtnClicked(bool bClicked = false);
    void onZoomInBtnClicked();
    void onZoomOutBtnClicked();
    void onHandBtnClicked();
    void onFullScreenBtnClicked();
    void onZoomCountLblClicked();
    void onImageBoardRateString(QString zoom);
    void onBoardWheel(qreal angle, QPointF f);
    void onHandScroll(QPointF curF, QPointF preF);
    void onShiftHandScroll(int barValue);

    void onBgColorChange(QString color);
    void onItemClicked(QVariant var);
    void onPlainTxtItemClicked(QVariant var);
    void onAddBgBtnClicked();
    void onChangeBgBtnClicked();
    void onChangeSizeBtnClicked();
    void onEffectBtnClicked();
    void onEffectWdClicked(bool isCliked);
    void onEffectWdSharpenSoftenClicked(bool isClicked);
    void onEffectWdLightingClicked(bool isClicked);
    void onExportSizeChange(QSize size, bool bDefaultSize, bool bUseLocked);
    void onExportBtnClicked();
    void onExportComplete();
    void onchangeExportState(int retCode, bool bCancel, QString destPath);
    void onSaveRemoveBgFileSuccess(QString fileName);

    void onEditGuideBtnClicked();
    void onEditPlayBtnClicked(Image_bg_edit_wd::ImageEditPlay type);
    void onKeyBoardBtnClicked();
    void onShowKeyBtnTip();
    void onKeyBtnShowHide();

signals:
    void sSaveRemoveBgFile(QString resultImageFilePath, QString fileName);
    void sRemoveBgFile(QString file, bool useClip);
    void parentSizeChange();
    void sStubbComplete(int state);
    void sFullSegFile(QString file);
    void sScribbleSegFile(QString file, bool bErase);
    void sBatchRemoveResultChange(int callBackId, QString srcPath, QString resultPath, int res, QString errorInfo);
    void sBatchRemoveInit(int callBackId, QString srcPath, bool isInit);
    void sBatchChangeSize(QSize size);
    void sBatchChangeColor(QString color);
    void sBatchChangeBg(QString fileName);
    void sBatchAddImages(QStringList files);
    void sBatchExportImages();
    void sBatchUseMode(bool bClipType);
    void sStartClicked();
    void sMergerChange();
    void sBatchCancle();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void initToolButtons();
    void initSegmentationThread();
    void initZoomList();
    void initConnections();
    void initPanelConnections();
    void initBatchConnections();
    void initShortcuts();
    void createBoards();
    void connectBoards();
    void onZoomListClicked(const QModelIndex& index);
    void onScribbleImgProcessing();
    void onFullSegmentationResult(int callbackId, int errorCode, QString resultImgfile, QString errorInfo);
    void onScribbleSegmentationResult(QString eraseResult, QString recoverResult);
    // Refinement tools and their histories.
    QString prepareSelectImage(const QString& imageFile);
    void useBrushTool(EMTOOLBTN type, bool bEraser, bool compareWasChecked);
    void useSelectTool(const QString& imageFile, bool brushModeChanged, bool compareWasChecked);
    void applyIndexSelection(bool updateButtons);
    void setHistoryButtons(bool undo, bool redo, bool reset);
    void hideResultForSelect();
    void fitEditTargetSize();
    void onFinishReplaceBg();
    void clickEditButton(QWidget* button);
    bool overlayShown() const;
    void setSettingLook(bool hover);
    void stopWorkerThreads();
    void retranslateExportButton();
    int homeType() const;
    static FilePicker& filePicker();
    void toast(const QString& text);
    QString processedPath() const;
    void showWorkingArea();
    bool confirmLeavingImage();
    // One decision for every way out of the image: question, then the
    // manual-service offer; true when the user agreed to leave.
    bool confirmLeavingWork(const QString& question, const QString& yesText);
    bool refuseImport(const QString& text);
    void openBatchDialog(const QStringList& files);
    // Opens a file the user chose or dropped, its question already answered.
    void openChosenImage(const QString& file);
    bool takesDroppedFiles() const;
    bool resultCounts(int callbackid, bool isClip, const QString& key, bool byCancel);
    void decide(int errorCode, const QString& resultImgfile, const QString& errorInfo, const QString& srcImgfile,
                int callbackid, bool byCancel);
    void failWaitingForKeys(int retryKind);
    void onBusyRetryDue();
    void onProviderKeysForRetry();
    void stopBusyRetry();
    void applyFailure(int errorCode, const QString& errorInfo, bool isClip);
    void keepLastGoodResult(bool failedWasClip);
    // Posts the error record; its ticket, or 0 when nothing was sent.
    quint64 sendErrorRecord(const QString& errorInfo, bool withAccount);

    // Selective cut-out and the view controls.
    QList<WbBoardController*> bothBoards() const;
    void enableAfterCrop();
    void showResultBoardOnly();
    QString newCutPartName() const;
    void sendCutPart(const QString& file, const QSharedPointer<QImage>& crop);
    void fitBoards();
    void mergeCutPartResult(const QString& resultImgfile);
    void resetLookForNewCutOut();
    void clearHistoriesForCutPart();
    // Back to the state before Start Crop after a cut part that failed.
    void restoreBeforeCrop();
    // A re-cut is one step of the result's history: the pictures on both
    // sides of it, and which side is shown.
    struct RecutStep
    {
        struct Side
        {
            QImage result;
            QImage sourceCrop;
            QString cutPartFile;
        };
        Side before;
        Side after;
        bool valid = false;
        bool undone = false;
    };
    RecutStep m_recutStep;
    void recordRecutStep(const QImage& result);
    // What the result board showed when the user chose the other engine;
    // empty when no such cut-out is out.
    RecutStep::Side m_engineSwitchFrom;
    void noteEngineSwitch();
    // The page as it was when a web re-cut of a shown result began: Cancel
    // goes back to it, with its mode, its refinements and its unsaved state.
    struct RecutOrigin
    {
        bool valid = false;
        int mode = 0;
        int refineLevel = 0;
        bool unsaved = false;
        bool exportEnabled = false;
        int lastResultCode = -1;
    };
    RecutOrigin m_recutOrigin;
    void noteRecutOrigin(int mode);
    void returnToRecutOrigin();
    void recordEngineSwitchStep(const QImage& result);
    void showRecutSide(const RecutStep::Side& side);
    bool undoRecut();
    bool mergeUndoAvailable() const;
    bool redoRecut();

    Ui::ImageBgRemoveWorkingPage* ui;
    RemoveImageBgObject* m_removeBgObject = nullptr;
    NewLoadingWd* m_newLoadingWd = nullptr;
    LoadingWd* m_loadingWd = nullptr;
    QString m_currentFile;
    QString m_resultFile;
    QString m_mattingLogFile;
    QThread m_workThread;
    QButtonGroup* m_toolBtnGroup = nullptr;
    QElapsedTimer m_elapsed;
    QColor m_customColor = Qt::blue;
    int m_bgKind = 0;
    WbBoardController* m_destBoard = nullptr;
    WbBoardController* m_srcBoard = nullptr;
    QString m_workFile;
    bool m_bReprocessing = false;
    QTimer m_penCircleTimer;
    bool m_bEraseUsed = false;
    bool m_bRestoreUsed = false;
    int m_savedTool = -1;
    int m_currentTab = 1;
    int m_mergeDepth = 0;
    bool m_bUndoPending = false;
    bool m_bRedoPending = false;
    // Requests in flight; the worker's thread writes it through the calls above.
    CutoutRequestBook m_requests;
    BusyServiceRetry* m_busyRetry = nullptr;
    int m_lastCallbackId = -1;
    // Read by the cut-out worker's thread.
    QAtomicInt m_bSingleMode {1};
    Batch_add_images_dlg* m_batchAddDlg = nullptr;
    int m_batchTotal = 0;
    QWidget* m_maskWd = nullptr;
    QThreadPool m_threadPool;
    bool m_bSaveOpenPath = true;
    AiGenBgObject* m_aiGenBgObject = nullptr;
    QThread* m_segThread = nullptr;
    QListView* m_zoomList = nullptr;
    bool m_bCutPart = false;
    GuideOperationWd* m_guideWd = nullptr;
    int m_editToolType = 0;
    QList<IndexItemState> m_indexStates;
    // The cut-out a Select session erases regions from or restores them to.
    QImage m_selectBase;
    bool m_bCompareByUser = false;
    QWidget* m_gotItWd = nullptr;
    QLabel* m_tipLabel = nullptr;
    int m_lastResultCode = -1;
    bool m_bShowKeyTip = true;
    int m_keyTipDurationMs = 6000;
    bool m_bGuidePending = true;
    bool m_bAskRating = true;
    // From the Export press until the board reports the file: a second press
    // meanwhile would start another export over the same export scene.
    bool m_singleExportOut = false;
    QString m_cutPartFile;
    // What a failed cut part gives back: taken when Start Crop is pressed.
    struct BeforeCrop
    {
        QString cutPartFile;
        int editToolType = 0;
        int apiType = 0;
        bool unsaved = false;
        int lastResultCode = -1;
        QSize srcTarget;
        QSize destTarget;
        QSize panelImage;
        QSize panelApplied;
        QSize panelEdit;
    };
    BeforeCrop m_beforeCrop;
    // The source board's crop, taken over once its cut-out succeeded.
    QSharedPointer<QImage> m_pendingSourceCrop;
    int m_gotItPlay = Image_bg_edit_wd::PLAY_MANUALLY_EDIT;
    void createGotItPanel();
    // A re-cut that got no answer by then ends as failed.
    QTimer m_recutDeadline;
    bool m_recutRunning = false;
    bool m_answerDeferred = false;
    bool answerMayPrecedeItsRequest(int callbackId) const;
    void onRecutDeadline();
    void abandonRecut();
    void failRecut(int errorCode, const QString& errorInfo, bool isClip);
    void endWebRequest(const QString& path);

    // Background, effects, size and export.
public:
    // Asks for a colour; an invalid colour means cancelled. Tests stand in
    // for the system dialog.
    using ColorPicker = std::function<QColor(QWidget* parent, const QColor& initial, const QString& title)>;
    static void setColorPicker(ColorPicker picker);

private:
    static ColorPicker& colorPicker();
    void showBackgroundSide(int tab, const QString& event, QWidget* panel);
    void sendExportEditEvents();
    void askRatingOnce();
    void exportSingleResult();
    void exportWhenSizeSettled(const QString& name);
    void exportBatchResults();
    void sendExportedEvents(const QString& fileName);
    void onBgPhotoDownloaded(QString url, QString fileName);
    // The searched photo whose download the page waits for; older downloads are dropped.
    QString m_pendingPhotoUrl;

    // Stress-test mode: the "Stubbing" button and its window.
public:
    stubbing* stressTestWindow() const;

private:
    void initStressTest();
    std::unique_ptr<stubbing> m_stubbing;
};

#endif // BGREMOVE_IMAGEBGREMOVEWORKINGPAGE_H
