#ifndef TESK_COMPONENT_DOWNLOADER_COOKIESMANAGE_H
#define TESK_COMPONENT_DOWNLOADER_COOKIESMANAGE_H

#include "tesk_component_downloader_global.h"

#include <QMap>
#include <QMutex>
#include <QObject>
#include <QSharedPointer>
#include <QString>

// The cookies of one site as read from the browser engine's store.
struct CookieInfo
{
    QMap<QString, QString> cookies; // name -> value
    QMutex cookieLock;
    bool loginMatched = false;
    QString siteKey;
};

// Gives the bridge the cookies of a site, but only once one of them has been
// recognised as the site's login cookie. The store is read, never written.
class TESK_COMPONENT_DOWNLOADER_EXPORT CookiesManage : public QObject
{
    Q_OBJECT
public:
    static CookiesManage *Instance();

    // name=value pairs joined by ";" and true, or "" and false.
    bool getCookies(const QString &url, QString &cookies);
    QSharedPointer<CookieInfo> getCookieInfo(const QString &site);
    static bool cookieString(CookieInfo &info, QString &text);

    // The last two labels of a host or address.
    static QString siteKeyOf(const QString &site);

private:
    CookiesManage();
    bool openStore();

    QMutex m_siteLock;
    QMap<QString, QSharedPointer<CookieInfo>> m_sites;
    bool m_storeOpen = false;
};

#endif // TESK_COMPONENT_DOWNLOADER_COOKIESMANAGE_H
