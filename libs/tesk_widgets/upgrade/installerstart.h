#ifndef TESK_WIDGETS_INSTALLERSTART_H
#define TESK_WIDGETS_INSTALLERSTART_H

#include "tesk_widgets_global.h"

#include <QString>

#include <functional>

// Starting a downloaded installer: only a file whose SHA-256 equals the
// update description's is started, then the program quits.
namespace installer_start {

using Launcher = std::function<bool(const QString& path)>;
using QuitHook = std::function<void()>;
using QuitGuard = std::function<bool()>;

// Where the installer goes and how the program ends; an empty function
// restores the real one (a detached start, QCoreApplication::quit).
TESK_WIDGETS_EXPORT void setLauncher(Launcher launcher);
TESK_WIDGETS_EXPORT void setQuitHook(QuitHook hook);
// Asked before the installer starts, as the program's own quit asks about
// open work: false starts nothing and keeps the installer for later. Empty:
// nothing is asked.
TESK_WIDGETS_EXPORT void setQuitGuard(QuitGuard guard);

// Lower-case hex SHA-256 of the file; empty when it cannot be read.
TESK_WIDGETS_EXPORT QString sha256Of(const QString& path);
// The file matches the description's checksum (none: never).
bool isVerified(const QString& path);
// Verifies, asks the quit guard, starts and quits; false (nothing started)
// otherwise.
bool startVerified(const QString& path);

} // namespace installer_start

#endif // TESK_WIDGETS_INSTALLERSTART_H
