#ifndef SHELL_HOMEPAGEITEMBTN_H
#define SHELL_HOMEPAGEITEMBTN_H

#include "widgets/stdwidget.h"

#include <QSize>
#include <QString>

namespace Ui {
class HomePageItemBtn;
}

// A category tile: a picture over a caption. While hovered it shows a second
// picture and a coloured caption with an arrow. Clicks come through
// StdWidget::sClicked (mouse release on the tile, or its enter button).
class HomePageItemBtn : public StdWidget
{
    Q_OBJECT
public:
    explicit HomePageItemBtn(QWidget* parent = nullptr);
    ~HomePageItemBtn() override;

    void setTitle(const QString& title, bool newPage);
    void setHoverText(const QString& text);
    void setImage(const QString& path, const QSize& size);
    void setHoverImage(const QString& path);
    void setDefaultHoverColour(bool on);

    QString title() const { return m_title; }
    QString hoverText() const { return m_hoverText; }
    bool isHoverLook() const { return m_hoverLook; }

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static QString pictureStyle(const QString& path);
    void applyHoverLook();
    void applyNormalLook();
    void applyNormalCaptionStyles();

    Ui::HomePageItemBtn* ui;
    QString m_title;
    QString m_hoverText;
    QString m_image;
    QString m_hoverImage;
    bool m_defaultHoverColour = true;
    bool m_hoverLook = false;
};

#endif // SHELL_HOMEPAGEITEMBTN_H
