#ifndef TESK_WIDGETS_STDWIDGET_H
#define TESK_WIDGETS_STDWIDGET_H

#include "tesk_widgets_global.h"

#include <QWidget>

// A plain widget that paints its style-sheet background and reports mouse,
// focus and size changes as signals.
class TESK_WIDGETS_EXPORT StdWidget : public QWidget
{
    Q_OBJECT
public:
    explicit StdWidget(QWidget* parent = nullptr);

signals:
    void sEnter();
    void sLeave();
    void sFocusOut();
    void sClicked();
    void resized(QResizeEvent* event);

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

#endif // TESK_WIDGETS_STDWIDGET_H
