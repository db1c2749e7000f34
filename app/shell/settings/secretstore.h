#ifndef SHELL_SECRETSTORE_H
#define SHELL_SECRETSTORE_H

#include <QString>

// Remembered passwords go to the system secret store, never into the
// settings file. Calls block for at most the time-out; where no store runs
// they fail and nothing is remembered.
class SecretStore
{
public:
    explicit SecretStore(const QString &service = QStringLiteral("Vantorix"));

    bool write(const QString &key, const QString &secret) const;
    // Empty text when the key is not stored or no store is reachable.
    QString read(const QString &key, bool *ok = nullptr) const;
    bool remove(const QString &key) const;

    static void setTimeout(int ms);

private:
    QString m_service;
};

#endif // SHELL_SECRETSTORE_H
