#ifndef PHOTODATA_H
#define PHOTODATA_H

#include <QMetaType>
#include <QString>

// One photo found by the image search, passed around by pointer (also in
// item data, hence the registered pointer type).
struct PhotoData
{
    QString id;
    QString localFile;
    QString url;
    bool local = false;
    QString eventName;

    // Registers "PhotoData *" so the pointer travels in QVariant and queued calls.
    static void registerMetaType();
};

Q_DECLARE_METATYPE(PhotoData*)

#endif // PHOTODATA_H
