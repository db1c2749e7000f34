/*
 * Sends one photo search at a time through the shared Http instance and turns the JSON answer into
 * image addresses and photo records. searchImages() and nextPage() both go through send(), whose
 * reply comes back to onRequestFinished(); there the paging header and the body are read before
 * sGetImageListResult tells receivers to look. The address list holds the latest page, while the
 * records build up over pages until clearResults(). A cancelled search emits nothing.
 */
#include "backends/unsplashapi.h"

#include "backends/photodata.h"
#include "backends/resultaddress.h"
#include "http/http.h"
#include "http/httpreply.h"
#include "service_secrets.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QUrl>

namespace {

constexpr int kSearchTimeoutMs = 60000;
constexpr int kIdleTimeoutMs = 10000;

// Percent-encoding yields pure ASCII, so the Latin-1 conversion loses nothing. A query such as
// "a&b" becomes "a%26b" and cannot start a new parameter.
QString encoded(const QString& value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

} // namespace

UnsplashApi::UnsplashApi(const QString& searchUrl, QObject* parent)
    : QObject(parent)
    , m_searchUrl(searchUrl)
    , m_accessKey(service_secret(TeskSecret::ImageSearchAccessKey))
{
    // The instance is shared, so this turns retries off for its other users as well.
    Http::instance().setMaxRetries(0);
}

void UnsplashApi::searchImages(const UnsplashSearchParam& param)
{
    // Each value is encoded on its own, so "&", "#", "+" and "%" arrive as typed.
    // Joined, not arg()-filled: an encoded "%2B" would be taken for a placeholder.
    const QString query = QLatin1String("client_id=") + encoded(m_accessKey) + QLatin1String("&query=")
                          + encoded(param.query) + QLatin1String("&page=") + QString::number(param.page)
                          + QLatin1String("&per_page=") + QString::number(param.perPage)
                          + QLatin1String("&lang=") + encoded(param.lang);
    QUrl url(m_searchUrl, QUrl::TolerantMode);
    // The query is already encoded. Strict mode takes its percent sequences as they stand; decoded
    // mode would turn each "%" into "%25".
    url.setQuery(query, QUrl::StrictMode);
    send(url);
}

void UnsplashApi::nextPage()
{
    if (m_nextPageUrl.isEmpty())
        return;
    send(QUrl(m_nextPageUrl, QUrl::StrictMode));
}

void UnsplashApi::send(const QUrl& url)
{
    // The address carries the access key: it is never logged.
    Http::instance().setReadTimeout(kSearchTimeoutMs);
    HttpReply* reply = Http::instance().get(url);
    m_pendingReply = reply;
    connect(reply, &HttpReply::finished, this, &UnsplashApi::onRequestFinished);
}

void UnsplashApi::cancel()
{
    // The flag comes first, so a direct call of onRequestFinished() also stops at its own test.
    // The request itself is not aborted here; its result is merely no longer received.
    setCancelled(true);
    if (m_pendingReply)
        disconnect(m_pendingReply, &HttpReply::finished, this, &UnsplashApi::onRequestFinished);
    forgetPendingReply();
    clearImageUrls();
}

void UnsplashApi::onRequestFinished(HttpReply* reply)
{
    // Restored ahead of the cancel and error returns, so no path through this slot leaves the long
    // search timeout in force.
    Http::instance().setReadTimeout(kIdleTimeoutMs);
    if (isCancelled())
        return;
    m_pendingReply = nullptr;
    // A failed page keeps the stored next address, so nextPage() can ask for it again.
    if (!reply || !reply->isSuccessful()) {
        emit sGetImageListResult(false);
        return;
    }
    // Cleared first, so the last page, which has no "next" link, leaves nextPage() with nothing to
    // send.
    m_nextPageUrl.clear();
    const QString next = nextLink(reply->rawHeader("Link"));
    // Only addresses of the search service itself (or https) are followed.
    if (!next.isEmpty() && is_fetchable_result_url(next, m_searchUrl))
        m_nextPageUrl = next;
    readResults(reply->body());
    emit sGetImageListResult(true);
}

QString UnsplashApi::nextLink(const QByteArray& linkHeader)
{
    static const QRegularExpression part(QStringLiteral("<(.+)>; rel=\"(.+)\""));
    const QStringList parts = QString::fromUtf8(linkHeader).split(QLatin1Char(','));
    for (const QString& p : parts) {
        const QRegularExpressionMatch m = part.match(p);
        if (m.hasMatch() && m.captured(2) == QLatin1String("next"))
            return m.captured(1);
    }
    return QString();
}

void UnsplashApi::readResults(const QByteArray& body)
{
    const QJsonDocument doc = QJsonDocument::fromJson(body);
    // object() of a non-object document is empty, so this lookup is harmless before the check
    // below. A body without a results array leaves both lists unchanged.
    const QJsonValue results = doc.object().value(QStringLiteral("results"));
    if (!doc.isObject() || !results.isArray())
        return;
    m_imageUrls.clear();
    for (const QJsonValue& v : results.toArray()) {
        if (!v.isObject())
            continue;
        const QJsonObject item = v.toObject();
        const QJsonValue urls = item.value(QStringLiteral("urls"));
        const QString raw = urls.toObject().value(QStringLiteral("raw")).toString();
        if (!urls.isObject() || raw.isEmpty())
            continue;
        const QString id = item.value(QStringLiteral("id")).toString();
        m_imageUrls.append(raw);
        // A photo seen on an earlier page keeps its record, and with it localFile and the pointers
        // others hold; just the address is renewed.
        auto known = std::find_if(m_photos.begin(), m_photos.end(), [&id](PhotoData* p) { return p->id == id; });
        if (known != m_photos.end()) {
            (*known)->url = raw;
            continue;
        }
        auto* photo = new PhotoData;
        photo->id = id;
        photo->url = raw;
        m_photos.append(photo);
    }
}

PhotoData* UnsplashApi::setPhotoFile(const QString& downloadUrl, const QString& file)
{
    for (PhotoData* photo : qAsConst(m_photos)) {
        // Containment, not equality: a raw address with "&w=200" appended still finds its record.
        if (downloadUrl.contains(photo->url)) {
            photo->localFile = file;
            return photo;
        }
    }
    return nullptr;
}

void UnsplashApi::clearResults()
{
    m_imageUrls.clear();
    m_photos.clear();
}
