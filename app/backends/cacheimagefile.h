#ifndef BACKENDS_CACHEIMAGEFILE_H
#define BACKENDS_CACHEIMAGEFILE_H

#include <QString>

// The path to process: formats Qt reads poorly become a PNG in the cache, and
// with copyOthers other files are copied there. Named by the MD5 of the path;
// made again when the file at the path has changed since (size or time).
QString to_cache_image_file(const QString& path, bool copyOthers);

#endif // BACKENDS_CACHEIMAGEFILE_H
