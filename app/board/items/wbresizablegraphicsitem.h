#ifndef WBRESIZABLEGRAPHICSITEM_H
#define WBRESIZABLEGRAPHICSITEM_H

#include <QSizeF>

// An item resized by width and height instead of by scaling (texts).
class WbResizableGraphicsItem
{
public:
    virtual ~WbResizableGraphicsItem() = default;
    virtual void resize(qreal width, qreal height) = 0;
    virtual void resize(const QSizeF& size) { resize(size.width(), size.height()); }
    virtual QSizeF size() const = 0;

protected:
    WbResizableGraphicsItem() = default;
};

#endif // WBRESIZABLEGRAPHICSITEM_H
