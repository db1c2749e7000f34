#ifndef SHELL_STD_SLIDER_H
#define SHELL_STD_SLIDER_H

#include <QProxyStyle>
#include <QSlider>

// Makes a left click jump straight to the clicked value.
class CSliderStyle : public QProxyStyle
{
    Q_OBJECT
public:
    using QProxyStyle::QProxyStyle;
    int styleHint(QStyle::StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
};

// A horizontal slider in the program's colours.
class std_slider : public QSlider
{
    Q_OBJECT
public:
    explicit std_slider(QWidget* parent = nullptr);
    ~std_slider() override;

private:
    CSliderStyle* m_style = nullptr;
};

#endif // SHELL_STD_SLIDER_H
