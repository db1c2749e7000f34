/*
 * Draws one running download and turns clicks, the Delete key and the context menu into requests
 * for its file id. A click on the main button moves the state on locally and announces it, while
 * progress from outside comes in through setState; both use updateOperateButton to choose icon,
 * tool tip and enabled buttons. The status text and the transfer data take turns: setStatusText
 * and setError show the first, setStatusVisible(false) brings back the second. The row does not
 * remove itself but asks for it by signal.
 */
#include "ui/downloadingoperatewd.h"
#include "ui_downloadingoperatewd.h"
#include "ui/rownumber.h"

#include "engine/downloaderdatamanage.h"
#include "engine/downloadersetting.h"
#include "engine/teskmobileutil.h"
#include "ui/downloadingmenu.h"
#include "ui/downloadingwd.h"
#include "ui/reportanissue.h"

#include "analytics/ganalytics.h"
#include "platform/system_facts.h"
#include "theme/theme.h"
#include "theme/thememanager.h"

#include <utils.h>

#include <QCoreApplication>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QScreen>

namespace {
// Looked up on each call instead of being kept, so a row uses the theme that is current at that
// moment.
const Theme *theme()
{
    return ThemeManager::instance()->currentTheme();
}
} // namespace

DownloadingOperateWd::DownloadingOperateWd(int fileId, TeskComponent::ProgressState state, QListWidgetItem *item,
                                           QWidget *parent)
    : QWidget(parent), m_list(parent), m_item(item), ui(new Ui::DownloadingOperateWd), m_state(state), m_fileId(fileId)
{
    ui->setupUi(this);
    m_pictures = new RowPictures(ui->downloadingSnapshot, ui->downloadingFavicon, SnapshotFetch::Favicon, this);
    ui->downloadingQuality->hide();
    ui->downloadingStatus->show();
    ui->downloadingData->hide();
    ui->tesk_progesstxt->hide();
    ui->tesk_progesstxt_2->show();
    setStatusText(tr("Stopped"));

    ui->downloading_op_btn->setToolTip(format_tooltip_text(tr("Download")));
    ui->download_erase_btn->setToolTip(format_tooltip_text(tr("Delete")));
    ui->download_end_btn->setToolTip(format_tooltip_text(tr("End Download")));

    connect(ui->download_end_btn, SIGNAL(clicked()), this, SLOT(onEndDownloadClicked()));
    connect(ui->downloading_op_btn, SIGNAL(clicked()), this, SLOT(onOperateBtnClicked()));
    connect(ui->download_erase_btn, SIGNAL(clicked()), this, SLOT(onEraseBtnClicked()));
    connect(ui->report_lab, &StdLabel::sClicked, this, &DownloadingOperateWd::onReportClicked);

    // Comes after the Stopped text, because a row created as Waiting replaces that text with its
    // own.
    updateOperateButton();
    ui->download_end_btn->hide();
    // isLive() reads the hidden flag of this label, so hiding it makes a new row count as not
    // live.
    ui->downloading_live_lab->hide();


    ui->downloading_progressbar->setStyleSheet(
        QStringLiteral("QProgressBar::chunk {background-color: %1;}").arg(theme()->getThemeColor()));
    ui->download_erase_btn->setStyleSheet(QStringLiteral("QPushButton:hover { image:url(%1) }")
                                              .arg(theme()->getThemeIconPath(QStringLiteral(":/image/downloading_operate_delete_active.png"))));
}

DownloadingOperateWd::~DownloadingOperateWd()
{
    delete ui;
}

void DownloadingOperateWd::onOperateBtnClicked()
{
    TeskComponent::ProgressState next;
    // The cast to int lets the plain value 128 stand beside the enumerators. Starting or resuming
    // leads to Waiting and not to Downloading: a click on a Paused row only queues it. A row that
    // waits, converts or merges ignores the click.
    switch (int(m_state)) {
    case TeskComponent::Initial:
    case TeskComponent::Paused:
    case TeskComponent::Failed:
    case 128: // stopped
        next = TeskComponent::Waiting;
        break;
    case TeskComponent::Downloading:
        next = TeskComponent::Paused;
        break;
    default:
        return;
    }
    // State and button change before the signal goes out, so a receiver that answers with setState
    // and the same state causes no second update.
    m_state = next;
    updateOperateButton();
    emit oprateBtnClicked(m_fileId, next);
}

void DownloadingOperateWd::updateOperateButton()
{
    QString normal;
    QString hover;
    switch (m_state) {
    case TeskComponent::Initial:
    case TeskComponent::Paused:
    case TeskComponent::Failed:
        ui->downloading_op_btn->setEnabled(true);
        normal = QStringLiteral(":/image/downloading_operate_download.png");
        hover = theme()->getThemeIconPath(QStringLiteral(":/image/downloading_operate_download_active.png"));
        ui->download_erase_btn->setEnabled(true);
        break;
    case TeskComponent::Downloading:
        ui->downloading_op_btn->setEnabled(true);
        normal = QStringLiteral(":/image/downloading_operate_pause.png");
        hover = theme()->getThemeIconPath(QStringLiteral(":/image/downloading_operate_pause_active.png"));
        ui->download_erase_btn->setEnabled(true);
        break;
    // A waiting row cannot be started again, but it can still be deleted.
    case TeskComponent::Waiting:
        ui->downloading_op_btn->setEnabled(false);
        normal = QStringLiteral(":/image/downloading_operate_wait.png");
        hover = QStringLiteral(":/image/downloading_operate_wait_active.png");
        ui->download_erase_btn->setEnabled(true);
        setStatusText(DownloadingWd::tr("Waiting in queue"));
        break;
    case TeskComponent::ConvertingMusic:
    case TeskComponent::MergingVideo:
        ui->downloading_op_btn->setEnabled(false);
        normal = QStringLiteral(":/image/downloading_operate_wait.png");
        hover = theme()->getThemeIconPath(QStringLiteral(":/image/downloading_operate_wait_active.png"));
        // Converting and merging measure their own progress, so bar and percentage start again
        // from 0.
        ui->downloading_progressbar->setValue(0);
        ui->downloading_progressbar->show();
        ui->tesk_progesstxt->setText(QStringLiteral("0%"));
        break;
    // A state without a picture leaves the icon, the tool tip and the enabled flags as they were.
    default:
        return;
    }
    ui->downloading_op_btn->setStyleSheet(
        QStringLiteral("QPushButton#downloading_op_btn\t{ border: 0; image: url(%1); }QPushButton#downloading_op_btn:hover { "
                       "image: url(%2); }QToolTip {border: 1px solid gray;  border-radius: 0px; background: white}")
            .arg(normal, hover));
    QString tip;
    switch (m_state) {
    case TeskComponent::Waiting:
        tip = tr("Waiting in queue");
        break;
    case TeskComponent::Downloading:
        tip = tr("Pause");
        break;
    case TeskComponent::ConvertingMusic:
        tip = tr("Converting music");
        break;
    case TeskComponent::MergingVideo:
        tip = tr("Mergeing video");
        break;
    // Only Initial, Paused and Failed arrive here, since unknown states have already returned
    // above; all three offer to start the download.
    default:
        tip = tr("Download");
        break;
    }
    ui->downloading_op_btn->setToolTip(format_tooltip_text(tip));
}

void DownloadingOperateWd::setState(TeskComponent::ProgressState state)
{
    // Repeated reports of the same state must not reach updateOperateButton: during converting or
    // merging each one would throw the bar back to 0.
    if (state != m_state) {
        m_state = state;
        updateOperateButton();
    }
    // Stands outside the comparison above, so a row that was created as Failed is counted as well.
    // The flag is not taken back on a retry: Failed, Waiting, Failed sends one event.
    if (state == TeskComponent::Failed && !m_failureReported) {
        const bool singleSite = DownloaderSetting::Instance()->getSupportedDownloadUrlType() == DownloaderSetting::SingleSite;
        GAnalytics::instance()->sendEvent(singleSite ? QStringLiteral("tiktok_download_failed") : QStringLiteral("DownloadFailed"));
        m_failureReported = true;
    }
}

void DownloadingOperateWd::setStatusText(const QString &text)
{
    ui->downloadingStatus->setText(text);
    ui->downloadingStatus->setStyleSheet(QStringLiteral("QLabel#downloadingStatus \n{\ncolor: #9C9C9C;\nfont-size: 14px;\n}"));
    ui->downloadingStatus->show();
    // The report link belongs to errors, so an ordinary status text takes it away.
    ui->report_lab->hide();
    ui->downloadingData->hide();
}

void DownloadingOperateWd::setError(const QString &text, int code)
{
    // Kept for onReportClicked, which sends it along with the report.
    m_errorCode = code;
    ui->downloadingStatus->setText(text);
    ui->downloadingStatus->setStyleSheet(QStringLiteral("QLabel#downloadingStatus \n{\ncolor: #FF5555;\nfont-size: 14px;\n}"));
    ui->downloadingStatus->show();
    ui->report_lab->show();
    ui->downloadingData->hide();
    ui->horizontalSpacer_status->changeSize(10, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    // A changed spacer size takes effect only after its layout has been invalidated.
    ui->horizontalLayout_status->invalidate();
}

void DownloadingOperateWd::setStatusVisible(bool visible)
{
    ui->downloadingStatus->setVisible(visible);
    // Next to a visible status the spacer expands from a width of 10; with the status hidden it
    // shrinks to a fixed 0 and leaves the room to the transfer data.
    ui->horizontalSpacer_status->changeSize(visible ? 10 : 0, 20, visible ? QSizePolicy::Expanding : QSizePolicy::Fixed,
                                            QSizePolicy::Minimum);
    ui->horizontalLayout_status->invalidate();
    ui->downloadingData->setVisible(!visible);
    // Showing the status again does not bring the report link back; that is left to setError.
    if (!visible)
        ui->report_lab->hide();
}

// Titles come from the network: shown as plain text, escaped in the rich tool tip.
void DownloadingOperateWd::setTitle(const QString &title)
{
    m_title = title;
    elideTitle();
    ui->downloadingTitle->setToolTip(format_tooltip_text(m_title.toHtmlEscaped()));
}

// Cuts the stored full title and not the shown text, so a row that grows wider gets its words
// back. The room is the bar's width less 120 and at least 0: a bar of 400 leaves 280, one of 100
// leaves nothing.
void DownloadingOperateWd::elideTitle()
{
    ui->downloadingTitle->setText(
        format_elide_text(m_title, ui->downloadingTitle->font(), qMax(0, ui->downloading_progressbar->width() - 120)));
}

void DownloadingOperateWd::setDuration(const QString &duration)
{
    QString text = duration;
    // Drops a single leading zero: 03:25 becomes 3:25 and 01:02:03 becomes 1:02:03. An unknown
    // length of 00:00 becomes 0:00, which the visibility check below hides, just like an empty
    // text.
    text.remove(QRegularExpression(QStringLiteral("^0")));
    ui->downloadingDuration->setText(text);
    ui->downloadingDuration->setVisible(!text.isEmpty() && text != QLatin1String("0:00"));
    // The label has to take its final size first, because its height decides the position: on a
    // picture 90 high, a label of 18 sits at y 72, flush with the bottom left corner.
    ui->downloadingDuration->adjustSize();
    ui->downloadingDuration->move(0, ui->downloadingSnapshot->height() - ui->downloadingDuration->height());
}

void DownloadingOperateWd::setFormat(const QString &format) { ui->downloadingFormatLabel->setText(format.toUpper()); }
void DownloadingOperateWd::setSize(const QString &size) { ui->downloadingSizeLabel->setText(size); }
void DownloadingOperateWd::setSpeed(const QString &speed) { ui->downloadingSpeedLabel->setText(speed); }
void DownloadingOperateWd::setIndexText(const QString &text) { ui->id_lab->setText(text); }
void DownloadingOperateWd::setIndexDigits(int digits) { fit_row_number(ui->id_lab, digits); }

void DownloadingOperateWd::setProgress(int percent)
{
    ui->downloading_progressbar->setValue(percent);
    ui->tesk_progesstxt->setText(QStringLiteral("%1%2").arg(percent).arg(QLatin1Char('%')));
}

void DownloadingOperateWd::setQuality(int quality)
{
    // The number is kept beside the label text because the issue report needs it.
    m_quality = quality;
    ui->downloadingQuality->setText(QString::number(quality) + QLatin1Char('P'));
}

void DownloadingOperateWd::setQualityVisible(bool visible) { ui->downloadingQuality->setVisible(visible); }

bool DownloadingOperateWd::isLive() const
{
    // isHidden() tells whether the label itself was hidden. isVisible() would also be false while
    // the row or its window is not on screen, and a live row would then pass for an ordinary one.
    return !ui->downloading_live_lab->isHidden();
}

void DownloadingOperateWd::setLive(bool live)
{
    // Only a real change needs the title laid out again. The buttons and the range below are set
    // on every call.
    if (live != isLive()) {
        ui->downloading_live_lab->setVisible(live);
        elideTitle();
        ui->downloadingTitle->setToolTip(format_tooltip_text(m_title.toHtmlEscaped()));
    }
    ui->download_end_btn->setVisible(live);
    ui->downloading_op_btn->setVisible(!live);
    // A recording has no end to measure against: the bar only shows it runs.
    ui->downloading_progressbar->setRange(0, live ? 0 : 100);
}

void DownloadingOperateWd::setSourceUrl(const QString &url) { m_sourceUrl = url; }
void DownloadingOperateWd::setEmail(const QString &email) { m_email = email; }
void DownloadingOperateWd::setReportUrl(const QString &url) { m_reportUrl = url; }

void DownloadingOperateWd::setThumbnail(const QString &url) { m_pictures->setThumbnail(url); }
void DownloadingOperateWd::setFavicon(const QString &url) { m_pictures->setFavicon(url); }

void DownloadingOperateWd::restyleList()
{
    // Setting the same sheet again makes Qt work out the styles of the list and its children
    // afresh. A row built without a parent has no list and skips this.
    if (m_list)
        m_list->setStyleSheet(m_list->styleSheet());
}

void DownloadingOperateWd::onEraseBtnClicked()
{
    // Done before the signal, because its receiver may take this row out of the list; nothing of
    // the row is touched after the emit.
    restyleList();
    emit sRemoveItem(m_fileId);
}

void DownloadingOperateWd::onCopyLink()
{
    DownloaderDataManage::Instance()->copyLink(m_fileId);
    restyleList();
}

void DownloadingOperateWd::onOpenLinkInBrowser()
{
    DownloaderDataManage::Instance()->openLinkInBrowser(m_fileId);
    restyleList();
}

void DownloadingOperateWd::onEndDownloadClicked()
{
    // The download is stopped by the item's callbackId, not by the file id. If the item or the
    // downloader is gone, nothing happens; the row's own state is not changed here.
    const LibraryItemPtr item = DownloaderDataManage::Instance()->getLibraryItem(m_fileId);
    if (item && Teskmobileutil::Instance())
        Teskmobileutil::Instance()->StopDownload(item->callbackId);
}

void DownloadingOperateWd::onReportClicked()
{
    // Opened, not waited for: the row may leave the list while the report is
    // open and take the report along; a wait here would return into the
    // deleted row and its label.
    auto *report = new ReportAnIssue(this);
    report->setAttribute(Qt::WA_DeleteOnClose);
    report->setReportUrl(m_reportUrl);
    report->setEmail(m_email);
    report->setProductInfo(QCoreApplication::applicationName(), QCoreApplication::applicationVersion(),
                           platform::operating_system_name());
    report->setIssueInfo(m_errorCode, m_sourceUrl, QStringLiteral("MP4"), m_quality);
    QWidget *top = window();
    // Centres the report on the window: a report of 400 by 300 over a window of 1000 by 700 starts
    // 300 to the right of and 200 below the window's corner.
    report->move(top->mapToGlobal(QPoint(0, 0)) + QPoint((top->width() - report->width()) / 2, (top->height() - report->height()) / 2));
    report->open();
}

void DownloadingOperateWd::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Delete) {
        restyleList();
        emit sRemoveItem(m_fileId);
        // Leaves at once, since the row may be on its way out; the key is not passed on to the
        // base class.
        return;
    }
    QWidget::keyPressEvent(event);
}

void DownloadingOperateWd::enterEvent(QEvent *event)
{
    // Under the pointer the percentage takes the place of the other label. A live recording has no
    // percentage, so both are hidden there.
    ui->tesk_progesstxt->setVisible(!isLive());
    ui->tesk_progesstxt_2->hide();
    QWidget::enterEvent(event);
}

void DownloadingOperateWd::leaveEvent(QEvent *event)
{
    ui->tesk_progesstxt->hide();
    ui->tesk_progesstxt_2->show();
    QWidget::leaveEvent(event);
}

void DownloadingOperateWd::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    elideTitle();
}

void DownloadingOperateWd::contextMenuEvent(QContextMenuEvent *event)
{
    QWidget::contextMenuEvent(event);
    auto *menu = new DownloadingMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // Also fixes the size of the menu, which the edge checks below rely on, so it has to come
    // before them.
    menu->setEndVisible(isLive());
    QPoint pos = event->globalPos() - QPoint(9, 9);
    // 186 is the width given to the menu's frame, so in a maximized window it opens to the left of
    // the pointer.
    if (window()->isMaximized())
        pos.rx() -= 186;
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // Pushes the menu back inside the right and bottom edges. With the right edge at 1919 and
        // a menu 186 wide, x 1800 would end at 1986 and becomes 1733.
        if (pos.x() + menu->width() > area.right())
            pos.setX(area.right() - menu->width());
        if (pos.y() + menu->height() > area.bottom())
            pos.setY(area.bottom() - menu->height());
    }
    menu->move(pos);
    menu->show();
    // Without the focus the menu would get no focus-out event and would stay open after a click
    // elsewhere.
    menu->setFocus();
    connect(menu, &DownloadingMenu::sCopyLink, this, &DownloadingOperateWd::onCopyLink);
    connect(menu, &DownloadingMenu::sOpenLink, this, &DownloadingOperateWd::onOpenLinkInBrowser);
    connect(menu, &DownloadingMenu::sEndClicked, this, &DownloadingOperateWd::onEndDownloadClicked);
    // Clearing concerns the whole list, so it goes there directly and not through this row. With
    // another kind of parent the entry only closes the menu.
    if (auto *list = qobject_cast<DownloadingWd *>(m_list))
        connect(menu, &DownloadingMenu::sClearTasks, list, &DownloadingWd::onEmptyall);
}

void DownloadingOperateWd::onLanguageChangedNotify()
{
    ui->report_lab->setText(tr("Report >"));
}
