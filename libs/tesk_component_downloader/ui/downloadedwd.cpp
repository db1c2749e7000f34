#include "ui/downloadedwd.h"
#include "ui_downloadedwd.h"

#include "engine/downloaderdatamanage.h"
#include "ui/downloadedoperatewd.h"

#include "dialogs/autoclosefloattip.h"
#include "theme/theme.h"
#include "theme/thememanager.h"

#include <utils.h>

#include <QColor>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QEvent>
#include <QFile>
#include <QListWidget>
#include <QScrollBar>
#include <QUrl>

DownloadedWd::DownloadedWd(QWidget *parent)
    : QWidget(parent), ui(new Ui::DownloadedWd)
{
    ui->setupUi(this);
    ui->downloadedSearchEdit->setCleanIcon(QStringLiteral(":/image/downloaded_search_x.png"), 20);
    ui->downloadedSearchEdit->setEnterIcon(QStringLiteral(":/image/downloaded_search_o.png"), 20);
    ui->downloadedSearchEdit->setStyleSheet(
        QStringLiteral("background: white; border: 1px solid #C5C5C5; border-radius: 5px; font-size: 14px;"));
    ui->downloadedSearchEdit->setCleanButtonVisible(false);
    ui->downloadedTable->verticalScrollBar()->setMinimumHeight(40);
    ui->downloadedTable->setUniformItemSizes(true);
    ui->downloadedTable->viewport()->installEventFilter(this);
    connect(ui->downloadedTable->verticalScrollBar(), &QScrollBar::valueChanged, this, &DownloadedWd::makeRowsInView);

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
    delete ui;
}

QListWidget *DownloadedWd::downloadedTable() const
{
    return ui->downloadedTable;
}

namespace {
const int kRowHeight = 90;
// Rows made beyond the view on each side, and the least made before the
// list has its real height (a page that is not shown yet).
const int kRowsAround = 3;
const int kLeastRowsMade = 24;
// Made rows kept before the ones far from the view give their widgets back.
const int kMostRowsMade = 120;
} // namespace

QList<DownloadedOperateWd *> DownloadedWd::rows() const
{
    QList<DownloadedOperateWd *> result;
    for (int i = 0; i < ui->downloadedTable->count(); ++i) {
        if (auto *row = qobject_cast<DownloadedOperateWd *>(ui->downloadedTable->itemWidget(ui->downloadedTable->item(i))))
            result << row;
    }
    return result;
}

void DownloadedWd::loadItems()
{
    if (m_loaded)
        return;
    m_loaded = true;
    const QVector<LibraryItemPtr> items = DownloaderDataManage::Instance()->getDownloadedItems();
    m_history.clear();
    m_history.reserve(items.size());
    for (int i = items.size() - 1; i >= 0; --i) {
        if (items.at(i))
            m_history.append(items.at(i));
    }
    reindexHistory();
    m_appliedSearch = m_searchText.trimmed();
    m_filtering = !m_appliedSearch.isEmpty();
    fillList();
    ui->stackedWidget->setCurrentWidget(ui->downloaded_page);
    showSearchPage();
}

void DownloadedWd::reindexHistory()
{
    m_historyIndex.clear();
    m_historyIndex.reserve(m_history.size());
    for (int i = 0; i < m_history.size(); ++i)
        m_historyIndex.insert(m_history.at(i)->fileId, i);
}

bool DownloadedWd::matchesSearch(const LibraryItem &item) const
{
    return m_appliedSearch.isEmpty() || item.title.contains(m_appliedSearch, Qt::CaseInsensitive);
}

void DownloadedWd::describeEntry(QListWidgetItem *entry, const LibraryItem &item)
{
    entry->setSizeHint(QSize(0, kRowHeight));
    entry->setData(TitleRole, item.title);
    entry->setData(FileIdRole, item.fileId);
}

// One pass over the history and one insertion for all matching entries.
void DownloadedWd::fillList()
{
    QListWidget *table = ui->downloadedTable;
    QStringList blanks;
    QVector<const LibraryItem *> shown;
    for (int i = m_history.size() - 1; i >= 0; --i) {
        if (matchesSearch(*m_history.at(i))) {
            shown << m_history.at(i).data();
            blanks << QString();
        }
    }
    table->clear();
    m_entries.clear();
    m_entries.reserve(shown.size());
    table->addItems(blanks);
    for (int row = 0; row < shown.size(); ++row) {
        describeEntry(table->item(row), *shown.at(row));
        m_entries.insert(shown.at(row)->fileId, table->item(row));
    }
    refresh();
    makeRowsInView();
}

// Row widgets for the entries in the view and a few around it.
void DownloadedWd::makeRowsInView()
{
    QListWidget *table = ui->downloadedTable;
    if (table->count() == 0)
        return;
    const int pitch = kRowHeight + 2 * table->spacing();
    const int top = table->verticalScrollBar()->value();
    const int height = qMax(table->viewport()->height(), kLeastRowsMade * pitch);
    const int first = qMax(0, top / pitch - kRowsAround);
    const int last = qMin(table->count() - 1, (top + height) / pitch + kRowsAround);
    for (int i = first; i <= last; ++i) {
        if (!table->itemWidget(table->item(i)))
            makeRow(table->item(i));
    }
    releaseRowsOutside(first, last);
}

void DownloadedWd::releaseRowsOutside(int first, int last)
{
    QListWidget *table = ui->downloadedTable;
    if (table->findChildren<DownloadedOperateWd *>().size() <= kMostRowsMade)
        return;
    for (int i = 0; i < table->count(); ++i) {
        QListWidgetItem *entry = table->item(i);
        if ((i < first || i > last) && table->itemWidget(entry))
            table->removeItemWidget(entry);
    }
}

DownloadedOperateWd *DownloadedWd::makeRow(QListWidgetItem *entry)
{
    const int fileId = entry->data(FileIdRole).toInt();
    const int index = m_historyIndex.value(fileId, -1);
    if (index < 0)
        return nullptr;
    const LibraryItem &item = *m_history.at(index);
    auto *row = new DownloadedOperateWd(fileId, entry, this);
    row->setIndexText(numberText(fileId));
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
    if (!item.isFileExists())
        row->setFileMissing(true);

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
    const int number = m_history.size() - m_historyIndex.value(fileId);
    return QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0'));
}

void DownloadedWd::renumberRows()
{
    for (DownloadedOperateWd *row : rows())
        row->setIndexText(numberText(row->fileId()));
}

void DownloadedWd::showQualityAndDuration(DownloadedOperateWd *row, const LibraryItem &item)
{
    const bool showQuality = item.isVideo() && item.quality > 0;
    if (showQuality)
        row->setQuality(QString::number(item.quality) + QLatin1Char('P'));
    row->setQualityVisible(showQuality);
    row->setDuration(item.duration);
}

// A finished file's quality and duration are read after it joined the list.
void DownloadedWd::onUpdateLibraryItem(LibraryItemPtr item)
{
    if (!item || item->isDownloading())
        return;
    const int index = m_historyIndex.value(item->fileId, -1);
    if (index < 0)
        return;
    m_history[index] = item;
    if (QListWidgetItem *entry = m_entries.value(item->fileId)) {
        if (auto *row = qobject_cast<DownloadedOperateWd *>(ui->downloadedTable->itemWidget(entry)))
            showQualityAndDuration(row, *item);
    }
}

DownloadedOperateWd *DownloadedWd::addLibraryItem(LibraryItemPtr item)
{
    if (!item || m_historyIndex.contains(item->fileId))
        return nullptr;
    m_historyIndex.insert(item->fileId, m_history.size());
    m_history.append(item);
    DownloadedOperateWd *row = nullptr;
    // A row that arrives during a search is filtered like the others.
    if (matchesSearch(*item)) {
        auto *entry = new QListWidgetItem;
        describeEntry(entry, *item);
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
    const int index = m_historyIndex.value(item->fileId, -1);
    if (index < 0)
        return;
    m_history.remove(index);
    reindexHistory();
    if (QListWidgetItem *entry = m_entries.take(item->fileId)) {
        ui->downloadedTable->removeItemWidget(entry);
        delete ui->downloadedTable->takeItem(ui->downloadedTable->row(entry));
    }
    renumberRows();
    refresh();
    showSearchPage();
    makeRowsInView();
}

void DownloadedWd::refresh()
{
    const int count = m_history.size();
    ui->downloaded_guide_widget->setVisible(count == 0);
    ui->downloaded_widget->setVisible(count > 0);
    ui->downloaded_bottom->setVisible(count > 0);
    ui->label_itemCount->setText(QString::number(count));
}

void DownloadedWd::clearSearchText()
{
    ui->downloadedSearchEdit->clear();
}

void DownloadedWd::setSearchText(const QString &text)
{
    ui->downloadedSearchEdit->setText(text);
}

void DownloadedWd::onSearchEditChanged(QString text)
{
    m_searchText = text;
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
    const bool changed = wanted != m_appliedSearch;
    m_appliedSearch = wanted;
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
    const QString shown = format_elide_text(text, ui->could_not_find_label->font(), 330).toHtmlEscaped();
    ui->could_not_find_label->setText(tr("We couldn't find a match for \"") + QStringLiteral("<span style=\"color: %1\">").arg(colour)
                                      + shown + QStringLiteral("</span>\""));
    ui->stackedWidget->setCurrentWidget(ui->nofilesPage);
}

LibraryItemPtr DownloadedWd::touch(int fileId)
{
    const LibraryItemPtr item = DownloaderDataManage::Instance()->getLibraryItem(fileId);
    if (item)
        item->clearNewMark();
    // A row made again later shows the mark as it now is.
    const int index = m_historyIndex.value(fileId, -1);
    if (index >= 0)
        m_history.at(index)->display_state = 0;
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
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(item->downloaded_path)))
        open_file_folder_and_select_file(item->downloaded_path);
}

void DownloadedWd::onOpenFileLocation(int fileId)
{
    const LibraryItemPtr item = touch(fileId);
    if (!item)
        return;
    if (QFile::exists(item->downloaded_path))
        open_file_folder_and_select_file(item->downloaded_path);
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
    if (event->type() == QEvent::LanguageChange) {
        ui->label_2->setText(tr("Items:"));
        ui->downloadedSearchEdit->setPlaceholderText(tr("Find local files"));
        QCoreApplication::processEvents();
        return;
    }
    QWidget::changeEvent(event);
}
