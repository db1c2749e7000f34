/*
 * Declares the dialog for a failed visible check, with a way to the download page.
 */
#ifndef TESK_WIDGETS_UPGRADENETFAILDLG_H
#define TESK_WIDGETS_UPGRADENETFAILDLG_H

#include "ugbasedialog.h"

#include <QString>

namespace Ui {
class UpgradeNetFailDlg;
}

class UpgradeNetFailDlg : public ugBaseDialog
{
    Q_OBJECT
public:
    explicit UpgradeNetFailDlg(QWidget* parent = nullptr);
    ~UpgradeNetFailDlg() override;

private slots:
    void onRetryBtnClicked();
    void onClickHereDownloadClicked();
    void onCloseClicked();

protected:
    // Keeps Escape from closing the dialog and passes no key on to QDialog.
    void keyPressEvent(QKeyEvent* event) override;

private:
    Ui::UpgradeNetFailDlg* ui;
};

#endif // TESK_WIDGETS_UPGRADENETFAILDLG_H
