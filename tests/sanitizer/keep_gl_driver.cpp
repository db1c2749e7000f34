// Linked into the tests that run on a virtual X server, in the sanitized
// builds only. Qt closes the display at exit, which unloads Mesa's GL driver
// before the program ends. Two sanitizers trip over that:
// - LeakSanitizer: the driver keeps a few blocks for the whole process in
//   statics of its own (the heap of its generated vertex code); with the
//   statics gone the blocks read as leaked, and their stack points into a
//   library no longer there, which no suppression can name.
// - ThreadSanitizer ends the program when a library its called_from_lib
//   suppressions matched is unloaded.
// Held loaded, the driver stays as it was while the program ran.
// libXext, which Mesa's GLX library brings and takes away, is held too: its
// record of a display (XextAddDisplay), freed only when the display is
// closed, which a lost display never is, can then be named in lsan.supp.
#include <dlfcn.h>

namespace {

[[maybe_unused]] const bool glDriverHeld = [] {
    // The same files Mesa's loaders open, so their later loads find these.
    dlopen(VANTORIX_GL_DRIVER_DIR "/swrast_dri.so", RTLD_NOW | RTLD_GLOBAL | RTLD_NODELETE);
    dlopen("libXext.so.6", RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    return true;
}();

} // namespace
