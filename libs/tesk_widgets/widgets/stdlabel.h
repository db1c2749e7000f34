#ifndef TESK_WIDGETS_STDLABEL_H
#define TESK_WIDGETS_STDLABEL_H

#include "tesk_widgets_global.h"

#include <QLabel>

// A label that reports clicks (any mouse button, on release).
class TESK_WIDGETS_EXPORT StdLabel : public QLabel
{
    Q_OBJECT
public:
    explicit StdLabel(QWidget* parent = nullptr);

signals:
    void sClicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

#endif // TESK_WIDGETS_STDLABEL_H
