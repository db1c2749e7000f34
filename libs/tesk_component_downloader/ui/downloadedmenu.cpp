/*
 * Turns each button click into one signal for the row that opened the menu. All clicks go through
 * finish(), which hides the menu, emits and then closes it if it still exists.
 */
#include "ui/downloadedmenu.h"
#include "ui_downloadedmenu.h"

#include <QPointer>

DownloadedMenu::DownloadedMenu(QWidget *parent)
    : BaseDialog(parent, true), ui(new Ui::DownloadedMenu)
{
    setCaptionHeight(0);
    showCaption(false);
    // Creates the buttons, so the connections below must come after it.
    ui->setupUi(m_pMainFrame);
    setBorderRadius(6);
    useFrameSize();
    connect(ui->downloadedMenuPlayBtn, &QPushButton::clicked, this, &DownloadedMenu::onPlayClicked);
    connect(ui->downloadedMenuFileLocationBtn, &QPushButton::clicked, this, &DownloadedMenu::onFileLocationClicked);
    connect(ui->downloadedMenuCopyLinkBtn, &QPushButton::clicked, this, &DownloadedMenu::onCopyLinkClicked);
    connect(ui->downloadedMenuOpenLinkBtn, &QPushButton::clicked, this, &DownloadedMenu::onOpenLinkClicked);
    connect(ui->downloadedMenuDeleteBtn, &QPushButton::clicked, this, &DownloadedMenu::onDeleteClicked);
}

DownloadedMenu::~DownloadedMenu()
{
    // Frees only the struct of pointers; the widgets themselves go with their parent.
    delete ui;
}

void DownloadedMenu::finish(void (DownloadedMenu::*signal)())
{
    // The row the menu belongs to may leave its list while the request is
    // answered, and take the menu along.
    const QPointer<DownloadedMenu> self(this);
    hide();
    emit(this->*signal)();
    // Closing a hidden menu still matters: Qt::WA_DeleteOnClose takes effect on close(), not on
    // hide(). self is null if a receiver has destroyed the menu.
    if (self)
        close();
}

void DownloadedMenu::onPlayClicked() { finish(&DownloadedMenu::sPlay); }
void DownloadedMenu::onFileLocationClicked() { finish(&DownloadedMenu::sFileLocation); }
void DownloadedMenu::onCopyLinkClicked() { finish(&DownloadedMenu::sCopyLink); }
void DownloadedMenu::onOpenLinkClicked() { finish(&DownloadedMenu::sOpenLink); }
void DownloadedMenu::onDeleteClicked() { finish(&DownloadedMenu::sDelete); }

void DownloadedMenu::focusOutEvent(QFocusEvent *event)
{
    // Runs only if the menu had focus, so whoever shows it must also call setFocus().
    BaseDialog::focusOutEvent(event);
    close();
}
