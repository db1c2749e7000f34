// The watermarks of the overlay board: adding texts, counting, freezing and
// rendering them at the picture's own resolution.
#include "board/controller/wbboardcontroller.h"

#include "board/delegates/wbgraphicstextitemdelegate.h"
#include "board/items/wbgraphicspixmapitem.h"
#include "board/items/wbgraphicstextitem.h"
#include "board/items/wbitemroles.h"
#include "board/scene/wbgraphicsscene.h"
#include "board/view/wbboardview.h"

#include <QGraphicsScene>
#include <QImageReader>
#include <QPainter>
#include <QScopedPointer>
#include <cmath>

namespace {
constexpr int kVisibleMargin = 50;

// The type test must come first, since it is what makes the static cast valid. A text item without
// characters does not count.
bool isTextWithContent(const QGraphicsItem* item)
{
    return item->type() == WbItemKind::Text
           && !static_cast<const QGraphicsTextItem*>(item)->toPlainText().isEmpty();
}

// The upright size of the picture file, read from its header.
QSize pictureSize(const QString& path)
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    reader.setDecideFormatFromContent(true);
    const QSize stored = reader.size();
    if (!stored.isValid())
        return QSize();
    return (reader.transformation() & QImageIOHandler::TransformationRotate90) ? stored.transposed() : stored;
}

// Draws a clone in a scene of its own, so neighbouring items stay out of the picture and the
// selection on the board is untouched. The result is a null image if the size is empty or the item
// cannot be cloned as a graphics item.
QImage renderClone(const QGraphicsItem* item, const QSize& size)
{
    auto* wbItem = dynamic_cast<const WbItem*>(item);
    if (!wbItem || size.isEmpty())
        return QImage();
    auto* copy = dynamic_cast<QGraphicsItem*>(wbItem->clone());
    if (!copy)
        return QImage();
    QGraphicsScene scene;
    scene.addItem(copy); // the scene deletes it
    // Keeps selection decoration out of the rendered picture.
    copy->setSelected(false);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    scene.render(&painter, QRectF(QPointF(0, 0), size), copy->sceneBoundingRect(), Qt::KeepAspectRatio);
    return image;
}
}

void WbBoardController::addText(QString& text)
{
    if (!m_activeScene)
        return;
    WbGraphicsTextItem* item = m_activeScene->addTextHtml(text, QPointF(0, 0));
    m_overlayItems.append(item);
    item->setSelected(true);
    // Width and placeholder size are settled before the bounding rectangle is read, because the
    // centring below depends on it.
    if (WbGraphicsTextItemDelegate* delegate = item->textDelegate())
        item->applyTextWidth(delegate->minimumWidth());
    if (item->toPlainText().isEmpty())
        item->updatePlaceholderSize();
    item->setFocus(Qt::OtherFocusReason);
    const QRectF bounds = item->boundingRect();
    // Centres the box on the scene origin: bounds of 200x40 put the item at (-100, -20).
    item->setPos(-bounds.width() / 2, -bounds.height() / 2);
    if (m_view)
        m_view->ensureVisible(item, kVisibleMargin, kVisibleMargin);
    if (m_boardMode == 0 && m_view) {
        // Fetched before setActiveItem() below, so the item losing its place can still drop the
        // focus and refresh its controls.
        QGraphicsItem* current = m_view->activeItem();
        if (current && current != item) {
            current->clearFocus();
            if (auto* wbItem = dynamic_cast<WbGraphicsItem*>(current)) {
                if (wbItem->delegate())
                    wbItem->delegate()->refreshControls();
            }
        }
        m_view->setActiveItem(item);
    }
}

// Hidden overlays stay in the list, so its length is not the answer.
int WbBoardController::visibleOverlayCount() const
{
    int count = 0;
    for (const QGraphicsItem* item : m_overlayItems) {
        if (item->isVisible())
            ++count;
    }
    return count;
}

// Ends text editing on the visible overlays; empty texts are passed over and remain editable.
void WbBoardController::lockOverlayTexts()
{
    for (QGraphicsItem* item : qAsConst(m_overlayItems)) {
        if (item->isVisible() && isTextWithContent(item))
            static_cast<QGraphicsTextItem*>(item)->setTextInteractionFlags(Qt::NoTextInteraction);
    }
}

// Rebuilds both lists from the visible overlays, in the order they are held.
void WbBoardController::renderOverlayItems()
{
    // Images, not pixmaps: the worker reads them while it writes the export.
    m_textPixmaps.clear();
    m_imagePixmaps.clear();
    const QSize picture = pictureSize(m_editPath);
    const QRectF main = mainItemSceneRect();
    // Picture pixels per scene unit: a file 4000 wide shown 800 wide gives 5. With 0, when either
    // size is unknown, the overlays below render as null images, which are still appended.
    const double f = (picture.isValid() && !main.isEmpty()) ? picture.width() / main.width() : 0;
    for (QGraphicsItem* item : qAsConst(m_overlayItems)) {
        if (!item->isVisible())
            continue;
        // An empty text fails this test and is no pixmap either, so it is skipped below.
        const bool text = isTextWithContent(item);
        if (!text && item->type() != WbItemKind::Pixmap)
            continue;
        const QSizeF scene = item->sceneBoundingRect().size();
        // The scene size is rounded before it is multiplied: with f = 5 a width of 100.4 becomes
        // 100 and then 500, not 502.
        const QSize q(int(std::lround(scene.width()) * f), int(std::lround(scene.height()) * f));
        const QImage image = renderClone(item, q);
        (text ? m_textPixmaps : m_imagePixmaps).append(image);
    }
}
