/*
 * Draws one picture at an offset and scale, turns drags into pans and areas, and runs erases
 * through a worker thread. Offsets are in image pixels, so an image point lands on the board at
 * (offset + point) * scale. An erase gathers picture, mask and settings into one request, learns
 * its id from the worker and accepts only the result carrying that id; the mark layer then takes
 * the result as an undoable step. A refused request waits for fresh keys and is built anew. An
 * export with marks present erases first and saves once the result is in.
 */
#include "eraser/imageboard.h"

#include "analytics/ganalytics.h"
#include "backends/api_requests.h"
#include "backends/cpublicapi.h"
#include "backends/teskimgprocessor.h"
#include "dialogs/autoclosefloattip.h"
#include "eraser/eraseevents.h"
#include "eraser/imagepainter.h"
#include "eraser/removeimagemarkobject.h"
#include "media/image_utils.h"
#include "service_endpoints.h"
#include "shell/backendlink/user.h"
#include "shell/settings/config.h"
#include "shell/settings/runningstate.h"
#include "shell/widgets/loadingwd.h"
#include "shell/widgets/shell_utils.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QImageReader>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>
#include <QUndoStack>
#include <QWheelEvent>

namespace {

// The fraction is cut, not rounded: 0.456 reads 45%.
QString rateText(double scale)
{
    return QStringLiteral("%1%").arg(int(scale * 100));
}

} // namespace

ImageBoard::ImageBoard(QWidget* parent)
    : QFrame(parent)
{
    // The request crosses threads in a queued signal, which needs its type registered; the static
    // does that once however many boards are made.
    static const int registered = qRegisterMetaType<EraseRequest>("EraseRequest");
    Q_UNUSED(registered)
    layer = new ImagePainter(this);
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("ImageBoardClass"));
    resize(600, 400);
    setStyleSheet(QStringLiteral("background-color: rgb(249, 249, 249);"));
    setWindowTitle(QCoreApplication::translate("ImageBoardClass", "ImageBoard"));
    // Needs the layer made above, since the brush mode is passed on to it.
    setBrushMode();

    // Made without a parent, because Qt refuses to move an object that has one to another thread.
    // From here on its slots run on workerThread, reached by queued signals.
    worker = new RemoveImageMarkObject;
    worker->moveToThread(&workerThread);
    connect(layer, &ImagePainter::usePixmap, this, &ImageBoard::onUseImage);
    connect(this, &ImageBoard::sRemoveMark, worker, &RemoveImageMarkObject::onRemoveMark);
    connect(worker, &RemoveImageMarkObject::sCallbackId, this, &ImageBoard::onRemoverCallbackId);
    connect(worker, &RemoveImageMarkObject::sEraseResult, this, &ImageBoard::onEraseResult);
    connect(this, &ImageBoard::sPrepareSource, worker, &RemoveImageMarkObject::onPrepareSource);
    connect(worker, &RemoveImageMarkObject::sNeedProviderKeys, this, &ImageBoard::onNeedProviderKeys);
    connect(this, &ImageBoard::sSaveRemoveMarkFile, worker, &RemoveImageMarkObject::onSaveRemoveMarkFile);
    connect(worker, &RemoveImageMarkObject::sSaveRemoveMarkFileSuccess, this,
            &ImageBoard::onSaveRemoveMarkFileSuccess);
    connect(worker, &RemoveImageMarkObject::sSaveRemoveMarkFileFailed, this,
            &ImageBoard::onSaveRemoveMarkFileFailed);
    // The worker is deleted through its own thread's end, so the destructor must not delete it as
    // well.
    connect(&workerThread, &QThread::finished, worker, &QObject::deleteLater);
    connect(Config::instance(), &Config::sReTryEraser, this, &ImageBoard::onRetryEraser);
    connect(&busyRetry, &BusyServiceRetry::retryDue, this, &ImageBoard::requestProviderKeys);
    connect(Config::instance(), &Config::sEncryptionKeyFailed, this, &ImageBoard::onKeysFailed);
    workerThread.start(QThread::InheritPriority);
}

ImageBoard::~ImageBoard()
{
    // Abort the request in flight on its own thread, so quitting never waits
    // for a slow service.
    QMetaObject::invokeMethod(worker, &RemoveImageMarkObject::cancel, Qt::BlockingQueuedConnection);
    // Must follow the cancel above, which needs the thread's event loop still running. The wait is
    // required: destroying a QThread that is still running ends the program.
    workerThread.quit();
    workerThread.wait();
}

// Replaces the picture and starts over with no marks, no history and no result shown. A file that
// yields no pixels returns false and leaves a null image, which paintEvent does not draw.
bool ImageBoard::loadImage(QString path)
{
    imageFile = path;
    image = QImage();
    pngSource.clear();
    image_from_file(image, path, QSize());
    if (image.width() < 1 || image.height() < 1) {
        image = QImage();
        update();
        return false;
    }
    imageWidth = image.width();
    imageHeight = image.height();
    layer->clearMarks();
    layer->clearUndoStack();
    layer->setResultShown(false);
    // The size goes to the layer before the view is fitted, as fitToView hands the layer a scale
    // belonging to this picture.
    layer->setImageSize(imageWidth, imageHeight);
    fitToView();
    rememberPngSource();
    // Encoded while the user marks, so the erase goes out at once; the
    // compare board never erases.
    if (!viewOnly)
        emit sPrepareSource(image, pngSource, pngSourceSize);
    update();
    return true;
}

// A plain PNG (no turn to apply) decodes to the very pixels shown, so an
// erase can send the file's own bytes and skip encoding a large picture.
void ImageBoard::rememberPngSource()
{
    pngSource.clear();
    QImageReader reader(imageFile);
    // The content decides, not the suffix: a PNG under another name qualifies, a JPEG named .png
    // does not.
    reader.setDecideFormatFromContent(true);
    if (reader.format() != "png" || reader.transformation() != QImageIOHandler::TransformationNone
        || reader.size() != image.size())
        return;
    // Size and time are kept as a fingerprint, which unchangedPngSource compares just before each
    // request.
    const QFileInfo info(imageFile);
    pngSource = imageFile;
    pngSourceSize = info.size();
    pngSourceModified = info.lastModified();
}

// Returns the path only while the file on disk still has the size and time seen at loading. An
// empty answer makes the request rely on the image itself.
QString ImageBoard::unchangedPngSource() const
{
    if (pngSource.isEmpty())
        return QString();
    const QFileInfo info(pngSource);
    if (info.size() != pngSourceSize || info.lastModified() != pngSourceModified)
        return QString();
    return pngSource;
}

// Receives a picture from the layer. The loaded file no longer matches what is shown, so its bytes
// must not be sent in place of the new pixels.
void ImageBoard::onUseImage(QImage pix)
{
    image = pix;
    pngSource.clear();
    update();
}

QRect ImageBoard::imageRect() const
{
    // With an offset of 24 at scale 0.5 the picture starts 12 board pixels from the edge.
    return QRectF(offsetX * scale, offsetY * scale, imageWidth * scale, imageHeight * scale).toRect();
}

// A 2000 x 1000 picture at scale 0.5 on a screen of ratio 1.5 gives 1500 x 750.
QSize ImageBoard::shownSize() const
{
    const qreal d = devicePixelRatioF();
    return QSize(int(imageWidth * scale * d), int(imageHeight * scale * d));
}

// Keeps one scaled copy so that repaints, for instance during a drag, skip the smooth scaling. The
// cache key changes whenever the image's pixels do, so a stale copy is not reused; a zoom step
// shows up as a different size.
const QImage& ImageBoard::shownCopy()
{
    const QSize target = shownSize();
    if (target == image.size())
        return image;
    if (scaledImageKey != image.cacheKey() || scaledImage.size() != target) {
        scaledImage = image.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        scaledImageKey = image.cacheKey();
    }
    return scaledImage;
}

void ImageBoard::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    if (!image.isNull()) {
        // Same place as imageRect, but unrounded for drawing.
        const QRectF place(offsetX * scale, offsetY * scale, imageWidth * scale, imageHeight * scale);
        painter.drawImage(place, shownCopy());
        painter.setPen(QPen(Qt::white, 1));
        painter.setBrush(Qt::NoBrush);
        if (toolMode == RectTool && pressed)
            painter.drawRect(QRect(pressPos, currentPos).normalized());
        if (toolMode == LassoTool && !lassoPoints.isEmpty()) {
            const QPolygon polygon(lassoPoints.toVector());
            // An open line while the drag goes on, closed into a polygon once the button is up.
            if (pressed)
                painter.drawPolyline(polygon);
            else
                painter.drawPolygon(polygon);
        }
        // The layer is moved here and nowhere else in the board, so whatever changes offset or
        // scale must call update() or the marks drift off the picture. A change of size also makes
        // the layer resize its areas.
        layer->setGeometry(place.toRect());
    }
    painter.end();
    QFrame::paintEvent(event);
    // Logged after the drawing so the time includes the paint that shows the result.
    if (eraseTimeToLog)
        logEraseTime();
}

void ImageBoard::logEraseTime()
{
    // Cleared first, so that later paints do not log the same erase again.
    eraseTimeToLog = false;
    write_api_log(QStringLiteral("imageEraser--total time :") + api_log_seconds(eraseTimer));
}

// A resize fits the picture again and so gives up the user's own zoom and pan.
void ImageBoard::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    if (spinner && spinner->parentWidget())
        spinner->setGeometry(spinner->parentWidget()->rect());
    fitToView();
}

// Picks the largest whole-percent scale that leaves 12 pixels on each side, then centres the
// picture. A 624 x 424 board leaves 600 x 400; a 1200 x 600 picture gets min(0.5, 0.667) = 0.5,
// offsetX 12 / 0.5 = 24 and offsetY (50 + 12) / 0.5 = 124.
void ImageBoard::fitToView()
{
    // Before the first load the size is 0 and would be divided by below.
    if (imageWidth < 1 || imageHeight < 1)
        return;
    const int w = width() - (viewOnly ? 1 : 0) - 24;
    const int h = height() - (viewOnly ? 1 : 0) - 24;
    double s = qMin(double(w) / imageWidth, double(h) / imageHeight);
    s = qBound(0.05, s, 10.0);
    // Cut down to a whole percent, so the picture does not outgrow the space: 0.4567 becomes 0.45.
    scale = int(s * 100) / 100.0;
    emit sRateString(rateText(scale));
    layer->setScale(scale);
    offsetX = int(((w - imageWidth * scale) * 0.5 + 12) / scale);
    offsetY = int(((h - imageHeight * scale) * 0.5 + 12) / scale);
    update();
}

// Centres the picture only when the board's middle lies outside it, so a zoom about the middle has
// picture under it.
void ImageBoard::recenter()
{
    const int w = width() - (viewOnly ? 1 : 0);
    const int h = height();
    const int hw = w / 2;
    const int hh = h / 2;
    if (offsetX * scale > hw || (imageWidth + offsetX) * scale < hw || offsetY * scale > hh
        || (imageHeight + offsetY) * scale < hh) {
        offsetX = int((w - imageWidth * scale) * 0.5 / scale);
        offsetY = int((h - imageHeight * scale) * 0.5 / scale);
        update();
    }
}

// Changes the scale by 0.05 within 0.05 to 10 and moves the offsets so that the middle of the
// board keeps showing about the same image point.
void ImageBoard::zoomBy(bool in)
{
    recenter();
    const double old = scale;
    const double next = in ? qMin(old + 0.05, 10.0) : qMax(old - 0.05, 0.05);
    // At either limit nothing changes, so no signal is sent and nothing is repainted.
    if (int(next * 100) == int(old * 100))
        return;
    scale = next;
    // This is 1/old - 1/next, the offset change per board pixel, cut to two decimals. From 1.0 to
    // 1.05 it is 0.0476, kept as 0.04, so a board 800 wide moves the offset by 400 * 0.04 = 16. It
    // is negative when zooming out.
    const double k = int((in ? 0.05 : -0.05) / next / old * 100) / 100.0;
    auto shift = [&](int& o, int full, int extent) {
        const int half = full / 2;
        if (o * old > half) {
            o = int(o + half * k);
            if (o * next > full)
                o = int(full / next);
        } else {
            o = int(o - half * k);
            // The far edge may reach the board's near edge but not pass it.
            if ((o + extent) * next < 0)
                o = -extent;
        }
    };
    shift(offsetX, width(), imageWidth);
    shift(offsetY, height(), imageHeight);
    emit sRateString(rateText(scale));
    layer->setScale(scale);
    update();
}

void ImageBoard::zoomIn()
{
    zoomBy(true);
}

void ImageBoard::zoomOut()
{
    zoomBy(false);
    // Shrinking can pull the picture away from the board's middle, so it is checked again
    // afterwards.
    recenter();
}

// Over the picture the point under the cursor stays put; beside it the zoom goes about the middle
// of the board, as with the buttons.
void ImageBoard::wheelEvent(QWheelEvent* event)
{
    if (viewOnly)
        return;
    const QPointF p = event->position();
    const bool up = event->angleDelta().y() > 0;
    if (!QRectF(imageRect()).contains(p)) {
        up ? zoomIn() : zoomOut();
        QFrame::wheelEvent(event);
        return;
    }
    const double old = scale;
    const double next = up ? qMin(scale + 0.05, 10.0) : qMax(scale - 0.05, 0.05);
    if (next == scale) {
        event->accept();
        return;
    }
    scale = next;
    // Same factor as in zoomBy, but uncut and applied to the cursor. From 1.0 to 1.05 at x = 210
    // with offset 0 the offset becomes about -10, and 210 / 1.05 + 10 is image column 210 again.
    const double k = (up ? 0.05 : -0.05) / next / old;
    offsetX = int(offsetX - p.x() * k);
    offsetY = int(offsetY - p.y() * k);
    // Keeps the picture's far edge from passing the board's left or top edge.
    if ((offsetX + imageWidth) * next < 0)
        offsetX = -imageWidth;
    if ((offsetY + imageHeight) * next < 0)
        offsetY = -imageHeight;
    emit sRateString(rateText(scale));
    layer->setScale(scale);
    update();
    QFrame::wheelEvent(event);
}

void ImageBoard::setHandMode()
{
    toolMode = HandTool;
    // Dropping the old press and drag points keeps a former rectangle from reappearing under the
    // new tool; the other modes do the same.
    pressPos = currentPos = QPoint();
    setCursor(Qt::OpenHandCursor);
    layer->setToolMode(false, true);
}

void ImageBoard::setBrushMode()
{
    pressPos = currentPos = QPoint();
    toolMode = BrushTool;
    setCursor(Qt::ArrowCursor);
    layer->setToolMode(true, false);
}

void ImageBoard::setRectMode()
{
    pressPos = currentPos = QPoint();
    toolMode = RectTool;
    setCursor(Qt::ArrowCursor);
    // Neither brush nor hand: the layer records nothing and the board handles the drag itself. The
    // lasso does likewise.
    layer->setToolMode(false, false);
}

void ImageBoard::setLassoMode()
{
    pressPos = currentPos = QPoint();
    toolMode = LassoTool;
    setCursor(Qt::ArrowCursor);
    layer->setToolMode(false, false);
}

void ImageBoard::setPenWidth(int width)
{
    // Choosing a width also selects the brush, dropping whichever tool was active.
    setBrushMode();
    layer->setPenWidth(width);
}

// Mouse movement is in board pixels and offsets in image pixels, hence the division: 10 pixels at
// scale 0.5 move the offset by 20.
void ImageBoard::panTo(const QPoint& pos)
{
    offsetX = int(offsetX + (pos.x() - lastPos.x()) / scale);
    offsetY = int(offsetY + (pos.y() - lastPos.y()) / scale);
    lastPos = pos;
    update();
}

// The layer covers the picture but ignores its mouse events, so Qt passes them on to the board
// with positions in board coordinates.
void ImageBoard::mousePressEvent(QMouseEvent* event)
{
    if (viewOnly)
        return;
    if (event->button() != Qt::LeftButton) {
        QFrame::mousePressEvent(event);
        return;
    }
    // A finished lasso may still be on show; a new drag starts from an empty outline.
    if (toolMode == LassoTool)
        lassoPoints.clear();
    if (toolMode == HandTool) {
        lastPos = event->pos();
        setCursor(Qt::ClosedHandCursor);
    }
    pressPos = currentPos = event->pos();
    pressed = true;
    layer->setTouched(true);
    update();
}

void ImageBoard::mouseMoveEvent(QMouseEvent* event)
{
    if (viewOnly || !pressed)
        return;
    switch (toolMode) {
    case HandTool:
        setCursor(event->buttons() & Qt::LeftButton ? Qt::ClosedHandCursor : Qt::OpenHandCursor);
        panTo(event->pos());
        break;
    case RectTool:
        currentPos = event->pos();
        update();
        break;
    case LassoTool:
        lassoPoints.append(event->pos());
        update();
        break;
    // Brush strokes are recorded by the layer, so the board has nothing to add.
    default:
        break;
    }
}

void ImageBoard::mouseReleaseEvent(QMouseEvent* event)
{
    if (viewOnly || !pressed)
        return;
    pressed = false;
    if (toolMode == HandTool) {
        panTo(event->pos());
        setCursor(Qt::OpenHandCursor);
        return;
    }
    // Areas go on in global coordinates because board and layer have different origins.
    if (toolMode == RectTool || toolMode == LassoTool)
        finishAreaDrag(event->globalPos());
}

// Turns the finished drag into an area command on the layer. With 10 areas present it only shows
// the tip.
void ImageBoard::finishAreaDrag(const QPoint& globalRelease)
{
    if (layer->areaCount() >= 10) {
        AutoCloseFloatTip::message(window(), tr("You can select 10 areas at most."), true, 2000);
    } else if (toolMode == RectTool) {
        // normalized() lets the user drag up or to the left as well.
        layer->addRectArea(QRect(mapToGlobal(pressPos), globalRelease).normalized(), imageWidth, imageHeight);
    } else if (!lassoPoints.isEmpty()) {
        QList<QPoint> global;
        // Reversed extremes, so that the first point sets all four bounds.
        int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
        for (const QPoint& p : qAsConst(lassoPoints)) {
            const QPoint g = mapToGlobal(p);
            global.append(g);
            left = qMin(left, g.x());
            top = qMin(top, g.y());
            right = qMax(right, g.x());
            bottom = qMax(bottom, g.y());
        }
        // QRectF measures corner to corner: 10 to 60 is 50 wide, where QRect built from two points
        // would give 51.
        layer->addPolygonArea(global, QRectF(QPointF(left, top), QPointF(right, bottom)).toRect(), imageWidth,
                              imageHeight);
        lassoPoints.clear();
    }
    pressPos = currentPos = QPoint();
    update();
}

// Starts a new erase with the retry and key state of the former one wiped. The chosen mode is
// stored first because later requests and the layer's undo command read it back.
bool ImageBoard::erase(bool useSelfBuilt)
{
    this->useSelfBuilt = useSelfBuilt;
    if (!layer->hasMarks())
        return false;
    keysRefreshed = false;
    waitingForKeys = false;
    busyRetry.reset();
    eraseTimer.start();
    requestErase();
    return true;
}

// Used for a first attempt, a retry with fresh keys and an export. It reads everything again each
// time, so a retry picks up the new token and the marks as they are then.
void ImageBoard::requestErase()
{
    EraseRequest request;
    // Shared, not copied: the board only ever replaces its image.
    request.image = image;
    request.pngFile = unchangedPngSource();
    request.pngFileSize = pngSourceSize;
    // Asked for at the picture's own size, since marks are stored in image pixels; the zoom plays
    // no part.
    request.mask = layer->maskImage(image.size());
    request.scratchDir = scratchDir.path();
    request.useSelfBuilt = useSelfBuilt;
    request.inpaintUrl = service_base_url(TeskService::Inpaint);
    request.briaUrl = service_base_url(TeskService::Bria);
    // Without a processor the token stays empty and the limit false.
    if (TeskImgProcessor* processor = TeskImgProcessor::instance()) {
        request.briaToken = processor->briaApiToken();
        request.briaLimit = processor->briaLimit();
    }
    request.keysRefreshed = keysRefreshed;
    request.fileSize = QFileInfo(imageFile).size();
    request.shownSize = shownSize();
    // Until the new id arrives no earlier result may apply.
    pendingCallbackId = kNoRequest;
    RunningState::instance()->imageEraseRunning = true;
    emit sRemoveMark(request);
}

void ImageBoard::onRemoverCallbackId(int callbackId)
{
    // From now on takeResult accepts this id and no other.
    pendingCallbackId = callbackId;
}

// Parks the erase until new keys come. A busy service gets its key request later, from the retry
// timer; other refusals ask at once.
void ImageBoard::onNeedProviderKeys(int errorCode)
{
    // A busy service is asked again after a growing pause, a few times;
    // then its answer is the erase's failure.
    const bool busy = errorCode == 429;
    if (busy && !busyRetry.waitBeforeRetry()) {
        onUpdateRemoveWatermarkResult(pendingCallbackId, errorCode, QString());
        return;
    }
    waitingForKeys = true;
    // Kept so that a failed key fetch can report the refusal that caused it.
    keyWaitCode = errorCode;
    if (!busy)
        requestProviderKeys();
}

void ImageBoard::requestProviderKeys()
{
    // The retry timer may fire after the wait has ended; then no keys are asked for.
    if (waitingForKeys)
        Config::instance()->requestEncryptionKey(QStringLiteral("bria"), 1);
}

// Config's signal reaches the board whether or not it waits, so it counts only during a wait. The
// flag goes down first, so a repeated signal cannot send the erase twice.
void ImageBoard::onRetryEraser()
{
    if (!waitingForKeys)
        return;
    waitingForKeys = false;
    // Travels with the request, so a second refusal of the token is reported instead of fetching
    // keys again.
    keysRefreshed = true;
    requestErase();
}

void ImageBoard::onKeysFailed(const QString& invalidSecret, int retryKind)
{
    Q_UNUSED(invalidSecret)
    if (!waitingForKeys || retryKind == 0)
        return;
    waitingForKeys = false;
    // Reports the service's own refusal, not the key failure.
    onUpdateRemoveWatermarkResult(pendingCallbackId, keyWaitCode, QString());
}

// Gate for each outcome, success or failure. It clears the awaited id, so a second call for the
// same result returns false; callers must go through it exactly once.
bool ImageBoard::takeResult(int callbackId)
{
    // The second test matters while idle, when the awaited id equals kNoRequest and a result
    // carrying that value would match.
    if (callbackId != pendingCallbackId || callbackId == kNoRequest)
        return false;
    pendingCallbackId = kNoRequest;
    busyRetry.reset();
    RunningState* state = RunningState::instance();
    state->imageEraseRunning = false;
    state->imageEraseUnsaved = true;
    // Sent for failed erases too. The timer may not have been started, and then 0 is used.
    GAnalytics::instance()->sendEvent(EraseEvents::timeCost(eraseTimer.isValid() ? eraseTimer.elapsed() : 0));
    return true;
}

// Handles failures and results that come only as a file. One that cannot be decoded counts as a
// failed fetch.
void ImageBoard::onUpdateRemoveWatermarkResult(int callbackId, int errorCode, QString resultImgfile)
{
    if (!takeResult(callbackId))
        return;
    if (errorCode != 0) {
        eraseFailed(errorCode);
        return;
    }
    QImage result;
    if (!result.load(resultImgfile) || result.isNull()) {
        eraseFailed(CPublicApi::kResultFetchFailed);
        return;
    }
    applyResult(result);
}

void ImageBoard::onEraseResult(int callbackId, int errorCode, QString resultImgfile, QImage result, QImage shown)
{
    // Handed on before takeResult is called, because the other slot calls it itself; taking the
    // result here first would make that slot drop the error. A null picture with code 0 becomes a
    // fetch failure.
    if (errorCode != 0 || result.isNull()) {
        onUpdateRemoveWatermarkResult(callbackId, errorCode != 0 ? errorCode : int(CPublicApi::kResultFetchFailed),
                                      resultImgfile);
        return;
    }
    if (!takeResult(callbackId))
        return;
    // Fills the cache of shownCopy in advance. Copies of a QImage share its cache key, so the
    // first paint finds this copy as long as the shown size has not changed meanwhile.
    if (!shown.isNull()) {
        scaledImage = shown;
        scaledImageKey = result.cacheKey();
    }
    applyResult(result);
}

// Pushes the old and new pictures onto the undo history. The pending export comes last because it
// saves the board's image, which has to be the result by then.
void ImageBoard::applyResult(const QImage& result)
{
    layer->applyEraseResult(image, result);
    eraseTimeToLog = true;
    GAnalytics::instance()->sendEvent(QStringLiteral("erase_success"));
    emit sRemoveMarkOk();
    finishPendingExport();
}

void ImageBoard::eraseFailed(int errorCode)
{
    QJsonObject record;
    record.insert(QStringLiteral("ossUrl"), QString());
    record.insert(QStringLiteral("errorCode"), QString::number(errorCode));
    record.insert(QStringLiteral("errorMessage"), QString());
    User::instance()->errorRecord(QJsonDocument(record).toJson(QJsonDocument::Indented));
    GAnalytics::instance()->sendEvent(QStringLiteral("erase_failed"));
    emit sCreateFailed(errorCode);
}

void ImageBoard::finishPendingExport()
{
    if (!exportPending)
        return;
    // Lowered before saving, so one export request writes one file.
    exportPending = false;
    const QString suffix = QFileInfo(exportPath).suffix().toLower();
    QString saved;
    // Zero means written; `saved` then carries the path reported to listeners.
    if (save_image_to_file(suffix, image, exportPath, &saved) == 0)
        emit sCreateSuccess(saved);
    else
        emit sExportFailed(exportPath);
}

// Three cases: marks present erase first and save later, a shown result is saved at once by the
// worker, and an untouched picture is not exported.
void ImageBoard::exportTo(QString path)
{
    if (layer->hasMarks()) {
        exportPending = true;
        exportPath = path;
        // erase() is bypassed here, so the timer for the usage event and the log is started
        // separately.
        eraseTimer.start();
        requestErase();
        return;
    }
    if (!layer->isResultShown())
        return;
    // Climbs at most three parents, so the spinner covers the surrounding page and not just the
    // canvas.
    QWidget* host = this;
    for (int i = 0; i < 3 && host->parentWidget(); ++i)
        host = host->parentWidget();
    clearSpinner();
    spinner = new LoadingWd(host);
    spinner->setGeometry(host->rect());
    spinner->show();
    // A deep copy, so the worker shares no pixels with the board while it writes.
    emit sSaveRemoveMarkFile(image.copy(), path);
}

void ImageBoard::clearSpinner()
{
    // The QPointer turns null when the spinner dies, and deleting null does nothing, so this may
    // be called repeatedly.
    delete spinner.data();
}

void ImageBoard::onSaveRemoveMarkFileSuccess(QString filePath)
{
    clearSpinner();
    emit sCreateSuccess(filePath);
}

void ImageBoard::onSaveRemoveMarkFileFailed(QString filePath)
{
    clearSpinner();
    emit sExportFailed(filePath);
}

bool ImageBoard::hasMarks() const
{
    return layer->hasMarks();
}

// True when a result is on show and nothing has been marked since.
bool ImageBoard::hasResultOnly() const
{
    return layer->isResultShown() && !layer->hasMarks();
}

bool ImageBoard::canReset() const
{
    return layer->hasMarks() || layer->isResultShown();
}

void ImageBoard::clearMarks()
{
    layer->clearMarks();
}

void ImageBoard::clearUndoStack()
{
    layer->clearUndoStack();
}

bool ImageBoard::marksDrawn() const
{
    return layer->isMarksDrawn();
}

bool ImageBoard::touched() const
{
    return layer->isTouched();
}

void ImageBoard::clearTouched()
{
    layer->setTouched(false);
}

void ImageBoard::setResultShown(bool shown)
{
    layer->setResultShown(shown);
}

QUndoStack* ImageBoard::undoStack() const
{
    return layer->stack();
}
