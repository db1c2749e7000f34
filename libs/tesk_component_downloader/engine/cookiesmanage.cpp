/*
 * Looks up a host's cookies in the browser engine's SQLite store and hands them out only once a
 * cookie name has matched as a login cookie. getCookies reduces the address to a host, takes the
 * CookieInfo shared by hosts with the same last two labels, and answers from it when it can.
 * Otherwise it opens the store and copies the matching rows into that CookieInfo. m_siteLock
 * guards the map of sites, while each CookieInfo carries its own lock for its cookies.
 */
#include "engine/cookiesmanage.h"

#include "engine/downloaderstoragepath.h"
#include "engine/teskmobileutil.h"

#include <QDebug>
#include <QMutexLocker>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QUrl>

#include <mutex>

namespace {

const char kConnection[] = "cookies";

} // namespace

CookiesManage::CookiesManage()
    : QObject(nullptr)
{
}

CookiesManage *CookiesManage::Instance()
{
    static CookiesManage *manager = nullptr;
    static std::once_flag once;
    std::call_once(once, [] { manager = new CookiesManage; });
    return manager;
}

QString CookiesManage::siteKeyOf(const QString &site)
{
    const QStringList parts = site.split(QLatin1Char('.'));
    if (parts.size() <= 1)
        return site;
    // "video.example.com/watch" splits into "video", "example" and "com/watch"; cutting the last
    // part at the slash gives the key "example.com".
    QString last = parts.last();
    const int slash = last.indexOf(QLatin1Char('/'));
    if (slash >= 0)
        last = last.left(slash);
    return parts.at(parts.size() - 2) + QLatin1Char('.') + last;
}

QSharedPointer<CookieInfo> CookiesManage::getCookieInfo(const QString &site)
{
    qDebug() << "getCookieInfo: " << site;
    const QString key = siteKeyOf(site);
    QMutexLocker lock(&m_siteLock);
    // operator[] inserts a null pointer for a new key, which the test below fills. The reference
    // points into the map, so it is used only while the lock is held.
    QSharedPointer<CookieInfo> &info = m_sites[key];
    if (!info) {
        info = QSharedPointer<CookieInfo>::create();
        info->siteKey = key;
    }
    return info;
}

bool CookiesManage::cookieString(CookieInfo &info, QString &text)
{
    QMutexLocker lock(&info.cookieLock);
    QStringList pairs;
    for (auto it = info.cookies.cbegin(); it != info.cookies.cend(); ++it)
        pairs << it.key() + QLatin1Char('=') + it.value();
    // QMap iterates in key order, so the cached text is sorted by cookie name.
    text = pairs.join(QLatin1Char(';'));
    return !text.isEmpty();
}

// The store belongs to the browser engine: opened read-only, so a missing
// one is not created.
bool CookiesManage::openStore()
{
    if (m_storeOpen)
        return true;
    {
        // After a failed open the connection name stays registered, so a retry picks it up again
        // instead of adding a second one. Passing false keeps database() from opening it before
        // the path and options are set.
        QSqlDatabase db = QSqlDatabase::contains(QLatin1String(kConnection))
                              ? QSqlDatabase::database(QLatin1String(kConnection), false)
                              : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QLatin1String(kConnection));
        db.setDatabaseName(DownloaderStoragePath::getCookiesPath());
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        m_storeOpen = db.open();
    }
    return m_storeOpen;
}

bool CookiesManage::getCookies(const QString &url, QString &cookies)
{
    QString host = QUrl::fromEncoded(url.toUtf8(), QUrl::TolerantMode).host(QUrl::FullyDecoded);
    host.remove(QStringLiteral("www."), Qt::CaseInsensitive);
    cookies.clear();
    if (host.isEmpty())
        return false;

    const QSharedPointer<CookieInfo> info = getCookieInfo(host);
    QString cached;
    const bool hasCookies = cookieString(*info, cached);
    if (hasCookies && info->loginMatched) {
        cookies = cached;
        return true;
    }
    if (!openStore() || hasCookies)
        return false;

    // The host itself and its sub-domains, at a label boundary.
    QSqlQuery query(QSqlDatabase::database(QLatin1String(kConnection), false));
    // For "example.com" the suffix is ".example.com", 12 characters long. It matches
    // "video.example.com" and ".example.com" but not "notexample.com".
    const QString dotted = QLatin1Char('.') + host;
    query.prepare(QStringLiteral("SELECT name,value from cookies where host_key = ? or "
                                 "(length(host_key) >= ? and substr(host_key, -?) = ?);"));
    query.addBindValue(host);
    query.addBindValue(dotted.size());
    query.addBindValue(dotted.size());
    query.addBindValue(dotted);
    if (!query.exec())
        return false;

    QStringList pairs;
    while (query.next()) {
        const QString name = query.value(0).toString();
        const QString value = query.value(1).toString();
        {
            QMutexLocker lock(&info->cookieLock);
            info->cookies.insert(name, value);
        }
        // The flag stays set once a name has matched, so later rows skip the check.
        if (!info->loginMatched && Teskmobileutil::Instance())
            info->loginMatched = Teskmobileutil::Instance()->IsLoginCookiesTagMatched(info->siteKey, name);
        pairs << name + QLatin1Char('=') + value;
    }
    if (!info->loginMatched)
        return false;
    cookies = pairs.join(QLatin1Char(';'));
    return true;
}
