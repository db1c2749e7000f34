#ifndef SERVICES_PROVIDER_KEYS_H
#define SERVICES_PROVIDER_KEYS_H

#include <QJsonArray>
#include <QString>

#include <mutex>

// The provider keys the backend hands out (the list the program decrypts).
// The cut-out and erase services check incoming keys against it, so a test
// that replaces the list also changes which keys those services accept.
class ProviderKeys
{
public:
    enum Type { ServiceKey = 1, CloudSdk = 2, DeepAI = 3, Bria = 4 };

    static ProviderKeys& instance();

    QJsonArray entries() const;
    void setEntries(const QJsonArray& entries);
    void restoreDefaults();

    // access_key_secret of the first entry of that type; empty when none.
    QString secret(Type type) const;
    // "limit" of the Bria entry.
    bool briaLimit() const;

    static QJsonArray defaultEntries();

private:
    ProviderKeys();
    mutable std::mutex m_mutex;
    QJsonArray m_entries;
};

#endif // SERVICES_PROVIDER_KEYS_H
