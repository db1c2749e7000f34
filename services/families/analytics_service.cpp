#include "analytics_service.h"

#include "core/service_server.h"

void registerAnalyticsService(ServiceServer& server)
{
    // The collector accepts every post with 204 and no body, whatever it
    // carries; the client reads only the status.
    server.post("/mp/collect", [](const httplib::Request&, httplib::Response& response) {
        response.status = 204;
    });
}
