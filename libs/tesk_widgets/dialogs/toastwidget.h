#ifndef TESK_WIDGETS_TOASTWIDGET_H
#define TESK_WIDGETS_TOASTWIDGET_H

#include "tesk_widgets_global.h"

#include <QColor>
#include <QDialog>
#include <QPixmap>

class QLabel;
class QTimer;

// One self-closing toast: a rounded tinted plate with an optional icon and
// a text. It closes after its time or on a left click, and is released
// when it closes.
class TESK_WIDGETS_EXPORT ToastWidget : public QDialog
{
public:
    ToastWidget(const QString& text, const QPixmap& icon, const QColor& background, const QColor& border,
                const QColor& textColor, int msec, QWidget* parent, bool compact);
    ~ToastWidget() override;

    // Height of a standard (non-compact) toast.
    static constexpr int StandardHeight = 42;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void placeStandard(const QRect& reference);
    void placeCompact(const QRect& reference, QLabel* textLabel, const QString& text);

    QColor m_background;
    QColor m_border;
    QColor m_textColor;
    QTimer* m_timer = nullptr;
};

#endif // TESK_WIDGETS_TOASTWIDGET_H
