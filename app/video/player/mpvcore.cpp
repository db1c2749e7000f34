/*
 * Forwards the player's calls to libmpv through the function table of MpvLibrary, holding the one
 * handle that create obtains. Without a handle, calls that return a status or a value answer
 * MPV_ERROR_UNINITIALIZED, and the others do nothing or return null. Values travel as QVariant and
 * are converted by the mpv::qt helpers.
 */
#include "video/player/mpvcore.h"

#include "video/player/mpvlibrary.h"
#include "video/player/mpvnode.h"

MpvClientCore::~MpvClientCore()
{
    terminateDestroy();
}

bool MpvClientCore::create()
{
    const MpvLibrary *api = MpvLibrary::get();
    // A library that cannot be loaded and a failed mpv_create look the same to the caller: false,
    // with no handle.
    m_mpv = api ? api->create() : nullptr;
    return m_mpv != nullptr;
}

int MpvClientCore::initialize()
{
    return m_mpv ? mpv_api().initialize(m_mpv) : MPV_ERROR_UNINITIALIZED;
}

int MpvClientCore::setOptionString(const QString& name, const QString& value)
{
    if (!m_mpv)
        return MPV_ERROR_UNINITIALIZED;
    return mpv_api().set_option_string(m_mpv, name.toUtf8().constData(), value.toUtf8().constData());
}

int MpvClientCore::setOption(const QString& name, const QVariant& value)
{
    return m_mpv ? mpv::qt::set_option_variant(m_mpv, name, value) : MPV_ERROR_UNINITIALIZED;
}

int MpvClientCore::setProperty(const QString& name, const QVariant& value)
{
    return m_mpv ? mpv::qt::set_property_variant(m_mpv, name, value) : MPV_ERROR_UNINITIALIZED;
}

int MpvClientCore::setPropertyAsync(const QString& name, const QVariant& value)
{
    return m_mpv ? mpv::qt::set_property_variant_async(m_mpv, name, value) : MPV_ERROR_UNINITIALIZED;
}

QVariant MpvClientCore::getProperty(const QString& name)
{
    // The error is wrapped in a QVariant, so callers test the result with is_error rather than for
    // an invalid value.
    if (!m_mpv)
        return QVariant::fromValue(mpv::qt::ErrorReturn(MPV_ERROR_UNINITIALIZED));
    return mpv::qt::get_property_variant(m_mpv, name);
}

QVariant MpvClientCore::command(const QVariantList& args)
{
    if (!m_mpv)
        return QVariant::fromValue(mpv::qt::ErrorReturn(MPV_ERROR_UNINITIALIZED));
    return mpv::qt::command_variant(m_mpv, args);
}

int MpvClientCore::commandAsync(const QVariantList& args)
{
    return m_mpv ? mpv::qt::command_variant_async(m_mpv, args) : MPV_ERROR_UNINITIALIZED;
}

int MpvClientCore::observe(const QString& name, mpv_format format)
{
    // Every observation uses reply id 0, so changes must be told apart by property name.
    return m_mpv ? mpv_api().observe_property(m_mpv, 0, name.toUtf8().constData(), format) : MPV_ERROR_UNINITIALIZED;
}

const mpv_event* MpvClientCore::waitEvent()
{
    // The zero timeout makes this a poll: with an empty queue it returns an MPV_EVENT_NONE event
    // at once instead of blocking.
    return m_mpv ? mpv_api().wait_event(m_mpv, 0) : nullptr;
}

void MpvClientCore::setWakeupCallback(void (*callback)(void*), void* context)
{
    if (m_mpv)
        mpv_api().set_wakeup_callback(m_mpv, callback, context);
}

void MpvClientCore::terminateDestroy()
{
    if (!m_mpv)
        return;
    // The callback is removed before the handle goes, so no wake-up reaches a context that its
    // owner may be tearing down.
    mpv_api().set_wakeup_callback(m_mpv, nullptr, nullptr);
    mpv_api().terminate_destroy(m_mpv);
    // Clearing the handle turns a second call, such as the destructor's after an explicit one,
    // into a no-op.
    m_mpv = nullptr;
}
