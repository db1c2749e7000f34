#ifndef SERVICES_ANALYTICS_SERVICE_H
#define SERVICES_ANALYTICS_SERVICE_H

class ServiceServer;

// Usage-report collector: POST /mp/collect?measurement_id=..&api_secret=..
void registerAnalyticsService(ServiceServer& server);

#endif // SERVICES_ANALYTICS_SERVICE_H
