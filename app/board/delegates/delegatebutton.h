#ifndef DELEGATEBUTTON_H
#define DELEGATEBUTTON_H

#include <QGraphicsSvgItem>

// A clickable SVG control on the canvas that tells a click from a long
// press (1200 ms) and can draw a progress ring while held.
class DelegateButton : public QGraphicsSvgItem
{
    Q_OBJECT
public:
    static constexpr int LongPressMs = 1200;

    DelegateButton(const QString& svgFile, QGraphicsItem* item, QGraphicsItem* parent,
                   Qt::WindowFrameSection section);
    ~DelegateButton() override;

    int type() const override;
    Qt::WindowFrameSection getSection() const { return m_section; }
    QGraphicsItem* delegated() const { return m_item; }
    bool isPressed() const { return m_pressed; }
    bool progressTimerRunning() const { return m_progressTimerId != -1; }

    // Milliseconds clock used for press timing; tests replace it.
    using Clock = qint64 (*)();
    static void setClock(Clock clock);

    bool transparentToMousePress = false;
    bool showProgress = false;

signals:
    void clicked(bool checked = false);
    void longClicked();

private slots:
    void startShowProgress();

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    void timerEvent(QTimerEvent* event) override;

private:
    static qint64 now();

    QGraphicsItem* m_item = nullptr;
    qint64 m_pressTime = 0;
    bool m_pressed = false;
    int m_progressTimerId = -1;
    int m_elapsed = 0;
    Qt::WindowFrameSection m_section = Qt::NoSection;
};

#endif // DELEGATEBUTTON_H
