#ifndef TESK_CORE_IMAGE_UTILS_H
#define TESK_CORE_IMAGE_UTILS_H

// Image and media type helpers: sizes and pixels with the stored orientation
// applied, and the tests that decide whether a file is an accepted image or video.

#include "tesk_core_global.h"

#include <QString>
#include <QSize>
#include <QStringList>

class QImage;
class QPixmap;

// Displayed width and height without decoding the pixels; 0x0 for a missing
// file, -1x-1 for a file that is not a readable image.
TESK_CORE_EXPORT QSize image_size(const QString& path);
// Decodes with the orientation applied, scaled down into `sizeLimit` when that is not empty.
TESK_CORE_EXPORT bool image_from_file(QImage& image, const QString& path, QSize sizeLimit = QSize());
TESK_CORE_EXPORT bool pixmap_from_file(QPixmap& pixmap, const QString& path, QSize sizeLimit = QSize());
// The file whose stored pixels are the picture as shown: path itself when no
// orientation tag turns it, else target, written once as the upright picture
// (a JPEG for a JPEG, else a PNG, by target's suffix). Empty when the upright
// picture cannot be read or written. For services that ignore the tag.
TESK_CORE_EXPORT QString upright_image_file(const QString& path, const QString& target);
// True when the picture decodes and at least one pixel is not fully
// transparent; a picture without alpha always has one.
TESK_CORE_EXPORT bool image_has_visible_pixel(const QString& path);
// True when the whole picture decodes, the way every tool asks before it
// takes a file: a file whose header reads right but that is cut short or
// damaged further in is refused. Pictures above 100 million pixels are not
// decoded and count as refused.
TESK_CORE_EXPORT bool image_decodes(const QString& path);
// A PNG of the program's resources (":/..."), read by the PNG decoder alone:
// Qt's reader otherwise loads every image-format plug-in before the first
// picture, which costs the start-up milliseconds. Any other path, or a
// resource that is no PNG after all, is read the ordinary way.
TESK_CORE_EXPORT QPixmap resource_pixmap(const QString& path);
// Decodes resource PNGs ahead of their first use, while the program waits
// anyway (any thread): the next resource_pixmap() of each takes its picture
// from here. A picture is decoded once and handed out once per time it is
// listed; a use that comes before its decoding is done reads its own.
TESK_CORE_EXPORT void prefetch_resource_pixmaps(const QStringList& paths);
// Width and height from the header chunk of a PNG file.
TESK_CORE_EXPORT bool GetPngWH(QString path, QSize& size);
// True for a loadable image that starts with the PNG signature or a JPEG start marker.
TESK_CORE_EXPORT bool is_png_file(QString path);
// Content tests: the file name plays no part.
TESK_CORE_EXPORT bool is_image_file(const QString& path);
TESK_CORE_EXPORT bool is_video_file(const QString& path);
TESK_CORE_EXPORT QString get_image_suffix(const QString& path);
// Name test only.
TESK_CORE_EXPORT bool is_supported_image_file(const QString& path);
// Content test, an ffmpeg read of the file, then the name test.
TESK_CORE_EXPORT bool is_supported_video_file(const QString& path);

#endif // TESK_CORE_IMAGE_UTILS_H
