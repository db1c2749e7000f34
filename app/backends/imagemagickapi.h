#ifndef IMAGEMAGICKAPI_H
#define IMAGEMAGICKAPI_H

#include <QByteArray>
#include <QImage>
#include <QObject>

class MagickLibrary;

// The few MagickWand operations the program needs where Qt's readers fall
// short. Stateless; create one on the stack per call, from any thread.
// Without the library every call fails as it does on a bad image.
class imageMagickApi : public QObject
{
    Q_OBJECT
public:
    imageMagickApi();
    // Works through the given library (tests); it must outlive this object.
    explicit imageMagickApi(const MagickLibrary &library);

    // Paths in UTF-8. Applies the orientation tag; the target's suffix picks the format.
    bool convertImage(const char* source, const char* target);

    // Centre width x height of the image in data, as a new heap image the
    // caller deletes, or null. With raw, data holds rawWidth x rawHeight
    // BGRA pixels (a 32-bit QImage's memory on a little-endian machine).
    QImage* cropImage(QByteArray data, unsigned width, unsigned height, bool raw, unsigned rawWidth,
                      unsigned rawHeight);

private:
    // The given library, or the process-wide one.
    const MagickLibrary &library() const;

    const MagickLibrary *m_library = nullptr;
};

#endif // IMAGEMAGICKAPI_H
