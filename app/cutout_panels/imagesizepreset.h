#ifndef CUTOUT_PANELS_IMAGESIZEPRESET_H
#define CUTOUT_PANELS_IMAGESIZEPRESET_H

#include <QSize>
#include <QString>

// One tile of the resize panel's preset catalogue.
struct ImageSizePreset
{
    QString logo;
    QString name; // shown as is in every language
    QSize size;
    QString type; // usage-event name; empty for ID photos
};

#endif // CUTOUT_PANELS_IMAGESIZEPRESET_H
