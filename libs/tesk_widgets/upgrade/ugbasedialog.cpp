/*
 * Gives the update dialogs their frameless window, panel shadow and mouse dragging. A left press
 * stores the distance between pointer and window corner, each move keeps that distance, and a
 * release ends the drag; the events then go on to QDialog.
 */
#include "ugbasedialog.h"

#include <QGraphicsDropShadowEffect>
#include <QMouseEvent>

ugBaseDialog::ugBaseDialog(QWidget* parent)
    : QDialog(parent)
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
    setAttribute(Qt::WA_TranslucentBackground);
}

ugBaseDialog::~ugBaseDialog() = default;

bool ugBaseDialog::getNoUseMaskLayer() const { return m_bNoUseMaskLayer; }

void ugBaseDialog::setNoUseMaskLayer(bool noUse)
{
    m_bNoUseMaskLayer = noUse;
    emit myNoUseMaskLayerChanged();
}

void ugBaseDialog::setShadowEffect(QWidget* target, double opacity)
{
    if (!target)
        return;
    // Owned by the dialog; setGraphicsEffect hands it to the target.
    auto* effect = new QGraphicsDropShadowEffect(this);
    effect->setBlurRadius(20);
    // Expects an opacity from 0 to 1; the fraction of the product is cut off.
    effect->setColor(QColor(0, 0, 0, static_cast<int>(opacity * 255)));
    effect->setOffset(0, 4);
    target->setGraphicsEffect(effect);
}

void ugBaseDialog::mousePressEvent(QMouseEvent* event)
{
    if (!m_dragging && !isMaximized() && event->button() == Qt::LeftButton) {
        m_dragging = true;
        m_dragOffset = event->globalPos() - geometry().topLeft();
    }
    QDialog::mousePressEvent(event);
}

void ugBaseDialog::mouseMoveEvent(QMouseEvent* event)
{
    if (m_dragging) {
        // A press at (150, 120) on a window at (100, 100) stores (50, 20); moving to (170, 130)
        // puts the window at (120, 110).
        move(event->globalPos() - m_dragOffset);
        // Measured again, so the drag goes on from where the window really ended up.
        m_dragOffset = event->globalPos() - geometry().topLeft();
    }
    QDialog::mouseMoveEvent(event);
}

void ugBaseDialog::mouseReleaseEvent(QMouseEvent* event)
{
    m_dragging = false;
    QDialog::mouseReleaseEvent(event);
}
