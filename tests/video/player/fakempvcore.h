/*
 * Stands in for the mpv core so that player code can be tested without a real one. Properties,
 * options and commands passed to the core are appended to a FakeMpvLog, which the test owns and
 * also uses to set answers and failures. Events go the other way: the test queues them and
 * waitEvent() hands them out in order. No wakeup is ever called, so the test itself has to make
 * the player fetch them.
 */
#ifndef TESTS_VIDEO_PLAYER_FAKEMPVCORE_H
#define TESTS_VIDEO_PLAYER_FAKEMPVCORE_H

// A core that records what the player sends and hands out queued events.

#include "video/player/mpvcore.h"
#include "video/player/mpvnode.h"

#include <QList>
#include <QPair>
#include <QQueue>
#include <QVariantList>
#include <QVariantMap>

struct FakeMpvLog
{
    QList<QPair<QString, QVariant>> properties;
    QList<QPair<QString, QString>> options;
    QList<QVariantList> commands;
    QVariantMap readable;          // answers of getProperty
    // Only a negative value counts as an error; zero or above means success.
    int commandError = 0;          // error code of every command
    bool failCreate = false;
    int initializeResult = 0;
    int terminated = 0;
};

class FakeMpvCore : public MpvCore
{
public:
    explicit FakeMpvCore(FakeMpvLog* log) : m_log(log) {}

    // Copies the event but not what its data pointer refers to, which has to stay valid until the
    // event is handled.
    void queue(const mpv_event& event) { m_events.enqueue(event); }

    bool create() override
    {
        m_exists = !m_log->failCreate;
        return m_exists;
    }
    int initialize() override { return m_log->initializeResult; }
    bool exists() const override { return m_exists; }
    int setOptionString(const QString& name, const QString& value) override
    {
        m_log->options.append({name, value});
        return 0;
    }
    int setOption(const QString&, const QVariant&) override { return 0; }
    int setProperty(const QString& name, const QVariant& value) override
    {
        m_log->properties.append({name, value});
        return 0;
    }
    // Recorded like a synchronous call, so the log does not tell the two apart.
    int setPropertyAsync(const QString& name, const QVariant& value) override { return setProperty(name, value); }
    QVariant getProperty(const QString& name) override
    {
        if (!m_log->readable.contains(name))
            return QVariant::fromValue(mpv::qt::ErrorReturn(MPV_ERROR_PROPERTY_NOT_FOUND));
        return m_log->readable.value(name);
    }
    QVariant command(const QVariantList& args) override
    {
        m_log->commands.append(args);
        if (m_log->commandError < 0)
            return QVariant::fromValue(mpv::qt::ErrorReturn(m_log->commandError));
        return QVariant();
    }
    int commandAsync(const QVariantList& args) override
    {
        m_log->commands.append(args);
        return m_log->commandError < 0 ? m_log->commandError : 0;
    }
    int observe(const QString&, mpv_format) override { return 0; }
    // The returned event is overwritten by a later call, so it has to be used before then.
    const mpv_event* waitEvent() override
    {
        if (m_events.isEmpty()) {
            m_none.event_id = MPV_EVENT_NONE;
            return &m_none;
        }
        m_current = m_events.dequeue();
        return &m_current;
    }
    void setWakeupCallback(void (*)(void*), void*) override {}
    void terminateDestroy() override
    {
        // Only an existing core is counted, so a second call leaves the count at 1.
        if (m_exists)
            ++m_log->terminated;
        m_exists = false;
    }
    mpv_handle* handle() override { return nullptr; }

private:
    FakeMpvLog* m_log;
    bool m_exists = false;
    QQueue<mpv_event> m_events;
    mpv_event m_current{};
    mpv_event m_none{};
};

#endif // TESTS_VIDEO_PLAYER_FAKEMPVCORE_H
