/*
 * Maps the MagickWand library at run time and fills a table of typed function pointers that
 * callers use in place of linked symbols. Construction runs in a fixed order: load the file, bind
 * the names, start MagickWand, then set the ready flag. A failure in either of the first two steps
 * logs a message, keeps it as the error text and leaves the object not ready. Callers must
 * therefore test isReady() before they call through a pointer.
 */
#include "backends/magicklibrary.h"

#include <QDebug>

namespace {

template <typename Fn>
bool bind(QLibrary &library, const char *name, Fn &slot)
{
    // resolve() yields null for a name the library lacks, so a failed lookup also clears the slot.
    slot = reinterpret_cast<Fn>(library.resolve(name));
    return slot != nullptr;
}

} // namespace

MagickLibrary::MagickLibrary(const QString &fileName)
    : m_library(fileName)
{
    // Kept loaded when the object goes: ImageMagick registers process-wide
    // state (signal handlers, module lists) that must not be unmapped.
    m_library.setLoadHints(QLibrary::PreventUnloadHint);
    if (!m_library.load()) {
        m_error = QStringLiteral("ImageMagick (MagickWand) cannot be loaded: %1").arg(m_library.errorString());
        qWarning().noquote() << m_error;
        return;
    }
    if (!bindAll()) {
        m_error = QStringLiteral("ImageMagick (MagickWand) in %1 lacks an entry point the program needs")
                      .arg(m_library.fileName());
        qWarning().noquote() << m_error;
        return;
    }
    // Reached only with the whole table bound. MagickWand must be started before other wand
    // functions are used.
    wandGenesis();
    m_ready = true;
}

const MagickLibrary &MagickLibrary::instance()
{
    // A function-local static is built once even when threads race here; the others wait until the
    // constructor has finished.
    static const MagickLibrary library(defaultLibraryFile());
    return library;
}

QString MagickLibrary::defaultLibraryFile()
{
    // The run-time name (with its major version) of the library the program
    // was built against, so no development package is needed to run it.
    return QStringLiteral(VANTORIX_MAGICKWAND_FILE);
}

bool MagickLibrary::bindAll()
{
    // The chain stops at the first missing name and leaves the later pointers null, so one absent
    // entry point fails the whole bind.
    return bind(m_library, "MagickWandGenesis", wandGenesis)
        && bind(m_library, "MagickWandTerminus", wandTerminus)
        && bind(m_library, "NewMagickWand", newWand)
        && bind(m_library, "DestroyMagickWand", destroyWand)
        && bind(m_library, "MagickReadImageBlob", readImageBlob)
        && bind(m_library, "MagickConstituteImage", constituteImage)
        && bind(m_library, "MagickAutoOrientImage", autoOrientImage)
        && bind(m_library, "MagickWriteImage", writeImage)
        && bind(m_library, "MagickSetImageFormat", setImageFormat)
        && bind(m_library, "MagickSetFormat", setFormat)
        && bind(m_library, "MagickGetImageBlob", getImageBlob)
        && bind(m_library, "MagickRelinquishMemory", relinquishMemory)
        && bind(m_library, "MagickGetImageWidth", getImageWidth)
        && bind(m_library, "MagickGetImageHeight", getImageHeight)
        && bind(m_library, "MagickCropImage", cropImage)
        && bind(m_library, "MagickExportImagePixels", exportImagePixels)
        && bind(m_library, "MagickGetExceptionType", getExceptionType);
}
