/*
 * Declares the dialog that names the running version when a check finds nothing newer.
 */
#ifndef TESK_WIDGETS_UPGRADELATESTVERSION_H
#define TESK_WIDGETS_UPGRADELATESTVERSION_H

#include "ugbasedialog.h"

#include <QString>

namespace Ui {
class UpgradeLatestVersion;
}

class UpgradeLatestVersion : public ugBaseDialog
{
    Q_OBJECT
public:
    explicit UpgradeLatestVersion(QWidget* parent = nullptr);
    ~UpgradeLatestVersion() override;

    void setVersion(QString version);

private slots:
    void onCloseClicked();

private:
    // Created in the constructor and deleted in the destructor.
    Ui::UpgradeLatestVersion* ui;
};

#endif // TESK_WIDGETS_UPGRADELATESTVERSION_H
