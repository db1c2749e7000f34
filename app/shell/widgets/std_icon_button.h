#ifndef SHELL_STD_ICON_BUTTON_H
#define SHELL_STD_ICON_BUTTON_H

#include <QPushButton>
#include <QStringList>

class QHBoxLayout;
class QLabel;
class QVBoxLayout;

// A checkable button with an icon above a text; hover, check and enable
// changes swap the icon path and text colour written in the labels' styles.
class std_icon_button : public QPushButton
{
    Q_OBJECT
public:
    explicit std_icon_button(QWidget* parent = nullptr);

    void setIcons(const QString& normal, const QString& hover, const QString& checked, const QString& disabled);
    void setText(const QString& text, const QString& normalColour, const QString& hoverColour,
                 const QString& checkedColour, const QString& disabledColour);
    QSize sizeHint() const override;

    QLabel* iconLabel() const { return m_iconLabel; }
    QLabel* textLabel() const { return m_textLabel; }
    static QString defaultStyleSheet();

public slots:
    // Hides QWidget::setStyleSheet: an empty sheet restores the default look.
    void setStyleSheet(const QString& sheet = QString());
    void onToggled(bool checked);

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    enum Look { Normal, Hover, Checked, Disabled };
    // Moves both labels from any of the old looks to the new one.
    void swapLook(const QList<Look>& from, Look to);

    QLabel* m_iconLabel = nullptr;
    QLabel* m_textLabel = nullptr;
    QVBoxLayout* m_mainLayout = nullptr;
    QHBoxLayout* m_iconRow = nullptr;
    QHBoxLayout* m_textRow = nullptr;
    QStringList m_icons;   // by Look
    QStringList m_colours; // by Look
};

#endif // SHELL_STD_ICON_BUTTON_H
