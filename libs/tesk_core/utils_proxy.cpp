/*
 * Finds the system's proxy for an https address, then either describes it as text or installs it
 * for the application. Both public functions walk the same kind of candidate list in order and
 * take the first entry with a host name. Entries without one, such as those for a direct
 * connection, are passed over.
 */
#include "utils.h"

#include <QDebug>
#include <QList>
#include <QNetworkProxy>
#include <QNetworkProxyFactory>
#include <QNetworkProxyQuery>
#include <QUrl>

namespace {

// Any https address outside the local network: only its scheme matters.
const char kProbeUrl[] = "https://www.example.com/";
const char kProbeUrlNoSlash[] = "https://www.example.com";

QList<QNetworkProxy> system_proxies(const char* url)
{
    return QNetworkProxyFactory::systemProxyForQuery(
        QNetworkProxyQuery(QUrl(QString::fromLatin1(url)), QNetworkProxyQuery::UrlRequest));
}

} // namespace

bool system_proxy_server(QString& server, QString& credentials)
{
    // Collected in locals, so server and credentials are written together at the end.
    QString foundServer;
    QString foundCredentials;
    const QList<QNetworkProxy> proxies = system_proxies(kProbeUrl);
    for (const QNetworkProxy& proxy : proxies) {
        if (proxy.hostName().trimmed().isEmpty())
            continue;
        foundServer = proxy.hostName();
        if (proxy.type() == QNetworkProxy::Socks5Proxy)
            foundServer.prepend(QStringLiteral("socks5h://"));
        if (proxy.port() != 0)
            foundServer += QLatin1Char(':') + QString::number(proxy.port());
        // Trimming serves only the test for blanks; the values are joined as the system gave them.
        if (!proxy.user().trimmed().isEmpty() && !proxy.password().trimmed().isEmpty())
            foundCredentials = proxy.user() + QLatin1Char(':') + proxy.password();
        break;
    }

    // Logged without user name or password: the log is not a place for secrets.
    for (const QNetworkProxy& proxy : proxies) {
        qDebug() << "[system_proxy_server] list"
                 << "isSocks5:" << (proxy.type() == QNetworkProxy::Socks5Proxy ? 1 : 0)
                 << "host:" << proxy.hostName() << "port:" << proxy.port();
    }

    if (foundServer.isEmpty()) {
        // Clears both, so a caller reusing its strings does not keep the proxy of an earlier call.
        server.clear();
        credentials.clear();
        qDebug() << "[system_proxy_server] failed";
        return false;
    }
    server = foundServer;
    credentials = foundCredentials;
    qDebug() << "[system_proxy_server]" << server
             << (credentials.isEmpty() ? "without credentials" : "with credentials");
    return true;
}

bool use_system_proxy_server()
{
    for (const QNetworkProxy& proxy : system_proxies(kProbeUrlNoSlash)) {
        if (proxy.hostName().trimmed().isEmpty())
            continue;
        // Takes effect for the whole process, with the type, port and login the system reported.
        QNetworkProxy::setApplicationProxy(proxy);
        qDebug() << "[use_system_proxy_server]" << proxy.type() << proxy.hostName() << proxy.port();
        return true;
    }
    // Nothing was installed, so an application proxy set earlier stays in force.
    qDebug() << "[use_system_proxy_server] failed";
    return false;
}
