#include "platform/system_fonts.h"

#include <fontconfig/fontconfig.h>

void load_system_font_config()
{
    // Qt's font database calls FcInit itself; a second call finds it done.
    FcInit();
}
