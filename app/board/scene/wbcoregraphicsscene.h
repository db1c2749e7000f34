#ifndef WBCOREGRAPHICSSCENE_H
#define WBCOREGRAPHICSSCENE_H

#include <QGraphicsScene>
#include <QSet>

// A graphics scene that owns the items added through it: it deletes them
// when it is destroyed, unless they moved to another scene meanwhile.
class WbCoreGraphicsScene : public QGraphicsScene
{
    Q_OBJECT
public:
    explicit WbCoreGraphicsScene(QObject* parent = nullptr);
    ~WbCoreGraphicsScene() override;

    virtual void addItem(QGraphicsItem* item);
    virtual void removeItem(QGraphicsItem* item, bool forceDelete = false);
    virtual bool deleteItem(QGraphicsItem* item);

    void addItemToDeletion(QGraphicsItem* item);
    void removeItemFromDeletion(QGraphicsItem* item);
    bool ownsItem(QGraphicsItem* item) const { return m_itemsToDelete.contains(item); }

    bool isModified() const { return m_modified; }
    void setModified(bool modified) { m_modified = modified; }

private:
    QSet<QGraphicsItem*> m_itemsToDelete;
    bool m_modified = true;
};

#endif // WBCOREGRAPHICSSCENE_H
