/*
 * Presents an update the user cannot skip. Key presses and close requests are turned away while
 * m_closing is false; onUpdateClicked() runs the download window modally and then sets m_closing,
 * so that its own close() goes through. The close button asks for confirmation instead of closing
 * the dialog directly.
 */
#include "upgradeforce10dlg.h"
#include "ui_upgradeforce10dlg.h"

#include "upgradedialogsetup.h"
#include "upgradeprogressforce10closedlg.h"
#include "upgradeprogressforce10dlg.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPixmap>
#include <QPointer>

namespace {

const char kOutdated[] =
    "<p>You are using an outdated version. Please update now to continue. It only takes a few moments.</p>";

} // namespace

UpgradeForce10Dlg::UpgradeForce10Dlg(QWidget* parent)
    : ugBaseDialog(parent)
    , ui(new Ui::UpgradeForce10Dlg)
{
    ui->setupUi(this);
    setModal(true);
    ui->iconLabel->setPixmap(QPixmap(QStringLiteral(":/image/upgrade/icon_upgrade.png")));
    upgrade_dialog::makeInert(ui->releaseNotesText);
    connect(ui->updateBtn, &QPushButton::clicked, this, &UpgradeForce10Dlg::onUpdateClicked);
    connect(ui->closeBtn, &QPushButton::clicked, this, &UpgradeForce10Dlg::onCloseClicked);
    upgrade_dialog::finishSetUp(this, ui->widget, Qt::Popup);
}

UpgradeForce10Dlg::~UpgradeForce10Dlg()
{
    delete ui;
}

void UpgradeForce10Dlg::setVersion(QString version)
{
    // The engine calls this on both update dialogs; the text here names no version.
    Q_UNUSED(version)
}

void UpgradeForce10Dlg::setReleaseNotes(QString notes)
{
    // The fixed paragraph comes first, so the user reads it even when the notes are empty.
    ui->releaseNotesText->setHtml(QString::fromLatin1(kOutdated) + notes);
}

void UpgradeForce10Dlg::onUpdateClicked()
{
    // Ends this dialog's modal loop, though exec() returns to the engine only after this slot is
    // done.
    hide();
    // On the heap: should this window go while the download runs, it takes
    // the download window along, which exec() notices.
    QPointer<UpgradeForce10Dlg> alive(this);
    auto* download = new UpgradeProgressForce10Dlg(this);
    download->setAttribute(Qt::WA_DeleteOnClose);
    download->exec();
    if (!alive)
        return;
    // Without this, closeEvent() would refuse the close() below.
    m_closing = true;
    close();
}

void UpgradeForce10Dlg::onCloseClicked()
{
    UpgradeProgressForce10CloseDlg::ask(this,
                                        tr("Exit will close %1 and stop update. \nAre you sure you want to exit?"));
}

void UpgradeForce10Dlg::keyPressEvent(QKeyEvent* event)
{
    // QDialog is not called, because its handling of Escape would reject the dialog.
    event->ignore();
}

void UpgradeForce10Dlg::closeEvent(QCloseEvent* event)
{
    if (!m_closing) {
        event->ignore();
        return;
    }
    ugBaseDialog::closeEvent(event);
}
