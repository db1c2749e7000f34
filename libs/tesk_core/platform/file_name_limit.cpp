/*
 * Asks the file system for its name limit, capped at 255 bytes.
 */
#include "platform/file_name_limit.h"

#include <QFile>

#include <unistd.h>

namespace platform {

namespace {

constexpr long kCommonNameLimit = 255;

} // namespace

int file_name_limit_bytes(const QString& folder)
{
    const long limit = ::pathconf(QFile::encodeName(folder).constData(), _PC_NAME_MAX);
    // pathconf gives -1 both on error and for no fixed limit.
    if (limit <= 0 || limit > kCommonNameLimit)
        return int(kCommonNameLimit);
    return int(limit);
}

} // namespace platform
