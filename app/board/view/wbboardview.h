/*
 * Declares a graphics view that takes mouse, tablet, wheel, key and drag input for a board and
 * paints behind and in front of the scene's items. Pointer work is split by stage and tool: the
 * event handlers are backed by private press, move and release helpers, and fields such as the
 * pressed flags, the press positions and the moving item carry state from one stage to the next.
 * The items and the controller are referred to by pointer, so their lifetime matters to nearly
 * every method. News for other objects goes out as signals, while changes come in through setters
 * and slots.
 */
#ifndef WBBOARDVIEW_H
#define WBBOARDVIEW_H

#include "board/items/wbtextstyle.h"

#include <QGraphicsView>
#include <QPixmap>
#include <QPointer>
#include <QResizeEvent>
#include <QSet>
#include <QTimer>
#include <QVariant>

class QMouseEvent;
class WbBoardController;
class WbGraphicsScene;
class WbRubberBand;

// The view through which the user sees and handles one board.
class WbBoardView : public QGraphicsView
{
    Q_OBJECT
public:
    WbBoardView(WbBoardController* controller, QWidget* container);
    ~WbBoardView() override;

    // Can be null, either after forgetController() or because the controller has been destroyed,
    // so check the result before using it.
    WbBoardController* controller() const { return m_controller; }
    // Only cuts the link from this side; the controller itself is neither deleted nor told.
    void forgetController() { m_controller = nullptr; }
    WbGraphicsScene* boardScene() const;

    QGraphicsItem* activeItem() const { return m_activeItem; }
    // Stores the pointer and does nothing else: no signal is emitted here, so listeners to
    // sActiveTextItemChange(), sActiveImageItemChange() or sActiveNull() learn nothing from this
    // call alone.
    void setActiveItem(QGraphicsItem* item) { m_activeItem = item; }
    QGraphicsItem* mainItem() const { return m_mainItem; }
    void setMainItem(QGraphicsItem* item);
    QGraphicsItem* movingItem() const { return m_movingItem; }
    void setMovingItem(QGraphicsItem* item, bool updateActive);

    void setToolCursor(int tool);
    static QCursor toolCursor(int tool);
    QString backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(const QString& color);
    bool isWheelEnabled() const { return m_wheelEnabled; }
    // Takes effect when the flag is next read; nothing is refreshed or emitted.
    void setWheelEnabled(bool enabled) { m_wheelEnabled = enabled; }
    // A board that shows the picture as it will be exported: it never
    // scrolls (a growing item cannot push the picture out of view) and
    // what lies past the picture's edge is not shown.
    void setPinnedToPicture(bool pinned);
    bool isMouseOutside() const { return m_mouseOutside; }
    void setLastHandScrollPos(const QPointF& pos) { m_lastHandPos = pos; }
    QPointF lastHandScrollPos() const { return m_lastHandPos; }
    void setHorizontalScrollValue(int value);
    void setOpenGLViewport(bool on);
    bool hasOpenGLViewport() const;
    // Whether this process can make an OpenGL context at all (asked once).
    static bool openGLAvailable();
    void fitSceneRect();
    QRectF checkerRect() const { return m_checkerRect; }
    bool auxFlag() const { return m_auxFlag; }
    void setLongPressInterval(int milliseconds);
    // The tool pointer input acts as: pen tools act as the selector on a
    // board without paint input.
    int inputTool() const;
    QGraphicsItem* selectionTarget(QGraphicsItem* item, int tool) const;
    QGraphicsItem* moveTarget(QGraphicsItem* item, int tool) const;
    bool hasSuspendedPress() const { return m_suspendedPress != nullptr; }
    // The items a grabbed selection band carries along.
    void captureBandItems();
    void moveBandItems(const QPointF& delta);
    // Refers to the live list, not a copy. Copy it before a loop whose body could change the band,
    // or the iterators may become invalid.
    const QList<QGraphicsItem*>& bandItems() const { return m_bandItems; }
    // Null when there is no band, which is how a new view starts; the same holds for toolBand().
    WbRubberBand* selectionBand() const { return m_selectionBand; }
    WbRubberBand* toolBand() const { return m_toolBand; }
    const QSet<QGraphicsItem*>& bandSelectedItems() const { return m_bandSelectedItems; }
    bool isEraserEndActive() const { return m_eraserEndActive; }
    bool isTabletPressed() const { return m_tabletPressed; }
    // Sets the flag without asking for a repaint.
    void setAuxFlag(bool flag) { m_auxFlag = flag; }

    void changeTextAlign(int align);
    void changeTextFont(const QFont& font);
    void changeTextColor(const QColor& color);
    void changeTextSize(int size);
    void changeItemTransparency(int value);
    int activeItemTransparency() const;
    WbTextStyle activeTextStyle() const;

signals:
    // Carries a bare event pointer that Qt keeps alive only while the event is being delivered.
    // Receivers need a direct connection and must not store it.
    void resized(QResizeEvent* event);
    void shown();
    void mouseReleased();
    void sActiveTextItemChange();
    void sActiveImageItemChange();
    void sActiveNull();
    void sWheel(qreal angle, QPointF f);
    void sHandScroll(QPointF curF, QPointF preF);
    void sShiftHandScroll(int value);

public slots:
    void settingChanged(QVariant newValue);
    // QObject::destroyed() is emitted from the QObject destructor, when the derived parts of the
    // object are already gone. The argument is therefore good for comparing addresses, not for
    // casting to an item type and calling it.
    void movingItemDestroyed(QObject* item);
    // Because of this overload, a pointer-to-member connect() has to pick one with qOverload or a
    // cast.
    void movingItemDestroyed();
    void longPressEvent();
    void onparentSizeChange();
    void refreshBackground();

protected:
    // Sees events sent to the view itself. Mouse, wheel and paint events belong to the viewport
    // and arrive through viewportEvent(), so filtering them here has no effect.
    bool event(QEvent* e) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void tabletEvent(QTabletEvent* event) override;
    // Qt delivers a drop only if the drag was accepted beforehand, so the enter, move and drop
    // handlers have to agree on what they take.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    // The rectangle and the painter are in scene coordinates, so anything meant to keep a fixed
    // pixel size must allow for the view's zoom.
    void drawBackground(QPainter* painter, const QRectF& rect) override;
    void drawForeground(QPainter* painter, const QRectF& rect) override;

private:
    class QGraphicsTextItem* activeTextItem() const;
    void finishTextChange(class WbGraphicsTextItem* item, const class QTextCursor& cursor);
    // Merges a character format into the selection, or with nothing selected
    // into the whole text (the item is what the user picked), keeping the
    // cursor where it was; returns the cursor to hand back.
    static class QTextCursor styleText(class WbGraphicsTextItem* item, const class QTextCharFormat& format);
    void resizeToContainer();
    void selectionPress(QMouseEvent* event, int tool);
    bool holdsPress(QGraphicsItem* item, int tool) const;
    void selectionMove(QMouseEvent* event, int tool);
    bool viewMovesItem(QGraphicsItem* item, int tool) const;
    void selectionRelease(QMouseEvent* event, int tool);
    void playRelease(QMouseEvent* event);
    void textRelease(QMouseEvent* event);
    void captureRelease(QMouseEvent* event);
    void bandSelect(QMouseEvent* event, int tool);
    void forgetItemsGoneFromBand();
    void showToolBand(const QPoint& pos);
    void deleteBands();
    void paintPress(QMouseEvent* event, int tool);
    void paintMove(QMouseEvent* event, int tool);
    void setPaintToolCursor(int tool);
    QPointF clampedScenePoint(const QPoint& pos) const;
    void replaySuspendedPress();
    void dropMovingItem();
    // Either device counts. Qt can synthesize mouse events from tablet events that were not
    // accepted, so one flag alone does not tell whether a stroke is under way.
    bool isPointerDown() const { return m_mousePressed || m_tabletPressed; }
    static bool onAnyScreen(const QPoint& globalPos);

    // QPointer turns null by itself when the controller is destroyed, so a view that outlives it
    // sees null rather than a dangling address.
    QPointer<WbBoardController> m_controller;
    QWidget* m_container = nullptr;
    bool m_tabletPressed = false;
    bool m_eraserEndActive = false;
    bool m_mousePressed = false;
    QPointF m_lastHandPos;
    QPoint m_pressPos;
    bool m_tabletForPenTools = true;
    bool m_tabletEnabled = true;
    bool m_moved = false;
    // Scene coordinates stay put when the view scrolls, while pixel positions do not; map one to
    // the other before comparing them.
    QPointF m_lastPressScenePos;
    // QGraphicsItem is not a QObject, so QPointer cannot guard these three. Each must be reset
    // before its item is deleted, or the next access reads freed memory.
    QGraphicsItem* m_movingItem = nullptr;
    QGraphicsItem* m_activeItem = nullptr;
    QGraphicsItem* m_mainItem = nullptr;
    // Non-null means a press is being held back, which is what hasSuspendedPress() tests. Qt's own
    // event object does not outlive its handler, so only a copy may be kept here.
    QMouseEvent* m_suspendedPress = nullptr;
    // A set, so an item counts once and the order is undefined; m_bandItems is a list and does
    // keep order. Both hold bare pointers.
    QSet<QGraphicsItem*> m_bandSelectedItems;
    WbRubberBand* m_selectionBand = nullptr;
    WbRubberBand* m_toolBand = nullptr;
    bool m_textBandActive = false;
    bool m_captureBandActive = false;
    QList<QGraphicsItem*> m_bandItems;
    // In milliseconds, so the default is one second.
    int m_longPressInterval = 1000;
    // Held by value, so it stops and goes away together with the view.
    QTimer m_longPressTimer;
    bool m_pastThreshold = false;
    bool m_wheelEnabled = true;
    bool m_pinnedToPicture = false;
    // Starts true, so isMouseOutside() answers yes until a handler changes it.
    bool m_mouseOutside = true;
    QPixmap m_checkerTile;
    QRectF m_checkerRect;
    QString m_backgroundColor = QStringLiteral("#F1F4F8");
    bool m_auxFlag = false;
};

#endif // WBBOARDVIEW_H
