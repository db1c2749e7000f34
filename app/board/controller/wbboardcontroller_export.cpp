// Writing the board's picture: the cut-out at full resolution over its
// background (tasks 8 and 3) and the overlay board's picture with its
// watermarks (task 1).
#include "board/controller/wbboardcontroller.h"

#include "board/items/wbgraphicspixmapitem.h"
#include "board/items/wbitemroles.h"
#include "board/scene/wbcoregraphicsscene.h"
#include "platform/file_attributes.h"
#include "shell/widgets/shell_utils.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QLoggingCategory>
#include <QMutexLocker>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {
Q_LOGGING_CATEGORY(lcExport, "vantorix.board.export")

QString suffixOf(const QString& path)
{
    return QFileInfo(path).suffix();
}

bool isJpegPath(const QString& path)
{
    return suffixOf(path).toLower() == QLatin1String("jpg");
}

QSize scaledSize(const QSizeF& size, double fx, double fy)
{
    return QSize(int(std::lround(size.width()) * fx), int(std::lround(size.height()) * fy));
}

// A cell fits its frame and its reduced picture into itself apart, each
// through bounds of its own rounded size: the two part by up to two units
// that nobody placed there.
constexpr double kCellLayoutSlack = 2.0;

// A selectable item's bounds lose half a unit at each edge; a side within
// tolerance of the output is the output, so the picture is drawn as it is
// instead of through a smooth rescale that shifts it and drops its last rows.
int snapped(double value, int to, double tolerance)
{
    return std::abs(value - to) <= tolerance ? to : int(std::lround(value));
}

// The tolerance in output pixels for slack scene units at scale pixels a unit.
double outputTolerance(double slack, double scale)
{
    return std::max(1.0, slack * scale);
}

// Two sizes of one picture, each side rounded to whole pixels.
bool sameShape(const QSize& a, const QSize& b)
{
    const qint64 cross = qint64(a.width()) * b.height() - qint64(a.height()) * b.width();
    return !a.isEmpty() && std::abs(cross) < std::max(b.width(), b.height());
}

// Fully transparent pixels become white, so a JPEG shows no black holes.
void whitenTransparent(QImage& image)
{
    if (!image.hasAlphaChannel())
        return;
    if (image.format() != QImage::Format_ARGB32)
        image = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) == 0)
                line[x] = qRgba(255, 255, 255, 255);
        }
    }
}
}

QString WbBoardController::exportPath() const
{
    QMutexLocker locker(&m_queueMutex);
    return m_exportPath;
}

void WbBoardController::startExport(const QString& path, int code, int waitSeconds)
{
    if (code == ExportOverlayTask) {
        // The worker must not read scene items; what it needs of them is taken here.
        QList<OverlayPlacement> placements;
        for (QGraphicsItem* item : qAsConst(m_overlayItems)) {
            if (!item->isVisible())
                continue;
            OverlayPlacement placement;
            placement.text = item->type() == WbItemKind::Text;
            if (placement.text && static_cast<QGraphicsTextItem*>(item)->toPlainText().isEmpty())
                continue;
            const QRectF rect = item->sceneBoundingRect();
            placement.pos = rect.topLeft();
            placement.size = rect.size();
            placement.opacity = item->opacity();
            placements.append(placement);
        }
        QMutexLocker locker(&m_queueMutex);
        m_overlayPlacements = placements;
        m_exportMainItemRect = mainItemSceneRect();
    }
    {
        QMutexLocker locker(&m_queueMutex);
        m_waitSeconds = waitSeconds;
        m_exportPath = path;
        m_taskQueue.append(code);
    }
    startWorker();
}

void WbBoardController::onThreadExportImg()
{
    queueTaskAndStart(ExportOverlayTask);
}

int WbBoardController::saveExportImage(const QImage& image)
{
    const QString path = exportPath();
    QString saved;
    const int code = save_image_to_file(suffixOf(path), image, path, &saved);
    if (code == 0) {
        // A name taken meanwhile moved the picture on to the next free one.
        QMutexLocker locker(&m_queueMutex);
        m_exportPath = saved;
    }
    return code;
}

void WbBoardController::finishExportFile(const QString& path)
{
    platform::make_file_attributes_normal(path);
}

bool WbBoardController::failExport(int code)
{
    // Nothing was written under the name: what is there is someone else's.
    const QString path = exportPath();
    m_exportBusy.storeRelease(0);
    emit schangeExportState(code, false, path);
    return true;
}

bool WbBoardController::runExportSourceTask()
{
    replaceImage(m_exportSource, nullptr);
    m_exportBusy.storeRelease(1);
    emit sExportProgress(10);
    pause(1000 * m_waitSeconds);
    if (isStopping())
        return true;
    if (!waitForMemory())
        return failExport(-2);
    QString path;
    {
        QMutexLocker locker(&m_queueMutex);
        path = m_editPath;
    }
    // Read here rather than through loadImg: an unreadable file must fail the
    // export instead of writing a picture without its content.
    QImageReader reader(path);
    reader.setAutoTransform(true);
    reader.setDecideFormatFromContent(true);
    if (m_thumbnailSize.isValid()) {
        QImage source = reader.read();
        if (isStopping())
            return true;
        if (source.isNull())
            return failExport(-1);
        m_exportSource = new QImage(std::move(source));
    } else if (!reader.canRead() || !reader.size().isValid()) {
        // A board showing the picture at full size exports what it shows; the
        // full read would only be thrown away.
        return failExport(-1);
    }
    emit sExportProgress(20);
    emit sExportProgress(30);
    emit sThreadSrcExportImage();
    return false;
}

void WbBoardController::onThreadSrcExportImage()
{
    prepareExportScene();
    m_waitSeconds = 0;
    queueTaskAndStart(RenderExportTask);
}

void WbBoardController::prepareExportScene()
{
    if (!m_mainItem)
        return;
    auto* copy = dynamic_cast<WbGraphicsPixmapItem*>(m_mainItem->clone());
    if (!copy)
        return;
    deleteExportScene();
    // No view is put on the export scene: the worker renders it, and a view
    // would repaint it from the GUI thread at the same time.
    m_exportScene = new WbCoreGraphicsScene();
    m_exportScene->setItemIndexMethod(QGraphicsScene::NoIndex);
    QImage picture;
    QSize target;
    {
        QMutexLocker locker(&m_backgroundLock);
        if (m_thumbnailSize.isValid() && m_exportSource) {
            if (!m_useTargetSize)
                m_targetSize = m_exportSource->size();
            picture = *m_exportSource;
        }
        target = m_targetSize;
        m_exportMainRect = m_mainRect;
    }
    replaceImage(m_exportSource, nullptr);
    const bool fromSource = !picture.isNull();
    const QSize shown = copy->pixmap().size();
    if (!fromSource)
        picture = copy->pixmap().toImage();
    // Without a shadow, an upright picture that already has the output's size
    // is the render itself: drawing it again would only resample it. A
    // reduced picture on show is the same picture when it was fitted from it.
    const QTransform t = copy->transform();
    const bool asItIs = !m_useShadow && t.type() <= QTransform::TxScale && t.m11() > 0 && t.m22() > 0
                        && !target.isEmpty() && picture.size() == target
                        && sameShape(shown, target);
    if (fromSource && !asItIs) {
        copy->setPixmap(QPixmap::fromImage(picture));
        copy->setShapeMode(QGraphicsPixmapItem::BoundingRectShape);
        copy->setVisible(true);
    }
    {
        QMutexLocker locker(&m_queueMutex);
        m_exportMainItemRect = mainItemSceneRect();
        m_exportPicture = asItIs ? picture : QImage();
        m_exportArea = QRectF();
        m_exportSlack = m_thumbnailSize.isValid() ? kCellLayoutSlack : 0.0;
        placeInPendingFrame(target);
    }
    if (m_useShadow)
        updateDropShadow(copy);
    m_exportScene->addItem(copy);
    // The scene queues its polish and update calls; run them here, before
    // the worker renders it, not on the GUI thread during the render.
    QCoreApplication::sendPostedEvents(m_exportScene, QEvent::MetaCall);
    if (m_useShadow)
        renderWholeFrame(copy->scenePictureRect());
}

// A shadow reaches past the picture into the rest of the output, as the
// view shows it: the render covers the whole frame, not the picture alone.
void WbBoardController::renderWholeFrame(const QRectF& copyRect)
{
    QMutexLocker locker(&m_queueMutex);
    const QRectF frame = m_exportMainRect;
    const QRectF placed = m_exportMainItemRect;
    if (frame.isEmpty() || placed.isEmpty() || copyRect.isEmpty())
        return;
    const double fx = copyRect.width() / placed.width();
    const double fy = copyRect.height() / placed.height();
    m_exportArea = QRectF(copyRect.x() + (frame.x() - placed.x()) * fx, copyRect.y() + (frame.y() - placed.y()) * fy,
                          frame.width() * fx, frame.height() * fy);
    m_exportMainItemRect = frame;
}

// Export right after a new size was chosen may come before the view has laid
// out the new frame: the picture then goes where the view is about to put it,
// fitted and centred in a frame of the new shape.
void WbBoardController::placeInPendingFrame(const QSize& target)
{
    if (m_thumbnailSize.isValid() || target.isEmpty() || m_exportMainItemRect.isEmpty())
        return;
    const QSize frame(qRound(m_exportMainRect.width()), qRound(m_exportMainRect.height()));
    if (sameShape(frame, target))
        return;
    const QSizeF item = m_exportMainItemRect.size();
    const double scale = std::min(target.width() / item.width(), target.height() / item.height());
    const QSizeF fitted = item * scale;
    m_exportMainRect = QRectF(QPointF(0, 0), QSizeF(target));
    m_exportMainItemRect = QRectF(QPointF((target.width() - fitted.width()) / 2, (target.height() - fitted.height()) / 2),
                                  fitted);
}

bool WbBoardController::runRenderExportTask()
{
    emit sExportProgress(50);
    if (!waitForMemory())
        return failExport(-2);
    renderExportScene();
    if (isStopping())
        return true;
    emit sExportProgress(70);
    const int code = exportImage();
    emit sDeleteExportScene();
    if (code != 0)
        return failExport(code);
    const QString path = exportPath();
    finishExportFile(path);
    m_exportBusy.storeRelease(0);
    emit sExportProgress(100);
    emit schangeExportState(0, false, path);
    return false;
}

void WbBoardController::renderExportScene()
{
    replaceImage(m_exportRender, nullptr);
    QRectF r;
    QRectF area;
    double slack = 0.0;
    {
        QMutexLocker locker(&m_queueMutex);
        r = m_exportMainItemRect;
        area = m_exportArea;
        slack = m_exportSlack;
    }
    const QSize target = targetSize();
    if (!m_exportScene || r.isEmpty() || target.isEmpty())
        return;
    QImage picture;
    {
        QMutexLocker locker(&m_queueMutex);
        picture.swap(m_exportPicture);
    }
    if (!picture.isNull()) {
        m_exportRender = new QImage(std::move(picture));
        return;
    }
    const double k = target.width() / r.width();
    const double tolerance = outputTolerance(slack, k);
    const QSize size(snapped(r.width() * k, target.width(), tolerance),
                     snapped(r.height() * k, target.height(), tolerance));
    auto* image = new QImage(size, QImage::Format_ARGB32_Premultiplied);
    if (image->isNull()) {
        delete image;
        return;
    }
    image->fill(Qt::transparent);
    QPainter painter;
    if (!painter.begin(image)) {
        qCWarning(lcExport) << "Failed to initialize QPainter";
        delete image;
        return;
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    if (area.isEmpty())
        m_exportScene->render(&painter, QRectF(QPointF(0, 0), size), m_exportScene->itemsBoundingRect(),
                              Qt::KeepAspectRatio);
    else
        m_exportScene->render(&painter, QRectF(QPointF(0, 0), size), area, Qt::IgnoreAspectRatio);
    painter.end();
    m_exportRender = image;
}

int WbBoardController::exportImage()
{
    // Without a picture to draw the result would be only the background.
    if (!m_exportRender)
        return -1;
    const QSize target = targetSize();
    if (target.isEmpty())
        return -1;
    const QString path = exportPath();
    const bool jpeg = isJpegPath(path);

    QRectF item;
    double slack = 0.0;
    {
        QMutexLocker queueLocker(&m_queueMutex);
        item = m_exportMainItemRect;
        slack = m_exportSlack;
    }
    QMutexLocker locker(&m_backgroundLock);
    bool drawBackground = !m_colourBackground && m_backgroundImage;
    if (m_editStateSaved && WbGraphicsPixmapItem::maskOverlayItem())
        drawBackground = false;
    const bool colourBehind = !m_bgColorName.isEmpty() && m_bgColorName != QLatin1String("#default");
    const QRectF mainRect = m_exportMainRect.isEmpty() ? m_mainRect : m_exportMainRect;
    const bool placed = !mainRect.isEmpty() && !item.isEmpty();
    const double sx = placed ? target.width() / mainRect.width() : 0.0;
    const double sy = placed ? target.height() / mainRect.height() : 0.0;
    const double tx = outputTolerance(slack, sx);
    const double ty = outputTolerance(slack, sy);
    const QPointF p = placed ? QPointF(snapped((item.x() - mainRect.x()) * sx, 0, tx),
                                       snapped((item.y() - mainRect.y()) * sy, 0, ty))
                             : QPointF();
    const QSize s = placed ? QSize(snapped(item.width() * sx, target.width(), tx),
                                   snapped(item.height() * sy, target.height(), ty))
                           : QSize();
    const bool nothingBehind = !jpeg && !drawBackground && !colourBehind;
    if (placed && nothingBehind && p.isNull() && s == target && m_exportRender->size() == s) {
        // Drawing over an empty canvas would only copy the render; a fresh
        // full-size canvas also costs its first touch of every page.
        locker.unlock();
        return saveExportImage(*m_exportRender);
    }

    QImage canvas(target, QImage::Format_ARGB32_Premultiplied);
    if (canvas.isNull())
        return -1;
    canvas.fill(jpeg ? Qt::white : Qt::transparent);
    QPainter painter(&canvas);
    if (drawBackground) {
        QScopedPointer<QImage> bg(fitBackgroundToBox(canvas.size(), false));
        if (bg) {
            if (bg->size() == canvas.size())
                painter.drawImage(QPoint(0, 0), *bg);
            else
                painter.drawImage(QPoint(0, 0), bg->scaled(canvas.size(), Qt::IgnoreAspectRatio,
                                                           Qt::SmoothTransformation));
        }
    }
    if (!drawBackground && colourBehind)
        painter.fillRect(canvas.rect(), QColor(m_bgColorName));
    locker.unlock();

    if (placed) {
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        // Equal sizes are drawn as they are: a smooth rescale of a full
        // picture costs more than the rest of the export.
        if (m_exportRender->size() == s)
            painter.drawImage(p, *m_exportRender);
        else
            painter.drawImage(p, m_exportRender->scaled(s, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
    painter.end();
    return saveExportImage(canvas);
}

void WbBoardController::onDeleteExportScene()
{
    dropExportScene(true);
}

void WbBoardController::deleteExportScene()
{
    dropExportScene(false);
}

void WbBoardController::dropExportScene(bool withRender)
{
    {
        QMutexLocker locker(&m_queueMutex);
        m_exportPicture = QImage();
    }
    if (m_exportScene) {
        m_exportScene->deleteLater();
        m_exportScene = nullptr;
    }
    if (withRender)
        replaceImage(m_exportRender, nullptr);
}

bool WbBoardController::runOverlayExportTask()
{
    const int code = exportWithOverlays();
    const QString path = exportPath();
    if (isExportCancelled()) {
        // Cleared before the report, so whoever hears -2 finds the board
        // ready for the next export.
        setExportCancelled(false);
        emit schangeExportState(-2, false, path);
        return true;
    }
    if (code == 0)
        finishExportFile(path);
    emit schangeExportState(code, false, path);
    return false;
}

int WbBoardController::exportWithOverlays()
{
    QString editPath;
    QRectF main;
    QList<OverlayPlacement> placements;
    {
        QMutexLocker locker(&m_queueMutex);
        editPath = m_editPath;
        main = m_exportMainItemRect;
        placements = m_overlayPlacements;
    }
    // Oriented as the board shows it, so the watermarks land where they stand.
    QImageReader reader(editPath);
    reader.setAutoTransform(true);
    reader.setDecideFormatFromContent(true);
    if (isExportCancelled())
        return -2;
    emit sexportProgress(10);
    QImage picture = reader.read();
    if (isExportCancelled())
        return -2;
    if (picture.isNull() || main.isEmpty())
        return -1;
    if (picture.depth() <= 8)
        picture = picture.convertToFormat(QImage::Format_ARGB32);
    emit sexportProgress(20);

    const QString path = exportPath();
    if (isJpegPath(path))
        whitenTransparent(picture);
    if (!placements.isEmpty()) {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        const double f = picture.width() / main.width();
        const int step = 60 / placements.size();
        int value = 20;
        int textIndex = 0;
        int imageIndex = 0;
        for (const OverlayPlacement& placement : qAsConst(placements)) {
            const QList<QImage>& rendered = placement.text ? m_textPixmaps : m_imagePixmaps;
            int& index = placement.text ? textIndex : imageIndex;
            const QImage image = index < rendered.size() ? rendered.at(index) : QImage();
            ++index;
            const QPointF p((placement.pos.x() - main.x()) * f, (placement.pos.y() - main.y()) * f);
            const QSize s = scaledSize(placement.size, f, f);
            if (!image.isNull() && !s.isEmpty()) {
                painter.setOpacity(placement.opacity);
                painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
                if (placement.text || image.size() == s)
                    painter.drawImage(p, image);
                else
                    painter.drawImage(p, image.scaled(s, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
            }
            value += step;
            emit sexportProgress(value);
            if (isExportCancelled())
                return -2;
        }
    }
    emit sexportProgress(80);
    const int code = saveExportImage(picture);
    emit sexportProgress(100);
    return code;
}
