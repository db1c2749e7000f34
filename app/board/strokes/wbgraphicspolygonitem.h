/*
 * Declares one drawable part of a brush stroke, which is both a Qt polygon item and a board item.
 * It remembers the segment it was built from and its colours for dark and light backgrounds.
 * Together with its sibling polygons it keeps the stroke alive, so deleting an item may also
 * delete the stroke.
 */
#ifndef WBGRAPHICSPOLYGONITEM_H
#define WBGRAPHICSPOLYGONITEM_H

#include "board/items/wbitem.h"

#include <QBrush>
#include <QColor>
#include <QGraphicsPolygonItem>
#include <QLineF>

class WbGraphicsStroke;
class WbGraphicsStrokesGroup;

// One filled polygon of a brush stroke. It shares its stroke with the other
// polygons of that stroke; the last polygon to leave deletes the stroke.
class WbGraphicsPolygonItem : public QGraphicsPolygonItem, public WbItem
{
public:
    WbGraphicsPolygonItem(const QLineF& line, qreal startWidth, qreal endWidth);
    explicit WbGraphicsPolygonItem(const QPolygonF& polygon, QGraphicsItem* parent = nullptr);
    ~WbGraphicsPolygonItem() override;

    int type() const override;

    void setColor(const QColor& color);
    QColor color() const { return brush().color(); }
    // Reflects the last setColor() or copied parameters; a brush set directly does not update it.
    bool isTranslucent() const { return m_translucent; }
    QLineF segmentLine() const { return m_segmentLine; }
    qreal segmentWidth() const { return m_segmentWidth; }
    bool isBuiltFromLine() const { return m_builtFromLine; }
    // Set to false once the polygon has been cut and no longer matches its segment.
    void setBuiltFromLine(bool fromLine) { m_builtFromLine = fromLine; }
    QColor colorOnDarkBackground() const { return m_colorOnDark; }
    void setColorOnDarkBackground(const QColor& color) { m_colorOnDark = color; }
    QColor colorOnLightBackground() const { return m_colorOnLight; }
    void setColorOnLightBackground(const QColor& color) { m_colorOnLight = color; }

    // Null is ignored, so it cannot be used to detach the item.
    void setStroke(WbGraphicsStroke* stroke);
    WbGraphicsStroke* stroke() const { return m_stroke; }
    // Called by a stroke that is deleted before its polygons.
    void forgetStroke(WbGraphicsStroke* stroke);
    void setStrokesGroup(WbGraphicsStrokesGroup* group) { m_strokesGroup = group; }
    WbGraphicsStrokesGroup* strokesGroup() const { return m_strokesGroup; }

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    void setUuid(const QUuid& uuid) override;
    WbItem* clone() const override;
    void copyParametersTo(WbItem* copy) const override;
    WbGraphicsScene* boardScene() const override;

private:
    void initialize();
    void leaveStroke();

    bool m_translucent = false;
    QLineF m_segmentLine;
    // Holds the end width of the segment; -1 when the item was made from a ready polygon.
    qreal m_segmentWidth = -1.0;
    bool m_builtFromLine = false;
    QColor m_colorOnDark;
    QColor m_colorOnLight;
    // Shared ownership: the stroke is deleted by the last polygon that leaves it.
    WbGraphicsStroke* m_stroke = nullptr;
    // Only stored here; the item neither deletes the group nor tells it anything.
    WbGraphicsStrokesGroup* m_strokesGroup = nullptr;
};

#endif // WBGRAPHICSPOLYGONITEM_H
