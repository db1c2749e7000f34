#ifndef WBRUBBERBAND_H
#define WBRUBBERBAND_H

#include <QPoint>
#include <QRubberBand>

class QStyle;
class WbBoardController;

// The band the board view draws; grabbed inside it moves with the items
// under it, grabbed at a border grip it resizes.
class WbRubberBand : public QRubberBand
{
    Q_OBJECT
public:
    WbRubberBand(QRubberBand::Shape shape, QWidget* parent, WbBoardController* controller);
    ~WbRubberBand() override;

    // 0 inside; 1 top, 2 top-left, 3 top-right, 4 bottom, 5 bottom-left,
    // 6 bottom-right, 7 left, 8 right.
    int gripAt(const QPoint& pos) const;
    int gripMode() const { return m_gripMode; }
    int gripWidth() const { return m_gripWidth; }
    bool isDragging() const { return m_dragging; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    int hitTest(const QPoint& pos);
    void showGripCursor(int grip);

    QStyle* m_style = nullptr;
    int m_gripMode = 0;
    int m_gripWidth = 20;
    bool m_dragging = false;
    QPoint m_pressPos;
    QPoint m_lastPos;
    WbBoardController* m_controller = nullptr;
};

#endif // WBRUBBERBAND_H
