/*
 * Keeps the finished files in memory and lists those whose title matches the search. loadItems
 * reads the history on a worker, onHistoryRead merges it with files that came meanwhile, fillList
 * picks the matches, addNextEntries lists them in batches and makeRowsInView gives widgets to the
 * entries near the view. Signals of the data manager then add, update or remove single files, and
 * signals of the rows come back to slots here. m_history and m_orderOf must change together, and
 * m_entries must follow the entries in the table.
 */
#include "ui/downloadedwd.h"
#include "ui_downloadedwd.h"

#include "engine/downloaderdatabase.h"
#include "engine/downloaderdatamanage.h"
#include "engine/downloaderstoragepath.h"
#include "ui/downloadedoperatewd.h"
#include "ui/rownumber.h"

#include "dialogs/autoclosefloattip.h"
#include "dialogs/openresult.h"
#include "theme/theme.h"
#include "theme/thememanager.h"

#include <utils.h>

#include <QColor>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QEvent>
#include <QFile>
#include <QFutureWatcher>
#include <QListWidget>
#include <QScrollBar>
#include <QUrl>
#include <QtConcurrent>

#include <algorithm>

// Reads no history: the page stays empty until loadItems is called, though files that finish
// before that already arrive through onArchiveLibraryItem.
DownloadedWd::DownloadedWd(QWidget *parent)
    : QWidget(parent), ui(new Ui::DownloadedWd)
{
    ui->setupUi(this);
    ui->downloadedSearchEdit->setCleanIcon(QStringLiteral(":/image/downloaded_search_x.png"), 20);
    ui->downloadedSearchEdit->setEnterIcon(QStringLiteral(":/image/downloaded_search_o.png"), 20);
    ui->downloadedSearchEdit->setStyleSheet(
        QStringLiteral("StdSearchInput { background: white; border: 1px solid #C5C5C5; border-radius: 5px; font-size: 14px; }"));
    ui->downloadedSearchEdit->setCleanButtonVisible(false);
    ui->downloadedTable->verticalScrollBar()->setMinimumHeight(40);
    // Holds because describeEntry gives each entry the same size hint; the view can then measure
    // one entry instead of thousands.
    ui->downloadedTable->setUniformItemSizes(true);
    ui->downloadedTable->viewport()->installEventFilter(this);
    connect(ui->downloadedTable->verticalScrollBar(), &QScrollBar::valueChanged, this, &DownloadedWd::makeRowsInView);
    // A single shot of 0 ms fires on a coming turn of the event loop, so input and painting get
    // their chance between two batches.
    m_fillTimer.setSingleShot(true);
    m_fillTimer.setInterval(0);
    connect(&m_fillTimer, &QTimer::timeout, this, &DownloadedWd::addNextEntries);
    m_rowsTimer.setSingleShot(true);
    m_rowsTimer.setInterval(0);
    connect(&m_rowsTimer, &QTimer::timeout, this, &DownloadedWd::makeRowsInView);

    DownloaderDataManage *manage = DownloaderDataManage::Instance();
    connect(manage, &DownloaderDataManage::sArchivesLibraryItem, this, &DownloadedWd::onArchiveLibraryItem);
    connect(manage, &DownloaderDataManage::sRemoveLibraryItem, this, &DownloadedWd::onRemoveLibraryItem);
    connect(manage, &DownloaderDataManage::sUpdateLibraryItem, this, &DownloadedWd::onUpdateLibraryItem);
    connect(ui->downloadedSearchEdit, &QLineEdit::textChanged, this, &DownloadedWd::onSearchEditChanged);
    connect(ui->downloadedSearchEdit, &StdSearchInput::sEnterIconClicked, this, &DownloadedWd::onSearch);

    ui->downloaded_guide_widget->hide();
    ui->stackedWidget->setCurrentWidget(ui->downloaded_page);
    refresh();
}

DownloadedWd::~DownloadedWd()
{
    // Frees just the struct of pointers; the widgets are children of the page and go with it.
    delete ui;
}

QListWidget *DownloadedWd::downloadedTable() const
{
    return ui->downloadedTable;
}

namespace {
// Used for the size hint of the entries and for the arithmetic in makeRowsInView, which finds the
// wrong rows if the two differ.
const int kRowHeight = 90;
// Rows made beyond the view on each side, and the least made before the
// list has its real height (a page that is not shown yet).
const int kRowsAround = 3;
const int kLeastRowsMade = 24;
// Made rows kept before the ones far from the view give their widgets back.
const int kMostRowsMade = 120;
// Entries listed and rows made per turn of the event loop: a few
// milliseconds of work each.
const int kEntriesPerTurn = 1000;
const int kRowsPerTurn = 4;
} // namespace

// Walks the entries from the top, so the rows come in list order, at a cost that grows with the
// length of the list.
QList<DownloadedOperateWd *> DownloadedWd::rows() const
{
    QList<DownloadedOperateWd *> result;
    for (int i = 0; i < ui->downloadedTable->count(); ++i) {
        if (auto *row = qobject_cast<DownloadedOperateWd *>(ui->downloadedTable->itemWidget(ui->downloadedTable->item(i))))
            result << row;
    }
    return result;
}

// Only the rows in and near the view have widgets: a handful, in any order.
QList<DownloadedOperateWd *> DownloadedWd::madeRows() const
{
    // setItemWidget makes the viewport the parent of a row, so its direct children give the rows
    // without a walk over the entries.
    return ui->downloadedTable->viewport()->findChildren<DownloadedOperateWd *>(QString(), Qt::FindDirectChildrenOnly);
}

bool DownloadedWd::isLoading() const
{
    // A started single-shot timer stays active until it fires, so an active timer stands for work
    // still waiting.
    return m_reading || m_fillTimer.isActive() || m_rowsTimer.isActive();
}

// The history is read on a worker thread through a connection of its own;
// the list is filled from it in batches, so the window answers throughout.
void DownloadedWd::loadItems()
{
    if (m_loaded)
        return;
    // Set when the reading starts, not when it ends, so a second call cannot start another read. A
    // search typed meanwhile refills the list from the files known so far.
    m_loaded = true;
    m_reading = true;
    auto *reading = new QFutureWatcher<QVector<LibraryItemPtr>>(this);
    // The watcher belongs to the page's thread, so the result is merged there and the members need
    // no lock.
    connect(reading, &QFutureWatcherBase::finished, this, [this, reading] {
        onHistoryRead(reading->result());
        reading->deleteLater();
    });
    // The future is set after the connection, so finished cannot be missed. The path is worked out
    // here, before the worker starts.
    reading->setFuture(QtConcurrent::run(&DownloaderDataBase::readDownloadedItems, DownloaderStoragePath::getDatabasePath()));
}

// Files finished or deleted while the history was read are taken into account.
void DownloadedWd::onHistoryRead(const QVector<LibraryItemPtr> &newestFirst)
{
    m_reading = false;
    // Files that finished during the read are set aside, because the older ones must come before
    // them in m_history.
    const QVector<HistoryEntry> arrived = m_history;
    m_history.clear();
    m_orderOf.clear();
    m_history.reserve(newestFirst.size() + arrived.size());
    m_orderOf.reserve(newestFirst.size() + arrived.size());
    // The result is newest first and is walked from its end, so order numbers rise with age
    // reversed: the oldest gets the smallest. m_nextOrder runs on: if one arrived file had order
    // 0, three files read now get 1, 2 and 3, and the arrived one is appended again as 4.
    for (int i = newestFirst.size() - 1; i >= 0; --i) {
        const LibraryItemPtr &item = newestFirst.at(i);
        // Leaves out null items, files deleted during the read, and files that also arrived by
        // signal, which would otherwise be listed twice.
        if (item && !m_removedWhileReading.contains(item->fileId)
            && std::none_of(arrived.begin(), arrived.end(), [&](const HistoryEntry &e) { return e.item->fileId == item->fileId; }))
            appendToHistory(item);
    }
    for (const HistoryEntry &entry : arrived)
        appendToHistory(entry.item);
    m_removedWhileReading.clear();
    m_filtering = !m_appliedSearch.isEmpty();
    ui->stackedWidget->setCurrentWidget(ui->downloaded_page);
    fillList();
}

void DownloadedWd::appendToHistory(const LibraryItemPtr &item)
{
    // Expects an item that is not null. Order numbers rise and are not reused after a removal,
    // which keeps m_history sorted for the binary search in historyPosition.
    m_orderOf.insert(item->fileId, m_nextOrder);
    m_history.append({m_nextOrder++, item});
}

// Where fileId sits in the history, -1 when it is not there.
int DownloadedWd::historyPosition(int fileId) const
{
    // The hash holds an order number and not an index, as a removal shifts the indexes but leaves
    // the orders alone. With orders 0, 1, 2, 3 and 1 removed, the file of order 3 is found at
    // index 2.
    const auto order = m_orderOf.constFind(fileId);
    if (order == m_orderOf.constEnd())
        return -1;
    const auto found = std::lower_bound(m_history.begin(), m_history.end(), order.value(),
                                        [](const HistoryEntry &entry, qint64 wanted) { return entry.order < wanted; });
    return found == m_history.end() ? -1 : int(found - m_history.begin());
}

bool DownloadedWd::matchesSearch(const LibraryItem &item) const
{
    // The search text may stand anywhere in the title, in any case: cat finds both My Cat and
    // Concatenate.
    return m_appliedSearch.isEmpty() || item.title.contains(m_appliedSearch, Qt::CaseInsensitive);
}

void DownloadedWd::describeEntry(QListWidgetItem *entry, const LibraryItem &item)
{
    // The entry gets no text of its own, as the row widget shows the content. makeRow finds the
    // file again through FileIdRole.
    entry->setSizeHint(QSize(0, kRowHeight));
    entry->setData(TitleRole, item.title);
    entry->setData(FileIdRole, item.fileId);
}

// One pass over the history picks the matching files; they are listed from
// the newest down, the first batch at once.
void DownloadedWd::fillList()
{
    m_toList.clear();
    for (int i = m_history.size() - 1; i >= 0; --i) {
        if (matchesSearch(*m_history.at(i).item))
            m_toList << m_history.at(i).item;
    }
    m_listedUpTo = 0;
    // clear() deletes the entries, so the pointers in m_entries have to go with them.
    ui->downloadedTable->clear();
    m_entries.clear();
    m_entries.reserve(m_toList.size());
    refresh();
    addNextEntries();
    // Comes after the first batch, when an empty table means that nothing matched.
    showSearchPage();
}

// Lists up to 1000 files and leaves the rest to the timer: 2500 matches take three calls, the
// first straight from fillList.
void DownloadedWd::addNextEntries()
{
    QListWidget *table = ui->downloadedTable;
    QVector<const LibraryItem *> batch;
    QStringList blanks;
    for (; m_listedUpTo < m_toList.size() && batch.size() < kEntriesPerTurn; ++m_listedUpTo) {
        const LibraryItem *item = m_toList.at(m_listedUpTo).data();
        // Between two turns a file may have been deleted, or be listed already. Such files are
        // passed over and do not count towards the batch.
        if (m_orderOf.contains(item->fileId) && !m_entries.contains(item->fileId)) {
            batch << item;
            blanks << QString();
        }
    }
    const int first = table->count();
    // Adds the batch in one insertion, so the view is told once and not per entry. With 40 entries
    // before, first is 40 and batch item i belongs to entry 40 + i.
    table->addItems(blanks);
    for (int i = 0; i < batch.size(); ++i) {
        describeEntry(table->item(first + i), *batch.at(i));
        m_entries.insert(batch.at(i)->fileId, table->item(first + i));
    }
    makeRowsInView();
    if (m_listedUpTo < m_toList.size()) {
        m_fillTimer.start();
        return;
    }
    // With m_toList empty, makeRowsInView sees the listing as finished, whatever m_listedUpTo
    // holds.
    m_toList.clear();
    emit sListComplete();
}

// Row widgets for the entries in the view and a few around it. While the
// list is still filled only the rows in sight are made: those around them
// wait until every entry is listed, so a long history is complete sooner.
void DownloadedWd::makeRowsInView()
{
    QListWidget *table = ui->downloadedTable;
    if (table->count() == 0)
        return;
    const bool listing = m_listedUpTo < m_toList.size();
    // Spacing lies on both sides of an entry. The divisions below take the scroll value as pixels.
    const int pitch = kRowHeight + 2 * table->spacing();
    const int top = table->verticalScrollBar()->value();
    // Once listing is done, at least 24 rows' worth of height counts as the view, so a page not
    // yet laid out gets rows too.
    const int height = listing ? table->viewport()->height() : qMax(table->viewport()->height(), kLeastRowsMade * pitch);
    const int around = listing ? 0 : kRowsAround;
    // With no spacing, a scroll value of 900, a viewport of 600 and a long list, the height counts
    // as 2160: first is 10 - 3 = 7 and last is 34 + 3 = 37. While listing, the range is just 10 to
    // 16.
    const int first = qMax(0, top / pitch - around);
    const int last = qMin(table->count() - 1, (top + height) / pitch + around);
    // The rows in view first, then those around it, a few per turn.
    const int firstShown = qMin(last, top / pitch);
    int made = 0;
    for (int step = 0; step <= last - first && made < kRowsPerTurn; ++step) {
        // Runs from the first row in view down to last, then wraps to the rows above: for 7 to 37
        // with 10 on top, the order is 10 to 37, then 7, 8, 9.
        const int i = firstShown + step <= last ? firstShown + step : first + (firstShown + step - last - 1);
        // Entries that have a widget already do not count, so each run moves on to the next ones
        // missing.
        if (!table->itemWidget(table->item(i)) && makeRow(table->item(i)))
            ++made;
    }
    // A full count may mean that more are missing, a smaller one that the range is done. 31
    // missing rows take eight runs, the last making three.
    if (made == kRowsPerTurn)
        m_rowsTimer.start();
    releaseRowsOutside(first, last);
}

// Does nothing up to 120 rows, so scrolling back a little finds them still made. Beyond that, the
// rows outside the range go together, not just the surplus.
void DownloadedWd::releaseRowsOutside(int first, int last)
{
    QListWidget *table = ui->downloadedTable;
    const QList<DownloadedOperateWd *> made = madeRows();
    if (made.size() <= kMostRowsMade)
        return;
    for (DownloadedOperateWd *row : made) {
        const int at = table->row(row->listEntry());
        // The entry itself stays, and makeRowsInView builds its row again when it comes back into
        // range.
        if (at >= 0 && (at < first || at > last))
            table->removeItemWidget(row->listEntry());
    }
}

// Fills the row from the item now in the history, so later updates show in a row made again.
// Returns null when the file has left the history.
DownloadedOperateWd *DownloadedWd::makeRow(QListWidgetItem *entry)
{
    const int fileId = entry->data(FileIdRole).toInt();
    const int position = historyPosition(fileId);
    if (position < 0)
        return nullptr;
    const LibraryItem &item = *m_history.at(position).item;
    auto *row = new DownloadedOperateWd(fileId, entry, this);
    row->setIndexText(numberText(fileId));
    row->setIndexDigits(row_number_digits(m_history.size()));
    row->setNew(item.isNew());
    row->setDate(item.createtm);
    row->setTitle(item.title);
    row->setSize(item.sizeText());
    row->setFormat(item.format);
    showQualityAndDuration(row, item);
    row->setCcVisible(item.has_cc == 1);
    if (item.show_snapshot == 1)
        row->setThumbnail(item.snapshot);
    row->setFavicon(item.favicon);
    // Looked up once per row made; the slots for play and file location check the disk again, as
    // the file may vanish in between.
    if (!item.isFileExists())
        row->setFileMissing(true);

    // Moves the row from the page to the viewport, where madeRows looks for it.
    ui->downloadedTable->setItemWidget(entry, row);
    connect(row, &DownloadedOperateWd::sPlayItem, this, &DownloadedWd::onPlayItem);
    connect(row, &DownloadedOperateWd::sOpenFileLocation, this, &DownloadedWd::onOpenFileLocation);
    connect(row, &DownloadedOperateWd::sCopyLink, this, &DownloadedWd::onCopyLink);
    connect(row, &DownloadedOperateWd::sOpenLinkInBrowser, this, &DownloadedWd::onOpenLinkInBrowser);
    connect(row, &DownloadedOperateWd::sRemoveItem, this, &DownloadedWd::onOperateWdRemoveItem);
    connect(row, &DownloadedOperateWd::sClickedItem, this, &DownloadedWd::onClickedItem);
    connect(row, &DownloadedOperateWd::sRightClickedItem, this, &DownloadedWd::onRightClickedItem);
    return row;
}

// Rows are numbered by their place in the whole history, newest first.
QString DownloadedWd::numberText(int fileId) const
{
    // In a history of 10 the newest file, at position 9, gets 1 and the oldest, at position 0,
    // gets 10. The file must be in the history, since -1 would give 11.
    return row_number_text(m_history.size() - historyPosition(fileId));
}

// A file that joins or leaves shifts the numbers of the older ones. Entries without a widget need
// nothing, as makeRow works out the number afresh.
void DownloadedWd::renumberRows()
{
    const int digits = row_number_digits(m_history.size());
    for (DownloadedOperateWd *row : madeRows()) {
        // A removed row widget is deleted later by the event loop, so it can still turn up here
        // after its file has gone.
        if (historyPosition(row->fileId()) >= 0)
            row->setIndexText(numberText(row->fileId()));
        row->setIndexDigits(digits);
    }
}

void DownloadedWd::showQualityAndDuration(DownloadedOperateWd *row, const LibraryItem &item)
{
    const bool showQuality = item.isVideo() && item.quality > 0;
    if (showQuality)
        row->setQuality(QString::number(item.quality) + QLatin1Char('P'));
    // Set in both cases, because an update may reach a row that already shows an earlier state.
    row->setQualityVisible(showQuality);
    row->setDuration(item.duration);
}

// A finished file's quality and duration are read after it joined the list.
void DownloadedWd::onUpdateLibraryItem(LibraryItemPtr item)
{
    if (!item || item->isDownloading())
        return;
    const int position = historyPosition(item->fileId);
    if (position < 0)
        return;
    // The history takes the new item even when no entry or widget exists, so a row made later
    // shows it.
    m_history[position].item = item;
    if (QListWidgetItem *entry = m_entries.value(item->fileId)) {
        if (auto *row = qobject_cast<DownloadedOperateWd *>(ui->downloadedTable->itemWidget(entry)))
            showQualityAndDuration(row, *item);
    }
}

// Returns null for a null item, for a file already known, and for one the search leaves out; that
// last one still joins the history.
DownloadedOperateWd *DownloadedWd::addLibraryItem(LibraryItemPtr item)
{
    if (!item || m_orderOf.contains(item->fileId))
        return nullptr;
    appendToHistory(item);
    DownloadedOperateWd *row = nullptr;
    // A row that arrives during a search is filtered like the others.
    if (matchesSearch(*item)) {
        auto *entry = new QListWidgetItem;
        describeEntry(entry, *item);
        // The top is right even while the list is being filled, as batches are appended at the
        // end.
        ui->downloadedTable->insertItem(0, entry);
        m_entries.insert(item->fileId, entry);
        row = makeRow(entry);
    }
    renumberRows();
    refresh();
    showSearchPage();
    return row;
}

void DownloadedWd::onArchiveLibraryItem(LibraryItemPtr item)
{
    addLibraryItem(item);
}

void DownloadedWd::onRemoveLibraryItem(LibraryItemPtr item)
{
    if (!item || item->isDownloading())
        return;
    // Noted before the position is looked up: the file may be unknown here yet still be in the
    // result the worker is about to deliver.
    if (m_reading)
        m_removedWhileReading.insert(item->fileId);
    const int position = historyPosition(item->fileId);
    if (position < 0)
        return;
    m_history.remove(position);
    m_orderOf.remove(item->fileId);
    // Null when the search hides the file or its batch has not been listed yet.
    if (QListWidgetItem *entry = m_entries.take(item->fileId)) {
        ui->downloadedTable->removeItemWidget(entry);
        // takeItem hands the entry over to the caller, who must delete it.
        delete ui->downloadedTable->takeItem(ui->downloadedTable->row(entry));
    }
    renumberRows();
    refresh();
    showSearchPage();
    // Entries below move up without any need for a scroll, so one without a widget may now be in
    // view.
    makeRowsInView();
}

void DownloadedWd::refresh()
{
    // Counts the whole history and not the matches, so a search that finds nothing does not bring
    // up the guide.
    const int count = m_history.size();
    ui->downloaded_guide_widget->setVisible(count == 0);
    ui->downloaded_widget->setVisible(count > 0);
    ui->downloaded_bottom->setVisible(count > 0);
    ui->label_itemCount->setText(QString::number(count));
}

void DownloadedWd::clearSearchText()
{
    // A change of the text emits textChanged, which leads through onSearchEditChanged to filter
    // and lists all files again.
    ui->downloadedSearchEdit->clear();
}

void DownloadedWd::setSearchText(const QString &text)
{
    ui->downloadedSearchEdit->setText(text);
}

void DownloadedWd::onSearchEditChanged(QString text)
{
    m_searchText = text;
    // The buttons go by the raw text and the filter by the trimmed one: a single space shows the
    // clean button but still lists every file.
    ui->downloadedSearchEdit->setCleanButtonVisible(!text.isEmpty());
    ui->downloadedSearchEdit->setEnterButtonVisible(text.isEmpty());
    filter(text);
}

void DownloadedWd::onSearch()
{
    filter(ui->downloadedSearchEdit->text());
}

// The list is refilled once per changed search, not per row.
void DownloadedWd::filter(const QString &text)
{
    const QString wanted = text.trimmed();
    m_filtering = !wanted.isEmpty();
    // Going from "cat" to "cat " changes nothing after trimming, so the list and its scroll
    // position stay.
    const bool changed = wanted != m_appliedSearch;
    m_appliedSearch = wanted;
    // Before loadItems the text is just remembered; onHistoryRead then fills the list with it
    // applied.
    if (m_loaded && changed)
        fillList();
    showSearchPage();
}

void DownloadedWd::showSearchPage()
{
    showSearchResult(ui->downloadedTable->count() == 0, m_appliedSearch);
}

bool DownloadedWd::eventFilter(QObject *watched, QEvent *event)
{
    // A taller viewport uncovers entries without moving the scroll bar, so valueChanged alone
    // would leave them blank.
    if (watched == ui->downloadedTable->viewport() && event->type() == QEvent::Resize)
        makeRowsInView();
    return QWidget::eventFilter(watched, event);
}

// The search text is the user's: escaped before it goes into the rich label.
void DownloadedWd::showSearchResult(bool noMatch, const QString &text)
{
    if (!noMatch) {
        ui->stackedWidget->setCurrentWidget(ui->downloaded_page);
        return;
    }
    const QString colour = QColor(ThemeManager::instance()->currentTheme()->getThemeColor()).name();
    // Shortened first and escaped after: the other way round, the cut could fall inside an entity
    // such as &amp;.
    const QString shown = format_elide_text(text, ui->could_not_find_label->font(), 330).toHtmlEscaped();
    // arg() is applied to the span alone, before the search text is joined on, so a %1 typed by
    // the user stays as it is.
    ui->could_not_find_label->setText(tr("We couldn't find a match for \"") + QStringLiteral("<span style=\"color: %1\">").arg(colour)
                                      + shown + QStringLiteral("</span>\""));
    ui->stackedWidget->setCurrentWidget(ui->nofilesPage);
}

// Clears the new mark on the manager's item and on the one in the history, which may be separate
// objects as the history is read from the database. Returns null when the manager gives no item,
// and the slots then stop.
LibraryItemPtr DownloadedWd::touch(int fileId)
{
    const LibraryItemPtr item = DownloaderDataManage::Instance()->getLibraryItem(fileId);
    if (item)
        item->clearNewMark();
    // A row made again later shows the mark as it now is.
    const int position = historyPosition(fileId);
    if (position >= 0)
        m_history.at(position).item->display_state = 0;
    return item;
}

void DownloadedWd::showFileDeleted()
{
    AutoCloseFloatTip::message(window(), tr("The file has been deleted!"), true, 2000);
}

void DownloadedWd::onPlayItem(int fileId)
{
    const LibraryItemPtr item = touch(fileId);
    if (!item)
        return;
    if (!QFile::exists(item->downloaded_path)) {
        showFileDeleted();
        return;
    }
    open_result::openFile(item->downloaded_path, this);
}

void DownloadedWd::onOpenFileLocation(int fileId)
{
    const LibraryItemPtr item = touch(fileId);
    if (!item)
        return;
    if (QFile::exists(item->downloaded_path))
        open_result::showInFolder(item->downloaded_path, this);
    else
        showFileDeleted();
}

void DownloadedWd::onCopyLink(int fileId)
{
    if (touch(fileId))
        DownloaderDataManage::Instance()->copyLink(fileId);
}

void DownloadedWd::onOpenLinkInBrowser(int fileId)
{
    if (touch(fileId))
        DownloaderDataManage::Instance()->openLinkInBrowser(fileId);
}

void DownloadedWd::onOperateWdRemoveItem(int fileId)
{
    // The list is not changed here; the entry goes when the manager's signal reaches
    // onRemoveLibraryItem.
    DownloaderDataManage::Instance()->removeLibraryItem(fileId, true);
}

void DownloadedWd::onClickedItem(int fileId)
{
    touch(fileId);
}

void DownloadedWd::onRightClickedItem(int fileId)
{
    touch(fileId);
}

void DownloadedWd::changeEvent(QEvent *event)
{
    // tr() looks a text up when called, so these two are set again. The no-match sentence is built
    // anew by the next showSearchResult.
    if (event->type() == QEvent::LanguageChange) {
        ui->label_2->setText(tr("Items:"));
        ui->downloadedSearchEdit->setPlaceholderText(tr("Find local files"));
        return;
    }
    QWidget::changeEvent(event);
}
