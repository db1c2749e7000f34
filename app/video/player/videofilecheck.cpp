#include "video/player/videofilecheck.h"

#include "media/mediacheck.h"

namespace {

// Only a bound against a hung ffmpeg.
constexpr int kCheckMsecs = 30000;

} // namespace

VideoFileCheck::VideoFileCheck(QObject* parent)
    : QObject(parent)
{
    bound.setSingleShot(true);
    bound.setInterval(kCheckMsecs);
    connect(&bound, &QTimer::timeout, this, [this] {
        if (check)
            finish(check, true);
    });
    // Its own turn of the event loop: starting a child costs the GUI thread
    // a fork, which should not add to the rest of opening a file.
    kick.setSingleShot(true);
    kick.setInterval(0);
    connect(&kick, &QTimer::timeout, this, &VideoFileCheck::launch);
}

VideoFileCheck::~VideoFileCheck()
{
    stop();
}

void VideoFileCheck::start(const QString& path)
{
    stop();
    checkedPath = path;
    kick.start();
}

void VideoFileCheck::launch()
{
    auto* started = new MediaCheck(this);
    check = started;
    connect(started, &MediaCheck::process_finished, this, [this, started] {
        // Only a completed read that found invalid data refuses the file.
        finish(started, started->error() || started->isValidMedia());
    });
    bound.start();
    if (!started->begin(checkedPath))
        QTimer::singleShot(0, started, [this, started] { finish(started, true); });
}

void VideoFileCheck::stop()
{
    kick.stop();
    bound.stop();
    if (!check)
        return;
    MediaCheck* dropped = check;
    check = nullptr;
    dropped->disconnect(this);
    // Ends its ffmpeg now.
    delete dropped;
}

void VideoFileCheck::finish(MediaCheck* finished, bool readable)
{
    if (finished != check)
        return;
    check = nullptr;
    bound.stop();
    finished->disconnect(this);
    // It may be inside its own signal.
    finished->deleteLater();
    emit sChecked(checkedPath, readable);
}
