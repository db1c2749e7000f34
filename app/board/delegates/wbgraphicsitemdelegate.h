#ifndef WBGRAPHICSITEMDELEGATE_H
#define WBGRAPHICSITEMDELEGATE_H

#include <QObject>

class QGraphicsItem;
class WbBoardController;
class WbGraphicsScene;

// The on-canvas editor of one board item: frame, buttons, selection,
// locking, stacking and removal.
class WbGraphicsItemDelegate : public QObject
{
    Q_OBJECT
public:
    WbGraphicsItemDelegate(QGraphicsItem* item, WbBoardController* board, QObject* parent,
                           unsigned features);
    ~WbGraphicsItemDelegate() override;

    virtual void ensureControls() {}
    virtual void selectAndShowControls();
    virtual WbGraphicsScene* boardScene() const;
    virtual void refreshControls() {}

    QGraphicsItem* delegated() const { return m_item; }
    unsigned features() const { return m_features; }
    void setFeatures(unsigned features);
    void setFeature(unsigned bits, bool on);

public slots:
    virtual void remove(bool canUndo = true, bool forceDelete = false);

protected:
    QGraphicsItem* itemOrGroup() const;

private:
    QGraphicsItem* m_item = nullptr;
    WbBoardController* m_board = nullptr;
    unsigned m_features = 0;
};

#endif // WBGRAPHICSITEMDELEGATE_H
