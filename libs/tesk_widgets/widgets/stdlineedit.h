#ifndef TESK_WIDGETS_STDLINEEDIT_H
#define TESK_WIDGETS_STDLINEEDIT_H

#include "tesk_widgets_global.h"

#include <QLineEdit>

// A line edit reporting focus changes and Enter as signals; Return/Enter
// never reach the line edit's own handling.
class TESK_WIDGETS_EXPORT StdLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit StdLineEdit(QWidget* parent = nullptr);

signals:
    void sStdLineEditFocusIn();
    void sStdLineEditFocusOut();
    void sEnter();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
};

#endif // TESK_WIDGETS_STDLINEEDIT_H
