#ifndef SHELL_HOMEPAGESECONDBTN_H
#define SHELL_HOMEPAGESECONDBTN_H

#include <QString>
#include <QWidget>

class QPushButton;

namespace Ui {
class HomePageSecondBtn;
}

// A wide home tile: a title, a round arrow button and a picture. While
// hovered the frame gets a coloured border and the arrow its checked look.
// The arrow button's clicked is the tile's click; a left release anywhere on
// the tile clicks it.
class HomePageSecondBtn : public QWidget
{
    Q_OBJECT
public:
    explicit HomePageSecondBtn(QWidget* parent = nullptr);
    ~HomePageSecondBtn() override;

    void setTitle(const QString& text, const QString& sourceText);
    QString sourceTitle() const { return m_sourceTitle; }
    QString title() const;
    void setPicture(const QString& path);
    void setButtonStyle(const QString& style);
    void setFrameStyles(const QString& normal, const QString& hover);
    QPushButton* pushButton() const;

signals:
    void sLoadThumbnail(QString path);

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    static constexpr int kButtonGap = 16;
    static constexpr int kTitleGap = 8;
    static constexpr int kTitleLineHeight = 27;

    void fitTitle();

    Ui::HomePageSecondBtn* ui;
    QString m_title;
    QString m_sourceTitle;
    QString m_normalStyle;
    QString m_hoverStyle;
};

#endif // SHELL_HOMEPAGESECONDBTN_H
