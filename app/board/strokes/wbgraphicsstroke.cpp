#include "board/strokes/wbgraphicsstroke.h"

#include "board/strokes/wbgraphicspolygonitem.h"

namespace {
constexpr unsigned kCurveSteps = 10;
}

WbGraphicsStroke::WbGraphicsStroke(WbGraphicsScene* scene)
    : m_scene(scene)
{
}

WbGraphicsStroke::~WbGraphicsStroke()
{
    // Polygons still pointing here must not come back to a gone stroke.
    const QList<WbGraphicsPolygonItem*> polygons = m_polygons;
    m_polygons.clear();
    for (WbGraphicsPolygonItem* polygon : polygons)
        polygon->forgetStroke(this);
}

QList<WbStrokeSample> WbGraphicsStroke::addPoint(const QPointF& point, qreal width, bool interpolate)
{
    const WbStrokeSample sample(point, width);
    if (m_received.isEmpty()) {
        m_received.append(sample);
        m_drawn.append(sample);
        return {sample};
    }
    if (!interpolate) {
        const WbStrokeSample last = m_received.last();
        m_received.append(sample);
        m_drawn.append(sample);
        return {last, sample};
    }
    if (m_received.size() == 1) {
        const WbStrokeSample first = m_received.first();
        const WbStrokeSample middle((first.first + point) / 2, (first.second + width) / 2);
        m_received.append(sample);
        m_drawn.append(middle);
        return {first, middle};
    }
    const QPointF b = m_received.at(m_received.size() - 2).first;
    const QPointF c = m_received.last().first;
    const QList<QPointF> curve = WbGeometry::quadraticBezier((b + c) / 2, c, (c + point) / 2, kCurveSteps);
    const qreal g = m_drawn.last().second;
    QList<WbStrokeSample> pieces;
    for (int k = 0; k < curve.size(); ++k)
        pieces.append(WbStrokeSample(curve.at(k), g + (qreal(k) / kCurveSteps) * (width - g)));
    if (!pieces.isEmpty() && pieces.first().first == m_drawn.last().first)
        m_drawn.removeLast();
    m_drawn.append(pieces);
    m_received.append(sample);
    return pieces;
}

void WbGraphicsStroke::addPolygon(WbGraphicsPolygonItem* polygon)
{
    if (polygon && !m_polygons.contains(polygon))
        m_polygons.append(polygon);
}

bool WbGraphicsStroke::removePolygon(WbGraphicsPolygonItem* polygon)
{
    m_polygons.removeAll(polygon);
    return m_polygons.isEmpty();
}
