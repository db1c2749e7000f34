// The places a walk goes to before it walks at random: what a random walk
// seldom comes to by chance, as a user would go there on purpose.
#include "walker.h"

#include "e2e_harness.h"
#include "walkerparts.h"
#include "walkfiles.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMenu>
#include <QNetworkReply>
#include <QStackedWidget>
#include <QTest>

#include <algorithm>

namespace {

// Steps an aim may take before the walk gives it up; the background search
// waits for a cut-out on a slow machine.
constexpr int kAimSteps = 300;
constexpr int kBackgroundSearchSteps = 900;
// A try (a sign-in, a drop, a search, a check) is given this long to answer.
constexpr qint64 kRetryMs = 8000;

const char kUpdateDescription[] = "/download-software/updates/vantorix-win.json";

// The account entry is the title bar's button of that name (the login
// window's own button has it too).
bool insideTitleBar(const QWidget* widget)
{
    for (const QWidget* w = widget->parentWidget(); w; w = w->parentWidget()) {
        if (w->inherits("TitleBar"))
            return true;
    }
    return false;
}

template <typename T = QWidget>
T* shownChild(const QWidget* parent, const QString& name)
{
    for (T* child : parent->findChildren<T*>(name)) {
        if (child->isVisible())
            return child;
    }
    return nullptr;
}

} // namespace

using namespace walk;

QList<Walker::Aim> Walker::aimsFromText(const QString& text)
{
    QList<Aim> aims;
    for (const QString& word : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        for (Aim aim : {Aim::Account, Aim::BackgroundSearch, Aim::UpdateFailure}) {
            if (word.trimmed() == aimText(aim))
                aims << aim;
        }
    }
    return aims;
}

QString Walker::aimText(Aim aim)
{
    switch (aim) {
    case Aim::Account:
        return QStringLiteral("account");
    case Aim::BackgroundSearch:
        return QStringLiteral("search");
    case Aim::UpdateFailure:
        return QStringLiteral("update-failure");
    }
    return QString();
}

// One step towards the first aim; false when the step is the random walk's
// (a dialog on the way is answered as ever).
bool Walker::aimAt(QWidget* top)
{
    // An aim the walk cannot come to is left at once, for the next.
    while (!m_aims.isEmpty()) {
        const QString why = whyUnreachable(m_aims.first());
        if (why.isEmpty())
            break;
        aimGivenUp(why);
    }
    if (m_aims.isEmpty())
        return false;
    const Aim aim = m_aims.first();
    const int most = aim == Aim::BackgroundSearch ? kBackgroundSearchSteps : kAimSteps;
    if (++m_aimSteps > most) {
        aimGivenUp(QStringLiteral("not reached in %1 steps").arg(most));
        return false;
    }
    switch (aim) {
    case Aim::Account:
        return aimAtAccount(top);
    case Aim::BackgroundSearch:
        return aimAtBackgroundSearch(top);
    case Aim::UpdateFailure:
        return aimAtUpdateFailure(top);
    }
    return false;
}

// Empty while the aim can still be reached from where the walk is.
QString Walker::whyUnreachable(Aim aim) const
{
    if (aim != Aim::BackgroundSearch)
        return QString();
    const bool startedOnPage = std::any_of(m_startArguments.cbegin(), m_startArguments.cend(), [](const QString& argument) {
        return argument.startsWith(QLatin1String("bgremove="));
    });
    if (!startedOnPage)
        return QStringLiteral("the program started on the home window, and no tile there opens the background remover");
    QWidget* work = m_program.work();
    QWidget* page = work && work->isVisible() ? m_program.work()->pageStack()->currentWidget() : nullptr;
    const bool onPage = page && page->inherits("ImageBgRemoveWorkingPage");
    if (m_backgroundPageSeen && !onPage && m_program.home() && m_program.home()->isVisible())
        return QStringLiteral("the walk has left the background remover's page, and no tile leads back to it");
    if (m_backgroundPageSeen && page && !onPage)
        return QStringLiteral("the walk has left the background remover's page for another tool");
    return QString();
}

void Walker::aimReached(const QString& what)
{
    log(what);
    report(QStringLiteral("aim reached %1").arg(aimText(m_aims.first())));
    m_aims.removeFirst();
    m_aimSteps = 0;
    m_aimTriedAt = -1;
}

void Walker::aimGivenUp(const QString& why)
{
    const QString aim = aimText(m_aims.first());
    log(QStringLiteral("gives up: %1: %2").arg(aim, why));
    report(QStringLiteral("aim given up %1: %2").arg(aim, why));
    m_aims.removeFirst();
    m_aimSteps = 0;
    m_aimTriedAt = -1;
}

bool Walker::clickVisible(QWidget* widget)
{
    if (!widget || !widget->isVisible() || !widget->isEnabled())
        return false;
    log(QStringLiteral("clicks %1").arg(describe(widget)));
    walk::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
    return true;
}

// The title bar's account entry, the login window, the account's menu and
// its Change Password, one step each; what else shows meanwhile (a notice of
// the sign-in, a fault's message) the walk answers as ever.
bool Walker::aimAtAccount(QWidget* top)
{
    if (inheritsAny(top, {QStringLiteral("ChangePasswordWindow")})) {
        aimReached(QStringLiteral("has Change Password open; walks on"));
        return false;
    }
    if (inheritsAny(top, {QStringLiteral("LoginWindow")})) {
        // The service's answer is given a while before the user tries again.
        if (m_aimTriedAt < 0 || m_clock.elapsed() - m_aimTriedAt > kRetryMs) {
            m_aimTriedAt = m_clock.elapsed();
            signIn(top);
        }
        return true;
    }
    if (inheritsAny(top, {QStringLiteral("UcWindow")})) {
        const QString entry = QCoreApplication::translate("UcWindow", "Change Password");
        for (QAbstractButton* button : top->findChildren<QAbstractButton*>()) {
            if (button->isVisible() && button->isEnabled() && button->text().trimmed() == entry)
                return clickVisible(button);
        }
        return false;
    }
    if (top != m_program.home() && top != m_program.work())
        return false;
    for (QWidget* entry : top->findChildren<QWidget*>(QStringLiteral("loginBtn"))) {
        if (entry->isVisible() && entry->isEnabled() && insideTitleBar(entry)) {
            log(QStringLiteral("clicks the account entry %1").arg(describe(entry)));
            walk::mouseClick(entry, Qt::LeftButton, Qt::NoModifier, entry->rect().center());
            return true;
        }
    }
    return false;
}

// The program started on the background remover's page: a photo dropped on
// it, its cut-out's Background tab, a search for a background photo.
bool Walker::aimAtBackgroundSearch(QWidget* top)
{
    QWidget* work = m_program.work();
    QWidget* page = work && work->isVisible() ? m_program.work()->pageStack()->currentWidget() : nullptr;
    if (!page || !page->inherits("ImageBgRemoveWorkingPage")) {
        // The page opens once the home window has shown (start-up).
        return !work || !work->isVisible();
    }
    if (shownChild(page, QStringLiteral("searchPage"))) {
        aimReached(QStringLiteral("has the background search open; walks on"));
        return false;
    }
    if (top != work)
        return false;
    const bool due = m_aimTriedAt < 0 || m_clock.elapsed() - m_aimTriedAt > kRetryMs;
    if (QWidget* landing = shownChild(page, QStringLiteral("imageBgRemoveHomePage"))) {
        // The drop zone is the single photo's part of the page.
        QWidget* zone = shownChild(landing, QStringLiteral("single_image_wd"));
        if (zone && due) {
            m_aimTriedAt = m_clock.elapsed();
            const QString photo = m_files.folder() + QStringLiteral("/photo.jpg");
            log(QStringLiteral("drops %1 onto %2").arg(photo, describe(zone)));
            const bool taken = e2e::dropFiles(zone, zone->rect().center(), {photo});
            log(taken ? QStringLiteral("the drop is taken") : QStringLiteral("the drop is refused"));
        }
        return true;
    }
    QWidget* panel = shownChild(page, QStringLiteral("bg_change_wd"));
    auto* field = panel ? shownChild<QLineEdit>(panel, QStringLiteral("lineEdit")) : nullptr;
    if (field && field->isEnabled()) {
        // The search is offered only while the field has the keys, which
        // takes the window's turn.
        if (!field->hasFocus()) {
            log(QStringLiteral("clicks into %1").arg(describe(field)));
            field->window()->activateWindow();
            walk::mouseClick(field, Qt::LeftButton, Qt::NoModifier, field->rect().center());
            return true;
        }
        if (!due)
            return true;
        m_aimTriedAt = m_clock.elapsed();
        log(QStringLiteral("searches for \"sky\" in %1").arg(describe(field)));
        const QPointer<QLineEdit> alive(field);
        walk::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        if (alive)
            QTest::keyClicks(field, QStringLiteral("sky"));
        if (alive)
            walk::keyClick(field, Qt::Key_Return);
        return true;
    }
    auto* tab = shownChild<QAbstractButton>(page, QStringLiteral("changeBgBtn"));
    if (tab && tab->isEnabled() && !tab->isChecked())
        return clickVisible(tab);
    // The cut-out is on its way.
    return true;
}

// The update service fails from now on (until the walk resets it); then the
// option menu's Check for Updates, and the failure's message.
bool Walker::aimAtUpdateFailure(QWidget* top)
{
    if (top->inherits("UpgradeNetFailDlg")) {
        resetServices();
        aimReached(QStringLiteral("has the update check's failure shown; walks on"));
        return false;
    }
    if (!m_updateFaultOrdered) {
        m_updateFaultOrdered = true;
        const QJsonObject fail{{"path", QString::fromLatin1(kUpdateDescription)}, {"status", 503}, {"count", 0}};
        log(QStringLiteral("sets a service fault: %1").arg(QString::fromUtf8(QJsonDocument(fail).toJson(QJsonDocument::Compact))));
        m_orders << Order{QString::fromLatin1(kUpdateDescription), 0, 0, true};
        QNetworkReply* order = post(QStringLiteral("/__control/fail"), QJsonDocument(fail).toJson(QJsonDocument::Compact));
        connect(order, &QNetworkReply::finished, this, [this] { m_updateFaultSet = true; });
        return true;
    }
    // The check's own window shows while it asks.
    if (!m_updateFaultSet || top->inherits("UpgradeChecking"))
        return true;
    if (auto* menu = qobject_cast<QMenu*>(top)) {
        const QString entry = QCoreApplication::translate("TitleBar", "Check for Updates");
        for (QAction* action : menu->actions()) {
            if (action->text() == entry && action->isEnabled()) {
                log(QStringLiteral("picks menu entry \"%1\"").arg(action->text()));
                m_aimTriedAt = m_clock.elapsed();
                walk::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(action).center());
                return true;
            }
        }
        return false;
    }
    if (top != m_program.home() && top != m_program.work())
        return false;
    if (m_aimTriedAt >= 0 && m_clock.elapsed() - m_aimTriedAt < kRetryMs)
        return true;
    for (QWidget* option : top->findChildren<QWidget*>(QStringLiteral("optionBtn"))) {
        if (option->isVisible() && option->isEnabled() && insideTitleBar(option))
            return clickVisible(option);
    }
    return false;
}
