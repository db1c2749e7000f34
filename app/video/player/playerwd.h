#ifndef VIDEO_PLAYER_PLAYERWD_H
#define VIDEO_PLAYER_PLAYERWD_H

#include "video/player/mpvplayer.h"
#include "video/overlay/imageoverlayinfo.h"
#include "video/player/latesttoolrun.h"

#include <QFrame>
#include <QRect>
#include <QSize>
#include <QVector>

namespace Ui {
class PlayerWd;
}
class ClickableSlider;
class ContainerWd;
class MediaProbe;
class QLabel;
class QPushButton;

// The video area of both video tools: the shared player, the overlay
// surface laid exactly over the picture and a control bar (play/pause,
// back and forward 5 s, a position slider and the time).
class PlayerWd : public QFrame
{
    Q_OBJECT
public:
    explicit PlayerWd(QWidget* parent = nullptr);
    ~PlayerWd() override;

    void openFile(const QString& fileName);
    void ensurePlayer();
    // ffmpeg has read the file: a failed probe is now worth telling (a file
    // ffmpeg refuses is taken back with a message of its own).
    void confirmReadable();
    void loadPaused();
    void stopVideo();
    bool isMediaLoaded() const { return mediaLoaded; }
    void pause();
    void quitPlay();

    void clearItems();
    QVector<ImageOverlayInfo> overlayItems() const;
    int itemCount() const;
    QVector<QRect> regionRects() const;
    void addRegion();
    void addTextItem();
    void addImageItem(const QString& path);
    void setRegionDrawingEnabled(bool on);

    ContainerWd* overlay() const { return container; }
    QSize probedVideoSize() const { return videoSize; }
    qint64 durationMillis() const { return duration; }
    // The duration ffprobe read from the file's header; 0 when unknown.
    qint64 probedDurationMillis() const { return probedDuration; }
    qint64 positionMillis() const { return position; }

    // "hh:mm:ss" of a number of seconds; hours may have more digits.
    static QString format_play_time(qint64 seconds);
    // What the user is told when the video's size and length cannot be read.
    static QString unreadableVideoText();

    // The form's widgets the pages and tests reach.
    QPushButton* playPauseBtn() const;
    QPushButton* fbBtn() const;
    QPushButton* ffBtn() const;
    ClickableSlider* playSlider() const;
    QLabel* durationLabel() const;
    QWidget* videoArea() const;

    QString fileName;
    Ui::PlayerWd* ui;

signals:
    void sWidgetCount(int count);
    void sOpenFile(QString fileName);
    void sPlayFile(QString fileName);
    void sSetSliderPosition(int64_t millisecond);
    void sSetVideoPosition(int64_t millisecond);
    // The probe of the opened file has ended; ok is false when it failed.
    void sVideoInfoLoaded(bool ok);
    // An item was moved, resized or restyled.
    void sItemsEdited();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private slots:
    void on_playPauseBtn_clicked();
    void on_fbBtn_clicked();
    void on_ffBtn_clicked();
    void onContainerOpenFile(QString fileName);
    void onVideoFileSize(int width, int height);
    void onVideoDurationChanged(int64_t duration);
    void onVideoSliderPressed();
    void onVideoSliderReleased();
    void onVideoSliderMoved(int64_t millisecond);
    void onVideoStateChanged(MPVPlayer::PlayState state);
    void onVideoPositionChanged(int64_t pos);
    void OnSetSliderPosition(int64_t millisecond);
    void OnSetVideoPosition(int64_t millisecond);

private:
    friend class PlayerWdTestAccess;

    void finishProbe(const MediaProbe& facts, bool ok);
    void tellIfUnreadable();
    void applyProbe(const MediaProbe& facts);
    void forgetVideoSize();
    void fitVideoArea();
    void updateTimeLabel(qint64 millisecond);
    void loadNow();
    void seekTo(qint64 millisecond);

    QString durationText;
    ContainerWd* container = nullptr;
    QSize videoSize;
    MPVPlayer* player = nullptr;
    qint64 position = 0;
    qint64 pressPosition = 0;
    qint64 duration = 0;
    qint64 probedDuration = 0;
    bool probeFailed = false;
    bool fileConfirmed = false;
    bool sliderPressed = false;
    bool sliderMoved = false;
    bool seekArmed = false;
    qint64 pendingSeek = -1;
    bool mediaLoaded = false;
    // Loads the media once the renderer exists.
    QMetaObject::Connection loadWaiting;
    qint64 pendingSeekSince = 0;
    // The probe of the file opened last; an earlier one is dropped unheard.
    LatestToolRun<MediaProbe> probe;
};

#endif // VIDEO_PLAYER_PLAYERWD_H
