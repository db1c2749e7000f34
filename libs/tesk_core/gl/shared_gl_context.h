#ifndef TESK_CORE_GL_SHARED_GL_CONTEXT_H
#define TESK_CORE_GL_SHARED_GL_CONTEXT_H

#include "tesk_core_global.h"

// The application-wide OpenGL context that every widget's context shares
// with. Qt makes it while the application object is built, which on an X
// display loads the whole OpenGL driver before the first window can show.
// Here it is reserved then and made later, off the GUI thread where the
// platform allows.
namespace shared_gl_context {

// Before the application object exists, after Qt::AA_ShareOpenGLContexts
// is set: takes the place of the context Qt would make at once.
TESK_CORE_EXPORT void reserve();

// Starts making the reserved context (on a worker thread when the platform
// allows OpenGL off the GUI thread, else in a later turn of the GUI thread).
TESK_CORE_EXPORT void prepareInBackground();

// Returns once the reserved context exists; an OpenGL widget made before
// that would share with a context that is not there. Call on the GUI thread
// before making one. Does nothing when nothing was reserved.
TESK_CORE_EXPORT void ensureReady();

// Before the application object goes: the context and the driver's state
// go while the display connection is still open.
TESK_CORE_EXPORT void release();

} // namespace shared_gl_context

#endif // TESK_CORE_GL_SHARED_GL_CONTEXT_H
