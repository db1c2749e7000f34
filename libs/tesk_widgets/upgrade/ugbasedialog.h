#ifndef TESK_WIDGETS_UGBASEDIALOG_H
#define TESK_WIDGETS_UGBASEDIALOG_H

#include "tesk_widgets_global.h"

#include <QDialog>
#include <QPoint>

// Frameless, translucent base of the update dialogs: dragged with the left
// button anywhere on it, and asking its owner window not to dim itself.
class TESK_WIDGETS_EXPORT ugBaseDialog : public QDialog
{
    Q_OBJECT
    Q_PROPERTY(bool m_bNoUseMaskLayer READ getNoUseMaskLayer WRITE setNoUseMaskLayer NOTIFY myNoUseMaskLayerChanged)
public:
    explicit ugBaseDialog(QWidget* parent = nullptr);
    ~ugBaseDialog() override;

    bool getNoUseMaskLayer() const;
    void setNoUseMaskLayer(bool noUse);
    // Drop shadow on `target`: blur 20, black at opacity x 255, offset (0, 4).
    void setShadowEffect(QWidget* target, double opacity);

signals:
    void myNoUseMaskLayerChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    bool m_bNoUseMaskLayer = true;
    bool m_dragging = false;
    QPoint m_dragOffset;
};

#endif // TESK_WIDGETS_UGBASEDIALOG_H
