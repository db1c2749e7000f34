/*
 * Checks a pasted image address and works out the local file it is stored in, without touching the
 * network. The address text gives the base name and the caller passes the suffix, so the same
 * address with the same suffix leads to the same file.
 */
#include "bgremove/imageurlrules.h"

#include "shell/settings/storagepath.h"

#include <QCryptographicHash>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUrl>

int count_image_url_matches(const QString& text)
{
    // A match runs on to the next blank, so two addresses joined by a comma count as 1 and two
    // joined by a space as 2.
    static const QRegularExpression pattern(QStringLiteral("(http|https)://([^\\s\\.]+\\.)*[^\\s]{2,}"));
    int count = 0;
    QRegularExpressionMatchIterator it = pattern.globalMatch(text);
    while (it.hasNext()) {
        it.next();
        ++count;
    }
    return count;
}

bool is_fetchable_image_url(const QString& text)
{
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
           && !url.host().isEmpty();
}

QString content_type_image_suffix(const QByteArray& contentType)
{
    const QString type = QString::fromLatin1(contentType);
    if (!type.startsWith(QLatin1String("image")))
        return QString();
    // Parameters stay in the result: "image/png; q=1" gives "png; q=1", which safe_image_suffix()
    // then turns into "jpeg".
    const QStringList parts = type.split(QLatin1Char('/'));
    return parts.size() == 2 ? parts.at(1) : QString();
}

QString safe_image_suffix(const QString& suffix)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9]{1,5}$"));
    return plain.match(suffix).hasMatch() ? suffix : QStringLiteral("jpeg");
}

QString downloaded_image_folder()
{
    const QStringList pictures = QStandardPaths::standardLocations(QStandardPaths::PicturesLocation);
    QString folder = pictures.isEmpty() ? StoragePath::instance()->cachePath() : pictures.first();
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

QString downloaded_image_path(const QString& folder, const QString& urlText, const QString& suffix)
{
    // Hashing gives a name of fixed length, 32 hex digits, whatever characters the address holds.
    const QByteArray digest = QCryptographicHash::hash(urlText.toUtf8(), QCryptographicHash::Md5).toHex();
    return folder + QString::fromLatin1(digest) + QLatin1Char('.') + safe_image_suffix(suffix);
}
