#ifndef CUTOUT_PANELS_COLLAPSIBLESECTION_H
#define CUTOUT_PANELS_COLLAPSIBLESECTION_H

#include <QObject>
#include <QString>

#include <functional>

class QAbstractButton;
class QLabel;
class QStateMachine;
class QelEventFilter;
class QWidget;

// The title row of a collapsible side-panel section: hovering the row
// recolours its caption and lights the arrow, a press toggles the arrow,
// and the arrow's icon follows hover and open state through a state
// machine kept in its "machine" property.
class CollapsibleSection : public QObject
{
    Q_OBJECT
public:
    struct Options
    {
        QString captionColour = QStringLiteral("#797979");
        QString hoverColour = QStringLiteral("#128CF1");
        // Sections stay inert until their owner enables them.
        bool startStopped = true;
        // Keeps the title filter in the row's "QelEventFilter" property.
        bool publishFilter = true;
    };

    // toggle runs after every open or close (the section's own relayout).
    CollapsibleSection(QWidget* titleRow, QLabel* caption, QAbstractButton* arrow, std::function<void()> toggle,
                       const Options& options, QObject* parent);

    QelEventFilter* titleFilter() const { return m_filter; }
    QAbstractButton* arrow() const { return m_arrow; }

    // Opens; an already open section re-sends toggled(true) so a restarted
    // icon machine shows the open look again.
    void open();
    void close();

    static QStateMachine* machine(const QAbstractButton* arrow);
    // No-op while the button holds no live machine.
    static void setMachineRunning(QAbstractButton* arrow, bool run);
    // Lets the title row take pointer input or swallows it; reads the
    // row's "QelEventFilter" property.
    static void setTitleActive(QWidget* titleRow, bool active);

private:
    void installArrowIcons();
    void onTitleHover(bool entered);

    QLabel* m_caption;
    QAbstractButton* m_arrow;
    std::function<void()> m_toggle;
    Options m_options;
    QelEventFilter* m_filter = nullptr;
};

#endif // CUTOUT_PANELS_COLLAPSIBLESECTION_H
