#include "backends/cacheimagefile.h"

#include "backends/imagemagickapi.h"
#include "settings/datafolders.h"

#include "utils.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cstdio>

namespace {

// A copy stands for its source while it carries the source's time (and, when
// it holds the same bytes, its size): a file replaced on disk is made anew.
bool copyIsCurrent(const QFileInfo& source, const QString& copy, bool sameBytes)
{
    const QFileInfo cached(copy);
    if (!cached.isFile())
        return false;
    if (!source.exists())
        return true;
    if (sameBytes && cached.size() != source.size())
        return false;
    return cached.lastModified() == source.lastModified();
}

// Made under a name of its own beside the target and moved over it whole, so
// a reader on another thread never sees half a copy.
void makeCopy(const QString& path, const QString& target, bool convert)
{
    QTemporaryFile part(target + QStringLiteral(".XXXXXX.") + QFileInfo(target).suffix());
    if (!part.open())
        return;
    bool made = false;
    if (convert) {
        part.close();
        made = imageMagickApi().convertImage(path.toUtf8().constData(), part.fileName().toUtf8().constData());
        made = made && part.open();
    } else {
        QFile source(path);
        made = source.open(QIODevice::ReadOnly);
        while (made && !source.atEnd()) {
            const QByteArray chunk = source.read(1 << 20);
            made = !chunk.isEmpty() && part.write(chunk) == chunk.size();
        }
        made = made && part.flush();
    }
    if (!made || !part.setFileTime(QFileInfo(path).lastModified(), QFileDevice::FileModificationTime))
        return;
    part.close();
    if (std::rename(QFile::encodeName(part.fileName()).constData(), QFile::encodeName(target).constData()) == 0)
        part.setAutoRemove(false);
}

} // namespace

QString to_cache_image_file(const QString& path, bool copyOthers)
{
    static const char* const kConverted[] = {".bmp", ".webp", ".tif", ".tiff", ".heic", ".psd", ".raw", ".svg"};
    const QString key = md5(path);
    const QString cache = data_folders::cache();
    const QFileInfo source(path);

    for (const char* suffix : kConverted) {
        if (path.endsWith(QLatin1String(suffix), Qt::CaseInsensitive)) {
            const QString target = cache + key + QStringLiteral(".png");
            if (!copyIsCurrent(source, target, false))
                makeCopy(path, target, true);
            return target;
        }
    }
    if (copyOthers && !path.contains(cache)) {
        const QString target = cache + key + QLatin1Char('.') + source.suffix();
        if (!copyIsCurrent(source, target, true))
            makeCopy(path, target, false);
        return target;
    }
    return path;
}
