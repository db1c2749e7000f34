// The board's background item: a plain colour (or a photo) behind the picture.
#include "board/controller/wbboardcontroller.h"

#include "backends/removebg.h"
#include "board/delegates/wbgraphicsitemdelegate.h"
#include "board/items/wbgraphicspixmapitem.h"
#include "board/scene/wbgraphicsscene.h"
#include "board/view/wbboardview.h"

#include <QMutexLocker>
#include <QPixmap>

namespace {
// A one-colour background is filled at its size in one pass: scaling a
// single pixel up goes through the general transform, which writes a large
// picture's area twice on the GUI thread.
QImage backgroundPicture(const QImage& image, const QSize& box)
{
    if (image.size() != QSize(1, 1))
        return image.scaled(box, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    const QColor colour = image.pixelColor(0, 0);
    QImage filled(box, colour.alpha() == 255 ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    filled.fill(colour);
    return filled;
}
} // namespace

void WbBoardController::addBgColor(const QString& colorName)
{
    // A copy: callers pass the board's own colour name, which addBkImage clears.
    const QString color = colorName;
    if (!m_backgroundBorrowed)
        delete m_backgroundImage;
    m_backgroundBorrowed = false;
    m_backgroundImage = new QImage(1, 1, QImage::Format_ARGB32);
    const bool transparent = color.isEmpty() || color == QLatin1String("#default");
    if (transparent) {
        m_finishNotice = false;
        m_backgroundImage->fill(Qt::transparent);
    } else {
        m_backgroundImage->fill(QColor(color));
    }
    addBkImage(*m_backgroundImage);
    m_bgColorName = color;
    m_finishNotice = true;
}

void WbBoardController::addBkImage(QImage& image)
{
    if (m_backgroundItem)
        m_backgroundItem->hide();
    QMutexLocker locker(&m_backgroundLock);
    QPixmap pixmap;
    if (!m_preparedBackground || m_colourBackground) {
        if (image.depth() <= 8)
            image = image.convertToFormat(QImage::Format_ARGB32);
        const QSize box(qRound(m_mainRect.width()), qRound(m_mainRect.height()));
        pixmap = QPixmap::fromImage(backgroundPicture(image, box));
    } else {
        pixmap = QPixmap::fromImage(*m_preparedBackground);
        replaceImage(m_preparedBackground, nullptr);
    }
    if (m_finishNotice)
        emit shideLoading();
    if (pixmap.isNull() || !m_activeScene) {
        image = QImage();
        return;
    }
    m_bgColorName.clear();
    WbGraphicsPixmapItem* item = m_activeScene->addPixmap(pixmap, nullptr, QPointF(0, 0), 1.0);
    item->moveToBottom();
    if (m_backgroundItem)
        m_activeScene->removeItem(m_backgroundItem, true);
    m_backgroundItem = item;
    m_activeScene->scaleToFitNominalSize(item, true, m_fitMargin, false);
    item->setLocked(true);
    item->setFlag(QGraphicsItem::ItemIsSelectable, false);
    m_activeScene->setBackground(m_activeScene->isDarkBackground(), m_activeScene->pageBackground());
    emit backgroundChanged();
    if (m_replaceBackgroundPending && RemoveBg::instance()->homeType == RemoveBg::GenerateBackground) {
        m_replaceBackgroundPending = false;
        emit sFinishReplaceBg();
    }
}

void WbBoardController::setShowBgItem(bool isShow)
{
    if (m_backgroundItem)
        m_backgroundItem->setVisible(isShow);
}

QImage* WbBoardController::backgroundImage()
{
    QString path;
    {
        QMutexLocker queue(&m_queueMutex);
        // A background load the worker has queued or runs brings the photo;
        // meanwhile the caller gets what is held, and decodes nothing itself.
        if (!m_taskQueue.contains(LoadBackgroundTask) && m_runningTask != LoadBackgroundTask)
            path = m_backgroundPath;
    }
    QMutexLocker locker(&m_backgroundLock);
    if (!m_backgroundImage && !path.isEmpty())
        m_backgroundImage = loadImg(path);
    return m_backgroundImage;
}

void WbBoardController::freeBackgroundImage()
{
    QMutexLocker locker(&m_backgroundLock);
    if (!m_backgroundBorrowed)
        delete m_backgroundImage;
    m_backgroundImage = nullptr;
    m_backgroundBorrowed = false;
}

QRectF WbBoardController::backgroundRect() const
{
    if (m_backgroundItem)
        return m_backgroundItem->scenePictureRect();
    if (m_mainItem)
        return m_mainItem->scenePictureRect();
    return QRectF();
}

void WbBoardController::onThreadAddBgImg()
{
    if (QImage* image = m_backgroundImage)
        addBkImage(*image);
    emit sFinishBC();
}

void WbBoardController::onThreadChangeColor()
{
    addBgColor(m_bgColorName);
}
