/*
 * Prepares text for display and queries: fits it to a pixel width, words sizes and durations,
 * wraps tooltips and adapts search and SQL text. The functions share no changing state; sizes and
 * durations go through the two small helpers, and str_to_time reads colon-separated durations back
 * into seconds.
 */
#include "utils.h"

#include <QFont>
#include <QFontMetrics>
#include <QStringList>

namespace {

const char kTooltipHead[] =
    "<html><head/><body><p><span style=\"font-size:8pt; color:#333333; background-color:white\">";
const char kTooltipTail[] = "</span></p></body></html>";
const char kTooltipStylesheet[] =
    "QToolTip {background: white;color: #5C5C5C;font-size: 8pt;border: 0.5px solid #5C5C55;border-radius: 0px;}";

// Two is a minimum width: 7 gives "07", while 125 hours stay "125".
QString two_digits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

// 1536 bytes with a unit of 1024 give "1.50KB".
QString scaled_size(qint64 bytes, double unit, const char* suffix)
{
    return QString::number(static_cast<double>(bytes) / unit, 'f', 2) + QLatin1String(suffix);
}

} // namespace

QString format_elide_text(QString text, QFont font, int width)
{
    return QFontMetrics(font).elidedText(text, Qt::ElideRight, width);
}

QString format_middle_elide_text(QString text, QFont font, int width)
{
    return QFontMetrics(font).elidedText(text, Qt::ElideMiddle, width);
}

int format_text_width(QString text, QFont font)
{
    return QFontMetrics(font).horizontalAdvance(text);
}

QString format_size_string(qint64 bytes, bool dash)
{
    const qint64 kKiB = 1024;
    const qint64 kMiB = kKiB * 1024;
    const qint64 kGiB = kMiB * 1024;
    // Without dash, zero comes out as "0B".
    if (bytes <= 0 && dash)
        return QStringLiteral("--");
    if (bytes < kKiB)
        return QStringLiteral("%1B").arg(bytes);
    if (bytes < kMiB)
        return scaled_size(bytes, kKiB, "KB");
    // The unit is chosen before rounding, so 1048575 bytes, one short of a megabyte here, read
    // "1024.00KB".
    if (bytes < kGiB)
        return scaled_size(bytes, kMiB, "MB");
    return scaled_size(bytes, kGiB, "GB");
}

QString format_tooltip_text(QString text)
{
    // The text goes in as rich text, so a <br> in it breaks the line.
    return QLatin1String(kTooltipHead) + text + QLatin1String(kTooltipTail);
}

QString tooltip_stylesheet()
{
    return QLatin1String(kTooltipStylesheet);
}

QString format_search_text(QString text)
{
    QString result = text.simplified();
    // These characters are removed without a space in their place: "it's" becomes "its".
    for (const QChar c : QStringLiteral("\\*\"<>|'"))
        result.remove(c);
    return result;
}

// Doubling is SQL's escape for a quote inside a single-quoted literal: it's becomes it''s. The
// caller supplies the surrounding quotes.
QString format_sqlite_text(QString text)
{
    return text.replace(QLatin1Char('\''), QLatin1String("''"));
}

QString format_duration_string(int seconds)
{
    if (seconds < 0)
        return QStringLiteral("00:00");
    if (seconds < 3600)
        return QStringLiteral("%1:%2").arg(two_digits(seconds / 60), two_digits(seconds % 60));
    // For 3725 seconds: 3725 / 3600 is 1, the remaining 125 / 60 is 2, and 3725 % 60 is 5, giving
    // "01:02:05".
    return QStringLiteral("%1:%2:%3")
        .arg(two_digits(seconds / 3600), two_digits(seconds % 3600 / 60), two_digits(seconds % 60));
}

QString format_duration_string_use_hms(int seconds)
{
    if (seconds <= 0)
        return QStringLiteral("00m00s");
    if (seconds < 3600)
        return QStringLiteral("%1m%2s").arg(two_digits(seconds / 60), two_digits(seconds % 60));
    return QStringLiteral("%1h%2m%3s")
        .arg(two_digits(seconds / 3600), two_digits(seconds % 3600 / 60), two_digits(seconds % 60));
}

int str_to_time(QString text)
{
    // Unsigned arithmetic: absurdly many parts wrap instead of overflowing.
    quint64 total = 0;
    quint64 factor = 1;
    const QStringList parts = text.split(QLatin1Char(':'));
    // Goes from the last part to the first, so the seconds come first however many parts there
    // are: "1:02:03" adds 3, 2 * 60 and 1 * 3600 to reach 3723.
    for (auto it = parts.crbegin(); it != parts.crend(); ++it) {
        // A part that is not a number counts as 0, so "1:xx" is 60. Widening through qint64 keeps
        // a minus sign through the unsigned sum.
        total += factor * static_cast<quint64>(static_cast<qint64>(it->toInt()));
        factor *= 60;
    }
    return static_cast<int>(total);
}
