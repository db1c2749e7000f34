/*
 * Shows a record as a thumbnail, an upload page or a spinner, and reports presses on it.
 * setPhotoData() picks the page; for a record with a file, a short timer leads to
 * startThumbnailLoad(), a worker runs loadThumbnail() on a copy, and applyThumbnail() paints the
 * result back on the GUI thread. Mouse and selection handlers only swap the border style, guided
 * by m_selectedFlag and the enabled state.
 */
#include "cutout_panels/photolistitem.h"

#include "ui_photolistitem.h"

#include "backends/imagemagickapi.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QEvent>
#include <QFutureWatcher>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <QtConcurrent>

#include <memory>

namespace {

constexpr qint64 kPressDebounceMs = 500;
constexpr int kLoadDelayMs = 10;
// How far a scaled picture may exceed the target on either side before it is cut by centreCrop().
constexpr int kCropSlack = 10;

const char kNormalLook[] = "QLabel#photoLab{border:1px solid #EFEFEF;border-radius:4px;}"
                           "QLabel#photoLab:hover{border:2px solid #128CF1;border-radius:4px;}";
const char kSelectedLook[] = "QLabel#photoLab{border:2px solid #128CF1;border-radius:4px;}";

// The centred size x size part of image, cut by ImageMagick from 32-bit pixels.
QImage centreCrop(const QImage& image, QSize size)
{
    // Grayscale and palette images carry fewer bytes per pixel than the crop reads.
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32);
    // With 4 bytes per pixel the rows have no padding, so the block is tightly packed, as a reader
    // given only width and height expects. The bytes are copied.
    const QByteArray data(reinterpret_cast<const char*>(pixels.constBits()),
                          int(pixels.bytesPerLine() * pixels.height()));
    imageMagickApi magick;
    std::unique_ptr<QImage> cropped(magick.cropImage(data, unsigned(size.width()), unsigned(size.height()), true,
                                                     unsigned(pixels.width()), unsigned(pixels.height())));
    if (!cropped)
        return QImage();
    // Guarantees the exact target size, whatever size the crop came back with.
    return cropped->scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

} // namespace

PhotoListItem::PhotoListItem(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::PhotoListItem)
    , m_lastPressTime(QDateTime::currentMSecsSinceEpoch())
{
    ui->setupUi(this);
    ui->stackedWidget->setCurrentWidget(ui->photoPage);
    ui->closeBtn->hide();
    ui->loadingWd->setType(Loading_Rotate);
    ui->loadingWd->setMaximumSize(24, 24);
    ui->loadingWd->setMinDiameter(2);
    ui->loadingWd->setMaxDiameter(4);
    setPhotoLook(false);
}

PhotoListItem::~PhotoListItem()
{
    delete ui;
}

void PhotoListItem::registerMetaType()
{
    qRegisterMetaType<PhotoListItem*>("PhotoListItem *");
}

// The upload page of the stack is itself the button.
QPushButton* PhotoListItem::getUploadBtn() const
{
    return ui->uploadPage;
}

void PhotoListItem::setPhotoData(PhotoData* data, QSize size)
{
    if (!data)
        return;
    // Only the pointer is kept, so the record must still be alive when the delayed load copies it.
    m_photoData = data;
    if (data->id == QLatin1String("0")) {
        ui->stackedWidget->setCurrentWidget(ui->uploadPage);
        return;
    }
    // The spinner stays until setPhotoData() is called again with a record that has a file.
    if (data->localFile.isEmpty()) {
        ui->stackedWidget->setCurrentWidget(ui->LoadingPage);
        ui->loadingWd->start();
        return;
    }
    QTimer::singleShot(kLoadDelayMs, this, [this, size] { startThumbnailLoad(size); });
}

void PhotoListItem::startThumbnailLoad(QSize size)
{
    if (!m_photoData)
        return;
    if (m_photoData->local)
        ui->closeBtn->hide();
    // The worker gets a copy: the owner may free the record while it runs.
    const PhotoData copy = *m_photoData;
    // The watcher belongs to the cell and signals in its thread. If the cell goes first, no result
    // is delivered and the worker finishes on its own copy.
    auto* watcher = new QFutureWatcher<QImage>(this);
    connect(watcher, &QFutureWatcher<QImage>::finished, this,
            [this, watcher, size] { applyThumbnail(watcher, size); });
    watcher->setFuture(QtConcurrent::run([copy, size] { return loadThumbnail(copy, size); }));
}

// Touches no member, which lets it run off the GUI thread. Both sides of size must be above zero,
// as they are divisors. A file that cannot be read gives a null image, and the cell then stays
// transparent.
QImage PhotoListItem::loadThumbnail(const PhotoData& data, QSize size)
{
    QImageReader reader(data.localFile);
    const QImage image = reader.read();
    const int w = size.width();
    const int h = size.height();
    if (data.local)
        return image.scaled(w, h, Qt::IgnoreAspectRatio, Qt::FastTransformation);

    // The size that covers the target with the shorter side matched.
    int w2 = w;
    int h2 = h;
    // The factor is a whole number and at least 1, so small pictures are not enlarged here. For
    // 1200x800 into 100x100 it is 800 / 100 = 8, giving 150x100; 150 exceeds 110, so the sides are
    // cropped.
    if (image.width() > image.height()) {
        const int f = qMax(1, image.height() / h);
        w2 = int(double(image.width()) / f);
    } else {
        const int f = qMax(1, image.width() / w);
        h2 = int(double(image.height()) / f);
    }
    if (h2 > h + kCropSlack || w2 > w + kCropSlack)
        return centreCrop(image.scaled(w2, h2, Qt::IgnoreAspectRatio, Qt::FastTransformation), size);
    // The result may be larger than size on one side; applyThumbnail() draws it from the top left
    // and the overflow falls outside.
    return image.scaled(w, h, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
}

void PhotoListItem::applyThumbnail(QFutureWatcher<QImage>* watcher, QSize size)
{
    // Pixmaps are made here: X11 allows them on the GUI thread only.
    const QPixmap thumbnail = QPixmap::fromImage(watcher->result());
    QPixmap rounded(size);
    rounded.fill(Qt::transparent);
    {
        // The block ends the painter before the pixmap is handed to the label.
        QPainter painter(&rounded);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        QPainterPath clip;
        clip.addRoundedRect(QRectF(0, 0, size.width(), size.height()), 4, 4);
        painter.setClipPath(clip);
        painter.drawPixmap(0, 0, thumbnail);
    }
    ui->photoLab->setPixmap(rounded);
    ui->stackedWidget->setCurrentWidget(ui->photoPage);
    ui->loadingWd->stop();
    watcher->disconnect(this);
    // Deleted later, because this runs inside the watcher's own signal.
    watcher->deleteLater();
}

void PhotoListItem::updateSelectedStyle(bool on)
{
    if (isEnabled())
        setPhotoLook(on);
}

void PhotoListItem::setPhotoLook(bool selectedLook)
{
    ui->photoLab->setStyleSheet(QLatin1String(selectedLook ? kSelectedLook : kNormalLook));
}

void PhotoListItem::mousePressEvent(QMouseEvent* event)
{
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    // Only an accepted press restarts the wait. After one at 600 ms, a press at 900 is ignored and
    // one at 1200 counts. The constructor sets the time too, so a new cell ignores its first half
    // second.
    if (now - m_lastPressTime > kPressDebounceMs) {
        emit selected(this);
        if (isEnabled())
            setPhotoLook(true);
        m_lastPressTime = now;
    }
    QWidget::mousePressEvent(event);
}

void PhotoListItem::enterEvent(QEvent* event)
{
    if (isEnabled())
        setPhotoLook(true);
    QWidget::enterEvent(event);
}

void PhotoListItem::leaveEvent(QEvent* event)
{
    // A selected cell keeps its blue border when the mouse leaves.
    if (!m_selectedFlag && isEnabled())
        setPhotoLook(false);
    QWidget::leaveEvent(event);
}

void PhotoListItem::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        return;
    }
    QWidget::changeEvent(event);
}
