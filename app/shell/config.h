#ifndef SHELL_CONFIG_H
#define SHELL_CONFIG_H

#include "shell/secretstore.h"

#include <QObject>
#include <QString>

class DataBase;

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

    // ---- Provider-key request --------------------------------------------
    // requestEncryptionKey(QString invalidSecret, int retryKind) and its reply
    // handler onEncryptionKeyReply belong here; they are built with the
    // backend client, which emits the two retry signals below.
    // -------------------------------------------------------------------------

    static void quitApplication();

signals:
    void sReTryRemoveBg();
    void sReTryEraser();

private:
    QString text(const char *key) const;
    void setText(const char *key, const QString &value);
    bool flag(const char *key) const;
    void setFlag(const char *key, bool on);
    int integer(const char *key) const;
    void moveClearPasswordToSecretStore(const char *key, bool persist);

    DataBase *m_db;
    SecretStore m_secrets;
    QString m_webPwd;
    bool m_webPwdSet = false;
};

#endif // SHELL_CONFIG_H
