/*
 * Checks text for web addresses, derives a favicon address and supplies country codes. The URL
 * checks share one regular expression: contains_url applies it to the text as given, is_url trims
 * first and refuses inner spaces and line feeds, and favicon_url starts from is_url. country_code
 * depends on the system locale, while country_all_code formats a fixed list.
 */
#include "utils.h"

#include <QLocale>
#include <QRegExp>

namespace {

const char kUrlPattern[] = R"(^((http|https|ftp)://|(www)\.)(\w+)(\.?[\.a-z0-9/:?%&=\-_+#;]*))";
const char kInstagramHost[] = "www.instagram.com";

bool matches_url_pattern(const QString& text)
{
    // The caret ties a match to the start of the text, but nothing ties its end, so characters
    // left over after the match do not prevent it.
    const QRegExp pattern(QString::fromLatin1(kUrlPattern), Qt::CaseInsensitive);
    return pattern.indexIn(text, 0) != -1;
}

} // namespace

bool contains_url(QString text)
{
    return matches_url_pattern(text);
}

bool is_url(QString text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.contains(QLatin1Char('\n')) || trimmed.contains(QLatin1Char(' ')))
        return false;
    return matches_url_pattern(trimmed);
}

QString favicon_url(const QString& url)
{
    if (!is_url(url))
        return QString();
    // Position 8 lies just past "https://": the next "/" ends the host part.
    const int slash = url.indexOf(QLatin1Char('/'), 8);
    const QString site = slash < 0 ? url : url.left(slash);
    return site + QStringLiteral("/favicon.ico");
}

bool is_instagram_url(const QString& text)
{
    return text.contains(QLatin1String(kInstagramHost), Qt::CaseSensitive);
}

QString country_code()
{
    const QString name = QLocale::system().name();
    const int underscore = name.indexOf(QLatin1Char('_'));
    // "en_US" has its underscore at index 2, so mid(3) gives "US" and the result is "us". A name
    // without an underscore is lowercased whole.
    return (underscore < 0 ? name : name.mid(underscore + 1)).toLower();
}

QString country_all_code()
{
    static const char* const kCodes[] = {
        "ad", "ae", "af", "ag", "ai", "al", "am", "ao", "ar", "at", "au", "az", "bb", "bd", "be", "bf",
        "bg", "bh", "bi", "bj", "bl", "bm", "bn", "bo", "br", "bs", "bw", "by", "bz", "ca", "cf", "cg",
        "ch", "ck", "cl", "cm", "cn", "co", "cr", "cs", "cu", "cy", "cz", "de", "dj", "dk", "do", "dz",
        "ec", "ee", "eg", "es", "et", "fi", "fj", "fr", "ga", "gb", "gd", "ge", "gf", "gh", "gi", "gm",
        "gn", "gr", "gt", "gu", "gy", "hk", "hn", "ht", "hu", "id", "ie", "il", "in", "iq", "ir", "is",
        "it", "jm", "jo", "jp", "ke", "kg", "kh", "kp", "kr", "kt", "kw", "kz", "ka", "la", "lb", "lc",
        "li", "lk", "lr", "ls", "lt", "lu", "lv", "ly", "ma", "mc", "md", "mg", "ml", "mm", "mn", "mo",
        "ms", "mt", "mu", "mv", "mw", "mx", "my", "mz", "na", "ne", "ng", "ni", "nl", "no", "np", "nr",
        "nz", "om", "pa", "pe", "pf", "pg", "ph", "pk", "pl", "pr", "pt", "py", "qa", "ro", "ru", "sa",
        "sb", "sc", "sd", "se", "sg", "si", "sk", "sl", "sm", "sn", "so", "sr", "st", "sv", "sy", "sz",
        "td", "tg", "th", "tj", "tm", "tn", "to", "tr", "tt", "tw", "tz", "ua", "ug", "us", "uy", "uz",
        "vc", "ve", "vn", "ye", "yu", "za", "zm", "zr", "zw",
    };
    QString text = QStringLiteral("country: [");
    bool first = true;
    for (const char* code : kCodes) {
        if (!first)
            text += QStringLiteral(", ");
        first = false;
        text += QLatin1Char('\'') + QLatin1String(code) + QLatin1Char('\'');
    }
    text += QLatin1Char(']');
    return text;
}
