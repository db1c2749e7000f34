/*
 * Keeps the application's settings as text in a database under fixed keys, with passwords going to
 * a separate secret store. Typed getters and setters convert through a few small helpers. The
 * constructor fills in two defaults and then moves passwords found in the database out of it.
 * Writes to the secret store are answered later, and a failure is reported by a signal. Whether
 * the web password is stored depends on the remember-login flag, so that flag has to be set first.
 */
#include "shell/settings/config.h"

#include "utils.h"

#include "shell/settings/database.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QPointer>

namespace {

const char kRememberLoginPwd[] = "member_remember_login_pwd";
const char kWebPwd[] = "web_pwd";
const int kThisBuild = 121;

} // namespace

QString md5_hex(const QString &text)
{
    return md5(text);
}

Config *Config::instance()
{
    // Built on the first call, which also fetches the database; the language guarantees a single
    // construction even if threads race here.
    static Config config(DataBase::instance());
    return &config;
}

Config::Config(DataBase *db, const SecretStore &secrets, QObject *parent)
    : QObject(parent), m_db(db), m_secrets(secrets)
{
    // Empty means not set yet, while a stored 0 is a choice of the user and stays. This must run
    // before the web password is moved: with the flag still empty, isRememberLogin() would be
    // false and that password would be dropped.
    if (text("member_remember_login").isEmpty())
        setText("member_remember_login", QStringLiteral("1"));
    if (text("auto_recognition").isEmpty())
        setText("auto_recognition", QStringLiteral("1"));

    // Files written by earlier versions may hold these in clear.
    moveClearPasswordToSecretStore(kRememberLoginPwd, true);
    // Without remember-login the password is erased from the database and not stored anywhere
    // else.
    moveClearPasswordToSecretStore(kWebPwd, isRememberLogin());
}

void Config::moveClearPasswordToSecretStore(const char *key, bool persist)
{
    const QString clear = text(key);
    if (clear.isEmpty())
        return;
    if (persist)
        keepSecret(key, clear);
    // Blanked whether or not it was handed on, so the next start finds nothing to move.
    setText(key, QString());
}

void Config::keepSecret(const char *key, const QString &secret)
{
    // The store answers later: a config closed by then hears nothing.
    const QPointer<Config> self(this);
    m_secrets.writeLater(QString::fromLatin1(key), secret, [self](bool kept) {
        // A kept secret needs no message, and several failures produce one signal, not one each.
        if (kept || !self || self->m_toldNotKept)
            return;
        self->m_toldNotKept = true;
        emit self->sPasswordNotKept();
    });
}

QString Config::text(const char *key) const
{
    return m_db->getValue(QString::fromLatin1(key));
}

void Config::setText(const char *key, const QString &value)
{
    m_db->setValue(QString::fromLatin1(key), value);
}

bool Config::flag(const char *key) const
{
    // Anything but exactly 1 is off, including an empty value.
    return text(key) == QLatin1String("1");
}

void Config::setFlag(const char *key, bool on)
{
    setText(key, on ? QStringLiteral("1") : QStringLiteral("0"));
}

int Config::integer(const char *key) const
{
    bool ok = false;
    const int value = text(key).toInt(&ok, 10);
    // Empty or non-numeric text and numbers beyond the range of int give 0, so callers cannot tell
    // these from a stored 0.
    return ok ? value : 0;
}

// The key strings below name the stored values; renaming one would leave what was saved under the
// old name unread.
QString Config::getLanguageFile() const { return text("APP_TS"); }
void Config::setLanguageFile(const QString &file) { setText("APP_TS", file); }
QString Config::getAppVersion() const { return text("APP_VERSION"); }
void Config::setAppVersion(const QString &version) { setText("APP_VERSION", version); }
bool Config::isAppExit() const { return flag("app_exit"); }
void Config::setAppExit(bool exited) { setFlag("app_exit", exited); }
bool Config::isAutoLogin() const { return flag("auto_login"); }
void Config::setAutoLogin(bool on) { setFlag("auto_login", on); }
int Config::getFirstTimeInstall() const { return integer("first_time_install"); }
QString Config::getGaClientId() const { return text("ga_client_id"); }
void Config::setGaClientId(const QString &id) { setText("ga_client_id", id); }
QString Config::getDeviceCode() const { return text("js-device-code"); }
void Config::setDeviceCode(const QString &code) { setText("js-device-code", code); }
bool Config::getManualService() const { return flag("manual_service"); }
void Config::setManualService(bool on) { setFlag("manual_service", on); }
bool Config::isRememberLogin() const { return flag("member_remember_login"); }
QString Config::getRememberLoginAccount() const { return text("member_remember_login_account"); }
void Config::setRememberLoginAccount(const QString &account) { setText("member_remember_login_account", account); }
QString Config::getOpenAddVideoDir() const { return text("open_add_video_dir"); }
void Config::setOpenAddVideoDir(const QString &dir) { setText("open_add_video_dir", dir); }
QString Config::getOpenImageDir() const { return text("open_image_dir"); }
void Config::setOpenImageDir(const QString &dir) { setText("open_image_dir", dir); }
QString Config::getOpenVideoDir() const { return text("open_video_dir"); }
void Config::setOpenVideoDir(const QString &dir) { setText("open_video_dir", dir); }

void Config::stampFirstTimeInstall()
{
    // Writes the time in seconds only while the value reads as 0, so later calls keep the first
    // stamp.
    if (getFirstTimeInstall() == 0)
        setText("first_time_install", QString::number(QDateTime::currentSecsSinceEpoch()));
}

void Config::setRememberLogin(bool on)
{
    setFlag("member_remember_login", on);
    // Switching off removes the stored web password, but a password set during this run stays in
    // memory and getWebPwd still returns it.
    if (!on)
        m_secrets.removeLater(QString::fromLatin1(kWebPwd));
}

QString Config::getRememberLoginPwd() const
{
    return m_secrets.read(QString::fromLatin1(kRememberLoginPwd));
}

void Config::setRememberLoginPwd(const QString &pwd)
{
    if (pwd.isEmpty())
        m_secrets.removeLater(QString::fromLatin1(kRememberLoginPwd));
    else
        keepSecret(kRememberLoginPwd, pwd);
    // Keeps the database entry blank, as the constructor would take any text there for a password
    // to move.
    setText(kRememberLoginPwd, QString());
}

QString Config::getWebPwd() const
{
    // The flag, not the text, tells whether a password was set in this run. A password set to
    // empty is thus returned as empty instead of falling through to the store, where the removal
    // may still be pending.
    if (m_webPwdSet)
        return m_webPwd;
    if (!isRememberLogin())
        return QString();
    return m_secrets.read(QString::fromLatin1(kWebPwd));
}

void Config::setWebPwd(const QString &pwd)
{
    m_webPwd = pwd;
    m_webPwdSet = true;
    // Without remember-login the password lives in memory for this run, and an older stored one is
    // removed.
    if (pwd.isEmpty() || !isRememberLogin())
        m_secrets.removeLater(QString::fromLatin1(kWebPwd));
    else
        keepSecret(kWebPwd, pwd);
    setText(kWebPwd, QString());
}

bool Config::isShowUpgradeSuccessDialog() const
{
    if (integer("version_before_upgrade") <= kThisBuild)
        return false;
    return integer("version_upgrade_success_dialog") == 1;
}

void Config::setUpgradeSuccessDialog(bool due, int buildNumber)
{
    // Written as 1 or 0, which isShowUpgradeSuccessDialog reads back as a number.
    setFlag("version_upgrade_success_dialog", due);
    setText("version_before_upgrade", QString::number(buildNumber));
}

void Config::quitApplication()
{
    // Asks the event loop to end and returns, so code after the call still runs.
    QCoreApplication::quit();
}
