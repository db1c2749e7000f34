#include "media/mediacheck.h"

#include "media/media_tools.h"
#include "platform/process_priority.h"

#include <QDebug>
#include <QProcess>

struct MediaCheck::Private
{
    QProcess proc;
    int exitCode = 0;
    bool validMedia = true;
};

MediaCheck::MediaCheck(QObject* parent)
    : QObject(parent)
    , d(new Private)
{
    connect(&d->proc, &QProcess::started, this, &MediaCheck::m_proc_started);
    connect(&d->proc, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this,
            [this](int exitCode, QProcess::ExitStatus status) {
                // A crashed ffmpeg reports 0 as its code; it must not pass for a completed check.
                m_proc_finished(status == QProcess::CrashExit ? -1 : exitCode);
            });
}

MediaCheck::~MediaCheck()
{
    stop();
}

bool MediaCheck::start(const QString& file)
{
    if (d->proc.state() != QProcess::NotRunning)
        return false;
    d->proc.setProcessChannelMode(QProcess::SeparateChannels);
    d->proc.setReadChannel(QProcess::StandardError);
    d->proc.start(media_tool_path(QStringLiteral("ffmpeg")),
                  {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-i"), media_tool_input(file)},
                  QIODevice::ReadWrite);
    return d->proc.waitForStarted(3000);
}

bool MediaCheck::run(const QString& file, int msecs)
{
    if (!start(file))
        return false;
    if (d->proc.state() != QProcess::Running)
        return false;
    if (!d->proc.waitForFinished(msecs))
        return false;
    return d->exitCode == 0;
}

bool MediaCheck::wait(int msecs)
{
    if (d->proc.state() != QProcess::Running)
        return false;
    return d->proc.waitForFinished(msecs);
}

void MediaCheck::stop()
{
    if (d->proc.state() == QProcess::NotRunning)
        return;
    d->proc.kill();
    d->proc.waitForFinished(-1);
}

bool MediaCheck::isValidMedia()
{
    return d->validMedia;
}

bool MediaCheck::error()
{
    return d->exitCode != 0;
}

bool MediaCheck::available()
{
    MediaCheck check;
    const bool started = check.start(QString());
    check.stop();
    return started;
}

void MediaCheck::m_proc_started()
{
    set_process_priority(d->proc.processId(), ProcessPriority::High);
}

void MediaCheck::m_proc_finished(int exitCode)
{
    d->exitCode = exitCode;
    // ffmpeg without an output file ends with 1 after reading the input: still a completed check.
    if (exitCode == 0 || exitCode == 1) {
        d->exitCode = 0;
        d->validMedia = true;
        const QString output = QString::fromLocal8Bit(d->proc.readAllStandardError());
        qDebug() << "ffmpeg output:" << output;
        if (output.contains(QLatin1String("Invalid data found when processing input")))
            d->validMedia = false;
    }
    emit process_finished();
}
