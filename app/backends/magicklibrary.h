#ifndef MAGICKLIBRARY_H
#define MAGICKLIBRARY_H

#include <wand/MagickWand.h>

#include <QLibrary>
#include <QString>

// ImageMagick's MagickWand and the libraries it pulls in are mapped when an
// image operation first needs them, not at program start.
class MagickLibrary
{
public:
    decltype(&::MagickWandGenesis) wandGenesis = nullptr;
    decltype(&::MagickWandTerminus) wandTerminus = nullptr;
    decltype(&::NewMagickWand) newWand = nullptr;
    decltype(&::DestroyMagickWand) destroyWand = nullptr;
    decltype(&::MagickReadImageBlob) readImageBlob = nullptr;
    decltype(&::MagickConstituteImage) constituteImage = nullptr;
    decltype(&::MagickAutoOrientImage) autoOrientImage = nullptr;
    decltype(&::MagickWriteImage) writeImage = nullptr;
    decltype(&::MagickSetImageFormat) setImageFormat = nullptr;
    decltype(&::MagickSetFormat) setFormat = nullptr;
    decltype(&::MagickGetImageBlob) getImageBlob = nullptr;
    decltype(&::MagickRelinquishMemory) relinquishMemory = nullptr;
    decltype(&::MagickGetImageWidth) getImageWidth = nullptr;
    decltype(&::MagickGetImageHeight) getImageHeight = nullptr;
    decltype(&::MagickCropImage) cropImage = nullptr;
    decltype(&::MagickExportImagePixels) exportImagePixels = nullptr;
    decltype(&::MagickGetExceptionType) getExceptionType = nullptr;

    // Loads the library from fileName (a name the dynamic loader searches,
    // or a path) and starts MagickWand; see isReady and errorString.
    explicit MagickLibrary(const QString &fileName);
    MagickLibrary(const MagickLibrary &) = delete;
    MagickLibrary &operator=(const MagickLibrary &) = delete;

    // The system's MagickWand, loaded on the first call from any thread;
    // it stays loaded for the life of the process.
    static const MagickLibrary &instance();
    static QString defaultLibraryFile();

    // True when every entry point was found and MagickWand was started.
    bool isReady() const { return m_ready; }
    // Why the library is not ready; empty when it is.
    QString errorString() const { return m_error; }

private:
    bool bindAll();

    QLibrary m_library;
    bool m_ready = false;
    QString m_error;
};

#endif // MAGICKLIBRARY_H
