#ifndef SHELL_LOADINGWD_H
#define SHELL_LOADINGWD_H

#include <QPointer>
#include <QWidget>

class StdLoading;

// A spinner on a dark rounded panel laid over a busy area. It spins from
// construction; the owner places, shows, hides and deletes it. The panel
// and spinner scale with the overlay's width.
class LoadingWd : public QWidget
{
    Q_OBJECT
public:
    explicit LoadingWd(QWidget* parent = nullptr);

    QWidget* backgroundWidget() const { return m_background; }
    // The box sits over the middle of target (a widget under this cover, such
    // as a canvas) instead of the middle of the cover.
    void centreOn(QWidget* target);
    StdLoading* spinner() const { return m_spinner; }

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void placeBox();

    QPointer<QWidget> m_centreTarget;
    QWidget* m_background = nullptr;
    StdLoading* m_spinner = nullptr;
};

#endif // SHELL_LOADINGWD_H
