/*
 * Accepts a valid https URL with any host, and plain http only for localhost or a loopback address
 * written as a literal; QHostAddress looks up no names, so others are refused.
 */
#include "trustedaddress.h"

#include <QHostAddress>
#include <QUrl>

bool is_https_or_local(const QUrl& url)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return true;
    if (scheme != QLatin1String("http"))
        return false;
    if (url.host().compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress host(url.host());
    return !host.isNull() && host.isLoopback();
}
