/*
 * Downloads the installer, checks it and starts it. The constructor begins the download; its
 * callbacks move the bar and end in onDownloadFinished(), which verifies the file and starts it
 * after a short delay, or in onDownloadFailed(), which offers a retry. While the download runs,
 * the window can be sent to the background, where it is minimized and no longer modal;
 * comeForward() makes it modal and frameless again when it is restored. Closing the window stops
 * the download and deletes the window.
 */
#include "upgradeprogress10dlg.h"
#include "ui_upgradeprogress10dlg.h"

#include "installerstart.h"
#include "stdupgrademgr.h"
#include "upgrade.h"
#include "upgradedialogsetup.h"

#include <QCloseEvent>
#include <QDebug>
#include <QFile>
#include <QGraphicsDropShadowEffect>
#include <QMouseEvent>
#include <QPixmap>
#include <QTimer>

// The latest download window, or null; the progress callback and the delayed installer start check
// it before they go on.
UpgradeProgress10Dlg* g_upgradeProgressDlg = nullptr;

UpgradeProgress10Dlg::UpgradeProgress10Dlg(QWidget* parent)
    : QMainWindow(parent)
    , ui(new Ui::UpgradeProgress10Dlg)
{
    g_upgradeProgressDlg = this;
    ui->setupUi(this);
    setWindowModality(Qt::ApplicationModal);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setStyleSheet(upgrade_dialog::styleSheet());
    ui->label_ico->setPixmap(QPixmap(QStringLiteral(":/image/upgrade/icon_upgrade.png")));
    upgrade_dialog::setPointingCursors(this);

    // Page 0 belongs to the running download, page 1 to the finished one; onDownloadFinished()
    // switches both stacks together.
    ui->stackedWidget->setCurrentIndex(0);
    ui->stackedWidget_2->setCurrentIndex(0);
    ui->failedLabel->hide();
    ui->progressBar->setValue(0);
    ui->retryBtn->setVisible(true);

    connect(ui->retryBtn, &QPushButton::clicked, this, &UpgradeProgress10Dlg::onRetryBtnClicked);
    connect(ui->closeBtn, &QPushButton::clicked, this, &UpgradeProgress10Dlg::onCloseClicked);
    connect(ui->cancelBtn, &QPushButton::clicked, this, &UpgradeProgress10Dlg::onCloseClicked);
    connect(ui->clickHereDownloadBtn, &QPushButton::clicked, this, &UpgradeProgress10Dlg::onClickHereDownloadClicked);
    connect(ui->installBtn, &QPushButton::clicked, this, [this] {
        emit StdUpgradeMgr::getInstance()->sFirstShowUpgrade();
        installUpdate();
    });

    startDownload(true);
    Upgrade::getInstance()->centerOnParent(this);
    auto* shadow = new QGraphicsDropShadowEffect(this);
    shadow->setBlurRadius(20);
    shadow->setColor(QColor(0, 0, 0, 80));
    shadow->setOffset(0, 4);
    ui->objectWidget->setGraphicsEffect(shadow);
}

UpgradeProgress10Dlg::~UpgradeProgress10Dlg()
{
    // A newer window may have taken the pointer over; then it must stay.
    if (g_upgradeProgressDlg == this)
        g_upgradeProgressDlg = nullptr;
    delete ui;
}

// Percentage for the bar, held between 5 and 100 so that it is never empty: 30 of 1000 gives 3,
// raised to 5, and 455 of 1000 gives 45.5, cut to 45. An unknown total, 0 or below, gives 5.
int UpgradeProgress10Dlg::progressPercent(qint64 received, qint64 total)
{
    if (total <= 0)
        return 5;
    double percent = double(received) * 100.0 / double(total);
    percent = qMax(percent, 0.0);
    percent = qMax(percent, 5.0);
    percent = qMin(percent, 100.0);
    return int(percent);
}

void UpgradeProgress10Dlg::startDownload(bool deleteExisting)
{
    StdUpgradeMgr* manager = StdUpgradeMgr::getInstance();
    // Joined without a separator: "C:/dl/" and "App" give "C:/dl/App-win.exe". arg() applies to
    // the literal alone, so a percent sign in the folder is left as it is.
    m_strFilePath = manager->getIntallerDownloadDefaultDownloadingPath()
        + QStringLiteral("%1-win.exe").arg(manager->getClientFileName());
    // The first download removes a file left at this path; a retry leaves it in place.
    if (deleteExisting)
        QFile::remove(m_strFilePath);
    const QString url = manager->getIntallerDownloadUrlWin();
    qDebug().noquote() << "m_fileDownloader.get(url)" << url << m_strFilePath;
    // Redirects are followed, but not from https down to http. The callbacks capture this window,
    // which is why closeEvent() stops the downloader.
    m_fileDownloader.get(url)
        .attribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy)
        .download(m_strFilePath)
        .onDownloadFileProgress([this](qint64 received, qint64 total) { onDownloading(received, total); })
        .onDownloadFileSuccess([this](QString) { onDownloadFinished(); })
        .onDownloadFileFailed([this](QString) { onDownloadFailed(); })
        .exec();
    ui->retryBtn->setText(tr("Run in Background"));
}

void UpgradeProgress10Dlg::onDownloading(qint64 received, qint64 total)
{
    if (!g_upgradeProgressDlg)
        return;
    const int percent = progressPercent(received, total);
    ui->progressLabel->setText(QStringLiteral("%1%").arg(percent));
    ui->progressBar->setValue(percent);
    // Paints at once instead of waiting for the event loop.
    repaint();
}

void UpgradeProgress10Dlg::onDownloadFinished()
{
    // Nothing downloaded runs unless it is the installer the description names.
    if (!installer_start::isVerified(m_strFilePath)) {
        qWarning() << "downloaded installer does not match the update description";
        // A mismatch is handled like a failed download, so the user gets the same message and the
        // retry button.
        onDownloadFailed();
        return;
    }
    m_bDownloaded = true;
    ui->progressLabel->setText(QStringLiteral("100%"));
    ui->progressBar->setValue(100);
    ui->stackedWidget->setCurrentIndex(1);
    ui->stackedWidget_2->setCurrentIndex(1);
    // The delay gives the completed page time to appear before the installer starts. With the
    // window as context, the call is dropped if the window is deleted first.
    QTimer::singleShot(100, this, [this] {
        if (!g_upgradeProgressDlg)
            return;
        emit StdUpgradeMgr::getInstance()->sFirstShowUpgrade();
        installUpdate();
    });
}

void UpgradeProgress10Dlg::onDownloadFailed()
{
    // Puts the shared button into its retry role until onRetryBtnClicked() clears the flag.
    m_bFailed = true;
    ui->retryBtn->setText(tr("Retry"));
    ui->failedLabel->show();
    ui->progressLabel->hide();
}

// One button with two roles: after a failure it starts the download again, otherwise it sends the
// window to the background while the download goes on.
void UpgradeProgress10Dlg::onRetryBtnClicked()
{
    if (m_bFailed) {
        ui->failedLabel->hide();
        ui->progressLabel->show();
        m_bFailed = false;
        ui->retryBtn->setText(tr("Run in Background"));
        startDownload(false);
        return;
    }
    // Changing the flags hides the window and showMinimized() brings it back, now with a frame and
    // without blocking the program's other windows.
    setWindowFlags(windowFlags() & ~Qt::FramelessWindowHint);
    setWindowModality(Qt::NonModal);
    showMinimized();
}

void UpgradeProgress10Dlg::installUpdate()
{
    // A start that fails leaves "Update Completed" and its button for another try.
    installer_start::startVerified(m_strFilePath);
}

void UpgradeProgress10Dlg::onCloseClicked()
{
    close();
}

void UpgradeProgress10Dlg::closeEvent(QCloseEvent* event)
{
    // A hidden window must not go on downloading and then start the installer.
    m_fileDownloader.stop();
    // Upgrade10Dlg creates this window without a parent and keeps no pointer, so it has to delete
    // itself; deleteLater() lets the close event finish first.
    deleteLater();
    QMainWindow::closeEvent(event);
}

void UpgradeProgress10Dlg::onClickHereDownloadClicked()
{
    upgrade_dialog::openDownloadPage();
}

void UpgradeProgress10Dlg::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Waits until the show is complete, since comeForward() may change the flags and show the
    // window again.
    QTimer::singleShot(0, this, &UpgradeProgress10Dlg::comeForward);
}

void UpgradeProgress10Dlg::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // Minimizing and restoring both arrive here; comeForward() returns at once for a minimized
    // window.
    if (event->type() == QEvent::WindowStateChange)
        QTimer::singleShot(0, this, &UpgradeProgress10Dlg::comeForward);
}

void UpgradeProgress10Dlg::comeForward()
{
    if (!isVisible() || isMinimized())
        return;
    // False once flags and modality are in place, so the show event caused by showNormal() does
    // not set off an endless round.
    if (!(windowFlags() & Qt::FramelessWindowHint) || windowModality() != Qt::ApplicationModal) {
        // Flags and modality change only on a hidden window; shown again at once.
        setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
        setWindowModality(Qt::ApplicationModal);
        showNormal();
    }
    Upgrade::getInstance()->centerOnParent(this);
    raise();
}

// The same drag as in ugBaseDialog, which this window does not derive from.
void UpgradeProgress10Dlg::mousePressEvent(QMouseEvent* event)
{
    if (!m_dragging && !isMaximized() && event->button() == Qt::LeftButton) {
        m_dragging = true;
        m_dragOffset = event->globalPos() - geometry().topLeft();
    }
    QMainWindow::mousePressEvent(event);
}

void UpgradeProgress10Dlg::mouseMoveEvent(QMouseEvent* event)
{
    if (m_dragging) {
        move(event->globalPos() - m_dragOffset);
        m_dragOffset = event->globalPos() - geometry().topLeft();
    }
    QMainWindow::mouseMoveEvent(event);
}

void UpgradeProgress10Dlg::mouseReleaseEvent(QMouseEvent* event)
{
    // The release of any button ends the drag.
    m_dragging = false;
    QMainWindow::mouseReleaseEvent(event);
}
