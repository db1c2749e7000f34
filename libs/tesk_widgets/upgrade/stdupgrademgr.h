/*
 * Holds the settings of the update feature in one shared object and announces how silent checks
 * end. The application fills it with setUpgradeParam() or the single setters before it starts a
 * check; the engine and the dialogs then read addresses, paths and the running version from it at
 * the moment they need them.
 */
#ifndef TESK_WIDGETS_STDUPGRADEMGR_H
#define TESK_WIDGETS_STDUPGRADEMGR_H

#include "tesk_widgets_global.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

// The update manager: the program's entry to the version check, its dialogs
// and the installer download. Only the Windows addresses are used; the
// macOS ones are kept and handed back.
class TESK_WIDGETS_EXPORT StdUpgradeMgr : public QObject
{
    Q_OBJECT
public:
    struct STUpgrade
    {
        QString ClientSingleAppName;
        // Base name of the installer: UpgradeProgress10Dlg appends "-win.exe", so "App" gives
        // "App-win.exe".
        QString ClientFileName;
        // Dotted numbers such as "1.4.2"; an offered version with another number of parts does not
        // count as newer.
        QString ClientCurrentVersion;
        QString IntallerDownloadDefaultCachePath;
        // Used as a plain prefix of the file name, so it must end with a path separator.
        QString IntallerDownloadDefaultDownloadingPath;
        QString ServerVersionJsonUrlWin;
        QString ServerVersionJsonUrlMac;
        QString IntallerDownloadUrlWin;
        QString IntallerDownloadUrlMac;
        QString IntallerDownloadWebUrlWin;
        QString IntallerDownloadWebUrlMac;
        QWidget* ShowDialogParent = nullptr;
    };

    static StdUpgradeMgr* getInstance();

    void setUpgradeParam(const STUpgrade& param);
    void setShowDialogParent(QWidget* parent);
    QWidget* getShowDialogParent();
    void setFirstShowUpgradeSuccessDialog(bool show);
    bool getFirstShowUpgradeSuccessDialog() const;

    // The visible check: a checking dialog, then the result.
    void checkForUpdates();
    // The start-up check: a dialog only when there is something to say.
    void checkForUpdatesSilently();

    QString getClientSingleAppName() const;
    QString getClientFileName() const;
    QString getClientCurrentVersion() const;
    QString getIntallerDownloadDefaultCachePath() const;
    QString getIntallerDownloadDefaultDownloadingPath() const;
    QString getServerVersionJsonUrlWin() const;
    QString getServerVersionJsonUrlMac() const;
    QString getIntallerDownloadUrlWin() const;
    QString getIntallerDownloadUrlMac() const;
    QString getIntallerDownloadWebUrlWin() const;
    QString getIntallerDownloadWebUrlMac() const;
    void setClientSingleAppName(const QString& value);
    void setClientFileName(const QString& value);
    void setClientCurrentVersion(const QString& value);
    void setIntallerDownloadDefaultCachePath(const QString& value);
    void setIntallerDownloadDefaultDownloadingPath(const QString& value);
    void setServerVersionJsonUrlWin(const QString& value);
    void setServerVersionJsonUrlMac(const QString& value);
    void setIntallerDownloadUrlWin(const QString& value);
    void setIntallerDownloadUrlMac(const QString& value);
    void setIntallerDownloadWebUrlWin(const QString& value);
    void setIntallerDownloadWebUrlMac(const QString& value);

signals:
    // Emitted by the download window just before it starts the installer.
    void sFirstShowUpgrade();
    // Reports a silent check: shown is true when a result dialog is about to open.
    void sFinishChech(bool shown = false);

private:
    StdUpgradeMgr();
    ~StdUpgradeMgr() override;

    STUpgrade m_param;
    // QPointer turns null when the widget is destroyed, so a closed parent leaves no dangling
    // pointer here.
    QPointer<QWidget> m_dialogParent;
    // Makes the next "latest version" result show its dialog even after a silent or cancelled
    // check; the engine then clears it.
    bool m_firstShowUpgradeSuccessDialog = false;
};

#endif // TESK_WIDGETS_STDUPGRADEMGR_H
