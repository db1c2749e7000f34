/*
 * Holds the update settings of the program and offers two ways to look for a new version, one
 * visible and one silent. Both work through the shared Upgrade object, whose silent flag they set.
 * The settings sit in one parameter block, which can be replaced whole or changed field by field.
 */
#include "stdupgrademgr.h"

#include "upgrade.h"
#include "upgradechecking.h"
#include "upgradeprogress10dlg.h"

StdUpgradeMgr* StdUpgradeMgr::getInstance()
{
    // Created on the first call; callers share this object and must not delete it.
    static StdUpgradeMgr manager;
    return &manager;
}

StdUpgradeMgr::StdUpgradeMgr()
{
    // Until a version is set, getClientCurrentVersion() returns "0" and not an empty string.
    m_param.ClientCurrentVersion = QStringLiteral("0");
}

StdUpgradeMgr::~StdUpgradeMgr() = default;

void StdUpgradeMgr::setUpgradeParam(const STUpgrade& param)
{
    // Replaces the whole block, so values set earlier through the single setters, the version
    // included, are overwritten. Call this first and the single setters after it.
    m_param = param;
    m_dialogParent = param.ShowDialogParent;
}

void StdUpgradeMgr::setShowDialogParent(QWidget* parent)
{
    // The parent is held twice, and getShowDialogParent() reads this copy, so both have to be
    // updated together.
    m_dialogParent = parent;
    m_param.ShowDialogParent = parent;
}

QWidget* StdUpgradeMgr::getShowDialogParent()
{
    return m_dialogParent.data();
}

void StdUpgradeMgr::setFirstShowUpgradeSuccessDialog(bool show)
{
    m_firstShowUpgradeSuccessDialog = show;
}

bool StdUpgradeMgr::getFirstShowUpgradeSuccessDialog() const
{
    return m_firstShowUpgradeSuccessDialog;
}

void StdUpgradeMgr::checkForUpdates()
{
    if (g_upgradeProgressDlg) {
        // The download is under way: it comes to the front, nothing is asked.
        g_upgradeProgressDlg->showMinimized();
        g_upgradeProgressDlg->showNormal();
        return;
    }
    Upgrade* engine = Upgrade::getInstance();
    // Set before the test below, so that a request begun by checkForUpdatesSilently() is no longer
    // marked silent when its answer arrives.
    engine->setSilent(false);
    if (engine->isRequesting())
        return; // the answer on its way opens the result
    // Unlike the silent path, this one does not call checkUpdate() itself but leaves the next step
    // to the checking object, which lives only until exec() returns.
    UpgradeChecking checking;
    checking.exec();
}

void StdUpgradeMgr::checkForUpdatesSilently()
{
    Upgrade* engine = Upgrade::getInstance();
    // Set before checkUpdate() so that the flag is already in place when the check begins.
    engine->setSilent(true);
    engine->checkUpdate();
}

// The getters from here on return the stored fields as they are, without checks or fallbacks.
QString StdUpgradeMgr::getClientSingleAppName() const { return m_param.ClientSingleAppName; }
QString StdUpgradeMgr::getClientFileName() const { return m_param.ClientFileName; }
QString StdUpgradeMgr::getClientCurrentVersion() const { return m_param.ClientCurrentVersion; }
QString StdUpgradeMgr::getIntallerDownloadDefaultCachePath() const { return m_param.IntallerDownloadDefaultCachePath; }
QString StdUpgradeMgr::getIntallerDownloadDefaultDownloadingPath() const
{
    return m_param.IntallerDownloadDefaultDownloadingPath;
}
// Windows and macOS values are stored side by side; choosing between them is left to the caller.
QString StdUpgradeMgr::getServerVersionJsonUrlWin() const { return m_param.ServerVersionJsonUrlWin; }
QString StdUpgradeMgr::getServerVersionJsonUrlMac() const { return m_param.ServerVersionJsonUrlMac; }
QString StdUpgradeMgr::getIntallerDownloadUrlWin() const { return m_param.IntallerDownloadUrlWin; }
QString StdUpgradeMgr::getIntallerDownloadUrlMac() const { return m_param.IntallerDownloadUrlMac; }
QString StdUpgradeMgr::getIntallerDownloadWebUrlWin() const { return m_param.IntallerDownloadWebUrlWin; }
QString StdUpgradeMgr::getIntallerDownloadWebUrlMac() const { return m_param.IntallerDownloadWebUrlMac; }
// The setters change only the stored field: nothing is validated, announced or saved, and no check
// is started.
void StdUpgradeMgr::setClientSingleAppName(const QString& value) { m_param.ClientSingleAppName = value; }
void StdUpgradeMgr::setClientFileName(const QString& value) { m_param.ClientFileName = value; }
// Replaces the "0" from the constructor, and an empty string is stored as it is.
void StdUpgradeMgr::setClientCurrentVersion(const QString& value) { m_param.ClientCurrentVersion = value; }
void StdUpgradeMgr::setIntallerDownloadDefaultCachePath(const QString& value)
{
    m_param.IntallerDownloadDefaultCachePath = value;
}
void StdUpgradeMgr::setIntallerDownloadDefaultDownloadingPath(const QString& value)
{
    m_param.IntallerDownloadDefaultDownloadingPath = value;
}
void StdUpgradeMgr::setServerVersionJsonUrlWin(const QString& value) { m_param.ServerVersionJsonUrlWin = value; }
void StdUpgradeMgr::setServerVersionJsonUrlMac(const QString& value) { m_param.ServerVersionJsonUrlMac = value; }
void StdUpgradeMgr::setIntallerDownloadUrlWin(const QString& value) { m_param.IntallerDownloadUrlWin = value; }
void StdUpgradeMgr::setIntallerDownloadUrlMac(const QString& value) { m_param.IntallerDownloadUrlMac = value; }
void StdUpgradeMgr::setIntallerDownloadWebUrlWin(const QString& value) { m_param.IntallerDownloadWebUrlWin = value; }
void StdUpgradeMgr::setIntallerDownloadWebUrlMac(const QString& value) { m_param.IntallerDownloadWebUrlMac = value; }
