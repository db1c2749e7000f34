#ifndef TESK_WIDGETS_UPGRADEPROGRESSFORCE10CLOSEDLG_H
#define TESK_WIDGETS_UPGRADEPROGRESSFORCE10CLOSEDLG_H

#include "ugbasedialog.h"

#include <QString>

namespace Ui {
class UpgradeProgressForce10CloseDlg;
}

// Asked before leaving a forced update: "Yes" ends the program.
class UpgradeProgressForce10CloseDlg : public ugBaseDialog
{
    Q_OBJECT
public:
    explicit UpgradeProgressForce10CloseDlg(QWidget* parent = nullptr);
    ~UpgradeProgressForce10CloseDlg() override;

    void setContentText(QString text);

    // The exit question over asking, run modally; "%1" in question is the
    // program's name.
    static void ask(QWidget* asking, const QString& question);

private slots:
    void onCloseClicked();

private:
    Ui::UpgradeProgressForce10CloseDlg* ui;
};

#endif // TESK_WIDGETS_UPGRADEPROGRESSFORCE10CLOSEDLG_H
