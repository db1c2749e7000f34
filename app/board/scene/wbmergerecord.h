#ifndef WBMERGERECORD_H
#define WBMERGERECORD_H

#include <QImage>
#include <QRectF>
#include <QString>

// One finished brush stroke kept for merging: its mask, mode and place.
struct WbMergeRecord
{
    int kind = 0;
    QImage mask;
    bool undone = false;
    bool valid = true;
    QRectF place;
    bool scribble = false;
    QString fileA;
    QString fileB;

    bool isActive() const { return valid && !undone; }
};

#endif // WBMERGERECORD_H
