/*
 * Smooths incoming pen samples into drawable pieces and can later rebuild a finished stroke from
 * fewer polygons. addPoint() keeps the raw samples apart from the drawn ones, because each new
 * curve is shaped by the raw points but continues from the last drawn width. simplify() thins a
 * copy of the drawn samples, cuts them at corners and has makePiece() turn each group into an item
 * through the scene. The new items then share a new stroke, and the old one stays unchanged.
 */
#include "board/strokes/wbgraphicsstroke.h"

#include "board/scene/wbgraphicsscene.h"
#include "board/strokes/wbgraphicspolygonitem.h"

#include <QtMath>

namespace {
constexpr unsigned kCurveSteps = 10;
constexpr double kStraightTolerance = 2.0;
constexpr double kWidthRatioLimit = 2.0;
constexpr double kCutAngle = 150.0;
constexpr int kTranslucentPieceLength = 20;

// Tells whether k can be dropped between a and s. A bend of 1.5 degrees passes and one of 2 does
// not; widths 4 and 7 pass, 4 and 8 do not. Coinciding points count as straight.
bool nearlyStraight(const WbStrokeSample& a, const WbStrokeSample& k, const WbStrokeSample& s)
{
    if (qAbs(180.0 - WbGeometry::angle(a.first, k.first, s.first)) >= kStraightTolerance)
        return false;
    const qreal larger = qMax(a.second, k.second);
    const qreal smaller = qMin(a.second, k.second);
    // A zero width never passes: such a sample stays.
    return smaller > 0 && larger / smaller < kWidthRatioLimit;
}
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
    // Without interpolation the piece is a plain segment from the last received sample.
    if (!interpolate) {
        const WbStrokeSample last = m_received.last();
        m_received.append(sample);
        m_drawn.append(sample);
        return {last, sample};
    }
    if (m_received.size() == 1) {
        const WbStrokeSample first = m_received.first();
        // Drawing stops halfway so that the next curve can start there: (0,0) with width 2 and
        // (10,0) with width 4 give (5,0) with width 3.
        const WbStrokeSample middle((first.first + point) / 2, (first.second + width) / 2);
        m_received.append(sample);
        m_drawn.append(middle);
        return {first, middle};
    }
    const QPointF b = m_received.at(m_received.size() - 2).first;
    const QPointF c = m_received.last().first;
    // Runs from midpoint to midpoint with the middle sample as control, so consecutive curves meet
    // in the same direction. After (0,0) and (10,0), the point (10,10) gives a curve from (5,0) to
    // (10,5).
    const QList<QPointF> curve = WbGeometry::quadraticBezier((b + c) / 2, c, (c + point) / 2, kCurveSteps);
    const qreal g = m_drawn.last().second;
    QList<WbStrokeSample> pieces;
    // Width grows evenly from the last drawn one: from 3 to 6, the sixth of the 11 samples has
    // 4.5.
    for (int k = 0; k < curve.size(); ++k)
        pieces.append(WbStrokeSample(curve.at(k), g + (qreal(k) / kCurveSteps) * (width - g)));
    // The curve starts where the last piece ended; dropping the old sample avoids a double.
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

// On true the caller has to delete the stroke, as leaveStroke() does.
bool WbGraphicsStroke::removePolygon(WbGraphicsPolygonItem* polygon)
{
    m_polygons.removeAll(polygon);
    return m_polygons.isEmpty();
}

// Drops samples on nearly straight runs. After a removal the next sample moves into the same index
// and is tested against the same anchor, so four equal samples in a row shrink to the first and
// last. Both ends of the stroke always stay.
void WbGraphicsStroke::thin()
{
    int anchor = 0;
    while (m_drawn.size() - anchor - 1 >= 2) {
        int candidate = anchor + 1;
        while (candidate + 1 < m_drawn.size()
               && nearlyStraight(m_drawn.at(anchor), m_drawn.at(candidate), m_drawn.at(candidate + 1)))
            m_drawn.removeAt(candidate);
        if (candidate == m_drawn.size() - 1)
            break;
        anchor = candidate;
    }
}

// Needs a scene, which simplify() checks beforehand.
WbGraphicsPolygonItem* WbGraphicsStroke::makePiece(const QList<WbStrokeSample>& samples,
                                                   const QList<WbGraphicsPolygonItem*>& earlier) const
{
    WbGraphicsPolygonItem* item = m_scene->polygonToPolygonItem(WbGeometry::curveToPolygon(samples, true, true));
    if (item->brush().isOpaque())
        return item;
    // Translucent pieces must not darken where they overlap the ones before.
    for (WbGraphicsPolygonItem* previous : earlier) {
        if (!previous->boundingRect().intersects(item->boundingRect()))
            continue;
        // Neighbouring pieces share their cut sample, so their round caps overlap there.
        const QPolygonF rest = item->polygon().subtracted(previous->polygon());
        if (rest != item->polygon()) {
            item->setPolygon(rest);
            item->setBuiltFromLine(false);
        }
    }
    return item;
}

WbGraphicsStroke* WbGraphicsStroke::simplify()
{
    if (m_drawn.size() < 3 || !m_scene)
        return nullptr;
    // A scratch stroke, so that thinning leaves this stroke's own samples alone.
    WbGraphicsStroke copy;
    copy.m_drawn = m_drawn;
    copy.thin();
    const QList<WbStrokeSample>& samples = copy.m_drawn;

    const bool translucent = !m_polygons.isEmpty() && m_polygons.first()->brush().color().alphaF() != 1.0;
    QList<WbGraphicsPolygonItem*> pieces;
    QList<WbStrokeSample> group;
    for (int i = 0; i < samples.size(); ++i) {
        group.append(samples.at(i));
        // The size check ensures a previous sample exists, and the last sample has no next one to
        // form an angle with.
        bool cut = group.size() > 1 && i < samples.size() - 1
                   && qAbs(WbGeometry::angle(samples.at(i - 1).first, samples.at(i).first,
                                             samples.at(i + 1).first)) < kCutAngle;
        // 50 translucent samples without corners give pieces of 20, 20 and 12 samples, as each cut
        // sample is used twice.
        if (translucent && group.size() % kTranslucentPieceLength == 0)
            cut = true;
        if (!cut)
            continue;
        pieces.append(makePiece(group, pieces));
        group.clear();
        // The next piece begins at the cut sample, so no gap opens between them.
        group.append(samples.at(i));
    }
    if (!group.isEmpty())
        pieces.append(makePiece(group, pieces));

    auto* simplified = new WbGraphicsStroke();
    simplified->m_drawn = samples;
    for (WbGraphicsPolygonItem* piece : qAsConst(pieces)) {
        // QPolygonF carries no fill rule; under the odd-even default, places where an outline
        // crosses itself could show as holes.
        piece->setFillRule(Qt::WindingFill);
        // From here the pieces own the new stroke together, and deleting the last of them deletes
        // it.
        piece->setStroke(simplified);
    }
    return simplified;
}
