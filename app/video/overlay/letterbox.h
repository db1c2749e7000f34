#ifndef VIDEO_OVERLAY_LETTERBOX_H
#define VIDEO_OVERLAY_LETTERBOX_H

#include <QPoint>
#include <QSize>

// A picture of `source` pixels shown aspect-kept and centred in a frame of
// `display` pixels. `k` is source pixels per display pixel; the offset is the
// letterbox margin in source pixels along the axis that has one.
struct Letterbox
{
    double k = 1.0;
    double offset = 0.0;      // source pixels, not rounded
    bool horizontal = false;  // the margin lies left and right
    bool valid = false;       // both frames have two positive sides

    static Letterbox of(const QSize& source, const QSize& display);

    int roundedOffset() const;
    int truncatedOffset() const;

    QPoint toSource(const QPoint& display) const;
    QPoint toDisplay(const QPoint& source) const;
};

// Rounds to the nearest integer, halves away from zero.
int roundAway(double v);

#endif // VIDEO_OVERLAY_LETTERBOX_H
