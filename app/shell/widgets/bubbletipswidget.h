#ifndef SHELL_BUBBLETIPSWIDGET_H
#define SHELL_BUBBLETIPSWIDGET_H

#include <QColor>
#include <QWidget>

class QLabel;
class QPushButton;

// A dark rounded tip with an arrow pointing at its target. It follows the
// pointer over the target, or, closable, stays until closed.
class BubbleTipsWidget : public QWidget
{
    Q_OBJECT
public:
    BubbleTipsWidget(QWidget* parent, bool closable);

    void setText(const QString& text, const QColor& colour);
    void setTextWidth(int width);
    void setTextAlignment(Qt::Alignment alignment);
    void setArrow(int side, double ratio);
    void setTarget(QWidget* target);
    void setClosable(bool closable);
    bool isClosable() const { return m_closable; }
    void showAtTarget();

    int arrowSide() const { return m_arrowSide; }
    int arrowShift() const { return m_arrowShift; }
    QLabel* label() const { return m_label; }
    QPushButton* closeButton() const { return m_closeButton; }
    // The painted box, without the room the arrow takes around it.
    QRect bodyRect() const;

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void sTipResult();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    static constexpr int kBodyInset = 10;

    void fitToText();
    void keepInsideOwnerWindow(int& x);

    bool m_closable;
    QColor m_colour = QColor(92, 92, 92);
    int m_arrowSide = 4;
    int m_radius = 4;
    double m_arrowRatio = 0.75;
    int m_horizontalMargin = 8;
    int m_verticalMargin = 4;
    QLabel* m_label = nullptr;
    QWidget* m_target = nullptr;
    QPushButton* m_closeButton = nullptr;
    int m_arrowShift = 0;
    int m_textWidth = 0;
};

#endif // SHELL_BUBBLETIPSWIDGET_H
