/*
 * Wires a title row, its caption and an arrow button into one foldable header. Pointer events on
 * the row arrive as signals of an event filter, which recolour the caption, pass hover on to the
 * arrow or flip its checked state; the owner's callback then does the relayout. The icon machine
 * and the filter are also found through properties on the widgets, so the static methods work
 * without a section object.
 */
#include "cutout_panels/collapsiblesection.h"

#include "shell/widgets/qeleventfilter.h"
#include "shell/widgets/shell_utils.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QHoverEvent>
#include <QIcon>
#include <QLabel>
#include <QPointer>
#include <QStateMachine>
#include <QWidget>

namespace {

QIcon iconWithDisabled(const QPixmap& pixmap, const QPixmap& disabled)
{
    QIcon icon(pixmap);
    icon.addPixmap(disabled, QIcon::Disabled);
    return icon;
}

// The machine starts on the next event-loop turn; a stop asked for before
// that lands once it has entered its first state, and a start asked for in
// between follows it.
const char kStartPending[] = "machineStartPending";
// Holds the latest run request, which is acted on when the initial stop lands.
const char kWanted[] = "machineWanted";

void postHover(QObject* target, QEvent::Type type)
{
    // postEvent takes ownership, so the event must be on the heap.
    QCoreApplication::postEvent(target, new QHoverEvent(type, QPointF(), QPointF()));
}

} // namespace

CollapsibleSection::CollapsibleSection(QWidget* titleRow, QLabel* caption, QAbstractButton* arrow,
                                       std::function<void()> toggle, const Options& options, QObject* parent)
    : QObject(parent)
    , m_caption(caption)
    , m_arrow(arrow)
    , m_toggle(std::move(toggle))
    , m_options(options)
{
    m_filter = new QelEventFilter(parent ? parent : this);
    m_filter->active = true;
    titleRow->installEventFilter(m_filter);
    // A QPointer reads as null once the filter is destroyed, so setTitleActive finds no dangling
    // pointer.
    if (m_options.publishFilter)
        titleRow->setProperty("QelEventFilter", QVariant::fromValue(QPointer<QelEventFilter>(m_filter)));
    connect(m_filter, &QelEventFilter::sEnter, this, [this] { onTitleHover(true); });
    connect(m_filter, &QelEventFilter::sLeave, this, [this] { onTitleHover(false); });
    connect(m_filter, &QelEventFilter::sPressed, this, [this] {
        // The state flips before the callback, which may read it. setChecked emits no clicked, so
        // the callback has to be run by hand.
        m_arrow->setChecked(!m_arrow->isChecked());
        m_toggle();
    });

    installArrowIcons();
    QStateMachine* m = machine(m_arrow);
    if (m && m_options.startStopped) {
        QAbstractButton* arrowButton = m_arrow;
        // From here until the first stopped signal, setMachineRunning just records its request. A
        // call with true right after construction thus sets kWanted, and the handler below starts
        // the machine.
        arrowButton->setProperty(kStartPending, true);
        arrowButton->setProperty(kWanted, false);
        m->stop();
        connect(m, &QStateMachine::stopped, m, [arrowButton, m] {
            // Later stops are ordinary ones and must not restart the machine.
            if (!arrowButton->property(kStartPending).toBool())
                return;
            arrowButton->setProperty(kStartPending, false);
            if (arrowButton->property(kWanted).toBool())
                m->start();
        });
    }
}

// Derives the looks from the button's own icon: the greyed picture for rest, the plain one for
// hover, and both turned by 90 degrees for the checked state. Fainter copies serve a disabled
// button.
void CollapsibleSection::installArrowIcons()
{
    m_arrow->setCheckable(true);
    const QIcon own = m_arrow->icon();
    const QPixmap plain = own.pixmap(m_arrow->iconSize(), QIcon::Normal);
    const QPixmap greyed = own.pixmap(m_arrow->iconSize(), QIcon::Disabled);
    const QPixmap greyedFaint = pixmap_with_opacity(greyed, 0.5);
    const QIcon normal = iconWithDisabled(greyed, greyedFaint);
    const QIcon checked = iconWithDisabled(rotate_pixmap(greyed, 90), rotate_pixmap(greyedFaint, 90));
    const QIcon checkedHover(rotate_pixmap(plain, 90));
    install_icon_state_machine(m_arrow, false, normal, own, checked, checkedHover);
}

// Swaps the colour by text replacement, so the caption's style sheet must contain the configured
// colour; if it does not, the caption stays as it is. Other uses of the same colour in that sheet
// change too.
void CollapsibleSection::onTitleHover(bool entered)
{
    const QString& from = entered ? m_options.captionColour : m_options.hoverColour;
    const QString& to = entered ? m_options.hoverColour : m_options.captionColour;
    QString sheet = m_caption->styleSheet();
    sheet.replace(from, to, Qt::CaseInsensitive);
    m_caption->setStyleSheet(sheet);
    postHover(m_arrow, entered ? QEvent::HoverEnter : QEvent::HoverLeave);
}

void CollapsibleSection::open()
{
    if (m_arrow->isChecked())
        emit m_arrow->toggled(true);
    else
        m_arrow->setChecked(true);
    m_toggle();
}

void CollapsibleSection::close()
{
    // Emits toggled just when the section was open, but the callback runs either way.
    m_arrow->setChecked(false);
    m_toggle();
}

QStateMachine* CollapsibleSection::machine(const QAbstractButton* arrow)
{
    if (!arrow)
        return nullptr;
    return arrow->property("machine").value<QPointer<QStateMachine>>().data();
}

void CollapsibleSection::setMachineRunning(QAbstractButton* arrow, bool run)
{
    QStateMachine* m = machine(arrow);
    if (!m)
        return;
    // Recorded before the pending check, so the last request made during start-up wins.
    arrow->setProperty(kWanted, run);
    if (arrow->property(kStartPending).toBool())
        return;
    if (run && !m->isRunning())
        m->start();
    else if (!run)
        m->stop();
}

void CollapsibleSection::setTitleActive(QWidget* titleRow, bool active)
{
    if (!titleRow)
        return;
    QelEventFilter* filter = titleRow->property("QelEventFilter").value<QPointer<QelEventFilter>>().data();
    // Without a published filter the call has no effect.
    if (filter)
        filter->active = active;
}
