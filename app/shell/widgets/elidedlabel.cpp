/*
 * Cuts the text when it is painted and leaves the stored text whole. Painting, the test for a cut
 * and the tool tip all rest on shownText(), so they agree with each other at any width.
 */
#include "shell/widgets/elidedlabel.h"

#include <QEvent>
#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>

ElidedLabel::ElidedLabel(QWidget* parent)
    : QLabel(parent)
{
}

QSize ElidedLabel::minimumSizeHint() const
{
    // Room for a few letters and the ellipsis; the row decides the rest.
    const QSize hint = QLabel::minimumSizeHint();
    // The smaller of the two wins, so a text shorter than the sample does not force the label
    // wider than it needs.
    const int few = fontMetrics().horizontalAdvance(QStringLiteral("Abc…")) + 2 * margin();
    return QSize(qMin(hint.width(), few), hint.height());
}

bool ElidedLabel::isElided() const
{
    return shownText() != text();
}

QString ElidedLabel::shownText() const
{
    const int room = contentsRect().width() - 2 * margin();
    return fontMetrics().elidedText(text(), Qt::ElideRight, qMax(0, room));
}

void ElidedLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    style()->drawItemText(&painter, area, QStyle::visualAlignment(layoutDirection(), alignment()), palette(),
                          isEnabled(), shownText(), foregroundRole());
}

// A tool tip set by the owner goes to QLabel and takes the place of this one.
bool ElidedLabel::event(QEvent* event)
{
    // The whole text as tool tip only while it is shown cut.
    if (event->type() == QEvent::ToolTip && toolTip().isEmpty()) {
        if (isElided())
            QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), text(), this);
        else
            QToolTip::hideText();
        // Handled even when nothing is shown, so the base class does not act on it too.
        return true;
    }
    return QLabel::event(event);
}
