/*
 * Judges a result address by its parsed scheme and host, not by matching text prefixes.
 */
#include "backends/resultaddress.h"

#include <QUrl>

bool is_fetchable_result_url(const QString &url, const QString &serviceBaseUrl)
{
    const QUrl address(url, QUrl::StrictMode);
    if (!address.isValid() || address.host().isEmpty())
        return false;
    const QString scheme = address.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return true;
    // With no host in the service address, plain http is refused.
    const QUrl service(serviceBaseUrl);
    return scheme == QLatin1String("http") && !service.host().isEmpty()
        && address.host().compare(service.host(), Qt::CaseInsensitive) == 0;
}
