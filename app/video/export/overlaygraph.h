#ifndef VIDEO_EXPORT_OVERLAYGRAPH_H
#define VIDEO_EXPORT_OVERLAYGRAPH_H

#include "video/overlay/imageoverlayinfo.h"

#include <QString>
#include <QStringList>
#include <QVector>

// The extra ffmpeg inputs and the overlay filter graph of an add-watermark
// export. Every overlay goes in as a file of our own in `workDir` (p1.png,
// p2.gif, ...): never under the user's file name, which ffmpeg could read
// as a pattern or an option.
struct OverlayGraph
{
    QStringList inputArgs;  // "-ignore_loop 0" for GIFs, "-i <file>" per kept overlay
    QString graph;          // empty when no overlay is kept
    QStringList files;      // the files written into workDir

    static OverlayGraph build(const QVector<ImageOverlayInfo>& overlays, const QString& workDir);
    // (100 - transparency) / 100 in ffmpeg's notation: "1", "0.7", "0.35".
    static QString alphaText(int transparency);
};

#endif // VIDEO_EXPORT_OVERLAYGRAPH_H
