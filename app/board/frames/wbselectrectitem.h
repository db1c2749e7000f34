#ifndef WBSELECTRECTITEM_H
#define WBSELECTRECTITEM_H

#include <QGraphicsRectItem>
#include <QObject>

// A grip on a delegate frame's border: a press tells the frame which
// handle was taken, a release sets it back to moving.
class WbSelectRectItem : public QObject, public QGraphicsRectItem
{
    Q_OBJECT
public:
    explicit WbSelectRectItem(QGraphicsItem* parent = nullptr);

    int frameTool() const { return m_frameTool; }
    void setFrameTool(int tool) { m_frameTool = tool; }

signals:
    void sSelect(int tool);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

private:
    int m_frameTool = 0;
};

#endif // WBSELECTRECTITEM_H
