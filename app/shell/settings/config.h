#ifndef SHELL_CONFIG_H
#define SHELL_CONFIG_H

#include "shell/settings/secretstore.h"

#include <QObject>
#include <QString>

class DataBase;
class HttpReply;

// Lower-case hexadecimal MD5 of the text's UTF-8 bytes.
QString md5_hex(const QString &text);

// The settings facade: one typed getter and setter per key of the config
// table. Nothing is cached; every call reads or writes the database.
// Flags are "1"/"0" (only "1" reads true); integers are decimal text.
class Config : public QObject
{
    Q_OBJECT
public:
    static Config *instance();

    explicit Config(DataBase *db, const SecretStore &secrets = SecretStore(), QObject *parent = nullptr);

    QString getLanguageFile() const;
    void setLanguageFile(const QString &file);
    QString getAppVersion() const;
    void setAppVersion(const QString &version);
    bool isAppExit() const;
    void setAppExit(bool exited);
    bool isAutoLogin() const;
    void setAutoLogin(bool on);
    int getFirstTimeInstall() const;
    void stampFirstTimeInstall();
    QString getGaClientId() const;
    void setGaClientId(const QString &id);
    QString getDeviceCode() const;
    void setDeviceCode(const QString &code);
    bool getManualService() const;
    void setManualService(bool on);
    bool isRememberLogin() const;
    void setRememberLogin(bool on);
    QString getRememberLoginAccount() const;
    void setRememberLoginAccount(const QString &account);
    // Kept in the system secret store; empty when none is reachable.
    QString getRememberLoginPwd() const;
    void setRememberLoginPwd(const QString &pwd);
    QString getOpenAddVideoDir() const;
    void setOpenAddVideoDir(const QString &dir);
    QString getOpenImageDir() const;
    void setOpenImageDir(const QString &dir);
    QString getOpenVideoDir() const;
    void setOpenVideoDir(const QString &dir);
    bool isShowUpgradeSuccessDialog() const;
    void setUpgradeSuccessDialog(bool due, int buildNumber);
    // Kept for this run; persisted in the secret store only while
    // "remember login" is on.
    QString getWebPwd() const;
    void setWebPwd(const QString &pwd);

    // Asks the backend for the provider keys and hands them to the
    // image-processing binding. A non-empty invalidSecret names the provider
    // whose key failed; the waiting tool then gets sReTryEraser (retryKind
    // != 0) or sReTryRemoveBg, or sEncryptionKeyFailed when no keys came.
    void requestEncryptionKey(const QString &invalidSecret, int retryKind);

    static void quitApplication();

signals:
    void sReTryRemoveBg();
    void sReTryEraser();
    // The key request of a waiting tool failed (no answer, a refused or
    // unreadable reply): the tool reports its failure instead of waiting.
    void sEncryptionKeyFailed(const QString &invalidSecret, int retryKind);
    // A key request was answered, with or without keys.
    void sProviderKeysSettled();
    // A password to remember could not be kept (no secret store answers);
    // once per run, so the user is told once.
    void sPasswordNotKept();

private:
    void onEncryptionKeyReply(HttpReply *reply, const QString &invalidSecret, int retryKind,
                              const QString &clientId);

    QString text(const char *key) const;
    void setText(const char *key, const QString &value);
    bool flag(const char *key) const;
    void setFlag(const char *key, bool on);
    int integer(const char *key) const;
    void moveClearPasswordToSecretStore(const char *key, bool persist);
    void keepSecret(const char *key, const QString &secret);

    DataBase *m_db;
    SecretStore m_secrets;
    QString m_webPwd;
    bool m_webPwdSet = false;
    bool m_toldNotKept = false;
};

#endif // SHELL_CONFIG_H
