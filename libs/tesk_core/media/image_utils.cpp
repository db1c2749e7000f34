/*
 * Loads, tests and classifies image and video files. Loading goes through read_image(), which
 * picks the decoder by content, turns the picture upright and scales it down to a limit, while
 * image_decodes() checks that a file is complete and readable. The type checks use name endings,
 * leading bytes or the MIME type of the content. prefetch_resource_pixmaps() decodes resource PNGs
 * ahead into a hash guarded by a mutex, and resource_pixmap() takes each entry out once.
 */
#include "media/image_utils.h"
#include "media/video_file_name.h"

#include "media/mediacheck.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QImageIOHandler>
#include <QImageReader>
#include <QMimeDatabase>
#include <QMutex>
#include <QMutexLocker>
#include <QPixmap>
#include <QSaveFile>
#include <QStringList>
#include <QtEndian>

#include <fstream>

namespace {

const QString kImageEndings = QStringLiteral(".png;.jpg;.jpeg;.bmp;.webp;.tif;.tiff;.heic;.psd;.raw;.svg");

const QStringList& videoEndings()
{
    static const QStringList endings = {
        QStringLiteral(".mp4"), QStringLiteral(".mov"), QStringLiteral(".avi"), QStringLiteral(".webm"),
        QStringLiteral(".3gp"), QStringLiteral(".flv"), QStringLiteral(".rmvb"), QStringLiteral(".mkv")};
    return endings;
}

bool ends_with_any(const QString& path, const QStringList& endings)
{
    for (const QString& ending : endings) {
        if (path.endsWith(ending, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

// Only the plain quarter turns swap width and height; mirrored turns keep them.
bool swaps_sides(QImageIOHandler::Transformations t)
{
    return t == QImageIOHandler::TransformationRotate90 || t == QImageIOHandler::TransformationRotate270;
}

// The content, not the ending, picks the decoder, so a JPEG named .png still loads. Auto-transform
// turns only what read() returns: size() and setScaledSize() keep to the stored orientation, which
// is why callers transpose sizes themselves.
void prepare_reader(QImageReader& reader)
{
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true);
}

QString content_mime_name(const QString& path)
{
    static const QMimeDatabase db;
    return db.mimeTypeForFile(path, QMimeDatabase::MatchContent).name();
}

bool read_image(QImage& image, const QString& path, QSize sizeLimit, const char* function, const char* failText)
{
    if (!QFileInfo::exists(path)) {
        qDebug() << function << "[load_image_from_file] Image File not exist" << path;
        return false;
    }
    QImageReader reader(path);
    prepare_reader(reader);
    if (!reader.canRead())
        return false;

    QSize size = reader.size();
    const bool swap = swaps_sides(reader.transformation());
    if (swap)
        size.transpose();
    // An empty limit means full size, and smaller pictures are not enlarged. With a limit of
    // 1000x1000, a picture stored as 4000x3000 with a quarter turn counts as 3000x4000, scales to
    // 750x1000, and is transposed back to 1000x750 because the reader scales before it turns.
    if (!sizeLimit.isEmpty() && (size.width() > sizeLimit.width() || size.height() > sizeLimit.height())) {
        QSize scaled = size.scaled(sizeLimit, Qt::KeepAspectRatio);
        if (swap)
            scaled.transpose();
        reader.setScaledSize(scaled);
    }
    // A failed decode leaves the caller's image null; the earlier returns leave it untouched.
    image = reader.read();
    if (image.isNull()) {
        qDebug() << function << failText << path;
        return false;
    }
    return true;
}

// The test decode reads every byte but keeps only a small picture.
const QSize kTestDecodeSize(1024, 1024);
// 100 million pixels: 12000x8000 (96 million) is still tested, 12000x9000 (108 million) is
// refused.
constexpr qint64 kLargestTestedPixels = 10000LL * 10000LL;

// libjpeg fills a scan that is cut short with grey and calls that a warning,
// so the markers are walked instead: segments by their length, scan data up
// to the next marker, until the end-of-image marker.
bool jpeg_markers_reach_end(const uchar* data, qint64 size)
{
    if (size < 4 || data[0] != 0xFF || data[1] != 0xD8)
        return false;
    qint64 i = 2;
    while (i < size) {
        // Skips scan data up to the next 0xFF; between segments there is normally nothing to skip.
        // The loop after it passes over repeated 0xFF bytes, which the format allows as fill
        // before a marker code.
        while (i < size && data[i] != 0xFF)
            ++i;
        while (i < size && data[i] == 0xFF)
            ++i;
        if (i >= size)
            return false;
        const uchar marker = data[i++];
        // Stuffed bytes and restart markers belong to the scan data.
        if (marker == 0x00 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7))
            continue;
        if (marker == 0xD9)
            return true;
        if (i + 2 > size)
            return false;
        // Big-endian, and it counts its own two bytes. For FF E0 00 10 at offset 2, i is 4 here,
        // the length is 16, and i moves to 20, where the next marker starts. A length that runs
        // past the end stops the outer loop, and the file counts as cut short.
        const int length = (data[i] << 8) | data[i + 1];
        if (length < 2)
            return false;
        i += length;
    }
    return false;
}

bool jpeg_file_reaches_end(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Mapping avoids copying the whole file into memory; where it fails, the file is read instead.
    // The mapping lasts until the QFile is destroyed, after the walk is done.
    if (const uchar* mapped = file.map(0, file.size()))
        return jpeg_markers_reach_end(mapped, file.size());
    const QByteArray bytes = file.readAll();
    return jpeg_markers_reach_end(reinterpret_cast<const uchar*>(bytes.constData()), bytes.size());
}

} // namespace

bool image_decodes(const QString& path)
{
    if (!QFileInfo(path).isFile())
        return false;
    QImageReader reader(path);
    prepare_reader(reader);
    if (!reader.canRead())
        return false;
    // A size the reader cannot tell without decoding is empty and counts as a failure, since the
    // pixel limit could not be checked.
    const QSize size = reader.size();
    if (size.isEmpty() || qint64(size.width()) * size.height() > kLargestTestedPixels)
        return false;
    if (reader.format() == "jpeg" && !jpeg_file_reaches_end(path))
        return false;
    // expandedTo() keeps a very thin picture from losing a side: 20000x10 scales to 1024x0, which
    // becomes 1024x1.
    if (size.width() > kTestDecodeSize.width() || size.height() > kTestDecodeSize.height())
        reader.setScaledSize(size.scaled(kTestDecodeSize, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    return !reader.read().isNull();
}

// Gives the size as shown upright. A missing file gives 0x0, and one the reader cannot measure
// gives an invalid size, so isEmpty() catches both.
QSize image_size(const QString& path)
{
    if (!QFileInfo::exists(path)) {
        qDebug() << "image_size" << "[get_image_size] Image File not exist" << path;
        return QSize(0, 0);
    }
    QImageReader reader(path);
    prepare_reader(reader);
    QSize size = reader.size();
    if (size.isValid() && swaps_sides(reader.transformation()))
        size.transpose();
    return size;
}

bool image_from_file(QImage& image, const QString& path, QSize sizeLimit)
{
    return read_image(image, path, sizeLimit, "image_from_file", "[load_image_from_file] Failed to read image");
}

// Returns the path itself when no turn is needed, the target when an upright copy exists or was
// written, and an empty string on failure.
QString upright_image_file(const QString& path, const QString& target)
{
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    if (!reader.canRead())
        return QString();
    if (reader.transformation() == QImageIOHandler::TransformationNone)
        return path;
    const QFileInfo source(path);
    const QFileInfo made(target);
    // Made before from this very file: the same picture.
    if (made.isFile() && made.size() > 0 && made.lastModified() >= source.lastModified())
        return target;
    reader.setAutoTransform(true);
    const QImage upright = reader.read();
    if (upright.isNull())
        return QString();
    // QSaveFile replaces the target only in commit(), so a failed save leaves no half-written file
    // that the date check above would later accept.
    QSaveFile file(target);
    // Any ending but png is written as JPEG at quality 100; -1 leaves PNG at its default
    // compression.
    const bool jpeg = made.suffix().compare(QLatin1String("png"), Qt::CaseInsensitive) != 0;
    if (!file.open(QIODevice::WriteOnly) || !upright.save(&file, jpeg ? "jpg" : "png", jpeg ? 100 : -1)
        || !file.commit())
        return QString();
    return target;
}

// Stops at the first pixel that is not fully transparent. An unreadable file gives false, and a
// picture without an alpha channel gives true without a scan.
bool image_has_visible_pixel(const QString& path)
{
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    QImage image = reader.read();
    if (image.isNull())
        return false;
    if (!image.hasAlphaChannel())
        return true;
    // Gives each pixel one 32-bit QRgb, so the rows can be read the same way whatever format the
    // file was decoded to.
    image = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(row[x]) != 0)
                return true;
        }
    }
    return false;
}

namespace {

QMutex g_prefetchedMutex;
// Holds QImage rather than QPixmap, because a QImage can be made off the GUI thread. A path may
// have several entries, each serving one resource_pixmap() call. Access only with
// g_prefetchedMutex held.
QMultiHash<QString, QImage> g_prefetched;

QImage take_prefetched(const QString& path)
{
    QMutexLocker lock(&g_prefetchedMutex);
    return g_prefetched.take(path);
}

QImage read_resource_png(const QString& path)
{
    QImageReader reader(path, QByteArrayLiteral("png"));
    // With the format fixed and detection off, Qt does not probe other image plug-ins.
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

bool is_resource_png(const QString& path)
{
    return path.startsWith(QLatin1Char(':')) && path.endsWith(QLatin1String(".png"), Qt::CaseInsensitive)
           && QFile::exists(path);
}

} // namespace

void prefetch_resource_pixmaps(const QStringList& paths)
{
    QHash<QString, QImage> decoded;
    for (const QString& path : paths) {
        auto known = decoded.constFind(path);
        // A path listed three times is decoded once but stored three times, the copies sharing
        // their pixels. Failures are remembered as null images, so they are not tried again within
        // this call.
        if (known == decoded.constEnd())
            known = decoded.insert(path, is_resource_png(path) ? read_resource_png(path) : QImage());
        if (known->isNull())
            continue;
        // Locked for the insert only, so a slow decode does not hold up resource_pixmap() on
        // another thread.
        QMutexLocker lock(&g_prefetchedMutex);
        g_prefetched.insert(path, *known);
    }
}

// Call on the GUI thread, as it makes a QPixmap. Taking a prefetched image removes it, so a later
// call for the same path decodes again unless another entry is left. Anything but a readable
// resource PNG goes to Qt's own loader.
QPixmap resource_pixmap(const QString& path)
{
    const QImage prefetched = take_prefetched(path);
    if (!prefetched.isNull())
        return QPixmap::fromImage(prefetched);
    if (is_resource_png(path)) {
        const QImage image = read_resource_png(path);
        if (!image.isNull())
            return QPixmap::fromImage(image);
    }
    return QPixmap(path);
}

bool pixmap_from_file(QPixmap& pixmap, const QString& path, QSize sizeLimit)
{
    QImage image;
    if (!read_image(image, path, sizeLimit, "pixmap_from_file", "[pixmap_from_file] Failed to read image"))
        return false;
    pixmap = QPixmap::fromImage(image);
    return true;
}

bool GetPngWH(QString path, QSize& size)
{
    std::ifstream in(QFile::encodeName(path).constData(), std::ios::binary);
    if (!in)
        return false;
    unsigned char header[24];
    if (!in.read(reinterpret_cast<char*>(header), sizeof header))
        return false; // too short to hold a header chunk: leave the size alone
    // A PNG starts with an 8-byte signature, then the header chunk's 4-byte length and 4-byte
    // type, so the width is at offset 16 and the height at 20, both big-endian. The signature is
    // not checked here: the result means something only for a PNG.
    size = QSize(int(qFromBigEndian<quint32>(header + 16)), int(qFromBigEndian<quint32>(header + 20)));
    return true;
}

bool is_png_file(QString path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = file.read(4);
    if (head.size() < 4)
        return false;
    const quint32 w = qFromBigEndian<quint32>(head.constData());
    // Passes the PNG signature 89 50 4E 47, and also JPEG, whose fourth byte varies: FF D8 FF E0
    // masked becomes FFD8FF00.
    if (w != 0x89504E47u && (w & 0xFFFFFF00u) != 0xFFD8FF00u)
        return false;
    // Only a file with the right signature is worth decoding.
    return !QImage(path).isNull();
}

bool is_image_file(const QString& path)
{
    const QString name = content_mime_name(path);
    if (name.startsWith(QLatin1String("image/")))
        return true;
    qDebug() << "MIME name" << name << path;
    return false;
}

bool is_video_file(const QString& path)
{
    const QString name = content_mime_name(path);
    // application/octet-stream is the database's answer for content it does not recognise, so
    // unknown data passes too; is_video_file_by_name_and_type() narrows that by the ending.
    if (name.startsWith(QLatin1String("video/")) || name == QLatin1String("application/octet-stream")
        || name == QLatin1String("application/x-matroska"))
        return true;
    qDebug() << "MIME name" << name << path;
    return false;
}

QString get_image_suffix(const QString& path)
{
    const QString name = content_mime_name(path);
    if (name == QLatin1String("image/jpg") || name == QLatin1String("image/jpeg") || name == QLatin1String("image/jpe"))
        return QStringLiteral("jpg");
    if (name == QLatin1String("image/png"))
        return QStringLiteral("png");
    // Takes what follows the slash: "image/webp" gives "webp", and "image/svg+xml" gives
    // "svg+xml".
    return name.mid(name.lastIndexOf(QLatin1Char('/')) + 1);
}

// Looks at the name only; the file need not exist.
bool is_supported_image_file(const QString& path)
{
    static const QStringList endings = kImageEndings.split(QLatin1Char(';'));
    return ends_with_any(path, endings);
}

bool is_video_file_by_name_and_type(const QString& path)
{
    // The name goes first, so files with other endings are never opened for the MIME check.
    return ends_with_any(path, videoEndings()) && is_video_file(path);
}

bool is_supported_video_file(const QString& path)
{
    // The name test is free; the ffmpeg read below is not.
    if (!is_video_file_by_name_and_type(path))
        return false;
    MediaCheck check;
    // Refuses only when run() returns true and the media is invalid; a false from run() leaves the
    // file accepted.
    if (check.run(path, 3000) && !check.isValidMedia())
        return false; // ffmpeg read the file and called it invalid data
    // Whatever else happened (no ffmpeg, time-out, odd exit) the name decides.
    return true;
}
