/*
 * Decides where an exported cut-out goes and tests whether that folder takes new files.
 * cutout_export_path joins the folder and the format from the image settings with the source's
 * name, and cutout_export_folder_failure checks a finished destination by itself.
 */
#include "bgremove/cutoutexportpath.h"

#include "media/image_utils.h"
#include "shell/settings/imagesetting.h"
#include "shell/settings/storagepath.h"
#include "utils.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSize>
#include <QTemporaryFile>

namespace {
constexpr int kLargeSide = 5000;
}

QString cutout_export_extension(int formatType, const QString& resultPath)
{
    switch (formatType) {
    case 1: {
        const QSize size = image_size(resultPath);
        // Both sides must exceed the limit: 6000 x 4000 and 5000 x 5000 stay .jpg, 5001 x 5001
        // becomes .png.
        return size.width() > kLargeSide && size.height() > kLargeSide ? QStringLiteral(".png")
                                                                         : QStringLiteral(".jpg");
    }
    case 2:
        return QStringLiteral(".svg");
    case 3:
        return QStringLiteral(".bmp");
    case 4:
        return QStringLiteral(".tiff");
    // Covers format 0 and any number without a case.
    default:
        return QStringLiteral(".png");
    }
}

QString cutout_export_path(const QString& sourcePath, const QString& resultPath)
{
    ImageSetting* setting = ImageSetting::instance();
    const QString extension = cutout_export_extension(setting->getFormatType(), resultPath);
    QString folder;
    if (setting->getLocationType() == 1) {
        folder = setting->getLocation();
    } else {
        folder = QFileInfo(sourcePath).absolutePath();
        if (!QDir(folder).exists())
            folder = StoragePath::instance()->picturesPath();
    }
    // completeBaseName drops the last suffix only, so "a.b.png" exported as BMP becomes "a.b.bmp".
    const QString name = QFileInfo(sourcePath).completeBaseName() + extension;
    return generate_not_duplication_filename(QDir(folder).filePath(name));
}

QString cutout_export_folder_failure(const QString& destination)
{
    const QString folder = QFileInfo(destination).absolutePath();
    check_and_makedir(folder);
    // A real write: permissions alone say nothing on a read-only mount.
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".vantorix-XXXXXX")));
    // Also catches a folder that could not be created above. The probe file is removed when it
    // goes out of scope, so a passed test leaves nothing behind.
    if (probe.open())
        return QString();
    return QCoreApplication::translate("CutoutExport",
                                       "The picture could not be saved: the folder %1 cannot be written. Choose "
                                       "another output folder in Settings.")
        .arg(QDir::toNativeSeparators(folder));
}
