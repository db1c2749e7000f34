/*
 * Declares a pop-up that knows nothing about downloads: its signals carry no file id, so the
 * widget that opens it connects them and supplies the id itself.
 */
#ifndef TESK_COMPONENT_DOWNLOADER_DOWNLOADINGMENU_H
#define TESK_COMPONENT_DOWNLOADER_DOWNLOADINGMENU_H

#include "tesk_component_downloader_global.h"

#include "dialogs/basedialog.h"

namespace Ui {
class DownloadingMenu;
}

// The right-click menu of a downloading row; closes when it loses focus.
class TESK_COMPONENT_DOWNLOADER_EXPORT DownloadingMenu : public BaseDialog
{
    Q_OBJECT
public:
    explicit DownloadingMenu(QWidget *parent = nullptr);
    ~DownloadingMenu() override;

    // Call this before placing the menu, since it also fixes the size.
    void setEndVisible(bool visible);

signals:
    void sCopyLink();
    void sOpenLink();
    void sEndClicked();
    void sClearTasks();

public slots:
    void onCopyLinkClicked();
    void onOpenLinkClicked();
    void onEndBtnClick();
    void onClearTasksClicked();

protected:
    void focusOutEvent(QFocusEvent *event) override;

private:
    // Shared end of the four click slots; takes the signal to emit.
    void finish(void (DownloadingMenu::*signal)());

    Ui::DownloadingMenu *ui;
};

#endif // TESK_COMPONENT_DOWNLOADER_DOWNLOADINGMENU_H
