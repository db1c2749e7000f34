/*
 * Replaces the label's measuring and drawing for plain text, so that overlong words can be broken.
 * wrapsAnywhere() decides for each call whether this applies or StdLabel does the work. Size hints
 * and painting go through the same textHeight(), so the height asked for matches the lines drawn.
 */
#include "messagelabel.h"

#include <QPainter>
#include <QTextDocument>
#include <QtMath>
#include <QTextLayout>

MessageLabel::MessageLabel(QWidget* parent)
    : StdLabel(parent)
{
}

// Without a fixed format, Qt's own guess whether the text looks like rich text decides.
bool MessageLabel::wrapsAnywhere() const
{
    if (!wordWrap() || textFormat() == Qt::RichText || textFormat() == Qt::MarkdownText)
        return false;
    return textFormat() == Qt::PlainText || !Qt::mightBeRichText(text());
}

// Lays the text out in lines of at most width; paints them into box when a
// painter is given. Returns the height of all lines.
int MessageLabel::textHeight(int width, QPainter* painter, const QRect& box) const
{
    QTextOption option(alignment());
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QString shown = text();
    // QTextLayout does not break lines at a newline character, but does at a line separator.
    shown.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(shown, font());
    layout.setTextOption(option);
    layout.beginLayout();
    qreal height = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // A width of 0 or less, possible once margins are subtracted, is raised to 1.
        line.setLineWidth(qMax(1, width));
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    layout.endLayout();
    if (painter) {
        // The layout starts at 0, so vertical alignment is added here: lines of height 40 in a box
        // of 100 start 30 down when centred. Horizontal alignment is already in the text option.
        qreal top = box.top();
        if (alignment() & Qt::AlignVCenter)
            top += (box.height() - height) / 2;
        else if (alignment() & Qt::AlignBottom)
            top += box.height() - height;
        layout.draw(painter, QPointF(box.left(), top));
    }
    // Rounded up so that the last line is not cut: 33.2 gives 34.
    return qCeil(height);
}

int MessageLabel::heightForWidth(int width) const
{
    if (!wrapsAnywhere())
        return StdLabel::heightForWidth(width);
    const QMargins m = contentsMargins();
    // Text gets the width inside the margins: 300 with margins of 10 leaves 280.
    return textHeight(width - m.left() - m.right()) + m.top() + m.bottom();
}

QSize MessageLabel::sizeHint() const
{
    if (!wrapsAnywhere())
        return StdLabel::sizeHint();
    const int width = qMax(StdLabel::sizeHint().width(), minimumWidth());
    // QWIDGETSIZE_MAX is Qt's value for no maximum set.
    const int w = maximumWidth() < QWIDGETSIZE_MAX ? qMin(width, maximumWidth()) : width;
    return QSize(w, heightForWidth(w));
}

QSize MessageLabel::minimumSizeHint() const
{
    if (!wrapsAnywhere())
        return StdLabel::minimumSizeHint();
    // The height belongs to the current width, so it changes as the label is resized.
    return QSize(minimumWidth(), heightForWidth(qMax(1, width())));
}

void MessageLabel::paintEvent(QPaintEvent* event)
{
    if (!wrapsAnywhere()) {
        StdLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    textHeight(contentsRect().width(), &painter, contentsRect());
}
