/*
 * Builds web addresses by putting a path after the base address of one of four services. The fixed
 * pages go through websiteUrl and so follow its base, while the mail link depends on none.
 */
#include "shell/settings/product.h"

#include "service_endpoints.h"

namespace product {

// The two parts are joined as they are; no slash is added or dropped between them.
QString websiteUrl(const QString &path) { return service_base_url(TeskService::Website) + path; }
QString accountUrl(const QString &path) { return service_base_url(TeskService::Account) + path; }
QString updateUrl(const QString &path) { return service_base_url(TeskService::Update) + path; }
QString backendUrl(const QString &path) { return service_base_url(TeskService::Backend) + path; }

QString guideUrl() { return websiteUrl(QStringLiteral("/pro-watermark-remover/guide/")); }
QString manualServiceUrl() { return websiteUrl(QStringLiteral("/background-remover/manual-services/")); }
QString accountPageUrl() { return websiteUrl(QStringLiteral("/account")); }

QString supportMailUrl()
{
    // Subject and body are already percent-encoded (%20 is a space, %2C a comma); a bare "&" in
    // new wording would start another field.
    return QStringLiteral("mailto:support@vantorix.com?subject=Vantorix%20Techinical%20Support&body=Please%20describe%20your%20"
                          "problem%20and%20attach%20the%20screenshot%2C%20so%20we%20can%20help%20you%20solve%20the%20problem.");
}

} // namespace product
