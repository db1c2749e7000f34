/*
 * Joins two lists, running and finished downloads, under a pair of tab buttons and turns pasted
 * links into tasks. A paste comes from the page's own button or from a signal of the shared data
 * manager. It then goes straight to the queue in smart mode, or through a parse dialog otherwise,
 * and success on either way ends on the running list with a toast. A finished item is announced by
 * the data manager, which lights the dot on the downloaded tab and shows the other toast. Showing
 * one toast hides the other.
 */
#include "ui/downloaderwd.h"
#include "ui_downloaderwd.h"

#include "engine/downloaderconfig.h"
#include "engine/downloaderdatamanage.h"
#include "engine/downloadersetting.h"
#include "engine/downloaderstoragepath.h"
#include "engine/downloadrequest.h"
#include "ui/downloadtip.h"
#include "ui/downloadtipwithcheck.h"
#include "ui/parseurldialog.h"
#include "ui/parseurlwithoutformatdialog.h"
#include "ui/pastetips.h"
#include "ui/smartmodedialog.h"
#include "ui/smartmodewithoutformatdialog.h"

#include "analytics/ganalytics.h"
#include "dialogs/autoclosefloattip.h"
#include "theme/theme.h"
#include "theme/thememanager.h"

#include <utils.h>

#include <QApplication>
#include <QClipboard>
#include <QColor>
#include <QDebug>
#include <QListWidget>
#include <QTimer>

namespace {
const QString kDotColour = QStringLiteral("#FF5555");
const QRect kDotRect(19, 4, 8, 8);
// Page ids that onSwitchToPage compares its argument with. They are not indexes: 0 or 1 matches
// neither page.
const int kDownloadingPage = 128;
const int kDownloadedPage = 4096;
} // namespace

DownloaderWd::DownloaderWd(QWidget *parent)
    : QWidget(parent), ui(new Ui::DownloaderWd)
{
    qDebug() << "DownloaderWd::DownloaderWd begin";
    ui->setupUi(this);
    ui->mid_downloadingbtn->setCheckable(true);
    ui->mid_downloadedbtn->setCheckable(true);

    connect(ui->mid_downloadingbtn, &QPushButton::clicked, this, &DownloaderWd::onSwitchBtnClicked);
    connect(ui->mid_downloadedbtn, &QPushButton::clicked, this, &DownloaderWd::onSwitchBtnClicked);
    connect(ui->mid_smartmodebtn, &QPushButton::clicked, this, &DownloaderWd::onSmartModeBtnClicked);
    connect(DownloaderStoragePath::Instance(), &DownloaderStoragePath::sStoragePathChanged, this,
            &DownloaderWd::sStoragePathChanged);
    ui->mid_smartmodebtn->setStyleSheet(
        QStringLiteral("QPushButton { border: none; } QToolTip {border: 1px solid gray;  border-radius: 0px; background: white}"));

    DownloaderDataManage *manage = DownloaderDataManage::Instance();
    connect(manage, &DownloaderDataManage::sArchivesLibraryItem, this, &DownloaderWd::onArchivesLibraryItem);
    connect(manage, &DownloaderDataManage::sPasteLinkClicked, this, &DownloaderWd::onPasteLink);
    connect(ui->homeBtn, &StdWidget::sClicked, this, &DownloaderWd::sReturnToHome);
    // Queued, so the clipboard is read from the event loop after its change signal has returned,
    // not in the middle of the notification.
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this, &DownloaderWd::onClipboardDataChanged,
            Qt::QueuedConnection);

    // Brings buttons and lists into one consistent state before the page is first shown.
    selectDownloading();
    connect(ui->pushbutton_pasteLink, &QPushButton::clicked, this, &DownloaderWd::onPasteLink);

    // The colour is split into decimal channels because the sheet needs rgba() for the hover and
    // pressed shades. Each arg() call fills all three places of its marker, so #FF5555 gives
    // 255,85,85 in every state.
    const QColor colour(ThemeManager::instance()->currentTheme()->getThemeColor());
    ui->pushbutton_pasteLink->setStyleSheet(QStringLiteral("QPushButton { background: rgb(%1,%2,%3); } QPushButton:hover { "
                                                           "background: rgba(%1,%2,%3, 0.8); } QPushButton:pressed { "
                                                           "background: rgba(%1,%2,%3, 0.95); }")
                                                .arg(colour.red())
                                                .arg(colour.green())
                                                .arg(colour.blue()));
    // Replays a focus request that came before the finished list was complete. The call works out
    // the flag anew, so it is cleared once the list reports itself as listed.
    connect(ui->mid_downloadedwd, &DownloadedWd::sListComplete, this, [this] {
        if (m_focusWhenListed)
            focusFirstDownloadedItem();
    });
    // The lists read the database after the window is up, not while it is built.
    QTimer::singleShot(0, this, &DownloaderWd::initData);
    qDebug() << "DownloaderWd::DownloaderWd end";
}

// The toasts are windows of their own, without a parent: they go with the page.
DownloaderWd::~DownloaderWd()
{
    delete m_completionTip.data();
    delete m_queueTip.data();
    delete ui;
}

DownloadingWd *DownloaderWd::downloadingList() const { return ui->mid_downloadingwd; }
DownloadedWd *DownloaderWd::downloadedList() const { return ui->mid_downloadedwd; }
DownloadTip *DownloaderWd::queueToast() const { return m_queueTip.data(); }
DownloadTipWithCheck *DownloaderWd::completionToast() const { return m_completionTip.data(); }

void DownloaderWd::setAppLogo(const QPixmap &logo) { m_appLogo = logo; }
void DownloaderWd::setProduct(const QString &product) { m_product = product; }
void DownloaderWd::setEmail(const QString &email)
{
    // Stored for initData and also passed on at once, so an address set after the lists have
    // loaded still reaches the running list.
    m_email = email;
    ui->mid_downloadingwd->setEmail(email);
}
// Only stored: the running list receives it in initData, so it has to be set before that call.
void DownloaderWd::setReportUrl(const QString &url) { m_reportUrl = url; }

void DownloaderWd::setStoragePath(const QString &path)
{
    DownloaderStoragePath::setStoragePath(path);
}

// Runs from the zero timer of the constructor, so values the owner sets right after building the
// page are already in the members. Email and report address are handed over before loadItems, so
// they are in place when the list loads.
void DownloaderWd::initData()
{
    ui->mid_downloadingwd->setEmail(m_email);
    ui->mid_downloadingwd->setReportUrl(m_reportUrl);
    ui->mid_downloadingwd->loadItems();
    ui->mid_downloadedwd->loadItems();
}

bool DownloaderWd::isFilesDownloading()
{
    return DownloaderDataManage::Instance()->isFilesDownloading();
}

void DownloaderWd::pauseAll() { ui->mid_downloadingwd->onPauseAll(); }
void DownloaderWd::startAll() { ui->mid_downloadingwd->onStartall(); }

void DownloaderWd::focusFirstDownloadedItem()
{
    // Remembers the request while the list is still incomplete. Rows that are already there get
    // the selection now, and it is made again when the list completes; an empty table is left
    // without a current row.
    m_focusWhenListed = !ui->mid_downloadedwd->isListed();
    QListWidget *table = ui->mid_downloadedwd->downloadedTable();
    if (table->count() > 0)
        table->setCurrentRow(0);
}

void DownloaderWd::showHomeBtn()
{
    ui->widget_home->show();
}

void DownloaderWd::hideHomeBtn()
{
    ui->widget_home->hide();
    // With the home button gone, the margin of 11 keeps the rest of the row off the left edge.
    ui->widget_top_left->setContentsMargins(11, 0, 0, 0);
}

bool DownloaderWd::isSingleSite() const
{
    return DownloaderSetting::Instance()->getSupportedDownloadUrlType() == DownloaderSetting::SingleSite;
}

// Both buttons are set by hand because each is checkable by itself: a click on the tab that is
// already open toggles it off before the slot runs, and this turns it on again. setChecked does
// not emit clicked, so onSwitchBtnClicked is not entered a second time.
void DownloaderWd::selectDownloading()
{
    ui->mid_downloadingbtn->setChecked(true);
    ui->mid_downloadedbtn->setChecked(false);
    ui->mid_downloadingwd->show();
    ui->mid_downloadedwd->hide();
}

void DownloaderWd::selectDownloaded()
{
    ui->mid_downloadedbtn->setChecked(true);
    ui->mid_downloadingbtn->setChecked(false);
    ui->mid_downloadingwd->hide();
    ui->mid_downloadedwd->show();
}

void DownloaderWd::onSwitchToDownloadView()
{
    selectDownloading();
}

void DownloaderWd::onToPage(int pageId)
{
    onSwitchToPage(pageId);
}

// Each widget is compared with its own id, so an unknown id unchecks both buttons and hides both
// lists. Unlike a click on the tab, this leaves the search text and the red dot alone.
void DownloaderWd::onSwitchToPage(int pageId)
{
    ui->mid_downloadingbtn->setChecked(pageId == kDownloadingPage);
    ui->mid_downloadingwd->setVisible(pageId == kDownloadingPage);
    ui->mid_downloadedbtn->setChecked(pageId == kDownloadedPage);
    ui->mid_downloadedwd->setVisible(pageId == kDownloadedPage);
}

void DownloaderWd::onSwitchBtnClicked()
{
    // sender() is set only while a signal is being delivered. Called directly, outside of one,
    // this slot matches neither button and does nothing.
    if (sender() == ui->mid_downloadingbtn) {
        selectDownloading();
    } else if (sender() == ui->mid_downloadedbtn) {
        selectDownloaded();
        ui->mid_downloadedwd->clearSearchText();
        // Opening the tab counts as having seen the finished files, so the dot goes out.
        ui->mid_downloadedbtn->showRedPoint(false, kDotColour, kDotRect);
    }
}

void DownloaderWd::onSmartModeBtnClicked()
{
    if (isSingleSite()) {
        SmartModeWithoutFormatDialog dialog(window());
        dialog.exec();
    } else {
        SmartModeDialog dialog(window());
        dialog.exec();
    }
}

void DownloaderWd::onClipboardDataChanged()
{
    const QString text = clipboard_text();
    // The dot invites a paste only for a link this mode accepts: with a single site, a link to
    // another site leaves it dark, while otherwise every text holding a link lights it.
    const bool link = contains_url(text) && (!isSingleSite() || is_tiktok_url(text));
    ui->pushbutton_pasteLink->showRedPoint(link, kDotColour, kDotRect);
}

void DownloaderWd::onPasteLink()
{
    if (isSingleSite())
        GAnalytics::instance()->sendEvent(QStringLiteral("tiktok_paste_link"));
    const QString text = clipboard_text().trimmed();
    const bool link = contains_url(text);
    // Cleared whatever the clipboard holds, since the hint has served its purpose once the user
    // pastes. It comes back with the next clipboard change that holds a fitting link.
    ui->pushbutton_pasteLink->showRedPoint(false, kDotColour, kDotRect);

    DownloaderConfig *config = DownloaderConfig::Instance();
    if (config->isSmartMode()) {
        // Smart mode opens no dialog in which a link could be typed, so without one the only
        // answer is the bubble.
        if (!link) {
            showPasteTip();
            return;
        }
        DownloadRequest request;
        request.urls = text;
        request.format = config->getSmartModeMediaFormat();
        // The fallback has to come before the quality is chosen, which depends on the format. An
        // empty setting becomes mp4, which is not mp3, so the video quality is taken.
        if (request.format.isEmpty())
            request.format = QStringLiteral("mp4");
        request.quality = request.format == QLatin1String("mp3") ? config->getSmartModeAudioQuality()
                                                                 : config->getSmartModeVideoQuality();
        request.subtitleLanguage = config->getSmartModeSubtitleLanguage();
        switch (add_download_urls(request)) {
        case AddUrlsNoAddress:
            // The text passed contains_url but gave no address to add, so the user gets the same
            // hint as for a clipboard without a link.
            showPasteTip();
            break;
        case AddUrlsAlreadyDownloading:
            AutoCloseFloatTip::success(window(), tr("The video download from this link is in process. Please paste a new one."),
                                       true, 2000);
            break;
        case AddUrlsAdded:
            selectDownloading();
            onOneTaskAddedInQueue();
            break;
        // Other results change nothing on the page: no toast and no switch of the list.
        default:
            break;
        }
        return;
    }

    int result;
    if (isSingleSite()) {
        ParseUrlWithoutFormatDialog dialog(window());
        // Without a link the dialog opens empty instead of being filled with unrelated clipboard
        // text.
        if (link)
            dialog.setUrlText(text);
        result = dialog.exec();
    } else {
        ParseUrlDialog dialog(window());
        if (link)
            dialog.setUrlText(text);
        result = dialog.exec();
    }
    // A dialog that was not accepted leaves the current tab and the toasts as they are.
    if (result == QDialog::Accepted) {
        selectDownloading();
        onOneTaskAddedInQueue();
    }
}

void DownloaderWd::showPasteTip()
{
    if (!m_pasteTip)
        m_pasteTip = new PasteTips(this);
    // geometry() is relative to the button's parent, so the corner is mapped through that parent
    // and not through the button. A corner at 300,80 on the screen puts the bubble at 290,70.
    const QRect button = ui->pushbutton_pasteLink->geometry();
    const QPoint corner = ui->pushbutton_pasteLink->parentWidget()->mapToGlobal(button.bottomLeft());
    m_pasteTip->move(corner - QPoint(10, 10));
    m_pasteTip->show();
    m_pasteTip->setFocus();
}

void DownloaderWd::onArchivesLibraryItem()
{
    // Lit without asking which tab is open; a click on the downloaded tab puts it out.
    ui->mid_downloadedbtn->showRedPoint(true, kDotColour, kDotRect);
    onOneTaskFinished();
    GAnalytics::instance()->sendEvent(QStringLiteral("DownloadSuccess"));
}

void DownloaderWd::onOneTaskFinished()
{
    // Empty before the first use and again if the toast has been destroyed, so it is built anew in
    // both cases. The window flags are set before show() because changing them hides a visible
    // widget. The logo is read only here, so it has to be set before the first toast.
    if (!m_completionTip) {
        m_completionTip = new DownloadTipWithCheck;
        m_completionTip->setWindowFlags(m_completionTip->windowFlags() | Qt::Tool);
        connect(m_completionTip, &DownloadTipWithCheck::sOpenDownloaded, this, [this]() {
            // A real click instead of selectDownloaded, so the search text and the red dot are
            // cleared as well.
            ui->mid_downloadedbtn->click();
            emit sGotoDownloaderPage();
        });
        if (!m_appLogo.isNull())
            m_completionTip->setIcon(m_appLogo);
    }
    m_completionTip->setTipText(tr("File download completed."));
    m_completionTip->show();
    if (m_queueTip)
        m_queueTip->hide();
}

void DownloaderWd::onOneTaskAddedInQueue()
{
    if (!m_queueTip) {
        m_queueTip = new DownloadTip;
        m_queueTip->setWindowFlags(m_queueTip->windowFlags() | Qt::Tool);
        if (!m_appLogo.isNull())
            m_queueTip->setIcon(m_appLogo);
    }
    m_queueTip->setTipText(tr("Task added to download queue."));
    m_queueTip->show();
    if (m_completionTip)
        m_completionTip->hide();
    ui->mid_downloadedwd->setSearchText(QString());
}

void DownloaderWd::onLanguageChangedNotify()
{
    ui->label->setText(tr("Home"));
    ui->pushbutton_pasteLink->setText(tr("+ Paste Link"));
    ui->mid_downloadingbtn->setText(tr("Downloading"));
    ui->mid_downloadedbtn->setText(tr("Downloaded"));
    ui->mid_smartmodebtn->setToolTip(tr("Smart Mode"));
    // The button carries no caption; its name appears only in the tool tip.
    ui->mid_smartmodebtn->setText(QString());
}
