/*
 * Gives a slider its colours by style sheet and its click behaviour by a proxy style, which
 * answers one style hint itself and passes the others to its base style. The slider owns that
 * proxy from constructor to destructor.
 */
#include "shell/widgets/std_slider.h"

#include <QApplication>

int CSliderStyle::styleHint(QStyle::StyleHint hint, const QStyleOption* option, const QWidget* widget,
                            QStyleHintReturn* returnData) const
{
    if (hint == QStyle::SH_Slider_AbsoluteSetButtons)
        return Qt::LeftButton;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

std_slider::std_slider(QWidget* parent)
    : QSlider(parent)
{
    setStyleSheet(QStringLiteral(
        "QSlider::groove:horizontal{border:none;}"
        "QSlider::sub-page:horizontal{background:#128CF1;border-radius:3px;margin-top:4px;margin-bottom:4px;}"
        "QSlider::add-page:horizontal{background:#EFEFEF;border-radius:3px;margin-top:4px;margin-bottom:4px;}"
        "QSlider::handle:horizontal{background:#FFFFFF;width:10px;border:1px solid #128CF1;border-radius:6px;"
        "margin-top:1px;margin-bottom:1px;}"
        "QSlider::handle:horizontal:hover{background:#FFFFFF;width:10px;border:1px solid #128CF1;"
        "border-radius:6px;margin-top:1px;margin-bottom:1px;}"));
    // A proxy owns its base, so it wraps a fresh copy of the application style.
    m_style = new CSliderStyle(QApplication::style()->objectName());
    // setStyle does not take ownership, so the pointer is kept for the destructor to delete.
    setStyle(m_style);
}

std_slider::~std_slider()
{
    // The QSlider part is still alive here and must not be left pointing at a deleted style.
    setStyle(nullptr);
    delete m_style;
}
