// What the walk watches besides its steps: a page that waits forever, the
// service faults whose delays it allows for, and a sign-out in the middle of
// a request.
#include "walker.h"

#include "e2e_harness.h"
#include "walkerparts.h"

#include "account/stdusercentermgr.h"
#include "widgets/stdloading.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QNetworkReply>
#include <QTest>
#include <QTimer>

#include <algorithm>

namespace {

// The overlays a page lays over itself or its board while it works.
const QStringList kOverlays{"LoadingWd", "NewLoadingWd"};
// The mask that keeps the rest of a working page from input meanwhile.
const char kMaskName[] = "loadingMask";
// How often the shown indicators are looked for.
constexpr int kBusyWatchMs = 1000;
// A 429 that goes on for a while, then the service answers again.
constexpr int kTooManyLeastMs = 10000;
constexpr int kTooManyMostMs = 40000;
// A held request waits this long: longer than any walk.
constexpr int kHoldMs = 3600000;
// The account's menu is given this long to open after its entry's click.
constexpr int kAccountMenuMs = 5000;
// While the walk's end waits for a page, it says so this often.
constexpr int kWaitNoticeMs = 10000;

bool insideOverlay(const QWidget* widget)
{
    for (const QWidget* w = widget->parentWidget(); w; w = w->parentWidget()) {
        if (walk::inheritsAny(w, kOverlays))
            return true;
    }
    return false;
}

// The indicator and the page it stands over, for the log.
QString describeBusy(const QWidget* widget)
{
    QString page;
    for (const QWidget* w = widget->parentWidget(); w && page.isEmpty(); w = w->parentWidget()) {
        const QString name = walk::classOf(w);
        if (!name.startsWith(QLatin1Char('Q')))
            page = name;
    }
    return QStringLiteral("%1 on %2 of %3")
        .arg(walk::describe(widget), page.isEmpty() ? QStringLiteral("the window") : page,
             walk::classOf(widget->window()));
}

bool titleBarChild(const QWidget* widget)
{
    for (const QWidget* w = widget->parentWidget(); w; w = w->parentWidget()) {
        if (w->inherits("TitleBar"))
            return true;
    }
    return false;
}

} // namespace

using namespace walk;

QList<QWidget*> Walker::busyIndicators() const
{
    QList<QWidget*> found;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible())
            continue;
        for (QWidget* widget : window->findChildren<QWidget*>()) {
            if (!widget->isVisible())
                continue;
            if (inheritsAny(widget, kOverlays) || widget->objectName() == QLatin1String(kMaskName)) {
                found << widget;
                continue;
            }
            auto* spinner = qobject_cast<StdLoading*>(widget);
            if (spinner && spinner->isRunning() && !insideOverlay(spinner))
                found << widget;
        }
    }
    return found;
}

void Walker::watchBusy(QWidget* top)
{
    const qint64 now = m_clock.elapsed();
    if (m_busyWatchedAt >= 0 && now - m_busyWatchedAt < kBusyWatchMs)
        return;
    m_busyWatchedAt = now;
    readServiceLog();
    // A 429 still going on is a wait the program is put through.
    if (!m_tooManyPath.isEmpty())
        m_delaysEndAt = qMax(m_delaysEndAt, now);
    const QList<QWidget*> shown = busyIndicators();
    m_busy.erase(std::remove_if(m_busy.begin(), m_busy.end(),
                                [&shown](const Busy& busy) { return !busy.widget || !shown.contains(busy.widget); }),
                 m_busy.end());
    for (QWidget* widget : shown) {
        const bool known = std::any_of(m_busy.cbegin(), m_busy.cend(),
                                       [widget](const Busy& busy) { return busy.widget == widget; });
        if (!known)
            m_busy << Busy{widget, now, false, m_actions, now};
    }
    // A page may wait for the answer of a dialog above it: its time starts
    // once nothing is asked any more.
    const bool asking = top && top != m_program.home() && top != m_program.work() && !qobject_cast<QMenu*>(top);
    for (Busy& busy : m_busy) {
        if (asking && busy.widget->window() != top)
            busy.since = now;
        const qint64 from = qMax(busy.since, m_delaysEndAt);
        if (busy.reported || now - from <= m_busyLimitMs)
            continue;
        busy.reported = true;
        const QString delays = m_delaysEndAt > 0
                                   ? QStringLiteral("%1 s after the walk's last service delay ended")
                                         .arg((now - m_delaysEndAt) / 1000)
                                   : QStringLiteral("with no service delay in the walk");
        fault(QStringLiteral("%1 is still shown: for %2 s, %3 (first seen at action %4, %5 s)")
                  .arg(describeBusy(busy.widget))
                  .arg((now - busy.since) / 1000)
                  .arg(delays)
                  .arg(busy.firstAction)
                  .arg(busy.firstSeen / 1000.0, 0, 'f', 1));
    }
}

// The services log each request as it comes, before any wait: a request on
// the path of a delay order the walk gave waits from then on.
void Walker::readServiceLog()
{
    QFile file(m_program.services().logFilePath());
    if (!file.open(QIODevice::ReadOnly))
        return;
    // A reset of the services starts their log anew.
    if (file.size() < m_serviceLogRead)
        m_serviceLogRead = 0;
    if (!file.seek(m_serviceLogRead))
        return;
    const QByteArray rest = file.readAll();
    const int end = rest.lastIndexOf('\n');
    if (end < 0)
        return;
    m_serviceLogRead += end + 1;
    for (const QByteArray& line : rest.left(end).split('\n')) {
        const QJsonObject request = QJsonDocument::fromJson(line).object();
        const QString path = request.value(QStringLiteral("path")).toString();
        for (int i = 0; i < m_orders.size(); ++i) {
            Order& order = m_orders[i];
            if (order.path != path)
                continue;
            if (order.counted && order.delayMs > 0) {
                const qint64 arrived = qint64(request.value(QStringLiteral("time_ms")).toDouble()) - m_epochAtStart;
                m_delaysEndAt = qMax(m_delaysEndAt, arrived + order.delayMs);
            }
            if (order.remaining > 0 && --order.remaining == 0)
                m_orders.removeAt(i);
            break;
        }
    }
}

void Walker::orderFault(const QJsonObject& order, bool counted)
{
    post(QStringLiteral("/__control/fail"), QJsonDocument(order).toJson(QJsonDocument::Compact));
    m_orders << Order{order.value(QStringLiteral("path")).toString(), order.value(QStringLiteral("delay_ms")).toInt(),
                      order.value(QStringLiteral("count")).toInt(1), counted};
}

void Walker::resetServices()
{
    readServiceLog();
    m_orders.clear();
    m_serviceLogRead = 0;
    if (!m_tooManyPath.isEmpty()) {
        m_tooManyPath.clear();
        m_delaysEndAt = qMax(m_delaysEndAt, m_clock.elapsed());
    }
    // One after the other: the account and the hold must not land before
    // the reset that would clear them.
    QNetworkReply* reset = post(QStringLiteral("/__control/reset"), QByteArray());
    connect(reset, &QNetworkReply::finished, this, [this] {
        post(QStringLiteral("/__control/accounts"),
             QJsonDocument(QJsonObject{{"email", QString::fromLatin1(kEmail)}, {"password", QString::fromLatin1(kPassword)}})
                 .toJson(QJsonDocument::Compact));
        holdPath();
    });
}

void Walker::holdPath()
{
    if (m_heldPath.isEmpty())
        return;
    const QJsonObject hold{{"path", m_heldPath}, {"delay_ms", kHoldMs}, {"count", 0}};
    log(QStringLiteral("the services hold every request to %1").arg(m_heldPath));
    orderFault(hold, false);
}

void Walker::startTooManyRequests(const QString& path)
{
    if (!m_tooManyPath.isEmpty())
        return;
    const QJsonObject order{{"path", path}, {"status", 429}, {"count", 0}};
    orderFault(order, true);
    m_tooManyPath = path;
    const int lasts = kTooManyLeastMs + chance(kTooManyMostMs - kTooManyLeastMs);
    log(QStringLiteral("sets a service fault: %1 for %2 s")
            .arg(QString::fromUtf8(QJsonDocument(order).toJson(QJsonDocument::Compact)))
            .arg(lasts / 1000));
    const int generation = ++m_tooManyGeneration;
    QTimer::singleShot(lasts, this, [this, generation] {
        if (generation == m_tooManyGeneration)
            endTooManyRequests();
    });
}

void Walker::endTooManyRequests()
{
    if (m_tooManyPath.isEmpty())
        return;
    log(QStringLiteral("the 429 on %1 ends").arg(m_tooManyPath));
    resetServices();
}

// Signed in, with a page at work: the account's menu, then its Log out, one
// step each.
bool Walker::signOutWhileBusy(QWidget* top)
{
    if (m_signOutStartedAt >= 0) {
        if (inheritsAny(top, {QStringLiteral("UcWindow")})) {
            m_signOutStartedAt = -1;
            const QString entry = QCoreApplication::translate("UcWindow", "Log out");
            for (QAbstractButton* button : top->findChildren<QAbstractButton*>()) {
                if (button->isVisible() && button->isEnabled() && button->text().trimmed() == entry)
                    return clickVisible(button);
            }
            return false;
        }
        if (m_clock.elapsed() - m_signOutStartedAt > kAccountMenuMs) {
            log(QStringLiteral("the account's menu did not open; walks on"));
            m_signOutStartedAt = -1;
        }
        return false;
    }
    // An indicator seen at the last watch may have gone with its page since.
    m_busy.erase(std::remove_if(m_busy.begin(), m_busy.end(), [](const Busy& busy) { return !busy.widget; }),
                 m_busy.end());
    if (m_busy.isEmpty() || (top != m_program.home() && top != m_program.work())
        || !StdUserCenterMgr::getInstance()->getOnline() || chance(6) != 0)
        return false;
    for (QWidget* entry : top->findChildren<QWidget*>(QStringLiteral("loginBtn"))) {
        if (entry->isVisible() && entry->isEnabled() && titleBarChild(entry)) {
            log(QStringLiteral("signs out while %1 is shown").arg(describeBusy(m_busy.first().widget)));
            m_signOutStartedAt = m_clock.elapsed();
            return clickVisible(entry);
        }
    }
    return false;
}

// The walk's end: what a page still shows it is given the same time to
// finish by itself; one that does not is a fault.
void Walker::waitForBusyToEnd(qint64 startedAt)
{
    if (m_busyWaitStartedAt < 0)
        m_busyWaitStartedAt = startedAt;
    // A dialog that came meanwhile (what the work ended with) is closed first.
    const QWidgetList windows = QApplication::topLevelWidgets();
    const bool dialog = std::any_of(windows.cbegin(), windows.cend(), [this](QWidget* window) {
        return isCounted(window) && window != m_program.home() && window != m_program.work();
    });
    if (!m_programQuit && (dialog || QApplication::activeModalWidget() || QApplication::activePopupWidget())) {
        closeEverything(0);
        return;
    }
    m_busyWatchedAt = -1;
    watchBusy(programWindow());
    QStringList waiting;
    for (const Busy& busy : qAsConst(m_busy)) {
        if (!busy.reported && busy.widget)
            waiting << describeBusy(busy.widget);
    }
    const qint64 waited = m_clock.elapsed() - m_busyWaitStartedAt;
    if (waiting.isEmpty() || m_programQuit || waited > 2 * qint64(m_busyLimitMs)) {
        endWalk();
        return;
    }
    if (m_busyNoticeAt < 0 || m_clock.elapsed() - m_busyNoticeAt >= kWaitNoticeMs) {
        m_busyNoticeAt = m_clock.elapsed();
        log(QStringLiteral("waits for %1").arg(waiting.join(QLatin1String(", "))));
    }
    QTimer::singleShot(kBusyWatchMs, this, [this] { waitForBusyToEnd(m_busyWaitStartedAt); });
}
