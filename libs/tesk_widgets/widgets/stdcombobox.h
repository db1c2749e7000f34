#ifndef TESK_WIDGETS_STDCOMBOBOX_H
#define TESK_WIDGETS_STDCOMBOBOX_H

#include "tesk_widgets_global.h"

#include <QComboBox>

// A combo box with a frameless, translucent list that announces opening,
// closing and Enter, ignores the wheel and shifts its list by an offset.
class TESK_WIDGETS_EXPORT stdComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit stdComboBox(QWidget* parent = nullptr);

    void setPopupLocation(int x, int y);
    void showPopup() override;
    void hidePopup() override;

signals:
    void sigPopup();
    void sigHidePopup();
    void sigEnter();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    int m_popupX = 0;
    int m_popupY = 4;
};

#endif // TESK_WIDGETS_STDCOMBOBOX_H
