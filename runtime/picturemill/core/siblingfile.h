// Where the picture libraries find each other: next to the binary that asks,
// never on the search path.
#pragma once

#include <dlfcn.h>

#include <string>

namespace picturemill {

// The file called name in the folder of the binary holding anchor (any
// address inside it); the bare name when that folder cannot be told.
inline std::string siblingFile(const void* anchor, const char* name)
{
    Dl_info info;
    if (::dladdr(anchor, &info) == 0 || !info.dli_fname)
        return name;
    const std::string self = info.dli_fname;
    const std::string::size_type slash = self.rfind('/');
    return slash == std::string::npos ? std::string(name) : self.substr(0, slash + 1) + name;
}

} // namespace picturemill
