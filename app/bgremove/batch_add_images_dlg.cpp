/*
 * Collects images for a batch from the file chooser, a drop or addImages(), and checks them on a
 * worker thread. The paths go into m_chosenPaths, startRun() raises m_busy and starts the worker,
 * and threadCallbackFunc() sends each result to the GUI thread as a heap QImage whose text keys
 * carry the path and the verdict. The slots build tiles from these, keep row numbers and buttons
 * in step, and onStart() hands over the valid paths. Row 0 of the list is the "add" tile, so image
 * tiles start at row 1. While m_busy is set the path lists belong to the worker.
 */
#include "bgremove/batch_add_images_dlg.h"

#include "ui_batch_add_images_dlg.h"

#include "analytics/ganalytics.h"
#include "backends/cacheimagefile.h"
#include "backends/removebg.h"
#include "bgremove/thumbnail_wd.h"
#include "bgremove/thumbnailinfo_wd.h"
#include "dialogs/messagedialog.h"
#include "media/image_utils.h"
#include "shell/backendlink/user.h"
#include "shell/settings/imagesetting.h"
#include "shell/settings/product.h"
#include "shell/settings/storagepath.h"
#include "shell/widgets/loadingwd.h"
#include "shell/widgets/shell_utils.h"
#include "shell/widgets/std_icon_txt_wd.h"
#include "shell/widgets/stdcustomfiledialog.h"
#include "start_folder.h"
#include "utils.h"

#include <QApplication>
#include <QDirIterator>
#include <QDragEnterEvent>
#include <QFileInfo>
#include <QImage>
#include <QKeyEvent>
#include <QListWidget>
#include <QMimeData>
#include <QScrollBar>
#include <QTimer>
#include <QUrl>

namespace {

// 40 * 1024 * 1024. The test is "greater than", so a file of exactly this size still passes.
constexpr qint64 kMaxFileBytes = 41943040; // 40 MB
// Limit for each side on its own: 9999 x 9999 passes, 10000 x 10 does not.
constexpr int kMaxSide = 9999;
const char kImageFilter[] = "(*.jpg *.jpeg *.png *.bmp *.webp *.tif *.tiff *.heic *.psd *.raw *.svg )";

// Upper bounds are inclusive: 5 falls into "0_5", 6 into "6_10", and 51 or more into the
// open-ended "50_".
QString sizeBucketEvent(int count)
{
    if (count <= 5)
        return QStringLiteral("batch_cutout_import_0_5");
    if (count <= 10)
        return QStringLiteral("batch_cutout_import_6_10");
    if (count <= 20)
        return QStringLiteral("batch_cutout_import_11_20");
    if (count <= 30)
        return QStringLiteral("batch_cutout_import_21_30");
    if (count <= 40)
        return QStringLiteral("batch_cutout_import_31_40");
    if (count <= 50)
        return QStringLiteral("batch_cutout_import_41_50");
    return QStringLiteral("batch_cutout_import_50_");
}

// One usable entry is enough to accept the drag; the worker sorts out the rest. toLocalFile() is
// empty for addresses that are not local files, so a link dragged from a browser does not count.
bool dragHasUsablePath(const QMimeData* data)
{
    if (!data->hasUrls())
        return false;
    for (const QUrl& url : data->urls()) {
        const QString path = url.toLocalFile();
        if (!path.isEmpty() && (QFileInfo(path).isDir() || is_supported_image_file(path)))
            return true;
    }
    return false;
}

} // namespace

Batch_add_images_dlg::Batch_add_images_dlg(QWidget* parent)
    : BaseDialog(parent, true)
    , ui(new Ui::Batch_add_images_dlg)
    , m_thread(new Stdthread)
{
    // A pop-up would close whenever the file dialog it opens takes a click.
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setWindowModality(Qt::ApplicationModal);
    showCaption(false);
    enableCaptionCanMove(true);
    setCaptionHeight(44);
    // The form is built inside the base dialog's frame, not on the dialog itself, so
    // retranslateUi() has to be given the same widget.
    ui->setupUi(m_pMainFrame);
    useFrameSize();
    setBorderRadius(16);
    setAcceptDrops(true);

    m_addTile = new std_icon_txt_wd;
    m_addTile->setObjectName(QStringLiteral("add_btn"));
    m_addTile->setFixedSize(m_thumbSize);
    m_addTile->setWordWrap(true);
    m_addTile->setIcon(QStringLiteral(":/image/bg_remove/add.png"), QStringLiteral(":/image/bg_remove/add.png"));
    m_addTile->setNormalStyle(QStringLiteral("QWidget#add_wd{background: #FFFFFF;border: 1px solid #128CF1;}"
                                             "QWidget#add_wd:hover{background: #EFF7FF;border: 1px solid #128CF1;}"));
    m_addTile->setTextStyle(QStringLiteral("color:#128CF1;font-size:12px;"), QStringLiteral("color:#128CF1;font-size:12px;"));
    // This item becomes row 0 and stays there. reset(), onCloseThumbnail() and onStart() start
    // from row 1 because of it, so nothing may be inserted above it.
    auto* addItem = new QListWidgetItem(ui->thums_list);
    addItem->setSizeHint(m_thumbSize);
    addItem->setFlags(Qt::ItemIsEnabled);
    ui->thums_list->setItemWidget(addItem, m_addTile);

    QListWidget* list = ui->thums_list;
    list->setViewMode(QListView::IconMode);
    list->setMovement(QListView::Static);
    list->setFlow(QListView::LeftToRight);
    list->setWrapping(true);
    list->setResizeMode(QListView::Adjust);
    list->setSpacing(6);
    list->setSelectionMode(QAbstractItemView::NoSelection);
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    list->verticalScrollBar()->setSingleStep(5);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    connect(m_addTile, &std_icon_txt_wd::sclicked, this, &Batch_add_images_dlg::onAddImages);
    // The worker emits this signal and the two others it uses, while the dialog lives on the GUI
    // thread. The automatic connection therefore queues them, and the slots may touch widgets.
    connect(this, &Batch_add_images_dlg::sCreateThumbnail, this, &Batch_add_images_dlg::onCreateThumbnail);
    connect(this, &Batch_add_images_dlg::sFinishCreateThumbnails, this, &Batch_add_images_dlg::onFinishCreateThumbnails);
    connect(ui->start_btn, &QPushButton::clicked, this, &Batch_add_images_dlg::onStart);
    connect(ui->cancle_btn, &QPushButton::clicked, this, &Batch_add_images_dlg::onCancle);
    connect(this, &Batch_add_images_dlg::sShowLimit, this, &Batch_add_images_dlg::onShowLimit);
    connect(ui->clearBtn, &QPushButton::clicked, this, &Batch_add_images_dlg::onClear);

    m_thread->setRunClass(this);
    ui->max_lab->setText(QStringLiteral("/%1").arg(maxImages));
    ui->start_btn->setEnabled(false);
    ui->clearBtn->setEnabled(false);
    updateTexts();
}

// The order matters: the worker walks the path lists that reset() empties, so it must have ended
// first, and reset() still needs ui.
Batch_add_images_dlg::~Batch_add_images_dlg()
{
    m_thread.reset(); // asks the run to end and waits for it
    reset();
    delete ui;
}

void Batch_add_images_dlg::updateTexts()
{
    m_addTile->setText(tr("Add File(s)"));
    ui->label_3->setText(RemoveBg::instance()->homeType == RemoveBg::ChangeBackground ? tr("Batch Background Changer")
                                                                                      : tr("Batch Background Remover"));
}

void Batch_add_images_dlg::showValidCount()
{
    ui->count_lab->setText(QString::number(m_validCount.load()));
}

// Runs on the GUI thread and leaves count_lab alone; callers that need the label at zero set it
// themselves.
void Batch_add_images_dlg::reset()
{
    m_chosenPaths.clear();
    m_folders.clear();
    m_folderImages.clear();
    // Counts down because takeItem() shifts the later rows up, and stops at 1 to keep the "add"
    // tile.
    for (int row = ui->thums_list->count() - 1; row >= 1; --row)
        delete ui->thums_list->takeItem(row);
    m_validCount = 0;
    ui->start_btn->setEnabled(false);
    ui->clearBtn->setEnabled(false);
}

void Batch_add_images_dlg::showLoading()
{
    if (!m_loading)
        m_loading = new LoadingWd(this);
    // Covers the whole dialog, above the tiles and buttons, until onFinishCreateThumbnails()
    // deletes it.
    m_loading->setGeometry(rect());
    m_loading->show();
    m_loading->raise();
}

void Batch_add_images_dlg::addImages(QStringList paths)
{
    // Refused while a run is under way, since the worker is iterating over m_chosenPaths.
    if (m_busy || paths.isEmpty())
        return;
    m_chosenPaths += paths;
    startRun();
}

void Batch_add_images_dlg::startRun()
{
    // Raised before the delayed start, so a second choice within the half second is already turned
    // away.
    m_busy = true;
    showLoading();
    User::instance()->checkAutoLogin();
    // The event loop keeps running during the delay, so the loading cover can be painted. With the
    // dialog as context, the timer dies with it.
    QTimer::singleShot(500, this, [this]() { m_thread->start(QThread::InheritPriority); });
}

void Batch_add_images_dlg::onAddImages()
{
    const QString folder = start_folder(ImageSetting::instance()->getOpenDir(), StoragePath::instance()->moviesPath());
    if (m_busy)
        return;
    m_chosenPaths.clear();
    StdCustomFileDialog dialog(QApplication::activeWindow(), tr("Choose"), folder,
                               tr("Image Files") + QLatin1String(kImageFilter));
    dialog.setFileMode(QFileDialog::ExistingFiles);
    // A drop onto this dialog while the chooser is open closes the chooser with dropAccepted set.
    // That ends exec() without acceptance, yet the selection still counts.
    const bool accepted = dialog.exec() == QDialog::Accepted;
    const QStringList chosen = dialog.selectedFiles();
    if ((!accepted && !dialog.dropAccepted) || chosen.isEmpty())
        return;
    m_chosenPaths = chosen;
    ImageSetting::instance()->setOpenDir(file_dir(chosen.first()));
    startRun();
}

// Works in two passes on the worker thread: first each chosen folder and its subfolders, then the
// images in each of them. Files chosen directly are skipped here, as they are already in
// m_chosenPaths.
void Batch_add_images_dlg::collectFolderImages()
{
    m_folders.clear();
    m_folderImages.clear();
    for (const QString& path : qAsConst(m_chosenPaths)) {
        if (!QFileInfo(path).isDir())
            continue;
        m_folders.append(path);
        // Links are neither listed nor followed: a loop of links cannot trap the walk.
        QDirIterator it(path, QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDirIterator::Subdirectories);
        while (it.hasNext())
            m_folders.append(QFileInfo(it.next()).absoluteFilePath());
    }
    const QStringList filters =
        QStringLiteral("*.svg;*.jpg;*.jpeg;*.png;*.bmp;*.webp;*.tif;*.tiff;*.heic;*.psd;*.raw").split(QLatin1Char(';'));
    // Name filters ignore case by default, so "A.JPG" matches "*.jpg". Images are sorted by name
    // within a folder, and the folders keep the order in which they were found.
    for (const QString& folder : qAsConst(m_folders)) {
        const QStringList names =
            QDir(folder).entryList(filters, QDir::Files | QDir::NoSymLinks, QDir::Name | QDir::IgnoreCase);
        for (const QString& name : names)
            m_folderImages.append(folder + QLatin1Char('/') + name);
    }
}

// The tile of a refused file: its message stands in for the name.
QImage* Batch_add_images_dlg::invalidImage(const QString& error)
{
    // One pixel is enough, as the image merely carries the text keys. The caller owns it, as with
    // a valid preview.
    auto* invalid = new QImage(1, 1, QImage::Format_ARGB32_Premultiplied);
    invalid->fill(Qt::black);
    invalid->setText(QStringLiteral("path"), error);
    invalid->setText(QStringLiteral("valid"), QStringLiteral("-1"));
    return invalid;
}

// Runs on the worker and returns a new image in either case: a preview marked "0", or a refusal
// marked "-1" with its message. Ownership goes with sCreateThumbnail to onCreateThumbnail(), which
// deletes it.
QImage* Batch_add_images_dlg::checkImage(const QString& path)
{
    const qint64 bytes = QFileInfo(path).size();
    // An oversized file is measured where it lies, not copied into the cache first.
    const QString cached = bytes > kMaxFileBytes ? path : to_cache_image_file(path, true);
    const QSize size = image_size(cached);
    // A later test overwrites an earlier message: a 50 MB picture of 12000 x 8000 is reported for
    // its resolution, not its file size.
    QString error;
    if (bytes == 0)
        error = tr("Invalid file.");
    if (bytes > kMaxFileBytes)
        error = tr("The file size exceeds 40MB.");
    if (size.width() > kMaxSide || size.height() > kMaxSide)
        error = tr("The image resolution is up to %1 x %2 px.").arg(kMaxSide).arg(kMaxSide);
    // Refused here as at the single cut-out, not by the cut-out later.
    const ToolLimits limits = RemoveBg::instance()->limits();
    // The minimum applies just when nothing else was wrong. An invalid size skips this test and is
    // left to the decoding check below.
    if (error.isEmpty() && size.isValid() && (size.width() < limits.minWidth || size.height() < limits.minHeight))
        error = tr("Invalid file.");
    if (!error.isEmpty())
        return invalidImage(error);
    // A picture that does not decode whole is refused as at the single cut-out.
    QImage preview;
    if (!image_decodes(cached) || !image_from_file(preview, cached, m_thumbSize))
        return invalidImage(tr("Invalid file."));
    // A heap copy, because the signal passes a pointer that must outlive this function.
    auto* valid = new QImage(preview);
    // The original path is what the tile keeps and onStart() commits; the cached file travels
    // under its own key.
    valid->setText(QStringLiteral("path"), path);
    valid->setText(QStringLiteral("destpath"), cached);
    valid->setText(QStringLiteral("valid"), QStringLiteral("0"));
    return valid;
}

void Batch_add_images_dlg::threadCallbackFunc()
{
    GAnalytics::instance()->sendEvent(QStringLiteral("batch_cutout_import"));
    collectFolderImages();
    // Folder images follow the directly chosen paths, which also fixes the order of tiles and of
    // the commit. The folders stay in the list and are skipped in the loop. Two files plus a
    // folder holding four images give 2 + 1 + 4 = 7 entries, reported as "6_10".
    m_chosenPaths += m_folderImages;
    GAnalytics::instance()->sendEvent(sizeBucketEvent(m_chosenPaths.size()));
    // A plain bool is enough: the worker writes it during the run, and the GUI thread reads it
    // after the queued finish signal.
    m_validAdded = false;
    for (const QString& path : qAsConst(m_chosenPaths)) {
        // Tested between images, so a stop request waits for the check in progress.
        if (m_thread->isStopped())
            break;
        // Refused files do not use up the limit. With 48 valid images present, a choice of five
        // good ones adds two and stops at the third; exactly 50 paths end the loop without the
        // message.
        if (m_validCount.load() >= maxImages) {
            emit sShowLimit();
            break;
        }
        if (!is_supported_image_file(path) || QFileInfo(path).isDir())
            continue;
        QImage* image = checkImage(path);
        if (!image)
            continue;
        if (image->text(QStringLiteral("valid")) == QLatin1String("0")) {
            // Raised before the emit, so the slot that adds the tile already shows a count that
            // includes it.
            ++m_validCount;
            m_validAdded = true;
        }
        emit sCreateThumbnail(image);
    }
    // Emitted after a stop or a reached limit too, because its slot is what removes the loading
    // cover and lowers m_busy. Being queued behind the thumbnails, it arrives after the last tile.
    emit sFinishCreateThumbnails();
}

void Batch_add_images_dlg::onCreateThumbnail(QImage* image)
{
    if (!image)
        return;
    showValidCount();
    auto* tile = new Thumbnail_wd;
    tile->setFixedSize(m_thumbSize);
    // Taken before the item is added, so it equals the row the tile will get: with just the "add"
    // tile present, count() is 1 and the first image gets index 1.
    tile->setIndex(ui->thums_list->count());
    ThumbnailInfo info;
    info.path = image->text(QStringLiteral("path"));
    info.valid = image->text(QStringLiteral("valid")).toInt();
    tile->setInfo(info);
    connect(tile->infoWidget(), &ThumbnailInfo_wd::sCloseThumbnail, this, &Batch_add_images_dlg::onCloseThumbnail);
    // The image is deleted at the end of this slot, so a receiver has to take what it needs during
    // the emit.
    emit tile->sLoadThumbnail(image);
    auto* item = new QListWidgetItem(ui->thums_list);
    item->setSizeHint(m_thumbSize);
    item->setFlags(Qt::ItemIsEnabled);
    ui->thums_list->setItemWidget(item, tile);
    delete image;
}

void Batch_add_images_dlg::onFinishCreateThumbnails()
{
    // A run that added nothing valid must not disable Start when earlier valid tiles are still
    // listed; then both buttons stay as they were. If Start was off, Clear depends on whether
    // refused tiles are there to remove.
    const bool startWasEnabled = ui->start_btn->isEnabled();
    if (ui->thums_list->count() > 1 && m_validAdded) {
        ui->start_btn->setEnabled(true);
        ui->clearBtn->setEnabled(true);
    } else if (!startWasEnabled) {
        ui->start_btn->setEnabled(false);
        ui->clearBtn->setEnabled(ui->thums_list->count() > 1);
    }
    showValidCount();
    delete m_loading;
    m_loading = nullptr;
    m_busy = false;
    QTimer::singleShot(1, this, [this]() { setFocus(); });
}

void Batch_add_images_dlg::onCloseThumbnail(int nIndex)
{
    QListWidget* list = ui->thums_list;
    // Row 0 is the "add" tile and cannot be closed.
    if (nIndex < 1 || nIndex >= list->count())
        return;
    auto* tile = qobject_cast<Thumbnail_wd*>(list->itemWidget(list->item(nIndex)));
    // Read before the item is deleted, since the verdict is stored in the tile. A refused tile was
    // never counted.
    if (tile && tile->info().valid == 0) {
        --m_validCount;
        showValidCount();
    }
    delete list->takeItem(nIndex);
    list->update();
    // Later tiles have moved up one row and need new indices: after closing 2 of 1 to 4, the old 3
    // and 4 become 2 and 3. With stale numbers the next close would remove the wrong tile.
    for (int row = nIndex; row < list->count(); ++row) {
        auto* moved = qobject_cast<Thumbnail_wd*>(list->itemWidget(list->item(row)));
        if (!moved)
            continue;
        if (row == nIndex)
            moved->setInfoVisible(true); // it has slid under the pointer
        moved->setIndex(row);
    }
    // Refused tiles may remain, so Clear stays usable while Start goes off.
    if (m_validCount.load() == 0) {
        ui->start_btn->setEnabled(false);
        ui->clearBtn->setEnabled(list->count() > 1);
    }
}

void Batch_add_images_dlg::onClear()
{
    QListWidget* list = ui->thums_list;
    // Goes down to row 0, where the cast fails for the "add" tile and so spares it. Counting down
    // keeps the rows still to be visited valid.
    for (int row = list->count() - 1; row >= 0; --row) {
        auto* tile = qobject_cast<Thumbnail_wd*>(list->itemWidget(list->item(row)));
        if (!tile)
            continue;
        if (tile->info().valid == 0)
            --m_validCount;
        delete list->takeItem(row);
    }
    showValidCount();
    if (m_validCount.load() == 0) {
        ui->start_btn->setEnabled(false);
        ui->clearBtn->setEnabled(false);
    }
    list->update();
}

void Batch_add_images_dlg::onStart()
{
    hide();
    QStringList files;
    QListWidget* list = ui->thums_list;
    // The paths have to be copied out before reset() deletes the tiles that hold them. Refused
    // tiles are left out.
    for (int row = 1; row < list->count(); ++row) {
        auto* tile = qobject_cast<Thumbnail_wd*>(list->itemWidget(list->item(row)));
        if (tile && tile->info().valid == 0)
            files.append(tile->info().path);
    }
    reset();
    // Sent after reset(), so receivers find the dialog hidden and already empty. With no valid
    // tile nothing is sent.
    if (!files.isEmpty())
        emit sCommitImages(files);
    ui->count_lab->setText(QStringLiteral("0"));
}

// sCancle goes out last, when the dialog is already emptied and hidden.
void Batch_add_images_dlg::onCancle()
{
    reset();
    hide();
    ui->count_lab->setText(QStringLiteral("0"));
    emit sCancle();
}

// Reached through sShowLimit because the worker must not open a window itself.
void Batch_add_images_dlg::onShowLimit()
{
    MessageDialog::information(
        QObject::tr("You can process up to %1 files simultaneously.If you have additional files to upload, please "
                    "<u>contact us</u> for assistance.")
            .arg(maxImages),
        QUrl(product::supportMailUrl()), this);
}

void Batch_add_images_dlg::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        return; // only Start and Cancel close the dialog
    BaseDialog::keyPressEvent(event);
}

void Batch_add_images_dlg::dragEnterEvent(QDragEnterEvent* event)
{
    // The later call wins: ignore() takes back the acceptance when no entry is usable.
    event->acceptProposedAction();
    if (!dragHasUsablePath(event->mimeData()))
        event->ignore();
}

// Nothing to undo, as dragEnterEvent() changes no state of the dialog.
void Batch_add_images_dlg::dragLeaveEvent(QDragLeaveEvent*)
{
}

void Batch_add_images_dlg::dropEvent(QDropEvent* event)
{
    const QList<QUrl> urls = event->mimeData()->hasUrls() ? event->mimeData()->urls() : QList<QUrl>();
    // With the file chooser open, the drop ends the chooser instead of starting a run;
    // onAddImages() then carries on from dropAccepted.
    if (StdCustomFileDialog* dialog = StdCustomFileDialog::currentInstance()) {
        dialog->dropAccepted = !urls.isEmpty();
        dialog->close();
        return;
    }
    if (urls.isEmpty() || m_busy)
        return;
    m_chosenPaths.clear();
    // Replaces the earlier choice. Folders go in as they are, and the worker expands them.
    for (const QUrl& url : urls)
        m_chosenPaths.append(url.toLocalFile());
    startRun();
}

void Batch_add_images_dlg::showEvent(QShowEvent* event)
{
    User::instance()->checkAutoLogin();
    centerWindow(false);
    BaseDialog::showEvent(event);
}

void Batch_add_images_dlg::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        // Puts the form's own texts back, so updateTexts() has to follow: it sets the title that
        // depends on homeType and the "add" tile, which the form does not know.
        ui->retranslateUi(m_pMainFrame);
        updateTexts();
        return;
    }
    BaseDialog::changeEvent(event);
}
