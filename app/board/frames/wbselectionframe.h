/*
 * Joins QObject and QGraphicsRectItem in one class, so that a scene rectangle can take part in
 * signals and slots; moc needs QObject to stay the first base. Size depends on the frame width and
 * the anti-scale ratio, which the zoom slot keeps up to date. The slots from remove to groupItems
 * have empty bodies, so calling them changes nothing.
 */
#ifndef WBSELECTIONFRAME_H
#define WBSELECTIONFRAME_H

#include <QBrush>
#include <QGraphicsRectItem>
#include <QList>
#include <QObject>
#include <QPointF>

class DelegateButton;
class WbBoardController;
class WbGraphicsItemDelegate;

// The scene's frame around a multiple selection. The board only ever hands
// it an empty list, so it stays hidden.
class WbSelectionFrame : public QObject, public QGraphicsRectItem
{
    Q_OBJECT
public:
    explicit WbSelectionFrame(WbBoardController* controller);

    int type() const override;
    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    void setEnclosedItems(const QList<QGraphicsItem*>& items);
    double antiScaleRatio() const { return m_antiScaleRatio; }
    int frameWidth() const { return m_frameWidth; }

public slots:
    // Sets the ratio directly, without the zoom formula; the value holds until the next positive
    // zoom arrives in onZoomChanged.
    void setAntiScaleRatio(double pAntiscaleRatio) { m_antiScaleRatio = pAntiscaleRatio; }
    void onZoomChanged(double pZoom);
    void remove() {}
    void duplicate() {}
    void increaseZlevelUp() {}
    void increaseZlevelTop() {}
    void increaseZlevelDown() {}
    void increaseZlevelBottom() {}
    void groupItems() {}

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

private:
    // 1 from a mouse press to its release, 0 otherwise.
    int m_operation = 0;
    int m_frameWidth = 20;
    double m_antiScaleRatio = 1.0;
    // Clearing this list drops the pointers and leaves the delegates alive.
    QList<WbGraphicsItemDelegate*> m_enclosedItems;
    QBrush m_brush;
    QPointF m_pressPoint;
    // Follows the mouse in scene coordinates, while m_pressPoint stays where the press began.
    QPointF m_lastPoint;
    double m_translateX = 0;
    double m_translateY = 0;
    double m_rotation = 0;
    bool m_locked = false;
    QList<DelegateButton*> m_buttons;
    WbBoardController* m_board = nullptr;
};

#endif // WBSELECTIONFRAME_H
