#ifndef TESK_WIDGETS_UCWINDOW_H
#define TESK_WIDGETS_UCWINDOW_H

#include "tesk_widgets_global.h"

#include "dialogs/basedialog.h"

#include <QString>

namespace Ui {
class UcWindow;
}

// The signed-in account's popup: the account, and the way to the account
// centre, the password change and logging out. It deletes itself after an
// action or when another window becomes active.
class TESK_WIDGETS_EXPORT UcWindow : public BaseDialog
{
    Q_OBJECT
public:
    explicit UcWindow(QWidget* parent = nullptr);
    ~UcWindow() override;

    void initMenu(bool accountCenterVisable);

    // The account-centre page for the remembered account. It names the
    // account only: a password in an address ends up in browser history.
    static QString accountCenterAddress();

public slots:
    void onUcClicked();
    void onLogoutClicked();
    void onChangePwdClicked();
    void onUpdateContent();

protected:
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void addMenuButton(const QString& text, const QString& icon, void (UcWindow::*slot)());
    void deleteSoon();

    Ui::UcWindow* ui;
    bool m_accountCenterVisible = true;
};

#endif // TESK_WIDGETS_UCWINDOW_H
