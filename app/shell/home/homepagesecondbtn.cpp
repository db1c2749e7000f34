/*
 * Runs a tile that fits its title into one or two lines and passes clicks on its surface to its
 * arrow button. setTitle does the fitting at once, with the size the tile has at that moment, and
 * title() still returns the full text. The frame styles are stored, and the enter and leave events
 * switch between them together with the button's checked state.
 */
#include "shell/home/homepagesecondbtn.h"

#include "ui_homepagesecondbtn.h"

#include "shell/widgets/shell_utils.h"

#include <QFontMetrics>
#include <QMouseEvent>

HomePageSecondBtn::HomePageSecondBtn(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::HomePageSecondBtn)
{
    ui->setupUi(this);
}

HomePageSecondBtn::~HomePageSecondBtn()
{
    delete ui;
}

void HomePageSecondBtn::setTitle(const QString& text, const QString& sourceText)
{
    m_title = text;
    // Kept apart from the shown text, so the tile can still be identified after its title is
    // translated.
    m_sourceTitle = sourceText;
    fitTitle();
}

// A title too long for one line takes two, the gap above the arrow button
// giving up the room; what a third line would hold is elided.
void HomePageSecondBtn::fitTitle()
{
    const QMargins frame = ui->verticalLayout_2->contentsMargins();
    const int lineHeight = kTitleLineHeight;
    // For a tile 300 wide with side margins of 16 and a picture of 100, the title gets 300 - 32 -
    // 100 - 8 = 160 pixels.
    const int room = width() - frame.left() - frame.right() - ui->icoLab->minimumWidth() - kTitleGap;
    // A tile not laid out yet can report less than its minimum height.
    const int height = qMax(this->height(), minimumHeight()) - frame.top() - frame.bottom();
    // The style sheet's font is applied on polishing; measuring before that could use the wrong
    // font.
    ui->titleLab->ensurePolished();
    const QFontMetrics metrics(ui->titleLab->font());
    ui->titleLab->setMaximumWidth(room);
    QString shown = m_title;
    int lines = 1;
    if (metrics.horizontalAdvance(m_title) > room) {
        const QString wrapped = wrap_text_to_width(m_title, ui->titleLab->font(), room);
        const int firstBreak = wrapped.indexOf(QLatin1Char('\n'));
        // Lines after the first are joined again, so that eliding works on all the remaining text
        // and not just on the second line.
        const QString rest = wrapped.mid(firstBreak + 1).replace(QLatin1Char('\n'), QLatin1Char(' '));
        // With no break to split at, the title stays on one line and is elided there.
        shown = firstBreak < 0 ? metrics.elidedText(m_title, Qt::ElideRight, room)
                               : wrapped.left(firstBreak) + QLatin1Char('\n')
                                     + metrics.elidedText(rest, Qt::ElideRight, room);
        lines = firstBreak < 0 ? 1 : 2;
    }
    ui->titleLab->setText(shown);
    ui->titleLab->setFixedHeight(lines * lineHeight);
    const int buttonHeight = ui->pushButton->minimumHeight();
    // With 88 pixels of height and a button of 28, two lines leave 88 - 54 - 28 = 6 as the gap in
    // place of 16. The floor of 0 matters because a negative spacing means the style's default to
    // a box layout.
    ui->verticalLayout_3->setSpacing(lines == 1 ? kButtonGap : qMax(0, height - lines * lineHeight - buttonHeight));
    // The ellipsis character marks a shortened title, whose full text then goes into the tooltip.
    ui->titleLab->setToolTip(shown.contains(QChar(0x2026)) ? m_title : QString());
}

QString HomePageSecondBtn::title() const
{
    return m_title;
}

void HomePageSecondBtn::setPicture(const QString& path)
{
    ui->icoLab->setStyleSheet(QStringLiteral("border-image:url(%1);").arg(path));
}

void HomePageSecondBtn::setButtonStyle(const QString& style)
{
    ui->pushButton->setStyleSheet(style);
    ui->pushButton->setCheckable(false);
    ui->pushButton->setChecked(false);
}

void HomePageSecondBtn::setFrameStyles(const QString& normal, const QString& hover)
{
    m_normalStyle = normal;
    m_hoverStyle = hover;
    // The hover style waits for the next enterEvent.
    ui->widget_all->setStyleSheet(normal);
}

QPushButton* HomePageSecondBtn::pushButton() const
{
    return ui->pushButton;
}

void HomePageSecondBtn::enterEvent(QEvent* event)
{
    ui->widget_all->setStyleSheet(m_hoverStyle);
    // Has to come before setChecked, which does nothing on a button that is not checkable.
    ui->pushButton->setCheckable(true);
    ui->pushButton->setChecked(true);
    QWidget::enterEvent(event);
}

void HomePageSecondBtn::leaveEvent(QEvent* event)
{
    ui->widget_all->setStyleSheet(m_normalStyle);
    // Unchecking first: a button that is no longer checkable keeps its state.
    ui->pushButton->setChecked(false);
    ui->pushButton->setCheckable(false);
    QWidget::leaveEvent(event);
}

void HomePageSecondBtn::mouseReleaseEvent(QMouseEvent* event)
{
    // A left release on the arrow button itself is handled there and does not arrive here, so one
    // click is not reported twice.
    if (event->button() == Qt::LeftButton)
        ui->pushButton->click();
    QWidget::mouseReleaseEvent(event);
}
