/*
 * Declares the dialog for an update that the user may decline.
 */
#ifndef TESK_WIDGETS_UPGRADE10DLG_H
#define TESK_WIDGETS_UPGRADE10DLG_H

#include "ugbasedialog.h"

#include <QString>

namespace Ui {
class Upgrade10Dlg;
}

class Upgrade10Dlg : public ugBaseDialog
{
    Q_OBJECT
public:
    explicit Upgrade10Dlg(QWidget* parent = nullptr);
    ~Upgrade10Dlg() override;

    void setVersion(QString version);
    void setReleaseNotes(QString notes);

private slots:
    void onUpdateClicked();
    void onCloseClicked();

private:
    // Created in the constructor and deleted in the destructor.
    Ui::Upgrade10Dlg* ui;
};

#endif // TESK_WIDGETS_UPGRADE10DLG_H
