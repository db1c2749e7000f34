/*
 * Declares the z bookkeeping for layered scene items. Each band in m_layers carries its own moving
 * mark, so calls for one layer continue the same count, while m_scene is used only for reordering.
 */
#ifndef WBZLAYERCONTROLLER_H
#define WBZLAYERCONTROLLER_H

#include <QMap>
#include <QObject>

class QGraphicsItem;
class QGraphicsScene;

// Hands out z values inside fixed bands per layer and reorders items within
// their own layer.
class WbZLayerController : public QObject
{
    Q_OBJECT
public:
    struct ItemLayerTypeData {
        double bottom = 0;
        double top = 0;
        // Last value handed out or raised to; it starts at bottom, so bottom itself is not handed
        // out.
        double current = 0;
        double step = 1;
    };

    enum Destination { Up = 0, Down = 1, Top = 2, Bottom = 3 };

    static constexpr double errorZLevelValue = -20000001.0;

    explicit WbZLayerController(QGraphicsScene* scene);

    double generateZLevel(QGraphicsItem* item);
    double generateZLevel(int layer);
    int layerType(QGraphicsItem* item) const;
    void shiftStoredZValue(QGraphicsItem* item, double z);
    double changeZLevelOrder(QGraphicsItem* item, int destination);

    // Answers a copy; an unknown layer gives bounds of 0 and step 1.
    ItemLayerTypeData layerData(int layer) const { return m_layers.value(layer); }

private:
    void addLayer(int layer, double bottom, double top);
    static double ownZ(const QGraphicsItem* item);
    void moveToBottom(QGraphicsItem* item, int layer, QList<QGraphicsItem*> entries);

    QMap<int, ItemLayerTypeData> m_layers;
    // Not owned; when null, changeZLevelOrder() answers errorZLevelValue.
    QGraphicsScene* m_scene = nullptr;
};

#endif // WBZLAYERCONTROLLER_H
