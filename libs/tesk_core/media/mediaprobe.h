#ifndef TESK_CORE_MEDIAPROBE_H
#define TESK_CORE_MEDIAPROBE_H

#include "tesk_core_global.h"

#include <QObject>
#include <QScopedPointer>
#include <QString>

// Reads the facts of a media file from ffprobe's JSON answer.
class TESK_CORE_EXPORT MediaProbe : public QObject
{
    Q_OBJECT
public:
    struct TESK_CORE_EXPORT MediaInfo
    {
        struct File
        {
            double duration = 0;
            double startTime = 0;
            int size = 0;
            int bitRate = 0;
        } file;
        struct Audio
        {
            bool hasAudio = false;
            int sampleRate = 0;
            int bitRate = 0;
            int channels = 2;
            QString codec;
        } audio;
        struct Video
        {
            bool hasVideo = false;
            int streamIndex = 0;
            int width = 0;
            int height = 0;
            int bitRate = 0;
            double frameRate = 0;
            QString codec;
            QString codecLongName;
            // Clockwise turn the player applies when showing the picture: 0, 90, 180 or 270.
            int rotation = 0;
        } video;
    };

    explicit MediaProbe(QObject* parent = nullptr);
    ~MediaProbe() override;

    bool start(const QString& file);
    // As start, without waiting for the tool to run: a tool that cannot
    // start ends as a failed run, with process_finished after the caller
    // has returned.
    bool begin(const QString& file);
    bool start(const char* file);
    bool run(const QString& file, int msecs);
    bool wait(int msecs);
    void stop();
    bool error() const;

    static bool available();

    MediaInfo getMediaInfo() const;

    double mediaDuration() const;
    int mediaBitRate() const;

    bool hasAudio() const;
    int audioSampleRate() const;
    int audioBitRate() const;
    int audioChannels() const;
    const QString& audioCodec() const;

    bool hasVideo() const;
    int videoStreamIndex() const;
    int videoWidth() const;
    int videoHeight() const;
    int videoBitRate() const;
    double videoFrameRate() const;
    const QString& videoCodec() const;
    int videoRotation() const;

signals:
    void process_finished();

private slots:
    void m_proc_started();
    void m_proc_finished(int exitCode);

private:
    struct Private;
    QScopedPointer<Private> d;
};

#endif // TESK_CORE_MEDIAPROBE_H
