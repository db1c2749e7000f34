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
#include <QLibrary>
#include <QMutex>
#include <QReadWriteLock>
#include <QString>

#include <tiffio.h>

#include <atomic>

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

// Whether the library was ended: calls hold the lock for reading while they
// work and start the library again when it was ended; the end takes it for
// writing.
struct MagickSession {
    QReadWriteLock lock;
    bool ended = false;
    // The TIFF coder is loaded and its libtiff handlers sit behind the routers.
    bool tiffCoderLoaded = false;
};

MagickSession& session()
{
    static MagickSession s;
    return s;
}

// libtiff keeps one error handler, one warning handler and one tag
// extender for the whole process. ImageMagick's TIFF coder puts its own
// there when it is loaded, and every other reader of TIFF files (Qt's)
// would reach them: its error handler asserts on a thread that is not
// inside one of its calls. So the process-wide slots hold routers: a thread
// inside an ImageMagick call reaches ImageMagick's handlers, any other the
// ones that were there before. The coder is loaded on its own, before the
// first call that could read a TIFF, and the routers put back at once; they
// are put back after each call too.
class LibtiffHandlers
{
public:
    static LibtiffHandlers& instance()
    {
        static LibtiffHandlers handlers;
        return handlers;
    }

    // Around every ImageMagick call on this thread.
    void enter() { ++t_depth; }
    void leave()
    {
        if (--t_depth == 0)
            takeBack();
    }

    // The library's end unloads its TIFF coder: its handlers are gone, and
    // the next load puts in new ones.
    void forgetMagick()
    {
        m_magickError = nullptr;
        m_magickWarning = nullptr;
        m_magickExtender = nullptr;
    }

    // A handler found in a slot is ImageMagick's: kept for its own calls,
    // the router goes back in.
    void takeBack()
    {
        if (!m_setError)
            return;
        QMutexLocker locker(&m_mutex);
        const TIFFErrorHandler error = m_setError(routeError);
        if (error != routeError)
            m_magickError = error;
        const TIFFErrorHandler warning = m_setWarning(routeWarning);
        if (warning != routeWarning)
            m_magickWarning = warning;
        const TIFFExtendProc extender = m_setExtender(routeExtender);
        if (extender != routeExtender)
            m_magickExtender = extender;
    }

private:
    LibtiffHandlers()
    {
        // The same libtiff every reader in the process uses; loaded here so
        // the program does not map it before a picture needs it.
        QLibrary library(QStringLiteral("tiff"), 6);
        library.setLoadHints(QLibrary::PreventUnloadHint);
        if (!library.load())
            return;
        m_setError = reinterpret_cast<decltype(m_setError)>(library.resolve("TIFFSetErrorHandler"));
        m_setWarning = reinterpret_cast<decltype(m_setWarning)>(library.resolve("TIFFSetWarningHandler"));
        m_setExtender = reinterpret_cast<decltype(m_setExtender)>(library.resolve("TIFFSetTagExtender"));
        if (!m_setError || !m_setWarning || !m_setExtender)
            return;
        m_otherError = m_setError(routeError);
        m_otherWarning = m_setWarning(routeWarning);
        m_otherExtender = m_setExtender(routeExtender);
    }

    static void routeError(const char* module, const char* format, va_list arguments)
    {
        LibtiffHandlers& self = instance();
        const TIFFErrorHandler handler = t_depth > 0 ? self.m_magickError.load() : self.m_otherError.load();
        if (handler)
            handler(module, format, arguments);
    }

    static void routeWarning(const char* module, const char* format, va_list arguments)
    {
        LibtiffHandlers& self = instance();
        const TIFFErrorHandler handler = t_depth > 0 ? self.m_magickWarning.load() : self.m_otherWarning.load();
        if (handler)
            handler(module, format, arguments);
    }

    // ImageMagick's extender calls the one it found in the slot, which is
    // this router again: that inner call goes on to the earlier one, as
    // does a call while its freshly loaded coder still holds the slot.
    static void routeExtender(TIFF* tiff)
    {
        LibtiffHandlers& self = instance();
        const TIFFExtendProc magick = self.m_magickExtender.load();
        if (t_depth > 0 && magick && !t_inMagickExtender) {
            t_inMagickExtender = true;
            magick(tiff);
            t_inMagickExtender = false;
            return;
        }
        if (const TIFFExtendProc other = self.m_otherExtender.load())
            other(tiff);
    }

    static thread_local int t_depth;
    static thread_local bool t_inMagickExtender;

    QMutex m_mutex;
    TIFFErrorHandler (*m_setError)(TIFFErrorHandler) = nullptr;
    TIFFErrorHandler (*m_setWarning)(TIFFErrorHandler) = nullptr;
    TIFFExtendProc (*m_setExtender)(TIFFExtendProc) = nullptr;
    std::atomic<TIFFErrorHandler> m_otherError{nullptr};
    std::atomic<TIFFErrorHandler> m_otherWarning{nullptr};
    std::atomic<TIFFExtendProc> m_otherExtender{nullptr};
    std::atomic<TIFFErrorHandler> m_magickError{nullptr};
    std::atomic<TIFFErrorHandler> m_magickWarning{nullptr};
    std::atomic<TIFFExtendProc> m_magickExtender{nullptr};
};

thread_local int LibtiffHandlers::t_depth = 0;
thread_local bool LibtiffHandlers::t_inMagickExtender = false;

// Loading the TIFF coder puts its handlers into libtiff's slots; done alone,
// under the session's write lock, they go behind the routers right after,
// so no conversion ever runs while they stand there in the open.
void loadTiffCoder(const MagickLibrary& magick)
{
    WandPtr wand = newWand(magick);
    magick.setFormat(wand.get(), "TIFF");
    LibtiffHandlers::instance().takeBack();
}

class MagickUse
{
public:
    explicit MagickUse(const MagickLibrary& magick)
    {
        LibtiffHandlers::instance().enter();
        MagickSession& s = session();
        for (;;) {
            s.lock.lockForRead();
            if ((!s.ended && s.tiffCoderLoaded) || !magick.isReady())
                return;
            s.lock.unlock();
            QWriteLocker writer(&s.lock);
            if (s.ended) {
                magick.wandGenesis();
                s.ended = false;
                s.tiffCoderLoaded = false;
            }
            if (!s.tiffCoderLoaded) {
                loadTiffCoder(magick);
                s.tiffCoderLoaded = true;
            }
        }
    }
    ~MagickUse()
    {
        session().lock.unlock();
        LibtiffHandlers::instance().leave();
    }
    MagickUse(const MagickUse&) = delete;
    MagickUse& operator=(const MagickUse&) = delete;
};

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

// A damaged file (a strip past its end) still gives an image, filled where
// the data is missing; the error it raised on the way says it is not whole.
bool readWhole(const MagickLibrary& magick, MagickWand* wand, const void* data, size_t size)
{
    return magick.readImageBlob(wand, data, size) != MagickFalse && magick.getExceptionType(wand) < ErrorException;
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

void imageMagickApi::terminate()
{
    const MagickLibrary& magick = MagickLibrary::instance();
    MagickSession& s = session();
    QWriteLocker writer(&s.lock);
    if (!magick.isReady() || s.ended)
        return;
    magick.wandTerminus();
    LibtiffHandlers::instance().forgetMagick();
    s.ended = true;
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
    const MagickUse use(*magick);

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
    if (buffer.empty() || !readWhole(*magick, wand.get(), buffer.data(), buffer.size())) {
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
    const MagickUse use(*magick);

    WandPtr wand = newWand(*magick);
    if (raw) {
        const quint64 needed = quint64(rawWidth) * rawHeight * 4;
        if (rawWidth == 0 || rawHeight == 0 || quint64(data.size()) < needed)
            return nullptr;
        if (magick->constituteImage(wand.get(), rawWidth, rawHeight, "BGRA", CharPixel, data.constData()) == MagickFalse)
            return nullptr;
    } else if (!readWhole(*magick, wand.get(), data.constData(), size_t(data.size()))) {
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
