// Brush strokes recorded as masks and merged into the board's picture.
#include "board/scene/wbgraphicsscene.h"

#include "backends/cfullsegdata.h"
#include "board/controller/wbboardcontroller.h"
#include "board/items/wbgraphicspixmapitem.h"
#include "board/items/wbitemroles.h"
#include "board/scene/wbbrushpainters.h"
#include "board/scene/wbmergerecord.h"
#include "board/strokes/wbgraphicsstrokesgroup.h"
#include "board/tools/wbdrawingcontroller.h"

#include <QGraphicsScene>
#include <QTimer>

namespace {
// Turns finished strokes into merge records and replays them onto the board's picture.
// recordMergeStep() renders the last strokes group into a mask and files it, mergeUndo() and
// mergeRedo() flip the records' undone marks, and merge() paints the active records into two mask
// images from which composeMerged() builds the new processed picture. Records, masks and the noted
// picture rectangle are guarded by m_recordsLock, and merge() queues its work on scene items back
// to the scene's own thread. Separately, mergeIndexMasks() builds a mask from pressed region
// items, and applyBrushMask() applies a mask handed in by its caller.
constexpr int kGroupRemovalDelay = 10;
using Picture = WbBoardController::Picture;

QImage blankImage(const QSize& size, QImage::Format format)
{
    QImage image(size, format);
    // A new QImage holds uninitialized pixels, so without this fill the masks would start with
    // noise.
    image.fill(Qt::transparent);
    return image;
}

// Source and target use the same rectangle, so pixels are carried over one to one and not
// stretched: a 100x80 picture put into 120x80 leaves 20 transparent columns on the right, and a
// larger one is cropped.
QImage pictureInto(const QImage& picture, const QSize& size)
{
    QImage out = blankImage(size, QImage::Format_ARGB32);
    const QRectF r(-0.5, -0.5, size.width(), size.height());
    QPainter painter(&out);
    painter.drawImage(r, picture, r);
    return out;
}
}

// Draws a clone of the group on a private scene at double size, hardens its alpha there and scales
// back down, which leaves soft edges of about one pixel. A 100x40 group is drawn at 200x80 and
// returned at 100x40. Returns a null image, with the group still visible, when the clone fails.
QImage WbGraphicsScene::renderStrokesMask(WbGraphicsStrokesGroup* group) const
{
    const QSize size = group->sceneBoundingRect().size().toSize();
    QGraphicsScene stage;
    auto* copy = dynamic_cast<QGraphicsItem*>(group->clone());
    if (!copy)
        return QImage();
    // The stage gets a clone because an item can belong to just one scene; adding the group itself
    // would pull it off the board.
    stage.addItem(copy);
    group->hide();
    QImage image = blankImage(QSize(qRound(2.0 * size.width()), qRound(2.0 * size.height())),
                              QImage::Format_ARGB32);
    {
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        stage.render(&painter, QRectF(image.rect()), copy->sceneBoundingRect(), Qt::KeepAspectRatio);
    }
    // The stage would delete items it still holds, so the copy is taken back before it is deleted
    // by hand.
    stage.removeItem(copy);
    delete copy;
    if (m_board) {
        const QColor white(Qt::white);
        const QImage hard = m_board->segmentationFilters()->binarizeAlpha(image, &white);
        // A null answer from the filter keeps the mask as it was rendered.
        if (!hard.isNull())
            image = hard;
    }
    return image.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

// Files the newest group as a record for merge() to replay. The mask is rendered before the lock
// is taken, so other threads wait just for the list update.
void WbGraphicsScene::recordMergeStep()
{
    if (m_strokesGroups.isEmpty())
        return;
    if (m_board)
        emit m_board->sshowLoading(true);
    WbGraphicsStrokesGroup* group = m_strokesGroups.last();
    auto* record = new WbMergeRecord;
    // The brush mode becomes the record's kind, which merge() reads as 1 for erase and 2 for
    // restore.
    record->kind = group->brushMode();
    record->mask = renderStrokesMask(group);
    record->place = group->sceneBoundingRect();
    record->scribble = m_board && m_board->scribbleSwitch();

    QMutexLocker lock(&m_recordsLock);
    // A new stroke ends the chance to redo, so inactive records are dropped here. The loop runs
    // backwards because takeAt() shifts the indices behind it.
    for (int i = m_mergeRecords.size() - 1; i >= 0; --i) {
        if (!m_mergeRecords.at(i)->isActive())
            delete m_mergeRecords.takeAt(i);
    }
    // Zero tells merge() that the processed picture already holds the earlier records, so it need
    // add just the newest.
    m_undoCount = 0;
    m_mergeRecords.append(record);
    noteMainRect();
}

// Call with m_recordsLock held, since merge() reads the rectangle under that lock.
void WbGraphicsScene::noteMainRect()
{
    // The worker reads the picture's place from here, not from the item.
    m_mergeMainRect = m_board ? m_board->mainItemSceneRect() : QRectF();
}

int WbGraphicsScene::mergeStepCount() const
{
    // Undone records count too, until the next recordMergeStep() drops them.
    QMutexLocker lock(&m_recordsLock);
    return m_mergeRecords.size();
}

int WbGraphicsScene::undoCount() const
{
    QMutexLocker lock(&m_recordsLock);
    return m_undoCount;
}

int WbGraphicsScene::redoCount() const
{
    QMutexLocker lock(&m_recordsLock);
    return m_redoCount;
}

// Marks the newest active record as undone; the picture itself changes when merge() next runs.
// With records A, B, C, the first call marks C and the second B.
void WbGraphicsScene::mergeUndo()
{
    // Take m_mergeMutex before m_recordsLock, as mergeRedo() does; the opposite order in one of
    // them could deadlock.
    QMutexLocker mergeLock(&m_mergeMutex);
    QMutexLocker lock(&m_recordsLock);
    // A count above zero makes merge() rebuild from the first record, because a stroke can't be
    // taken back out of the processed picture.
    ++m_undoCount;
    if (m_redoCount > 0)
        --m_redoCount;
    for (int i = m_mergeRecords.size() - 1; i >= 0; --i) {
        if (m_mergeRecords.at(i)->isActive()) {
            m_mergeRecords.at(i)->undone = true;
            break;
        }
    }
    noteMainRect();
}

void WbGraphicsScene::mergeRedo()
{
    QMutexLocker mergeLock(&m_mergeMutex);
    QMutexLocker lock(&m_recordsLock);
    ++m_redoCount;
    if (m_undoCount > 0)
        --m_undoCount;
    // Walks from the front, the reverse of mergeUndo(): with B and C undone, B comes back first
    // and strokes return in the order they were drawn.
    for (WbMergeRecord* record : qAsConst(m_mergeRecords)) {
        if (record->valid && record->undone) {
            record->undone = false;
            break;
        }
    }
    noteMainRect();
}

void WbGraphicsScene::mergeReset()
{
    deleteStrokesGroups();
    // Taken before records and masks are freed, so a merge() in progress finishes with them first.
    QMutexLocker lock(&m_recordsLock);
    m_undoCount = 0;
    qDeleteAll(m_mergeRecords);
    m_mergeRecords.clear();
    freeMaskImages();
}

void WbGraphicsScene::deleteStrokesGroups()
{
    // The member list is emptied before the first delete, so the loop runs on its own copy and the
    // scene keeps no pointer to a dead group.
    const QList<WbGraphicsStrokesGroup*> groups = m_strokesGroups;
    m_strokesGroups.clear();
    for (WbGraphicsStrokesGroup* group : groups) {
        removeItem(group);
        removeItemFromDeletion(group);
        delete group;
    }
}

void WbGraphicsScene::freeMaskImages()
{
    delete m_maskImageA;
    // Nulling both pointers lets this run twice in a row and lets merge() tell whether masks
    // exist.
    m_maskImageA = nullptr;
    delete m_maskImageB;
    m_maskImageB = nullptr;
}

// Leaves both masks null when there is no board or no picture, which merge() checks before
// painting.
void WbGraphicsScene::initMaskImages()
{
    freeMaskImages();
    if (!m_board)
        return;
    const QSize size = m_board->firstPictureCopy({Picture::Processed, Picture::Result, Picture::Edit}).size();
    if (size.isEmpty())
        return;
    m_maskImageA = new QImage(blankImage(size, QImage::Format_ARGB32_Premultiplied));
    m_maskImageB = new QImage(blankImage(size, QImage::Format_ARGB32_Premultiplied));
}

// Attaches result files to the newest record if it was made as a scribble. From then on merge()
// draws these files in place of the record's mask.
void WbGraphicsScene::setLastMergeFiles(const QString& fileA, const QString& fileB)
{
    QMutexLocker lock(&m_recordsLock);
    if (m_mergeRecords.isEmpty() || !m_mergeRecords.last()->scribble)
        return;
    m_mergeRecords.last()->fileA = fileA;
    m_mergeRecords.last()->fileB = fileB;
}

void WbGraphicsScene::loadScribbleResult(const QString& fileA, const QString& fileB)
{
    if ((fileA.isEmpty() && fileB.isEmpty()) || !m_board)
        return;
    const QImage base = m_board->latestImageCopy();
    if (base.isNull())
        return;
    // Works on a copy, which replaces the processed picture once both layers are drawn.
    QImage picture = pictureInto(base, base.size());
    const QRectF r(-0.5, -0.5, base.width(), base.height());
    const QImage removed = fileA.isEmpty() ? QImage() : QImage(fileA);
    const QImage added = fileB.isEmpty() ? QImage() : QImage(fileB);
    {
        QPainter painter(&picture);
        const auto draw = [&](const QImage& image, QPainter::CompositionMode mode) {
            if (image.isNull())
                return;
            painter.setCompositionMode(mode);
            painter.drawImage(r, image, r);
        };
        // The order decides who wins where the two images overlap: after an erase the removal
        // comes last and clears the added pixels, otherwise the added pixels are drawn last and
        // stay.
        if (m_lastMergedKind == 1) {
            draw(added, QPainter::CompositionMode_SourceOver);
            draw(removed, QPainter::CompositionMode_DestinationOut);
        } else {
            draw(removed, QPainter::CompositionMode_DestinationOut);
            draw(added, QPainter::CompositionMode_SourceOver);
        }
    }
    m_board->clearProcessedImage();
    m_board->setProcessedImage(new QImage(picture));
    emit m_board->schangeEditImage();
}

// Holds m_recordsLock from here to the end, so undo, redo and reset wait until the run is over.
void WbGraphicsScene::merge()
{
    if (!m_board)
        return;
    QMutexLocker lock(&m_recordsLock);
    // Copies: the GUI thread may replace these pictures while the merge runs.
    const QImage baseImage = m_board->firstPictureCopy({Picture::ManualEdit, Picture::Result, Picture::Edit});
    if (baseImage.isNull())
        return;
    const QSize size = baseImage.size();
    const QRectF main = m_mergeMainRect;

    int last = -1;
    for (int i = m_mergeRecords.size() - 1; i >= 0 && last < 0; --i) {
        if (m_mergeRecords.at(i)->isActive())
            last = i;
    }
    // With every record undone or gone, the base picture is shown again and the processed one
    // dropped. The call is queued because the main pixmap belongs to the scene's thread; the
    // lambda carries its own image.
    if (last < 0) {
        m_board->clearProcessedImage();
        const QImage shown = baseImage;
        QMetaObject::invokeMethod(this, [this, shown] {
            QImage copy(shown);
            m_board->setMainPixmap(&copy);
            emit m_board->shideLoading();
        }, Qt::QueuedConnection);
        return;
    }
    const WbMergeRecord* newest = m_mergeRecords.at(last);
    // A scribble record without files is still waiting for its result, so its masks are prepared
    // below but not composed.
    const bool scribblePending = newest->scribble && newest->fileA.isEmpty() && newest->fileB.isEmpty();

    QImage base = baseImage;
    int first = 0;
    // Without undo, just the newest record is painted onto the processed picture: of records 0 to
    // 4, number 4. After one undo, number 3 is the newest active one, and 0 to 3 are replayed onto
    // the base.
    if (m_undoCount == 0) {
        first = last;
        const QImage processed = m_board->firstPictureCopy({Picture::Processed});
        if (!processed.isNull())
            base = processed;
    }

    initMaskImages();
    // The width test also protects the division that follows.
    if (!m_maskImageA || !m_maskImageB || main.width() <= 0)
        return;
    // Picture pixels per scene unit. A picture 2000 pixels wide shown 500 units wide gives 4, so a
    // stroke at (150, 120) on a picture placed at (100, 100) lands on pixel (200, 80).
    const double f = size.width() / main.width();
    bool erased = false;
    bool restored = false;
    {
        QPainter painterA(m_maskImageA);
        QPainter painterB(m_maskImageB);
        for (int i = first; i <= last; ++i) {
            const WbMergeRecord* record = m_mergeRecords.at(i);
            if (!record->isActive())
                continue;
            // loadScribbleResult() reads this later to choose its drawing order.
            m_lastMergedKind = record->kind;
            QImage piece;
            QPointF position;
            QRectF source;
            const QString file = record->kind == 1 ? record->fileA : record->fileB;
            // Files are drawn from the picture's corner, unscaled, whereas a recorded mask is
            // scaled by f and moved to the stroke's place. A record whose file for its kind is
            // missing yields no piece and is skipped.
            if (!record->fileA.isEmpty() || !record->fileB.isEmpty()) {
                source = QRectF(-0.5, -0.5, size.width(), size.height());
                position = QPointF(-0.5, -0.5);
                piece = file.isEmpty() ? QImage() : QImage(file);
            } else {
                position = (record->place.topLeft() - main.topLeft()) * f;
                const QSize pieceSize(int(record->place.size().toSize().width() * f),
                                      int(record->place.size().toSize().height() * f));
                source = QRectF(QPointF(-0.5, -0.5), QSizeF(pieceSize));
                if (!pieceSize.isEmpty() && !record->mask.isNull())
                    piece = record->mask.scaled(pieceSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
            }
            if (piece.isNull() || (record->kind != 1 && record->kind != 2))
                continue;
            const bool erase = record->kind == 1;
            erased = erased || erase;
            restored = restored || !erase;
            // Both masks get the stroke, with opposite flags, so each one also learns of strokes
            // of the other kind.
            m_brushPool.start(new EditPaint(&painterA, position, &piece, source, !erase));
            m_brushPool.start(new EditPaint(&painterB, position, &piece, source, erase));
            // The tasks point at the local piece and share the two painters, so they must finish
            // before the next round; this also keeps strokes in recorded order.
            m_brushPool.waitForDone(-1);
        }
    }
    // Timer and item removal need the scene's thread. The groups go even if the scribble result is
    // still pending.
    QMetaObject::invokeMethod(this, [this] {
        QTimer::singleShot(kGroupRemovalDelay, this, [this] { deleteStrokesGroups(); });
    }, Qt::QueuedConnection);

    // This exit leaves both masks allocated, whereas composeMerged() frees them.
    if (scribblePending) {
        emit m_board->sScribbleImgProcessing();
        return;
    }
    composeMerged(base, size, erased, restored);
}

// Called by merge() with the lock held, the board set and both masks allocated. Erasing works on
// the merged picture directly; restoring prepares a separate layer that is drawn on top.
void WbGraphicsScene::composeMerged(const QImage& base, const QSize& size, bool erased, bool restored)
{
    const QRectF r(-0.5, -0.5, size.width(), size.height());
    QImage merged = pictureInto(base, size);
    {
        QPainter painter(&merged);
        if (erased)
            m_brushPool.start(new MergePaint(&painter, r, m_maskImageA, r, true));
        if (restored) {
            const QImage picture = sourcePicture();
            if (!picture.isNull()) {
                QImage layer = pictureInto(picture, size);
                {
                    QPainter layerPainter(&layer);
                    m_brushPool.start(new MergePaint(&layerPainter, r, m_maskImageB, r, false));
                    // Waits for the erase task as well, since it runs in the same pool; the outer
                    // painter is therefore free again when the layer is drawn.
                    m_brushPool.waitForDone(-1);
                }
                painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
                painter.drawImage(0, 0, layer);
            }
        }
        // Covers the case where nothing was restored and the erase task may still be painting.
        m_brushPool.waitForDone(-1);
    }
    freeMaskImages();
    m_board->clearProcessedImage();
    m_board->setProcessedImage(new QImage(merged));
    emit m_board->schangeEditImage();
}

// Collects the pressed region items into mask A as white areas at picture size; mask B is left
// alone.
void WbGraphicsScene::mergeIndexMasks()
{
    if (!m_board)
        return;
    const QSize size = m_board->firstPictureCopy({Picture::Result, Picture::Edit}).size();
    if (size.isEmpty())
        return;
    const QRectF r(-0.5, -0.5, size.width(), size.height());
    const QVector<CFullSegData::RegionPtr> regions = m_board->segmentationFilters()->lastUniqueRegions();
    // Declared before the painter, so the painter ends first and the mask is finished when the
    // lock opens.
    QMutexLocker lock(&m_recordsLock);
    delete m_maskImageA;
    m_maskImageA = new QImage(blankImage(size, QImage::Format_ARGB32_Premultiplied));
    QPainter painter(m_maskImageA);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    const QColor white(Qt::white);
    for (QGraphicsItem* item : qAsConst(m_fastAccessItems)) {
        if (item->type() != WbItemKind::Pixmap)
            continue;
        auto* pixmapItem = static_cast<WbGraphicsPixmapItem*>(item);
        // The ratio is a divisor further down, so zero or less rules the item out.
        if (!pixmapItem->isPressed() || pixmapItem->ratio() <= 0)
            continue;
        // The region's own mask keeps the picture's resolution; the item shows a tenth of it.
        const int region = pixmapItem->index() - 1;
        const QSharedPointer<QImage> full =
            region >= 0 && region < regions.size() && regions.at(region) ? imageFromBase64(regions.at(region)->region)
                                                                          : QSharedPointer<QImage>();
        if (full && !full->isNull()) {
            painter.drawImage(0, 0, regionMask(*full, size));
            continue;
        }
        const QImage image = pixmapItem->pixmap().toImage();
        // Scales the shown pixmap back up: 60 pixels at ratio 0.5 become 120.
        const QSize scaled(int(image.width() / pixmapItem->ratio()), int(image.height() / pixmapItem->ratio()));
        if (scaled.isEmpty())
            continue;
        QImage piece = image.scaled(scaled, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        const QImage hard = m_board->segmentationFilters()->binarizeAlpha(piece, &white);
        if (!hard.isNull())
            piece = hard;
        painter.drawImage(r, piece, r);
    }
}

// A black-and-white region mask as white of matching coverage, at size.
QImage WbGraphicsScene::regionMask(const QImage& mask, const QSize& size)
{
    QImage grey = mask.convertToFormat(QImage::Format_Grayscale8);
    if (grey.size() != size)
        grey = grey.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QImage out(size, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < size.height(); ++y) {
        const uchar* in = grey.constScanLine(y);
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        // Premultiplied white has colour equal to alpha, so grey 128 becomes (128, 128, 128, 128),
        // white at half coverage. Every pixel is written, so the image needs no fill first.
        for (int x = 0; x < size.width(); ++x)
            line[x] = qRgba(in[x], in[x], in[x], in[x]);
    }
    return out;
}

// Erases through the mask, or in brush mode 2 paints the source picture back through it. The mask
// is just read. The result becomes the manual edit picture, merge()'s first choice as a base.
void WbGraphicsScene::applyBrushMask(QImage* mask, const QImage& base)
{
    if (!m_board || !mask || base.isNull())
        return;
    const QSize size = base.size();
    const QRectF r(-0.5, -0.5, size.width(), size.height());
    auto* edited = new QImage(pictureInto(base, size));
    const bool restore = WbDrawingController::instance()->brushMode() == 2;
    {
        QPainter painter(edited);
        if (!restore) {
            painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
            painter.drawImage(r, *mask, r);
        } else if (const QImage picture = sourcePicture(); !picture.isNull()) {
            QImage layer = pictureInto(picture, size);
            {
                QPainter layerPainter(&layer);
                // DestinationIn keeps the layer where the mask is opaque, so the source picture
                // shows just under the brush.
                layerPainter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
                layerPainter.drawImage(r, *mask, r);
            }
            painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
            painter.drawImage(0, 0, layer);
        }
    }
    // A leftover processed picture would win over the manual edit in the next merge() without
    // undo.
    m_board->clearProcessedImage();
    m_board->setManualEditImage(edited);
    emit m_board->schangeEditImage();
}

// The photo a restore takes its pixels from: the source board's newest picture.
QImage WbGraphicsScene::sourcePicture() const
{
    WbBoardController* source = m_board ? m_board->sourceBoard() : nullptr;
    // Callers take a null image as nothing to restore.
    if (!source)
        return QImage();
    return source->firstPictureCopy({Picture::Processed, Picture::Result, Picture::Edit});
}

void WbGraphicsScene::changeIndexItemOpacity(int index, bool pressed)
{
    // Searches from the end, so of several items with the same index just the last one changes.
    // mergeIndexMasks() picks up the mark.
    for (auto it = m_fastAccessItems.crbegin(); it != m_fastAccessItems.crend(); ++it) {
        if ((*it)->type() != WbItemKind::Pixmap)
            continue;
        auto* pixmapItem = static_cast<WbGraphicsPixmapItem*>(*it);
        if (pixmapItem->index() == index) {
            pixmapItem->setPressed(pressed);
            return;
        }
    }
}

void WbGraphicsScene::removeIndexItems()
{
    // The loop runs on a copy because removeItem() may change the member list. Items with index 0
    // or below stay.
    const QList<QGraphicsItem*> all = m_fastAccessItems;
    for (QGraphicsItem* item : all) {
        if (item->type() == WbItemKind::Pixmap && static_cast<WbGraphicsPixmapItem*>(item)->index() > 0)
            removeItem(item, true);
    }
}
