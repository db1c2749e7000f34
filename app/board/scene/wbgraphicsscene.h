/*
 * Holds the state of a single board page and declares the operations on it: item bookkeeping, pen
 * and eraser strokes, mask merging, page background and cropping. Pointer input arrives as press,
 * move and release, and strokes are collected in groups from which merge records are made. A mutex
 * guards the records and masks, because the merge runs on a worker while the GUI reads them.
 * Cropping goes from a path shared by the whole program to a rendered image, which is then handed
 * to the board on the GUI thread. WbCoreGraphicsScene has to stay the first base, since moc
 * expects the QObject side first.
 */
#ifndef WBGRAPHICSSCENE_H
#define WBGRAPHICSSCENE_H

#include "board/items/wbitem.h"
#include "board/scene/wbcoregraphicsscene.h"
#include "board/scene/zppagebackground.h"

#include <QMutex>
#include <QPainterPath>
#include <QPointF>
#include <QSet>
#include <QSize>
#include <QThreadPool>
#include <QUrl>

// Forward declarations are enough here because these types appear below just as pointers,
// including pointers held in lists. A source file that calls into them must include their own
// headers.
class QGraphicsEllipseItem;
class QGraphicsView;
class WbBoardController;
class WbGraphicsGroupContainerItem;
class WbGraphicsPixmapItem;
class WbGraphicsPolygonItem;
class WbGraphicsStroke;
class WbGraphicsStrokesGroup;
class WbGraphicsTextItem;
class WbSelectionFrame;
class WbZLayerController;
struct WbMergeRecord;

// The scene of one board page: owns its items, hands out their z values,
// draws the page background and keeps the selection.
class WbGraphicsScene : public WbCoreGraphicsScene, public WbItem
{
    Q_OBJECT
public:
    WbGraphicsScene(QObject* document, bool pageFlag, WbBoardController* board);
    ~WbGraphicsScene() override;

    void addItem(QGraphicsItem* item) override;
    // A default argument is chosen by the static type of the call, so a call through a base
    // pointer uses the base's default for forceDelete, not this one. removeOverlayItems passes
    // true because it wants the item deleted, which also clears its program-wide pointer.
    void removeItem(QGraphicsItem* item, bool forceDelete = false) override;
    virtual void setItemsRenderMode(int renderMode, int cacheMode);

    WbItem* clone() const override;
    // Intentionally empty body: copying parameters through the WbItem interface transfers nothing
    // from a scene.
    void copyParametersTo(WbItem*) const override {}

    void clearContent(int kind);
    QGraphicsItem* setAsBackgroundObject(QGraphicsItem* item, bool adaptTransformation, bool expand);
    WbGraphicsTextItem* addTextHtml(const QString& html, const QPointF& pos = QPointF());
    WbGraphicsGroupContainerItem* groupItems(const QList<QGraphicsItem*>& items);
    QGraphicsItem* scaleToFitNominalSize(QGraphicsItem* item, bool center, int margin, bool force);
    WbGraphicsScene* sceneDeepCopy() const;
    QList<QUrl> relativeDependencies() const;
    WbSelectionFrame* selectionFrame() const { return m_selectionFrame; }
    void deselectOtherItems(QGraphicsItem* item);

    QGraphicsView* controlView() const;
    QObject* document() const { return m_document; }
    void setDocument(QObject* document);
    void setDocumentUpdated();
    QSize nominalSize();
    void setNominalSize(const QSize& size);
    QPointF lastCenter() const { return m_lastCenter; }
    void setLastCenter(const QPointF& center) { m_lastCenter = center; }
    // Answers from the scene's own counter, not from Qt's item list, so code that changes what
    // counts as content must keep m_itemCount in step.
    bool isEmpty() const { return m_itemCount == 0; }
    int itemCount() const { return m_itemCount; }
    double changeZLevelOrder(QGraphicsItem* item, int destination);
    void raiseItemForSelection(QGraphicsItem* item);
    void restoreItemZ(QGraphicsItem* item);

    // Null until a mask has been assigned, so callers must check before using the image.
    QImage* maskImageA() const { return m_maskImageA; }
    QImage* maskImageB() const { return m_maskImageB; }

    WbZLayerController* zLayerController() const { return m_zLayerController; }
    WbBoardController* board() const { return m_board; }
    bool pageFlag() const { return m_pageFlag; }
    QGraphicsEllipseItem* penCircle() const { return m_penCircle; }
    // Compares addresses without dereferencing the item, so the answer depends purely on
    // membership in the set.
    bool isToolItem(QGraphicsItem* item) const { return m_toolItems.contains(item); }
    // Returns a reference to the live list, not a copy. A loop that adds or removes items while
    // walking it should take a copy first.
    const QList<QGraphicsItem*>& fastAccessItems() const { return m_fastAccessItems; }
    QGraphicsItem* backgroundObject() const { return m_backgroundObject; }
    // Just stores the pointer: the item is not added to the scene, and the previous background
    // object is neither removed nor deleted.
    void setBackgroundObjectPointer(QGraphicsItem* item) { m_backgroundObject = item; }
    QThreadPool* brushPool() { return &m_brushPool; }
    QMutex* mergeMutex() { return &m_mergeMutex; }

    bool isDarkBackground() const { return m_darkBackground; }
    ZpPageBackground pageBackground() const { return m_pageBackground; }
    int backgroundGridSize() const { return m_gridSize; }
    bool intermediateLines() const { return m_intermediateLines; }
    bool isDesktopDrawingMode() const { return m_desktopDrawingMode; }
    double backgroundZoomFactor() const { return m_backgroundZoomFactor; }

    // Plain storage for this page's view state. Setting the scale does not touch any view, so the
    // caller has to apply it.
    double storedRelativeScale() const { return m_storedRelativeScale; }
    void setStoredRelativeScale(double scale) { m_storedRelativeScale = scale; }
    int storedHorizontalScroll() const { return m_storedHScroll; }
    int storedVerticalScroll() const { return m_storedVScroll; }
    void setStoredScrollValues(int horizontal, int vertical);

    // Pen, mouse and eraser input of the paint tools, in scene coordinates.
    bool inputDevicePress(const QPointF& scenePos, double pressure);
    bool inputDeviceMove(const QPointF& scenePos, double pressure);
    bool inputDeviceRelease(int tool);
    bool isInputDevicePressed() const { return m_inputDevicePressed; }
    void drawPenCircle(const QPointF& endPoint, bool emitSignal);
    void hidePenCircle(bool emitSignal);
    void updatePenCircleColor();
    WbGraphicsPolygonItem* polygonToPolygonItem(const QPolygonF& polygon);
    WbGraphicsStroke* currentStroke() const { return m_currentStroke; }
    const QList<WbGraphicsStrokesGroup*>& strokesGroups() const { return m_strokesGroups; }
    void forgetStrokesGroup(WbGraphicsStrokesGroup* group);
    // Keeps the newest strokes group for the brush merge.
    void recordMergeStep();
    // Paints the active records into the picture; runs on the board's worker.
    void merge();
    void mergeUndo();
    void mergeRedo();
    void mergeReset();
    int mergeStepCount() const;
    // Steps undone since the last recording, and redone steps.
    int undoCount() const;
    int redoCount() const;
    int lastMergedKind() const { return m_lastMergedKind; }
    void setLastMergeFiles(const QString& fileA, const QString& fileB);
    void loadScribbleResult(const QString& fileA, const QString& fileB);
    void initMaskImages();
    void freeMaskImages();
    // The pressed segmentation index items as one selection mask (mask A).
    void mergeIndexMasks();
    // base minus (erase) or plus (restore, from the source board's picture) the mask.
    void applyBrushMask(QImage* mask, const QImage& base);
    void changeIndexItemOpacity(int index, bool pressed);
    void removeIndexItems();

    // Cropping the picture to the crop item's frame. The crop path (in image
    // pixels) and its size are shared by every scene of the program.
    void setCropPath(const QPainterPath& path);
    // Returns a copy taken under the crop lock, so a pool thread can go on using its path while
    // another scene sets a new one.
    static QPainterPath cropPath();
    // The path's bounding size rounded to whole pixels, for example 200.4 by 99.6 becomes 200 by
    // 100. It starts as -1 by -1, which counts as empty, so renderCropRegion returns null until a
    // path has been set.
    static QSize cropSize();
    // A new image owned by the caller, or null.
    QImage* renderCropRegion();
    // Safe to call from a pool thread; the board is changed on the GUI thread.
    void cropImage(const QString& savePath);
    // The framed part saved to savePath; the board keeps its picture. Also on pool threads.
    QImage* cutCrop(const QString& savePath);
    // A crop from cutCrop becomes the board's result image (GUI thread; takes ownership).
    void takeCropImage(QImage* crop);
    // The crop and mask overlays are program-wide, so each is removed just when it lies in this
    // scene; an overlay shown on another page stays there.
    void removeOverlayItems();

signals:
    void sHidePenCircle();
    void sDrawPenCircle(QPointF pEndPoint);

public slots:
    void updateSelectionFrame();
    void updateSelectionFrameWrapper(int);
    void setBackground(bool pIsDark, ZpPageBackground pBackground);
    void setBackgroundZoomFactor(double zoom);
    void setBackgroundGridSize(int pSize);
    void setIntermediateLines(bool checked);
    void setDrawingMode(bool bModeDesktop);
    void deselectAllItems();
    WbGraphicsPixmapItem* addPixmap(QPixmap pPixmap, QGraphicsItem* replaceFor,
                                    QPointF pPos = QPointF(), double scaleFactor = 1.0,
                                    bool pUseAnimation = false, bool useProxyForDocumentPath = false);
    void textUndoCommandAdded(WbGraphicsTextItem* textItem);
    void selectionChangedProcessing();
    void onCloseItem();
    void stylusToolChanged(int tool, int previousTool);
    void initStroke();
    void setToolCursor(int tool);
    void hideTool();

protected:
    void keyReleaseEvent(QKeyEvent* event) override;
    // Qt passes the exposed area in scene coordinates. A view that caches its background keeps
    // showing the old pixels after a change of colour or grid until that cache is reset.
    void drawBackground(QPainter* painter, const QRectF& rect) override;

private:
    bool isClearedByKind(QGraphicsItem* item, int kind) const;
    void releaseFromGroup(QGraphicsItem* item);
    void copyGroupInto(WbGraphicsScene* copy, WbGraphicsGroupContainerItem* group) const;
    void freeMergeRecords();
    void recolorForBackground();
    void resetViewsBackgroundCache();

    double sceneWidth(double screenWidth) const;
    void initPolygonItem(WbGraphicsPolygonItem* item) const;
    void subtractEarlierPieces(WbGraphicsPolygonItem* item) const;
    void addPolygonItemToCurrentStroke(WbGraphicsPolygonItem* item);
    void forgetGestureItem(QGraphicsItem* item);
    void discardPolygon(WbGraphicsPolygonItem* item);
    void deleteEmptyCurrentStroke();
    void moveTo(const QPointF& point);
    void drawLineTo(const QPointF& endPoint, double startWidth, double endWidth, bool lineStyle);
    QPointF snapLineEnd(const QPointF& end) const;
    void drawFreehand(int tool, const QPointF& pos, double width);
    void dropIntermediateSegment();
    void eraseLineTo(const QPointF& endPoint, double width);
    void cutPolygon(WbGraphicsPolygonItem* polygon, const QList<QPolygonF>& pieces);
    void deleteErasedItems();
    void finishStroke(int tool);
    void replaceBySimplifiedStroke();
    void closeStrokeArea(WbGraphicsStrokesGroup* group);
    void checkStrokesGroup(WbGraphicsStrokesGroup* group);
    void setControlViewCursor(Qt::CursorShape shape);
    QImage renderStrokesMask(WbGraphicsStrokesGroup* group) const;
    void noteMainRect();
    void deleteStrokesGroups();
    void composeMerged(const QImage& base, const QSize& size, bool erased, bool restored);
    // Takes ownership of crop and deletes it when there is no board. Otherwise the board's
    // processed image is cleared before the new result is set, then the size change starts, and
    // the signal comes last so that listeners find the new state. Must run on the GUI thread;
    // cropImage queues the call when it is on another one.
    void takeCrop(QImage* crop, const QSize& size);
    static QImage regionMask(const QImage& mask, const QSize& size);
    QImage sourcePicture() const;

    QGraphicsEllipseItem* m_penCircle = nullptr;
    // These sets hold raw pointers and do not notice deletion, so an item must be taken out of
    // them before it is destroyed.
    QSet<QGraphicsItem*> m_currentLineItems;
    QSet<QGraphicsItem*> m_erasedItems;
    QObject* m_document = nullptr;
    bool m_darkBackground = false;
    ZpPageBackground m_pageBackground = ZpPageBackgroundPlain;
    int m_gridSize = 24;
    bool m_intermediateLines = false;
    bool m_desktopDrawingMode = false;
    double m_backgroundZoomFactor = 1.0;
    QGraphicsItem* m_backgroundObject = nullptr;
    QPointF m_previousPoint;
    double m_previousWidth = -1;
    double m_distanceFromLastStrokePoint = 0;
    QList<QGraphicsItem*> m_previousPolygonItems;
    QPointF m_lastCenter;
    double m_storedRelativeScale = 1.0;
    int m_storedHScroll = 0;
    int m_storedVScroll = 0;
    bool m_inputDevicePressed = false;
    QSet<QGraphicsItem*> m_toolItems;
    // Default-constructed, so it is invalid and counts as empty until a size is assigned.
    QSize m_nominalSize;
    WbGraphicsStroke* m_currentStroke = nullptr;
    int m_itemCount = 0;
    QList<QGraphicsItem*> m_fastAccessItems;
    QList<WbGraphicsStrokesGroup*> m_strokesGroups;
    // Reachable from outside through mergeMutex(), while m_recordsLock stays inside the class.
    // Neither is recursive: a method holding one must not call another that locks the same one, or
    // it deadlocks.
    QMutex m_mergeMutex;
    // Guards the records and masks between the worker's merge and the GUI.
    mutable QMutex m_recordsLock;
    // The list does not delete its records. Deleting them needs the full definition of
    // WbMergeRecord, which is merely declared in this header.
    QList<WbMergeRecord*> m_mergeRecords;
    QRectF m_mergeMainRect;
    bool m_pageFlag = false;
    WbZLayerController* m_zLayerController = nullptr;
    QGraphicsItem* m_lastPolygonItem = nullptr;
    QGraphicsItem* m_intermediateSegment = nullptr;
    WbSelectionFrame* m_selectionFrame = nullptr;
    // May be null, which the crop code checks first. Its image ratio turns scene positions into
    // image pixels: with a ratio of 0.5, a main item at scene x 100 is drawn at pixel 200, and a
    // crop path starting at pixel 220 shifts it to -20 in the crop. A ratio of zero or less yields
    // no crop.
    WbBoardController* m_board = nullptr;
    QImage* m_maskImageA = nullptr;
    QImage* m_maskImageB = nullptr;
    // Declared after the mutexes and the records, so it is destroyed before them. Its destructor
    // waits for running tasks, which can therefore still use those members; keep this order.
    QThreadPool m_brushPool;
    int m_undoCount = 0;
    int m_redoCount = 0;
    QPointF m_pressPoint;
    int m_lastMergedKind = 0;
};

#endif // WBGRAPHICSSCENE_H
