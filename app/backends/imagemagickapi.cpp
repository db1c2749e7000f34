#include "backends/imagemagickapi.h"

#include "backends/magicklibrary.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include <sys/stat.h>

#include <QFile>
#include <QString>

namespace {

struct WandDeleter {
    decltype(&::DestroyMagickWand) destroy;
    void operator()(MagickWand* wand) const { destroy(wand); }
};
using WandPtr = std::unique_ptr<MagickWand, WandDeleter>;

WandPtr newWand(const MagickLibrary& magick)
{
    return WandPtr(magick.newWand(), WandDeleter{magick.destroyWand});
}

struct FileCloser {
    void operator()(FILE* file) const { std::fclose(file); }
};

// Source paths are limited like the fixed wide-character buffer they were
// always converted through (259 characters plus the terminator).
constexpr int kMaxPathChars = 260;

// Debian's ImageMagick has no raster-to-SVG writer (it needs autotrace) and
// reports success without writing anything, so SVG targets embed the image
// as PNG data in an SVG document of the same size.
bool writeSvgWithEmbeddedPng(const MagickLibrary& magick, MagickWand* wand, const char* target)
{
    if (magick.setImageFormat(wand, "PNG") == MagickFalse)
        return false;
    size_t length = 0;
    unsigned char* blob = magick.getImageBlob(wand, &length);
    if (!blob)
        return false;
    const QByteArray png(reinterpret_cast<const char*>(blob), int(length));
    magick.relinquishMemory(blob);
    const QByteArray width = QByteArray::number(qulonglong(magick.getImageWidth(wand)));
    const QByteArray height = QByteArray::number(qulonglong(magick.getImageHeight(wand)));
    QFile file(QString::fromUtf8(target));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const QByteArray svg = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n"
                           "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
                           "width=\"" + width + "\" height=\"" + height + "\" viewBox=\"0 0 " + width + " " + height + "\">\n"
                           "<image width=\"" + width + "\" height=\"" + height + "\" xlink:href=\"data:image/png;base64,"
                           + png.toBase64() + "\"/>\n</svg>\n";
    return file.write(svg) == svg.size() && file.flush();
}

// Only a regular file is read: a folder opens too, and its "size" would be
// taken for the number of bytes to allocate.
bool readWholeFile(FILE* file, std::vector<unsigned char>* buffer)
{
    struct stat info;
    if (fstat(fileno(file), &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    long size = -1;
    if (std::fseek(file, 0, SEEK_END) == 0)
        size = std::ftell(file);
    if (size < 0 || std::fseek(file, 0, SEEK_SET) != 0)
        return false;
    try {
        buffer->resize(static_cast<size_t>(size));
    } catch (const std::bad_alloc&) {
        return false;
    }
    return size == 0 || std::fread(buffer->data(), 1, buffer->size(), file) == buffer->size();
}

bool isSvgTarget(const char* target)
{
    return QString::fromUtf8(target).endsWith(QLatin1String(".svg"), Qt::CaseInsensitive);
}

} // namespace

imageMagickApi::imageMagickApi() = default;

imageMagickApi::imageMagickApi(const MagickLibrary& library)
    : m_library(&library)
{
}

const MagickLibrary& imageMagickApi::library() const
{
    return m_library ? *m_library : MagickLibrary::instance();
}

bool imageMagickApi::convertImage(const char* source, const char* target)
{
    const MagickLibrary* magick = &library();
    if (!magick->isReady()) {
        std::fprintf(stderr, "Failed to convert image: %s\n", qPrintable(magick->errorString()));
        return false;
    }

    std::unique_ptr<FILE, FileCloser> file;
    if (QString::fromUtf8(source).size() + 1 > kMaxPathChars)
        errno = ENAMETOOLONG;
    else
        file.reset(std::fopen(source, "rb"));
    if (!file) {
        const int error = errno;
        std::fprintf(stderr, "Failed to open file: %s\nError: %s\n", source, std::strerror(error));
        return false;
    }

    std::vector<unsigned char> buffer;
    if (!readWholeFile(file.get(), &buffer)) {
        std::fprintf(stderr, "Failed to read file: %s\n", source);
        return false;
    }

    WandPtr wand = newWand(*magick);
    if (buffer.empty() || magick->readImageBlob(wand.get(), buffer.data(), buffer.size()) == MagickFalse) {
        std::fprintf(stderr, "Failed to read image from blob.\n");
        return false;
    }
    if (magick->autoOrientImage(wand.get()) == MagickFalse) {
        std::fprintf(stderr, "Failed to AutoOrient image to file: %s\n", target);
        return false;
    }
    const bool written = isSvgTarget(target) ? writeSvgWithEmbeddedPng(*magick, wand.get(), target)
                                             : magick->writeImage(wand.get(), target) != MagickFalse;
    if (!written) {
        std::fprintf(stderr, "Failed to write image to file: %s\n", target);
        return false;
    }
    return true;
}

QImage* imageMagickApi::cropImage(QByteArray data, unsigned width, unsigned height, bool raw, unsigned rawWidth,
                                  unsigned rawHeight)
{
    if (width == 0 || height == 0 || data.isEmpty())
        return nullptr;
    const MagickLibrary* magick = &library();
    if (!magick->isReady())
        return nullptr;

    WandPtr wand = newWand(*magick);
    if (raw) {
        const quint64 needed = quint64(rawWidth) * rawHeight * 4;
        if (rawWidth == 0 || rawHeight == 0 || quint64(data.size()) < needed)
            return nullptr;
        if (magick->constituteImage(wand.get(), rawWidth, rawHeight, "BGRA", CharPixel, data.constData()) == MagickFalse)
            return nullptr;
    } else if (magick->readImageBlob(wand.get(), data.constData(), size_t(data.size())) == MagickFalse) {
        return nullptr;
    }

    const size_t imageWidth = magick->getImageWidth(wand.get());
    const size_t imageHeight = magick->getImageHeight(wand.get());
    if (width > imageWidth || height > imageHeight)
        return nullptr;
    const ssize_t x = ssize_t((imageWidth - width) / 2);
    const ssize_t y = ssize_t((imageHeight - height) / 2);
    if (magick->cropImage(wand.get(), width, height, x, y) == MagickFalse)
        return nullptr;

    std::unique_ptr<QImage> image(new QImage(int(width), int(height), QImage::Format_ARGB32_Premultiplied));
    if (image->isNull())
        return nullptr;
    std::vector<unsigned char> pixels(size_t(width) * height * 4);
    if (magick->exportImagePixels(wand.get(), 0, 0, width, height, "RGBA", CharPixel, pixels.data()) == MagickFalse)
        return nullptr;
    // RGBA -> BGRA, copied as is: the callers hand in premultiplied pixels.
    for (size_t i = 0; i < pixels.size(); i += 4)
        std::swap(pixels[i], pixels[i + 2]);
    for (unsigned row = 0; row < height; ++row)
        std::memcpy(image->scanLine(int(row)), pixels.data() + size_t(row) * width * 4, size_t(width) * 4);
    return image.release();
}
