#ifndef SERVICES_BACKEND_SERVICE_H
#define SERVICES_BACKEND_SERVICE_H

class ServiceServer;

// The makers' backend: provider keys (POST /v1/tarnello/api/encryptionKey)
// and error records (POST /v1/vantorix/errorRecord).
void registerBackendService(ServiceServer& server);

#endif // SERVICES_BACKEND_SERVICE_H
