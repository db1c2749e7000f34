#ifndef SHELL_PRODUCT_H
#define SHELL_PRODUCT_H

#include <QString>

// The program's name and release, as shown and reported.
namespace product {

inline QString name() { return QStringLiteral("Vantorix"); }
inline QString fileName() { return QStringLiteral("vantorix"); }
inline QString version() { return QStringLiteral(VANTORIX_RELEASE_VERSION); }
inline QString updateDate() { return QStringLiteral("2025/03/21"); }
constexpr int buildNumber = 121;

// Web pages opened in the browser and the service addresses handed to the
// account and update managers (bases from service_base_url).
QString guideUrl();
QString manualServiceUrl();
QString accountPageUrl();
QString accountUrl(const QString &path);
QString updateUrl(const QString &path);
QString websiteUrl(const QString &path);
QString backendUrl(const QString &path);
// mailto: link of the support address with the technical-support subject.
QString supportMailUrl();

} // namespace product

#endif // SHELL_PRODUCT_H
