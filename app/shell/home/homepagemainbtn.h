#ifndef SHELL_HOMEPAGEMAINBTN_H
#define SHELL_HOMEPAGEMAINBTN_H

#include "widgets/stdwidget.h"

class QPushButton;
class QSpacerItem;

namespace Ui {
class HomePageMainBtn;
}

// The large home tile: a picture with a white title and one or two round
// buttons whose shadow grows while hovered. Clicks on the tile itself come
// through StdWidget::sClicked, clicks on the buttons through their clicked.
class HomePageMainBtn : public StdWidget
{
    Q_OBJECT

public:
    explicit HomePageMainBtn(QWidget* parent = nullptr);
    ~HomePageMainBtn() override;

    void setBackgroundImage(const QString& path);
    void setTitleIndent(int width);
    void setTitleIcon(const QString& path);
    void setTitle(const QString& text);
    void setButtonText(const QString& text, bool showSingle);
    void setButtonIcon(const QString& iconPath, const QString& style);
    void setButtonIndent(int width);
    void adjustButtonWidths();
    QPushButton* batchButton() const;
    QPushButton* singleButton() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    static void installHoverShadow(QPushButton* button);
    static void fixSpacer(QSpacerItem* spacer, int width, int height);

    Ui::HomePageMainBtn* ui;
};

#endif // SHELL_HOMEPAGEMAINBTN_H
