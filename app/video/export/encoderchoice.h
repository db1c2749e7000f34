#ifndef VIDEO_EXPORT_ENCODERCHOICE_H
#define VIDEO_EXPORT_ENCODERCHOICE_H

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>

class ChildProcess;

// The H.264 encoder an export uses, from the acceleration methods ffmpeg
// knows and the GPU vendor that drives the display.
struct EncoderChoice
{
    QStringList inputOptions;  // before the first "-i"
    QStringList encoderArgs;
    QStringList presetArgs;
};

EncoderChoice choose_encoder(const QString& vendor, const QString& hwaccels);

// "NVIDIA", "Intel", "Apple" or "" for an OpenGL vendor string.
QString gpu_vendor_name(const QString& glVendor);

// ffmpeg's "-hwaccels" listing; empty when it does not answer within 30 s.
QString get_ffmpeg_hwaccels();
// The vendor of the OpenGL driver; "" when no context can be made current.
QString get_gpu_vendor();

// Probes both and chooses, waiting for ffmpeg's answer.
EncoderChoice probe_encoder();

// The encoder choice, probed once and beside the GUI: ffmpeg takes about a
// second to list its methods, which no export should spend with the window
// frozen. A page that opens a video prepares it; exports take it from here.
class EncoderProbe : public QObject
{
    Q_OBJECT
public:
    static EncoderProbe* instance();
    ~EncoderProbe() override;

    // Starts the probe unless it has run or runs.
    void prepare();
    bool isKnown() const { return known; }
    // Calls ready with the choice: at once when it is known, otherwise once
    // the probe ends, unless context has gone by then.
    void whenReady(QObject* context, std::function<void(const EncoderChoice&)> ready);

signals:
    void sReady();

private:
    explicit EncoderProbe(QObject* parent);
    void finish(const QString& hwaccels);

    bool known = false;
    EncoderChoice choice;
    QString vendor;
    ChildProcess* lister = nullptr;
    QTimer bound;
};

#endif // VIDEO_EXPORT_ENCODERCHOICE_H
