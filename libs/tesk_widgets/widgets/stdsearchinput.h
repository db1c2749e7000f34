#ifndef TESK_WIDGETS_STDSEARCHINPUT_H
#define TESK_WIDGETS_STDSEARCHINPUT_H

#include "tesk_widgets_global.h"

#include <QLineEdit>

class QHBoxLayout;
class QPushButton;

// A rounded search box with a clear and a search button inside its right
// end. Its style is derived from its height; sheets given to setStyleSheet
// accumulate on top of those defaults.
class TESK_WIDGETS_EXPORT StdSearchInput : public QLineEdit
{
    Q_OBJECT
public:
    explicit StdSearchInput(QWidget* parent = nullptr);

    void setCleanIcon(QString imagePath, int size);
    void setEnterIcon(QString imagePath, int size);
    void setCleanButtonVisible(bool visible);
    void setEnterButtonVisible(bool visible);
    // First colour for filled text, second for the empty state.
    void setTextColor(QString textColour, QString emptyColour);
    void updateLineEditStyleSheet();

signals:
    void sFocusIn();
    void sFocusOut();
    void sCleanIconClicked();
    void sEnterIconClicked(const QString& text);

public slots:
    void setStyleSheet(const QString& sheet);
    void onEnterBtnClicked();
    void onCleanBtnClicked();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString colourRule(const QString& colour) const;

    int m_height = 30;
    int m_cleanWidth = 30;
    int m_enterWidth = 30;
    QHBoxLayout* m_layout = nullptr;
    QPushButton* m_cleanBtn = nullptr;
    QPushButton* m_enterBtn = nullptr;
    QString m_emptyColour = QStringLiteral("#B7B7B7");
    QString m_textColour = QStringLiteral("#707070");
    QString m_sheet;
};

#endif // TESK_WIDGETS_STDSEARCHINPUT_H
