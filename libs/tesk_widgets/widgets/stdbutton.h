#ifndef TESK_WIDGETS_STDBUTTON_H
#define TESK_WIDGETS_STDBUTTON_H

#include "tesk_widgets_global.h"

#include <QPixmap>
#include <QPushButton>
#include <QSize>
#include <QWidget>

enum emStdButtonType {
    StdButtonHoverNone = 0,
    StdButtonHoverSize = 1, // the icon size follows the hover state
};

// A push button showing one of four pixmaps by state, with an optional
// hover icon size, a selection flag for its owner and a round badge.
class TESK_WIDGETS_EXPORT StdButton : public QPushButton
{
public:
    explicit StdButton(QWidget* parent = nullptr);

    void setNormalIcon(QPixmap pixmap);
    void setHoverIcon(QPixmap pixmap);
    void setPressedIcon(QPixmap pixmap);
    void setDisabledIcon(QPixmap pixmap);
    void setUseHover(emStdButtonType type);
    void setUseHoverAndSize(emStdButtonType type, QSize normalSize, QSize hoverSize);
    void setSelect(bool select);
    bool IsSelect();
    void showRedPoint(bool show, QString colour, QRect rect);

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QPixmap m_normalIcon;
    QPixmap m_hoverIcon;
    QPixmap m_disabledIcon;
    QPixmap m_pressedIcon;
    QPixmap m_releaseIcon;
    emStdButtonType m_hoverMode = StdButtonHoverNone;
    QSize m_normalIconSize;
    QSize m_hoverIconSize;
    QWidget m_redPoint;
    int m_redPointX = 99;
    bool m_selected = false;
};

#endif // TESK_WIDGETS_STDBUTTON_H
