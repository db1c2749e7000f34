#ifndef VIDEO_PLAYER_LATESTTOOLRUN_H
#define VIDEO_PLAYER_LATESTTOOLRUN_H

#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <utility>

// The run of a media tool (MediaProbe, MediaCheck) on the file opened last,
// beside the GUI: a new start drops the earlier run unheard and ends its
// child; a run that has not ended within the bound is answered as not
// completed. Lives as a member of its owner, which receives the answers.
template <typename Tool>
class LatestToolRun
{
public:
    // completed is false when the run hung past the bound.
    using Done = std::function<void(Tool& tool, bool completed)>;

    LatestToolRun(QObject* owner, int boundMsecs, Done done)
        : owner(owner)
        , done(std::move(done))
    {
        bound.setSingleShot(true);
        bound.setInterval(boundMsecs);
        QObject::connect(&bound, &QTimer::timeout, owner, [this] {
            if (tool)
                finish(tool, false);
        });
    }
    ~LatestToolRun() { drop(); }

    LatestToolRun(const LatestToolRun&) = delete;
    LatestToolRun& operator=(const LatestToolRun&) = delete;

    // A tool that cannot start answers as a finished, failed run.
    void start(const QString& file)
    {
        drop();
        auto* started = new Tool(owner);
        tool = started;
        QObject::connect(started, &Tool::process_finished, owner, [this, started] { finish(started, true); });
        bound.start();
        started->begin(file);
    }

    void drop()
    {
        bound.stop();
        if (!tool)
            return;
        Tool* dropped = std::exchange(tool, nullptr);
        dropped->disconnect(owner);
        // Ends its child now.
        delete dropped;
    }

private:
    void finish(Tool* finished, bool completed)
    {
        if (finished != tool)
            return;
        tool = nullptr;
        bound.stop();
        finished->disconnect(owner);
        done(*finished, completed);
        // It may be inside its own signal.
        finished->deleteLater();
    }

    QObject* owner;
    Done done;
    Tool* tool = nullptr;
    QTimer bound;
};

#endif // VIDEO_PLAYER_LATESTTOOLRUN_H
