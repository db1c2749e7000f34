/*
 * Shows one image centred in the widget and lays a ContainerWd exactly over it, so that overlay
 * items sit on the picture. setImage() only notes the path; the file is loaded in fitImage(),
 * which runs from resizeEvent(). The item methods pass straight through to the container, so they
 * work even while no image is shown.
 */
#include "video/pages/addimagemarkwd.h"

#include "video/overlay/containerwd.h"
#include "media/image_utils.h"

#include <QGraphicsDropShadowEffect>
#include <QGuiApplication>
#include <QLabel>
#include <QResizeEvent>
#include <QScreen>

namespace {

// What the page around the canvas takes from the screen: the image is never
// loaded larger than the room left for it.
const QSize kPageChrome(464, 204);
const QSize kImageMargin(24, 24);

} // namespace

AddImageMarkWd::AddImageMarkWd(QWidget* parent)
    : QWidget(parent)
{
    background = new QWidget(this);
    background->setStyleSheet(QStringLiteral("background-color: rgb(249,249,249)"));
    label = new QLabel(this);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QStringLiteral("background-image: url(:/image/image_bg_mask.svg);"));
    auto* shadow = new QGraphicsDropShadowEffect(label);
    shadow->setColor(Qt::gray);
    shadow->setBlurRadius(8);
    shadow->setOffset(0, 0);
    label->setGraphicsEffect(shadow);
    // Created after the label, so it is stacked above it and covers the picture.
    container = new ContainerWd(this);
    container->regionDrawingEnabled = false;
    container->show();
    connect(container, &ContainerWd::sWidgetCount, this, &AddImageMarkWd::sWidgetCount);
    connect(container, &ContainerWd::sOpenFile, this, &AddImageMarkWd::sOpenFile);
    setAcceptDrops(false);
}

void AddImageMarkWd::setImage(const QString& path)
{
    imagePath = path;
    // Dropping the old picture is what makes the next fitImage() load the new path.
    image = QImage();
}

void AddImageMarkWd::clearItems()
{
    container->clearItems();
}

QVector<ImageOverlayInfo> AddImageMarkWd::overlayItems() const
{
    return container->overlayItems();
}

void AddImageMarkWd::addImageItem(const QString& path)
{
    container->addImageItem(path);
}

void AddImageMarkWd::fitImage()
{
    if (image.isNull()) {
        QSize limit;
        // A 1920 x 1080 screen gives a limit of 1456 x 876. Without a screen the limit stays an
        // invalid QSize.
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            limit = (screen->size() - kPageChrome).expandedTo(QSize(1, 1));
        if (!image_from_file(image, imagePath, limit))
            image = QImage();
        container->sourceWidth = image.width();
        container->sourceHeight = image.height();
    }
    background->setGeometry(rect());
    if (image.isNull())
        return;
    // Scaled from the loaded picture each time, not from the last result, so repeated resizing
    // does not blur it. In an 800 x 600 widget the room is 776 x 576, and a 1600 x 900 picture
    // becomes 776 x 436.
    const QImage shown =
        image.scaled((size() - kImageMargin).expandedTo(QSize(1, 1)), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    label->setPixmap(QPixmap::fromImage(shown));
    QRect place(QPoint(0, 0), shown.size());
    place.moveCenter(rect().center());
    label->setGeometry(place);
    container->setGeometry(place);
}

void AddImageMarkWd::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    background->setGeometry(rect());
    if (!imagePath.isEmpty())
        fitImage();
}
