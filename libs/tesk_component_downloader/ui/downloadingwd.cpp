/*
 * Runs the page of unfinished downloads: signals from the data manager become rows, and clicks in
 * the rows become calls back to the manager. addLibraryItem builds a row and its entry in
 * m_entries, keyed by file id; updates pass through refreshRow, and both removal and archiving end
 * in takeRow. The list widget gives order and count while the map gives lookup by id, so the two
 * must change together. updateUI numbers the rows and picks the guide or the list page, so it has
 * to run after the number of rows changes.
 */
#include "ui/downloadingwd.h"
#include "ui_downloadingwd.h"

#include "engine/downloaderconfig.h"
#include "engine/downloaderdatamanage.h"
#include "engine/downloadersetting.h"
#include "engine/downloaderstoragepath.h"
#include "engine/teskmobileutil.h"
#include "ui/downloadingoperatewd.h"
#include "ui/rownumber.h"

#include "analytics/ganalytics.h"
#include "dialogs/openresult.h"
#include "dialogs/questiondialog.h"
#include "theme/theme.h"
#include "theme/thememanager.h"

#include <utils.h>

#include <QColor>
#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QListWidget>
#include <QScrollBar>
#include <QTimer>

namespace {

// The chooser is built at first use and shared by all pages. It is returned by reference so that
// setFolderChooser can overwrite it.
DownloadingWd::FolderChooser &folderChooser()
{
    static DownloadingWd::FolderChooser chooser = [](QWidget *parent, const QString &start) {
        return QFileDialog::getExistingDirectory(parent, QString(), start, QFileDialog::ShowDirsOnly);
    };
    return chooser;
}

} // namespace

// The new chooser must be callable: onSelectFolder invokes it without a test, and an empty
// std::function throws.
void DownloadingWd::setFolderChooser(FolderChooser chooser)
{
    folderChooser() = std::move(chooser);
}

// The form is built first because the theme, the connections and the path box all use its widgets.
// No rows are read here; that waits for loadItems, but a task may already arrive through the
// signals connected below.
DownloadingWd::DownloadingWd(QWidget *parent)
    : QWidget(parent), ui(new Ui::DownloadingWd)
{
    ui->setupUi(this);
    applyTheme();

    connect(ui->downloading_pauseallBtn, &QPushButton::clicked, this, &DownloadingWd::onPauseAll);
    connect(ui->downloading_startallBtn, &QPushButton::clicked, this, &DownloadingWd::onStartall);
    connect(ui->downloading_changeBtn, &QPushButton::clicked, this, &DownloadingWd::onSelectFolder);
    connect(ui->downloading_openfolderBtn, &QPushButton::clicked, this, &DownloadingWd::onOpenfolderClicked);
    // Enter and Leave of these two buttons are caught in eventFilter, which swaps their icons.
    ui->downloading_changeBtn->installEventFilter(this);
    ui->downloading_openfolderBtn->installEventFilter(this);

    ui->downloading_changeBtn->setToolTip(format_tooltip_text(tr("Change folder")));
    ui->downloading_openfolderBtn->setToolTip(format_tooltip_text(tr("Open folder")));

    ui->downloading_guide_page->hide();
    setPathText(DownloaderStoragePath::getStoragePath());

    DownloaderDataManage *manage = DownloaderDataManage::Instance();
    connect(manage, &DownloaderDataManage::sInsertLibraryItem, this, &DownloadingWd::onInsertLibraryItem);
    connect(manage, &DownloaderDataManage::sUpdateLibraryItem, this, &DownloadingWd::onUpdateLibraryItem);
    connect(manage, &DownloaderDataManage::sArchivesLibraryItem, this, &DownloadingWd::onArchivesLibraryItem);
    connect(DownloaderStoragePath::Instance(), &DownloaderStoragePath::sStoragePathChanged, this,
            &DownloadingWd::onStoragePathChanged);
    // This string form of connect is matched at run time: after renaming the slot or changing its
    // argument the code still compiles, but the connection fails.
    connect(DownloaderConfig::Instance(), SIGNAL(sSettingMaxDownloadTasksChange(int)), this,
            SLOT(onSettingMaxDownloadTasksChange(int)));

    // Three parallel downloads at every start, whatever was stored before.
    DownloaderConfig::Instance()->setSettingsMaxDownloadTasks(3);
    // The bridge is told directly, so it gets the number whether or not the setter above emits its
    // change signal.
    if (Teskmobileutil *bridge = Teskmobileutil::Instance())
        bridge->SetDownloadTask(DownloaderConfig::Instance()->getSettingsMaxDownloadTasks());

    ui->downloading_tab->verticalScrollBar()->setMinimumHeight(40);
    ui->downloading_tab->setSpacing(6);
}

DownloadingWd::~DownloadingWd()
{
    // Before loadItems has run, an empty list says nothing about the tasks, so the temporary files
    // are left alone. The cleanup counts rows through ui, which is why it comes before the delete.
    if (m_loaded)
        deleteDownloadingDirIfNoItem();
    delete ui;
}

// Each arg call fills all places of the lowest marker still left, so three calls colour the whole
// sheet: for red 0, green 128, blue 255 the normal text becomes rgba(0,128,255, 1). The two folder
// buttons get fixed sheets, as their colour comes from their icons.
void DownloadingWd::applyTheme()
{
    const QColor colour(ThemeManager::instance()->currentTheme()->getThemeColor());
    const QString sheet =
        QStringLiteral("QPushButton {\n            border-radius: 20px;\n            font-style: normal;\n            font-size: 16px;\n"
                       "            line-height: 18px;\n            color: rgba(%1,%2,%3, 1);\n            border: 1px solid rgba(%1,%2,%3, 1);\n"
                       "            padding-left:8px;padding-right:8px;\n        }\n\n        QPushButton:hover {\n"
                       "            background-color: rgba(%1,%2,%3, 0.05);\n        }\n\n        QPushButton:pressed {\n"
                       "            background-color: rgba(%1,%2,%3, 0.2);\n            color: rgba(%1,%2,%3, 0.95);\n"
                       "            border: 1px solid rgba(%1,%2,%3, 0.95);\n        }\n\n        QPushButton:disabled {\n"
                       "            color: rgba(%1,%2,%3, 0.2);\n            border: 1px solid rgba(%1,%2,%3, 0.2);\n        }")
            .arg(colour.red())
            .arg(colour.green())
            .arg(colour.blue());
    ui->downloading_startallBtn->setStyleSheet(sheet);
    ui->downloading_pauseallBtn->setStyleSheet(sheet);
    ui->downloading_changeBtn->setStyleSheet(
        QStringLiteral("QPushButton { border: none; } QToolTip {border: 1px solid gray;  border-radius: 0px; background: white}"));
    ui->downloading_openfolderBtn->setStyleSheet(
        QStringLiteral("QPushButton { border: none; } QToolTip {border: 1px solid gray; border-radius: 0px; background: white}"));
}

bool DownloadingWd::eventFilter(QObject *watched, QEvent *event)
{
    const bool enter = event->type() == QEvent::Enter;
    if (enter || event->type() == QEvent::Leave) {
        // The theme is asked for at each event, so a theme change shows at the next hover without
        // new set-up.
        const Theme *theme = ThemeManager::instance()->currentTheme();
        if (watched == ui->downloading_openfolderBtn)
            ui->downloading_openfolderBtn->setIcon(QIcon(enter ? theme->getThemeIconPath(QStringLiteral(":/image/folder_hover.png"))
                                                               : QStringLiteral(":/image/folder.png")));
        else if (watched == ui->downloading_changeBtn)
            ui->downloading_changeBtn->setIcon(QIcon(enter ? theme->getThemeIconPath(QStringLiteral(":/image/select_folder_hover.png"))
                                                           : QStringLiteral(":/image/select_folder.png")));
    }
    // The base result is returned in all cases, so the buttons still receive the events watched
    // here.
    return QWidget::eventFilter(watched, event);
}

void DownloadingWd::setEmail(const QString &email)
{
    m_email = email;
    // Rows made before a login or log-out report with the e-mail of now.
    for (int i = 0; i < ui->downloading_tab->count(); ++i) {
        if (auto *row = qobject_cast<DownloadingOperateWd *>(ui->downloading_tab->itemWidget(ui->downloading_tab->item(i))))
            row->setEmail(email);
    }
}
// Reaches rows made from now on; those already in the list keep the address they were given. Set
// it before loadItems.
void DownloadingWd::setReportUrl(const QString &url) { m_reportUrl = url; }

// Does its work once; later calls return at once. The items are walked from last to first and each
// row is appended at the bottom, so A, B, C from the manager read C, B, A on the page. A task that
// already has a row is turned down by addLibraryItem.
void DownloadingWd::loadItems()
{
    if (m_loaded)
        return;
    m_loaded = true;
    // A task added before the load (a paste right after the page was built)
    // keeps its row: clearing would leave the entry with a deleted row.
    if (itemCount() == 0)
        ui->downloading_tab->clear();
    const QVector<LibraryItemPtr> items = DownloaderDataManage::Instance()->getDownloadingItems();
    for (int i = items.size() - 1; i >= 0; --i) {
        if (addLibraryItem(items.at(i)))
            updateUI();
    }
    // Needed when nothing was added too: this call then brings up the guide page.
    updateUI();
}

// Returns true only when a new row was made. Null items, tasks no longer downloading, subtitle
// downloads and file ids already listed give false and change nothing in the list. Numbers and
// buttons are left to the caller, who should call updateUI after a true.
bool DownloadingWd::addLibraryItem(LibraryItemPtr item)
{
    if (!item || !item->isDownloading() || findItem(item->fileId) || item->isDownloadingSubtitle())
        return false;
    DownloaderDataManage::Instance()->registerLibraryItem(item);
    // Passing the list to the constructor appends the item at the bottom, so no separate add call
    // follows.
    auto *listItem = new QListWidgetItem(ui->downloading_tab);
    listItem->setSizeHint(QSize(0, 90));
    auto *row = new DownloadingOperateWd(item->fileId, TeskComponent::ProgressState(item->progressState), listItem, this);
    row->setProgress(item->progress());
    row->setTitle(item->title);
    row->setSize(item->sizeText());
    row->setFormat(item->format);
    row->setDuration(item->duration);
    row->setThumbnail(item->snapshot);
    row->setFavicon(item->favicon);
    if (showsQuality(*item)) {
        row->setQuality(item->quality);
        row->setQualityVisible(true);
    }
    row->setSourceUrl(item->source_url);
    row->setEmail(m_email);
    row->setReportUrl(m_reportUrl);
    row->setLive(item->isHttpLive);
    // A task that failed in an earlier run still says why.
    if (item->progressState == TeskComponent::Failed && !item->isHttpSuccess())
        row->setError(failureText(*item), item->httpCode);
    // From here the list widget owns the row, whatever parent it was made with.
    ui->downloading_tab->setItemWidget(listItem, row);
    connect(row, &DownloadingOperateWd::oprateBtnClicked, this, &DownloadingWd::onOprateBtnClicked);
    connect(row, &DownloadingOperateWd::sRemoveItem, this, &DownloadingWd::onRemoveDowloadingItem);

    auto entry = ItemEntryPtr::create();
    entry->row = row;
    entry->item = listItem;
    entry->task = item;
    // The lock begins this late because findItem, called at the top, takes the same non-recursive
    // mutex; holding it from the start would deadlock.
    QMutexLocker locker(&m_lock);
    m_entries.insert(item->fileId, entry);
    return true;
}

// More than a lookup: it also copies the callback id of the manager's current item into the
// entry's task, so that a following pause or start works with the current id. An unknown file id
// gives a null pointer and adds nothing to the map. The manager is called with m_lock held, so
// that call must not lead back into a method here that takes the lock.
DownloadingWd::ItemEntryPtr DownloadingWd::findItem(int fileId)
{
    QMutexLocker locker(&m_lock);
    const ItemEntryPtr entry = m_entries.value(fileId);
    if (entry) {
        if (const LibraryItemPtr current = DownloaderDataManage::Instance()->getLibraryItem(fileId))
            entry->task->setCallbackId(current->callbackId);
    }
    return entry;
}

// Read from the list widget and not from m_entries, because the map is sorted by file id and not
// by place on the page. The result is a separate list, so callers can remove rows while walking
// it.
QList<DownloadingOperateWd *> DownloadingWd::rows() const
{
    QList<DownloadingOperateWd *> result;
    for (int i = 0; i < ui->downloading_tab->count(); ++i) {
        if (auto *row = qobject_cast<DownloadingOperateWd *>(ui->downloading_tab->itemWidget(ui->downloading_tab->item(i))))
            result << row;
    }
    return result;
}

int DownloadingWd::itemCount()
{
    return ui->downloading_tab->count();
}

void DownloadingWd::onOprateBtnClicked(int fileId, TeskComponent::ProgressState type)
{
    const ItemEntryPtr entry = findItem(fileId);
    if (!entry)
        return;
    // Other types start and pause nothing. The row is not changed here; its look follows when an
    // update reaches onUpdateLibraryItem.
    if (type == TeskComponent::Paused)
        DownloaderDataManage::Instance()->pauseDownload(entry->task);
    else if (type == TeskComponent::Waiting)
        DownloaderDataManage::Instance()->startDownload(entry->task);
    updateUI();
}

void DownloadingWd::onPauseAll()
{
    if (itemCount() == 0)
        return;
    // Each row is asked to pause whatever its state, waiting and failed ones included.
    for (DownloadingOperateWd *row : rows())
        onOprateBtnClicked(row->fileId(), TeskComponent::Paused);
    // A second refresh one second later; with this page as its context, the timer does not fire
    // into a page deleted in the meantime.
    QTimer::singleShot(1000, this, &DownloadingWd::updateUI);
}

// Unlike onPauseAll this goes through the button handler of each row, so the row chooses the state
// to ask for. Rows already downloading are left out.
void DownloadingWd::onStartall()
{
    for (DownloadingOperateWd *row : rows()) {
        if (row->state() != TeskComponent::Downloading)
            row->onOperateBtnClicked();
    }
    QTimer::singleShot(1000, this, &DownloadingWd::updateUI);
}

void DownloadingWd::onEmptyall()
{
    if (itemCount() == 0)
        return;
    QuestionDialog question(tr("Do you really want to delete the list?"), window(), false);
    if (question.exec() != QDialog::Accepted)
        return;
    // The rows are read after the question is closed: exec runs an event loop, so tasks can finish
    // or arrive while it is open, and a list taken earlier could hold deleted rows.
    const QList<DownloadingOperateWd *> all = rows();
    // Going from the bottom up keeps the numbers of the remaining rows the same during the
    // removal.
    for (int i = all.size() - 1; i >= 0; --i)
        onRemoveDowloadingItem(all.at(i)->fileId());
    updateUI();
}

// The row widget goes with its list item (later, as a row may still be on the stack).
void DownloadingWd::takeRow(int fileId)
{
    ItemEntryPtr entry;
    {
        // take finds and removes the entry in one step, so a second call for the same id gets null
        // and stops below. The inner block frees the lock before any widget is touched.
        QMutexLocker locker(&m_lock);
        entry = m_entries.take(fileId);
    }
    if (!entry)
        return;
    // The index is looked up now and not kept in the entry, since removing another row shifts it.
    const int index = ui->downloading_tab->row(entry->item);
    if (index >= 0) {
        // The widget is released while the item is still in the list, as it is found through the
        // item's place there. takeItem then hands the item over to the caller, so it has to be
        // deleted here.
        ui->downloading_tab->removeItemWidget(entry->item);
        delete ui->downloading_tab->takeItem(index);
    }
}

// An id without a row is ignored, so a repeated request does nothing. The cleanup stands last
// because it acts only on an empty list, so the row must be gone by then.
void DownloadingWd::onRemoveDowloadingItem(int fileId)
{
    if (!findItem(fileId))
        return;
    DownloaderDataManage::Instance()->removeLibraryItem(fileId, true);
    takeRow(fileId);
    updateUI();
    deleteDownloadingDirIfNoItem();
}

// Called when the manager archives a task. The row goes as in a removal by the user, but the
// manager is not asked to remove the item.
void DownloadingWd::onArchivesLibraryItem(LibraryItemPtr item)
{
    if (!item || !findItem(item->fileId))
        return;
    takeRow(item->fileId);
    updateUI();
    deleteDownloadingDirIfNoItem();
}

void DownloadingWd::onInsertLibraryItem(LibraryItemPtr item)
{
    if (addLibraryItem(item))
        updateUI();
    // The event does not depend on the row: it is also sent for an item that addLibraryItem turned
    // down, such as a subtitle download.
    const bool singleSite = DownloaderSetting::Instance()->getSupportedDownloadUrlType() == DownloaderSetting::SingleSite;
    GAnalytics::instance()->sendEvent(singleSite ? QStringLiteral("tiktok_download") : QStringLiteral("Downloading"));
}

// Copies the shown values of the item into the row; neither may be null. For a live stream the
// progress is left as it was.
void DownloadingWd::refreshRow(DownloadingOperateWd *row, const LibraryItemPtr &item)
{
    row->setLive(item->isHttpLive);
    row->setDuration(item->duration);
    row->setTitle(item->title);
    // The badge can also be hidden again here, when an update no longer meets the conditions; the
    // number is set only when it will be seen.
    const bool showQuality = showsQuality(*item);
    if (showQuality)
        row->setQuality(item->quality);
    row->setQualityVisible(showQuality);
    row->setSpeed(item->speedText());
    row->setSize(item->sizeText());
    row->setFormat(item->format);
    if (!item->isHttpLive)
        row->setProgress(item->progress());
    row->setSourceUrl(item->source_url);
    row->setState(TeskComponent::ProgressState(item->progressState));
    // Updates replace the picture only when show_snapshot is 1, while addLibraryItem sets it in
    // any case.
    if (item->show_snapshot == 1)
        row->setThumbnail(item->snapshot);
    row->setFavicon(item->favicon);

    switch (item->progressState) {
    case TeskComponent::Paused:
        row->setStatusText(tr("Paused"));
        break;
    case TeskComponent::Waiting:
        row->setStatusText(tr("Waiting in queue"));
        break;
    case TeskComponent::ConvertingMusic:
        row->setStatusText(tr("Converting music ..."));
        break;
    case TeskComponent::MergingVideo:
        row->setStatusText(tr("Merging video ..."));
        break;
    // The remaining states, Downloading and Failed among them, go by the HTTP result: success
    // hides the status line, anything else shows the failure text and hands the code to the row.
    default:
        if (item->isHttpSuccess())
            row->setStatusVisible(false);
        else
            row->setError(failureText(*item), item->httpCode);
        break;
    }
}

// Until the page is read the quality is only what was asked for (8640 for
// "best"): the badge shows the height of the media found.
bool DownloadingWd::showsQuality(const LibraryItem &item)
{
    // All three conditions must hold: 8640 with an empty download_url gives false, 1080 with the
    // address filled in gives true, and 0 gives false.
    return item.isVideo() && item.quality > 0 && !item.download_url.isEmpty();
}

// Plain words for the failures a user can act on; the code stays for a report.
QString DownloadingWd::failureText(const LibraryItem &item) const
{
    QString words;
    switch (item.httpCode) {
    case 18: // the body ended before its announced length
    case 56: // the connection broke
        words = tr("The connection broke off. Start again to resume.");
        break;
    case 28: // nothing arrived for too long
        words = tr("The server stopped sending. Start again to resume.");
        break;
    // One case label serves both names, as two labels of equal value would not compile. If either
    // constant changes, the build stops here and the texts must be sorted out again.
    static_assert(TeskComponent::MoveNoPermission == TESKMOBILEUTIL_FAIL_OPEN_FILE, "one code, one text");
    case TeskComponent::MoveNoSpace:
        words = tr("The file could not be saved. Is the disk full?");
        break;
    case TeskComponent::MoveNoPermission:
        words = tr("The download folder cannot be written to.");
        break;
    case TeskComponent::MoveFolderGone:
        words = tr("The download folder no longer exists and cannot be made again.");
        break;
    case TESKMOBILEUTIL_FAIL_DOWNLOAD:
        words = tr("The download broke off. Start again to retry.");
        break;
    case 10002:
        words = tr("No video found at this address.");
        break;
    default:
        // Returns at once, so the item's own text does not get the suffix added below.
        return item.errorText();
    }
    // Code 56 gives "The connection broke off. Start again to resume. Error Code(56)". The suffix
    // stands outside tr, so it reads the same in each language, and arg works on the suffix alone,
    // so a percent sign in a translation is left untouched.
    return words + QStringLiteral(" Error Code(%1)").arg(item.httpCode);
}

void DownloadingWd::onUpdateLibraryItem(LibraryItemPtr item)
{
    if (!item)
        return;
    const ItemEntryPtr entry = findItem(item->fileId);
    if (!entry)
        return;
    // The entry may hold another object than the one sent, and pause and start use the entry's, so
    // the state is copied across.
    entry->task->progressState = item->progressState;
    // An item that is no longer downloading leaves its row as it is; the row goes when the task is
    // archived or removed.
    if (item->isDownloading())
        refreshRow(entry->row, item);
}

void DownloadingWd::updateUI()
{
    const int count = itemCount();
    if (count == 0) {
        ui->downloading_guide_page->show();
        ui->stackedWidget->setCurrentWidget(ui->downloading_guide_page);
    } else {
        ui->stackedWidget->setCurrentWidget(ui->downloading_list_page);
    }
    const QList<DownloadingOperateWd *> all = rows();
    // One width is worked out from the total and given to all rows, so a single added or removed
    // task can change it for each of them. Numbers start at 1 for the top row.
    const int digits = row_number_digits(all.size());
    for (int i = 0; i < all.size(); ++i) {
        all.at(i)->setIndexText(row_number_text(i + 1));
        all.at(i)->setIndexDigits(digits);
    }
    ui->downloading_startallBtn->setEnabled(count > 0);
    ui->downloading_pauseallBtn->setEnabled(count > 0);
}

// Only the pipeline's own temporary files go (their names start with a braced
// UUID): the update installer is downloaded into the same folder. A file a
// task still needs stays, such as a subtitle that finishes after its video.
void DownloadingWd::deleteDownloadingDirIfNoItem()
{
    if (itemCount() != 0)
        return;
    const QDir folder(DownloaderStoragePath::getDownloadingPath());
    if (!folder.exists())
        return;
    // Read once before the loop, so all files are judged against the same set of ids.
    const QSet<QString> owned = DownloaderDataManage::Instance()->ownedTemporaryIds();
    // Hidden files are included; links and subfolders are not, and the folder itself stays.
    const QStringList names = folder.entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QString &name : names) {
        // An empty id marks a name that is not one of the temporary files, and such a file is
        // kept.
        const QString id = DownloaderDataManage::temporaryIdOf(name);
        if (!id.isEmpty() && !owned.contains(id))
            QFile::remove(folder.filePath(name));
    }
    qDebug() << "deleteDownloadingDirIfNoItem()";
}

// When the stored folder is missing, the default one is not just opened but also saved as the new
// setting.
void DownloadingWd::onOpenfolderClicked()
{
    QString path = DownloaderStoragePath::getStoragePath();
    if (!QDir(path).exists()) {
        path = DownloaderStoragePath::getDefaultStoragePath();
        DownloaderStoragePath::setStoragePath(path);
    }
    open_result::openFolder(path, this);
}

void DownloadingWd::onSelectFolder()
{
    const QString folder = folderChooser()(this, DownloaderStoragePath::getStoragePath());
    // An empty result means the choice was cancelled and the setting stays. The path box is not
    // set here; it follows through onStoragePathChanged.
    if (!folder.isEmpty())
        DownloaderStoragePath::setStoragePath(folder);
}

void DownloadingWd::onStoragePathChanged(QString location)
{
    setPathText(location);
}

// The box holds a text shortened to its width at the time of the call, so never read the path back
// from it; the tooltip has it in full. The cursor goes to 0 so that the start of the text is in
// view.
void DownloadingWd::setPathText(const QString &path)
{
    const QString shown = QDir::toNativeSeparators(path);
    ui->path_edit->setText(format_elide_text(shown, ui->path_edit->font(), ui->path_edit->width()));
    ui->path_edit->setToolTip(shown);
    ui->path_edit->setCursorPosition(0);
}

void DownloadingWd::onSettingMaxDownloadTasksChange(int taskCount)
{
    if (Teskmobileutil *bridge = Teskmobileutil::Instance())
        bridge->SetDownloadTask(taskCount);
}

// A language change is dealt with here and not passed to the base class; other events are. The two
// folder buttons get an empty text because they show just an icon.
void DownloadingWd::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->label_2->setText(tr("File Location:"));
        ui->downloading_startallBtn->setText(tr("Start All"));
        ui->downloading_pauseallBtn->setText(tr("Pause All"));
        ui->downloading_changeBtn->setText(QString());
        ui->downloading_openfolderBtn->setText(QString());
        return;
    }
    QWidget::changeEvent(event);
}
