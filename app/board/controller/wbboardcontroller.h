/*
 * Holds the state of one editing board and declares how the GUI thread and a worker share it. A
 * page makes its settings, calls init() and then asks for work, which the worker picks up through
 * threadCallbackFunc() as integer task codes. Results return by sThread signals without arguments,
 * whose slots find what they need in the members. The queue, the background, the source size and
 * the worker's pause have mutexes of their own, and small flags are atomics. Images are held by
 * raw owning pointers, so a pointer handed out earlier dies when its slot is replaced.
 */
#ifndef WBBOARDCONTROLLER_H
#define WBBOARDCONTROLLER_H

#include "board/controller/wbboardcontrollerthreadevent.h"
#include "board/document/wbdocumentcontainer.h"
#include "board/scene/wbgraphicsscene.h"
#include "board/scene/zppagebackground.h"
#include "shell/widgets/stdthread.h"

#include <QAtomicInt>
#include <QGraphicsDropShadowEffect>
#include <QImage>
#include <QList>
#include <QMutex>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QSharedPointer>
#include <QSizeF>
#include <QVector>
#include <QSize>
#include <QString>
#include <QTransform>
#include <QWaitCondition>
#include <QWidget>
#include <functional>
#include <initializer_list>

class CFullSegData;
class QGraphicsDropShadowEffect;
class QGraphicsItem;
class QOffscreenSurface;
class WbCoreGraphicsScene;
class QResizeEvent;
class QTimer;
class QWidget;
class WbBoardView;
class WbDocumentProxy;
class WbGraphicsPixmapItem;
// The full type is included above as well: activeScene() turns a QPointer into a raw pointer
// inline, which a forward declaration does not allow.
class WbGraphicsScene;

// One editing board of a page: its scene, view, images and worker.
class WbBoardController : public WbDocumentContainer, public threadRunClass
{
    Q_OBJECT
public:
    // isSource has no setter, because the constructor already decides by it which links are made.
    WbBoardController(QObject* page, const QString& objectName, bool isSource = false);
    ~WbBoardController() override;

    // Call once, after setBoardMode(); the links made here depend on the mode.
    void init();
    // Widens what the destructor does: it then also cuts the page and view links, clears the scene
    // and deletes the container. Without it these steps are skipped.
    void setClosing() { m_closing = true; }
    bool isClosing() const { return m_closing; }

    // Worker thread and its task queue.
    void startLoadImage(const QString& path, bool bEdit = false,
                        WbBoardControllerThreadEvent t = LoadImageTask,
                        const QSize& thumbnailsize = QSize(0, 0));
    void queueTask(int code);
    void queueTaskAndStart(int code);
    // Called through the threadRunClass interface, for which the constructor registers this board
    // with the worker.
    void threadCallbackFunc() override;
    // Empty because stopping goes another way: the destructor sets m_stopping and wakes
    // m_waitCondition.
    void threadStop() override {}
    int waitSeconds() const { return m_waitSeconds; }
    void setWaitSeconds(int seconds) { m_waitSeconds = seconds; }
    int pendingTaskCount() const;
    // A task queued or running on the worker.
    bool isWorking() const;
    // An atomic read, so it needs no queue mutex and may be called from a thread other than the
    // worker's.
    int takenTaskCount() const { return m_takenTasks.loadAcquire(); }
    bool waitForMemory();
    // Resident memory of this process in GB.
    static double processMemoryGB();
    // Tests replace the memory probe and the available-memory query.
    void setMemoryProbe(std::function<double()> probe) { m_memoryProbe = std::move(probe); }
    // Mind the units: this query answers in megabytes, as its default get_available_memory_mb
    // does, while the memory probe answers in gigabytes. Replace either before the worker has
    // tasks, since no lock protects the function objects.
    void setAvailableMemoryQuery(std::function<qint64()> query) { m_availableMemory = std::move(query); }

    // Settings a page makes before init.
    int boardMode() const { return m_boardMode; }
    // Only stores the value. init() and the destructor both read it to choose the links to make
    // and to cut, so it has to stay the same between them.
    void setBoardMode(int mode) { m_boardMode = mode; }
    QString frameColor() const { return m_frameColor; }
    void setFrameColor(const QString& color) { m_frameColor = color; }
    int frameOption() const { return m_frameOption; }
    void setFrameOption(int option) { m_frameOption = option; }
    int delegateFlagsOn() const { return m_delegateFlagsOn; }
    void setDelegateFlagsOn(int flags) { m_delegateFlagsOn = flags; }
    int delegateFlagsOff() const { return m_delegateFlagsOff; }
    void setDelegateFlagsOff(int flags) { m_delegateFlagsOff = flags; }
    bool paintInput() const { return m_paintInput; }
    void setPaintInput(bool on) { m_paintInput = on; }
    bool scribbleSwitch() const { return m_scribbleSwitch; }
    void setScribbleSwitch(bool on) { m_scribbleSwitch = on; }
    void setFinishNotice(bool on) { m_finishNotice = on; }
    bool finishNotice() const { return m_finishNotice; }
    void setFallbackOnce(bool on);
    int fitMargin() const { return m_fitMargin; }
    void setFitMargin(int margin) { m_fitMargin = margin; }
    void setReduceLargeBackground(bool on) { m_reduceLargeBackground = on; }
    void setReplaceBackgroundPending(bool on) { m_replaceBackgroundPending = on; }
    void setColourChosen(bool on) { m_savedColourChosen = on; }
    // The other board is not owned and the pointer is not cleared when that board goes, so it must
    // outlive its use here or be reset to null.
    void setSourceBoard(WbBoardController* board) { m_sourceBoard = board; }
    WbBoardController* sourceBoard() const { return m_sourceBoard; }
    // Safe to pair with a reader on another thread, as both values change under m_backgroundLock.
    void setTargetSize(const QSize& size, bool use);
    QSize targetSize() const;
    QSize thumbnailSize() const { return m_thumbnailSize; }
    bool isSource() const { return m_isSource; }
    QObject* page() const { return m_page; }
    QWidget* container() const { return m_container; }
    WbBoardView* view() const { return m_view; }
    WbGraphicsScene* activeScene() const { return m_activeScene; }
    int activePageIndex() const { return m_activePageIndex; }
    CFullSegData* segmentationFilters();

    // Images (owned; replacing one frees the old one).
    QImage* loadImg(const QString& path, const QSize& size, bool bUseMBlur);
    // QSize() is -1 by -1, so isEmpty() holds for it but isNull() does not. The default of
    // startLoadImage() is 0 by 0, for which both hold; a test for "no size given" has to cover the
    // two.
    QImage* loadImg(const QString& path, const QSize& size) { return loadImg(path, size, false); }
    QImage* loadImg(const QString& path) { return loadImg(path, QSize(), false); }
    QSize sourceImageSize();
    QString editPath() const { return m_editPath; }
    // Reads the slot without a lock or a copy and keeps ownership with the board. The pointer is
    // stale once the slot is replaced, so use editImageCopy() for anything that outlasts a load.
    QImage* editImage() const { return m_editImage; }
    // The pictures as the GUI thread reads them: copies taken under the lock
    // the worker replaces them with, so a load or reload that follows cannot
    // free them while they are read. The first one present is copied.
    enum class Picture { Edit, Result, Processed, ManualEdit, EffectSource };
    QImage firstPictureCopy(std::initializer_list<Picture> order) const;
    QImage editImageCopy() const { return firstPictureCopy({Picture::Edit}); }
    // What the board shows last: processed, hand-edited, cut-out, then edit.
    QImage latestImageCopy() const;
    QImage* resultImage() const { return m_resultImage; }
    // The destructor empties the image slots one by one, so the same pointer must never be stored
    // in two of them; it would be freed twice.
    void setResultImage(QImage* image);
    QImage* processedImage() const { return m_processedImage; }
    void setProcessedImage(QImage* image);
    void clearProcessedImage();
    QImage* manualEditImage() const { return m_manualEditImage; }
    void setManualEditImage(QImage* image);
    void clearManualEditImage();
    QImage* effectSourceImage() const { return m_effectSourceImage; }
    void setEffectSourceImage(QImage* image);
    void clearEffectSourceImage();
    void clearResultImages();
    bool isEditImageReloaded() const { return m_editImageReloaded; }
    // The list is a copy, but the images it points to still belong to the board.
    QList<QImage*> overlayLoads() const { return m_overlayLoads; }
    // Because the list is a copy, a caller can delete items while walking it: forgetOverlayItem()
    // then changes only the member.
    QList<QGraphicsItem*> overlayItems() const { return m_overlayItems; }
    void addImg(QImage* image, bool bEdit = false);
    void setMainPixmap(QImage* image);
    void showLatestImage();
    void showEditImage(bool resize);
    void setItemLocked(bool locked);
    void updateMainItemDelegate();
    WbGraphicsPixmapItem* mainItem() const { return m_mainItem; }
    WbGraphicsPixmapItem* backgroundItem() const { return m_backgroundItem; }

    // Background.
    void addBgColor(const QString& color);
    void addBkImage(QImage& image);
    // Stores the name and nothing more; it does not repaint the background.
    void setBgColorName(const QString& name) { m_bgColorName = name; }
    QString backgroundColorName() const { return m_bgColorName; }
    void setColourBackground(bool on) { m_colourBackground = on; }
    bool isColourBackground() const { return m_colourBackground; }
    void setShowBgItem(bool isShow);
    QImage* backgroundImage();
    void freeBackgroundImage();
    QRectF backgroundRect() const;
    void startChangeSize(const QSize& size, bool changed);
    // A size asked for is laid out a moment later, on sFinishBC; until then
    // the frame on show is the earlier one.
    bool isSizeChangePending() const { return m_sizeChangesInFlight > 0; }
    // Task 10: the display rebuilt for size's aspect ratio, fitted into the view.
    void startCropSizeChange(const QSize& size);
    void startChangeColor(const QString& color);
    void setBackgroundImage(QImage* image);
    QImage* preparedBackground() const { return m_preparedBackground; }
    QRectF mainRect() const;

    // The state before a side panel, brought back when the panel is cancelled.
    void saveEditState();
    void restoreEditState();
    void restoreView();
    bool isEditStateSaved() const { return m_editStateSaved; }
    // Changes only the mark; the saved transform, positions and size stay as they were.
    void setEditStateSaved(bool saved) { m_editStateSaved = saved; }
    // The size kept by the last saveEditState.
    QSize savedSize() const { return m_savedTargetSize; }
    // The size that the slot of sThreadChangeCropSize passes to applySize().
    QSize cropSize() const { return m_cropSize; }

    // Export.
    void startExport(const QString& path, int code, int waitSeconds);
    void prepareExportScene();
    void deleteExportScene();
    // Only raises or lowers a flag; running work goes on until it looks at it. The release store
    // pairs with the acquire load in isExportCancelled(), so writes made before the cancel are
    // visible to a thread that sees it.
    void setExportCancelled(bool cancelled) { m_exportCancelled.storeRelease(cancelled ? 1 : 0); }
    bool isExportCancelled() const { return m_exportCancelled.loadAcquire() != 0; }
    bool isExportBusy() const { return m_exportBusy.loadAcquire() != 0; }
    WbCoreGraphicsScene* exportScene() const { return m_exportScene; }
    // Still owned by the board, which frees it in the destructor at the latest.
    QImage* exportRender() const { return m_exportRender; }

    // Overlay items of the overlay board.
    void addText(QString& text);
    int visibleOverlayCount() const;
    void lockOverlayTexts();
    void renderOverlayItems();
    // The scene forgets a removed item here, so the list never dangles.
    void forgetOverlayItem(QGraphicsItem* item) { m_overlayItems.removeAll(item); }
    // Copying the lists is cheap, as both QList and QImage share their data until one side is
    // changed.
    QList<QImage> textPixmaps() const { return m_textPixmaps; }
    QList<QImage> imagePixmaps() const { return m_imagePixmaps; }

    // Drop shadow and image effects.
    void setUseShadow(bool on) { m_useShadow = on; }
    // The shadow setters around here store a value and touch no item. A change needs a later
    // updateDropShadow(), which the shadow timer also calls.
    bool getUseShadow() const { return m_useShadow; }
    void setShadowAngle(int angle) { m_shadowAngle = angle; }
    void setShadowDistance(int distance) { m_shadowDistance = distance; }
    void setShadowBlur(int blur) { m_shadowBlur = blur; }
    void setShadowAlpha(int alpha) { m_shadowAlpha = alpha; }
    void updateDropShadow(QGraphicsItem* item = nullptr);
    // May be null at a later call even if it was set before: a graphics item owns its effect and
    // deletes it when given another, and the QPointer follows that.
    QGraphicsDropShadowEffect* mainShadowEffect() const { return m_mainShadowEffect; }
    // Null before init() and for good in mode 0, so test it before use.
    QTimer* shadowTimer() const { return m_shadowTimer; }
    void setUseSharpen(bool on) { m_useSharpen = on; }
    bool getUseSharpen() const { return m_useSharpen; }
    void setUseLighting(bool on) { m_useLighting = on; }
    bool getUseLighting() const { return m_useLighting; }
    void startImageEffect(int flags, float value0, float value1, float value2, float value3);
    // The newest effect request: its code and its four values.
    int imageEffectFlags() const;
    // Valid indices are 0 to 3, the four values passed to startImageEffect().
    float imageEffectValue(int index) const;

    // View, zoom and scenes.
    void zoom(double ratio, QPointF scenePoint);
    // The default point equals (0, 0), so it cannot be told apart from a zoom aimed at the scene's
    // origin.
    void zoomIn(QPointF scenePoint = QPointF());
    void zoomOut(QPointF scenePoint = QPointF());
    void wheelZoom(double angle, QPointF point);
    void zoomRestore();
    void setZoomPercent(const QString& percent);
    int zoomPercent() const { return m_zoomPercent; }
    double addedPercent() const { return m_addedPercent; }
    void centerOn(QPointF point);
    void centerRestore();
    void centerItems();
    void handScroll(double dx, double dy);
    void handScrollBy(QPointF current, QPointF previous);
    void setHorizontalScroll(int value);
    double getImageRatio() const { return m_imageRatio; }
    // Like the two scale setters below, this records a number and does not move or rescale the
    // view.
    void setImageRatio(double ratio) { m_imageRatio = ratio; }
    double fitScale() const { return m_fitScale; }
    void setFitScale(double scale) { m_fitScale = scale; }
    double firstFitScale() const { return m_firstFitScale; }
    void setFirstFitScale(double scale) { m_firstFitScale = scale; }
    // The view's horizontal scale relative to the fit scale; 1 without a view.
    double relativeScale() const;
    double shownRatio() const;
    double fittedScreenRatio() const;
    QRectF mainItemSceneRect() const;
    void setViewBackgroundColor(const QString& color);
    void setShowTransparencyGrid(bool show);
    bool showTransparencyGrid() const { return m_showTransparencyGrid; }
    // init() opens a new document with index 0, so pages are counted from zero.
    void setActiveScene(WbDocumentProxy* document, int index, bool forceReload = false,
                        bool keepScene = false);
    void setPageSize(const QSize& size);
    void clearScene();
    void grabScene(const QRectF& rect);
    bool updateViewportKind();
    void fitView();

    // Brush merge history of the active scene.
    void mergeUndo();
    void mergeRedo();
    void mergeReset();
    int mergeStepCount() const;
    void setScribbleResult(const QString& fileA, const QString& fileB);

    // Segmentation index items and the matting overlays.
    void startFullSegmentation(const QString& resultFile);
    // True from the start, so a board that never ran a segmentation counts as ready.
    bool isSegmentationReady() const { return m_segmentationReady; }
    void addIndexPixmap(QImage* image, bool isIndex, int index, bool toBottom);
    void startMattingCrop();
    void setMattingCropMode(bool on) { m_mattingCropMode = on; }
    bool mattingCropMode() const { return m_mattingCropMode; }
    void setMaskOverlayVisible(bool on);
    QSizeF cropFrameSize() const { return m_cropFrameSize; }

signals:
    // Many of these are linked by signature text in the source file. The compiler does not check
    // that text, so a changed name or parameter list must be changed there too, along with the
    // page's slot.
    void zoomChanged(qreal zoom);
    void activeSceneChanged();
    void backgroundChanged();
    void controlViewportChanged();
    void pageSelectionChanged(int index);
    // Linked to the page only for boards that are not a source and whose mode is not 0.
    void sZoomString(QString zoom);
    void shideLoading();
    void sshowLoading(bool bNew);
    // Has no arguments, as is the case with the other sThread signals: whatever the slot needs
    // must be in the members before the emit.
    void sThreadAddImg();
    void schangeExportState(int retCode, bool bCancel, QString destPath);
    // Linked in mode 0 only; the other modes link sExportProgress, which differs in one capital
    // letter.
    void sexportProgress(int val);
    void sitemClose();
    void sThreadAddBgImg();
    void sAddImageComplete(int state);
    void schangeEditImage();
    void sMergeChanged();
    void sReloadEditImg();
    void sThreadChangeSize();
    void sThreadChangeColor();
    void sDeleteExportScene();
    void sThreadSrcExportImage();
    void sExportProgress(int value);
    // Emitted after applySize() on a crop size change, so receivers can read the new layout.
    void sFinishBC();
    void sThreadChangeCropSize();
    void sFinishReplaceBg();
    void sThreadDepartMatImg();
    void sEfficientSize(QSize size);
    void sScribbleImgProcessing();

public slots:
    void onThreadAddImg();
    void onThreadAddBgImg();
    void onReloadEditImg();
    void onchangeEditImage();
    void onThreadChangeColor();
    void onThreadChangeSize();
    void onThreadSrcExportImage();
    void onDeleteExportScene();
    void onThreadExportImg();
    // The event may be null: the event filter passes nullptr, so the size has to come from the
    // widget and not from the event.
    void boardResized(QResizeEvent* event = nullptr);
    // init() calls this without an event, for the case that the view had its first resize before
    // it had a scene.
    void boardViewResized(QResizeEvent* event = nullptr);
    void changeBackground(bool isDark, ZpPageBackground pageBackground);
    void setToolCursor(int tool);
    // Reached through sThreadDepartMatImg, linked in the non-zero modes only.
    void installMattingOverlay();
    void updateCropRect();

protected:
    // Watches m_boardWidget for resizes and leaves the rest to the base class.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void connectPageAtConstruction();
    void connectPageByMode();
    void disconnectPageByMode();
    void setupViews();
    void setGrid();
    void startWorker();
    bool runTask(int code);
    void runLoadTask();
    void keepDisplayForm(const QImage* image);
    QImage takeDisplayForm(const QImage& image);
    void runReloadTask();
    void installImage(QImage*& slot, QImage* image);
    // Returns a reference to the slot itself, so the caller reads the current pointer once it
    // holds the lock; the const keeps it from replacing the pointer through this path.
    QImage* const& pictureSlot(Picture which) const;
    void runBackgroundLoadTask();
    void prepareBackground();
    QImage* fitBackgroundToBox(const QSize& box, bool reduce);
    void runChangeSizeTask(const QSize& size, bool checkBackground);
    void applySize(const QSize& size, bool recentre);
    bool runExportSourceTask();
    bool runRenderExportTask();
    bool runOverlayExportTask();
    bool failExport(int code);
    // Writes the export under the export path or the next free name, which
    // then becomes the export path.
    int saveExportImage(const QImage& image);
    void finishExportFile(const QString& path);
    QString exportPath() const;
    void renderExportScene();
    int exportImage();
    int exportWithOverlays();
    void applyImageEffect();
    void finishImageEffect(QImage* filtered);
    void restoreUnfilteredPixels();
    void dropExportScene(bool withRender);
    void placeInPendingFrame(const QSize& target);
    void renderWholeFrame(const QRectF& copyRect);
    bool isWorkingPageWithoutPanel() const;
    bool isStopping() const;
    void pause(int milliseconds);
    void addRoundedPercent(double ratio);
    void emitZoomPercent(int percent);
    void fitItemInto(QGraphicsItem* item, const QRectF& rect);
    void startShadowTimer();
    QImage* latestImage() const;
    static void replaceImage(QImage*& slot, QImage* image);
    QVector<QImage> scenePictures() const;
    // Empties a slot into the vector without copying pixels; the slot is null afterwards.
    static void takePicture(QVector<QImage>& into, QImage*& slot);
    // Takes the vector by value so that the caller can move it in and keep no reference of its
    // own.
    static void releaseOnPool(QVector<QImage> pictures);
    void onSegmentationImages(const QVector<QSharedPointer<QImage>>& images);
    void addRegionItemsStep(QTimer* timer, const QVector<QSharedPointer<QImage>>& images);
    void makeMaskOverlay(WbGraphicsPixmapItem* item);
    void makeCropItem(WbGraphicsPixmapItem* item);
    static void deleteMaskOverlay();

    QSize m_cropSize;
    bool m_segmentationReady = true;
    bool m_mattingCropMode = false;
    QSizeF m_cropFrameSize;
    QSize m_taskContainerSize;
    bool m_sizeChanged = false;
    // A counter and not a flag, because requests can overlap: with two in flight, finishing the
    // first leaves 1 and the change still counts as pending.
    int m_sizeChangesInFlight = 0; // GUI thread only
    CFullSegData* m_segmentationFilters = nullptr;
    bool m_scribbleSwitch = false;
    QObject* m_page = nullptr;
    // Turns null by itself when the scene is destroyed, so a null test is enough before use.
    QPointer<WbGraphicsScene> m_activeScene;
    // -1 until a page has been made active.
    int m_activePageIndex = -1;
    // A plain pointer that is null until the view has been made, which is why methods here test
    // it.
    WbBoardView* m_view = nullptr;
    QPointer<QWidget> m_container;
    QPointer<QWidget> m_boardWidget;
    double m_fitScale = 1.0;
    // The scene deletes these two items through deleteItem(). The pointers do not follow that and
    // must be set to null by hand.
    WbGraphicsPixmapItem* m_mainItem = nullptr;
    WbGraphicsPixmapItem* m_backgroundItem = nullptr;
    double m_imageRatio = 0;
    QString m_editPath;
    QString m_secondPath;
    // Made in the constructor and deleted in the destructor ahead of the images it works on.
    Stdthread* m_worker = nullptr;
    bool m_closing = false;
    bool m_editLoad = false;
    QImage* m_editImage = nullptr;
    // The board owns these images, and the destructor frees those still in the list.
    QList<QImage*> m_overlayLoads;
    // The last loaded image already in the pixmap's pixel form, made on the
    // worker thread; it belongs to the image with m_displayFormKey.
    QImage m_displayForm;
    qint64 m_displayFormKey = 0;
    QSize m_sourceImageSize;
    // Not mutable, so a const method cannot lock it.
    QMutex m_sourceSizeMutex;
    // Guarded by m_backgroundLock together with m_useTargetSize, despite the distance between the
    // two members.
    QSize m_targetSize;
    QRectF m_mainRect;
    QList<QGraphicsItem*> m_overlayItems;
    // Mutable so that const queries such as pendingTaskCount() can lock it.
    mutable QMutex m_queueMutex;
    QList<int> m_taskQueue;
    bool m_running = false;
    // The task the worker runs now (-1: none), under the queue mutex.
    int m_runningTask = -1;
    // Goes from 0 to 1 in the destructor; read it with acquire order to match the release store
    // there.
    QAtomicInt m_stopping = 0;
    QAtomicInt m_takenTasks = 0;
    int m_boardMode = 0;
    QString m_bgColorName;
    QString m_backgroundPath;
    // Owned unless m_backgroundBorrowed is set. Keep the two in step: a wrong flag means a leak or
    // a double free.
    QImage* m_backgroundImage = nullptr;
    mutable QMutex m_backgroundLock;
    QImage* m_preparedBackground = nullptr;
    QImage* m_processedImage = nullptr;
    bool m_colourBackground = true;
    QMutex m_sizeMutex;
    bool m_finishNotice = true;
    bool m_paintInput = false;
    bool m_editStateSaved = false;
    bool m_savedColourChosen = true;
    int m_zoomPercent = 5;
    double m_addedPercent = 0;
    double m_firstFitScale = 0;
    QAtomicInt m_fallbackOnce = 0;
    int m_fitMargin = 30;
    bool m_useTargetSize = false;
    QString m_frameColor;
    int m_frameOption = -1;
    int m_delegateFlagsOn = 0;
    int m_delegateFlagsOff = 0;
    bool m_backgroundBorrowed = false;
    QSize m_thumbnailSize;
    int m_waitSeconds = 1;
    bool m_mainItemLocked = false;
    bool m_editImageReloaded = false;
    bool m_isSource = false;
    bool m_reduceLargeBackground = false;
    bool m_replaceBackgroundPending = false;
    QImage* m_resultImage = nullptr;
    QImage* m_manualEditImage = nullptr;
    // A child of the board, so Qt deletes it with the board and the destructor does not have to.
    QTimer* m_shadowTimer = nullptr;
    QImage* m_effectSourceImage = nullptr;
    WbBoardController* m_sourceBoard = nullptr;
    bool m_showTransparencyGrid = true;
    bool m_useShadow = false;
    QString m_viewBackgroundColor;
    // Waited on with m_waitMutex. The destructor wakes it under that mutex, so the wake-up cannot
    // slip between a waiter's check and its wait if the check is made under the same lock.
    QWaitCondition m_waitCondition;
    QMutex m_waitMutex;
    // Export.
    QString m_exportPath;
    // Atomic because one thread may cancel while another runs the export.
    QAtomicInt m_exportCancelled = 0;
    QAtomicInt m_exportBusy = 0;
    QImage* m_exportSource = nullptr;
    // Owned, and separate from m_activeScene, so freeing it leaves the scene on show alone.
    WbCoreGraphicsScene* m_exportScene = nullptr;
    QImage* m_exportRender = nullptr;
    // The picture that is the export render as it is, when no drawing is needed.
    QImage m_exportPicture;
    QRectF m_exportMainItemRect;
    QRectF m_exportMainRect;
    // The part of the export scene the render covers when not the picture alone.
    QRectF m_exportArea;
    // How far, in scene units, the picture may miss its frame's edges and
    // still be meant to fill it.
    double m_exportSlack = 0.0;
    // What the overlay export reads of the items, taken on the GUI thread.
    struct OverlayPlacement
    {
        // A plain copy of an item's values, because graphics items may be touched only on the GUI
        // thread while the export runs beside it.
        bool text = false;
        QPointF pos;
        QSizeF size;
        qreal opacity = 1;
    };
    QList<OverlayPlacement> m_overlayPlacements;
    QList<QImage> m_textPixmaps;
    QList<QImage> m_imagePixmaps;
    // Saved edit state.
    QTransform m_savedMainTransform;
    QPointF m_savedMainPos;
    QPointF m_savedViewCentre;
    // Relative to the fit scale, so 1.0 stands for a view that showed the picture exactly fitted.
    double m_savedRelativeScale = 1.0;
    QString m_savedColorName;
    QSize m_savedTargetSize;
    // Drop shadow and effects.
    int m_shadowDistance = 10;
    int m_shadowBlur = 70;
    int m_shadowAlpha = 128;
    int m_shadowAngle = 315;
    // A QPointer, since the item that carries the effect may delete it first; the destructor's
    // delete then acts on null and does nothing.
    QPointer<QGraphicsDropShadowEffect> m_mainShadowEffect;
    bool m_useSharpen = false;
    bool m_useLighting = false;
    int m_effectFlags = 0;
    // These belong with m_effectFlags as one request; a new request replaces the code and the four
    // values together.
    float m_effectValues[4] = {0, 0, 0, 0};
    QOffscreenSurface* m_effectSurface = nullptr;
    std::function<double()> m_memoryProbe;
    std::function<qint64()> m_availableMemory;
};

#endif // WBBOARDCONTROLLER_H
