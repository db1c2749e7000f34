#ifndef TESKMOBILEUTIL_LOGINCOOKIES_H
#define TESKMOBILEUTIL_LOGINCOOKIES_H

#include <string>

// Whether a cookie of a site (its last two host labels, e.g. "tiktok.com")
// is the one that marks a signed-in user there.
bool isLoginCookie(const std::string& site, const std::string& cookieName);

#endif // TESKMOBILEUTIL_LOGINCOOKIES_H
