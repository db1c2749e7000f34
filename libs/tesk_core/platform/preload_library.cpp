#include "platform/preload_library.h"

#include <QFile>

#include <dlfcn.h>

namespace platform {

bool preload_library(const QString& path)
{
    // Held for good: the handle may be closed, the library stays.
    void* handle = ::dlopen(QFile::encodeName(path).constData(), RTLD_LAZY | RTLD_LOCAL | RTLD_NODELETE);
    if (!handle)
        return false;
    ::dlclose(handle);
    return true;
}

} // namespace platform
