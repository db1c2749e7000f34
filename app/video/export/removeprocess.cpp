/*
 * Supplies the ffmpeg arguments for a delogo export; the base class runs the process. The
 * constructor hands start() a builder, called once the encoder is known. After a successful run
 * the base calls onSucceeded(), then emits sFinish and calls afterFinish().
 */
#include "video/export/removeprocess.h"

#include "analytics/ganalytics.h"
#include "media/media_tools.h"
#include "video/export/exportprogram.h"

#include <QFileInfo>

RemoveProcess::RemoveProcess(QString destPath, QString srcPath, QVector<QRect> rects, QString sourceLockPath,
                             QString destLockPath)
    : VideoExportProcess(Kind::Remove, destPath, sourceLockPath, destLockPath)
{
    // The failure is reported from the event loop, so a caller can still connect to sFinish after
    // construction.
    if (rects.isEmpty()) {
        // Nothing to remove: ffmpeg would be handed an empty filter.
        failLater(1);
        return;
    }
    // Captured by value, because the builder may run after the constructor has returned.
    start([this, srcPath, rects](const EncoderChoice& encoder) {
        return buildArguments(srcPath, writingPath(), rects, encoder);
    });
}

QString RemoveProcess::delogoFilter(const QVector<QRect>& rects)
{
    QString filter;
    for (const QRect& rect : rects) {
        filter += QStringLiteral("delogo=x=%1:y=%2:w=%3:h=%4,")
                      .arg(rect.x())
                      .arg(rect.y())
                      .arg(rect.width())
                      .arg(rect.height());
    }
    // Drops the comma after the last filter; those between filters chain them.
    filter.chop(1);
    return filter;
}

QStringList RemoveProcess::buildArguments(const QString& srcPath, const QString& destPath,
                                          const QVector<QRect>& rects, const EncoderChoice& encoder)
{
    // ffmpeg applies options to the file that follows, so these must precede -i.
    QStringList args = encoder.inputOptions;
    args << QStringLiteral("-i") << media_tool_input(srcPath) << QStringLiteral("-y");
    args << QStringLiteral("-vf") << delogoFilter(rects);
    args << encoder.encoderArgs << encoder.presetArgs << export_program::frameTimingArgs();
    args << QStringLiteral("-threads") << QStringLiteral("8");
    args << media_tool_input(destPath);
    return args;
}

void RemoveProcess::onSucceeded()
{
    GAnalytics::instance()->sendEvent(QStringLiteral("G_export_") + QFileInfo(destPath).suffix().toUpper());
}

void RemoveProcess::afterFinish()
{
    // Deferred, since the base class is still running its own code on this object.
    deleteLater();
}
