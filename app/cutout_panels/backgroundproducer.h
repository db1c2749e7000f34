#ifndef CUTOUT_PANELS_BACKGROUNDPRODUCER_H
#define CUTOUT_PANELS_BACKGROUNDPRODUCER_H

#include <QObject>
#include <QString>

// Makes background images from a text prompt for the text-prompt box. The box
// asks for one image per call and registers it under the returned id; the
// outcome comes later through sBackgroundResult (error code 0 with the image
// file on success).
class BackgroundProducer : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // The callback id of the new generation; negative when none could start.
    virtual int requestBackground(const QString& prompt, const QString& sourcePath) = 0;

signals:
    void sBackgroundResult(int errorCode, QString resultImgfile, QString errorInfo, int callbackid);
};

#endif // CUTOUT_PANELS_BACKGROUNDPRODUCER_H
