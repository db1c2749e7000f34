#ifndef TESTS_VIDEO_EXPORT_CLIPS_H
#define TESTS_VIDEO_EXPORT_CLIPS_H

// Small media made on the spot with ffmpeg's lavfi sources.

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <sys/stat.h>

namespace clips {

inline bool ffmpeg(const QStringList& args)
{
    QProcess process;
    process.start(QStringLiteral("ffmpeg"), QStringList{"-v", "error", "-y"} + args);
    return process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// A grey clip with a white box at (40, 40), 30 x 20.
inline bool boxClip(const QString& path, double seconds = 1.0, const QString& size = QStringLiteral("160x120"))
{
    return ffmpeg({"-f", "lavfi", "-i", QStringLiteral("color=c=0x606060:s=%1:r=25:d=%2").arg(size).arg(seconds),
                   "-vf", "drawbox=x=40:y=40:w=30:h=20:color=white:t=fill", "-c:v", "libx264", "-preset",
                   "ultrafast", "-pix_fmt", "yuv420p", path});
}

// A moving test pattern, for exports that must still run while a test looks.
inline bool patternClip(const QString& path, int seconds, const QString& size = QStringLiteral("320x240"))
{
    return ffmpeg({"-f", "lavfi", "-i", QStringLiteral("testsrc=size=%1:rate=30:duration=%2").arg(size).arg(seconds),
                   "-c:v", "libx264", "-preset", "ultrafast", "-crf", "40", "-pix_fmt", "yuv420p", path});
}

// A clip whose header promises `seconds` while its data stops about halfway,
// as a download cut short leaves it.
inline bool truncatedClip(const QString& path, int seconds)
{
    const QString full = path + QStringLiteral(".full.mp4");
    if (!ffmpeg({"-f", "lavfi", "-i", QStringLiteral("testsrc=size=160x120:rate=10:duration=%1").arg(seconds), "-c:v",
                 "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p", "-movflags", "+faststart", full}))
        return false;
    QFile in(full);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = in.readAll();
    in.close();
    QFile::remove(full);
    QFile out(path);
    const QByteArray half = bytes.left(bytes.size() / 2);
    return out.open(QIODevice::WriteOnly) && out.write(half) == half.size();
}

inline bool gif(const QString& path, const QString& color, const QString& size)
{
    return ffmpeg({"-f", "lavfi", "-i", QStringLiteral("color=c=%1:s=%2:r=5:d=0.4").arg(color, size), path});
}

// A video that arrives at its own pace through a named pipe, so an export of
// it runs for the clip's length however fast the machine is.
class SlowSource
{
public:
    explicit SlowSource(const QString& fifo) : m_fifo(fifo) {}
    ~SlowSource() { stop(); }

    bool start(const QString& clip)
    {
        QFile::remove(m_fifo);
        if (::mkfifo(QFile::encodeName(m_fifo).constData(), 0600) != 0)
            return false;
        m_feeder.start(QStringLiteral("ffmpeg"), {"-v", "error", "-y", "-re", "-i", clip, "-c", "copy", "-f",
                                                  "mpegts", m_fifo});
        return m_feeder.waitForStarted(10000);
    }
    void stop()
    {
        if (m_feeder.state() != QProcess::NotRunning) {
            m_feeder.kill();
            m_feeder.waitForFinished(5000);
        }
        QFile::remove(m_fifo);
    }
    QString path() const { return m_fifo; }

private:
    QString m_fifo;
    QProcess m_feeder;
};

// Marks the first track of an MP4 file as shown turned a quarter clockwise
// (the display matrix a phone writes); Debian's ffmpeg has no option for it.
inline bool turnQuarter(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    QByteArray bytes = file.readAll();
    const int type = bytes.indexOf("tkhd");
    if (type < 4)
        return false;
    const int matrix = type - 4 + (bytes.at(type + 4) == 0 ? 48 : 60);
    const quint32 values[9] = {0, 0x10000, 0, 0xFFFF0000u, 0, 0, 0, 0, 0x40000000};
    for (int i = 0; i < 9; ++i)
        for (int b = 0; b < 4; ++b)
            bytes[matrix + i * 4 + b] = char((values[i] >> (24 - 8 * b)) & 0xFF);
    return file.seek(0) && file.write(bytes) == bytes.size();
}

// How many video frames a file holds, counted by decoding them all.
inline int frameCount(const QString& video)
{
    QProcess probe;
    probe.start(QStringLiteral("ffprobe"), {"-v", "error", "-count_frames", "-select_streams", "v:0", "-show_entries",
                                            "stream=nb_read_frames", "-of", "csv=p=0", video});
    if (!probe.waitForFinished(60000))
        return -1;
    bool ok = false;
    const int frames = probe.readAllStandardOutput().trimmed().toInt(&ok);
    return ok ? frames : -1;
}

// The first frame of a video, decoded.
inline QImage firstFrame(const QString& video, const QString& png)
{
    if (!ffmpeg({"-i", video, "-frames:v", "1", png}))
        return QImage();
    return QImage(png);
}

} // namespace clips

#endif // TESTS_VIDEO_EXPORT_CLIPS_H
