#ifndef TESK_CORE_VOLUME_SPACE_H
#define TESK_CORE_VOLUME_SPACE_H

#include "tesk_core_global.h"

#include <QString>

// What check_disk_has_free_space learns about the volume holding a folder.
struct VolumeSpace
{
    bool valid = false;
    qint64 bytesTotal = 0;
    qint64 bytesAvailable = 0;
    QString displayName;
};

using VolumeSpaceProbe = VolumeSpace (*)(const QString& dir);

// The volume of the folder as QStorageInfo reports it.
TESK_CORE_EXPORT VolumeSpace volume_space(const QString& dir);

// Replaces how check_disk_has_free_space reads a volume, so the free-space
// figure can be set in tests; nullptr restores volume_space. Returns the
// probe in use before.
TESK_CORE_EXPORT VolumeSpaceProbe set_volume_space_probe(VolumeSpaceProbe probe);

#endif // TESK_CORE_VOLUME_SPACE_H
