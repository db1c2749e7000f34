#ifndef SHELL_SECRETSTORE_H
#define SHELL_SECRETSTORE_H

#include <QString>

#include <functional>

// Remembered passwords go to the system secret store, never into the
// settings file. The blocking calls wait for at most the time-out; where no
// store runs they fail and nothing is remembered. Writes and removals also
// come without waiting, for callers under a window that may close meanwhile:
// they are done in order, before any later read.
class SecretStore
{
public:
    explicit SecretStore(const QString &service = QStringLiteral("Vantorix"));

    bool write(const QString &key, const QString &secret) const;
    // Empty text when the key is not stored or no store is reachable.
    QString read(const QString &key, bool *ok = nullptr) const;
    bool remove(const QString &key) const;
    // done (may be empty) gets whether the store kept the secret.
    void writeLater(const QString &key, const QString &secret, std::function<void(bool)> done = nullptr) const;
    void removeLater(const QString &key) const;

    static void setTimeout(int ms);

private:
    QString m_service;
};

#endif // SHELL_SECRETSTORE_H
