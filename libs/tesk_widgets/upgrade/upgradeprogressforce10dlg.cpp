/*
 * Downloads an installer and starts it, in a dialog that refuses every close request. The
 * constructor starts the download; its callbacks move the progress bar and end in either the
 * finished or the failed state. A finished file is checked first and then installed after a short
 * timer, while a failure offers the retry button. That one button has two jobs, chosen by
 * m_bDownloaded: downloading again or starting the installer again.
 */
#include "upgradeprogressforce10dlg.h"
#include "ui_upgradeprogressforce10dlg.h"

#include "installerstart.h"
#include "stdupgrademgr.h"
#include "upgradedialogsetup.h"
#include "upgradeprogress10dlg.h"
#include "upgradeprogressforce10closedlg.h"

#include <QCloseEvent>
#include <QFile>
#include <QKeyEvent>
#include <QPixmap>
#include <QPointer>
#include <QTimer>

UpgradeProgressForce10Dlg::UpgradeProgressForce10Dlg(QWidget* parent)
    : ugBaseDialog(parent)
    , ui(new Ui::UpgradeProgressForce10Dlg)
{
    ui->setupUi(this);
    setModal(true);
    ui->label_2->setPixmap(QPixmap(QStringLiteral(":/image/upgrade/icon_upgrade.png")));
    ui->stackedWidget->setCurrentIndex(0);
    ui->failedLabel->hide();
    ui->progressLabel->show();
    ui->retryBtn->hide();

    connect(ui->retryBtn, &QPushButton::clicked, this, &UpgradeProgressForce10Dlg::onRetryBtnClicked);
    connect(ui->clickHereDownloadBtn, &QPushButton::clicked, this,
            &UpgradeProgressForce10Dlg::onClickHereDownloadClicked);
    connect(ui->closeBtn, &QPushButton::clicked, this, &UpgradeProgressForce10Dlg::onCloseClicked);

    // The first attempt removes a file left at the target path by an earlier run; a retry passes
    // false and leaves it there.
    startDownload(true);
    upgrade_dialog::finishSetUp(this, ui->widget, Qt::Popup);
}

UpgradeProgressForce10Dlg::~UpgradeProgressForce10Dlg()
{
    delete ui;
}

void UpgradeProgressForce10Dlg::startDownload(bool deleteExisting)
{
    StdUpgradeMgr* manager = StdUpgradeMgr::getInstance();
    // The path and the file name are joined without a separator, so the cache path has to end with
    // its own.
    m_strFilePath = manager->getIntallerDownloadDefaultCachePath()
        + QStringLiteral("%1-win.exe").arg(manager->getClientFileName());
    if (deleteExisting)
        QFile::remove(m_strFilePath);
    // The redirect policy follows redirects but refuses one that leads from https to http.
    m_fileDownloader.get(manager->getIntallerDownloadUrlWin())
        .attribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy)
        .download(m_strFilePath)
        .onDownloadFileProgress([this](qint64 received, qint64 total) { onDownloading(received, total); })
        .onDownloadFileSuccess([this](QString) { onDownloadFinished(); })
        .onDownloadFileFailed([this](QString) { onDownloadFailed(); })
        .exec();
}

void UpgradeProgressForce10Dlg::onDownloading(qint64 received, qint64 total)
{
    const int percent = UpgradeProgress10Dlg::progressPercent(received, total);
    ui->progressLabel->setText(QStringLiteral("%1%").arg(percent));
    ui->progressBar->setValue(percent);
    // Paints at once instead of waiting for the event loop to get round to it.
    repaint();
}

void UpgradeProgressForce10Dlg::onDownloadFinished()
{
    // Nothing downloaded runs unless it is the installer the description names.
    if (!installer_start::isVerified(m_strFilePath)) {
        // A rejected file is treated like a failed transfer: m_bDownloaded stays false, so the
        // button downloads again and cannot install it.
        onDownloadFailed();
        return;
    }
    m_bDownloaded = true;
    ui->progressLabel->setText(QStringLiteral("100%"));
    ui->progressBar->setValue(100);
    // Going back to the event loop for 100 ms lets this page and the full bar be painted before
    // the installer starts.
    ui->stackedWidget->setCurrentIndex(1);
    // The timer belongs to the window: it never acts on a closed one.
    QTimer::singleShot(100, this, [this] {
        ui->retryBtn->setText(tr("Install"));
        ui->retryBtn->show();
        emit StdUpgradeMgr::getInstance()->sFirstShowUpgrade();
        installUpdate();
    });
}

void UpgradeProgressForce10Dlg::onDownloadFailed()
{
    ui->retryBtn->setText(tr("Retry"));
    ui->retryBtn->show();
    ui->failedLabel->show();
    ui->progressLabel->hide();
}

void UpgradeProgressForce10Dlg::onRetryBtnClicked()
{
    if (m_bDownloaded) {
        emit StdUpgradeMgr::getInstance()->sFirstShowUpgrade();
        // The quit question runs its own event loop; the window may go meanwhile.
        const QPointer<UpgradeProgressForce10Dlg> self(this);
        installUpdate();
        // The destructor frees ui along with the window, so it is touched only while self is still
        // set.
        if (self)
            ui->stackedWidget->setCurrentIndex(1);
        return;
    }
    ui->failedLabel->hide();
    ui->progressLabel->show();
    ui->retryBtn->hide();
    startDownload(false);
}

void UpgradeProgressForce10Dlg::installUpdate()
{
    installer_start::startVerified(m_strFilePath);
}

void UpgradeProgressForce10Dlg::onClickHereDownloadClicked()
{
    upgrade_dialog::openDownloadPage();
}

void UpgradeProgressForce10Dlg::onCloseClicked()
{
    // No answer comes back from here, because a yes ends the program inside the question itself.
    UpgradeProgressForce10CloseDlg::ask(this,
                                        tr("Exit will close %1 and stop update. \nAre you sure you want to exit?"));
}

void UpgradeProgressForce10Dlg::keyPressEvent(QKeyEvent* event)
{
    // The base class never sees the key, so Escape cannot reject the dialog.
    event->ignore();
}

void UpgradeProgressForce10Dlg::closeEvent(QCloseEvent* event)
{
    // An ignored close event keeps the window open; the exit question still works because it stops
    // the event loops instead of closing this window.
    event->ignore();
}
