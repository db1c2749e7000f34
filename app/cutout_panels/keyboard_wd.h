#ifndef CUTOUT_PANELS_KEYBOARD_WD_H
#define CUTOUT_PANELS_KEYBOARD_WD_H

#include <QDialog>
#include <QPoint>

namespace Ui {
class Keyboard_wd;
}

// The shortcuts help of the cut-out canvas: mouse and keyboard actions on
// one tab, touchpad gestures on the other. Frameless; dragged by any part
// that does not take the press itself.
class Keyboard_wd : public QDialog
{
    Q_OBJECT
public:
    explicit Keyboard_wd(QWidget* parent);
    ~Keyboard_wd() override;

    void setRowTexts(const QString& row1, const QString& key1, const QString& row2, const QString& key2,
                     const QString& row3, const QString& key3);

public slots:
    void onQuickBtnClicked();
    void onTouchBtnClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void showRowFour(bool visible);
    void rewriteBorders(const QString& quickFrom, const QString& quickTo, const QString& touchFrom,
                        const QString& touchTo);

    Ui::Keyboard_wd* ui;
    QPoint pressPos;
    bool dragging = false;
};

#endif // CUTOUT_PANELS_KEYBOARD_WD_H
