/*
 * Supplies a base that is independent of QGraphicsItem, so code holding one type reaches the other
 * with dynamic_cast.
 */
#ifndef WBITEM_H
#define WBITEM_H

#include <QUrl>
#include <QUuid>

class WbGraphicsScene;

// Identity, source and copying shared by every board item and the scene.
class WbItem
{
public:
    // Virtual because copies are handed around as WbItem pointers and may be deleted through them.
    virtual ~WbItem();

    virtual QUuid uuid() const { return m_uuid; }
    virtual void setUuid(const QUuid& uuid) { m_uuid = uuid; }
    virtual int renderMode() const { return m_renderMode; }
    virtual void setRenderMode(int mode) { m_renderMode = mode; }
    virtual void setCacheMode(int mode) { m_cacheMode = mode; }
    // Returns a new object that the caller must place or delete.
    virtual WbItem* clone() const = 0;
    virtual void copyParametersTo(WbItem* copy) const = 0;
    virtual WbGraphicsScene* boardScene() const { return nullptr; }
    virtual QUrl sourceUrl() const { return m_sourceUrl; }
    virtual void setSourceUrl(const QUrl& url) { m_sourceUrl = url; }

    int cacheMode() const { return m_cacheMode; }

protected:
    // Protected construction and copying keep outsiders from slicing an item; a member-wise copy
    // also duplicates the uuid.
    WbItem() = default;
    WbItem(const WbItem&) = default;
    WbItem& operator=(const WbItem&) = default;

private:
    QUuid m_uuid;
    int m_renderMode = 0;
    QUrl m_sourceUrl;
    int m_cacheMode = 1;
};

#endif // WBITEM_H
