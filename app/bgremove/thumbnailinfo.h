#ifndef BGREMOVE_THUMBNAILINFO_H
#define BGREMOVE_THUMBNAILINFO_H

#include <QString>

// What one import tile shows and what the dialog reads back when committing.
struct ThumbnailInfo
{
    QString path; // the source path, or the error message of an invalid image
    QString text;
    int valid = -1; // 0 valid, -1 invalid
};

#endif // BGREMOVE_THUMBNAILINFO_H
