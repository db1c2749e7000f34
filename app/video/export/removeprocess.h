#ifndef VIDEO_EXPORT_REMOVEPROCESS_H
#define VIDEO_EXPORT_REMOVEPROCESS_H

#include "video/export/encoderchoice.h"
#include "video/export/videoexportprocess.h"

#include <QRect>
#include <QVector>

// Removes watermarks from a video with one delogo filter per rectangle
// (source pixels). Starts at once; deletes itself after its sFinish.
class RemoveProcess : public VideoExportProcess
{
    Q_OBJECT
public:
    RemoveProcess(QString destPath, QString srcPath, QVector<QRect> rects, QString sourceLockPath,
                  QString destLockPath);

    static QString delogoFilter(const QVector<QRect>& rects);
    static QStringList buildArguments(const QString& srcPath, const QString& destPath, const QVector<QRect>& rects,
                                      const EncoderChoice& encoder);

private:
    void afterFinish() override;
    void onSucceeded() override;
};

#endif // VIDEO_EXPORT_REMOVEPROCESS_H
