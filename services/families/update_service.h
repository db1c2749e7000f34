#ifndef SERVICES_UPDATE_SERVICE_H
#define SERVICES_UPDATE_SERVICE_H

class ServiceServer;

// The update description the program checks at start and on request:
// {"forceUpdate", "version", "date", "remark"}, by default the program's own
// release (nothing to offer); /__control/update sets another.
void registerUpdateService(ServiceServer& server);

#endif // SERVICES_UPDATE_SERVICE_H
