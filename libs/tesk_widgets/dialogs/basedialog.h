#ifndef TESK_WIDGETS_BASEDIALOG_H
#define TESK_WIDGETS_BASEDIALOG_H

#include "tesk_widgets_global.h"

#include <QDialog>
#include <QPoint>
#include <QRect>
#include <QString>

class QFrame;
class QLabel;
class QPushButton;
class QVBoxLayout;

// Frameless, translucent dialog with a painted shadow margin, an optional
// caption bar, caption drag, double-click maximise, edge stretching and a
// mask layer that dims the window while a modal dialog blocks it.
// Subclasses build their forms into m_pMainFrame.
class TESK_WIDGETS_EXPORT BaseDialog : public QDialog
{
    Q_OBJECT
    Q_PROPERTY(bool m_bNoUseMaskLayer READ getNoUseMaskLayer WRITE setNoUseMaskLayer NOTIFY myNoUseMaskLayerChanged)
public:
    // Width of the transparent margin that carries the shadow.
    static constexpr int ShadowMargin = 20;

    explicit BaseDialog(QWidget* parent = nullptr, bool hasMargins = true);
    ~BaseDialog() override;

    // Decodes the pictures the next `dialogs` dialogs are built with, ahead
    // of them (any thread).
    static void prefetchPictures(int dialogs);

    void centerWindow(bool onScreen);
    // Shrinks the window (and its minimum size) to the available area of its
    // screen and moves it inside, title bar first; done on every show.
    void fitToScreen();
    // The same for any top-level window.
    static void fitWindowToScreen(QWidget* window);
    // From now on every top-level window of the application (dialogs of
    // other bases included) is fitted so as it is shown.
    static void keepWindowsOnScreen();
    void enableCaptionCanDBClick(bool enable);
    void enableCaptionCanMove(bool enable);
    void enableStretch(bool enable);
    // The content rectangle: the dialog's top-left moved in by the margin,
    // with the content frame's size. Hides QWidget::frameGeometry.
    QRect frameGeometry() const;
    bool getNoUseMaskLayer() const;
    void setBorderRadius(int radius);
    void setCanMove(bool canMove);
    void setCaptionHeight(int height);
    void setCaptionText(const QString& text);
    void setHasMargins(bool hasMargins);
    void setMaskLayer(bool show, bool transparent);
    void setNeedESC(bool need);
    void setNoUseMaskLayer(bool noUse);
    void setShadowEffect(QWidget* target, double opacity);
    void setTitleBarBackgroundColor(const QString& color);
    void setTitleBarBackgroundCloseColor(const QString& color);
    void setTitleBarTextColor(const QString& color);
    void setWindowSize(int width, int height);
    void showCaption(bool show);
    void useFrameSize();

signals:
    void myNoUseMaskLayerChanged();

public slots:
    void maximizedOrNormalWindow();
    void minimizedWindow();
    void onCaptionCloseBtnClick();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

    QFrame* m_pMainFrame = nullptr;

private:
    void updateCaptionStyleSheet();
    int marginSize() const;
    int visibleCaptionHeight() const;

    QWidget* m_centralWidget = nullptr;
    QVBoxLayout* m_centralLayout = nullptr;
    bool m_stretchEnabled = false;
    bool m_stretching = false;
    int m_stretchEdges = 0;
    QPoint m_pressPos;
    QRect m_pressGeometry;
    bool m_captionCanMove = false;
    bool m_dragging = false;
    QPoint m_dragOffset;
    bool m_captionCanDBClick = false;
    int m_captionHeight = 30;
    QLabel* m_captionTitle = nullptr;
    QLabel* m_captionLogo = nullptr;
    QPushButton* m_captionCloseBtn = nullptr;
    bool m_captionVisible = true;
    bool m_needESC = false;
    bool m_hasMargins = true;
    QWidget* m_maskLayer = nullptr;
    QString m_titleBarBackgroundColor;
    QString m_titleBarBackgroundCloseColor;
    QString m_titleBarTextColor;
    bool m_canMove = true;
    int m_borderRadius = 0;
    bool m_bNoUseMaskLayer = false;
};

#endif // TESK_WIDGETS_BASEDIALOG_H
