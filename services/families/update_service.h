#ifndef SERVICES_UPDATE_SERVICE_H
#define SERVICES_UPDATE_SERVICE_H

class ServiceServer;

// The update description the program checks at start and on request:
// {"forceUpdate", "version", "date", "remark", "sha256", "size"}, by default
// the program's own release (nothing to offer); /__control/update sets
// another. GET/HEAD /download-software/vantorix-win.exe serves the installer
// the description's sha256 and size belong to (Range, rate=, drop= as the
// media host); GET /download-software/moved?to=<url> answers 302 to url.
void registerUpdateService(ServiceServer& server);

#endif // SERVICES_UPDATE_SERVICE_H
