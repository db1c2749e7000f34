#ifndef WBGRAPHICSPIXMAPITEM_H
#define WBGRAPHICSPIXMAPITEM_H

#include "board/items/wbgraphicsitem.h"
#include "board/items/wbitem.h"

#include <QGraphicsPixmapItem>
#include <QObject>
#include <QPainterPath>

class WbBoardController;

// A board item showing an image: the edited picture, backgrounds, image
// watermarks, segmentation index items and the two crop overlays.
class WbGraphicsPixmapItem : public QObject, public QGraphicsPixmapItem, public WbItem, public WbGraphicsItem
{
    Q_OBJECT
    Q_PROPERTY(qreal opacity READ opacity WRITE setOpacity)
public:
    static constexpr int MaskOverlayIndex = -998;
    static constexpr int CropIndex = -999;

    explicit WbGraphicsPixmapItem(QGraphicsItem* parent = nullptr, WbBoardController* board = nullptr);
    ~WbGraphicsPixmapItem() override;

    int type() const override;
    int itemType() const override;
    QRectF boundingRect() const override;
    // The picture's own area in the scene, whether or not the item can be
    // selected (a selectable item's bounds lie half a pixel inside it).
    QRectF pictureRect() const;
    QRectF scenePictureRect() const;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    void setUuid(const QUuid& uuid) override;
    WbItem* clone() const override;
    void copyParametersTo(WbItem* copy) const override;
    WbGraphicsScene* boardScene() const override;

    int index() const { return m_index; }
    void setIndex(int index) { m_index = index; }
    qreal ratio() const { return m_ratio; }
    void setRatio(qreal ratio) { m_ratio = ratio; }
    bool isPressed() const { return m_pressed; }
    void setPressed(bool pressed);
    void selectItem(bool select);
    void setLocked(bool locked);
    void moveToBottom();

    // The process-wide mask overlay and crop items shared by every board.
    static WbGraphicsPixmapItem* maskOverlayItem();
    static void setMaskOverlayItem(WbGraphicsPixmapItem* item);
    static WbGraphicsPixmapItem* cropItem();
    static void setCropItem(WbGraphicsPixmapItem* item);

    static unsigned featuresForBoard(const WbBoardController* board);

signals:
    void sEfficientSize();
    void sIndexItmePressed(int index, bool bPressed);
    void sIndexItmeReplace(int sindex, int bIndex);
    void sCropOK();
    void sCropCancle();

protected:
    void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    void pressIndexItem();
    QPainterPath areaCoveredBy(const WbGraphicsPixmapItem* other) const;
    QRectF opaqueSceneRect() const;
    QPixmap reducedPixmapFor(const QPainter& painter);

    QPainterPath m_clipPath;
    bool m_pressed = false;
    int m_index = -1;
    qreal m_ratio = 1.0;
    // The display copy of a large pixmap and what it was made from.
    QPixmap m_reduced;
    qint64 m_reducedKey = 0;
    int m_reducedHalvings = 0;
};

#endif // WBGRAPHICSPIXMAPITEM_H
