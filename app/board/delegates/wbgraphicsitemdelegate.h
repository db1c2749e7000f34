/*
 * Declares the base for the on-canvas editors of board items. The item forwards its events and
 * changes to the virtual methods, which keep a frame with buttons in step with selection, zoom and
 * lock state. Subclasses add buttons through addExtraButtons and appendButton and must release
 * them in forgetButtons. The frame and buttons can disappear on any deselection, so pointers from
 * the accessors must not be kept.
 */
#ifndef WBGRAPHICSITEMDELEGATE_H
#define WBGRAPHICSITEMDELEGATE_H

#include <QGraphicsItem>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QSizeF>
#include <QTransform>

class DelegateButton;
class QAction;
class QGraphicsSceneMouseEvent;
class QGraphicsTextItem;
class QKeyEvent;
class QMenu;
class QPainter;
class QStyleOptionGraphicsItem;
class WbBoardController;
class WbGraphicsDelegateFrame;
class WbGraphicsScene;

// The on-canvas editor of one board item: frame, buttons, selection,
// locking, stacking and removal. Which controls exist is fixed by feature bits.
class WbGraphicsItemDelegate : public QObject
{
    Q_OBJECT
public:
    enum Feature : unsigned {
        FlipHorizontal = 0x1,
        FlipVertical = 0x2,
        RotateHandle = 0x4,
        KeepAspect1 = 0x8,
        KeepAspect2 = 0x10,
        // Adds the source entry to the menu; when set, only pixmap items start a frame gesture on
        // a press.
        MoveAndSource = 0x200,
        KeepAspect = 0x400,
        EdgeHandles = 0x800,
        CloseButton = 0x1000,
        StretchHandle = 0x2000,
        CornerHandles = 0x4000,
    };

    WbGraphicsItemDelegate(QGraphicsItem* item, WbBoardController* board, QObject* parent,
                           unsigned features);
    ~WbGraphicsItemDelegate() override;

    virtual void ensureControls();
    // Can run in the middle of an event, since deselection calls it; afterwards hasControls is
    // false until the next ensureControls.
    virtual void destroyControls();
    virtual void selectAndShowControls();
    virtual bool hasControls() const;
    virtual bool mousePressEvent(QGraphicsSceneMouseEvent* event);
    virtual bool mouseMoveEvent(QGraphicsSceneMouseEvent* event);
    virtual bool mouseReleaseEvent(QGraphicsSceneMouseEvent* event);
    virtual bool isItemSelected() const;
    virtual void preProcess() {}
    virtual void postProcess() {}
    virtual bool keyPressEvent(QKeyEvent* event);
    virtual bool keyReleaseEvent(QKeyEvent* event);
    virtual QVariant itemChange(QGraphicsItem::GraphicsItemChange change, const QVariant& value);
    virtual WbGraphicsScene* boardScene() const;
    virtual void paintDecorations(QPainter* painter, const QStyleOptionGraphicsItem* option,
                                  QWidget* widget);
    virtual void layoutControls();
    virtual void refreshControls();
    virtual void updateControls() {}

    QGraphicsItem* delegated() const { return m_item; }
    QGraphicsItem* itemOrGroup() const;
    WbBoardController* board() const { return m_board; }
    unsigned features() const { return m_features; }
    // True if at least one bit of the mask is set, not necessarily all of them.
    bool testFeature(unsigned bits) const { return (m_features & bits) != 0; }
    void setFeatures(unsigned features);
    void setFeature(unsigned bits, bool on);
    void setCropMinimumSize(qreal width, qreal height);
    bool isCropMode() const { return m_cropMode; }
    void markLocked(bool locked);
    void hideControls();
    void attachFrame();
    void placeButtons(bool show);
    void rememberItemState();
    void commitItemState() {}

    WbGraphicsDelegateFrame* frame() const { return m_frame; }
    DelegateButton* closeButton() const { return m_closeButton; }
    DelegateButton* cropOkButton() const { return m_cropOkButton; }
    DelegateButton* cropCancelButton() const { return m_cropCancelButton; }
    QGraphicsTextItem* sizeLabel() const { return m_sizeLabel; }
    // Index 0 is the close button, followed by Cancel, OK and the extra buttons.
    const QList<DelegateButton*>& buttons() const { return m_buttons; }
    qreal antiScaleRatio() const { return m_antiScaleRatio; }
    qreal frameWidth() const { return m_frameWidth; }
    // The remembered values describe the delegated item itself, even when its group is what gets
    // moved or selected.
    QTransform rememberedTransform() const { return m_previousTransform; }
    QPointF rememberedPosition() const { return m_previousPosition; }
    qreal rememberedZValue() const { return m_previousZValue; }
    QSizeF rememberedSize() const { return m_previousSize; }

    virtual void fillContextMenu(QMenu* menu);
    virtual void refreshMenuChecks();

    static QString sizeLabelText(const QSize& size);

public slots:
    // Needs a board scene; without one the call has no effect.
    virtual void remove(bool canUndo, bool forceDelete);
    void remove(bool canUndo);
    void remove();
    void showMenu() {}
    virtual void showHide(bool show);
    virtual void lock(bool lock);
    void increaseZLevelUp();
    void increaseZLevelDown();
    void increaseZlevelTop();
    void increaseZlevelBottom();
    void onZoomChanged();

signals:
    void showOnDisplayChanged(bool shown);
    void lockChanged(bool locked);

protected slots:
    virtual void setAsBackground();
    virtual void gotoContentSource();

protected:
    // Called on each ensureControls, so an override must check whether its button already exists.
    virtual void addExtraButtons() {}
    virtual void forgetButtons();
    void appendButton(DelegateButton* button) { m_buttons.append(button); }
    void connectSizeLabel();

private:
    void changeZLevel(int destination);
    static void setRoleOnTree(QGraphicsItem* item, int role, const QVariant& value);

    // Not owned; it is dereferenced throughout without a check, so it must be valid for the
    // delegate's whole life.
    QGraphicsItem* m_item = nullptr;
    DelegateButton* m_closeButton = nullptr;
    DelegateButton* m_cropOkButton = nullptr;
    DelegateButton* m_cropCancelButton = nullptr;
    QAction* m_lockAction = nullptr;
    QAction* m_showOnDisplayAction = nullptr;
    QAction* m_setAsBackgroundAction = nullptr;
    // Set only when the menu was filled with MoveAndSource on, so it can be null.
    QAction* m_gotoContentSourceAction = nullptr;
    // Null after destroyControls; several methods therefore test it before use.
    WbGraphicsDelegateFrame* m_frame = nullptr;
    // Used both as the frame's width and as the unit for spacing the buttons.
    qreal m_frameWidth = 30.0;
    // The inverse of the board zoom, kept positive; 1 means no compensation.
    qreal m_antiScaleRatio = 1.0;
    // A plain list of pointers: the buttons belong to the frame, so clearing the list deletes
    // nothing.
    QList<DelegateButton*> m_buttons;
    QGraphicsTextItem* m_sizeLabel = nullptr;
    QTransform m_previousTransform;
    QPointF m_previousPosition;
    qreal m_previousZValue = 0;
    QSizeF m_previousSize;
    // The press point in the item's own coordinates.
    QPointF m_pressPosition;
    // May be null, as it is for groups; zoom, frame colour and crop size are then not followed.
    WbBoardController* m_board = nullptr;
    unsigned m_features = 0;
    // Kept here because the frame is rebuilt after each deselection and would lose it.
    qreal m_cropMinimumWidth = 0;
    qreal m_cropMinimumHeight = 0;
    bool m_cropMode = false;
    // The handle of the label's size connection, kept so that a rebuilt label replaces it.
    QMetaObject::Connection m_sizeConnection;
};

#endif // WBGRAPHICSITEMDELEGATE_H
