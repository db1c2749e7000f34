#ifndef TESK_WIDGETS_UPGRADE_H
#define TESK_WIDGETS_UPGRADE_H

#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QString>

class QNetworkReply;
class QTimer;
class QWidget;

// The engine behind the update manager: fetches the update description,
// compares versions and opens the result dialog. Each check ends exactly
// once, with a dialog, an sFinishChech of a silent check, or both.
class Upgrade : public QObject
{
    Q_OBJECT
public:
    static Upgrade* getInstance();

    // Sends the description request.
    void checkUpdate();
    // True when the description's version is newer than current: same
    // number of parts, compared as numbers from the left.
    bool isNewerVersion(const QString& current) const;
    static bool isNewer(const QString& offered, const QString& running);
    // Centres window over the manager's dialog parent (if any).
    void centerOnParent(QWidget* window) const;

    bool isRequesting() const { return m_bRequesting; }
    bool isSilent() const { return m_bSilent; }
    void setSilent(bool silent) { m_bSilent = silent; }
    // The user gave up on the check in flight: its answer shows nothing.
    void cancelCurrentCheck();

    QString version() const { return m_strVersion; }
    QString remark() const { return m_strRemark; }
    bool forceUpdate() const { return m_bForceUpdate; }
    // The installer's SHA-256 (hex) from the description; empty without one.
    QString installerSha256() const { return m_strInstallerSha256; }

    // Transfer time-out and overall limit of one check (10 s each).
    void setTimeouts(int transferMs, int watchdogMs);

signals:
    void sNeedUpgrade();
    void sNotNeedUpgrade();
    void sOverCheckdlg();

private slots:
    void onNetworkFinished(QNetworkReply* reply);
    void onNeedUpgrade();
    void onNotNeedUpgrade();

private:
    Upgrade();

    void onCheckFailed();
    bool takeCancelMark();

    QNetworkAccessManager m_networkManager;
    QPointer<QNetworkReply> m_reply;
    QTimer* m_watchdog;
    bool m_bCancelled = false;
    bool m_bSilent = false;
    bool m_bRequesting = false;
    bool m_bForceUpdate = false;
    QString m_strVersion;
    QString m_strDate;
    QString m_strRemark;
    QString m_strInstallerSha256;
    int m_transferTimeout = 10000;
};

#endif // TESK_WIDGETS_UPGRADE_H
