/*
 * A line edit with two icon buttons over its right end, whose margins, font size and corner radius
 * follow from its own height. Text changes run updateLineEditStyleSheet, which shows or hides the
 * clear button and swaps one colour rule inside m_sheet. Those changes and each resize end in
 * setStyleSheet, which rebuilds the complete sheet from the height, the button widths and m_sheet;
 * given an empty string it only rebuilds. Searches by button or key leave through
 * sEnterIconClicked.
 */
#include "stdsearchinput.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

namespace {
const QString kPlaceholderSpaces = QStringLiteral("   ");
}

StdSearchInput::StdSearchInput(QWidget* parent)
    : QLineEdit(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setStyleSheet(QString());

    m_layout = new QHBoxLayout(this);
    m_layout->setSpacing(0);
    m_layout->setContentsMargins(m_height / 2, 0, m_height / 2, 0);
    m_layout->addStretch();

    m_cleanBtn = new QPushButton(this);
    m_cleanBtn->hide();
    m_cleanBtn->setCursor(Qt::PointingHandCursor);
    m_cleanBtn->setStyleSheet(QStringLiteral(
        "QPushButton {border: 0; border-radius: 6px; background: transparent; image: url(:/image/std_input_x.png);}"));
    m_cleanBtn->setMinimumSize(m_cleanWidth, m_height);
    m_cleanBtn->setMaximumSize(m_cleanWidth, m_height);
    m_layout->addWidget(m_cleanBtn);

    m_enterBtn = new QPushButton(this);
    m_enterBtn->setCursor(Qt::PointingHandCursor);
    m_enterBtn->setStyleSheet(QStringLiteral(
        "QPushButton {border: 0; border-radius: 6px; background: transparent; image: url(:/image/menu_search.png); }"));
    m_enterBtn->setMinimumSize(m_enterWidth, m_height);
    m_enterBtn->setMaximumSize(m_enterWidth, m_height);
    m_layout->addWidget(m_enterBtn);

    connect(m_cleanBtn, &QPushButton::clicked, this, &StdSearchInput::onCleanBtnClicked);
    connect(m_enterBtn, &QPushButton::clicked, this, &StdSearchInput::onEnterBtnClicked);
    connect(this, &QLineEdit::returnPressed, this, &StdSearchInput::onEnterBtnClicked);
    connect(this, &QLineEdit::textChanged, this, &StdSearchInput::updateLineEditStyleSheet);

    updateLineEditStyleSheet();

    // Set and clear a filler once so the colour rule and the clear button
    // go through a real text change.
    setText(kPlaceholderSpaces);
    // Text set by a caller within these 100 ms stays, as only the untouched filler is cleared;
    // until then text() returns three spaces.
    QPointer<StdSearchInput> self(this);
    QTimer::singleShot(100, this, [self] {
        if (self && self->text() == kPlaceholderSpaces)
            self->clear();
    });
}

QString StdSearchInput::colourRule(const QString& colour) const
{
    // updateLineEditStyleSheet finds these rules in m_sheet by their exact text, so both colours
    // must go through this one format.
    return QStringLiteral("StdSearchInput { color: %1; }").arg(colour);
}

void StdSearchInput::setCleanIcon(QString imagePath, int size)
{
    if (size > 0)
        m_cleanWidth = size;
    // Appended, since of two equally specific rules the later one wins.
    m_cleanBtn->setStyleSheet(m_cleanBtn->styleSheet() + QStringLiteral("QPushButton {image: url(%1);}").arg(imagePath));
    setGeometry(geometry());
}

void StdSearchInput::setEnterIcon(QString imagePath, int size)
{
    if (size > 0)
        m_enterWidth = size;
    m_enterBtn->setStyleSheet(m_enterBtn->styleSheet() + QStringLiteral("QPushButton {image: url(%1);}").arg(imagePath));
    setGeometry(geometry());
}

// Holds until the next text change, when updateLineEditStyleSheet sets the visibility from the
// text again.
void StdSearchInput::setCleanButtonVisible(bool visible) { m_cleanBtn->setVisible(visible); }
void StdSearchInput::setEnterButtonVisible(bool visible) { m_enterBtn->setVisible(visible); }

void StdSearchInput::setTextColor(QString textColour, QString emptyColour)
{
    m_textColour = textColour;
    m_emptyColour = emptyColour;
    // When neither new rule is in m_sheet yet, the one for the present state is appended after the
    // old colours and wins by its position.
    updateLineEditStyleSheet();
}

void StdSearchInput::updateLineEditStyleSheet()
{
    const QString emptyRule = colourRule(m_emptyColour);
    const QString filledRule = colourRule(m_textColour);
    if (!text().isEmpty()) {
        m_cleanBtn->show();
        // With the default colours the first character turns #B7B7B7 into #707070 in place; later
        // ones find the filled rule already there, so m_sheet does not grow while typing.
        const int at = m_sheet.indexOf(emptyRule);
        if (at >= 0)
            m_sheet.replace(at, emptyRule.size(), filledRule);
        else if (!m_sheet.contains(filledRule))
            m_sheet += filledRule;
    } else {
        m_cleanBtn->hide();
        const int at = m_sheet.lastIndexOf(filledRule);
        if (at >= 0)
            m_sheet.replace(at, filledRule.size(), emptyRule);
        else if (!m_sheet.contains(emptyRule))
            m_sheet += emptyRule;
    }
    setStyleSheet(QString());
}

void StdSearchInput::setStyleSheet(const QString& sheet)
{
    // Kept for every later rebuild, so a sheet is not taken back by the next call, only
    // overridden.
    m_sheet += sheet;
    const int h = m_height;
    const QString base = QStringLiteral("StdSearchInput { border: 1px solid %2; color: %3; font-size: %1px; }")
                             .arg(h * 3 / 5)
                             .arg(QStringLiteral("rgb(192, 192, 192)"), QStringLiteral("#B7B7B7"));
    // At height 30 the left padding is 10 and the right one 30 + 30 + 10 = 70, the room taken by
    // both buttons and the right margin set in resizeEvent.
    const QString padding = QStringLiteral("StdSearchInput { padding: 0 %2 0 %1; }")
                                .arg(h / 3)
                                .arg(m_enterWidth + m_cleanWidth + h / 3);
    const QString radius = QStringLiteral("StdSearchInput { border-radius: %1px; } ").arg(h / 2);

    // The defaults first, so a caller's rules override them; the padding
    // last, as it keeps the text clear of the icons.
    QString full;
    if (!sheet.contains(base))
        full += base;
    if (!sheet.contains(radius))
        full += radius;
    full += m_sheet;
    if (!sheet.contains(padding))
        full += padding;
    QLineEdit::setStyleSheet(full);
}

void StdSearchInput::onEnterBtnClicked()
{
    emit sEnterIconClicked(text());
}

void StdSearchInput::onCleanBtnClicked()
{
    // Emits textChanged first, so the button is hidden and the text empty before sCleanIconClicked
    // goes out.
    clear();
    emit sCleanIconClicked();
}

void StdSearchInput::resizeEvent(QResizeEvent* event)
{
    // Must be stored before setStyleSheet runs below, which derives its sizes from m_height.
    m_height = height();
    m_layout->setContentsMargins(m_height / 3, 0, m_height / 3, 0);
    m_cleanBtn->setMinimumSize(m_cleanWidth, m_height);
    m_cleanBtn->setMaximumSize(m_cleanWidth, m_height);
    m_enterBtn->setMinimumSize(m_enterWidth, m_height);
    m_enterBtn->setMaximumSize(m_enterWidth, m_height);
    setStyleSheet(QString());
    QLineEdit::resizeEvent(event);
}

void StdSearchInput::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    // While the field has the focus the buttons refuse it, so a click on them does not take it
    // away.
    m_cleanBtn->setFocusPolicy(Qt::NoFocus);
    m_enterBtn->setFocusPolicy(Qt::NoFocus);
    emit sFocusIn();
}

void StdSearchInput::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    m_cleanBtn->setFocusPolicy(Qt::StrongFocus);
    m_enterBtn->setFocusPolicy(Qt::StrongFocus);
    emit sFocusOut();
}

void StdSearchInput::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->accept();
        emit sEnterIconClicked(text());
        // Skipping the base class keeps returnPressed from firing, which is connected to
        // onEnterBtnClicked and would send the signal a second time.
        return;
    case Qt::Key_Escape:
        clearFocus();
        break;
    default:
        break;
    }
    QLineEdit::keyPressEvent(event);
}
