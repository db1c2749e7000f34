/*
 * Builds a frameless pop-up in which a click on an entry hides the menu, emits that entry's signal
 * and then closes it. Losing the focus closes it too, without a signal.
 */
#include "ui/downloadingmenu.h"
#include "ui_downloadingmenu.h"

#include <QPointer>

DownloadingMenu::DownloadingMenu(QWidget *parent)
    : BaseDialog(parent, true), ui(new Ui::DownloadingMenu)
{
    setCaptionHeight(0);
    showCaption(false);
    ui->setupUi(m_pMainFrame);
    setBorderRadius(6);
    // The menu closes on focus loss, so it has to hold the focus first.
    setFocus();
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
    connect(ui->download_end_btn, &QPushButton::clicked, this, &DownloadingMenu::onEndBtnClick);
    connect(ui->openLinkBtn, &QPushButton::clicked, this, &DownloadingMenu::onOpenLinkClicked);
    connect(ui->copyLinkBtn, &QPushButton::clicked, this, &DownloadingMenu::onCopyLinkClicked);
    connect(ui->clearTasksBtn, &QPushButton::clicked, this, &DownloadingMenu::onClearTasksClicked);
}

DownloadingMenu::~DownloadingMenu()
{
    delete ui;
}

// The menu is as tall as its visible entries.
void DownloadingMenu::setEndVisible(bool visible)
{
    ui->download_end_btn->setVisible(visible);
    // Measured after the visibility change, because the layout leaves hidden widgets out of its
    // size hint. The width stays at 186 and only the height follows the entries.
    m_pMainFrame->setFixedSize(186, m_pMainFrame->layout()->sizeHint().height());
    useFrameSize();
}

void DownloadingMenu::finish(void (DownloadingMenu::*signal)())
{
    // The row the menu belongs to may leave its list while the request is
    // answered, and take the menu along.
    const QPointer<DownloadingMenu> self(this);
    hide();
    // Directly connected slots run inside this emit, so members may be gone when it returns; only
    // the local guard can be asked.
    emit(this->*signal)();
    if (self)
        close();
}

void DownloadingMenu::onCopyLinkClicked() { finish(&DownloadingMenu::sCopyLink); }
void DownloadingMenu::onOpenLinkClicked() { finish(&DownloadingMenu::sOpenLink); }
void DownloadingMenu::onEndBtnClick() { finish(&DownloadingMenu::sEndClicked); }
void DownloadingMenu::onClearTasksClicked() { finish(&DownloadingMenu::sClearTasks); }

void DownloadingMenu::focusOutEvent(QFocusEvent *event)
{
    BaseDialog::focusOutEvent(event);
    close();
}
