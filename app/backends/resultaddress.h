#ifndef BACKENDS_RESULTADDRESS_H
#define BACKENDS_RESULTADDRESS_H

#include <QString>

// Whether a result address taken from a service's reply may be fetched:
// https anywhere, or http on the host of the service that answered
// (serviceBaseUrl). Anything else, an empty address included, is refused.
bool is_fetchable_result_url(const QString &url, const QString &serviceBaseUrl);

#endif // BACKENDS_RESULTADDRESS_H
