/*
 * Adds owner read and write to a file's present permissions and leaves the other bits alone.
 */
#include "platform/file_attributes.h"

#include <QFile>

namespace platform {

bool make_file_attributes_normal(const QString& path)
{
    QFile file(path);
    if (!file.exists())
        return false;
    return file.setPermissions(file.permissions() | QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

} // namespace platform
