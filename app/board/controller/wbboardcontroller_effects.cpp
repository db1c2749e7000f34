// The cut-out's drop shadow and its pixel filters (sharpen, soften,
// brightness, contrast), which run on the worker (task 12).
#include "board/controller/wbboardcontroller.h"

#include "backends/cfullsegdata.h"
#include "board/items/wbgraphicspixmapitem.h"

#include "gl/shared_gl_context.h"

#include <QMutexLocker>
#include <QOffscreenSurface>
#include <QPainter>
#include <QSharedPointer>
#include <cmath>

namespace {
// The tolerance is relative: near 10 it is 1e-11. Two zeros match, while zero never matches
// another value.
bool sameWithin(double a, double b)
{
    return std::abs(a - b) <= 1e-12 * std::max(std::abs(a), std::abs(b));
}

void applyShadow(QGraphicsDropShadowEffect* effect, const QPointF& offset, const QColor& colour, double blur)
{
    if (effect->offset() != offset)
        effect->setOffset(offset);
    if (effect->color() != colour)
        effect->setColor(colour);
    if (!sameWithin(effect->blurRadius(), blur))
        effect->setBlurRadius(blur);
}
}

// A null item means the main picture, which reuses one effect scaled to the view. Another item,
// such as the copy prepareExportScene makes, gets its own effect scaled to the output.
void WbBoardController::updateDropShadow(QGraphicsItem* item)
{
    const bool forMain = !item || item == m_mainItem;
    if (!item)
        item = m_mainItem;
    if (!item)
        return;
    if (!m_mainShadowEffect)
        m_mainShadowEffect = new QGraphicsDropShadowEffect();
    if (!m_useShadow) {
        // Switching the shadow off makes the shared effect invisible instead of removing it from
        // the picture.
        applyShadow(m_mainShadowEffect, QPointF(0, 0), QColor(0, 0, 0, 0), 0);
        return;
    }
    const double theta = m_shadowAngle * M_PI / 180;
    double d = m_shadowDistance / 2.05;
    double b = m_shadowBlur / 1.5;
    if (forMain) {
        // Before the first fit there is no scale to measure against; the fit
        // starts the shadow timer again.
        if (m_firstFitScale == 0 || m_addedPercent == 0)
            return;
        // The shadow grows with the view, not with the output size: a
        // resized output is drawn on the same canvas.
        const double k = relativeScale() * (m_fitScale / m_firstFitScale);
        // With a relative scale of 1.5, a fit of 0.4 and a first fit of 0.2, k is 3, so a distance
        // of 41 becomes 20 and then 60.
        d *= k;
        b *= k;
    } else {
        // The export draws the output's whole frame at the output size: the
        // shadow keeps the share of the frame it has on screen.
        const QRectF r = mainItemSceneRect();
        const double firstFit = m_firstFitScale > 0 ? m_firstFitScale : m_fitScale;
        const QSize target = targetSize();
        // Empty export rectangles fall back to the picture's own, which makes frame and picture
        // the same size.
        const QRectF frame = m_exportMainRect.isEmpty() ? r : m_exportMainRect;
        const QRectF placed = m_exportMainItemRect.isEmpty() ? r : m_exportMainItemRect;
        if (r.isEmpty() || placed.isEmpty() || frame.isEmpty() || firstFit <= 0 || target.isEmpty())
            return;
        // Brings the frame into the units of r: a picture 400 wide, placed 800 wide in a frame of
        // 1000, gives 500. With a first fit of 0.5 and a target width of 2000, g is then 8.
        const double frameWidth = r.width() * frame.width() / placed.width();
        const double g = target.width() / (frameWidth * firstFit);
        d *= g;
        b *= g;
    }
    const QColor colour(0, 0, 0, m_shadowAlpha);
    // Scene y grows downwards, hence the minus: at 90 degrees a distance of 20 gives (0, -20), a
    // shadow above the picture. The casts drop fractions towards zero.
    const QPointF offset(int(std::cos(theta) * d), int(-std::sin(theta) * d));
    if (forMain) {
        applyShadow(m_mainShadowEffect, offset, colour, b);
        item->setGraphicsEffect(m_mainShadowEffect);
        return;
    }
    // An effect can sit on one item only, and Qt takes it off the previous one: reusing
    // m_mainShadowEffect here would strip the shadow from the picture on the board. The item owns
    // the new effect.
    auto* effect = new QGraphicsDropShadowEffect();
    effect->setOffset(offset);
    effect->setColor(colour);
    effect->setBlurRadius(b);
    item->setGraphicsEffect(effect);
}

void WbBoardController::startImageEffect(int flags, float value0, float value1, float value2, float value3)
{
    if (!m_mainItem)
        return;
    if (!m_effectSurface) {
        // Qt makes surfaces on the GUI thread only; the worker's filter borrows it.
        shared_gl_context::ensureReady();
        m_effectSurface = new QOffscreenSurface();
        m_effectSurface->setFormat(QSurfaceFormat::defaultFormat());
        m_effectSurface->create();
    }
    {
        QMutexLocker locker(&m_queueMutex);
        // Flags and values change under the same lock that applyImageEffect copies them with, so a
        // run never mixes two requests. Bit n of the flags switches value n on.
        m_effectFlags = flags;
        m_effectValues[0] = value0;
        m_effectValues[1] = value1;
        m_effectValues[2] = value2;
        m_effectValues[3] = value3;
        // A dragged slider keeps only its newest request waiting.
        m_taskQueue.removeAll(ImageEffectTask);
        m_taskQueue.append(ImageEffectTask);
    }
    startWorker();
}

int WbBoardController::imageEffectFlags() const
{
    QMutexLocker locker(&m_queueMutex);
    return m_effectFlags;
}

float WbBoardController::imageEffectValue(int index) const
{
    QMutexLocker locker(&m_queueMutex);
    return index >= 0 && index < 4 ? m_effectValues[index] : 0.0f;
}

// Needs a non-null m_processedImage, which applyImageEffect checks before calling.
void WbBoardController::restoreUnfilteredPixels()
{
    QImage* base = m_manualEditImage ? m_manualEditImage : m_resultImage ? m_resultImage : m_editImage;
    if (base && !m_processedImage->isNull()) {
        QPainter painter(m_processedImage);
        // SourceIn takes the colours of the base but scales them by the alpha already in the
        // processed picture, so the cut-out keeps its shape: a fully transparent pixel stays
        // transparent.
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.drawImage(QPoint(0, 0), *base);
    }
    // Queued to this object's thread, because the pixmap must be set on the GUI thread.
    QMetaObject::invokeMethod(
        this,
        [this] {
            QImage picture = firstPictureCopy({Picture::Processed});
            setMainPixmap(picture.isNull() ? nullptr : &picture);
        },
        Qt::QueuedConnection);
    // With the source gone, the next applyImageEffect takes a new copy from latestImage().
    installImage(m_effectSourceImage, nullptr);
}

void WbBoardController::applyImageEffect()
{
    int flags = 0;
    float values[4];
    {
        QMutexLocker locker(&m_queueMutex);
        flags = m_effectFlags;
        std::copy(std::begin(m_effectValues), std::end(m_effectValues), std::begin(values));
    }
    // Bits 0x3 belong to m_useSharpen and 0xC to m_useLighting. One switched-off pair is enough:
    // flags 5 with sharpening off restores the plain pixels even if lighting is on. Flags 15 skip
    // this path.
    const bool switchedOff = (!m_useSharpen && (flags & 0x3)) || (!m_useLighting && (flags & 0xC));
    if (flags != 15 && switchedOff && m_processedImage) {
        restoreUnfilteredPixels();
        return;
    }
    // The unfiltered copy is kept between runs, so each new slider value starts from the same
    // pixels instead of filtering an already filtered picture.
    if (!m_effectSourceImage) {
        QImage* from = latestImage();
        if (from)
            m_effectSourceImage = new QImage(*from);
    }
    if (!m_effectSourceImage)
        return;
    // Made on this thread: its context can only be current here.
    CFullSegData filter(QString(), m_effectSurface);
    // The filter takes value 1 before value 0, and a value whose bit is unset goes in as 0.
    const QImage filtered = filter.adjustImage(*m_effectSourceImage, (flags & 0x2) ? values[1] : 0,
                                               (flags & 0x1) ? values[0] : 0, (flags & 0x4) ? values[2] : 0,
                                               (flags & 0x8) ? values[3] : 0);
    if (flags == 0)
        return;
    finishImageEffect(new QImage(filtered));
}

void WbBoardController::finishImageEffect(QImage* filtered)
{
    // Takes ownership of the image; the shared pointer keeps it alive until the queued call has
    // run, and frees it if that call is dropped.
    QSharedPointer<QImage> result(filtered);
    QMetaObject::invokeMethod(
        this,
        [this, result] {
            // installImage gets a QImage object of its own, since the shared one goes away with
            // the lambda; the pixels are shared, not copied.
            installImage(m_processedImage, new QImage(*result));
            setMainPixmap(result.data());
        },
        Qt::QueuedConnection);
}
