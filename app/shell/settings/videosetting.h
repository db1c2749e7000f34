#ifndef SHELL_VIDEOSETTING_H
#define SHELL_VIDEOSETTING_H

#include <QObject>
#include <QString>

// Export settings of the video tools, read from the settings database on
// every call. Format numbers: 0 MP4, 1 MOV.
class VideoSetting : public QObject
{
    Q_OBJECT
public:
    static VideoSetting *instance();

    QString getAddVideoLocation() const;
    QString getLocation() const;
    // A custom output folder stored earlier that no longer exists; empty
    // while it exists or none is stored. The getters above then give Movies.
    QString lostAddVideoLocation() const;
    QString lostLocation() const;
    int getFormatType() const;
    int getLocationType() const;

    void setAddVideoLocation(const QString &folder);
    void setLocation(const QString &folder);
    void setFormatType(int type);
    void setLocationType(int type);

    // File extension of a format number; unknown numbers give ".mp4".
    static QString extension(int formatType);

private:
    VideoSetting() = default;
};

#endif // SHELL_VIDEOSETTING_H
