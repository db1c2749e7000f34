/*
 * Plays a random user on a running program, inside that program's own event loop, until the given
 * time is up. start() sets off a chain of single-shot timers; each step() notes what is on show,
 * takes the window a user could reach as its scope, and hands it to act(), which does one thing to
 * it. Failures are gathered by fault() and do not stop the walk. finish() ends the chain: it waits
 * for a second start of the program, gives up open aims, closes the remaining windows one by one
 * and leaves the event loop. Any action may open a dialog with a nested event loop, so the next
 * timer is armed before an action is tried, and m_finishing and m_programQuit keep late timers
 * from acting.
 */
#include "walker.h"

#include "e2e_harness.h"
#include "walkerparts.h"
#include "walkwatchdog.h"

#include "dialogs/toastwidget.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QFile>
#include <QFileDialog>
#include <QColorDialog>
#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QScreen>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>

#include <cstdio>

namespace {

// Windows that come and go by themselves: never the walk's scope.
const QStringList kPassiveWindows{"QTipLabel", "DownloadToast", "QComboBoxPrivateContainer",
                                  "BubbleTipsWidget", "QRubberBand"};
// Of those, the program's own notices: counted where they show, and a user
// may click what they offer before they go.
const QStringList kNotices{"DownloadToast", "BubbleTipsWidget"};
// How long a second start may take to hand over and end.
constexpr qint64 kSecondStartLimitMs = 60000;

// The constructor and the destructor both go through this list, so each scheme that gets a handler
// also loses it.
const QStringList kUrlSchemes{"http", "https", "file", "mailto", "about"};

} // namespace

using namespace walk;

Walker::Walker(e2e::Program& program, WalkFiles& files, quint32 seed, qint64 durationMs, QObject* parent)
    : QObject(parent)
    , m_program(program)
    , m_files(files)
    , m_seed(seed)
    , m_durationMs(durationMs)
    , m_random(seed)
    , m_network(new QNetworkAccessManager(this))
{
    // Requests to the local services go out directly, even when the program under test sets a
    // proxy for the whole application.
    m_network->setProxy(QNetworkProxy::NoProxy);
    // A filter on the application object sees the events of the main thread's objects before those
    // objects do.
    qApp->installEventFilter(this);
    // Links the program opens through QDesktopServices land in openUrl() and not in a real
    // browser. The slot is found by its name as text, so renaming it breaks this without a compile
    // error.
    for (const QString& scheme : kUrlSchemes)
        QDesktopServices::setUrlHandler(scheme, this, "openUrl");
    // This only sets a flag; step() and closeEverything() act on it. The signal also comes when
    // endWalk() leaves the loop, and m_finishing then keeps the walk from logging its own end as
    // the program's.
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] {
        if (!m_finishing)
            log(QStringLiteral("the program quit"));
        m_programQuit = true;
    });
}

Walker::~Walker()
{
    // Its end says nothing any more once the walk is over.
    if (m_secondInstance) {
        // Deleting a QProcess that still runs kills it, which can emit signals; cut off first,
        // they cannot reach a walker that is half destroyed.
        m_secondInstance->disconnect(this);
        delete m_secondInstance.data();
    }
    for (const QString& scheme : kUrlSchemes)
        QDesktopServices::unsetUrlHandler(scheme);
    // The application object may already be gone when the walker is destroyed.
    if (qApp)
        qApp->removeEventFilter(this);
}

QStringList Walker::reached() const
{
    // Sorted so that the list does not depend on the order in which the container hands out its
    // names.
    QStringList list(m_reached.begin(), m_reached.end());
    list.sort();
    return list;
}

void Walker::log(const QString& line)
{
    // The free text goes in last: a "%1" inside a window title or link would otherwise be filled
    // in by a later arg(). The time has one decimal, so 12345 ms shows as 12.3s.
    const QString text = QStringLiteral("walk %1 #%2 %3s %4")
                             .arg(m_seed)
                             .arg(m_actions)
                             .arg(m_clock.elapsed() / 1000.0, 0, 'f', 1)
                             .arg(line);
    std::fprintf(stderr, "%s\n", text.toUtf8().constData());
    // Flushed line by line, so the last action is on record even if the program crashes during it.
    // The callers here mostly log before they act for the same reason.
    std::fflush(stderr);
    if (m_watchdog)
        m_watchdog->setLastAction(text);
}

void Walker::fault(const QString& what)
{
    // Only the bare text is kept; seed and action number go to stderr, where they help to find the
    // spot in the log.
    m_faults << what;
    std::fprintf(stderr, "walk: FAULT: seed %u action %d: %s\n", m_seed, m_actions, what.toUtf8().constData());
    std::fflush(stderr);
}

void Walker::start()
{
    // The clock comes first, since log() and the times below count from it. The second start falls
    // between a tenth and seven tenths of the walk: with 600000 ms it is due from 60000 up to
    // 419999 ms.
    m_clock.start();
    // The walk deals with dialogs itself, so the harness must not answer them before a step gets
    // to see them.
    m_program.dialogs().setAnswering(false);
    post(QStringLiteral("/__control/accounts"),
         QJsonDocument(QJsonObject{{"email", QString::fromLatin1(kEmail)}, {"password", QString::fromLatin1(kPassword)}})
             .toJson(QJsonDocument::Compact));
    m_epochAtStart = QDateTime::currentMSecsSinceEpoch();
    holdPath();
    // Main windows that were visible before the walk began are entered by hand, as scope()
    // searches m_shown before it falls back to programWindow().
    for (QWidget* window : {static_cast<QWidget*>(m_program.home()), static_cast<QWidget*>(m_program.work())}) {
        if (window && window->isVisible())
            m_shown << window;
    }
    // Once a walk, somewhere in its middle, the user starts the program again.
    m_secondInstanceAt = m_durationMs / 10 + qint64(m_random.bounded(qMax(1, int(m_durationMs * 6 / 10))));
    log(QStringLiteral("seed %1, %2 s").arg(m_seed).arg(m_durationMs / 1000));
    // A first tool is optional. If it cannot be opened that is a fault, but the walk still goes on
    // from the home window.
    if (!m_firstTool.isEmpty() && m_program.home() && m_program.home()->isVisible()) {
        log(QStringLiteral("opens \"%1\" first").arg(m_firstTool));
        if (!m_program.openTool(m_firstTool))
            fault(m_program.errorString());
    }
    scheduleNext(200);
}

void Walker::scheduleNext(int delayMs)
{
    // With the walker as context, a pending timer dies with it. Each call arms one step, so
    // calling this twice in a step would double the pace from then on.
    QTimer::singleShot(delayMs, this, &Walker::step);
}

void Walker::step()
{
    if (m_finishing)
        return;
    if (m_programQuit) {
        finish();
        return;
    }
    // Done before the time check, so that windows opened by the last action still count as
    // reached.
    noteReached();
    if (m_clock.elapsed() >= m_durationMs) {
        finish();
        return;
    }
    // The next step is due before this one acts: an action may open a
    // dialog whose own event loop then runs the walk on.
    const int roll = chance(100);
    // Five rolls in a hundred are a pause of about half a second to three seconds; the others
    // follow each other within 60 to 200 ms.
    scheduleNext(roll < 5 ? 500 + chance(2500) : 60 + chance(140));
    if (roll < 5) {
        log(QStringLiteral("waits"));
        return;
    }
    QWidget* top = scope();
    if (!top)
        return;
    watchBusy(top);
    // The second start takes the place of this step's random action. It waits for a step that has
    // a scope, so it may come somewhat later than planned.
    if (!m_secondInstanceStarted && m_clock.elapsed() >= m_secondInstanceAt) {
        ++m_actions;
        startSecondInstance();
        return;
    }
    act(top);
}

QWidget* Walker::programWindow() const
{
    // The home window wins if both are visible. Null is a normal answer while one window hands
    // over to the other.
    if (m_program.home() && m_program.home()->isVisible())
        return m_program.home();
    if (m_program.work() && m_program.work()->isVisible())
        return m_program.work();
    return nullptr;
}

bool Walker::isCounted(const QWidget* window) const
{
    // Menus are left out here, yet scope() still finds an open one as the active popup. What
    // isNotice() accepts is refused here, so no window is both counted and a notice.
    return window && window->isVisible() && !inheritsAny(window, kPassiveWindows) && !qobject_cast<const QMenu*>(window)
           && !dynamic_cast<const ToastWidget*>(window) && window->windowType() != Qt::ToolTip;
}

bool Walker::isNotice(const QWidget* window) const
{
    return window && window->isVisible() && (inheritsAny(window, kNotices) || dynamic_cast<const ToastWidget*>(window));
}

QWidget* Walker::shownNotice() const
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        // A disabled notice is passed over, as it would not take the click.
        if (isNotice(window) && window->isEnabled())
            return window;
    }
    return nullptr;
}

QWidget* Walker::scope()
{
    // The order follows who gets the input: an open popup takes the mouse first, then a modal
    // dialog blocks the windows behind it. Only without either can the user reach an ordinary
    // window.
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup;
    if (QWidget* modal = QApplication::activeModalWidget()) {
        if (modal->isVisible())
            return modal;
    }
    // Searched from the end, so the window added last is preferred. Entries can be null and
    // windows can be hidden, hence both tests.
    for (int i = m_shown.size() - 1; i >= 0; --i) {
        QWidget* window = m_shown.at(i);
        if (window && isCounted(window)) {
            // A value of -1 means that no gap without windows is being timed.
            m_noWindowSince = -1;
            if (window->isMinimized()) {
                log(QStringLiteral("restores %1 from the task bar").arg(describe(window)));
                window->showNormal();
                window->activateWindow();
            }
            return window;
        }
    }
    if (QWidget* window = programWindow())
        return window;
    // Between the two windows' hand-over nothing shows for a moment; for
    // longer the user is left without a window.
    if (m_noWindowSince < 0)
        m_noWindowSince = m_clock.elapsed();
    else if (m_clock.elapsed() - m_noWindowSince > 10000 && !m_programQuit) {
        fault(QStringLiteral("no window of the program has shown for 10 s"));
        // Starts the count again, so a window that stays away is reported about every 10 s and not
        // at each step.
        m_noWindowSince = m_clock.elapsed();
    }
    return nullptr;
}

void Walker::noteReached()
{
    QWidget* page = m_program.work() && m_program.work()->isVisible() ? m_program.work()->pageStack()->currentWidget()
                                                                       : nullptr;
    // The count starts again when the work window shows another page, and also when that window
    // appears or goes, since the page is then null on one side.
    if (page != m_workPage) {
        m_workPage = page;
        m_actionsOnPage = 0;
    }
    if (page && page->inherits("ImageBgRemoveWorkingPage"))
        m_backgroundPageSeen = true;
    // This runs before step() decides what to do, so pauses are counted as well as real actions.
    ++m_actionsOnPage;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        // Notices are never a scope, but they do count as reached.
        if (isCounted(window) || isNotice(window))
            reach(classOf(window));
        // Either of the downloader's two toasts is its toast.
        if (isNotice(window) && window->inherits("DownloadToast"))
            reach(QStringLiteral("DownloadToast"));
    }
    // The pages of both windows: each stack's page on show, by class, or by
    // name where a page is a plain widget of a form.
    for (QWidget* window : {static_cast<QWidget*>(m_program.home()), static_cast<QWidget*>(m_program.work())}) {
        if (!window || !window->isVisible())
            continue;
        // The search goes through all levels, so a stack inside a page is reported too; the
        // visibility test drops those on pages not on show.
        for (QStackedWidget* stack : window->findChildren<QStackedWidget*>()) {
            QWidget* page = stack->currentWidget();
            if (!stack->isVisible() || !page)
                continue;
            // A plain QWidget page named "editPage" in a window of class MainWin becomes
            // "MainWin/editPage". Names starting with "qt_" are Qt's own internals and say nothing
            // about the program.
            const QString name = classOf(page) == QLatin1String("QWidget") ? page->objectName() : classOf(page);
            if (!name.isEmpty() && !name.startsWith(QLatin1String("qt_")))
                reach(classOf(window) + QLatin1Char('/') + name);
        }
    }
}

void Walker::reach(const QString& name)
{
    // Only the first sight of a name is logged and written, which keeps both short although
    // noteReached() runs at each step.
    if (m_reached.contains(name))
        return;
    m_reached.insert(name);
    log(QStringLiteral("reaches %1").arg(name));
    report(QStringLiteral("reached ") + name);
}

void Walker::report(const QString& line)
{
    // Opened and closed for each line, so what was reached stays on disk if the program dies. An
    // empty path turns the report off.
    QFile file(m_reachedFile);
    if (!m_reachedFile.isEmpty() && file.open(QIODevice::Append | QIODevice::Text))
        file.write(line.toUtf8() + '\n');
}

// ---------------------------------------------------------------------------
// The end of a walk

void Walker::finish()
{
    if (m_finishing)
        return;
    // Set before anything else: a step whose timer is already running returns at once from here
    // on.
    m_finishing = true;
    waitForSecondStart();
}

// A second start only knocks and leaves; on a loaded machine its own start
// may still take a while when the walk's time is up.
void Walker::waitForSecondStart()
{
    // Looks again every 200 ms through a timer, so the event loop stays free to answer the second
    // start. The limit counts from that start and not from the walk's end: one begun 50 s ago gets
    // 10 s more.
    if (m_secondInstance && m_secondInstance->state() != QProcess::NotRunning) {
        const qint64 runs = m_clock.elapsed() - m_secondInstanceStartedAt;
        if (runs < kSecondStartLimitMs) {
            QTimer::singleShot(200, this, &Walker::waitForSecondStart);
            return;
        }
        fault(QStringLiteral("the second start of the program still runs %1 s after it began").arg(runs / 1000));
        m_secondInstance->kill();
    }
    // Ends only because aimGivenUp() has to take an aim off m_aims each time; a change there must
    // keep that.
    while (!m_aims.isEmpty())
        aimGivenUp(QStringLiteral("the walk's time ran out"));
    endTooManyRequests();
    log(QStringLiteral("time is up; closes what is open"));
    closeEverything(0);
}

void Walker::closeEverything(int attempt)
{
    // Same order as in scope(): what has the input goes first. Then come other counted windows one
    // at a time, while the two main windows are left open.
    QWidget* top = QApplication::activePopupWidget();
    if (!top)
        top = QApplication::activeModalWidget();
    if (!top) {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (isCounted(window) && window != m_program.home() && window != m_program.work()) {
                top = window;
                break;
            }
        }
    }
    // Once the program has quit there is nothing left to wait for, so the walk ends even with a
    // window still open.
    if (!top || m_programQuit) {
        // The dialogs are closed; what a page still shows it waits for by itself.
        if (!m_programQuit)
            waitForBusyToEnd(m_clock.elapsed());
        else
            endWalk();
        return;
    }
    // Each way out a user has, one after the other; a dialog still there
    // after all of them, and after a minute's work, is one nobody can close.
    const bool givenUp = attempt >= 3 + 60;
    // Three tries 300 ms apart and sixty a second apart come to about 61 s before this is reached.
    if (givenUp) {
        fault(QStringLiteral("%1 cannot be closed").arg(describe(top)));
        // A hidden window is no longer counted, so the next call can move on to whatever else is
        // open.
        top->hide();
        attempt = 0;
    }
    // Due before the try: closing may ask a question whose own event loop
    // then runs the next try.
    QTimer::singleShot(attempt < 3 ? 300 : 1000, this, [this, attempt] { closeEverything(attempt + 1); });
    if (!givenUp) {
        ++m_actions;
        tryToClose(top, nextCloseTry(top));
    }
}

void Walker::endWalk()
{
    if (m_watchdog && m_watchdog->hung())
        fault(QStringLiteral("the event loop was silent for too long (see the HANG line)"));
    log(QStringLiteral("ends: %1 actions, %2 windows and pages").arg(m_actions).arg(m_reached.size()));
    // The exit code is 0 with or without faults; they have to be read from the list that fault()
    // fills.
    QCoreApplication::exit(0);
}

// Counted per kind of dialog, not per try: a question that a close brings
// each time anew (quit the update?) gets each of its own ways out in turn.
int Walker::nextCloseTry(const QWidget* dialog)
{
    const QString kind = QStringLiteral("%1#%2").arg(classOf(dialog), dialog->objectName());
    // A kind not seen before starts at 0, so its tries run 0, 1, 2 and on, until
    // watchStuckDialog() clears the counts.
    return m_closeTries[kind]++;
}

bool Walker::tryToClose(QWidget* dialog, int attempt)
{
    // The ways out repeat in threes: Escape on tries 0, 3 and 6, a button on 1, 4 and 7, the
    // window's x on 2, 5 and 8. Menus get Escape each time.
    if (qobject_cast<QMenu*>(dialog) || attempt % 3 == 0) {
        log(QStringLiteral("closes %1 with Escape").arg(describe(dialog)));
        walk::keyClick(dialog, Qt::Key_Escape);
        return true;
    }
    if (attempt % 3 == 1) {
        // The buttons that close, then those that agree (a dialog that only
        // goes when the user agrees to quit the program); one after the
        // other, try by try.
        static const QRegularExpression closing(QStringLiteral("close|cancel|^no|quit|exit"),
                                                QRegularExpression::CaseInsensitiveOption);
        static const QRegularExpression agreeing(QStringLiteral("^(ok|yes|confirm|sure)"),
                                                 QRegularExpression::CaseInsensitiveOption);
        QList<QAbstractButton*> closers;
        QList<QAbstractButton*> agreers;
        for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>()) {
            // A dialog's children can include buttons of further windows that it owns; a click on
            // those would not close this one.
            if (!button->isVisible() || !button->isEnabled() || button->window() != dialog)
                continue;
            // A closing button is known by its name or its text, an agreeing one by its object
            // name alone.
            if (closing.match(button->objectName()).hasMatch() || closing.match(button->text()).hasMatch())
                closers << button;
            else if (agreeing.match(button->objectName()).hasMatch())
                agreers << button;
        }
        // With two closing buttons and one agreeing, try 1 presses the first, try 4 the second,
        // try 7 the agreeing one, and try 10 begins again.
        const QList<QAbstractButton*> buttons = closers + agreers;
        if (!buttons.isEmpty()) {
            // The first tries are the closing buttons', as before.
            QAbstractButton* button = buttons.at((attempt / 3) % buttons.size());
            log(QStringLiteral("closes %1 with %2").arg(describe(dialog), describe(button)));
            walk::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
            return true;
        }
    }
    // Also the way out for a button try that found no button to press.
    log(QStringLiteral("closes %1 with the window's x").arg(describe(dialog)));
    dialog->close();
    return true;
}

bool Walker::watchStuckDialog(QWidget* top)
{
    // Counted from the last time a main window was on top: dialogs that
    // take turns on top are as stuck as one that stays.
    const bool dialog = top != m_program.home() && top != m_program.work();
    // A popup on top counts as a dialog here too, since only the two main windows set the time
    // back.
    if (!dialog) {
        m_stuckSince = m_clock.elapsed();
        m_closeTries.clear();
        return false;
    }
    // A user gives dialogs a while, then closes them every way there is;
    // one still on top after a minute of that is one nobody can close.
    const qint64 onTop = m_clock.elapsed() - m_stuckSince;
    // True tells act() that this step is used up. From 20 to 80 s each step is a try to close, in
    // place of a random action.
    if (onTop < 20000)
        return false;
    if (onTop > 80000) {
        fault(QStringLiteral("%1 cannot be closed").arg(describe(top)));
        // The dialog is left open and gets a new 20 s of normal use, so the same fault comes back
        // only after another 80 s.
        m_stuckSince = m_clock.elapsed();
        m_closeTries.clear();
        return true;
    }
    tryToClose(top, nextCloseTry(top));
    return true;
}

// ---------------------------------------------------------------------------
// One step

void Walker::act(QWidget* top)
{
    // Counted first, so that the log lines of this action already carry its number.
    ++m_actions;
    if (watchStuckDialog(top))
        return;
    // The helpers are asked in turn, and one that returns true has used the step. A file or colour
    // dialog whose helper declines is treated like any other window below.
    if (!m_aims.isEmpty() && aimAt(top))
        return;
    if (signOutWhileBusy(top))
        return;
    if (qobject_cast<QFileDialog*>(top) && answerFileDialog(top))
        return;
    if (qobject_cast<QColorDialog*>(top) && answerColourDialog(top))
        return;
    // A notice in the corner offers a click while it lasts.
    QWidget* notice = QApplication::activePopupWidget() ? nullptr : shownNotice();
    // No notice is tried while a popup is open, because a click outside a popup goes to the popup.
    if (notice && chance(4) == 0 && actOnControl(notice))
        return;
    // Now and then the walk's own account, typed in full.
    if (inheritsAny(top, {QStringLiteral("LoginWindow")}) && chance(3) == 0) {
        signIn(top);
        return;
    }
    // Out of 1000 rolls, 80 press a key, 20 resize, 15 switch the language, 30 set a service
    // fault, 15 close the window, 15 copy a link, 20 drop files and 10 paste an image. The other
    // 795 go to a control.
    const int roll = chance(1000);
    if (roll < 80) {
        pressKey(top);
    } else if (roll < 100) {
        resize(top);
    } else if (roll < 115) {
        switchLanguage();
    } else if (roll < 145) {
        setServiceFault();
    } else if (roll < 160) {
        closeWindow(top);
    } else if (roll < 175) {
        copyLink();
    } else if (roll < 195) {
        dropFiles(top);
    } else if (roll < 205) {
        pasteImage(top);
    } else if (!actOnControl(top)) {
        // A window without a usable control still gets a key, so the step is not lost.
        pressKey(top);
    }
}

// ---------------------------------------------------------------------------
// Keys, windows, language, faults

void Walker::pressKey(QWidget* top)
{
    struct Press
    {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* name;
    };
    static const QList<Press> presses{
        {Qt::Key_Return, Qt::NoModifier, "Enter"},  {Qt::Key_Escape, Qt::NoModifier, "Escape"},
        {Qt::Key_Tab, Qt::NoModifier, "Tab"},       {Qt::Key_Backtab, Qt::ShiftModifier, "Shift+Tab"},
        {Qt::Key_Space, Qt::NoModifier, "Space"},   {Qt::Key_Z, Qt::ControlModifier, "Ctrl+Z"},
        {Qt::Key_Y, Qt::ControlModifier, "Ctrl+Y"}, {Qt::Key_Delete, Qt::NoModifier, "Delete"},
        {Qt::Key_Left, Qt::NoModifier, "Left"},     {Qt::Key_Right, Qt::NoModifier, "Right"},
    };
    const Press& press = pick(presses);
    // The key goes where a user's typing would go; without a focus widget in this very window, the
    // window itself gets it.
    QWidget* target = top->focusWidget() && top->focusWidget()->window() == top ? top->focusWidget() : top;
    log(QStringLiteral("presses %1 on %2").arg(QLatin1String(press.name), describe(target)));
    walk::keyClick(target, press.key, press.modifiers);
}

void Walker::resize(QWidget* top)
{
    if (!top->isWindow() || qobject_cast<QMenu*>(top))
        return;
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // The range is the window's own limits, narrowed to at least 200x150 and at most the free
    // screen area. If that leaves nothing, as for a window fixed at 180 wide, the size is left
    // alone.
    const QSize minimum = top->minimumSize().expandedTo(QSize(200, 150));
    const QSize maximum = top->maximumSize().boundedTo(screen.size());
    if (minimum.width() > maximum.width() || minimum.height() > maximum.height())
        return;
    // The +1 lets the largest size be drawn too, and keeps the range at 1 for a fixed size. Limits
    // of 800 and 1000 give 800 plus chance(201).
    const QSize size(minimum.width() + chance(maximum.width() - minimum.width() + 1),
                     minimum.height() + chance(maximum.height() - minimum.height() + 1));
    log(QStringLiteral("resizes %1 to %2x%3").arg(describe(top)).arg(size.width()).arg(size.height()));
    top->resize(size);
}

void Walker::closeWindow(QWidget* top)
{
    // In a walk of 600 s a main window is not closed here before 450 s, and after that in about
    // one try out of twenty. Other windows close at once.
    const bool mainWindow = top == m_program.home() || top == m_program.work();
    // Closing a main window quits the program: late in the walk and seldom.
    if (mainWindow && (m_clock.elapsed() < m_durationMs * 3 / 4 || chance(20) > 0))
        return;
    log(QStringLiteral("closes %1 with the window's x").arg(describe(top)));
    top->close();
}

void Walker::switchLanguage()
{
    QWidget* window = programWindow();
    // An open dialog or menu would take or block the click on the option button.
    if (!window || QApplication::activeModalWidget() || QApplication::activePopupWidget())
        return;
    QWidget* option = nullptr;
    for (QWidget* button : window->findChildren<QWidget*>(QStringLiteral("optionBtn"))) {
        if (button->isVisible() && button->isEnabled())
            option = button;
    }
    if (!option)
        return;
    walk::mouseClick(option, Qt::LeftButton, Qt::NoModifier, option->rect().center());
    // The menu must be up when mouseClick() returns; otherwise the cast gives null, the loop has
    // nothing to go through and the method ends.
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QAction* languages = nullptr;
    for (QAction* action : menu ? menu->actions() : QList<QAction*>()) {
        // The language list is known only by being a submenu; with several, the last one is taken.
        if (action->menu())
            languages = action;
    }
    if (!languages)
        return;
    QMenu* list = languages->menu();
    QList<QAction*> choices;
    for (QAction* action : list->actions()) {
        if (!action->isSeparator())
            choices << action;
    }
    // The first entry comes up more often than the rest: with five languages it is chosen 7 times
    // in 15, by the one in three plus its share of the free pick.
    QAction* choice = chance(3) == 0 ? choices.first() : pick(choices);
    log(QStringLiteral("switches the language to %1").arg(choice->text()));
    menu->setActiveAction(languages);
    // Opened by hand at the corner of its entry, without waiting for the menu's hover delay.
    list->popup(menu->mapToGlobal(menu->actionGeometry(languages).topRight()));
    walk::mouseClick(list, Qt::LeftButton, Qt::NoModifier, list->actionGeometry(choice).center());
    m_language = choice->text();
    // Choosing an entry normally closes the whole chain of menus; one still open would become the
    // next step's scope.
    if (QApplication::activePopupWidget() == menu)
        menu->close();
}

void Walker::copyLink()
{
    const QString services = m_program.services().baseUrl();
    // The video link stands in the list three times, so a third of the picks are videos. With only
    // a hundred numbers, the same link can come up again.
    const QString link = pick(QStringList{
        services + QStringLiteral("/www.tiktok.com/@walk/video/%1").arg(7000 + chance(100)),
        services + QStringLiteral("/www.tiktok.com/@walk/video/%1").arg(7000 + chance(100)),
        services + QStringLiteral("/www.tiktok.com/@walk/video/%1").arg(7000 + chance(100)),
        services + QStringLiteral("/www.tiktok.com/@walk/nomedia/%1").arg(chance(100)),
        services + QStringLiteral("/media/clip.mp4"), services + QStringLiteral("/media/hls/live.m3u8"),
        services + QStringLiteral("/media/liar.mp4"), QStringLiteral("https://www.example.com/watch?v=walk"),
        QStringLiteral("no link at all")});
    log(QStringLiteral("copies \"%1\" in another program").arg(link));
    QApplication::clipboard()->setText(link);
}

QNetworkReply* Walker::post(const QString& path, const QByteArray& body)
{
    QNetworkRequest request(m_program.services().url(path));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    QNetworkReply* reply = m_network->post(request, body);
    // The reply deletes itself once it has finished, so callers may ignore it; one that keeps the
    // pointer must not use it after that.
    connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
    return reply;
}

void Walker::setServiceFault()
{
    static const QStringList paths{
        "/v1/background/remove", "/v1/eraser", "/api/v1/inpaint", "/api/background-remover", "/search/photos",
        "/web/v2/login", "/web/v2/register", "/web/v2/password/email", "/web/v2/reset", "/web/v2/password/reset",
        "/web/v2/getEmailStatus", "/feedback/addFeedback", "/feedback/tarnelloAddFeedback",
        "/feedback/tarnelloAddModuleFeedback", "/v1/tarnello/api/encryptionKey", "/v1/vantorix/errorRecord",
        "/download-software/updates/vantorix-win.json", "/download-software/vantorix-win.exe", "/media/clip.mp4"};
    // Half the rolls make requests fail, two in ten make one slow, and one each offers an update,
    // spoils a result or resets the services.
    const int roll = chance(10);
    QString order;
    if (roll < 5) {
        // Zero is listed twice, so half of these failures come without a delay.
        const QJsonObject fail{{"path", pick(paths)},
                               {"status", pick(QList<int>{400, 401, 403, 404, 429, 500, 502, 503})},
                               {"delay_ms", pick(QList<int>{0, 0, 1500, 6000})},
                               {"count", 1 + chance(3)}};
        // Now and then a 429 goes on for a while, for every request of the path.
        if (fail.value("status").toInt() == 429 && chance(3) == 0) {
            // Takes the place of the single failure, which is then not ordered; returning here
            // also skips the log line at the end.
            startTooManyRequests(fail.value("path").toString());
            return;
        }
        order = QString::fromUtf8(QJsonDocument(fail).toJson(QJsonDocument::Compact));
        orderFault(fail, true);
    } else if (roll < 7) {
        // No status is given, only a delay of about 4 to 16 s for one request.
        const QJsonObject slow{{"path", pick(paths)}, {"delay_ms", 4000 + chance(12000)}, {"count", 1}};
        order = QString::fromUtf8(QJsonDocument(slow).toJson(QJsonDocument::Compact));
        orderFault(slow, true);
    } else if (roll < 8) {
        const QJsonObject update{{"version", QStringLiteral("99.0.%1").arg(chance(9))}, {"forceUpdate", chance(4) == 0}};
        order = QStringLiteral("update ") + QString::fromUtf8(QJsonDocument(update).toJson(QJsonDocument::Compact));
        post(QStringLiteral("/__control/update"), QJsonDocument(update).toJson(QJsonDocument::Compact));
    } else if (roll < 9) {
        const QJsonObject result{{"mode", pick(QStringList{"drop", "no-length"})}, {"count", 1 + chance(2)}};
        order = QStringLiteral("result-fault ") + QString::fromUtf8(QJsonDocument(result).toJson(QJsonDocument::Compact));
        post(QStringLiteral("/__control/result-fault"), QJsonDocument(result).toJson(QJsonDocument::Compact));
    } else {
        order = QStringLiteral("reset");
        resetServices();
    }
    log(QStringLiteral("sets a service fault: %1").arg(order));
}

