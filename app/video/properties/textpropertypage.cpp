/*
 * Edits the text, font, size, colour, opacity and alignment of a text watermark. Most edits go out
 * twice, as a plain signal and as an sChange one, while the text has only sText and the alignment
 * only sChangeAlign. setTextStyle and setTextValues load an item into the same widgets, so a value
 * that differs from the shown one can be sent out again as if the user had changed it.
 */
#include "video/properties/textpropertypage.h"
#include "ui_textpropertypage.h"

#include "board/items/wbtextstyle.h"
#include "shell/settings/controls.h"
#include "shell/startup/programtranslator.h"
#include "shell/widgets/shell_utils.h"
#include "utils.h"

#include <QColorDialog>
#include <QCoreApplication>
#include <QTranslator>

namespace {

// Must stay in ascending order: fontSizeIndex takes the first entry that is not smaller than the
// size asked for.
const int kFontSizes[] = {10, 11, 12, 13, 14, 15, 16, 20, 24, 32, 36, 40, 48, 64, 96, 128};
// Index 11 is the size 40, used for sizes above the largest entry.
const int kFallbackSizeIndex = 11;
const char kHighlightedCell[] = "QWidget{background : #F1F4F8;border-radius : 4px;}";

} // namespace

TextPropertyPage::TextPropertyPage(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::TextPropertyPage)
{
    ui->setupUi(this);
    // The size slot is already connected by setupUi. Emptying the list gives it a text that is no
    // number, which it ignores.
    ui->fontSizeCombo->clear();
    for (int size : kFontSizes)
        ui->fontSizeCombo->addItem(QString::number(size));
    connect(Controls::instance(), &Controls::sFocusTextEdit, this, &TextPropertyPage::focusTextEdit);
    connect(ui->opacitySlider, &QSlider::valueChanged, this, &TextPropertyPage::onSliderValueChanged);
    connect(ui->leftBtn, &QPushButton::clicked, this, &TextPropertyPage::onClickLeftBtn);
    connect(ui->rigthBtn, &QPushButton::clicked, this, &TextPropertyPage::onClickRightBtn);
    connect(ui->centerBtn, &QPushButton::clicked, this, &TextPropertyPage::onClickCenterBtn);
    // Set directly instead of through selectAlign, so that building the page sends no
    // sChangeAlign.
    highlightAlignCell(0);
    align = 0;
    setLanguageTexts();
}

TextPropertyPage::~TextPropertyPage()
{
    delete ui;
}

// Rounds up to a listed size: 18 gives index 7, which is 20, and 5 gives index 0, which is 10. A
// size of 200 finds no entry and gets the fallback.
int TextPropertyPage::fontSizeIndex(int nFontSize)
{
    const int count = int(sizeof(kFontSizes) / sizeof(kFontSizes[0]));
    for (int i = 0; i < count; ++i)
        if (kFontSizes[i] >= nFontSize)
            return i;
    return kFallbackSizeIndex;
}

// The alpha is written as 0 to 255, like the other parts: half-transparent red becomes
// rgba(255,0,0,128).
QString TextPropertyPage::colorButtonStyle(const QColor& color)
{
    const QRgb argb = color.rgba();
    const QString rgba = QStringLiteral("rgba(%1,%2,%3,%4)")
                             .arg(qRed(argb))
                             .arg(qGreen(argb))
                             .arg(qBlue(argb))
                             .arg(qAlpha(argb));
    return QStringLiteral("QPushButton#colorBtn{border: 1px solid #C5C5C5; background-color: %1;}").arg(rgba);
}

void TextPropertyPage::paintColorButton(const QColor& color)
{
    ui->colorBtn->setStyleSheet(colorButtonStyle(color));
}

// The array order fixes the meaning of the numbers: 0 left, 1 center, 2 right. Another number
// would clear all three cells.
void TextPropertyPage::highlightAlignCell(int nAlign)
{
    QWidget* cells[] = {ui->leftwd, ui->centerwd, ui->rightwd};
    for (int i = 0; i < 3; ++i)
        cells[i]->setStyleSheet(i == nAlign ? QLatin1String(kHighlightedCell) : QString());
}

void TextPropertyPage::on_colorBtn_clicked()
{
    const QColor picked = QColorDialog::getColor(colour, this, tr("Select color"), QColorDialog::ShowAlphaChannel);
    // A cancelled dialog returns an invalid colour; nothing is sent or repainted then.
    if (!picked.isValid())
        return;
    emit sFontColor(picked);
    emit sChangeFontColor(picked);
    paintColorButton(picked);
}

void TextPropertyPage::on_textEdit_textChanged()
{
    emit sText(ui->textEdit->toPlainText());
}

void TextPropertyPage::on_fontCombo_currentFontChanged(QFont f)
{
    QFont sized = f;
    // The combo's font does not carry the size chosen here, so sChangeFont gets a copy with
    // pointSize applied, while sFont passes the font as picked.
    sized.setPointSize(pointSize);
    emit sFont(f);
    emit sChangeFont(sized);
}

void TextPropertyPage::on_fontSizeCombo_currentIndexChanged(QString text)
{
    bool ok = false;
    const int size = text.toInt(&ok, 10);
    if (!ok)
        return; // the list being emptied
    // Kept for the next font change, which adds it to the font it sends.
    pointSize = size;
    emit sFontSize(size);
    emit sChangeFontSize(size);
}

void TextPropertyPage::onSliderValueChanged(int position)
{
    ui->opacityEdit->setText(QString::number(position));
    emit sOpacity(position);
    emit sChangeOpacity(position);
}

void TextPropertyPage::focusTextEdit()
{
    ui->textEdit->setFocus(Qt::OtherFocusReason);
}

void TextPropertyPage::onClickAlignBtn()
{
    align = (align + 1) % 3;
    emit sChangeAlign(align);
}

void TextPropertyPage::selectAlign(int nAlign)
{
    align = nAlign;
    highlightAlignCell(nAlign);
    emit sChangeAlign(nAlign);
}

void TextPropertyPage::onClickRightBtn()
{
    selectAlign(2);
}

void TextPropertyPage::onClickCenterBtn()
{
    selectAlign(1);
}

void TextPropertyPage::onClickLeftBtn()
{
    selectAlign(0);
}

void TextPropertyPage::loadTextAndFont(const QString& text, const QFont& font)
{
    // Setting equal text again would move the cursor to the start and emit sText, which would
    // disturb typing when the item's own text is loaded back.
    if (ui->textEdit->toPlainText() != text)
        ui->textEdit->setPlainText(text);
    if (ui->fontCombo->currentFont() != font)
        ui->fontCombo->setCurrentFont(font);
}

void TextPropertyPage::loadOpacity(int nOpacity)
{
    // An unchanged value needs no repaint and sends no signal.
    if (nOpacity == ui->opacitySlider->value())
        return;
    ui->opacityEdit->setText(QString::number(nOpacity));
    ui->opacitySlider->setValue(nOpacity);
    ui->opacitySlider->setStyleSheet(ui->opacitySlider->styleSheet());
}

// A default style shows the text box and hides the alignment buttons; any other style does the
// reverse.
void TextPropertyPage::setTextStyle(const WbTextStyle& style)
{
    loadTextAndFont(style.text, style.font);
    if (!style.isDefault)
        ui->widget_font->setContentsMargins(0, 21, 0, 0);
    ui->textEdit_wd->setVisible(style.isDefault);
    ui->textEdit->setVisible(style.isDefault);
    ui->align_wd->setVisible(!style.isDefault);
    colour = style.color;
    paintColorButton(style.color);
    // The combo can show only listed sizes, and a changed index sends that size on through the
    // slot.
    ui->fontSizeCombo->setCurrentIndex(fontSizeIndex(style.pointSize));
    loadOpacity(style.transparency);
    align = style.align;
    // An alignment outside 0 to 2 leaves the highlight as it was.
    if (style.align >= 0 && style.align <= 2)
        highlightAlignCell(style.align);
}

// Loads an item from single values, with showTextBox choosing between text box and alignment
// buttons. The alignment itself is not touched.
void TextPropertyPage::setTextValues(QString text, QFont font, QColor color, int nFontSize, int nOpacity,
                                     bool showTextBox)
{
    loadTextAndFont(text, font);
    if (showTextBox)
        ui->widget_font->setContentsMargins(0, 0, 0, 0);
    ui->textEdit_wd->setVisible(showTextBox);
    ui->textEdit->setVisible(showTextBox);
    ui->align_wd->setVisible(!showTextBox);
    colour = color;
    paintColorButton(color);
    ui->fontSizeCombo->setCurrentIndex(fontSizeIndex(nFontSize));
    loadOpacity(nOpacity);
}

void TextPropertyPage::setLanguageTexts()
{
    const QTranslator* translator = program_translator::get();
    // For French the label's text is wrapped to the label's width.
    if (translator && translator->language().contains(QLatin1String("fr")))
        ui->label->setText(wrap_text_to_width(ui->label->text(), ui->label->font(), ui->label->width()));
    ui->leftwd->setToolTip(format_tooltip_text(tr("Align left")));
    ui->centerwd->setToolTip(format_tooltip_text(tr("Align center")));
    ui->rightwd->setToolTip(format_tooltip_text(tr("Align right")));
}

void TextPropertyPage::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        // Has to follow retranslateUi, which puts back the unwrapped label text.
        setLanguageTexts();
        return;
    }
    QWidget::changeEvent(event);
}
