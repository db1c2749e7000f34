/*
 * Wraps two QPainter operations as pool tasks: one builds up or erases a merge mask, the other
 * applies such a mask to a picture. Both borrow the painter and image they are given, so these
 * must stay alive until run has finished. A painter must not be used by two tasks at once.
 */
#ifndef WBBRUSHPAINTERS_H
#define WBBRUSHPAINTERS_H

#include <QImage>
#include <QPainter>
#include <QRunnable>

// Paints one stroke mask into a merge mask on the brush pool.
class EditPaint : public QRunnable
{
public:
    EditPaint(QPainter* painter, const QPointF& position, const QImage* image, const QRectF& source, bool erase)
        : m_painter(painter), m_position(position), m_image(image), m_source(source), m_erase(erase)
    {
        // The pool deletes the task after run, so no pointer to it may be used later.
        setAutoDelete(true);
    }
    void run() override
    {
        // DestinationOut takes away what lies under the stroke's opaque pixels; SourceOver adds
        // the stroke.
        m_painter->setCompositionMode(m_erase ? QPainter::CompositionMode_DestinationOut
                                              : QPainter::CompositionMode_SourceOver);
        m_painter->drawImage(m_position, *m_image, m_source);
    }

private:
    QPainter* m_painter;
    QPointF m_position;
    const QImage* m_image;
    QRectF m_source;
    bool m_erase;
};

// Cuts a picture by a merge mask on the brush pool.
class MergePaint : public QRunnable
{
public:
    MergePaint(QPainter* painter, const QRectF& target, const QImage* mask, const QRectF& source, bool erase)
        : m_painter(painter), m_target(target), m_mask(mask), m_source(source), m_erase(erase)
    {
        setAutoDelete(true);
    }
    void run() override
    {
        // DestinationIn keeps the picture where the mask is opaque, DestinationOut where it is
        // transparent: alpha 255 keeps a pixel in the first mode and clears it in the second.
        m_painter->setCompositionMode(m_erase ? QPainter::CompositionMode_DestinationOut
                                              : QPainter::CompositionMode_DestinationIn);
        m_painter->drawImage(m_target, *m_mask, m_source);
    }

private:
    QPainter* m_painter;
    QRectF m_target;
    const QImage* m_mask;
    QRectF m_source;
    bool m_erase;
};

#endif // WBBRUSHPAINTERS_H
