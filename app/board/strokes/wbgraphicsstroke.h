#ifndef WBGRAPHICSSTROKE_H
#define WBGRAPHICSSTROKE_H

#include "board/strokes/wbgeometry.h"

#include <QList>

class WbGraphicsPolygonItem;
class WbGraphicsScene;

// One pen stroke: the samples it received, the samples it drew and the
// polygons drawn for it. Its polygons share it; the last to leave deletes it.
class WbGraphicsStroke
{
public:
    explicit WbGraphicsStroke(WbGraphicsScene* scene = nullptr);
    ~WbGraphicsStroke();
    WbGraphicsStroke(const WbGraphicsStroke&) = delete;
    WbGraphicsStroke& operator=(const WbGraphicsStroke&) = delete;

    // Takes a pen sample; answers the samples to draw as the next piece.
    QList<WbStrokeSample> addPoint(const QPointF& point, qreal width, bool interpolate = true);

    void addPolygon(WbGraphicsPolygonItem* polygon);
    // Forgets the polygon; answers true when no polygon is left.
    bool removePolygon(WbGraphicsPolygonItem* polygon);
    const QList<WbGraphicsPolygonItem*>& polygons() const { return m_polygons; }
    const QList<WbStrokeSample>& receivedSamples() const { return m_received; }
    const QList<WbStrokeSample>& drawnSamples() const { return m_drawn; }
    WbGraphicsScene* scene() const { return m_scene; }
    QList<WbStrokeSample> drawnPoints() const { return m_drawn; }

    // A copy with fewer, longer polygons made through the scene; null for a
    // stroke of fewer than 3 drawn samples or one drawn on no scene.
    WbGraphicsStroke* simplify();

private:
    void thin();
    WbGraphicsPolygonItem* makePiece(const QList<WbStrokeSample>& samples,
                                     const QList<WbGraphicsPolygonItem*>& earlier) const;

    WbGraphicsScene* m_scene = nullptr;
    QList<WbGraphicsPolygonItem*> m_polygons;
    QList<WbStrokeSample> m_received;
    QList<WbStrokeSample> m_drawn;
};

#endif // WBGRAPHICSSTROKE_H
