/*
 * Gives a group its own controls on top of the general item delegate: one extra button that
 * dissolves the group, and a short context menu. The base class drives it, calling addExtraButtons
 * when it builds controls and forgetButtons when it drops them, so the button pointer is set and
 * cleared together with the frame.
 */
#include "board/delegates/wbgraphicsgroupcontaineritemdelegate.h"

#include "board/delegates/delegatebutton.h"
#include "board/frames/wbgraphicsdelegateframe.h"
#include "board/items/wbgraphicsgroupcontaineritem.h"

#include <QMenu>

WbGraphicsGroupContainerItemDelegate::WbGraphicsGroupContainerItemDelegate(
    WbGraphicsGroupContainerItem* group, QObject* parent)
    : WbGraphicsItemDelegate(group, nullptr, parent, GroupFeatures)
{
    // The base constructor made its controls before this class existed.
    addExtraButtons();
}

void WbGraphicsGroupContainerItemDelegate::addExtraButtons()
{
    // Runs from the constructor and again from later ensureControls calls, so an existing button
    // must not be added twice.
    if (m_ungroupButton || !frame())
        return;
    m_ungroupButton = new DelegateButton(QStringLiteral(":/image/ungroupItems.svg"), delegated(),
                                         frame(), Qt::TopLeftSection);
    m_ungroupButton->showProgress = false;
    connect(m_ungroupButton, SIGNAL(clicked()), this, SLOT(destroyGroup()));
    appendButton(m_ungroupButton);
    // In the constructor the base has already hidden its own buttons, so this one is hidden here.
    m_ungroupButton->hide();
}

void WbGraphicsGroupContainerItemDelegate::forgetButtons()
{
    WbGraphicsItemDelegate::forgetButtons();
    m_ungroupButton = nullptr;
}

// Replaces the base menu instead of extending it, so a group gets no background entry.
void WbGraphicsGroupContainerItemDelegate::fillContextMenu(QMenu* menu)
{
    QIcon lockIcon;
    lockIcon.addFile(QStringLiteral(":/image/locked.svg"), QSize(), QIcon::Normal, QIcon::On);
    lockIcon.addFile(QStringLiteral(":/image/unlocked.svg"), QSize(), QIcon::Normal, QIcon::Off);
    QAction* lockAction = menu->addAction(lockIcon, tr("Locked"), this, SLOT(lock(bool)));
    lockAction->setCheckable(true);
    QIcon eyeIcon;
    eyeIcon.addFile(QStringLiteral(":/image/eyeOpened.svg"), QSize(), QIcon::Normal, QIcon::On);
    eyeIcon.addFile(QStringLiteral(":/image/eyeClosed.svg"), QSize(), QIcon::Normal, QIcon::Off);
    QAction* showAction = menu->addAction(eyeIcon, tr("Visible on Extended Screen"), this,
                                          SLOT(showHide(bool)));
    showAction->setCheckable(true);
}

void WbGraphicsGroupContainerItemDelegate::destroyGroup()
{
    // The constructor accepts only this item type, so the static cast holds.
    static_cast<WbGraphicsGroupContainerItem*>(delegated())->dissolve(true);
}
