/*
 * Turns a list of overlays into an ffmpeg command that draws them into a video. The constructor
 * builds the overlay graph in the temporary folder and hands start() a function, which makes the
 * arguments once the encoder is known.
 */
#include "video/export/addprocess.h"

#include "video/export/overlaygraph.h"
#include "analytics/ganalytics.h"
#include "media/media_tools.h"
#include "video/export/exportprogram.h"

AddProcess::AddProcess(QString destPath, QString srcPath, QVector<ImageOverlayInfo> overlays,
                       QString sourceLockPath, QString destLockPath)
    : VideoExportProcess(Kind::Add, destPath, sourceLockPath, destLockPath)
{
    // The graph is built in this folder, so nothing starts without it. deleteLater() waits for the
    // event loop, which leaves the creator time to read bValid.
    if (!tempDir.isValid()) {
        bValid = false;
        deleteLater();
        return;
    }
    const OverlayGraph graph = OverlayGraph::build(overlays, tempDir.path());
    // The graph is captured by value because the function may outlive this constructor.
    start([this, srcPath, graph](const EncoderChoice& encoder) {
        return buildArguments(srcPath, writingPath(), graph.inputArgs, graph.graph, encoder);
    });
    GAnalytics::instance()->sendEvent(QStringLiteral("General"), QStringLiteral("M_add_video"), QString(), QString());
}

QStringList AddProcess::buildArguments(const QString& srcPath, const QString& destPath,
                                       const QStringList& overlayInputs, const QString& graph,
                                       const EncoderChoice& encoder)
{
    // ffmpeg applies options to the file that follows them: the decoder options precede the first
    // "-i", the overlays come after the video so that it stays input 0, and the encoder options
    // stand before the output at the end.
    QStringList args = encoder.inputOptions;
    args << QStringLiteral("-i") << media_tool_input(srcPath) << QStringLiteral("-y");
    args << overlayInputs;
    if (!graph.isEmpty())
        args << QStringLiteral("-filter_complex") << graph;
    args << encoder.encoderArgs << encoder.presetArgs << export_program::frameTimingArgs();
    args << QStringLiteral("-threads") << QStringLiteral("8");
    args << media_tool_input(destPath);
    return args;
}
