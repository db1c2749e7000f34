#ifndef SHELL_IMAGESETTING_H
#define SHELL_IMAGESETTING_H

#include <QObject>
#include <QString>

// Export settings of the image tools, read from the settings database on
// every call. Format numbers: 0 PNG, 1 JPG, 2 SVG, 3 BMP, 4 TIFF.
class ImageSetting : public QObject
{
    Q_OBJECT
public:
    static ImageSetting *instance();

    QString getLocation() const;
    // The custom output folder when it was deleted after it was chosen, else empty.
    QString lostLocation() const;
    QString getOpenBgDir() const;
    QString getOpenDir() const;
    int getFormatType() const;
    int getLocationType() const;

    void setLocation(const QString &folder);
    void setOpenBgDir(const QString &folder);
    void setOpenDir(const QString &folder);
    void setFormatType(int type);
    void setLocationType(int type);

    // File extension of a format number; unknown numbers give ".png".
    static QString extension(int formatType);

private:
    ImageSetting() = default;
};

#endif // SHELL_IMAGESETTING_H
