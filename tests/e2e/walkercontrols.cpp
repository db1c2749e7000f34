// The walker's choice of a control and what it does with it.
#include "walker.h"

#include "e2e_harness.h"
#include "walkerparts.h"

#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMetaMethod>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTabBar>
#include <QTest>
#include <QTextEdit>

namespace {

// Steps on one page of the work window before its Home button draws the walk,
// at least.
constexpr int kActionsBeforeLeaving = 25;

// Widgets a user drags on.
const QStringList kBoards{"ImagePainter", "ImageBoard", "ContainerWd", "WBBoardView", "ThumbnailForGraphicsWd"};

// A widget of the program's own that answers a click with a signal of its own.
bool saysClicked(const QWidget* widget)
{
    // Scanning starts after QWidget's own methods, so signals that every widget has are left out
    // and just those added by derived classes are looked at. The name is lowered first, so both
    // "clicked" and "doubleClicked" match.
    const QMetaObject* meta = widget->metaObject();
    for (int i = QWidget::staticMetaObject.methodCount(); i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (method.methodType() == QMetaMethod::Signal && method.name().toLower().contains("click"))
            return true;
    }
    return false;
}

// Types text as a keyboard with an input method does: one key per
// character, its text whatever the character (QTest's own typing knows
// only ASCII).
void typeText(QWidget* field, const QString& text)
{
    // A key can make the program delete the field (a form that closes itself, say), so the guard
    // is asked again before each event is sent, the release included.
    const QPointer<QWidget> alive(field);
    // Whole code points rather than UTF-16 units: the camera sign in textFor() is a surrogate pair
    // and would otherwise go out as two broken halves.
    const QVector<uint> characters = text.toUcs4();
    for (uint character : characters) {
        if (!alive)
            return;
        const QString typed = QString::fromUcs4(&character, 1);
        // Qt numbers its letter and digit keys by their upper-case ASCII code, so 'a' goes out as
        // Key_A (0x41) with the text "a". Other characters have Key_unknown and count by their
        // text alone.
        const int key = character < 128 && QChar(character).isLetterOrNumber() ? int(QChar(character).toUpper().unicode())
                                                                                  : int(Qt::Key_unknown);
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, typed);
        QApplication::sendEvent(field, &press);
        if (!alive)
            return;
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, typed);
        QApplication::sendEvent(field, &release);
    }
}

// Replaces what a field holds with text, as typed.
void retype(QWidget* field, const QString& text)
{
    // The click and each key run the program's handlers, which may delete the field, so the guard
    // is asked between the steps. Closing a popup can do the same.
    const QPointer<QWidget> alive(field);
    // A completer's list left open by the field before would take the click.
    if (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    if (!alive)
        return;
    // The click gives the field the focus; Ctrl+A and Delete then empty it, so that the text typed
    // next stands alone instead of joining what was there.
    walk::mouseClick(field, Qt::LeftButton, Qt::NoModifier, field->rect().center());
    if (alive)
        walk::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    if (alive)
        walk::keyClick(field, Qt::Key_Delete);
    if (alive)
        typeText(field, text);
}

// A control on a row of a list (a row that is a widget of its own).
bool insideRows(const QWidget* widget)
{
    // The search starts at the parent, so a list is not counted as lying inside itself, and it
    // ends at the window, so a list in the window behind a dialog does not count for the dialog's
    // controls.
    for (const QWidget* w = widget->parentWidget(); w && !w->isWindow(); w = w->parentWidget()) {
        if (qobject_cast<const QAbstractItemView*>(w))
            return true;
    }
    return false;
}

} // namespace

using namespace walk;

// Names a control by its place under top: the class of top, then each step down to the widget by
// object name, or by class where there is no name. The key holds no pointer, so m_visits goes on
// counting when a window is built anew. Unnamed siblings of one class share a key and so a count.
// actOnControl() also searches the key for "/homePage/", so the slashes matter.
QString Walker::keyOf(const QWidget* widget, const QWidget* top) const
{
    QStringList path;
    for (const QWidget* w = widget; w && w != top; w = w->parentWidget())
        path.prepend(w->objectName().isEmpty() ? classOf(w) : w->objectName());
    return classOf(top) + QLatin1Char('/') + path.join(QLatin1Char('/'));
}

// Appends what the widget offers a user: nothing, one control, or one per tab of a tab bar. The
// tests run from the particular to the general and the first match settles the kind, so a button
// with a pointing hand is a Button and not a Clickable. The actOn... methods cast by that kind
// without asking again, so a kind must be given here only to widgets its method can take.
void Walker::addControl(QList<Control>* list, QWidget* widget, QWidget* top) const
{
    // isVisible() stays true for a widget scrolled out of its area; the empty visible region is
    // what rules that out. Widgets of another window, such as a dialog parented to top, are found
    // as children too and dropped by the window test.
    if (!widget->isVisible() || !widget->isEnabled() || widget->window() != top || widget->width() < 3
        || widget->height() < 3 || widget->visibleRegion().isEmpty())
        return;
    // Parts of a field or a list that the field or the list stands for.
    QWidget* parent = widget->parentWidget();
    // The line edit inside a spin box or an editable combo box would otherwise be listed a second
    // time beside its owner, and the scroll buttons of a tab bar would count as buttons of the
    // page.
    if (parent && (qobject_cast<QAbstractSpinBox*>(parent) || qobject_cast<QComboBox*>(parent)
                   || qobject_cast<QTabBar*>(parent)))
        return;
    const QString key = keyOf(widget, top);
    if (auto* tabs = qobject_cast<QTabBar*>(widget)) {
        // Each tab is a control with its own key, "...:0", "...:1" and so on, so visits are
        // counted per tab and one much-used tab does not hold back the others. The index goes
        // along for actOnTab().
        for (int i = 0; i < tabs->count(); ++i) {
            if (tabs->isTabEnabled(i) && tabs->isTabVisible(i))
                list->append({widget, Kind::Tab, key + QStringLiteral(":%1").arg(i), i});
        }
        return;
    }
    Kind kind;
    if (qobject_cast<QAbstractButton*>(widget))
        kind = Kind::Button;
    else if (auto* view = qobject_cast<QAbstractItemView*>(widget)) {
        // actOnRows() reads the model and draws a row number below its row count, so a view
        // without a model or without rows must not get past here.
        if (!view->model() || view->model()->rowCount(view->rootIndex()) == 0)
            return;
        kind = Kind::Rows;
    } else if (qobject_cast<QAbstractSlider*>(widget))
        kind = Kind::Slider;
    else if (auto* combo = qobject_cast<QComboBox*>(widget))
        // An editable one is typed into as well (its field is part of it).
        kind = combo->isEditable() && combo->lineEdit() ? Kind::Field : Kind::Combo;
    else if (qobject_cast<QAbstractSpinBox*>(widget))
        kind = Kind::Field;
    else if (auto* line = qobject_cast<QLineEdit*>(widget)) {
        // Read-only fields are left out altogether, here and for the two text editors below:
        // typing into them would change nothing.
        if (line->isReadOnly())
            return;
        kind = Kind::Field;
    } else if (auto* text = qobject_cast<QTextEdit*>(widget)) {
        if (text->isReadOnly())
            return;
        kind = Kind::Field;
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(widget)) {
        if (plain->isReadOnly())
            return;
        kind = Kind::Field;
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
        // A link in its text, or a label of the program's own that answers a click.
        if (label->text().contains(QLatin1String("<a ")))
            kind = Kind::Link;
        else if (saysClicked(widget))
            kind = Kind::Clickable;
        else
            return;
    } else if (inheritsAny(widget, kBoards) || qobject_cast<QGraphicsView*>(widget)) {
        // Named by class as well as by type, since the program's boards need not be graphics
        // views. actOnBoard() tells the two apart again.
        kind = Kind::Board;
    } else if ((widget->testAttribute(Qt::WA_SetCursor) && widget->cursor().shape() == Qt::PointingHandCursor)
               || saysClicked(widget)) {
        // WA_SetCursor asks for a cursor set on the widget itself. Without it cursor() answers
        // with the parent's, and each plain child of a clickable tile would pass for a control of
        // its own.
        kind = Kind::Clickable;
    } else {
        return;
    }
    list->append({widget, kind, key});
}

// Lists what can be acted on in a window at this moment. The controls hold plain widget pointers,
// so the list is good just until the program runs again; actOnControl() builds a new one for each
// action.
QList<Walker::Control> Walker::controlsOf(QWidget* top) const
{
    QList<Control> list;
    if (auto* menu = qobject_cast<QMenu*>(top)) {
        // Menu entries are actions, not widgets, so each control carries the menu and the entry's
        // place in actions(). Skipped entries still count in that place: in Copy, separator, Paste
        // the last one is 2, which is how actOnMenuEntry() looks it up.
        const QList<QAction*> entries = menu->actions();
        for (int i = 0; i < entries.size(); ++i) {
            QAction* entry = entries.at(i);
            if (entry->isVisible() && entry->isEnabled() && !entry->isSeparator())
                list.append({top, Kind::MenuEntry, classOf(top) + QLatin1Char('/') + entry->text(), i});
        }
        return list;
    }
    for (QWidget* widget : top->findChildren<QWidget*>())
        addControl(&list, widget, top);
    return list;
}

// Makes one weighted draw among the controls of top and acts on the one drawn. Returns false,
// having done nothing, when there is none. The weights multiply: a list tried once already stands
// at 1/2 * 3 = 1.5 against 1 for a button not yet tried.
bool Walker::actOnControl(QWidget* top)
{
    const QList<Control> controls = controlsOf(top);
    if (controls.isEmpty())
        return false;
    // Controls tried less often come first: a walk that keeps pressing the
    // same button finds nothing new.
    // A page with more to try holds a user longer.
    const int actionsBeforeLeaving = qMax(kActionsBeforeLeaving, controls.size());
    QVector<double> weights;
    double total = 0;
    for (const Control& control : controls) {
        double weight = 1.0 / (1 + m_visits.value(control.key));
        // The × of the two main windows quits the program: late and seldom.
        const QString name = control.widget->objectName();
        // Both main windows are treated alike here. A weight of zero keeps the close button out of
        // the draw for the first three quarters of the walk, as long as the window has other
        // controls; after that it gets a small fixed weight, whatever its visits.
        const bool mainWindow = top == m_program.home() || top == m_program.work();
        if (mainWindow && name == QLatin1String("closeBtn"))
            weight = m_clock.elapsed() > m_durationMs * 3 / 4 ? 0.05 : 0.0;
        // Boards and lists are what a page is about.
        if (control.kind == Kind::Board)
            weight *= 2;
        // insideRows() gives buttons on a row the same favour as the list itself, so that they are
        // not drowned by the rest of the page.
        if (control.kind == Kind::Rows || insideRows(control.widget))
            weight *= 3;
        // The home window is there to pick a tool: its tiles come before the
        // title bar's buttons.
        if (top == m_program.home() && control.key.contains(QLatin1String("/homePage/")))
            weight *= 4;
        // A user tries a page for a while before going back for another tool.
        if (top == m_program.work() && name == QLatin1String("homeBtn")) {
            // With the floor of 25 steps, Home has a tenth of its weight for steps 0 to 11 (25 / 2
            // is 12), its plain weight from 12 to 25, and 25 times as much from 26 on.
            if (m_actionsOnPage > actionsBeforeLeaving)
                weight *= 25;
            else if (m_actionsOnPage < actionsBeforeLeaving / 2)
                weight /= 10;
        }
        weights << weight;
        total += weight;
    }
    // A point on a line made of the weights laid end to end. With weights 1, 3 and 0.5 the total
    // is 4.5; a draw of 2.0 becomes 1.0 after the first and -2.0 after the second, so the second
    // is chosen.
    double at = m_random.generateDouble() * total;
    int chosen = 0;
    // The loop stops short of the last control, which takes whatever is left. Rounding in the sums
    // can therefore not carry the index past the end, and a lone control is chosen whatever its
    // weight.
    for (; chosen < controls.size() - 1; ++chosen) {
        at -= weights.at(chosen);
        if (at < 0)
            break;
    }
    const Control& control = controls.at(chosen);
    // Counted by key, so the weight of this control falls from 1 to 1/2 to 1/3 in later draws,
    // whether or not the action had an effect.
    ++m_visits[control.key];
    actOn(control);
    return true;
}

// Hands the control to the method for its kind. control.entry has a meaning just for tabs (the
// tab's index) and menu entries (the place in actions()).
void Walker::actOn(const Control& control)
{
    QWidget* widget = control.widget;
    switch (control.kind) {
    case Kind::Button:
    case Kind::Clickable:
    case Kind::Link:
        actOnButton(widget);
        break;
    case Kind::Tab:
        actOnTab(widget, control.entry);
        break;
    case Kind::Rows:
        actOnRows(widget);
        break;
    case Kind::Slider:
        actOnSlider(widget);
        break;
    case Kind::Field:
        actOnField(widget);
        break;
    case Kind::Combo:
        // This merely opens the list; no entry is chosen here.
        log(QStringLiteral("opens %1").arg(describe(widget)));
        walk::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
        break;
    case Kind::Board:
        actOnBoard(widget);
        break;
    case Kind::MenuEntry:
        actOnMenuEntry(widget, control.entry);
        break;
    }
}

// The press and release, then the menu request the desktop sends with them;
// a widget that has no menu passes the request on to the one under it.
void Walker::rightClick(QWidget* target, QPoint at)
{
    // The click may close and delete the target, and the menu request must then not be sent to it.
    const QPointer<QWidget> alive(target);
    walk::mouseClick(target, Qt::RightButton, Qt::NoModifier, at);
    if (!alive)
        return;
    QContextMenuEvent menu(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
    QApplication::sendEvent(target, &menu);
}

// A point at least one pixel in from the left and top edges: for a width of 100, x lies between 1
// and 98. The inner qMax keeps the range from dropping to zero on very narrow widgets.
QPoint Walker::randomPoint(const QWidget* widget)
{
    return QPoint(1 + chance(qMax(1, widget->width() - 2)), 1 + chance(qMax(1, widget->height() - 2)));
}

// Where a user sees the pointing hand over a label's text, a link lies:
// the pointer is moved across the text and those places kept.
QPoint Walker::pointOnALink(QLabel* label)
{
    // A grid of 4 by 6 pixels is fine enough to meet a line of linked text and spares sending a
    // move for each pixel. Each move runs the label's handlers, so both loops also end when the
    // label is gone.
    QVector<QPoint> onLinks;
    const QPointer<QLabel> alive(label);
    for (int y = 2; alive && y < label->height() - 1; y += 6) {
        for (int x = 2; alive && x < label->width() - 1; x += 4) {
            // Sent straight to the label with no button held, as hovering is; a label with links
            // changes its own cursor in answer, which the next lines read.
            QMouseEvent move(QEvent::MouseMove, QPointF(x, y), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(label, &move);
            if (alive && label->cursor().shape() == Qt::PointingHandCursor)
                onLinks << QPoint(x, y);
        }
    }
    // Without a link a random point serves. The null point stands for a deleted label;
    // actOnButton() has a guard of its own and does not use it.
    if (!alive || onLinks.isEmpty())
        return alive ? randomPoint(label) : QPoint();
    return onLinks.at(chance(onLinks.size()));
}

// Acts on whatever answers a plain click: buttons, clickable widgets and labels with links. One
// roll settles both the gesture and, for labels, the place.
void Walker::actOnButton(QWidget* widget)
{
    // What a user pastes was mostly copied just before.
    if (widget->objectName().contains(QLatin1String("paste"), Qt::CaseInsensitive) && chance(3) > 0)
        copyLink();
    // Of 20 rolls, 0 is a double click, 1 a right click, 2 the Space key and the other 17 a left
    // click. A widget that Tab cannot reach gets the left click for 2 as well.
    const int roll = chance(20);
    // A link is wherever its text is; the middle is the likeliest place.
    auto* label = qobject_cast<QLabel*>(widget);
    // Looking for a link sends mouse moves, which may delete the widget before the gesture starts,
    // hence the test after the point is found.
    const QPointer<QWidget> alive(widget);
    // Labels have their links searched for on rolls 10 to 19, which are all left clicks; the other
    // gestures and rolls 3 to 9 go to the middle.
    const QPoint at = label && roll >= 10 ? pointOnALink(label) : widget->rect().center();
    if (!alive)
        return;
    if (roll == 0) {
        log(QStringLiteral("double-clicks %1").arg(describe(widget)));
        QTest::mouseDClick(widget, Qt::LeftButton, Qt::NoModifier, at);
    } else if (roll == 1) {
        log(QStringLiteral("right-clicks %1").arg(describe(widget)));
        rightClick(widget, at);
    } else if (roll == 2 && widget->focusPolicy() & Qt::TabFocus) {
        log(QStringLiteral("presses Space on %1").arg(describe(widget)));
        widget->setFocus(Qt::TabFocusReason);
        walk::keyClick(widget, Qt::Key_Space);
    } else {
        log(QStringLiteral("clicks %1").arg(describe(widget)));
        walk::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, at);
    }
}

// Clicks one tab of a bar. The cast relies on addControl() giving Kind::Tab to nothing but tab
// bars.
void Walker::actOnTab(QWidget* tabs, int tab)
{
    auto* bar = static_cast<QTabBar*>(tabs);
    // The index was taken when the controls were listed; a bar that has lost tabs since then has
    // nothing to click there.
    if (tab >= bar->count())
        return;
    log(QStringLiteral("clicks tab %1 \"%2\" of %3").arg(tab).arg(bar->tabText(tab), describe(bar)));
    walk::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(tab).center());
}

// Picks a random cell, brings it into view, hovers over it and then clicks, double-clicks or
// right-clicks. The view must have a model with at least one row, which addControl() has seen to.
void Walker::actOnRows(QWidget* widget)
{
    auto* view = static_cast<QAbstractItemView*>(widget);
    QAbstractItemModel* model = view->model();
    const int rows = model->rowCount(view->rootIndex());
    // At least one column, so that the draw below has something to choose from.
    const int columns = qMax(1, model->columnCount(view->rootIndex()));
    const QModelIndex index = model->index(chance(rows), chance(columns), view->rootIndex());
    QRect area = view->visualRect(index);
    if (!area.intersects(view->viewport()->rect())) {
        log(QStringLiteral("scrolls %1 to row %2").arg(describe(view)).arg(index.row()));
        view->scrollTo(index);
        // Scrolling moves the cell, so the rectangle taken before is out of date and is asked for
        // again.
        area = view->visualRect(index);
    }
    // The pointer lands on what the row shows there: a row may be a widget
    // of its own, with its own menu.
    QWidget* target = view->viewport();
    QPoint at = area.center();
    // childAt() gives the innermost widget at that point, and the point must then be told in that
    // widget's own terms: (60, 45) in the viewport is (10, 5) in a child that starts at (50, 40).
    if (QWidget* shown = target->childAt(at)) {
        at = shown->mapFrom(target, at);
        target = shown;
    }
    // The hover may make the program rebuild the row, and the target with it.
    const QPointer<QWidget> alive(target);
    // The pointer comes over the row first: a row may show more on hover.
    QTest::mouseMove(target, at);
    if (!alive)
        return;
    // Two rolls in ten double-click, two ask for the menu and six click once.
    const int roll = chance(10);
    if (roll < 2) {
        log(QStringLiteral("double-clicks row %1 of %2 on %3").arg(index.row()).arg(describe(view), describe(target)));
        QTest::mouseDClick(target, Qt::LeftButton, Qt::NoModifier, at);
    } else if (roll < 4) {
        log(QStringLiteral("right-clicks row %1 of %2 on %3").arg(index.row()).arg(describe(view), describe(target)));
        rightClick(target, at);
    } else {
        log(QStringLiteral("clicks row %1 of %2 on %3").arg(index.row()).arg(describe(view), describe(target)));
        walk::mouseClick(target, Qt::LeftButton, Qt::NoModifier, at);
    }
}

// Moves a slider or scroll bar by a key half the time, and else by a drag between two random
// points, which need not start on the handle.
void Walker::actOnSlider(QWidget* widget)
{
    static const QList<Qt::Key> keys{Qt::Key_Left, Qt::Key_Right, Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home,
                                     Qt::Key_End};
    if (chance(2) == 0) {
        const Qt::Key key = pick(keys);
        log(QStringLiteral("presses key %1 on %2").arg(int(key), 0, 16).arg(describe(widget)));
        widget->setFocus(Qt::TabFocusReason);
        walk::keyClick(widget, key);
        return;
    }
    const QPoint from = randomPoint(widget);
    const QPoint to = randomPoint(widget);
    log(QStringLiteral("drags %1 from %2,%3 to %4,%5").arg(describe(widget)).arg(from.x()).arg(from.y()).arg(to.x()).arg(to.y()));
    e2e::drag(widget, from, to, 4);
}

// Chooses text by what the field seems to want. The hints are tried in order and the first match
// wins; a field that matches none, and one call in three whatever the field, gets something from
// the mixed list at the end. For an editable combo box the caller passes the box, not its line
// edit, so "loginEmailComboBox" matches "mail" by its own name.
QString Walker::textFor(const QWidget* field)
{
    // Lowered once, as the words looked for below are in lower case.
    const QString hint = (field->objectName() + QLatin1Char(' ')
                          + field->property("placeholderText").toString() + QLatin1Char(' ')
                          + field->toolTip())
                             .toLower();
    auto* line = qobject_cast<const QLineEdit*>(field);
    // An address on the test's own services, so a download can be tried without the outside
    // network.
    const QString media = m_program.services().baseUrl() + QStringLiteral("/media/clip.mp4");
    // Mostly what the field asks for, now and then anything at all.
    if (chance(3) > 0) {
        // The walk's own account half the time, so it gets signed in.
        if (line && line->echoMode() != QLineEdit::Normal)
            return chance(2) ? QString::fromLatin1(kPassword)
                             : pick(QStringList{QStringLiteral("short"), QStringLiteral("Walker-pass-2")});
        if (hint.contains(QLatin1String("mail")) || hint.contains(QLatin1String("account")))
            return chance(2) ? QString::fromLatin1(kEmail)
                             : pick(QStringList{QStringLiteral("someone@example.org"), QStringLiteral("not-an-email")});
        if (hint.contains(QLatin1String("url")) || hint.contains(QLatin1String("link")) || hint.contains(QLatin1String("http"))
            || hint.contains(QLatin1String("paste")))
            return pick(QStringList{media, m_program.services().baseUrl() + QStringLiteral("/media/hls/clip.m3u8"),
                                    QStringLiteral("https://www.example.com/watch?v=walk"), QStringLiteral("not a link")});
        // Values from the usual to the far too large; a spin box with a narrower range has to cope
        // with -3 and 99999.
        if (qobject_cast<const QAbstractSpinBox*>(field))
            return pick(QStringList{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("50"), QStringLiteral("-3"),
                                    QStringLiteral("99999")});
    }
    // Awkward input on purpose: a single letter, letters beyond ASCII, 300 wide characters, a path
    // that climbs out of its folder, and markup with quotes.
    return pick(QStringList{QString(), QStringLiteral("a"), QStringLiteral("Hello, world"), QStringLiteral("12"),
                            QString::fromUtf8("ünïcødé 写真 📷"), QString(300, QLatin1Char('W')),
                            QStringLiteral("../../etc/passwd"), QStringLiteral("<b>bold</b> & 'quoted' \"text\""),
                            QString::fromLatin1(kEmail), media});
}

void Walker::actOnField(QWidget* field)
{
    // An editable list: its entries now and then, else its field.
    QWidget* input = field;
    if (auto* combo = qobject_cast<QComboBox*>(field)) {
        // Eight pixels from the right edge lies the arrow that opens the list; a click in the
        // middle would land in the text field.
        if (chance(4) == 0) {
            log(QStringLiteral("opens %1").arg(describe(field)));
            walk::mouseClick(field, Qt::LeftButton, Qt::NoModifier, QPoint(field->width() - 8, field->height() / 2));
            return;
        }
        // Not null: addControl() makes a combo box a Field just when it has a line edit.
        input = combo->lineEdit();
    }
    const QString text = textFor(field);
    log(QStringLiteral("types \"%1\" into %2").arg(text.left(60), describe(field)));
    // The guard watches the widget that gets the keys, which for a combo box is its inner line
    // edit.
    QPointer<QWidget> alive(input);
    walk::mouseClick(input, Qt::LeftButton, Qt::NoModifier, input->rect().center());
    // Two times in three the old text is cleared first; otherwise the new text goes in where the
    // click left the cursor.
    if (alive && chance(3) > 0) {
        walk::keyClick(input, Qt::Key_A, Qt::ControlModifier);
        if (alive)
            walk::keyClick(input, Qt::Key_Delete);
    }
    if (alive)
        typeText(input, text);
    if (alive && chance(3) == 0) {
        log(QStringLiteral("presses Enter in %1").arg(describe(field)));
        walk::keyClick(input, Qt::Key_Return);
    }
}

// Fills in the walk's own account and presses the login button. If one of the three parts is
// missing, or the button is hidden, it returns without touching the window.
void Walker::signIn(QWidget* login)
{
    auto* email = login->findChild<QComboBox*>(QStringLiteral("loginEmailComboBox"));
    auto* password = login->findChild<QLineEdit*>(QStringLiteral("loginPwdEdit"));
    auto* button = login->findChild<QAbstractButton*>(QStringLiteral("loginBtn"));
    if (!email || !email->lineEdit() || !password || !button || !button->isVisible())
        return;
    log(QStringLiteral("signs in as %1").arg(QLatin1String(kEmail)));
    // retype() sends clicks and keys that may close the window, so each later step first asks
    // whether it is still there.
    const QPointer<QWidget> alive(login);
    retype(email->lineEdit(), QString::fromLatin1(kEmail));
    if (alive)
        retype(password, QString::fromLatin1(kPassword));
    // A button that is still disabled after both fields are filled is left alone.
    if (alive && button->isEnabled())
        walk::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
}

// Presses one of nine Ctrl shortcuts on a board. The name beside each key is there for the log
// alone.
void Walker::pressZoomKey(QWidget* board)
{
    struct Press
    {
        Qt::Key key;
        const char* name;
    };
    static const QList<Press> presses{{Qt::Key_Plus, "Ctrl++"}, {Qt::Key_Minus, "Ctrl+-"}, {Qt::Key_0, "Ctrl+0"},
                                      {Qt::Key_I, "Ctrl+I"},    {Qt::Key_O, "Ctrl+O"},     {Qt::Key_Left, "Ctrl+Left"},
                                      {Qt::Key_Up, "Ctrl+Up"},  {Qt::Key_Right, "Ctrl+Right"}, {Qt::Key_Down, "Ctrl+Down"}};
    const Press& press = pick(presses);
    log(QStringLiteral("presses %1 on %2").arg(QLatin1String(press.name), describe(board)));
    // The focus is set first, as it would be for a user who had just clicked the board.
    board->setFocus(Qt::MouseFocusReason);
    walk::keyClick(board, press.key, Qt::ControlModifier);
}

// Clicks, scrolls, drags or presses a zoom key on a drawing surface. Most draws end in a left drag
// (rolls 4 to 9), as that is what a board is for.
void Walker::actOnBoard(QWidget* widget)
{
    QWidget* target = widget;
    // A graphics view gets its mouse events on the viewport, so points and events are meant for
    // that; the shortcuts and the log still use the view itself.
    if (auto* view = qobject_cast<QGraphicsView*>(widget))
        target = view->viewport();
    const QPoint from = randomPoint(target);
    const int roll = chance(10);
    // A third of rolls 0 to 2 becomes a shortcut, one action in ten overall. What remains of them
    // is a click (0 and 1) or the wheel (2).
    if (roll < 3 && chance(3) == 0) {
        pressZoomKey(widget);
        return;
    }
    if (roll < 2) {
        log(QStringLiteral("clicks %1 at %2,%3").arg(describe(widget)).arg(from.x()).arg(from.y()));
        walk::mouseClick(target, Qt::LeftButton, Qt::NoModifier, from);
        return;
    }
    if (roll < 3) {
        // 120 is one notch of a common mouse wheel in Qt's units, upwards when positive.
        const int delta = chance(2) ? 120 : -120;
        log(QStringLiteral("turns the wheel %1 on %2").arg(delta).arg(describe(widget)));
        QWheelEvent wheel(QPointF(from), QPointF(target->mapToGlobal(from)), QPoint(), QPoint(0, delta), Qt::NoButton,
                          chance(2) ? Qt::ControlModifier : Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(target, &wheel);
        return;
    }
    const QPoint to = randomPoint(target);
    // Rolls below 3 have returned by now, so the right button is used on roll 3 alone.
    const Qt::MouseButton button = roll < 4 ? Qt::RightButton : Qt::LeftButton;
    log(QStringLiteral("drags on %1 from %2,%3 to %4,%5%6")
            .arg(describe(widget))
            .arg(from.x()).arg(from.y()).arg(to.x()).arg(to.y())
            .arg(button == Qt::RightButton ? QStringLiteral(" with the right button") : QString()));
    e2e::drag(target, from, to, 8, button);
}

// Clicks the entry at the given place of actions(), the numbering controlsOf() uses.
void Walker::actOnMenuEntry(QWidget* widget, int entry)
{
    auto* menu = static_cast<QMenu*>(widget);
    // The menu may have been filled anew with fewer entries since it was listed.
    if (entry >= menu->actions().size())
        return;
    QAction* action = menu->actions().at(entry);
    // Logged before the click, as the click may delete both the menu and the action.
    log(QStringLiteral("picks menu entry \"%1\"").arg(action->text()));
    if (action->menu()) {
        menu->setActiveAction(action);
        walk::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(action).center());
        return;
    }
    walk::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(action).center());
}

