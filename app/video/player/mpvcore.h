#ifndef VIDEO_PLAYER_MPVCORE_H
#define VIDEO_PLAYER_MPVCORE_H

#include <mpv/client.h>

#include <QString>
#include <QVariant>

// The calls the player makes into libmpv's client interface. The real one
// talks to libmpv; tests put a recording stand-in in its place.
class MpvCore
{
public:
    virtual ~MpvCore() = default;

    virtual bool create() = 0;
    virtual int initialize() = 0;
    virtual bool exists() const = 0;
    virtual int setOptionString(const QString& name, const QString& value) = 0;
    virtual int setOption(const QString& name, const QVariant& value) = 0;
    virtual int setProperty(const QString& name, const QVariant& value) = 0;
    // Queues the change without waiting for the player's thread.
    virtual int setPropertyAsync(const QString& name, const QVariant& value) = 0;
    // The value, or an mpv::qt::ErrorReturn.
    virtual QVariant getProperty(const QString& name) = 0;
    virtual QVariant command(const QVariantList& args) = 0;
    // Queues a command without waiting for the player's thread; a negative
    // value when libmpv refuses it at once.
    virtual int commandAsync(const QVariantList& args) = 0;
    virtual int observe(const QString& name, mpv_format format) = 0;
    virtual const mpv_event* waitEvent() = 0;
    virtual void setWakeupCallback(void (*callback)(void*), void* context) = 0;
    virtual void terminateDestroy() = 0;
    // The handle the render context attaches to; null for stand-ins.
    virtual mpv_handle* handle() = 0;
};

// libmpv itself.
class MpvClientCore : public MpvCore
{
public:
    ~MpvClientCore() override;

    bool create() override;
    int initialize() override;
    bool exists() const override { return m_mpv != nullptr; }
    int setOptionString(const QString& name, const QString& value) override;
    int setOption(const QString& name, const QVariant& value) override;
    int setProperty(const QString& name, const QVariant& value) override;
    int setPropertyAsync(const QString& name, const QVariant& value) override;
    QVariant getProperty(const QString& name) override;
    QVariant command(const QVariantList& args) override;
    int commandAsync(const QVariantList& args) override;
    int observe(const QString& name, mpv_format format) override;
    const mpv_event* waitEvent() override;
    void setWakeupCallback(void (*callback)(void*), void* context) override;
    void terminateDestroy() override;
    mpv_handle* handle() override { return m_mpv; }

private:
    mpv_handle* m_mpv = nullptr;
};

#endif // VIDEO_PLAYER_MPVCORE_H
