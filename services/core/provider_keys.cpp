/*
 * Keeps one process-wide list of key entries that can be read, replaced and reset while other
 * threads use it. The list stays in JSON form, and secret and briaLimit search it on every call,
 * so a change through setEntries takes effect at the next lookup. Access after construction is
 * guarded by the mutex, and callers get copies.
 */
#include "provider_keys.h"

#include <QJsonObject>

ProviderKeys& ProviderKeys::instance()
{
    // Built on first use; C++ guarantees a single construction even when several threads arrive
    // together.
    static ProviderKeys keys;
    return keys;
}

ProviderKeys::ProviderKeys()
    : m_entries(defaultEntries())
{
}

QJsonArray ProviderKeys::defaultEntries()
{
    const auto entry = [](int type, const char* accessKey, const char* secret) {
        QJsonObject object{{QStringLiteral("type"), type},
                           {QStringLiteral("access_key"), QString::fromLatin1(accessKey)},
                           {QStringLiteral("access_key_secret"), QString::fromLatin1(secret)}};
        if (type == Bria)
            object.insert(QStringLiteral("limit"), false);
        return object;
    };
    return QJsonArray{entry(ServiceKey, "", "local-service-key"),
                      entry(CloudSdk, "local-sdk-access-key", "local-sdk-access-secret"),
                      entry(DeepAI, "", "local-deepai-key"),
                      entry(Bria, "", "local-bria-token")};
}

QJsonArray ProviderKeys::entries() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_entries;
}

void ProviderKeys::setEntries(const QJsonArray& entries)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_entries = entries;
}

void ProviderKeys::restoreDefaults()
{
    // No lock is taken here because setEntries takes it, and one thread must not lock a std::mutex
    // twice.
    setEntries(defaultEntries());
}

QString ProviderKeys::secret(Type type) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const QJsonValue& value : m_entries) {
        const QJsonObject object = value.toObject();
        // An entry without a numeric type reads as 0, which equals no Type value.
        if (object.value(QStringLiteral("type")).toInt() == type)
            return object.value(QStringLiteral("access_key_secret")).toString();
    }
    return QString();
}

bool ProviderKeys::briaLimit() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const QJsonValue& value : m_entries) {
        const QJsonObject object = value.toObject();
        if (object.value(QStringLiteral("type")).toInt() == Bria)
            return object.value(QStringLiteral("limit")).toBool();
    }
    return false;
}
