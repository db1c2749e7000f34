#ifndef TESK_CORE_PLATFORM_REVEAL_FILE_H
#define TESK_CORE_PLATFORM_REVEAL_FILE_H

#include "tesk_core_global.h"

#include <QString>

#include <functional>

// Shows the file selected in the desktop's file manager: the freedesktop
// FileManager1.ShowItems call on the session bus. When no file manager answers
// (no session bus, no such service, an error or no reply in time) the file's
// folder is opened instead; when that fails too, whenNothingOpens runs.
// Returns at once; the answer is awaited in the event loop of the calling
// (GUI) thread.
namespace platform {

TESK_CORE_EXPORT void reveal_file(const QString& path, std::function<void()> whenNothingOpens = {});

} // namespace platform

#endif // TESK_CORE_PLATFORM_REVEAL_FILE_H
