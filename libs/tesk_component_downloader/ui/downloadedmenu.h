/*
 * Declares a small pop-up that carries out nothing itself: its slots turn button clicks into
 * signals, and the receiver does the work.
 */
#ifndef TESK_COMPONENT_DOWNLOADER_DOWNLOADEDMENU_H
#define TESK_COMPONENT_DOWNLOADER_DOWNLOADEDMENU_H

#include "tesk_component_downloader_global.h"

#include "dialogs/basedialog.h"

namespace Ui {
// The generated form class, distinct from the dialog of the same name below.
class DownloadedMenu;
}

// The menu of a finished file's row; closes when it loses focus.
class TESK_COMPONENT_DOWNLOADER_EXPORT DownloadedMenu : public BaseDialog
{
    Q_OBJECT
public:
    explicit DownloadedMenu(QWidget *parent = nullptr);
    ~DownloadedMenu() override;

signals:
    void sPlay();
    void sFileLocation();
    void sCopyLink();
    void sOpenLink();
    void sDelete();

public slots:
    void onPlayClicked();
    void onFileLocationClicked();
    void onCopyLinkClicked();
    void onOpenLinkClicked();
    void onDeleteClicked();

protected:
    void focusOutEvent(QFocusEvent *event) override;

private:
    // Takes the signal as a member pointer, so the five slots share one order of steps.
    void finish(void (DownloadedMenu::*signal)());

    // Owned here and deleted in the destructor.
    Ui::DownloadedMenu *ui;
};

#endif // TESK_COMPONENT_DOWNLOADER_DOWNLOADEDMENU_H
