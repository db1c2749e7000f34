#ifndef VIDEO_PLAYER_CLICKABLESLIDER_H
#define VIDEO_PLAYER_CLICKABLESLIDER_H

#include <QSlider>

// A slider that jumps straight to the clicked point and follows the pointer
// while dragged.
class ClickableSlider : public QSlider
{
    Q_OBJECT
public:
    // handleLength 0: half the slider's thickness.
    explicit ClickableSlider(QWidget* parent = nullptr, quint16 handleLength = 0);

    int valueAtPosition(const QPoint& pos) const;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void jumpTo(const QPoint& pos);

    quint16 handleLength;
    bool dragged = false;
};

#endif // VIDEO_PLAYER_CLICKABLESLIDER_H
