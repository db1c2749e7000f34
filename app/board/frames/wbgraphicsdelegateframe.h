/*
 * Declares a scene item that keeps the chosen tool, the operation mode and the state of a drag in
 * one object. Mouse events reach it as a graphics item, or through public forwarders when another
 * object received them first. The tool number is shared state, written by a setter and by a slot,
 * and the hit test, resize and anchor methods speak in the same kind of plain int. Scale, offset,
 * angle and mirror flags are stored apart from the start transform and size, so they can be read
 * one by one. Handles and corner grips sit in four-entry arrays with their own index order, which
 * differs from the tool numbering.
 */
#ifndef WBGRAPHICSDELEGATEFRAME_H
#define WBGRAPHICSDELEGATEFRAME_H

#include <QCursor>
#include <QGraphicsRectItem>
#include <QObject>
#include <QSizeF>
#include <QTransform>

// Forward declarations are enough because these classes appear here only as pointers; code that
// calls into them needs their full headers.
class QGraphicsSvgItem;
class WbGraphicsItemDelegate;
class WbSelectRectItem;

// The transform frame around a selected item: a band turned with the item,
// with handles to move, resize, stretch and rotate it.
class WbGraphicsDelegateFrame : public QObject, public QGraphicsRectItem
{
    Q_OBJECT
public:
    // These values are not array indexes: the corner tools are 3, 8, 9 and 10, while the corner
    // arrays run from 0 to 3.
    enum FrameTool {
        NoTool = 0,
        Move = 1,
        Rotate = 2,
        ResizeBottomRight = 3,
        ResizeTop = 4,
        ResizeRight = 5,
        ResizeBottom = 6,
        ResizeLeft = 7,
        ResizeBottomLeft = 8,
        ResizeTopLeft = 9,
        ResizeTopRight = 10,
    };

    enum Mode { TransformMode = 0, ResizeMode = 1 };

    // Qt keeps QObject parents and graphics-item parents in two separate trees, so a plain QObject
    // parent does not place the frame in a scene.
    WbGraphicsDelegateFrame(QObject* parent, const QRectF& rect, qreal frameWidth, bool keepAspect);
    ~WbGraphicsDelegateFrame() override;

    virtual void setAntiScaleRatio(qreal ratio);
    void layoutHandles();
    void setMinimumSize(qreal width, qreal height);
    void setCropStyle();
    void setColor(const QString& color);
    void setBorderWidth(int width);
    // Stores the number unchecked and does nothing else: no repaint and no cursor change.
    void setTool(int tool) { m_tool = tool; }
    int tool() const { return m_tool; }
    int hitTool(const QPointF& pos) const;
    void applyCursors();
    void setOperationMode(int mode) { m_mode = mode; }
    int operationMode() const { return m_mode; }

    void beginGesture(const QPointF& scenePos);
    void decompose();
    // Being const, this cannot alter the gesture fields, so it can be called in mid-drag without
    // disturbing them.
    QTransform compose() const;
    QSizeF resizeBy(int tool, qreal a, qreal b);
    QPointF anchorCorner(int tool) const;

    qreal frameWidth() const { return m_frameWidth; }
    qreal minimumWidth() const { return m_minimumWidth; }
    qreal minimumHeight() const { return m_minimumHeight; }
    bool isFreeMode() const { return m_freeMode; }
    bool isCropStyle() const { return m_cropStyle; }
    bool keepsAspect() const { return m_keepAspect; }
    QString color() const { return m_color; }
    int borderWidth() const { return m_borderWidth; }
    qreal angle() const { return m_angle; }
    // The field is declared with 0, not the neutral factor 1, so make sure a real value has been
    // set before multiplying or dividing by it.
    qreal dragScaleX() const { return m_dragScaleX; }
    qreal dragScaleY() const { return m_dragScaleY; }
    bool isMirroredX() const { return m_mirrorX; }
    bool isMirroredY() const { return m_mirrorY; }
    QCursor angleLabelCursor() const { return m_angleCursor; }
    QRectF rotateArea() const;

    // Handles and grips, for the delegate's layout and for tests; any may be null.
    QGraphicsSvgItem* cornerHandle(int index) const { return m_cornerHandles[index]; }
    // The index is not range-checked and must be 0 to 3. Use Edge, not FrameTool: RightEdge is 2,
    // but ResizeRight is 5 and would read past the array.
    QGraphicsSvgItem* edgeHandle(int index) const { return m_edgeHandles[index]; }
    QGraphicsSvgItem* rotateHandle() const { return m_rotateHandle; }
    QGraphicsSvgItem* moveHandle() const { return m_moveHandle; }
    QGraphicsSvgItem* stretchHandle() const { return m_stretchHandle; }
    WbSelectRectItem* cornerGrip(int index) const { return m_cornerGrips[index]; }
    WbSelectRectItem* rotateGrip() const { return m_rotateGrip; }

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    // Qt uses the shape for hit testing, while the bounding rectangle is still the one inherited
    // from QGraphicsRectItem, so painting has to stay inside that.
    QPainterPath shape() const override;

    // The delegate hands presses and moves on its item to the frame.
    void handleMousePress(QGraphicsSceneMouseEvent* event) { mousePressEvent(event); }
    // A forwarded event keeps the coordinates of the item that received it: pos() is relative to
    // that item, not to the frame, while scenePos() means the same to both.
    void handleMouseMove(QGraphicsSceneMouseEvent* event) { mouseMoveEvent(event); }

    // Corner and edge order of the handle arrays.
    enum Corner { BottomRight = 0, BottomLeft = 1, TopLeft = 2, TopRight = 3 };
    // Opposites follow from the numbering: edge i faces edge 3 - i, so left (1) faces right (2),
    // and corner i faces corner (i + 2) % 4, so bottom right (0) faces top left (2). Reordering
    // either enum changes which array slot each name selects.
    enum Edge { BottomEdge = 0, LeftEdge = 1, RightEdge = 2, TopEdge = 3 };

public slots:
    // Does the same assignment as setTool but can be connected to a signal; keep the two in step
    // if either gains side effects.
    void onSelect(int tool) { m_tool = tool; }

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

private:
    QGraphicsItem* delegatedItem() const;
    unsigned features() const;
    bool isLockedItem() const;
    QGraphicsSvgItem* makeHandle(const QString& file);
    WbSelectRectItem* makeGrip(int tool);
    QRectF mappedRect(QGraphicsItem* handle) const;
    void layoutCorners(const QRectF& frameRect, bool locked);
    void layoutEdges(const QRectF& frameRect, bool locked);
    void layoutRotateAndMove(const QRectF& frameRect, bool locked);
    void setSvg(QGraphicsSvgItem* handle, const QString& file);
    void resetGestureFields();
    bool scaleStep(int tool, qreal dx, qreal dy, qreal w, qreal h);
    void cornerStep(qreal sx, qreal sy, qreal w, qreal h);
    void edgeStepX(qreal sx, qreal w);
    void edgeStepY(qreal sy, qreal h);
    bool rotateStep(const QPointF& last, const QPointF& now);
    void anchorCorrection(int tool);
    void resizeModeStep(int tool, const QPointF& last, const QPointF& now, qreal dx, qreal dy);
    void makeAngleLabel(int degrees);
    void showAngleCursor(bool on);

    int m_tool = Move;
    WbGraphicsItemDelegate* m_delegate = nullptr;
    qreal m_frameWidth = 0;
    qreal m_handleWidth = 24.0;
    qreal m_nominalFrameWidth = 0;
    bool m_keepAspect = false;
    qreal m_angle = 0;
    qreal m_snapAccumulator = 0;
    qreal m_scaleX = -1;
    qreal m_scaleY = -1;
    qreal m_dragScaleX = 0;
    qreal m_dragScaleY = 0;
    qreal m_dragOffsetX = 0;
    qreal m_dragOffsetY = 0;
    qreal m_baseOffsetX = 0;
    qreal m_baseOffsetY = 0;
    qreal m_snapTolerance = 0.05;
    QPointF m_gestureStart;
    QTransform m_startTransform;
    QSizeF m_startSize;
    QPointF m_anchorPoint;
    // Null entries let the accessors return a testable pointer for a handle that was not created.
    QGraphicsSvgItem* m_cornerHandles[4] = {nullptr, nullptr, nullptr, nullptr};
    QGraphicsSvgItem* m_edgeHandles[4] = {nullptr, nullptr, nullptr, nullptr};
    QGraphicsSvgItem* m_rotateHandle = nullptr;
    QGraphicsSvgItem* m_moveHandle = nullptr;
    QGraphicsSvgItem* m_stretchHandle = nullptr;
    WbSelectRectItem* m_cornerGrips[4] = {nullptr, nullptr, nullptr, nullptr};
    WbSelectRectItem* m_stretchGrip = nullptr;
    WbSelectRectItem* m_rotateGrip = nullptr;
    QGraphicsRectItem* m_edgeAreas[4] = {nullptr, nullptr, nullptr, nullptr};
    int m_mode = TransformMode;
    bool m_flipPendingX = false;
    bool m_flipPendingY = false;
    bool m_mirrorX = false;
    bool m_mirrorY = false;
    QString m_color = QStringLiteral("#128CF1");
    int m_borderWidth = 2;
    qreal m_minimumWidth = 0;
    qreal m_minimumHeight = 0;
    bool m_freeMode = true;
    bool m_cropStyle = false;
    bool m_gestureValid = false;
    QCursor m_rotateCursor;
    QCursor m_angleCursor;
};

#endif // WBGRAPHICSDELEGATEFRAME_H
