#ifndef TESK_WIDGETS_TEXTQSLIDER_H
#define TESK_WIDGETS_TEXTQSLIDER_H

#include "tesk_widgets_global.h"

#include <QSlider>

// A horizontal slider that jumps to the clicked position and can print its
// value under the groove.
class TESK_WIDGETS_EXPORT TextQSlider : public QSlider
{
    Q_OBJECT
public:
    explicit TextQSlider(QWidget* parent = nullptr);

    void showText(bool show);
    bool isTextShown() const { return m_showText; }
    // Left edge of the value text at the current value and size.
    int textX() const;

signals:
    void sliderClicked(int value);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QString valueText() const;
    QFont textFont() const;

    bool m_showText = true;
};

#endif // TESK_WIDGETS_TEXTQSLIDER_H
