/*
 * Looks a site and cookie name up as a pair in a fixed table, so a name counts only on its own
 * site: sessionid matches tiktok.com but not reddit.com.
 */
#include "logincookies.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <utility>

namespace {

std::string lower(std::string text)
{
    // The lambda takes unsigned char because std::tolower is undefined for negative values other
    // than EOF.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

} // namespace

bool isLoginCookie(const std::string& site, const std::string& cookieName)
{
    static const std::set<std::pair<std::string, std::string>> table{
        {"tiktok.com", "sessionid"},      {"tiktok.com", "sid_tt"},
        {"youtube.com", "LOGIN_INFO"},    {"youtube.com", "__Secure-3PSID"},
        {"instagram.com", "sessionid"},   {"facebook.com", "c_user"},
        {"twitter.com", "auth_token"},    {"x.com", "auth_token"},
        {"vimeo.com", "vimeo"},           {"bilibili.com", "SESSDATA"},
        {"dailymotion.com", "access_token"}, {"reddit.com", "reddit_session"},
    };
    // Only the site is lowered; the cookie name must match in case.
    return table.count({lower(site), cookieName}) != 0;
}
