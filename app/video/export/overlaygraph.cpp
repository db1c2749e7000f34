/*
 * Turns a list of image overlays into ffmpeg inputs and one filter graph. For each overlay,
 * build() settles the visible rectangle, writes the picture into workDir, adds it as an input, and
 * appends a filter that sets its size and opacity. A second string chains the overlay steps, each
 * drawing on the result of the one before, starting from the video itself. The two strings are
 * joined at the end.
 */
#include "video/export/overlaygraph.h"

#include "utils.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

bool isGif(const QString& file)
{
    return file.endsWith(QLatin1String(".gif"), Qt::CaseInsensitive);
}

// Letters and digits of the suffix only, so the copy's name is ours alone.
QString safeSuffix(const QString& path)
{
    QString suffix;
    for (const QChar c : QFileInfo(path).suffix())
        if (c.isLetterOrNumber() && c.unicode() < 128)
            suffix += c;
    return suffix;
}

bool usableFile(const QString& path)
{
    return !path.isEmpty() && QFileInfo(path).isFile();
}

} // namespace

QString OverlayGraph::alphaText(int transparency)
{
    return QString::number((100 - transparency) / 100.0, 'g', 6);
}

OverlayGraph OverlayGraph::build(const QVector<ImageOverlayInfo>& overlays, const QString& workDir)
{
    OverlayGraph out;
    QString filters;
    QString chain;
    QString previous = QStringLiteral("[0:v]");
    // Input 0 is the video, so overlays count from 1. Skipped ones take no number, which keeps n
    // equal to ffmpeg's input index.
    int n = 1;
    const QDir dir(workDir);
    for (const ImageOverlayInfo& overlay : overlays) {
        QRect rect = overlay.rect;
        const bool fromFile = usableFile(overlay.path);
        // The picture ffmpeg reads is the file itself when there is one.
        const QSize inputSize = fromFile ? image_size(overlay.path) : overlay.image.size();
        bool needsScale = inputSize != rect.size();
        bool modified = false;
        QImage picture;

        // Only an overhang at the left or top is cropped here; one at the right or bottom is left
        // to the overlay filter, which clips it.
        if (rect.x() < 0 || rect.y() < 0) {
            if (rect.x() + rect.width() <= 0 || rect.y() + rect.height() <= 0)
                continue; // wholly outside (or nothing of it inside) the frame
            if (fromFile)
                image_from_file(picture, overlay.path);
            if (picture.isNull())
                picture = overlay.image;
            if (picture.size() != rect.size())
                picture = picture.scaled(rect.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
            // A 100x50 picture at (-20, 10) gives dx 20 and dy 0: the right 80x50 part is kept and
            // placed at (0, 10).
            const int dx = rect.x() < 0 ? -rect.x() : 0;
            const int dy = rect.y() < 0 ? -rect.y() : 0;
            picture = picture.copy(dx, dy, rect.width() - dx, rect.height() - dy);
            rect = QRect(QPoint(std::max(rect.x(), 0), std::max(rect.y(), 0)), picture.size());
            // The cropped picture exists only in memory, so it must be saved as PNG instead of
            // copying the file. It already has its final size.
            modified = true;
            needsScale = false;
        }

        QString input;
        if (fromFile && !modified) {
            const QString suffix = safeSuffix(overlay.path);
            input = dir.filePath(QStringLiteral("p%1").arg(n) + (suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix));
            // QFile::copy does not overwrite, so a file left under this name would block the copy.
            QFile::remove(input);
            QFile::copy(overlay.path, input);
        } else {
            input = dir.filePath(QStringLiteral("p%1.png").arg(n));
            (modified ? picture : overlay.image).save(input, "PNG");
        }
        out.files << input;
        // Makes the GIF loop without end. As an input option it has to come before its -i.
        if (isGif(input))
            out.inputArgs << QStringLiteral("-ignore_loop") << QStringLiteral("0");
        out.inputArgs << QStringLiteral("-i") << input;

        const QString alpha = alphaText(overlay.transparency);
        if (needsScale)
            filters += QStringLiteral("[%1:v]scale=%3:%4,format=yuva444p,colorchannelmixer=aa=%2[p%1];")
                           .arg(n)
                           .arg(alpha)
                           .arg(rect.width())
                           .arg(rect.height());
        else
            filters += QStringLiteral("[%1:v]format=yuva444p,colorchannelmixer=aa=%2[p%1];").arg(n).arg(alpha);
        chain += QStringLiteral("%2[p%1]overlay=x=%3:y=%4").arg(n).arg(previous).arg(rect.x()).arg(rect.y());
        // A looping GIF never ends, so this stops the output with the video.
        if (isGif(input))
            chain += QStringLiteral(":shortest=1");
        chain += QStringLiteral("[img%1];").arg(n);
        previous = QStringLiteral("[img%1]").arg(n);
        ++n;
    }
    if (!filters.isEmpty()) {
        // Cuts the last label, such as [img2] with its semicolon: the final result stays
        // unlabelled and ffmpeg takes it as the output's video.
        chain.truncate(chain.lastIndexOf(QLatin1Char('[')));
        out.graph = filters + chain;
    }
    return out;
}
