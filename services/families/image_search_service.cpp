/*
 * Imitates a photo search over a fixed catalogue and paints the photos it lists. A search turns
 * query words into ids such as "sky-007", cuts out one page and builds photo and paging addresses
 * from the request's own host. A photo request maps the id back to its theme, works out the size,
 * and takes the JPEG from a cache or paints it. Nothing is read from disk: id and size alone
 * decide the picture. A control route can arm a fault that later photo GETs consume, and a reset
 * disarms it.
 */
#include "image_search_service.h"

#include "core/json_http.h"
#include "core/service_server.h"

#include <service_secrets.h>

#include <QCryptographicHash>
#include <QRegularExpression>
#include <QStringList>
#include <QUrl>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace {

// The word must be lower-case letters only, since queries are lowered and split at everything
// else. The count must stay below 1000, because ids carry exactly three digits.
struct Theme {
    const char* word;
    int count;
    cv::Scalar top;    // BGR
    cv::Scalar bottom; // BGR
};

// Each theme is long enough for several pages of 15.
const Theme kThemes[] = {
    {"sky", 52, {235, 190, 120}, {250, 235, 210}},
    {"sea", 47, {150, 100, 20}, {200, 170, 60}},
    {"forest", 38, {60, 120, 40}, {20, 60, 20}},
    {"mountain", 33, {200, 180, 170}, {90, 100, 110}},
    {"city", 31, {120, 110, 100}, {40, 40, 50}},
    {"flower", 29, {200, 120, 230}, {60, 150, 60}},
    {"desert", 27, {150, 200, 240}, {80, 160, 220}},
    {"snow", 24, {250, 245, 240}, {220, 215, 210}},
};

constexpr int kDefaultPerPage = 10;
constexpr int kMaxPerPage = 30;
constexpr int kPhotoWidth = 2400;
constexpr int kPhotoHeight = 1600;
// Limit for either side of a requested photo, tested after the missing side has been derived.
constexpr int kMaxSide = 8000;

std::string hostOf(const httplib::Request& request)
{
    // Links go back through the name the client used; a request without Host falls back to the
    // loopback address and the port it came in on.
    const std::string host = request.get_header_value("Host");
    return host.empty() ? "127.0.0.1:" + std::to_string(request.local_port) : host;
}

// "sky-007": theme word and number; the themes are listed once each.
std::vector<std::string> photosFor(const QString& query)
{
    std::vector<std::string> ids;
    // Whole words are matched, so "Sky, sea!" finds two themes but "skyline" none. The result
    // follows the catalogue's order, not the query's: "sea sky" lists 52 sky ids and then 47 sea
    // ids.
    const QStringList words = query.toLower().split(QRegularExpression("[^a-z]+"), Qt::SkipEmptyParts);
    for (const Theme& theme : kThemes) {
        if (!words.contains(QLatin1String(theme.word)))
            continue;
        for (int i = 1; i <= theme.count; ++i) {
            char id[48];
            std::snprintf(id, sizeof id, "%s-%03d", theme.word, i);
            ids.emplace_back(id);
        }
    }
    return ids;
}

// The inverse of photosFor. It returns a pointer into the static catalogue, or null for an unknown
// id, and writes the number only on success.
const Theme* themeOf(const std::string& id, int* number)
{
    const size_t dash = id.rfind('-');
    if (dash == std::string::npos)
        return nullptr;
    const std::string word = id.substr(0, dash);
    char* end = nullptr;
    const long n = std::strtol(id.c_str() + dash + 1, &end, 10);
    // Exactly three characters must follow the dash: "sky-007" has length 7 and its dash at 3,
    // while "sky-7" is refused. This gives each photo a single spelling.
    if (*end != '\0' || id.size() != dash + 4)
        return nullptr;
    for (const Theme& theme : kThemes) {
        if (word == theme.word && n >= 1 && n <= theme.count) {
            *number = int(n);
            return &theme;
        }
    }
    return nullptr;
}

QString encoded(const QString& value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

QString searchToken(const QString& query)
{
    // Depends on the query alone, so repeating a search repeats the addresses. The photo route
    // does not read it.
    return QString::fromLatin1(QCryptographicHash::hash(query.toUtf8(), QCryptographicHash::Sha1).toHex().left(16));
}

QString pageAddress(const std::string& host, const QString& key, const QString& query, int page, int perPage,
                    const QString& lang)
{
    // Joined, not arg()-filled: an encoded value may hold "%2" and the like.
    return QLatin1String("http://") + QString::fromStdString(host) + QLatin1String("/search/photos?client_id=")
           + encoded(key) + QLatin1String("&query=") + encoded(query) + QLatin1String("&page=")
           + QString::number(page) + QLatin1String("&per_page=") + QString::number(perPage)
           + QLatin1String("&lang=") + encoded(lang);
}

int intParam(const httplib::Request& request, const char* name, int fallback)
{
    if (!request.has_param(name))
        return fallback;
    try {
        // stoi throws on text without a leading number and on overflow, and both give the
        // fallback. It stops at the first non-digit, so "12abc" counts as 12.
        return std::stoi(request.get_param_value(name));
    } catch (...) {
        return fallback;
    }
}

void handleSearch(const httplib::Request& request, httplib::Response& response)
{
    const QString key = service_secret(TeskSecret::ImageSearchAccessKey);
    // The empty test refuses everyone when no key is configured, as a missing client_id would
    // otherwise match.
    if (key.isEmpty() || fromStd(request.get_param_value("client_id")) != key) {
        replyJson(response,
                  QJsonObject{{QStringLiteral("errors"), QJsonArray{QStringLiteral("OAuth error: The access token is invalid")}}},
                  401);
        return;
    }
    const QString query = fromStd(request.get_param_value("query"));
    if (query.trimmed().isEmpty()) {
        replyJson(response, QJsonObject{{QStringLiteral("errors"), QJsonArray{QStringLiteral("query is missing")}}},
                  400);
        return;
    }
    const QString lang = fromStd(request.get_param_value("lang"));
    // Out-of-range values are pulled in rather than refused: 100 becomes 30 and 0 becomes 1, which
    // also keeps the division below from dividing by zero.
    const int perPage = std::clamp(intParam(request, "per_page", kDefaultPerPage), 1, kMaxPerPage);
    const int page = std::max(1, intParam(request, "page", 1));
    const std::vector<std::string> ids = photosFor(query);
    const int total = int(ids.size());
    // Rounds up: 52 photos at 15 per page give (52 + 14) / 15 = 4 pages, and no photos give 0.
    const int totalPages = (total + perPage - 1) / perPage;
    const std::string host = hostOf(request);
    const QString token = searchToken(query);

    QJsonArray results;
    // With 52 photos at 15 per page, page 4 runs from index 45 to 51 and holds 7 entries. Page 5
    // would start at 60, so its list is empty.
    for (int i = (page - 1) * perPage; i < std::min(total, page * perPage); ++i) {
        const QString id = QString::fromStdString(ids[size_t(i)]);
        // The address already has a query part, so the size variants below can simply append
        // "&w=...".
        const QString raw = QStringLiteral("http://%1/photos/%2?ixid=%3").arg(QString::fromStdString(host), id, token);
        int number = 0;
        // Cannot be null here, because the id comes from photosFor; that is why theme is used
        // unchecked below.
        const Theme* theme = themeOf(ids[size_t(i)], &number);
        QJsonObject urls{{QStringLiteral("raw"), raw},
                         {QStringLiteral("full"), raw + QStringLiteral("&q=85")},
                         {QStringLiteral("regular"), raw + QStringLiteral("&w=1080")},
                         {QStringLiteral("small"), raw + QStringLiteral("&w=400")},
                         {QStringLiteral("thumb"), raw + QStringLiteral("&w=200")}};
        results.append(QJsonObject{{QStringLiteral("id"), id},
                                   {QStringLiteral("width"), kPhotoWidth},
                                   {QStringLiteral("height"), kPhotoHeight},
                                   {QStringLiteral("description"),
                                    QStringLiteral("%1 photo %2").arg(QLatin1String(theme->word)).arg(number)},
                                   {QStringLiteral("urls"), urls}});
    }

    QStringList links;
    auto link = [&](int p, const char* rel) {
        // Both values go into one arg() call, which fills the places in a single pass. Chained
        // calls would take a "%2F" inside the address for the second place.
        links << QStringLiteral("<%1>; rel=\"%2\"").arg(pageAddress(host, key, query, p, perPage, lang),
                                                         QLatin1String(rel));
    };
    if (page > 1 && totalPages > 0) {
        link(1, "first");
        // A page past the end points back to the last real one: page 9 of 4 gets "prev" = 4.
        link(std::min(page - 1, totalPages), "prev");
    }
    if (page < totalPages) {
        link(page + 1, "next");
        link(totalPages, "last");
    }
    if (!links.isEmpty())
        response.set_header("Link", links.join(QStringLiteral(", ")).toStdString());
    replyJson(response, QJsonObject{{QStringLiteral("total"), total},
                                    {QStringLiteral("total_pages"), totalPages},
                                    {QStringLiteral("results"), results}});
}

// The photo's picture: the theme's sky-to-ground gradient with a few shapes
// placed by the photo's number, so each id always looks the same.
cv::Mat paintPhoto(const Theme& theme, int number, int width, int height)
{
    cv::Mat image(height, width, CV_8UC3);
    for (int y = 0; y < height; ++y) {
        // Runs from 0 in the top row to 1 in the bottom row; a picture one row high would
        // otherwise divide by zero.
        const double t = height > 1 ? double(y) / (height - 1) : 0.0;
        image.row(y).setTo(theme.top * (1.0 - t) + theme.bottom * t);
    }
    unsigned seed = 2166136261u ^ unsigned(number * 7919);
    // A linear congruential generator whose weak low bits are shifted away. The state is captured
    // by reference, so every call moves it on, and adding or removing a draw changes all later
    // shapes.
    auto next = [&seed] { seed = seed * 1103515245u + 12345u; return (seed >> 8) & 0xffff; };
    for (int i = 0; i < 5; ++i) {
        const cv::Point centre(int(next() % unsigned(width)), int(next() % unsigned(height)));
        // The inner bound keeps the modulus above zero for tiny pictures. At 2400 x 1600 it is
        // 400, giving radii from 1 to 399.
        const int radius = std::max(1, int(next() % unsigned(std::max(2, std::min(width, height) / 4))));
        const cv::Scalar colour(next() % 256, next() % 256, next() % 256);
        cv::circle(image, centre, radius, colour, cv::FILLED, cv::LINE_AA);
    }
    return image;
}

enum class PhotoFault { None, NoLength, Stall };

// Holds the one armed fault, written by the control route and the reset and consumed by photo
// GETs. The mutex keeps mode, count and delay together, so a GET never sees a new mode with an old
// count.
class PhotoFaults
{
public:
    void set(PhotoFault mode, int count, int delayMs)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_mode = mode;
        m_remaining = count;
        m_delayMs = delayMs;
    }
    std::pair<PhotoFault, int> take()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Copied before the countdown, so the request that uses up the count still gets the fault.
        // With a count of 2, two takes return it and the third returns None. A count of 0 skips
        // the countdown and lasts until the next set().
        const std::pair<PhotoFault, int> fault{m_mode, m_delayMs};
        if (m_mode != PhotoFault::None && m_remaining > 0 && --m_remaining == 0)
            m_mode = PhotoFault::None;
        return fault;
    }

private:
    std::mutex m_mutex;
    PhotoFault m_mode = PhotoFault::None;
    int m_remaining = 0;
    int m_delayMs = 0;
};

PhotoFaults& photoFaults()
{
    static PhotoFaults faults;
    return faults;
}

// Encoded photos by id and size: a HEAD and the GET after it send the same bytes.
class PhotoCache
{
public:
    std::shared_ptr<const std::string> get(const std::string& key, const std::function<std::string()>& make)
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            auto it = m_items.find(key);
            if (it != m_items.end())
                return it->second;
        }
        // Made outside the lock, so a slow painting does not hold up other photos. Two threads may
        // then make the same photo; the first stays in the map and both hold equal bytes.
        auto bytes = std::make_shared<const std::string>(make());
        std::lock_guard<std::mutex> lock(m_mutex);
        // Bounds the memory by dropping everything at 64 entries. Answers still being sent keep
        // their bytes through their own shared_ptr.
        if (m_items.size() >= 64)
            m_items.clear();
        m_items.emplace(key, bytes);
        return bytes;
    }

private:
    std::mutex m_mutex;
    std::map<std::string, std::shared_ptr<const std::string>> m_items;
};

PhotoCache& photoCache()
{
    static PhotoCache cache;
    return cache;
}

void servePhoto(ServiceServer& server, const httplib::Request& request, httplib::Response& response)
{
    int number = 0;
    const Theme* theme = themeOf(request.matches[1], &number);
    if (!theme) {
        replyError(response, 404, QStringLiteral("no such photo"));
        return;
    }
    int width = kPhotoWidth;
    int height = kPhotoHeight;
    // 0 stands for "not given", and negative values are treated the same way.
    const int w = intParam(request, "w", 0);
    const int h = intParam(request, "h", 0);
    if (w > 0 && h > 0 && request.get_param_value("fit") == "clamp") {
        width = w;
        height = h;
    } else if (w > 0) {
        // Keeps the 3:2 shape: w=1080 gives 1600 * 1080 / 2400 = 720. Without "fit=clamp" a given
        // height is ignored when there is a width.
        height = std::max(1, kPhotoHeight * w / kPhotoWidth);
        width = w;
    } else if (h > 0) {
        width = std::max(1, kPhotoWidth * h / kPhotoHeight);
        height = h;
    }
    // Both sides are tested because one may be derived: h=6000 alone leads to a width of 9000.
    if (width > kMaxSide || height > kMaxSide) {
        replyError(response, 400, QStringLiteral("requested size too large"));
        return;
    }
    // Uses the final size, so "w=1080" and "w=1080&h=720&fit=clamp" share one entry.
    const std::string key = request.matches[1].str() + "@" + std::to_string(width) + "x" + std::to_string(height);
    const auto bytes = photoCache().get(key, [&] {
        std::vector<uchar> jpeg;
        cv::imencode(".jpg", paintPhoto(*theme, number, width, height), jpeg, {cv::IMWRITE_JPEG_QUALITY, 85});
        return std::string(jpeg.begin(), jpeg.end());
    });

    // A HEAD must not use up a fault, since the count is meant for GETs.
    const std::pair<PhotoFault, int> fault =
        request.method == "HEAD" ? std::pair<PhotoFault, int>{PhotoFault::None, 0} : photoFaults().take();
    response.status = 200;
    if (fault.first == PhotoFault::NoLength) {
        // The provider runs after this function has returned, so it holds the bytes by shared_ptr.
        // Chunked transfer is what leaves out Content-Length.
        response.set_chunked_content_provider("image/jpeg", [bytes](size_t offset, httplib::DataSink& sink) {
            if (offset < bytes->size())
                sink.write(bytes->data() + offset, bytes->size() - offset);
            sink.done();
            return true;
        });
        return;
    }
    if (fault.first == PhotoFault::Stall) {
        const int delayMs = fault.second;
        // The full length is announced up front, so the client knows that more is due during the
        // silence. The server is held by reference and must outlive the transfer.
        response.set_content_provider(bytes->size(), "image/jpeg",
                                      [bytes, delayMs, &server](size_t offset, size_t, httplib::DataSink& sink) {
                                          const size_t half = bytes->size() / 2;
                                          if (offset < half)
                                              return sink.write(bytes->data() + offset, half - offset);
                                          // The pause happens only at the exact midpoint: the
                                          // first part ends there, and the next call waits before
                                          // sending the rest. Returning false breaks off the
                                          // transfer.
                                          if (offset == half && !server.sleepFor(delayMs))
                                              return false;
                                          return sink.write(bytes->data() + offset, bytes->size() - offset);
                                      });
        return;
    }
    response.set_content(*bytes, "image/jpeg");
}

} // namespace

void registerImageSearchService(ServiceServer& server)
{
    server.get("/search/photos", handleSearch);
    // The pattern admits no "@", so an id cannot blur the "@" that separates it from the size in
    // the cache key.
    server.get("/photos/([A-Za-z0-9_-]+)", [&server](const httplib::Request& request, httplib::Response& response) {
        servePhoto(server, request, response);
    });

    server.post("/__control/photo-fault", [](const httplib::Request& request, httplib::Response& response) {
        QJsonObject body;
        if (!parseJsonObject(request, &body)) {
            replyError(response, 400, QStringLiteral("body must be a JSON object"));
            return;
        }
        const QString mode = body.value(QStringLiteral("mode")).toString();
        PhotoFault parsed = PhotoFault::None;
        if (mode == QLatin1String("no-length"))
            parsed = PhotoFault::NoLength;
        else if (mode == QLatin1String("stall"))
            parsed = PhotoFault::Stall;
        else if (mode != QLatin1String("none")) {
            replyError(response, 400, QStringLiteral("unknown mode"));
            return;
        }
        // Reached only with a known mode, so a refused request leaves the armed fault as it was.
        // Without a count, one GET is affected.
        photoFaults().set(parsed, body.value(QStringLiteral("count")).toInt(1),
                          body.value(QStringLiteral("delay_ms")).toInt(0));
        replyJson(response, QJsonObject{{QStringLiteral("ok"), true}});
    });

    // The photo cache can stay, because its entries depend on nothing but id and size.
    server.onReset([] { photoFaults().set(PhotoFault::None, 0, 0); });
}
