/*
 * Keeps the logical state apart from the painted knob position: a click changes the first at once,
 * while the knob catches up through the animation.
 */
#ifndef SHELL_CUSTOM_SWITCH_BUTTON_H
#define SHELL_CUSTOM_SWITCH_BUTTON_H

#include <QWidget>

class QVariantAnimation;

// An animated on/off switch: a rounded track with a round knob.
class custom_switch_button : public QWidget
{
    Q_OBJECT
public:
    explicit custom_switch_button(QWidget* parent = nullptr);

    void reset();
    void setOff();
    void setOn();
    bool isChecked() const { return m_checked; }
    bool isClickable() const { return m_clickable; }
    void setClickable(bool clickable) { m_clickable = clickable; }

    bool isHovered() const { return m_hovered; }
    float knobPosition() const { return m_knobPosition; }
    QVariantAnimation* animation() const { return m_animation; }

signals:
    // Comes from the mouse only; setOn(), setOff() and reset() do not emit it.
    void clicked(bool checked);
    // Emitted in place of clicked() when the mouse is released while the switch is not clickable.
    void disClicked();

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_checked = false;
    bool m_hovered = false;
    // Runs from 0.1 for off to 1.0 for on, as a share of the knob's way.
    float m_knobPosition = 0.1f;
    QVariantAnimation* m_animation = nullptr;
    QString m_trackColour = QStringLiteral("#128CF1");
    QString m_knobColour = QStringLiteral("#ffffff");
    bool m_clickable = true;
};

#endif // SHELL_CUSTOM_SWITCH_BUTTON_H
