#include "video/player/videofilecheck.h"

#include "media/mediacheck.h"

namespace {

// Only a bound against a hung ffmpeg.
constexpr int kCheckMsecs = 30000;

} // namespace

VideoFileCheck::VideoFileCheck(QObject* parent)
    : QObject(parent)
    , run(this, kCheckMsecs, [this](MediaCheck& check, bool completed) {
        // Only a completed read that found invalid data refuses the file.
        emit sChecked(checkedPath, !completed || check.error() || check.isValidMedia());
    })
{
    // Its own turn of the event loop: starting a child costs the GUI thread
    // a fork, which should not add to the rest of opening a file.
    kick.setSingleShot(true);
    kick.setInterval(0);
    connect(&kick, &QTimer::timeout, this, [this] { run.start(checkedPath); });
}

VideoFileCheck::~VideoFileCheck() = default;

void VideoFileCheck::start(const QString& path)
{
    stop();
    checkedPath = path;
    kick.start();
}

void VideoFileCheck::stop()
{
    kick.stop();
    run.drop();
}
