// The shared service log: one short line per event, appended and closed at
// once so the program's own writers can use the same file.
#pragma once

#include <string>

namespace picturemill {

void setLogPath(const std::string& path);
void logLine(const std::string& line);

} // namespace picturemill
