/*
 * Builds, wires and takes down one editing board. The constructor makes the worker and the links
 * that do not depend on the mode. init() then creates the view, links it and the page according to
 * m_boardMode, registers the board, opens a document and sizes the grid. The destructor stops the
 * worker before it frees images, collects pictures in one vector while view, items and document
 * are taken apart, and hands that vector to a pool thread as its last step.
 */
#include "board/controller/wbboardcontroller.h"

#include "backends/cfullsegdata.h"
#include "board/controller/wbpagelink.h"
#include "board/document/wbdocumentproxy.h"
#include "board/document/wbpersistencemanager.h"
#include "board/items/wbgraphicspixmapitem.h"
#include "board/scene/wbgraphicsscene.h"
#include "board/tools/wbdrawingcontroller.h"
#include "board/view/wbboardview.h"
#include "shell/backendlink/system_facts.h"

#include "gl/picture_release.h"

#include <QEvent>
#include <QGraphicsPixmapItem>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QMetaMethod>
#include <QOffscreenSurface>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <utility>

namespace {
// Length of the single-shot wait before updateDropShadow() runs; starting the timer again within
// it begins the wait anew.
constexpr int kShadowRefreshMs = 200;
}

using wbpagelink::link;
using wbpagelink::unlink;

// Leaves the board without view or scene; both come with init(), so that a page can set the mode
// and other options in between.
WbBoardController::WbBoardController(QObject* page, const QString& objectName, bool isSource)
    : WbDocumentContainer(page)
    , m_page(page)
    , m_worker(new Stdthread())
    , m_isSource(isSource)
    , m_memoryProbe(&WbBoardController::processMemoryGB)
    , m_availableMemory(&get_available_memory_mb)
{
    setObjectName(objectName);
    m_worker->setRunClass(this);
    connectPageAtConstruction();
}

// The sThread signals use Qt's automatic connection: emitted on another thread, they are queued
// and their slots run in the board's own thread.
void WbBoardController::connectPageAtConstruction()
{
    link(this, "shideLoading()", m_page, "onhideLoading()");
    link(this, "sshowLoading(bool)", m_page, "onshowLoading(bool)");
    connect(this, &WbBoardController::sThreadAddImg, this, &WbBoardController::onThreadAddImg);
    connect(this, &WbBoardController::sThreadAddBgImg, this, &WbBoardController::onThreadAddBgImg);
    // A source board does not report its added images to the page.
    if (!m_isSource)
        link(this, "sAddImageComplete(int)", m_page, "onAddImageComplete(int)");
    // The board's own slot is connected before the page's, and Qt calls slots in connection order,
    // so the board has handled the reload when the page hears of it.
    connect(this, &WbBoardController::sReloadEditImg, this, &WbBoardController::onReloadEditImg);
    link(this, "sReloadEditImg()", m_page, "onReloadEditImg()");
    connect(this, &WbBoardController::sDeleteExportScene, this,
            &WbBoardController::onDeleteExportScene);
}

WbBoardController::~WbBoardController()
{
    // From here on no signal of this board reaches a receiver, so the teardown below cannot call
    // back into the page.
    disconnect();
    // Everything this board shows or holds is freed on a pool thread.
    QVector<QImage> leaving = scenePictures();
    // Set before the wake-up, so a worker that leaves its pause already finds the flag.
    m_stopping.storeRelease(1);
    {
        // Wake a running pause so the worker sees the stop at once.
        QMutexLocker locker(&m_waitMutex);
        m_waitCondition.wakeAll();
    }
    // The worker goes before the images, since its tasks read and replace the same slots that are
    // emptied below.
    delete m_worker;
    m_worker = nullptr;

    // Only a board marked by setClosing() cuts the page and view links and clears the scene here,
    // and deletes its container further down.
    if (m_closing) {
        disconnectPageByMode();
        clearScene();
    }
    // A borrowed background belongs to someone else, so only the pointer is dropped.
    if (!m_backgroundBorrowed)
        takePicture(leaving, m_backgroundImage);
    m_backgroundImage = nullptr;
    // The addresses of the members are listed, so that takePicture() can null each slot itself and
    // not a copy of the pointer.
    for (QImage** slot : {&m_preparedBackground, &m_editImage, &m_resultImage, &m_processedImage,
                          &m_manualEditImage, &m_effectSourceImage, &m_exportSource, &m_exportRender})
        takePicture(leaving, *slot);
    for (QImage*& load : m_overlayLoads)
        takePicture(leaving, load);
    m_overlayLoads.clear();
    // The exchange leaves a null image behind; otherwise the member would keep a reference and
    // free the pixels on this thread.
    leaving.append(std::exchange(m_displayForm, QImage()));
    delete m_exportScene;
    m_exportScene = nullptr;

    if (m_view) {
        // A view left on the page must not call back into a gone board.
        m_view->forgetController();
        // The scene goes with the document below, so the view lets go of it first.
        m_view->setScene(nullptr);
    }
    // The QPointer reads null if Qt has already destroyed the container, which prevents a second
    // delete.
    if (m_closing && m_container)
        delete m_container;
    // Null once the scene is gone; the item pointers are then merely cleared, not followed.
    if (m_activeScene) {
        if (m_mainItem)
            m_activeScene->deleteItem(m_mainItem);
        if (m_backgroundItem)
            m_activeScene->deleteItem(m_backgroundItem);
    }
    m_mainItem = nullptr;
    m_backgroundItem = nullptr;
    delete m_segmentationFilters;
    m_segmentationFilters = nullptr;
    // Deleting an effect detaches it from an item still holding it.
    delete m_mainShadowEffect.data();
    delete m_effectSurface;
    m_effectSurface = nullptr;

    // init() of a later board overwrites this registration, so it is cleared only while it still
    // names this board.
    if (WbPersistenceManager::instance()->boardController() == this)
        WbPersistenceManager::instance()->setBoardController(nullptr);
    if (WbDrawingController::instance()->boardController() == this)
        WbDrawingController::instance()->setBoardController(nullptr);
    // The document (and its scenes) goes while this board is still whole, so
    // items never see a half-destroyed board.
    deleteDocument();
    // Must stay last: while items still share these pictures, the pool would not drop the final
    // references and the pixels would be freed on this thread after all.
    releaseOnPool(std::move(leaving));
}

// Collects a reference to the picture of each pixmap item, so that deleting the items does not
// free the pixels. Items of other kinds are skipped, and without a scene the result is empty.
QVector<QImage> WbBoardController::scenePictures() const
{
    QVector<QImage> pictures;
    if (!m_activeScene)
        return pictures;
    for (QGraphicsItem* item : m_activeScene->items()) {
        // A raster pixmap's picture is shared, not copied.
        if (auto* pixmapItem = dynamic_cast<QGraphicsPixmapItem*>(item))
            pictures.append(pixmapItem->pixmap().toImage());
    }
    return pictures;
}

// Moves the picture out, then lets replaceImage() delete the emptied QImage and null the slot. A
// null slot adds nothing to the vector.
void WbBoardController::takePicture(QVector<QImage>& into, QImage*& slot)
{
    if (slot)
        into.append(std::move(*slot));
    replaceImage(slot, nullptr);
}

// Giving back the memory of a large picture takes a long time (48 megapixels
// are hundreds of megabytes): the last references are dropped off the GUI
// thread, so the window does not freeze when a picture is left.
void WbBoardController::releaseOnPool(QVector<QImage> pictures)
{
    picture_release::releaseLater(std::move(pictures));
}

// The board keeps ownership and deletes the filters in its destructor; callers only borrow the
// pointer.
CFullSegData* WbBoardController::segmentationFilters()
{
    // Made on first use: most boards never run a filter, and each set of
    // filters holds an OpenGL context.
    if (!m_segmentationFilters)
        m_segmentationFilters = new CFullSegData(QString());
    return m_segmentationFilters;
}

// The order matters: connectPageByMode() tests m_view, which setupViews() provides, and setGrid()
// needs both the view and the active scene. The board mode must be set before this call.
void WbBoardController::init()
{
    setupViews();
    connectPageByMode();
    WbPersistenceManager* persistence = WbPersistenceManager::instance();
    persistence->setBoardController(this);
    WbDocumentProxy* document = persistence->createDocument();
    setActiveScene(document, 0);
    if (m_view) {
        // The view may have had its first resize before it had a scene.
        m_view->fitSceneRect();
        boardViewResized();
    }
    setGrid();
}

// Mode 0 and the other modes get different sets of links. disconnectPageByMode() reads the mode
// again, so it must not change in between.
void WbBoardController::connectPageByMode()
{
    if (m_boardMode != 0) {
        if (m_view)
            link(m_page, "parentSizeChange()", m_view, "onparentSizeChange()");
        if (!m_isSource)
            link(this, "sZoomString(QString)", m_page, "onImageBoardRateString(QString)");
        link(this, "schangeExportState(int,bool,QString)", m_page,
             "onchangeExportState(int,bool,QString)");
        if (m_view) {
            link(m_view, "sWheel(double,QPointF)", m_page, "onBoardWheel(double,QPointF)");
            link(m_view, "sHandScroll(QPointF,QPointF)", m_page, "onHandScroll(QPointF,QPointF)");
            link(m_view, "sShiftHandScroll(int)", m_page, "onShiftHandScroll(int)");
        }
        connect(this, &WbBoardController::schangeEditImage, this,
                &WbBoardController::onchangeEditImage, Qt::UniqueConnection);
        link(this, "sMergeChanged()", m_page, "onMergeChanged()");
        connect(this, &WbBoardController::sThreadChangeColor, this,
                &WbBoardController::onThreadChangeColor, Qt::UniqueConnection);
        connect(this, &WbBoardController::sThreadChangeSize, this,
                &WbBoardController::onThreadChangeSize, Qt::UniqueConnection);
        connect(this, &WbBoardController::sThreadSrcExportImage, this,
                &WbBoardController::onThreadSrcExportImage, Qt::UniqueConnection);
        link(this, "sExportProgress(int)", m_page, "onExportProgress(int)");
        // Qt cannot apply UniqueConnection to a lambda, so this link relies on init() running once
        // per board. sFinishBC is emitted after applySize(), when the new layout is in place.
        connect(this, &WbBoardController::sThreadChangeCropSize, this, [this] {
            applySize(m_cropSize, false);
            emit sFinishBC();
        });
        connect(this, &WbBoardController::sThreadDepartMatImg, this,
                &WbBoardController::installMattingOverlay, Qt::UniqueConnection);
        // Exists only in the non-zero modes; with mode 0 shadowTimer() returns null.
        if (!m_shadowTimer) {
            m_shadowTimer = new QTimer(this);
            m_shadowTimer->setSingleShot(true);
            m_shadowTimer->setInterval(kShadowRefreshMs);
            connect(m_shadowTimer, &QTimer::timeout, this, [this] { updateDropShadow(); });
        }
        return;
    }
    if (m_view) {
        link(m_page, "parentSizeChange()", m_view, "onparentSizeChange()");
        link(m_view, "sActiveTextItemChange()", m_page, "onActiveTextItemChange()");
        link(m_view, "sActiveImageItemChange()", m_page, "onActiveImageItemChange()");
        link(m_view, "sActiveNull()", m_page, "onActiveNull()");
    }
    // Not the signal used above: sexportProgress and sExportProgress differ only in the case of
    // one letter and serve different modes.
    link(this, "sexportProgress(int)", m_page, "onexportProgress(int)");
    link(this, "sitemClose()", m_page, "onitemClose()");
}

void WbBoardController::disconnectPageByMode()
{
    if (!m_view)
        return;
    // The board's own signals were all dropped already; what is left are the
    // page's and the view's.
    unlink(m_page, "parentSizeChange()", m_view, "onparentSizeChange()");
    if (m_boardMode != 0) {
        unlink(m_view, "sWheel(double,QPointF)", m_page, "onBoardWheel(double,QPointF)");
        unlink(m_view, "sHandScroll(QPointF,QPointF)", m_page, "onHandScroll(QPointF,QPointF)");
        unlink(m_view, "sShiftHandScroll(int)", m_page, "onShiftHandScroll(int)");
        return;
    }
    unlink(m_view, "sActiveTextItemChange()", m_page, "onActiveTextItemChange()");
    unlink(m_view, "sActiveImageItemChange()", m_page, "onActiveImageItemChange()");
    unlink(m_view, "sActiveNull()", m_page, "onActiveNull()");
}

// Sets a grid step that stands for 10 mm when the scene's height fills the screen. With a scene
// 2160 high on a 1080 pixel screen at 96 dpi, 2160 / 1080 * 10 * 96 / 25.4 gives 75.59, cut to 75.
void WbBoardController::setGrid()
{
    if (!m_activeScene || !m_view)
        return;
    QScreen* screen = m_view->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const double dpi = (screen->physicalDotsPerInchX() + screen->physicalDotsPerInchY()) / 2;
    const int screenHeight = screen->geometry().height();
    // Virtual screens may report nothing useful; the scene then keeps its grid.
    if (dpi <= 0 || screenHeight <= 0)
        return;
    const double grid =
        double(m_activeScene->nominalSize().height()) / screenHeight * 10 * dpi / 25.4;
    m_activeScene->setBackgroundGridSize(int(grid));
}

// Stored atomically, so it can be set while another thread reads it.
void WbBoardController::setFallbackOnce(bool on)
{
    m_fallbackOnce.storeRelease(on ? 1 : 0);
}

// Size and flag change under one lock, so a reader holding it never pairs a new size with the old
// flag. QMutex is not recursive: calling this or targetSize() with the lock held would deadlock.
void WbBoardController::setTargetSize(const QSize& size, bool use)
{
    QMutexLocker locker(&m_backgroundLock);
    m_targetSize = size;
    m_useTargetSize = use;
}

QSize WbBoardController::targetSize() const
{
    QMutexLocker locker(&m_backgroundLock);
    return m_targetSize;
}

// Without a view the choice is dropped, not remembered for later.
void WbBoardController::setToolCursor(int tool)
{
    if (m_view)
        m_view->setToolCursor(tool);
}

void WbBoardController::changeBackground(bool isDark, ZpPageBackground pageBackground)
{
    if (!m_activeScene)
        return;
    m_activeScene->setBackground(isDark, pageBackground);
    emit backgroundChanged();
}

// Reacts to the board widget's resize but does not consume it; the base class still decides
// whether the event goes on.
bool WbBoardController::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_boardWidget && event->type() == QEvent::Resize)
        boardResized(nullptr);
    return WbDocumentContainer::eventFilter(watched, event);
}

// Takes ownership of the new image and frees the old one; null just empties the slot. The
// comparison comes first because deleting an image that is being set again would leave the slot
// pointing at freed memory.
void WbBoardController::replaceImage(QImage*& slot, QImage* image)
{
    if (slot == image)
        return;
    delete slot;
    slot = image;
}
