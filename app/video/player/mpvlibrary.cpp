/*
 * Loads libmpv at run time and fills a table with the addresses of its functions. The first
 * MpvLibrary::get does the work under a mutex and records the outcome; later calls just return it.
 * Code holding a handle reaches the same table through mpv_api.
 */
#include "video/player/mpvlibrary.h"

#include <QDebug>
#include <QLibrary>
#include <QMutex>
#include <QMutexLocker>

namespace {

// Fn is deduced from the table field, so the resolved address is cast to exactly that function's
// signature.
template <typename Fn>
bool bind(QLibrary &library, const char *name, Fn &slot)
{
    slot = reinterpret_cast<Fn>(library.resolve(name));
    return slot != nullptr;
}

bool loadInto(MpvLibrary &api)
{
    // Kept loaded for the life of the process: players may live until exit.
    static QLibrary library;
    // Version 2 is preferred; 1 is tried only when 2 does not load.
    for (int version : {2, 1}) {
        library.setFileNameAndVersion(QStringLiteral("mpv"), version);
        if (library.load())
            break;
    }
    if (!library.isLoaded()) {
        qWarning().noquote() << "libmpv cannot be loaded:" << library.errorString();
        return false;
    }
    // The chain stops at the first missing name and leaves later fields null. The half-filled
    // table is not handed out, because get then returns null.
    const bool complete = bind(library, "mpv_create", api.create)
        && bind(library, "mpv_initialize", api.initialize)
        && bind(library, "mpv_terminate_destroy", api.terminate_destroy)
        && bind(library, "mpv_set_option", api.set_option)
        && bind(library, "mpv_set_option_string", api.set_option_string)
        && bind(library, "mpv_set_property", api.set_property)
        && bind(library, "mpv_set_property_async", api.set_property_async)
        && bind(library, "mpv_get_property", api.get_property)
        && bind(library, "mpv_command_node", api.command_node)
        && bind(library, "mpv_command_node_async", api.command_node_async)
        && bind(library, "mpv_free_node_contents", api.free_node_contents)
        && bind(library, "mpv_observe_property", api.observe_property)
        && bind(library, "mpv_wait_event", api.wait_event)
        && bind(library, "mpv_set_wakeup_callback", api.set_wakeup_callback)
        && bind(library, "mpv_render_context_create", api.render_context_create)
        && bind(library, "mpv_render_context_set_update_callback", api.render_context_set_update_callback)
        && bind(library, "mpv_render_context_render", api.render_context_render)
        && bind(library, "mpv_render_context_free", api.render_context_free);
    if (!complete)
        qWarning() << "libmpv lacks an entry point the player needs";
    return complete;
}

} // namespace

const MpvLibrary *MpvLibrary::get()
{
    static QMutex mutex;
    static MpvLibrary api;
    static int state = 0; // 0 not tried, 1 loaded, -1 failed
    QMutexLocker lock(&mutex);
    // A failure is remembered too, so a missing library is searched for and warned about once per
    // process. The table is not written again after this step, so callers may read it without the
    // lock.
    if (state == 0)
        state = loadInto(api) ? 1 : -1;
    return state == 1 ? &api : nullptr;
}

const MpvLibrary &mpv_api()
{
    // This table holds null pointers only, so a call through it would crash; callers need a
    // handle, which proves that loading succeeded.
    static const MpvLibrary none;
    const MpvLibrary *api = MpvLibrary::get();
    return api ? *api : none;
}
