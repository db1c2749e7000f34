#ifndef VIDEO_PLAYER_VIDEOFILECHECK_H
#define VIDEO_PLAYER_VIDEOFILECHECK_H

#include "video/player/latesttoolrun.h"

#include <QObject>
#include <QString>
#include <QTimer>

class MediaCheck;

// Whether ffmpeg can read a video, asked beside the GUI, so a page shows the
// video at once and takes it back only if ffmpeg calls it invalid data. As
// with is_supported_video_file, a check that cannot run or does not end
// leaves the decision to the name.
class VideoFileCheck : public QObject
{
    Q_OBJECT
public:
    explicit VideoFileCheck(QObject* parent = nullptr);
    ~VideoFileCheck() override;

    // Drops a check still running: only the last file is answered.
    void start(const QString& path);
    void stop();

signals:
    void sChecked(QString path, bool readable);

private:
    QString checkedPath;
    QTimer kick;
    LatestToolRun<MediaCheck> run;
};

#endif // VIDEO_PLAYER_VIDEOFILECHECK_H
