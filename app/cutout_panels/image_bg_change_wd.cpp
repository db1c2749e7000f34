/*
 * Runs a side panel that offers plain colours, sample photos and a web photo search, and reports
 * the choice through sBgColorChange or sItemClicked. A search goes from startSearch to the client,
 * whose answer onGetImageListResult turns into one download task per url; finished thumbnails come
 * back through onTaskCompleted and become cells. A single-shot timer watches the page and offers a
 * retry. Photo records are raw pointers: a cell's record is freed with its row, the others by
 * freeUnshownRecords, which therefore has to run before the search list is cleared.
 */
#include "cutout_panels/image_bg_change_wd.h"

#include "ui_image_bg_change_wd.h"

#include "backends/downloadtask.h"
#include "backends/photodata.h"
#include "backends/unsplashapi.h"
#include "cutout_panels/photolistitem.h"
#include "shell/home/imageonefeedbackdialog.h"
#include "shell/widgets/qeleventfilter.h"
#include "shell/widgets/shell_utils.h"
#include "widgets/childconnections.h"
#include "widgets/stdloading.h"

#include <analytics/ganalytics.h>
#include <media/image_utils.h>
#include <service_endpoints.h>

#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QMutexLocker>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QThreadPool>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>

namespace {

// The rating row as the form has it, for a one- or two-line question.
const int kFaceRowHeight = 40;

// Starts with "&", so it fits only urls that already carry a query. onTaskCompleted adds the same
// suffix to find the url a finished download belongs to, so both uses have to stay equal.
const char kThumbSuffix[] = "&w=72&h=72&fit=clamp";
const char kDefaultEvent[] = "default";
constexpr int kSearchWatchMs = 10000;
// As many threads as photos on a page, so a full page can download at once.
constexpr int kPoolThreads = 15;
constexpr int kPerPage = 15;
constexpr int kColumns = 6;
constexpr int kSampleCount = 16;

// The columns are style sheet text. The value is also the string sent with sBgColorChange and the
// key that setIdPhotoColors filters by.
struct PaletteEntry
{
    const char* value;
    const char* border;
    const char* disabledFill;
    const char* disabledBorder;
};

// The two special entries draw themselves; their other columns are fillers.
const PaletteEntry kPalette[] = {
    {"#default", "#DDE6EE", " ", "rgba(221, 230, 238, 0.5)"},
    {"#FFFFFF", "#DDE6EE", "rgba(255, 255, 255, 0.5)", "rgba(221, 230, 238, 0.5)"},
    {"#D9D9D9", "#CFCFCF", "rgba(217, 217, 217, 0.5)", "rgba(207, 207, 207, 0.5)"},
    {"#737373", "#696969", "rgba(115, 115, 115, 0.5)", "rgba(105, 105, 105, 0.5)"},
    {"#000000", "#000000", "rgba(0, 0, 0, 0.5)", "rgba(0, 0, 0, 0.5)"},
    {"#4E83FD", "#4379F6", "rgba(78, 131, 253, 0.5)", "rgba(67, 121, 246, 0.5)"},
    {"#2196F3", "#188CE9", "rgba(33, 150, 243, 0.5)", "rgba(24, 140, 233, 0.5)"},
    {"#5BB1FF", "#50A5F2", "rgba(91, 177, 255, 0.5)", "rgba(80, 165, 242, 0.5)"},
    {"#00BCD4", "#00B5CC", "rgba(0, 188, 212, 0.5)", "rgba(0, 181, 204, 0.5)"},
    {"#004AAD", "#00439C", "rgba(0, 74, 173, 0.5)", "rgba(0, 67, 156, 0.5)"},
    {"#009688", "#00887B", "rgba(0, 150, 136, 0.5)", "rgba(0, 136, 123, 0.5)"},
    {"#4CAF50", "#46A449", "rgba(76, 175, 80, 0.5)", "rgba(70, 164, 73, 0.5)"},
    {"#CDDC39", "#C4D234", "rgba(205, 220, 57, 0.5)", "rgba(196, 210, 52, 0.5)"},
    {"#FFEB3B", "#F8E43A", "rgba(255, 235, 59, 0.5)", "rgba(248, 228, 58, 0.5)"},
    {"#FF9800", "#ED8F04", "rgba(255, 152, 0, 0.5)", "rgba(237, 143, 4, 0.5)"},
    {"#FF3131", "#ED2C2C", "rgba(255, 49, 49, 0.5)", "rgba(237, 44, 44, 0.5)"},
    {"#FF5757", "#F44848", "rgba(255, 87, 87, 0.5)", "rgba(244, 72, 72, 0.5)"},
    {"#F78DA7", "#ED809B", "rgba(247, 141, 167, 0.5)", "rgba(237, 128, 155, 0.5)"},
    {"#7F3BF5", "#7532EA", "rgba(127, 59, 245, 0.5)", "rgba(117, 50, 234, 0.5)"},
    {"#custom", "#DDE6EE", " ", "rgba(221, 230, 238, 0.5)"},
};

// Entries are compared as strings with the palette's values, so the spelling, case included, has
// to match a value in kPalette or the button stays hidden.
const QStringList& idPhotoColors()
{
    static const QStringList colors{"#default", "#FFFFFF", "#2196F3", "#5BB1FF", "#FF3131", "#FF5757", "#custom"};
    return colors;
}

const char kSharedStates[] = "QPushButton:checked{border:2px solid #128CF1;}"
                             "QPushButton:hover{border:2px solid #71BAF7;}"
                             "QPushButton:checked:disabled{border:2px solid rgba(18, 140, 241, 0.5);}";

QString plainButtonStyle(const QString& fill, const QString& border, const QString& disabledFill,
                         const QString& disabledBorder)
{
    // The four-argument arg() fills all places in one pass, so a "%" inside a colour string would
    // not be taken for another place.
    return QStringLiteral("QPushButton{background:%1;border:1px solid %2;border-radius:4px;}"
                          "QPushButton:disabled{background:%3;border:1px solid %4;}")
               .arg(fill, border, disabledFill, disabledBorder)
           + QLatin1String(kSharedStates);
}

QString specialButtonStyle(const QString& name)
{
    return QStringLiteral("QPushButton#%1{background:#FFFFFF;border:1px solid #DDE6EE;border-radius:4px;}").arg(name)
           + QLatin1String(kSharedStates);
}

// Maps the 16 samples by index: 0 to 4 product, 5 to 9 wood, 10 to 12 plant, 13 to 15 shadow. A
// sample added at the end would count as shadow.
QString sampleEventName(int i)
{
    if (i <= 4)
        return QStringLiteral("cutout_BG_module_product");
    if (i <= 9)
        return QStringLiteral("cutout_BG_module_wood");
    if (i <= 12)
        return QStringLiteral("cutout_BG_module_plant");
    return QStringLiteral("cutout_BG_module_shadow");
}

// The item holds a bare pointer and does not own the record; a null item or one without data gives
// null.
PhotoData* recordOf(const QListWidgetItem* item)
{
    return item ? item->data(Qt::UserRole).value<PhotoData*>() : nullptr;
}

void sendUsageEvent(const QString& name)
{
    GAnalytics::instance()->sendEvent(name);
}

} // namespace

image_bg_change_wd::image_bg_change_wd(QWidget* parent)
    : QWidget(parent)
    , eventName(QLatin1String(kDefaultEvent))
    , ui(new Ui::image_bg_change_wd)
{
    PhotoData::registerMetaType();
    PhotoListItem::registerMetaType();
    ui->setupUi(this);
    threadPool = new QThreadPool(this);

    loading = new StdLoading(ui->searchPage);
    loading->setObjectName(QStringLiteral("loading"));
    loading->setMaximumSize(24, 24);
    loading->resize(24, 24);
    loading->setMinDiameter(2);
    loading->setMaxDiameter(4);
    loading->start();
    noResultLab = new QLabel(ui->searchPage);
    noResultLab->setObjectName(QStringLiteral("noResultLab"));
    noResultLab->setStyleSheet(QStringLiteral("color:#5C5C5C;font-size:12px;font-weight:400;"));
    noResultLab->setFixedWidth(167);
    noResultLab->setAlignment(Qt::AlignCenter);
    noResultLab->setWordWrap(true);
    retryBtn = new QPushButton(ui->searchPage);
    retryBtn->setObjectName(QStringLiteral("retryBtn"));
    retryBtn->setFixedHeight(24);
    retryBtn->setCursor(Qt::PointingHandCursor);
    retryBtn->setStyleSheet(QStringLiteral(
        "QPushButton{border:none;border-radius:4px;padding:4px;color:#128CF1;background:#EFF7FF;}"
        "QPushButton:hover,QPushButton:checked{color:#FFFFFF;background:#128CF1;}"));
    updateSearchMessageTexts();

    searchTimer = new QTimer(this);
    searchTimer->setSingleShot(true);
    searchTimer->setInterval(kSearchWatchMs);
    // The animation was started once above; from here on the indicator is only shown and hidden.
    loading->hide();
    retryBtn->hide();
    noResultLab->hide();

    // Queued, so the palette is built when the event loop next runs. Until then colorButtons is
    // empty and colorsWd has no grid from here, which is why resetColorBtn and setIdPhotoColors
    // check for that and return.
    QMetaObject::invokeMethod(this, &image_bg_change_wd::initColorButtons, Qt::QueuedConnection);
    initListView(ui->listWidget);
    addSamplePhotos();
    initListView(ui->searchListWidget);

    ui->searchListWidget->hide();
    ui->noRelatedLab->show();
    // The same look as showSearchList(false): the label instead of the list, pushed down by the
    // top margin.
    ui->searchPage->layout()->setContentsMargins(0, 76, 18, 0);
    ui->searchBtn->setEnabled(false);
    ui->txtColseBtn->hide();
    ui->tabWidget->setCurrentIndex(tabIndex);
    ui->stackedWidget->setCurrentWidget(ui->bgPage);

    rateFilter = new QelEventFilter(this);
    ui->sadBtn->installEventFilter(rateFilter);
    ui->smileBtn->installEventFilter(rateFilter);
    setRateLook(ui->smileBtn, false);
    setRateLook(ui->sadBtn, false);
    ui->lineEdit->installEventFilter(this);

    initConnections();
    retranslateExtra();
}

image_bg_change_wd::~image_bg_change_wd()
{
    // The order matters: the search is stopped while the client and the pool exist, then the
    // records without a cell are freed while the list can still tell which ones have a cell, and
    // only then does the client go. The records with cells follow with their lists below.
    stopSearch(false);
    freeUnshownRecords();
    delete searchApi;
    // Running downloads cannot be cut short; the pool waits for them later.
    threadPool->setParent(nullptr);
    // Detached from this widget, the pool is not destroyed by the base destructor, which would
    // hold up the closing until the running downloads end.
    threadPool->deleteLater();
    clearPhotoList(ui->listWidget);
    clearPhotoList(ui->searchListWidget);
    pendingTasks.clear();
    // The rating button under the pointer gets its leave while the base destructor runs.
    disconnect_children(this);
    delete ui;
}

void image_bg_change_wd::initConnections()
{
    searchApi = new UnsplashApi(service_base_url(TeskService::ImageSearch) + QStringLiteral("/search/photos"));
    threadPool->setMaxThreadCount(kPoolThreads);

    // tabBarClicked comes from the user's clicks, not from setCurrentIndex, so tabIndex keeps the
    // tab that leaveSearch returns to.
    connect(ui->tabWidget, &QTabWidget::tabBarClicked, this, [this](int index) { tabIndex = index; });
    // Unlike stopSearch(true), closing the search this way keeps tabIndex, so the user lands on
    // the tab used before.
    connect(ui->txtColseBtn, &QPushButton::clicked, this, [this] {
        stopSearch(false);
        leaveSearch();
    });
    connect(ui->lineEdit, &QLineEdit::textChanged, this, &image_bg_change_wd::updateSearchButtons);
    // click() does nothing on a disabled button, so Enter in an empty field starts no search.
    connect(ui->lineEdit, &QLineEdit::returnPressed, ui->searchBtn, &QPushButton::click);
    connect(ui->searchBtn, &QPushButton::clicked, this, &image_bg_change_wd::startSearch);
    connect(searchApi, &UnsplashApi::sGetImageListResult, this, &image_bg_change_wd::onGetImageListResult);
    ui->searchListWidget->viewport()->installEventFilter(this);
    connect(ui->searchListWidget->verticalScrollBar(), &QScrollBar::actionTriggered, this,
            &image_bg_change_wd::onScrollAction);
    connect(searchTimer, &QTimer::timeout, this, &image_bg_change_wd::onSearchTimeout);
    connect(retryBtn, &QPushButton::clicked, this, &image_bg_change_wd::onRetryBtnTask);
    connect(ui->smileBtn, &QPushButton::toggled, this, &image_bg_change_wd::onSmileBtnToggled);
    connect(ui->sadBtn, &QPushButton::toggled, this, &image_bg_change_wd::onSadBtnToggled);
    connect(rateFilter, &QelEventFilter::sEnter, this, [this](QObject* o) { onRateHover(o, true); });
    connect(rateFilter, &QelEventFilter::sLeave, this, [this](QObject* o) { onRateHover(o, false); });
}

// Builds the buttons in palette order, six to a row: entry 6 opens the second row and the last
// one, entry 19, lands in row 3, column 1. The string lists grow in step with colorButtons, so one
// index fits them all. The first entry, "#default", starts as the checked one.
void image_bg_change_wd::initColorButtons()
{
    auto* grid = new QGridLayout(ui->colorsWd);
    grid->setContentsMargins(0, 16, 8, 0);
    grid->setSpacing(8);
    int i = 0;
    for (const PaletteEntry& entry : kPalette) {
        const QString value = QLatin1String(entry.value);
        colorNames << value;
        borderColors << QLatin1String(entry.border);
        disabledFills << QLatin1String(entry.disabledFill);
        disabledBorders << QLatin1String(entry.disabledBorder);

        auto* button = new QPushButton(ui->colorsWd);
        button->setFixedSize(32, 32);
        button->setCheckable(true);
        button->setCursor(Qt::PointingHandCursor);
        button->setProperty("color", value);
        if (value == QLatin1String("#default") || value == QLatin1String("#custom")) {
            const bool isDefault = value == QLatin1String("#default");
            // Set before the style, since specialButtonStyle selects the button by its object
            // name.
            button->setObjectName(QLatin1String(isDefault ? "defBtn" : "cusBtn"));
            button->setIcon(QIcon(QLatin1String(isDefault ? ":/image/mask.png" : ":/image/color.png")));
            button->setIconSize(QSize(24, 24));
            button->setStyleSheet(specialButtonStyle(button->objectName()));
        } else {
            button->setStyleSheet(plainButtonStyle(value, borderColors.last(), disabledFills.last(),
                                                   disabledBorders.last()));
        }
        grid->addWidget(button, i / kColumns, i % kColumns);
        connect(button, &QPushButton::clicked, this, &image_bg_change_wd::onColorsBtn);
        colorButtons << button;
        ++i;
    }
    currentColorBtn = colorButtons.first();
    currentColorBtn->setChecked(true);
}

void image_bg_change_wd::initListView(QListWidget* list)
{
    list->verticalScrollBar()->setStyleSheet(QStringLiteral(
        "QScrollBar:vertical{width:6px;background:transparent;border:none;}"
        "QScrollBar::handle:vertical{background:#D9D9D9;border-radius:1px;min-height:32px;}"
        "QScrollBar::add-line:vertical,QScrollBar::sub-line:vertical{height:0px;}"
        "QScrollBar::add-page:vertical,QScrollBar::sub-page:vertical{background:transparent;}"));
    list->setStyleSheet(QStringLiteral("QListWidget{border:none;background:transparent;}"
                                       "QListWidget::item:selected{background:transparent;}"));
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    list->verticalScrollBar()->setSingleStep(5);
    list->setDragEnabled(false);
    list->setDragDropMode(QAbstractItemView::NoDragDrop);
    list->setViewMode(QListView::IconMode);
    list->setFlow(QListView::LeftToRight);
    list->setWrapping(true);
    list->setMovement(QListView::Static);
    list->setResizeMode(QListView::Adjust);
    // Cells are 72 px, so the grid leaves 12 px between them.
    list->setGridSize(QSize(84, 84));
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void image_bg_change_wd::addSamplePhotos()
{
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/defaultPhoto/%1.jpg");
    for (int i = 0; i < kSampleCount; ++i) {
        auto* record = new PhotoData;
        record->id = QString::number(i);
        record->localFile = folder.arg(i);
        record->url = QString::number(i);
        record->local = true;
        record->eventName = sampleEventName(i);
        addPhotoItem(ui->listWidget, record);
    }
}

// Puts a record into the list as a row with its own cell. From here on the record belongs to that
// row and is freed by clearPhotoList, so the same record must not be added twice.
void image_bg_change_wd::addPhotoItem(QListWidget* list, PhotoData* record)
{
    auto* item = new QListWidgetItem(list);
    item->setFlags(item->flags() & ~Qt::ItemIsDragEnabled);
    item->setData(Qt::UserRole, QVariant::fromValue(record));
    item->setSizeHint(QSize(72, 72));
    auto* cell = new PhotoListItem;
    cell->setFixedSize(72, 72);
    cell->setPhotoData(record, QSize(70, 70));
    list->setItemWidget(item, cell);
    connect(cell, &PhotoListItem::selected, this, &image_bg_change_wd::onItemSelected);
    // Another cell may open a new row, so the indicator is moved to the place that fits the new
    // count.
    if (list == ui->searchListWidget)
        showLoading();
}

void image_bg_change_wd::deselect()
{
    if (!selectedItem)
        return;
    selectedItem->updateSelectedStyle(false);
    selectedItem->setSelected(false);
    selectedItem = nullptr;
}

// Frees rows, cells and records together. The selection is dropped first because selectedItem may
// point to a cell about to be deleted; this also lets go of a selection made in the other list.
void image_bg_change_wd::clearPhotoList(QListWidget* list)
{
    deselect();
    // From the end, so that taking a row does not shift those still to come. takeItem only hands
    // the item over, hence the delete.
    for (int row = list->count() - 1; row >= 0; --row) {
        // The cell goes before its record: a cell the list would only
        // schedule for deletion could still load a thumbnail of a freed record.
        QListWidgetItem* item = list->item(row);
        delete list->itemWidget(item);
        delete recordOf(item);
        delete list->takeItem(row);
    }
    selectedItem = nullptr;
}

// Has to run while the search list still has its rows. After clearPhotoList no record would count
// as shown, and those just freed with their cells would be deleted a second time.
void image_bg_change_wd::freeUnshownRecords()
{
    // The client only refers to its records; those that became cells go with them.
    QSet<PhotoData*> shown;
    for (int row = 0; row < ui->searchListWidget->count(); ++row)
        shown.insert(recordOf(ui->searchListWidget->item(row)));
    for (PhotoData* record : searchApi->photos()) {
        if (!shown.contains(record))
            delete record;
    }
    searchApi->clearResults();
}

QPushButton* image_bg_change_wd::getUploadBtn()
{
    auto* first = qobject_cast<PhotoListItem*>(ui->listWidget->itemWidget(ui->listWidget->item(0)));
    return first ? first->getUploadBtn() : nullptr;
}

// Setting the interval of a running QTimer starts it over, so a watch in progress gets the full
// new time.
void image_bg_change_wd::setSearchWatchInterval(int ms)
{
    searchTimer->setInterval(ms);
}

void image_bg_change_wd::clearPhotoSelection()
{
    eventName = QLatin1String(kDefaultEvent);
    deselect();
}

// Keeps the buttons exclusive by hand: the click has already checked the new button, so only the
// old one has to be unchecked. While the signal's receivers run, currentColorBtn still names the
// former choice.
void image_bg_change_wd::onColorsBtn()
{
    auto* button = qobject_cast<QPushButton*>(sender());
    if (!button)
        return;
    const QVariant color = button->property("color");
    if (button == currentColorBtn) {
        // A click on the checked button unchecked it; the choice stands and is sent again.
        button->setChecked(true);
        emit sBgColorChange(color.toString());
        return;
    }
    if (color.isValid())
        emit sBgColorChange(color.toString());
    if (currentColorBtn)
        currentColorBtn->setChecked(false);
    currentColorBtn = button;
}

// Sends no sBgColorChange, since setChecked does not emit clicked; a caller that needs the
// background changed too has to do that itself.
void image_bg_change_wd::resetColorBtn()
{
    if (colorButtons.isEmpty())
        return;
    if (currentColorBtn)
        currentColorBtn->setChecked(false);
    currentColorBtn = colorButtons.first();
    currentColorBtn->setChecked(true);
}

// Lays the wanted buttons out again without gaps. For an ID photo seven remain: six fill the first
// row and "#custom", at p = 6, opens the second. The buttons kept are unchecked, the current one
// too, while currentColorBtn stays as it was; resetColorBtn brings back a checked button.
void image_bg_change_wd::setIdPhotoColors(bool idPhoto)
{
    auto* grid = qobject_cast<QGridLayout*>(ui->colorsWd->layout());
    if (!grid)
        return;
    int p = 0;
    for (QPushButton* button : qAsConst(colorButtons)) {
        grid->removeWidget(button);
        if (!idPhoto || idPhotoColors().contains(button->property("color").toString())) {
            button->setChecked(false);
            grid->addWidget(button, p / kColumns, p % kColumns);
            button->show();
            ++p;
        } else {
            button->hide();
        }
    }
}

// Clears away the former search before asking for the first page: downloads stopped, records
// without cells freed, then the cells. Any selected photo is let go, a sample included.
void image_bg_change_wd::startSearch()
{
    stopSearch(false);
    deselect();
    freeUnshownRecords();
    clearPhotoList(ui->searchListWidget);
    UnsplashSearchParam param;
    param.query = ui->lineEdit->text();
    param.page = 1;
    param.perPage = kPerPage;
    param.lang = QStringLiteral("en");
    // stopSearch has just cancelled the client, so the flag is taken back before the new request.
    searchApi->setCancelled(false);
    searchFailed = false;
    updateNoRelatedText();
    searchApi->searchImages(param);
    ui->stackedWidget->setCurrentWidget(ui->searchPage);
    showSearchList(true);
    searchTimer->start();
    showLoading();
}

// Starts the downloads of one page of results. A failed or empty answer changes the view only when
// no cell is there yet; when a later page fails, the photos already listed stay.
void image_bg_change_wd::onGetImageListResult(bool ret)
{
    // This QMutex is not recursive, so nothing called under the lock may take it again;
    // stopSearch, for one, locks it itself.
    QMutexLocker locker(&mutex);
    const QStringList urls = searchApi->imageUrls();
    if (!ret || urls.isEmpty()) {
        locker.unlock();
        hideSearchState();
        if (ui->searchListWidget->count() == 0) {
            searchFailed = !ret;
            updateNoRelatedText();
            showSearchList(false);
        }
        return;
    }
    showSearchList(true);
    completedCount = 0;
    for (const QString& url : urls) {
        auto* task = new DownloadTask(url + QLatin1String(kThumbSuffix));
        pendingTasks.append(task);
        // Queued, so the slot runs in this widget's thread and not in the pool's, as it creates
        // cells.
        connect(task, &DownloadTask::taskCompleted, this, &image_bg_change_wd::onTaskCompleted, Qt::QueuedConnection);
        connect(this, &image_bg_change_wd::sReStart, task, &DownloadTask::onReStart);
        threadPool->start(task, 0);
    }
}

void image_bg_change_wd::onTaskCompleted(QString url, QString fileName)
{
    QMutexLocker locker(&mutex);
    auto* task = qobject_cast<DownloadTask*>(sender());
    // sender() is null once the task is gone, so dead pointers are dropped along with the finished
    // task.
    pendingTasks.erase(std::remove_if(pendingTasks.begin(), pendingTasks.end(),
                                      [task](const QPointer<DownloadTask>& p) { return !p || p == task; }),
                       pendingTasks.end());
    const QStringList urls = searchApi->imageUrls();
    // A result from a former search matches no url of the current page and is ignored.
    for (const QString& u : urls) {
        if (u + QLatin1String(kThumbSuffix) != url)
            continue;
        // Counted before the file is checked, so a download that is no usable image still brings
        // the page to its end. With 15 urls the 15th result hides the indicator and stops the
        // watch.
        ++completedCount;
        PhotoData* record = searchApi->setPhotoFile(url, fileName);
        if (record && is_image_file(record->localFile)) {
            bool shown = false;
            for (int row = 0; row < ui->searchListWidget->count() && !shown; ++row)
                shown = recordOf(ui->searchListWidget->item(row)) == record;
            // A photo listed on two pages keeps its one cell: a record is freed once.
            if (!shown)
                addPhotoItem(ui->searchListWidget, record);
        }
        if (completedCount == urls.size()) {
            locker.unlock();
            hideSearchState();
            completedCount = 0;
            threadPool->clear();
        }
        // One result counts once, even if the page lists the same url twice.
        return;
    }
}

void image_bg_change_wd::onRetryBtnTask()
{
    QMutexLocker locker(&mutex);
    ++retryCount;
    searchTimer->start();
    retryBtn->hide();
    if (!pendingTasks.isEmpty())
        emit sReStart();
}

// Decides by the retries so far. At the default 10 seconds the first and second timeouts show the
// button, with retryCount at 0 and 1; after two clicks it is 2, and the third timeout gives up.
// The cells already there stay with the message below them, and an empty list gives way to the
// label.
void image_bg_change_wd::onSearchTimeout()
{
    if (retryCount > 1) {
        stopSearch(false);
        if (ui->searchListWidget->count() == 0) {
            showSearchList(false);
            return;
        }
        noResultLab->show();
    } else {
        retryBtn->show();
    }
    placeSearchMessages();
}

// Ends the watch, the request and the downloads, but leaves cells and records alone. With leave
// set it also goes back to the first tab and clears the search.
void image_bg_change_wd::stopSearch(bool leave)
{
    {
        QMutexLocker locker(&mutex);
        searchTimer->stop();
        loading->hide();
        retryBtn->hide();
        noResultLab->hide();
        retryCount = 0;
        if (!searchApi->isCancelled())
            searchApi->cancel();
        for (const QPointer<DownloadTask>& task : qAsConst(pendingTasks)) {
            if (!task)
                continue;
            // tryTake succeeds only for a task still waiting in the queue. One already started
            // runs on, and cutting its signal below keeps it from reporting.
            if (threadPool->tryTake(task)) {
                delete task.data(); // never started: nobody else frees it
                continue;
            }
            disconnect(task, &DownloadTask::taskCompleted, nullptr, nullptr);
        }
        pendingTasks.clear();
    }
    if (leave) {
        tabIndex = 0;
        leaveSearch();
    }
}

// Does not stop downloads itself, so callers run stopSearch first.
void image_bg_change_wd::leaveSearch()
{
    ui->lineEdit->clear();
    ui->lineEdit->clearFocus();
    freeUnshownRecords();
    clearPhotoList(ui->searchListWidget);
    showSearchList(true);
    updateSearchButtons();
    ui->tabWidget->setCurrentIndex(tabIndex);
    ui->stackedWidget->setCurrentWidget(ui->bgPage);
}

void image_bg_change_wd::updateSearchButtons()
{
    const bool active = ui->lineEdit->hasFocus() && !ui->lineEdit->text().isEmpty();
    ui->searchBtn->setEnabled(active);
    ui->txtColseBtn->setVisible(active);
}

void image_bg_change_wd::showSearchList(bool show)
{
    ui->searchListWidget->setVisible(show);
    ui->noRelatedLab->setVisible(!show);
    if (show)
        ui->searchPage->layout()->setContentsMargins(0, 0, 0, 0);
    else
        ui->searchPage->layout()->setContentsMargins(0, 76, 18, 0);
}

// Resets the watch and its messages without touching the request or the downloads, for a page that
// is finished or about to be asked for.
void image_bg_change_wd::hideSearchState()
{
    searchTimer->stop();
    loading->hide();
    retryBtn->hide();
    noResultLab->hide();
    retryCount = 0;
}

// Puts the indicator under the last row, counting three cells to a row and 78 px per row: 1 to 3
// cells give y = 102, 4 give 180, 15 give 414. If that is not above h, say 400, it sits on the
// page's bottom edge, 24 px being its own height. An empty list puts it at half height.
QPoint image_bg_change_wd::loadingPosition() const
{
    const int n = ui->searchListWidget->count();
    const int h = qMin(ui->searchListWidget->height(), ui->searchPage->height());
    const int r = (n - 1) / 3 * 78 + 102;
    const int x = ui->searchListWidget->width() / 2 - 10;
    int y = 0;
    if (n == 0)
        y = h / 2;
    else if (r < h)
        y = r;
    else
        y = ui->searchPage->height() - 24;
    return QPoint(x, y);
}

void image_bg_change_wd::showLoading()
{
    loading->show();
    loading->raise();
    loading->move(loadingPosition());
    placeSearchMessages();
}

// Skips hidden messages, so it has to be called again after one is shown, as onSearchTimeout does.
void image_bg_change_wd::placeSearchMessages()
{
    const int y = loadingPosition().y();
    for (QWidget* message : {static_cast<QWidget*>(retryBtn), static_cast<QWidget*>(noResultLab)}) {
        if (message->isVisible()) {
            message->raise();
            message->move((ui->searchPage->width() - message->width()) / 2, y);
        }
    }
}

void image_bg_change_wd::updateSearchMessageTexts()
{
    noResultLab->setText(tr("Currently no results found"));
    noResultLab->adjustSize();
    retryBtn->setText(tr("Retry"));
    retryBtn->setFixedWidth(retryBtn->fontMetrics().horizontalAdvance(retryBtn->text()) + 12);
}

// Asks for the next page. actionTriggered comes before the bar takes its new value, so the test
// passes when the list already stood at its end. A visible indicator means a page is still
// loading, and then nothing more is requested.
void image_bg_change_wd::onScrollAction()
{
    const QScrollBar* bar = ui->searchListWidget->verticalScrollBar();
    if (bar->value() != bar->maximum() || !loading || !loading->isHidden()
        || searchApi->nextPageUrl().isEmpty())
        return;
    // Before showLoading, because it hides the indicator as well.
    hideSearchState();
    showLoading();
    searchTimer->start();
    searchApi->nextPage();
}

void image_bg_change_wd::onItemSelected(PhotoListItem* item)
{
    if (!item || !item->photoData())
        return;
    deselect();
    item->updateSelectedStyle(true);
    item->setSelected(true);
    selectedItem = item;
    const PhotoData* record = item->photoData();
    const QString prefix = singleMode ? QString() : QStringLiteral("batch_");
    // Sample 3 gives "cutout_BG_module_product" for a single image and
    // "batch_cutout_BG_module_product" in batch mode. It is set before the signal, so receivers
    // can already read it.
    eventName = prefix + (record->local ? record->eventName : QStringLiteral("cutout_search_backgrounds"));
    emit sItemClicked(QVariant::fromValue(item->photoData()));
}

void image_bg_change_wd::setRateLook(QPushButton* button, bool highlighted)
{
    const bool smile = button == ui->smileBtn;
    const QString name = QLatin1String(smile ? ":/image/color/smile" : ":/image/color/sad");
    button->setIcon(QIcon(name + QLatin1String(highlighted ? "_checked.png" : ".png")));
    button->setIconSize(highlighted ? QSize(40, 40) : QSize(32, 32));
}

// A checked button keeps its highlighted look when the pointer leaves.
void image_bg_change_wd::onRateHover(QObject* watched, bool entered)
{
    auto* button = qobject_cast<QPushButton*>(watched);
    if (!isEnabled() || !button || button->isChecked())
        return;
    setRateLook(button, entered);
}

// Choosing one face unchecks the other, whose own slot then runs with false and only restores its
// look. The filter's flag is turned on again in resetRateBtns.
void image_bg_change_wd::onSmileBtnToggled(bool checked)
{
    rateFilter->active = false;
    setRateLook(ui->smileBtn, checked);
    if (checked)
        sendUsageEvent(QStringLiteral("cutout_rate_good"));
}

void image_bg_change_wd::onSadBtnToggled(bool checked)
{
    rateFilter->active = false;
    setRateLook(ui->sadBtn, checked);
    if (!checked)
        return;
    sendUsageEvent(QStringLiteral("cutout_rate_bad"));
    // exec() runs its own event loop and returns when the dialog closes, so the look and the usage
    // event are dealt with first.
    ImageOneFeedbackDialog dialog(this, QStringLiteral("bad"));
    dialog.exec();
}

void image_bg_change_wd::resetRateBtns()
{
    for (QPushButton* button : {ui->smileBtn, ui->sadBtn}) {
        // With signals on, unchecking would run the toggled slots; the look is therefore set by
        // hand below.
        const QSignalBlocker blocker(button);
        // Qt does not let the checked button of an exclusive group be unchecked, so the rule is
        // lifted for the moment.
        button->setAutoExclusive(false);
        button->setChecked(false);
        button->setAutoExclusive(true);
        setRateLook(button, false);
    }
    rateFilter->active = true;
}

bool image_bg_change_wd::eventFilter(QObject* watched, QEvent* event)
{
    // Only watches: the event goes on to its widget. With nothing to scroll, value and maximum are
    // equal, so the action triggered here passes the test in onScrollAction.
    if (watched == ui->searchListWidget->viewport() && event->type() == QEvent::Wheel) {
        const auto* wheel = static_cast<QWheelEvent*>(event);
        QScrollBar* bar = ui->searchListWidget->verticalScrollBar();
        // A first page too short to scroll still pages on a wheel-down.
        if (wheel->angleDelta().y() < 0 && !bar->isVisible())
            bar->triggerAction(QAbstractSlider::SliderToMaximum);
    } else if (watched == ui->lineEdit && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        // The filter sees the event before the field does, so the check waits until the focus
        // change has been handled.
        QTimer::singleShot(0, this, &image_bg_change_wd::updateSearchButtons);
    }
    return QWidget::eventFilter(watched, event);
}

void image_bg_change_wd::resizeEvent(QResizeEvent* event)
{
    if (loading && loading->isVisible())
        loading->move(loadingPosition());
    placeSearchMessages();
    QWidget::resizeEvent(event);
}

// A failed search is not an empty one: it says so, and that Search may be
// pressed again.
void image_bg_change_wd::updateNoRelatedText()
{
    const QString text = searchFailed ? tr("The search failed. Please search again.")
                                      : tr("No related backgrounds yet");
    const QFontMetrics noRelated(ui->noRelatedLab->font());
    const QString wrapped = wrap_text_to_width(text, ui->noRelatedLab->font(), ui->noRelatedLab->width());
    ui->noRelatedLab->setText(wrapped);
    // Room for at least two lines: text without a break still gets two, and two breaks make three.
    ui->noRelatedLab->setMinimumHeight(qMax(2, wrapped.count(QLatin1Char('\n')) + 1) * noRelated.lineSpacing());
}

// Sets the texts that need wrapping or measuring. It has to follow retranslateUi, which writes the
// form's plain texts again.
void image_bg_change_wd::retranslateExtra()
{
    updateNoRelatedText();
    const QFontMetrics feed(ui->label_feed->font());
    const QString rate = wrap_text_to_width(tr("Rate this result:"), ui->label_feed->font(), 102);
    ui->label_feed->setText(rate);
    // As tall as its lines, and its row with it, so no line is cut off.
    const int feedHeight = (rate.count(QLatin1Char('\n')) + 1) * feed.lineSpacing();
    ui->label_feed->setMinimumHeight(feedHeight);
    // With a line spacing of 16 px, two lines need 32 and the row stays at 40; three need 48 and
    // the row grows to that.
    ui->widget_face->setFixedHeight(qMax(kFaceRowHeight, feedHeight));
    updateSearchMessageTexts();
    placeSearchMessages();
}

void image_bg_change_wd::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        retranslateExtra();
        return;
    }
    QWidget::changeEvent(event);
}
