#ifndef TESK_WIDGETS_STDICONDROPDOWN_H
#define TESK_WIDGETS_STDICONDROPDOWN_H

#include "tesk_widgets_global.h"

#include <QComboBox>
#include <QPixmap>

class QHBoxLayout;
class QLabel;

// A combo box with a fixed look, an optional leading icon and an arrow at
// its right end that points up while the list is open. Ignores the wheel.
class TESK_WIDGETS_EXPORT StdIconDropdown : public QComboBox
{
    Q_OBJECT
public:
    explicit StdIconDropdown(QWidget* parent = nullptr);

    void setIcon(QPixmap pixmap);
    // Shown until the list next opens or closes.
    void setTailIcon(QPixmap pixmap);
    void hidePopup() override;

    // The fixed style with the popup's top margin for the given height.
    static QString styleTemplate(int height);
    bool isPopupOpen() const { return m_popupOpen; }

public slots:
    // The fixed style followed by `styleSheet`, unless it already holds it.
    void setStyleSheet(const QString& styleSheet);
    void onToggled(bool checked);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    int m_height = 30;
    QHBoxLayout* m_layout = nullptr;
    QLabel* m_iconLabel = nullptr;
    QLabel* m_arrowLabel = nullptr;
    bool m_popupOpen = false;
    QPixmap m_downArrow;
    QPixmap m_upArrow;
};

#endif // TESK_WIDGETS_STDICONDROPDOWN_H
