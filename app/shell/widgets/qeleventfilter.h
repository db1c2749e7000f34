#ifndef SHELL_QELEVENTFILTER_H
#define SHELL_QELEVENTFILTER_H

#include <QObject>

// Turns a widget's hover, press, focus and visibility events into signals;
// with active false the widget ignores the pointer without being disabled.
class QelEventFilter : public QObject
{
    Q_OBJECT
public:
    explicit QelEventFilter(QObject* parent = nullptr);

    bool eventFilter(QObject* watched, QEvent* event) override;

    bool active = true;

signals:
    void sEnter(QObject* watched);
    void sLeave(QObject* watched);
    void sFocusOut(QObject* watched);
    void sPressed(QObject* watched);
    void sShowed(QObject* watched);
    void sHided(QObject* watched);
};

#endif // SHELL_QELEVENTFILTER_H
