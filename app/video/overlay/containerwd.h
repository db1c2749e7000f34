#ifndef VIDEO_OVERLAY_CONTAINERWD_H
#define VIDEO_OVERLAY_CONTAINERWD_H

#include "video/overlay/imageoverlayinfo.h"

#include <QPoint>
#include <QRect>
#include <QVariant>
#include <QVector>
#include <QWidget>

class TContainer;

// Transparent surface laid exactly over a picture shown at screen size. It
// owns the movable items (regions, texts, images), paints them, keeps them in
// step with its own size and hands their source-pixel geometry to exports.
class ContainerWd : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kMaxRegions = 10;

    explicit ContainerWd(QWidget* parent = nullptr);

    // kind: 0 region (value: QRect in surface coordinates), 1 text, 2 image (value: path).
    void addItem(const QVariant& value, int kind);
    void addRegion();
    void addTextItem();
    void addImageItem(const QString& path);
    void clearItems();
    int itemCount() const { return items.size(); }
    QVector<TContainer*> itemList() const { return items; }
    QVector<ImageOverlayInfo> overlayItems() const;
    QVector<QRect> regionRects() const;

    // A new picture is on its way: until its size is known, items the user
    // adds wait (a drawn region stays outlined) instead of being refused.
    void expectSource();
    // The picture's size in source pixels; the waiting items are placed on
    // it. An empty size (no picture) drops them.
    void setSourceSize(QSize size);

    int sourceWidth = 0;
    int sourceHeight = 0;
    bool regionDrawingEnabled = true;

public slots:
    void onDeleteTContainer(TContainer* tcontainer);
    void clearAllFocus();

signals:
    void sWidgetCount(int count);
    void sOpenFile(QString fileName);
    // An item was moved, resized or restyled by the user.
    void sItemsEdited();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    struct Waiting
    {
        QVariant value;
        int kind = 0;
    };

    TContainer* createItem(const QVariant& value, int kind, int id);
    void holdUntilSized(const QVariant& value, int kind);
    QRect keptOnPicture(QRect region) const;
    bool atLimit() const { return items.size() + waiting.size() >= kMaxRegions; }
    void showLimitToast();

    int idCounter = 0;
    QVector<TContainer*> items;
    // Added before the picture's size was known; regions in the parent's
    // coordinates, as the surface moves onto the picture meanwhile.
    QVector<Waiting> waiting;
    bool awaitingSource = false;
    QPoint pressPoint;
    QPoint currentPoint;
    bool dragging = false;
};

#endif // VIDEO_OVERLAY_CONTAINERWD_H
