#ifndef VIDEO_OVERLAY_IMAGEOVERLAYINFO_H
#define VIDEO_OVERLAY_IMAGEOVERLAYINFO_H

#include <QImage>
#include <QRect>
#include <QString>

// One overlay burnt into a video: produced by the overlay surface, consumed
// by the add-watermark export.
struct ImageOverlayInfo
{
    QString path;          // the file the image came from; empty for a text
    QImage image;          // the overlay as a picture (a text item: its rendered text)
    QRect rect;            // source-video pixels; may stick out of the frame
    int transparency = 0;  // percent, 0 opaque .. 100 invisible
};

#endif // VIDEO_OVERLAY_IMAGEOVERLAYINFO_H
