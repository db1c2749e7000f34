#include "backends/cacheimagefile.h"

#include "backends/imagemagickapi.h"
#include "settings/datafolders.h"

#include "utils.h"

#include <QFile>
#include <QFileInfo>

QString to_cache_image_file(const QString& path, bool copyOthers)
{
    static const char* const kConverted[] = {".bmp", ".webp", ".tif", ".tiff", ".heic", ".psd", ".raw", ".svg"};
    const QString key = md5(path);
    const QString cache = data_folders::cache();

    for (const char* suffix : kConverted) {
        if (path.endsWith(QLatin1String(suffix), Qt::CaseInsensitive)) {
            const QString target = cache + key + QStringLiteral(".png");
            if (!QFile::exists(target))
                imageMagickApi().convertImage(path.toUtf8().constData(), target.toUtf8().constData());
            return target;
        }
    }
    if (copyOthers && !path.contains(cache)) {
        const QString target = cache + key + QLatin1Char('.') + QFileInfo(path).suffix();
        if (!QFile::exists(target))
            QFile::copy(path, target);
        return target;
    }
    return path;
}
