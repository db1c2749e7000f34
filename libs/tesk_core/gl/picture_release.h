#ifndef TESK_CORE_GL_PICTURE_RELEASE_H
#define TESK_CORE_GL_PICTURE_RELEASE_H

#include "tesk_core_global.h"

#include <QImage>
#include <QVector>

class QOpenGLContext;

// Giving back a large picture's memory takes long enough to freeze a
// window, so the last references are dropped on a thread of their own. A
// picture once drawn through OpenGL runs Qt's texture-cache hook when it
// goes, and that hook must not run while a context and its caches are
// being destroyed: every context that may cache textures waits for the
// releases under way before it goes.
namespace picture_release {

// Drops the last references of pictures off the calling thread.
TESK_CORE_EXPORT void releaseLater(QVector<QImage> pictures);

// Returns once every release handed over so far has finished.
TESK_CORE_EXPORT void waitForReleases();

// Makes context wait for the releases just before it is destroyed. Call
// on the thread that owns it, again for each new context of a widget.
TESK_CORE_EXPORT void guardContext(QOpenGLContext* context);

} // namespace picture_release

#endif // TESK_CORE_GL_PICTURE_RELEASE_H
