/*
 * Shows a small popup with the remembered account and a column of action buttons. The constructor
 * fills in the account, and initMenu must then be called to add the buttons. Each action works
 * through StdUserCenterMgr and ends in deleteSoon, as do Escape and the loss of window activation.
 */
#include "ucwindow.h"
#include "ui_ucwindow.h"

#include "accountform.h"
#include "stdusercentermgr.h"

#include <utils.h>

#include <QFocusEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include "widgets/childconnections.h"

namespace {

// An account of up to 26 characters is shown whole. One of 27 is cut to its first 23 plus three
// dots, so the label never exceeds 26 characters.
constexpr int kLongestShownAccount = 26;
constexpr int kShortenedAccount = 23;
const char kMenuButtonStyle[] =
    "QPushButton {border: 0px;padding-left:12px;background-color:#FFF;color: #5C5C5C;font-size:14px; font-weight: "
    "400;line-height: 18px;text-align: left; }QPushButton:hover{ background-color: rgb(247, 247, 247);}";

} // namespace

UcWindow::UcWindow(QWidget* parent)
    : BaseDialog(parent, true)
    , ui(new Ui::UcWindow)
{
    showCaption(false);
    ui->setupUi(m_pMainFrame);
    useFrameSize();
    setBorderRadius(8);
    setShadowEffect(m_pMainFrame, 0.15);
    setNoUseMaskLayer(true);
    // The popup itself must hold the focus, since its key and focus-out handlers depend on it.
    setFocusPolicy(Qt::StrongFocus);
    setFocus();
    onUpdateContent();
}

UcWindow::~UcWindow()
{
    // Runs while the child widgets still exist; the base class destroys them only after this body.
    disconnect_children(this);
    delete ui;
}

void UcWindow::initMenu(bool accountCenterVisable)
{
    // Call once per popup: each call appends another set of buttons to the layout.
    m_accountCenterVisible = accountCenterVisable;
    if (m_accountCenterVisible)
        addMenuButton(tr("Account Center"), QStringLiteral(":/image/userCenter/user.png"), &UcWindow::onUcClicked);
    addMenuButton(tr("Change Password"), QStringLiteral(":/image/userCenter/changePwd.png"),
                  &UcWindow::onChangePwdClicked);
    addMenuButton(tr("Log out"), QStringLiteral(":/image/userCenter/logout.png"), &UcWindow::onLogoutClicked);
    adjustSize();
}

void UcWindow::addMenuButton(const QString& text, const QString& icon, void (UcWindow::*slot)())
{
    auto* button = new QPushButton(QStringLiteral(" ") + text, ui->widget);
    button->setFixedHeight(40);
    button->setStyleSheet(QString::fromLatin1(kMenuButtonStyle));
    button->setIcon(QIcon(icon));
    button->setCursor(Qt::PointingHandCursor);
    // A button that took the focus would receive the focus-out event in place of the popup, which
    // would then miss the switch to another window.
    button->setFocusPolicy(Qt::NoFocus);
    ui->verticalLayout_3->addWidget(button);
    connect(button, &QPushButton::clicked, this, slot);
}

void UcWindow::onUpdateContent()
{
    const QString account = StdUserCenterMgr::getInstance()->getRememberUserAccount();
    ui->labEmail->setText(account.size() > kLongestShownAccount
                              ? account.left(kShortenedAccount) + QStringLiteral("...")
                              : account);
    ui->labEmail->setToolTip(format_tooltip_text(account));
    adjustSize();
}

QString UcWindow::accountCenterAddress()
{
    StdUserCenterMgr* manager = StdUserCenterMgr::getInstance();
    return manager->getUserCenterUrl() + QStringLiteral("?email=")
        + QString::fromLatin1(QUrl::toPercentEncoding(manager->getRememberUserAccount()));
}

void UcWindow::onUcClicked()
{
    hide();
    open_url(accountCenterAddress());
    deleteSoon();
}

void UcWindow::onChangePwdClicked()
{
    // The popup is scheduled for deletion only when handOver returns true.
    if (account_form::handOver(this, &StdUserCenterMgr::sOpenChangePwdWin))
        deleteSoon();
}

void UcWindow::onLogoutClicked()
{
    hide();
    StdUserCenterMgr* manager = StdUserCenterMgr::getInstance();
    // Both flags are set before sLogOut, so its slots see a deliberate sign-out. The remembered
    // account and passwords are not touched here.
    manager->setOnline(false);
    manager->setManuallyExit(true);
    emit manager->sLogOut();
    deleteSoon();
}

void UcWindow::deleteSoon()
{
    // Deletion waits for the event loop, so the handler that called this can finish on a live
    // object. hide() alone would not trigger delete-on-close.
    QTimer::singleShot(0, this, &QObject::deleteLater);
}

void UcWindow::keyPressEvent(QKeyEvent* event)
{
    // Escape dismisses the popup, as a click elsewhere does.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        hide();
        deleteSoon();
        return;
    }
    BaseDialog::keyPressEvent(event);
}

void UcWindow::focusOutEvent(QFocusEvent* event)
{
    // Only a change of active window dismisses the popup; other focus losses go to the base class.
    if (event->reason() == Qt::ActiveWindowFocusReason) {
        deleteSoon();
        return;
    }
    BaseDialog::focusOutEvent(event);
}
