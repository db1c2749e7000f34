/*
 * Combines Qt's text item with the board's identity, resizing and delegate interfaces. Width and
 * height have different homes: the QTextDocument keeps the width and this class the height, and
 * resize sets them together. The two public slots receive the document's undo and layout signals,
 * while the event handlers share input with the delegate. Click counting reads a clock common to
 * all instances.
 */
#ifndef WBGRAPHICSTEXTITEM_H
#define WBGRAPHICSTEXTITEM_H

#include "board/items/wbgraphicsitem.h"
#include "board/items/wbitem.h"
#include "board/items/wbresizablegraphicsitem.h"

#include <QGraphicsTextItem>

class WbGraphicsTextItemDelegate;

// The board's editable text: a placeholder while empty, an explicit size
// kept with the document's layout, and multi-click word selection.
class WbGraphicsTextItem : public QGraphicsTextItem, public WbItem, public WbResizableGraphicsItem, public WbGraphicsItem
{
    Q_OBJECT
public:
    explicit WbGraphicsTextItem(QGraphicsItem* parent = nullptr);
    ~WbGraphicsTextItem() override;

    int type() const override;
    int itemType() const override;
    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    void setUuid(const QUuid& uuid) override;
    WbItem* clone() const override;
    void copyParametersTo(WbItem* copy) const override;
    WbGraphicsScene* boardScene() const override;

    // This overload hides the base's QSizeF version, which the using-declaration makes visible
    // again.
    void resize(qreal width, qreal height) override;
    using WbResizableGraphicsItem::resize;
    QSizeF size() const override;

    void applyTextWidth(qreal width);
    qreal textHeight() const { return m_textHeight; }
    // Raises a height below one line with its margins, and requests focus.
    void setTextHeight(qreal height);
    void updatePlaceholderSize();
    // Sets the box to the text's unwrapped width, wider or narrower.
    void fitToText();
    static void applyDefaultStyle(QGraphicsTextItem* item);
    void setTextEditing(bool editing);
    void selectItem(bool select);
    void recolorForBackground();
    QString placeholder() const { return m_placeholder; }
    // Reads 0 before the first counted press and again after a third quick one.
    int clickCount() const { return m_clickCount; }
    WbGraphicsTextItemDelegate* textDelegate() const;

    // Milliseconds clock used for click counting; tests replace it.
    using Clock = qint64 (*)();
    // A null clock brings back the system time.
    static void setClock(Clock clock);

signals:
    void textUndoCommandAdded(WbGraphicsTextItem* textItem);

public slots:
    void undoCommandAdded();
    void documentSizeChanged(QSizeF newSize);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void dragMoveEvent(QGraphicsSceneDragDropEvent* event) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    static qint64 now();

    // Translated once in the constructor, so a later language change does not reach existing
    // items.
    QString m_placeholder;
    qreal m_textHeight = 0;
    int m_clickCount = 0;
    qint64 m_lastClick = 0;
};

// Lets the pointer be stored in a QVariant; the constructor's registration also allows it in
// queued signals.
Q_DECLARE_METATYPE(WbGraphicsTextItem*)

#endif // WBGRAPHICSTEXTITEM_H
