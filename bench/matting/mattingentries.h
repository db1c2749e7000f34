// The cut-out entry points of libpicturemill.so, loaded from the bench's own
// folder as the program loads them.
#pragma once

#include "picturemill_api.h"

#include <cstdio>
#include <dlfcn.h>
#include <filesystem>

struct MattingEntries
{
    PmMattingByAliApi matting = nullptr;
    PmSetImageMattingResultCallback setCallback = nullptr;
    PmInitCachePath setCache = nullptr;

    // False, with the reason on stderr, when the library or an entry point is missing.
    bool load()
    {
        const std::filesystem::path folder = std::filesystem::canonical("/proc/self/exe").parent_path();
        void* lib = dlopen((folder / "libpicturemill.so").c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!lib) {
            std::fprintf(stderr, "cannot load libpicturemill.so: %s\n", dlerror());
            return false;
        }
        matting = reinterpret_cast<PmMattingByAliApi>(dlsym(lib, "mattingByAliApi"));
        setCallback = reinterpret_cast<PmSetImageMattingResultCallback>(dlsym(lib, "setImageMattingResultCallback"));
        setCache = reinterpret_cast<PmInitCachePath>(dlsym(lib, "initCachePath"));
        if (!matting || !setCallback || !setCache) {
            std::fprintf(stderr, "libpicturemill.so lacks an entry point\n");
            return false;
        }
        return true;
    }
};
