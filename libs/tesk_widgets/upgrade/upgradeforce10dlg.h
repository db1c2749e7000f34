/*
 * Declares the dialog for a mandatory update, which the engine fills in and then runs with exec().
 */
#ifndef TESK_WIDGETS_UPGRADEFORCE10DLG_H
#define TESK_WIDGETS_UPGRADEFORCE10DLG_H

#include "ugbasedialog.h"

#include <QString>

namespace Ui {
class UpgradeForce10Dlg;
}

class UpgradeForce10Dlg : public ugBaseDialog
{
    Q_OBJECT
public:
    explicit UpgradeForce10Dlg(QWidget* parent = nullptr);
    ~UpgradeForce10Dlg() override;

    void setVersion(QString version);
    void setReleaseNotes(QString notes);

private slots:
    void onUpdateClicked();
    void onCloseClicked();

protected:
    // Only its own buttons end it.
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    Ui::UpgradeForce10Dlg* ui;
    // Set once the download window has ended; until then closeEvent() ignores close requests.
    bool m_closing = false;
};

#endif // TESK_WIDGETS_UPGRADEFORCE10DLG_H
