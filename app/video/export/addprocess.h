#ifndef VIDEO_EXPORT_ADDPROCESS_H
#define VIDEO_EXPORT_ADDPROCESS_H

#include "video/export/encoderchoice.h"
#include "video/export/videoexportprocess.h"
#include "video/overlay/imageoverlayinfo.h"

#include <QTemporaryDir>
#include <QVector>

// Burns text and image watermarks into a video with an overlay graph.
// Starts at once; its creator deletes it after sFinish. When its work folder
// cannot be made, bValid is false and it deletes itself without a report.
class AddProcess : public VideoExportProcess
{
    Q_OBJECT
public:
    AddProcess(QString destPath, QString srcPath, QVector<ImageOverlayInfo> overlays, QString sourceLockPath,
               QString destLockPath);

    static QStringList buildArguments(const QString& srcPath, const QString& destPath,
                                      const QStringList& overlayInputs, const QString& graph,
                                      const EncoderChoice& encoder);

    QString workDir() const { return tempDir.path(); }

private:
    QTemporaryDir tempDir;
};

#endif // VIDEO_EXPORT_ADDPROCESS_H
