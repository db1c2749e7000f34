/*
 * Looks up service addresses in one constant table that ties each service to its environment
 * variable and default URL. Every function goes through that table, so a new service needs an enum
 * value and a row here. The environment is read on each service_base_url call, so a changed
 * variable counts from the next call.
 */
#include "service_endpoints.h"

#include <QtGlobal>

namespace {

struct ServiceEntry {
    TeskService service;
    const char* variable;
    const char* defaultUrl;
};

// The one table of service addresses.
const ServiceEntry kServices[] = {
    {TeskService::Analytics, "VANTORIX_ANALYTICS_URL", "https://www.google-analytics.com"},
    {TeskService::Backend, "VANTORIX_BACKEND_URL", "https://api.vantorix.com"},
    {TeskService::Feedback, "VANTORIX_FEEDBACK_URL", "https://api.vantorix.com:8086"},
    {TeskService::Bria, "VANTORIX_BRIA_URL", "https://engine.prod.bria-api.com"},
    {TeskService::DeepAI, "VANTORIX_DEEPAI_URL", "https://api.deepai.org"},
    {TeskService::Inpaint, "VANTORIX_INPAINT_URL", "http://127.0.0.1:8080"},
    {TeskService::ImageSearch, "VANTORIX_IMAGE_SEARCH_URL", "https://api.unsplash.com"},
    {TeskService::Account, "VANTORIX_ACCOUNT_URL", "https://account.vantorix.com"},
    {TeskService::Update, "VANTORIX_UPDATE_URL", "https://update.vantorix.com"},
    {TeskService::Website, "VANTORIX_WEBSITE_URL", "https://www.vantorix.com"},
};

// Null for a service without a row; the callers turn that into an empty string.
const ServiceEntry* entry(TeskService service)
{
    for (const ServiceEntry& e : kServices) {
        if (e.service == service)
            return &e;
    }
    return nullptr;
}

QString withoutTrailingSlash(QString url)
{
    while (url.endsWith(QLatin1Char('/')))
        url.chop(1);
    return url;
}

} // namespace

QString service_default_url(TeskService service)
{
    const ServiceEntry* e = entry(service);
    return e ? QString::fromLatin1(e->defaultUrl) : QString();
}

QString service_url_variable(TeskService service)
{
    const ServiceEntry* e = entry(service);
    return e ? QString::fromLatin1(e->variable) : QString();
}

QString service_base_url(TeskService service)
{
    const ServiceEntry* e = entry(service);
    if (!e)
        return QString();
    // Trimmed first, so a variable of spaces counts as unset and the default is used. The override
    // is not checked for being a valid URL.
    const QString fromEnv = qEnvironmentVariable(e->variable).trimmed();
    return withoutTrailingSlash(fromEnv.isEmpty() ? QString::fromLatin1(e->defaultUrl) : fromEnv);
}

QList<TeskService> all_services()
{
    QList<TeskService> list;
    // The order is that of the table rows, which must therefore follow the enum.
    for (const ServiceEntry& e : kServices)
        list.append(e.service);
    return list;
}
