#ifndef TESK_WIDGETS_STDUPGRADEMGR_H
#define TESK_WIDGETS_STDUPGRADEMGR_H

#include "tesk_widgets_global.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

// The update manager: version check, update dialogs, installer download.
// The check and its dialogs are not built yet; the parameters are kept so
// the program's set-up is complete, and no check pretends to run.
class TESK_WIDGETS_EXPORT StdUpgradeMgr : public QObject
{
    Q_OBJECT
public:
    struct STUpgrade
    {
        QString ClientSingleAppName;
        QString ClientFileName;
        QString ClientCurrentVersion;
        QString IntallerDownloadDefaultCachePath;
        QString IntallerDownloadDefaultDownloadingPath;
        QString ServerVersionJsonUrlWin;
        QString ServerVersionJsonUrlMac;
        QString IntallerDownloadUrlWin;
        QString IntallerDownloadUrlMac;
        QString IntallerDownloadWebUrlWin;
        QString IntallerDownloadWebUrlMac;
        QWidget* parent = nullptr;
    };

    static StdUpgradeMgr* getInstance();

    void setUpgradeParam(const STUpgrade& param);
    const STUpgrade& upgradeParam() const { return m_param; }
    void setShowDialogParent(QWidget* parent);
    QWidget* showDialogParent() const { return m_dialogParent; }
    void setFirstShowUpgradeSuccessDialog(bool show);
    bool firstShowUpgradeSuccessDialog() const { return m_firstShowSuccess; }

    void checkForUpdates();
    void checkForUpdatesSilently();

signals:
    void sFirstShowUpgrade();

private:
    StdUpgradeMgr() = default;

    STUpgrade m_param;
    QPointer<QWidget> m_dialogParent;
    bool m_firstShowSuccess = false;
    bool m_silentCheck = false;
};

#endif // TESK_WIDGETS_STDUPGRADEMGR_H
