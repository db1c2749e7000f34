#ifndef TESK_WIDGETS_STDLOADING_H
#define TESK_WIDGETS_STDLOADING_H

#include "tesk_widgets_global.h"

#include <QColor>
#include <QList>
#include <QPointF>
#include <QTimer>
#include <QWidget>

// 0 paints a ring of eight chasing dots, any other value twelve turning bars.
enum EnumLoading {
    Loading_Dot = 0,
    Loading_Rotate = 1,
};

// The busy indicator: repaints itself on a timer between start() and stop();
// every paint advances the animation by one step.
class TESK_WIDGETS_EXPORT StdLoading : public QWidget
{
    Q_OBJECT
public:
    explicit StdLoading(QWidget* parent = nullptr);

    void start();
    void stop();
    void setType(EnumLoading type);
    void setDotColor(const QColor& color);
    // Only until the next resize, which puts the count back to 8.
    void setDotCount(int count);
    void setMaxDiameter(float diameter);
    void setMinDiameter(float diameter);

    // The drawing style; callers may also set it directly.
    EnumLoading m_loadingType = Loading_Dot;

    // Read-only views of the animation state.
    bool isRunning() const { return m_timer.isActive(); }
    int interval() const { return m_interval; }
    int frame() const { return m_frame; }
    int angle() const { return m_angle; }
    int dotCount() const { return m_dotCount; }
    float maxDiameter() const { return m_maxDiameter; }
    float minDiameter() const { return m_minDiameter; }
    float ringRadius() const { return m_ringRadius; }
    QList<float> dotRadii() const { return m_radii; }
    QList<QPointF> dotCenters() const { return m_centers; }
    // Width of one bar of the bar style at the current size.
    int barWidth() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void refresh();

private:
    void caculate();
    void paintDot(QPainter& painter);
    void paintRotateRect(QPainter& painter);

    int m_frame = 0;
    QColor m_dotColor = QColor(18, 140, 241, 255);
    int m_dotCount = 8;
    float m_minDiameter = 3.0f;
    float m_maxDiameter = 8.0f;
    int m_interval = 60;
    QTimer m_timer;
    float m_size = 0.0f;
    float m_ringRadius = 0.0f;
    QList<float> m_radii;
    QList<QPointF> m_centers;
    int m_angle = 0;
};

#endif // TESK_WIDGETS_STDLOADING_H
