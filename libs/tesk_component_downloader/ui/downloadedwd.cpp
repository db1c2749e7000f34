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
    ui->downloadedTable->clear();
    m_filtering = false;
    const QVector<LibraryItemPtr> items = DownloaderDataManage::Instance()->getDownloadedItems();
    for (int i = items.size() - 1; i >= 0; --i) {
        DownloadedOperateWd *row = addLibraryItem(items.at(i));
        if (row && !items.at(i)->isFileExists())
            row->setFileMissing(true);
    }
    ui->stackedWidget->setCurrentWidget(ui->downloaded_page);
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
    for (DownloadedOperateWd *row : rows()) {
        if (row->fileId() == item->fileId)
            showQualityAndDuration(row, *item);
    }
}

DownloadedOperateWd *DownloadedWd::addLibraryItem(LibraryItemPtr item)
{
    if (!item)
        return nullptr;
    auto *entry = new QListWidgetItem;
    entry->setSizeHint(QSize(0, 90));
    entry->setData(TitleRole, item->title);
    ui->downloadedTable->insertItem(0, entry);

    auto *row = new DownloadedOperateWd(item->fileId, entry, this);
    row->setNew(item->isNew());
    row->setDate(item->createtm);
    row->setTitle(item->title);
    row->setSize(item->sizeText());
    row->setFormat(item->format);
    showQualityAndDuration(row, *item);
    row->setCcVisible(item->has_cc == 1);
    if (item->show_snapshot == 1)
        row->setThumbnail(item->snapshot);
    row->setFavicon(item->favicon);

    ui->downloadedTable->setItemWidget(entry, row);
    connect(row, &DownloadedOperateWd::sPlayItem, this, &DownloadedWd::onPlayItem);
    connect(row, &DownloadedOperateWd::sOpenFileLocation, this, &DownloadedWd::onOpenFileLocation);
    connect(row, &DownloadedOperateWd::sCopyLink, this, &DownloadedWd::onCopyLink);
    connect(row, &DownloadedOperateWd::sOpenLinkInBrowser, this, &DownloadedWd::onOpenLinkInBrowser);
    connect(row, &DownloadedOperateWd::sRemoveItem, this, &DownloadedWd::onOperateWdRemoveItem);
    connect(row, &DownloadedOperateWd::sClickedItem, this, &DownloadedWd::onClickedItem);
    connect(row, &DownloadedOperateWd::sRightClickedItem, this, &DownloadedWd::onRightClickedItem);

    // A row that arrives during a search is filtered like the others.
    if (ui->downloadedTable->count() > 0)
        filter(m_searchText);
    refresh();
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
    bool otherShown = false;
    for (int i = ui->downloadedTable->count() - 1; i >= 0; --i) {
        QListWidgetItem *entry = ui->downloadedTable->item(i);
        auto *row = qobject_cast<DownloadedOperateWd *>(ui->downloadedTable->itemWidget(entry));
        if (row && row->fileId() == item->fileId) {
            ui->downloadedTable->removeItemWidget(entry);
            delete ui->downloadedTable->takeItem(i);
        } else if (!entry->isHidden()) {
            otherShown = true;
        }
    }
    if (!otherShown)
        showSearchResult(m_filtering, m_searchText.trimmed());
    refresh();
}

void DownloadedWd::refresh()
{
    const int count = ui->downloadedTable->count();
    ui->downloaded_guide_widget->setVisible(count == 0);
    ui->downloaded_widget->setVisible(count > 0);
    ui->downloaded_bottom->setVisible(count > 0);
    ui->label_itemCount->setText(QString::number(count));
    const QList<DownloadedOperateWd *> all = rows();
    for (int i = 0; i < all.size(); ++i)
        all.at(i)->setIndexText(QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0')));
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

void DownloadedWd::filter(const QString &text)
{
    const QString wanted = text.trimmed().toLower();
    m_filtering = !wanted.isEmpty();
    bool anyShown = false;
    for (int i = 0; i < ui->downloadedTable->count(); ++i) {
        QListWidgetItem *entry = ui->downloadedTable->item(i);
        const bool match = entry->data(TitleRole).toString().toLower().contains(wanted);
        entry->setHidden(!match);
        anyShown = anyShown || (match && ui->downloadedTable->itemWidget(entry));
    }
    showSearchResult(!anyShown, text.trimmed());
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
        return;
    }
    QWidget::changeEvent(event);
}
