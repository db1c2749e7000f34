#ifndef VIDEO_PLAYER_MPVPLAYER_H
#define VIDEO_PLAYER_MPVPLAYER_H

#include <QElapsedTimer>
#include <QOpenGLWidget>
#include <QStringList>

#include <memory>

class MpvCore;
struct mpv_event_property;
struct mpv_render_context;

// The program's one video player: plays through libmpv's client interface
// and draws the frames with its OpenGL render interface. Reports duration,
// position, play state, speed, volume and mute; takes commands as slots.
class MPVPlayer : public QOpenGLWidget
{
    Q_OBJECT
public:
    enum PlayState { Playing = 0, Paused = 1, Stopped = 2, EndOfFile = 3, Quit = 4 };
    Q_ENUM(PlayState)

    static MPVPlayer* instance();

    // A player over the given core (libmpv's own when null).
    explicit MPVPlayer(QWidget* parent = nullptr, std::unique_ptr<MpvCore> core = nullptr);
    ~MPVPlayer() override;

    // Test hook: players made afterwards use libmpv's null video and audio
    // outputs, so files load without any OpenGL (offscreen page tests).
    static void setNullOutputForTests(bool on);

    void ensureContext();

    PlayState playState() const { return state; }
    QString currentMedia() const { return currentFile; }
    int volumeLevel() const { return volume; }
    bool isMuted() const { return muted; }
    int duration() const { return durationMs; }
    bool isShutDown() const { return shutDown; }
    bool hasCore() const;
    // Files may be loaded: the renderer exists, or no renderer is needed.
    bool canLoad() const;

    const QStringList videoPatterns;
    const QStringList audioPatterns;
    const QStringList subtitlePatterns;
    const QStringList speedNames;
    const QStringList aspectNames;
    const double aspectValues[4];

    // The property hash: h = h * 131 + byte, wrapping in 64 bits.
    static quint64 propertyHash(const char* name);

public slots:
    void setMedia(QString file);
    void seek(int pos, bool relative);
    void seek(int pos);
    void frameStep(bool forward);
    void frameStep();
    void setVolume(int volume);
    void setMute(bool mute);
    void pause();
    void resume();
    bool isPaused();
    void stopPlay();
    void quitPlay();
    void setSpeed(double speed);
    void setVideoAspect(double aspect);
    void screenshot(QString filename);

signals:
    void fileChanged();
    void durationChanged(int value);
    void positionChanged(int value);
    void positionJumped(int value);
    void stateChanged(MPVPlayer::PlayState state);
    void speedChanged(double value);
    void volumeChanged(int value);
    void muteChanged(bool value);
    void videoSizeChanged(int64_t width, int64_t height);
    void initContext();

protected:
    void initializeGL() override;
    void paintGL() override;

private slots:
    void swapped();
    void on_mpv_events();
    void maybeUpdate();
    void setState(MPVPlayer::PlayState newState);

private:
    friend class MpvPlayerTestAccess;

    void initMpv();
    bool createRenderContext();
    void freeRenderContext();
    void releaseRenderer();
    void destroyContext();
    void handlePropertyChange(const mpv_event_property* prop);
    void handleEvent(const struct mpv_event* event);
    static void tearDownInstance();

    std::unique_ptr<MpvCore> core;
    mpv_render_context* renderContext = nullptr;
    PlayState state = Stopped;
    bool muted = false;
    int volume = 100;
    QString currentFile;
    int durationMs = 0;
    bool shutDown = false;
    bool nullOutput = false;
    QElapsedTimer frameClock;
};

#endif // VIDEO_PLAYER_MPVPLAYER_H
