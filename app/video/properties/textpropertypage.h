#ifndef VIDEO_PROPERTIES_TEXTPROPERTYPAGE_H
#define VIDEO_PROPERTIES_TEXTPROPERTYPAGE_H

#include <QColor>
#include <QFont>
#include <QWidget>

struct WbTextStyle;

namespace Ui {
class TextPropertyPage;
}

// Text, font, size, colour, alignment and transparency of a text watermark.
// Every change goes out twice: a plain signal for the video overlay items and
// a "change" signal for the board. Loads are not silent: a load that moves a
// widget sends the same signals as the user would.
class TextPropertyPage : public QWidget
{
    Q_OBJECT
public:
    explicit TextPropertyPage(QWidget* parent = nullptr);
    ~TextPropertyPage() override;

    void setTextStyle(const WbTextStyle& style);
    void setTextValues(QString text, QFont font, QColor color, int nFontSize, int nOpacity, bool showTextBox);

    // Index of the first listed size not below nFontSize; the 40 entry when
    // every size is smaller.
    static int fontSizeIndex(int nFontSize);
    static QString colorButtonStyle(const QColor& color);

    int alignment() const { return align; }
    QColor startColor() const { return colour; }

signals:
    void sText(QString text);
    void sFont(QFont font);
    void sFontColor(QColor color);
    void sFontSize(int nFontSize);
    void sOpacity(int nOpacity);
    void sChangeOpacity(int nOpacity);
    void sChangeFont(QFont font);
    void sChangeFontSize(int nFontSize);
    void sChangeFontColor(QColor color);
    void sChangeAlign(int nAlign);

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void on_colorBtn_clicked();
    void on_textEdit_textChanged();
    void on_fontCombo_currentFontChanged(QFont f);
    void on_fontSizeCombo_currentIndexChanged(QString text);
    void onSliderValueChanged(int position);
    void focusTextEdit();
    void onClickAlignBtn();
    void onClickRightBtn();
    void onClickCenterBtn();
    void onClickLeftBtn();

private:
    void setLanguageTexts();
    void paintColorButton(const QColor& color);
    void highlightAlignCell(int nAlign);
    void loadTextAndFont(const QString& text, const QFont& font);
    void loadOpacity(int nOpacity);
    void selectAlign(int nAlign);

    Ui::TextPropertyPage* ui;
    QColor colour = Qt::white;
    int align = 0;
    int pointSize = 10;
};

#endif // VIDEO_PROPERTIES_TEXTPROPERTYPAGE_H
