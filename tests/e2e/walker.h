#ifndef TESTS_E2E_WALKER_H
#define TESTS_E2E_WALKER_H

#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QStringList>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

class QJsonObject;
class QLabel;
class QWidget;
class WalkFiles;
class WalkWatchdog;

namespace e2e {
class Program;
}

// A seeded random walk through the running program, as a user who tries
// everything: each step acts on a visible, enabled control of the window on
// top (or its popup), presses a key, answers a dialog, resizes a window,
// switches the language or sets a fault on the local services. Steps run
// from a timer, so a dialog's own event loop keeps the walk going. Every
// step is logged to standard error with the seed, so a failure replays.
class Walker : public QObject
{
    Q_OBJECT
public:
    Walker(e2e::Program& program, WalkFiles& files, quint32 seed, qint64 durationMs, QObject* parent = nullptr);
    ~Walker() override;

    void setWatchdog(WalkWatchdog* watchdog) { m_watchdog = watchdog; }
    // Each window or page is added to this file as it is first reached, so
    // a walk that ends in a crash still counts where it went.
    void setReachedFile(const QString& path) { m_reachedFile = path; }
    // The home window's tool the walk opens before anything else (a user
    // who comes back to the downloads an earlier run left); none when empty.
    void setFirstTool(const QString& title) { m_firstTool = title; }
    // Places the walk goes to before it walks at random, one after the other:
    // each is left once reached, or after a while when it cannot be.
    enum class Aim {
        // Signs in through the title bar, opens the account's menu and its
        // Change Password.
        Account,
        // Cuts out a dropped photo on the background remover's page (the
        // program started on it) and searches for a background photo.
        BackgroundSearch,
        // A manual update check while the update service fails.
        UpdateFailure,
    };
    void setAims(const QList<Aim>& aims) { m_aims = aims; }
    // The program's arguments at start: the background remover's shortcut
    // ("bgremove=N") opens its page, which no tile of the home window does.
    void setStartArguments(const QStringList& arguments) { m_startArguments = arguments; }
    // "account", "search", "update-failure", comma-separated; unknown words
    // are left out.
    static QList<Aim> aimsFromText(const QString& text);
    static QString aimText(Aim aim);
    // Walks until the time is spent, then closes what is open and quits the
    // event loop (the program may quit it first: a walk may quit it).
    void start();

    // A loading overlay, spinning cell or waiting mask still shown this long
    // after the walk's last service delay ended (and since it showed, and
    // since a dialog above it was answered) is a page that waits forever.
    void setBusyLimit(int milliseconds) { m_busyLimitMs = milliseconds; }
    // Every request to path is held by the services for an hour, all walk
    // long: a service that never answers, which the walk does not count as
    // a delay of its own.
    void setHeldPath(const QString& path) { m_heldPath = path; }

    // What went wrong, one line each; empty when nothing did.
    QStringList faults() const { return m_faults; }
    // Windows and pages the walk saw, sorted.
    QStringList reached() const;
    int actions() const { return m_actions; }

public slots:
    // Stands in for the desktop's opener of files, folders and web pages.
    void openUrl(const QUrl& url);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Kind { Button, Tab, Rows, Slider, Field, Combo, Link, Board, Clickable, MenuEntry };
    struct Control
    {
        QPointer<QWidget> widget;
        Kind kind;
        QString key;
        int entry = -1; // the menu entry or the tab
    };

    void step();
    void scheduleNext(int delayMs);
    void act(QWidget* scope);
    void finish();
    void waitForSecondStart();
    void closeEverything(int attempt);
    void endWalk();
    void fault(const QString& what);
    void log(const QString& line);

    QWidget* scope();
    QWidget* programWindow() const;
    bool isCounted(const QWidget* window) const;
    bool isNotice(const QWidget* window) const;
    QWidget* shownNotice() const;
    void noteReached();
    void reach(const QString& name);
    bool watchStuckDialog(QWidget* scope);
    bool tryToClose(QWidget* dialog, int attempt);
    int nextCloseTry(const QWidget* dialog);

    QList<Control> controlsOf(QWidget* scope) const;
    void addControl(QList<Control>* list, QWidget* widget, QWidget* scope) const;
    QString keyOf(const QWidget* widget, const QWidget* scope) const;
    bool actOnControl(QWidget* scope);
    void actOn(const Control& control);
    void actOnButton(QWidget* widget);
    void actOnRows(QWidget* view);
    void actOnSlider(QWidget* slider);
    void actOnField(QWidget* field);
    void actOnBoard(QWidget* board);
    void actOnMenuEntry(QWidget* menu, int entry);
    void actOnTab(QWidget* tabs, int tab);
    QString textFor(const QWidget* field);
    QPoint randomPoint(const QWidget* widget);
    QPoint pointOnALink(QLabel* label);
    void rightClick(QWidget* target, QPoint at);

    void pressKey(QWidget* scope);
    void resize(QWidget* scope);
    void closeWindow(QWidget* scope);
    void switchLanguage();
    void copyLink();
    void dropFiles(QWidget* scope);
    void pasteImage(QWidget* scope);
    void pressZoomKey(QWidget* board);
    void signIn(QWidget* login);
    bool aimAt(QWidget* scope);
    QString whyUnreachable(Aim aim) const;
    void aimGivenUp(const QString& why);
    bool aimAtAccount(QWidget* scope);
    bool aimAtBackgroundSearch(QWidget* scope);
    bool aimAtUpdateFailure(QWidget* scope);
    void aimReached(const QString& what);
    void report(const QString& line);
    bool clickVisible(QWidget* widget);
    void startSecondInstance();
    void setServiceFault();
    void orderFault(const QJsonObject& order, bool counted);
    void startTooManyRequests(const QString& path);
    void endTooManyRequests();
    void resetServices();
    void holdPath();

    // Loading overlays, spinners and masks: what a page shows while it waits.
    QList<QWidget*> busyIndicators() const;
    void watchBusy(QWidget* top);
    void readServiceLog();
    bool signOutWhileBusy(QWidget* top);
    void waitForBusyToEnd(qint64 startedAt);
    QNetworkReply* post(const QString& path, const QByteArray& body);

    // Files of the walk's set as a user picks or drags them (the missing one
    // aside): one, or up to four where many are taken.
    QStringList pickFiles(int most);
    bool answerFileDialog(QWidget* scope);
    bool answerColourDialog(QWidget* scope);
    void readMessage(QWidget* dialog);

    int chance(int below) { return int(m_random.bounded(below)); }
    template <typename T>
    const T& pick(const QList<T>& list)
    {
        return list.at(chance(list.size()));
    }

    e2e::Program& m_program;
    WalkFiles& m_files;
    const quint32 m_seed;
    const qint64 m_durationMs;
    QRandomGenerator m_random;
    QElapsedTimer m_clock;
    WalkWatchdog* m_watchdog = nullptr;
    QNetworkAccessManager* m_network = nullptr;
    QList<QPointer<QWidget>> m_shown;
    QHash<QString, int> m_visits;
    QSet<QString> m_reached;
    QString m_reachedFile;
    QString m_firstTool;
    QStringList m_faults;
    QString m_language = QStringLiteral("English");
    int m_actions = 0;
    // Steps since the work window's page last changed.
    int m_actionsOnPage = 0;
    QPointer<QWidget> m_workPage;
    bool m_finishing = false;
    bool m_programQuit = false;
    // Dialogs have been on top since then; closing them was tried so often.
    qint64 m_stuckSince = 0;
    QHash<QString, int> m_closeTries;
    qint64 m_noWindowSince = -1;
    // Where the walk goes first; steps spent on the first aim so far, and
    // when its last try (a sign-in, a drop, a search, a fault's order) was.
    QList<Aim> m_aims;
    int m_aimSteps = 0;
    qint64 m_aimTriedAt = -1;
    // The update service's failure is ordered, and the order has landed.
    bool m_updateFaultOrdered = false;
    bool m_updateFaultSet = false;
    // The second start of the program, once a walk, at a time of the seed's.
    qint64 m_secondInstanceAt = -1;
    bool m_secondInstanceStarted = false;
    qint64 m_secondInstanceStartedAt = -1;
    QPointer<QProcess> m_secondInstance;
    QStringList m_startArguments;
    bool m_backgroundPageSeen = false;

    // A busy indicator on show: since when, and whether it was reported.
    struct Busy
    {
        QPointer<QWidget> widget;
        qint64 since = 0;
        bool reported = false;
        // When it was first seen, for the report: the step and the time.
        int firstAction = 0;
        qint64 firstSeen = 0;
    };
    QList<Busy> m_busy;
    int m_busyLimitMs = 60000;
    qint64 m_busyWatchedAt = -1;
    // A failure order of the walk on the services, as the services take it
    // (the first order of a path takes the request): how many requests it
    // still takes (0: every one) and how long each waits.
    struct Order
    {
        QString path;
        int delayMs = 0;
        int remaining = 1;
        bool counted = true;
    };
    QList<Order> m_orders;
    // When the last delay the walk ordered ended, on the walk's clock; the
    // services' log is read from there on.
    qint64 m_delaysEndAt = 0;
    qint64 m_epochAtStart = 0;
    qint64 m_serviceLogRead = 0;
    QString m_heldPath;
    QString m_tooManyPath;
    int m_tooManyGeneration = 0;
    qint64 m_busyWaitStartedAt = -1;
    qint64 m_busyNoticeAt = -1;
    qint64 m_signOutStartedAt = -1;
};

#endif // TESTS_E2E_WALKER_H
