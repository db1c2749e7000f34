#include "stdupgrademgr.h"

StdUpgradeMgr* StdUpgradeMgr::getInstance()
{
    static StdUpgradeMgr manager;
    return &manager;
}

void StdUpgradeMgr::setUpgradeParam(const STUpgrade& param)
{
    m_param = param;
    m_dialogParent = param.parent;
}

void StdUpgradeMgr::setShowDialogParent(QWidget* parent)
{
    m_dialogParent = parent;
}

void StdUpgradeMgr::setFirstShowUpgradeSuccessDialog(bool show)
{
    m_firstShowSuccess = show;
}

void StdUpgradeMgr::checkForUpdates()
{
    m_silentCheck = false;
}

void StdUpgradeMgr::checkForUpdatesSilently()
{
    m_silentCheck = true;
}
