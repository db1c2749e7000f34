/*
 * Builds the path by choosing folder and extension from the settings that match the kind of
 * source, then hands the joined name to generate_not_duplication_filename, whose answer is
 * returned unchanged.
 */
#include "video/properties/watermarkexportpaths.h"

#include "media/image_utils.h"
#include "shell/settings/imagesetting.h"
#include "shell/settings/videosetting.h"
#include "utils.h"

#include <QFileInfo>

namespace {

QString videoExtension(int formatType)
{
    return formatType == 1 ? QStringLiteral(".mov") : QStringLiteral(".mp4");
}

} // namespace

QString watermark_output_path(const QString& source)
{
    const bool image = is_image_file(source);
    int locationType = 0;
    QString customFolder;
    QString extension;
    if (image) {
        locationType = ImageSetting::instance()->getLocationType();
        customFolder = ImageSetting::instance()->getLocation();
        extension = ImageSetting::extension(ImageSetting::instance()->getFormatType());
    } else {
        locationType = VideoSetting::instance()->getLocationType();
        customFolder = VideoSetting::instance()->getAddVideoLocation();
        extension = videoExtension(VideoSetting::instance()->getFormatType());
    }
    const QFileInfo info(source);
    QString folder = info.absolutePath();
    // Only location type 1 uses the custom folder; other values keep the result beside the source.
    if (locationType == 1) {
        folder = customFolder;
        // One trailing slash goes, so "/out/" and "/out" both join to "/out/clip.mp4".
        if (folder.endsWith(QLatin1Char('/')))
            folder.chop(1);
    }
    // completeBaseName cuts at the last dot only: "a.b.avi" keeps "a.b".
    return generate_not_duplication_filename(folder + QLatin1Char('/') + info.completeBaseName() + extension);
}

QString export_lock_path(const QString& file, const QString& stamp)
{
    return QFileInfo(file).absolutePath() + QStringLiteral("/temp") + stamp;
}
