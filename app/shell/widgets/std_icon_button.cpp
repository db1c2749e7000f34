/*
 * Draws a checkable button whose picture and caption are two child labels, so the push button
 * underneath has no text of its own. The labels' style sheets hold the current look as plain text:
 * every hover, press, toggle or enable change ends in swapLook, which finds the old icon path or
 * colour in a sheet and writes the new one over it. The sheet text and the two value lists
 * therefore belong together. While the button is disabled, the hover, press and toggle handlers
 * leave the look alone, and changeEvent picks the right one when it is enabled again.
 */
#include "shell/widgets/std_icon_button.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace {
// %1 takes the icon path. As a border-image the picture is stretched to the label's fixed size.
const char* const kIconStyle = "QLabel { background:transparent; border-image: url(%1); } ";

// The expanding spacers on both sides share the spare width, which keeps the label in the middle.
// The new layout is handed back through row so that the caller can adjust it afterwards.
QWidget* centredRow(QWidget* parent, QLabel* label, QHBoxLayout*& row)
{
    auto* holder = new QWidget(parent);
    holder->setStyleSheet(QStringLiteral("background:transparent;"));
    row = new QHBoxLayout(holder);
    row->setContentsMargins(0, 0, 0, 0);
    row->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    row->addWidget(label);
    row->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    return holder;
}
} // namespace

std_icon_button::std_icon_button(QWidget* parent)
    : QPushButton(parent)
    , m_icons{QStringLiteral(":/image/bg_remove/general.png"), QStringLiteral(":/image/bg_remove/general_h.png"),
              QStringLiteral(":/image/bg_remove/general_h.png"), QStringLiteral(":/image/bg_remove/general.png")}
    , m_colours{QStringLiteral("#9C9C9C"), QStringLiteral("#128CF1"), QStringLiteral("#128CF1"),
                QStringLiteral("#9C9C9C")}
{
    setCheckable(true);
    setStyleSheet();

    m_iconLabel = new QLabel(this);
    m_iconLabel->setFixedSize(20, 20);
    m_iconLabel->setStyleSheet(QString::fromLatin1(kIconStyle).arg(m_icons.at(Normal)));

    m_textLabel = new QLabel(tr("General"), this);
    m_textLabel->setAlignment(Qt::AlignCenter);
    // The colour written here equals the initial Normal entry of m_colours, so that the first
    // swapLook finds it.
    m_textLabel->setStyleSheet(QStringLiteral("QLabel { background:transparent;font-style: normal; font-weight: 400;"
                                              "font-size: 12px;line-height: 12px;color:#9C9C9C;}"));

    m_mainLayout = new QVBoxLayout(this);
    m_mainLayout->setSpacing(2);
    m_mainLayout->setContentsMargins(4, 10, 4, 10);
    m_mainLayout->addWidget(centredRow(this, m_iconLabel, m_iconRow));
    // m_iconRow is filled in by the centredRow call just above and is null before it.
    m_iconRow->setSpacing(0);
    m_mainLayout->addWidget(centredRow(this, m_textLabel, m_textRow));

    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    connect(this, &QPushButton::toggled, this, &std_icon_button::onToggled);
}

QString std_icon_button::defaultStyleSheet()
{
    return QStringLiteral(
        "QPushButton{background:#F1F4F8;border-radius:4px;font-size:12px;font-weight:400;line-height:12px;"
        "color:#9C9C9C;}"
        "QPushButton:hover{border:1px solid #F1F4F8;}"
        "QPushButton:pressed,QPushButton:checked{background:#EFF7FF;border:1px solid #128CF1;}"
        "QPushButton:disabled{background:#F1F4F8;border:1px solid #F1F4F8;}");
}

void std_icon_button::setStyleSheet(const QString& sheet)
{
    QPushButton::setStyleSheet(sheet.isEmpty() ? defaultStyleSheet() : sheet);
}

void std_icon_button::setIcons(const QString& normal, const QString& hover, const QString& checked,
                               const QString& disabled)
{
    m_icons = QStringList{normal, hover, checked, disabled};
    m_iconLabel->setStyleSheet(QString::fromLatin1(kIconStyle).arg(normal));
}

void std_icon_button::setText(const QString& text, const QString& normalColour, const QString& hoverColour,
                              const QString& checkedColour, const QString& disabledColour)
{
    m_textLabel->setText(text);
    m_colours = QStringList{normalColour, hoverColour, checkedColour, disabledColour};
    // sizeHint depends on the caption, so the parent layout has to ask for it again.
    updateGeometry();
}

QSize std_icon_button::sizeHint() const
{
    QSize hint = QPushButton::sizeHint();
    // The base class knows nothing of the caption label, so only its height is kept. A caption 40
    // pixels wide gives a width of 50.
    hint.setWidth(fontMetrics().horizontalAdvance(m_textLabel->text()) + 10);
    return hint;
}

// With the default colours, going from Normal to Hover turns color:#9C9C9C into color:#128CF1 and
// leaves the rest of the sheet as it was. A look missing from the sheet matches nothing, so
// listing more old looks than needed does no harm.
void std_icon_button::swapLook(const QList<Look>& from, Look to)
{
    auto swapIn = [&](QLabel* label, const QStringList& values) {
        const QString target = values.at(to);
        // An empty entry for the new look means that this label keeps the look it has.
        if (target.isEmpty())
            return;
        QString sheet = label->styleSheet();
        for (Look old : from) {
            const QString value = values.at(old);
            // An empty pattern would match at every position and scatter the target through the
            // whole sheet.
            if (!value.isEmpty())
                sheet.replace(QRegularExpression(value), target);
        }
        label->setStyleSheet(sheet);
    };
    swapIn(m_iconLabel, m_icons);
    swapIn(m_textLabel, m_colours);
}

void std_icon_button::onToggled(bool checked)
{
    if (!isEnabled())
        return;
    if (checked)
        swapLook({Hover, Normal}, Checked);
    else
        swapLook({Hover, Checked}, Normal);
    update();
}

void std_icon_button::enterEvent(QEvent* event)
{
    if (isEnabled() && !isChecked()) {
        swapLook({Normal}, Hover);
        update();
    }
    QPushButton::enterEvent(event);
}

void std_icon_button::leaveEvent(QEvent* event)
{
    if (isEnabled() && !isChecked()) {
        swapLook({Hover}, Normal);
        update();
    }
    QPushButton::leaveEvent(event);
}

void std_icon_button::mousePressEvent(QMouseEvent* event)
{
    if (isEnabled() && !isChecked()) {
        // The checked look shows from the press on; the base class toggles the button only on
        // release.
        swapLook({Hover, Normal}, Checked);
        update();
    }
    QPushButton::mousePressEvent(event);
}

void std_icon_button::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange) {
        // Re-enabling also undoes a disabled look that differs from the others.
        if (!isEnabled())
            swapLook({Normal, Hover}, Disabled);
        else if (isChecked())
            swapLook({Hover, Normal, Disabled}, Checked);
        else
            swapLook({Hover, Checked, Disabled}, Normal);
        update();
    }
    QPushButton::changeEvent(event);
}
