/*
 * Runs eight rows, each an edit paired with a slider, from one table returned by row(). The slider
 * is the master: typed text is turned into a slider value, and the slider's change then writes the
 * edit, stores the public member and emits the signal of the row's group. Range limits are
 * therefore applied in one place, by the slider. A group switch emits the same signal with true,
 * whereas a slider move sends false.
 */
#include "cutout_panels/image_bg_effect_wd.h"
#include "ui_image_bg_effect_wd.h"

#include "analytics/ganalytics.h"
#include "shell/widgets/shell_utils.h"
#include "widgets/childconnections.h"

#include <QCoreApplication>
#include <QEvent>
#include <QValidator>
#include <QSlider>

#include <cmath>

namespace {

const QString kDegree = QStringLiteral("\u00B0");
// The two colours setAccent swaps inside a slider's style sheet. The sheets in the form must use
// one of them, or the accent does not change.
const QString kBlue = QStringLiteral("#128CF1");
const QString kGrey = QStringLiteral("#C5C5C5");
// Height of a group whose controls are hidden, leaving its header.
const int kClosedHeight = 44;

// Text that is no number counts as 0.
int textToInt(const QString& text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? value : 0;
}

// Whole numbers with as many digits as the row's widest bound. QIntValidator
// refuses a keystroke that goes past the range, so "250" typed key by key
// stopped at "25"; here it is typed in full and the slider clamps it.
class RowValidator : public QValidator
{
public:
    // The sign is not counted as a digit: a range of -100 to 100 allows three digits plus a
    // leading minus, and 0 to 255 allows three digits and no minus.
    RowValidator(int minimum, int maximum, QObject* parent)
        : QValidator(parent)
        , m_negative(minimum < 0)
        , m_digits(qMax(QString::number(qAbs(minimum)).size(), QString::number(qAbs(maximum)).size()))
    {
    }

    State validate(QString& input, int&) const override
    {
        const QString digits = m_negative && input.startsWith(QLatin1Char('-')) ? input.mid(1) : input;
        // In a row up to 200, "250" passes here and the slider turns it into 200, while "2000" is
        // refused for its fourth digit.
        if (digits.size() > m_digits)
            return Invalid;
        for (const QChar c : digits) {
            if (!c.isDigit())
                return Invalid;
        }
        // An empty field or a lone minus has to stay possible, or the user could not clear the
        // field to type a new number.
        return digits.isEmpty() ? Intermediate : Acceptable;
    }

private:
    bool m_negative;
    int m_digits;
};

// The Angle edit's validator: the digits before the "°" are checked as any
// row's; the sign stays at the end while the user types.
class AngleValidator : public RowValidator
{
public:
    using RowValidator::RowValidator;

    State validate(QString& input, int& pos) const override
    {
        // Works on a copy, so the text in the edit keeps its sign.
        QString digits = input;
        if (digits.endsWith(kDegree))
            digits.chop(1);
        // One trailing sign was removed above; one still left stands in the middle or is a second
        // one. "31°5" is refused this way, so no digit can follow the sign.
        if (digits.contains(kDegree))
            return Invalid;
        return RowValidator::validate(digits, pos);
    }
};

} // namespace

Image_bg_effect_wd::Image_bg_effect_wd(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::Image_bg_effect_wd)
{
    ui->setupUi(this);
    // Done before the connections below, so filling in the defaults does not emit group signals
    // while the panel is being built.
    resetToDefaults();

    connect(ui->switchButton, &custom_switch_button::clicked, this, [this](bool on) {
        if (on)
            GAnalytics::instance()->sendEvent(QStringLiteral("effect_shadow"));
        // Sent with true when the switch goes off as well as on; the argument does not carry the
        // switch position.
        emit sclicked(true);
    });
    connect(ui->switchSSButton, &custom_switch_button::clicked, this, [this](bool on) {
        if (on)
            GAnalytics::instance()->sendEvent(QStringLiteral("effect_sharpen_soften"));
        emit sSharpenSoftenClicked(true);
    });
    connect(ui->switchLightButton, &custom_switch_button::clicked, this, [this](bool on) {
        if (on)
            GAnalytics::instance()->sendEvent(QStringLiteral("effect_lighting_effects"));
        emit sLightingClicked(true);
    });
    // The row is captured by value, so each handler keeps its own row after the loop has moved on.
    for (Row which : allRows()) {
        connect(row(which).slider, &QSlider::valueChanged, this, [this, which](int v) { onSliderValue(which, v); });
        connect_line_edit_edited(
            row(which).edit, this, [this, which](const QString& text) { onRowEdited(which, text); },
            [this, which] { onRowFocusOut(which); });
    }
}

Image_bg_effect_wd::~Image_bg_effect_wd()
{
    // A focused field loses the focus while the base destructor runs.
    disconnect_children(this);
    delete ui;
}

// Drives both the connections and the reset. A new row must be added here, in row() and in
// emitGroupSignal.
QList<Image_bg_effect_wd::Row> Image_bg_effect_wd::allRows()
{
    return {Row::Distance, Row::Angle,   Row::Blur,       Row::Opacity,
            Row::Sharpen,  Row::Soften,  Row::Brightness, Row::Contrast};
}

// Returns a bundle of pointers into this panel, so writing through the member pointer changes the
// public field. The values are in the order edit, slider, member, minimum, maximum, default.
Image_bg_effect_wd::RowInfo Image_bg_effect_wd::row(Row which)
{
    switch (which) {
    case Row::Distance:
        return {ui->distanceEdit, ui->horizontalSlider, &m_distance, 0, 200, 20};
    case Row::Angle:
        return {ui->angleEdit, ui->horizontalSlider_2, &m_angle, 0, 360, 315};
    case Row::Blur:
        return {ui->blurEdit, ui->horizontalSlider_3, &m_blur, 0, 100, 30};
    case Row::Opacity:
        return {ui->opacityEdit, ui->horizontalSlider_4, &m_opacity, 0, 255, 128};
    case Row::Sharpen:
        return {ui->sharpenEdit, ui->horizontalSlider_5, &m_sharpen, 0, 100, 20};
    case Row::Soften:
        return {ui->softenEdit, ui->horizontalSlider_6, &m_soften, 0, 100, 0};
    case Row::Brightness:
        return {ui->brightnessEdit, ui->horizontalSlider_7, &m_brightness, -100, 100, 0};
    case Row::Contrast:
        // Leaves the switch for the return below, so the function ends with a return whatever the
        // value.
        break;
    }
    return {ui->contrastEdit, ui->horizontalSlider_8, &m_contrast, -100, 100, 0};
}

// Opacity is held as 0 to 255 and shown as a percentage rounded down: 128 * 100 / 255 gives 50.
// Blur is shown as a share of its slider's maximum, which must not be zero; with a maximum of 100
// the number stays the same.
QString Image_bg_effect_wd::displayText(Row which, int value) const
{
    switch (which) {
    case Row::Angle:
        return QString::number(value) + kDegree;
    case Row::Blur:
        return QString::number(value * 100 / ui->horizontalSlider_3->maximum());
    case Row::Opacity:
        return QString::number(value * 100 / 255);
    default:
        return QString::number(value);
    }
}

void Image_bg_effect_wd::resetToDefaults()
{
    setShadowOpened(false);
    ui->switchButton->reset();
    ui->switchSSButton->reset();
    updateSharpenSoftenWd();
    ui->switchLightButton->reset();
    updateLightingWd();
    for (Row which : allRows()) {
        RowInfo r = row(which);
        *r.member = r.defaultValue;
        // The range comes before the value, which would otherwise be clamped to the old range, and
        // before displayText, which divides by the Blur slider's maximum.
        r.slider->setRange(r.minimum, r.maximum);
        r.slider->setValue(r.defaultValue);
        const QString text = displayText(which, r.defaultValue);
        // A slider already at its default emits nothing, so the text and the accent are set here
        // instead of being left to onSliderValue.
        r.edit->setText(text);
        // Created on the first reset and owned by the edit; later resets keep it.
        if (!r.edit->validator()) {
            r.edit->setValidator(which == Row::Angle ? new AngleValidator(r.minimum, r.maximum, r.edit)
                                                     : new RowValidator(r.minimum, r.maximum, r.edit));
        }
        // The degree sign has to go first, since "315°" is no number and would count as 0, giving
        // the grey accent.
        setAccent(r.slider, textToInt(QString(text).remove(kDegree)));
    }
}

void Image_bg_effect_wd::setGroupOpen(QWidget* box, QWidget* controls, bool open, int openHeight)
{
    controls->setVisible(open);
    box->setFixedHeight(open ? openHeight : kClosedHeight);
}

// Follows the caller's flag and does not read the shadow switch, unlike the other two groups.
void Image_bg_effect_wd::setShadowOpened(bool open)
{
    setGroupOpen(ui->contentWd, ui->widget_sidler, open, 294);
}

void Image_bg_effect_wd::updateSharpenSoftenWd()
{
    setGroupOpen(ui->sharpAndsoftenWd, ui->widget_sidler_ss, ui->switchSSButton->isChecked(), 167);
}

void Image_bg_effect_wd::updateLightingWd()
{
    setGroupOpen(ui->lightWd, ui->widget_sidler_lighting, ui->switchLightButton->isChecked(), 172);
}

void Image_bg_effect_wd::onSliderValue(Row which, int value)
{
    RowInfo r = row(which);
    // While the user types an angle the edit is left alone, so the sign and the cursor set by
    // onRowEdited are kept. Other rows are rewritten at once.
    if (which != Row::Angle || !r.edit->hasFocus())
        r.edit->setText(displayText(which, value));
    *r.member = value;
    // The member must be stored before this, because the page reads the values when the signal
    // arrives.
    emitGroupSignal(which, false);
    setAccent(r.slider, value);
}

// There is no default case, so a row added without a case here would change its value without
// telling the page.
void Image_bg_effect_wd::emitGroupSignal(Row which, bool isUse)
{
    switch (which) {
    case Row::Distance:
    case Row::Angle:
    case Row::Blur:
    case Row::Opacity:
        emit sclicked(isUse);
        break;
    case Row::Sharpen:
    case Row::Soften:
        emit sSharpenSoftenClicked(isUse);
        break;
    case Row::Brightness:
    case Row::Contrast:
        emit sLightingClicked(isUse);
        break;
    }
}

void Image_bg_effect_wd::setAccent(QSlider* slider, int shownValue)
{
    QString sheet = slider->styleSheet();
    if (shownValue == 0)
        sheet.replace(kBlue, kGrey, Qt::CaseInsensitive);
    else
        sheet.replace(kGrey, kBlue, Qt::CaseInsensitive);
    // Setting a style sheet makes Qt restyle the widget, so an unchanged one is not set again
    // during a drag.
    if (sheet != slider->styleSheet())
        slider->setStyleSheet(sheet);
}

void Image_bg_effect_wd::onRowEdited(Row which, QString text)
{
    if (which == Row::Angle) {
        QLineEdit* edit = row(which).edit;
        // The comparison makes sure the text passed in is still what the edit holds, so newer text
        // is not overwritten.
        if (!text.endsWith(kDegree) && edit->text() == text) {
            // The sign comes back behind the digits; the cursor stays where it was.
            const int cursor = qMin(edit->cursorPosition(), text.size());
            edit->setText(text + kDegree);
            edit->setCursorPosition(cursor);
        }
        text.remove(kDegree);
    }
    // An empty field leaves the slider where it is; onRowFocusOut puts the number back later.
    if (text.isEmpty())
        return;
    const int number = textToInt(text);
    QSlider* slider = row(which).slider;
    // Rounding up makes the percentage survive the way back: 50 gives 127.5, then 128, which
    // displayText shows as 50. Rounded down, 127 would show as 49.
    if (which == Row::Opacity) {
        // The edit shows a percentage; the slider holds the alpha. Bounded
        // first so a huge number cannot overflow.
        const double alpha = std::ceil(255.0 * number / 100.0);
        slider->setValue(static_cast<int>(qBound<double>(slider->minimum(), alpha, slider->maximum())));
        return;
    }
    // An out-of-range number is clamped by the slider. If the slider already stands at that bound,
    // no change is reported and the edit is not rewritten.
    slider->setValue(number);
}

void Image_bg_effect_wd::onRowFocusOut(Row which)
{
    RowInfo r = row(which);
    const QString text = r.edit->text();
    // Angle is rewritten on each loss of focus because onSliderValue skips it during typing: 400
    // sets the slider to 360, and the edit shows "360°" on leaving.
    if (which == Row::Angle) {
        // Typed past the range, the edit shows the bound the shadow is drawn with.
        r.edit->setText(displayText(which, r.slider->value()));
        return;
    }
    // Other rows need repair just when they were left empty; they get the current value back.
    if (!text.isEmpty())
        return;
    if (which == Row::Opacity)
        r.edit->setText(QString::number(m_opacity * 100 / 255));
    else
        r.edit->setText(QString::number(r.slider->value()));
}

// These slots fix the row and pass on to the shared handlers, which hold the logic.
void Image_bg_effect_wd::onDistanceEdited(QString text) { onRowEdited(Row::Distance, text); }
void Image_bg_effect_wd::onDistanceEditFocusOut() { onRowFocusOut(Row::Distance); }
void Image_bg_effect_wd::onAngleEdited(QString text) { onRowEdited(Row::Angle, text); }
void Image_bg_effect_wd::onAngleEditFocusOut() { onRowFocusOut(Row::Angle); }
void Image_bg_effect_wd::onBlurEdited(QString text) { onRowEdited(Row::Blur, text); }
void Image_bg_effect_wd::onBlurEditFocusOut() { onRowFocusOut(Row::Blur); }
void Image_bg_effect_wd::onOpacityEdited(QString text) { onRowEdited(Row::Opacity, text); }
void Image_bg_effect_wd::onOpacityEditFocusOut() { onRowFocusOut(Row::Opacity); }
void Image_bg_effect_wd::onSharpenEdited(QString text) { onRowEdited(Row::Sharpen, text); }
void Image_bg_effect_wd::onSharpenEditFocusOut() { onRowFocusOut(Row::Sharpen); }
void Image_bg_effect_wd::onSoftenEdited(QString text) { onRowEdited(Row::Soften, text); }
void Image_bg_effect_wd::onSoftenEditFocusOut() { onRowFocusOut(Row::Soften); }
void Image_bg_effect_wd::onBrightnessEdited(QString text) { onRowEdited(Row::Brightness, text); }
void Image_bg_effect_wd::onBrightnessEditFocusOut() { onRowFocusOut(Row::Brightness); }
void Image_bg_effect_wd::onContrastEdited(QString text) { onRowEdited(Row::Contrast, text); }
void Image_bg_effect_wd::onContrastEditFocusOut() { onRowFocusOut(Row::Contrast); }

void Image_bg_effect_wd::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        return;
    }
    QWidget::changeEvent(event);
}
