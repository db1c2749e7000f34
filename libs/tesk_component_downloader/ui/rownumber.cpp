#include "ui/rownumber.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>

namespace {
const int kFewestDigits = 2;
const int kNarrowest = 28; // the width the rows' forms give two digits
}

QString row_number_text(int number)
{
    return QStringLiteral("%1").arg(number, kFewestDigits, 10, QLatin1Char('0'));
}

int row_number_digits(int count)
{
    return qMax(kFewestDigits, QString::number(qMax(count, 0)).size());
}

namespace {

const char kDigitsProperty[] = "rowNumberDigits";

void applyWidth(QLabel *label)
{
    const int digits = label->property(kDigitsProperty).toInt();
    const QFontMetrics metrics(label->font());
    int widest = 0;
    for (char digit = '0'; digit <= '9'; ++digit)
        widest = qMax(widest, metrics.horizontalAdvance(QString(digits, QLatin1Char(digit))));
    // Sub-pixel advances of mixed digits may round up once more.
    const QMargins margins = label->contentsMargins();
    const int width = qMax(kNarrowest, widest + 1 + margins.left() + margins.right() + 2 * label->margin());
    if (label->minimumWidth() != width || label->maximumWidth() != width)
        label->setFixedWidth(width);
}

// The style sheet gives the label its font when it is polished, and a theme
// may change it later: the width follows.
class FontFollower : public QObject
{
public:
    explicit FontFollower(QLabel *label) : QObject(label) { label->installEventFilter(this); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
            applyWidth(static_cast<QLabel *>(watched));
        return false;
    }
};

} // namespace

void fit_row_number(QLabel *label, int digits)
{
    if (!label->property(kDigitsProperty).isValid())
        new FontFollower(label);
    label->setProperty(kDigitsProperty, digits);
    applyWidth(label);
}
