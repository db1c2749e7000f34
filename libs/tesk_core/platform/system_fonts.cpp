#include "platform/system_fonts.h"

#include <fontconfig/fontconfig.h>

#include <mutex>

namespace {

// FcInit reads the configuration and, since fontconfig 2.14, also every
// template of the distribution's conf.avail (for fc-conflist's listing):
// a third of its time, and nothing a program's font matching uses.
bool load_configuration_only()
{
    FcConfig *config = FcConfigCreate();
    if (!config)
        return false;
    const bool ready = FcConfigParseAndLoad(config, nullptr, FcTrue) && FcConfigBuildFonts(config)
                       && FcConfigSetCurrent(config);
    // The current configuration holds a reference of its own.
    FcConfigDestroy(config);
    return ready;
}

} // namespace

void load_system_font_config()
{
    static std::once_flag once;
    std::call_once(once, [] {
        // Without a readable configuration FcInit builds its fallback one.
        if (!load_configuration_only())
            FcInit();
    });
}
