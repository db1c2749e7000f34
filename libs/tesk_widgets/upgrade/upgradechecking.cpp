/*
 * Shows a visible check in progress: the constructor starts the engine's request, a timer moves
 * the bar, and the engine's sOverCheckdlg closes the window. The bar counts time, not bytes
 * received.
 */
#include "upgradechecking.h"
#include "ui_upgradechecking.h"

#include "upgrade.h"
#include "upgradedialogsetup.h"

#include <QTimer>

namespace {

int g_tickMs = 1000;
constexpr int kTicks = 10;

} // namespace

void UpgradeChecking::setTickInterval(int milliseconds)
{
    // Read when a dialog starts its timer, so one already open keeps its pace.
    g_tickMs = milliseconds;
}

UpgradeChecking::UpgradeChecking(QWidget* parent)
    : ugBaseDialog(parent)
    , ui(new Ui::UpgradeChecking)
    , m_timer(new QTimer(this))
{
    ui->setupUi(this);
    connect(ui->cancelBtn, &QPushButton::clicked, this, &UpgradeChecking::onCloseClicked);
    connect(ui->closeBtn, &QPushButton::clicked, this, &UpgradeChecking::onCloseClicked);
    Upgrade* engine = Upgrade::getInstance();
    connect(engine, &Upgrade::sOverCheckdlg, this, &UpgradeChecking::onOverCheckUpgrade);
    upgrade_dialog::finishSetUp(this, ui->widget, {});
    // Started after sOverCheckdlg is connected, so the end of the check cannot be missed.
    engine->checkUpdate();
    connect(m_timer, &QTimer::timeout, this, &UpgradeChecking::onTimeout);
    m_timer->start(g_tickMs);
}

UpgradeChecking::~UpgradeChecking()
{
    delete ui;
}

void UpgradeChecking::onCloseClicked()
{
    Upgrade::getInstance()->cancelCurrentCheck();
    close();
}

void UpgradeChecking::onOverCheckUpgrade()
{
    // Closes directly, not through onCloseClicked(): a cancel mark set here would suppress the
    // result the engine is about to show.
    hide();
    close();
}

void UpgradeChecking::onTimeout()
{
    // Stops at ten: 3 ticks show 30, the tenth and later ones 100.
    if (m_ticks < kTicks)
        ++m_ticks;
    ui->progressBar->setValue(m_ticks * 10);
}
