/*
 * Declares the window shown while a visible check runs; creating it starts the check.
 */
#ifndef TESK_WIDGETS_UPGRADECHECKING_H
#define TESK_WIDGETS_UPGRADECHECKING_H

#include "ugbasedialog.h"

#include <QString>

namespace Ui {
class UpgradeChecking;
}

class UpgradeChecking : public ugBaseDialog
{
    Q_OBJECT
public:
    explicit UpgradeChecking(QWidget* parent = nullptr);
    ~UpgradeChecking() override;

    // The progress tick (1 s); for tests.
    static void setTickInterval(int milliseconds);

private slots:
    void onCloseClicked();
    void onOverCheckUpgrade();
    void onTimeout();

private:
    Ui::UpgradeChecking* ui;
    class QTimer* m_timer;
    // Ticks so far, from 0 to 10; the bar shows ten times this.
    int m_ticks = 0;
};

#endif // TESK_WIDGETS_UPGRADECHECKING_H
