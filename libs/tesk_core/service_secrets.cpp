/*
 * Resolves deployment values through one table and turns a client id into its request form and its
 * key bytes. service_secret and service_secret_variable share the same lookup, so a secret and its
 * variable name come from one row. No result is kept: a changed environment variable takes effect
 * at the next call.
 */
#include "service_secrets.h"

#include <QtGlobal>

namespace {

struct SecretEntry {
    TeskSecret secret;
    const char* variable;
    const char* defaultValue;
};

// The one table of built-in deployment values.
const SecretEntry kSecrets[] = {
    {TeskSecret::AnalyticsMeasurementId, "VANTORIX_ANALYTICS_MEASUREMENT_ID", "G-7QK2VX9M4T"},
    {TeskSecret::AnalyticsApiSecret, "VANTORIX_ANALYTICS_API_SECRET", "hT3kPz9_Qa-Lw5Xc2NvRbY"},
    {TeskSecret::BackendSigningConstant, "VANTORIX_BACKEND_SIGNING_CONSTANT", "quorbine"},
    {TeskSecret::ImageSearchAccessKey, "VANTORIX_IMAGE_SEARCH_ACCESS_KEY",
     "Ra3mVt8QeLw_Zp0Nd6YhKs2Jf_Bu9GxTc4OiWq7Ely5"},
    {TeskSecret::DatabaseUser, "VANTORIX_DATABASE_USER", "root"},
    {TeskSecret::DatabasePassword, "VANTORIX_DATABASE_PASSWORD", "qmwr7304"},
};

const SecretEntry* entry(TeskSecret secret)
{
    for (const SecretEntry& e : kSecrets) {
        if (e.secret == secret)
            return &e;
    }
    // Reached by an enum value without a row; both callers then return a null string.
    return nullptr;
}

constexpr int kProviderKeyLength = 16;

} // namespace

QString service_secret(TeskSecret secret)
{
    const SecretEntry* e = entry(secret);
    if (!e)
        return QString();
    const QString fromEnv = qEnvironmentVariable(e->variable);
    // A variable set to an empty string counts as unset, so it cannot blank out a built-in value.
    return fromEnv.isEmpty() ? QString::fromLatin1(e->defaultValue) : fromEnv;
}

QString service_secret_variable(TeskSecret secret)
{
    const SecretEntry* e = entry(secret);
    return e ? QString::fromLatin1(e->variable) : QString();
}

QString provider_key_client_id(const QString& clientId)
{
    if (clientId.size() >= kProviderKeyLength)
        return clientId;
    // The id "abc" gains 13 zeros to reach 16.
    return clientId + QString(kProviderKeyLength - clientId.size(), QLatin1Char('0'));
}

QByteArray provider_key_material(const QString& clientId)
{
    // Characters are cut before encoding, so the key is 16 bytes long only for an ASCII id.
    return provider_key_client_id(clientId).left(kProviderKeyLength).toUtf8();
}
