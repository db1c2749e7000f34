/*
 * Converts points between a picture's own pixels and the frame that shows it; both directions use
 * the same rounded margin, so they undo each other up to rounding.
 */
#include "video/overlay/letterbox.h"

#include <cmath>

int roundAway(double v)
{
    return static_cast<int>(std::lround(v));
}

Letterbox Letterbox::of(const QSize& source, const QSize& display)
{
    Letterbox box;
    // Returns with valid still false, before a zero side could be divided by.
    if (source.width() <= 0 || source.height() <= 0 || display.width() <= 0 || display.height() <= 0)
        return box;
    const double sourceAspect = double(source.width()) / source.height();
    const double displayAspect = double(display.width()) / display.height();
    box.valid = true;
    box.horizontal = sourceAspect < displayAspect;
    // Equal aspects take the second branch with a margin of 0. Example: 1920 x 1080 in 960 x 600
    // is the wider one, so k = 2 and the offset is (600 * 2 - 1080) / 2 = 60 source pixels above
    // and below.
    if (box.horizontal) {
        box.k = double(source.height()) / display.height();
        box.offset = (display.width() * box.k - source.width()) * 0.5;
    } else {
        box.k = double(source.width()) / display.width();
        box.offset = (display.height() * box.k - source.height()) * 0.5;
    }
    return box;
}

int Letterbox::roundedOffset() const
{
    return roundAway(offset);
}

int Letterbox::truncatedOffset() const
{
    return static_cast<int>(offset);
}

QPoint Letterbox::toSource(const QPoint& p) const
{
    const int off = roundedOffset();
    if (horizontal)
        return QPoint(roundAway(p.x() * k - off), roundAway(p.y() * k));
    return QPoint(roundAway(p.x() * k), roundAway(p.y() * k - off));
}

QPoint Letterbox::toDisplay(const QPoint& s) const
{
    const int off = roundedOffset();
    if (horizontal)
        return QPoint(roundAway((s.x() + off) / k), roundAway(s.y() / k));
    return QPoint(roundAway(s.x() / k), roundAway((s.y() + off) / k));
}
