// A random walk through the whole program, as a user who tries everything.
// The test runs each seed's walk in a program of its own (a child of this
// process, under the same X server) and fails on a crash or abort, a
// sanitizer's report, a window that stops answering, a dialog nobody can
// close or a message that says the opposite of what happened; and when a
// known window or page was never reached in the run.
//
// The budget: VANTORIX_WALK_SEEDS ("1,2,7-9") and VANTORIX_WALK_SECONDS
// (per seed) set a longer run on a developer's machine, e.g.
//     VANTORIX_WALK_SEEDS=1-40 VANTORIX_WALK_SECONDS=120 xvfb-run -a -s "-screen 0 1920x1080x24" build/bin/tst_e2e_walk
// A failing seed replays with the line it printed: VANTORIX_WALK_SEEDS=<seed>,
// the same seconds and every other VANTORIX_WALK_ setting it ran with
// (VANTORIX_WALK_FIRST_TILE, VANTORIX_WALK_AIMS, VANTORIX_WALK_HOLD,
// VANTORIX_WALK_BUSY_SECONDS); every action it took is in
// walk-logs/walk-<seed>.log in the folder it ran in.
//
// Under CTest the walks fit the test's bound (VANTORIX_TEST_TIMEOUT, from its
// registration): a budget that cannot fails at once, and a walk still out when
// the bound is near is ended with its stacks.
//
// VANTORIX_WALK_AIMS ("account,search,update-failure") sends the walk to
// those places first; each is reached or given up, and the log says which.
// VANTORIX_WALK_HOLD=<path> has the services hold every request to that path
// (a service that never answers); VANTORIX_WALK_BUSY_SECONDS how long a page
// may show that it waits after the walk's last service delay ended.
#include "e2e_harness.h"
#include "walker.h"
#include "walkfiles.h"
#include "walkhistory.h"
#include "walkwatchdog.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

#include <algorithm>
#include <csignal>
#include <cstdio>

namespace {

#if defined(__SANITIZE_THREAD__)
// Sanitized debug programs run several times slower: a longer walk with
// about the same number of steps, and a hang is a longer silence.
// ThreadSanitizer's build keeps the suite's time bounds: fewer, shorter walks.
constexpr int kSlowdown = 5;
constexpr const char* kDefaultSeeds = "1-3";
constexpr int kDefaultSeconds = 60;
constexpr int kStartStopSeconds = 300;
#elif defined(__SANITIZE_ADDRESS__)
constexpr int kSlowdown = 3;
constexpr const char* kDefaultSeeds = "1-4";
constexpr int kDefaultSeconds = 75;
constexpr int kStartStopSeconds = 180;
#else
constexpr int kSlowdown = 1;
constexpr const char* kDefaultSeeds = "1-3";
constexpr int kDefaultSeconds = 35;
constexpr int kStartStopSeconds = 45;
#endif
// kStartStopSeconds: what one walk takes besides its walking on a loaded
// machine (the program and its services start and stop, a second start is
// waited for, the pages end what they wait for). Up to 100 s were seen in
// the AddressSanitizer build at a load of 30, 17 s in a plain one.
constexpr int kHangMs = 10000 * kSlowdown;
// A loading overlay, spinner or mask still shown this long after the walk's
// last service delay ended is a page that waits forever (in a plain build;
// VANTORIX_WALK_BUSY_SECONDS sets another, in seconds on any build).
constexpr int kBusySeconds = 60;
constexpr char kServicesMarker[] = "walk: services pid ";
// Start-up writes nothing for a while; a walk writes a line every step.
constexpr int kSilentMs = 60000 * kSlowdown;

// What a run must reach: both windows, the home page, every tool's page
// and the dialogs a user meets first. A longer run reaches more (its list is
// printed); these a run of the default budget always comes to.
const QStringList kKnownWindows{
    "MainWindow",
    "MainWindow/pageOld",
    "DetailWindow",
    "DetailWindow/ImageRemovePage",
    "DetailWindow/VideoAddPage",
    "DetailWindow/VideoRemovePage",
    "DetailWindow/ImageBgRemoveWorkingPage",
    "DetailWindow/DownloaderWd",
    "LoginWindow",
    "QFileDialog",
    // What the downloads an earlier run left offer: the problem report of a
    // failed one and the toast of a finished one.
    "ReportAnIssue",
    "DownloadToast",
};

// What a run of a quarter of an hour or more of walking reaches besides:
// the row menus, the account's other windows, the settings, the questions
// and messages, the downloader's dialogs, the update check's answer.
constexpr int kLongRunMinutes = 15;
// Walks added to a run that has not yet reached every window it must;
// odd seeds start on the home window.
constexpr quint32 kTopUpWalks = 3;
constexpr quint32 kTopUpFirstSeed = 9001;
// A top-up walk that searches for a background photo starts on the
// background remover's page of the general cut-out (an even seed, half of
// it a multiple of 12) in a new home.
constexpr quint32 kTopUpSearchSeed = 9024;
// The walk that signs in first (odd: it starts on the home window).
constexpr quint32 kSignInSeed = 8001;
// The walk that searches for a background photo, then checks for updates
// while the update service fails (as kTopUpSearchSeed).
constexpr quint32 kSearchSeed = 8016;
// A walk that starts on the home window (odd) and is sent to the search
// first, which no tile leads to.
constexpr quint32 kHomeAimsSeed = 8003;
// A walk that signs in while the services hold the sign-in request: the
// login window's spinner shows longer than the limit set for it.
constexpr quint32 kHeldSeed = 8041;
constexpr char kHeldPath[] = "/web/v2/login";
constexpr int kHeldBusySeconds = 5;
// The aimed walks below need no more than this (in a plain build): their
// aims come first, and the rest of a walk only risks what other walks test.
constexpr int kAimedSeconds = 10;
constexpr int kHeldSeconds = 20;
// Kept from the test's bound for the last walk's stacks and end.
constexpr int kEndingSeconds = 120;
const QStringList kKnownInLongRuns{
    "DownloadingMenu",
    "DownloadedMenu",
    "AboutDialog",
    "SignupWindow",
    "ForgetpwdWindow",
    "QuestionDialog",
    "MessageDialog",
    "ImageSettingDialog",
    "video_setting_dialog",
    "ImageNewFunctionDialog",
    "OpenFolderOrFileDialog",
    "StdCustomFileDialog",
    "ParseUrlWithoutFormatDialog",
    "SmartModeWithoutFormatDialog",
    "UpgradeLatestVersion",
    "UpgradeNetFailDlg",
    "UcWindow",
    "ChangePasswordWindow",
    "DetailWindow/searchPage",
};

// Reached once the walk is signed in.
const QStringList kAccountWindows{"UcWindow", "ChangePasswordWindow"};
// Reached by a walk aimed at the background search and the update check's failure.
const QStringList kSearchAndFailureWindows{"DetailWindow/searchPage", "UpgradeNetFailDlg"};

// The home window's tile a top-up walk opens first, for a page still missing.
QString tileTowards(const QStringList& missing)
{
    static const QList<QPair<QString, QString>> kTiles{
        {"DetailWindow/VideoRemovePage", "Video Watermark Remover"},
        {"DetailWindow/VideoAddPage", "Add Watermark to Video"},
        {"DetailWindow/ImageRemovePage", "Erase Now"},
        {"DetailWindow/DownloaderWd", "Tiktok Logo Remover"},
        {"ReportAnIssue", "Tiktok Logo Remover"},
        {"DownloadToast", "Tiktok Logo Remover"},
    };
    for (const auto& tile : kTiles) {
        if (missing.contains(tile.first))
            return tile.second;
    }
    return QString();
}

// The places a top-up walk goes to first (as Walker::aimsFromText reads
// them), for windows still missing that no tile leads to.
QString aimsTowards(const QStringList& missing)
{
    QStringList aims;
    if (missing.contains(QLatin1String("DetailWindow/searchPage")))
        aims << QStringLiteral("search");
    if (missing.contains(QLatin1String("UpgradeNetFailDlg")))
        aims << QStringLiteral("update-failure");
    for (const QString& window : kAccountWindows) {
        if (missing.contains(window) && !aims.contains(QLatin1String("account")))
            aims << QStringLiteral("account");
    }
    return aims.join(QLatin1Char(','));
}

QList<quint32> parseSeeds(const QString& text)
{
    QList<quint32> seeds;
    for (const QString& part : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QStringList range = part.trimmed().split(QLatin1Char('-'));
        const quint32 first = range.first().toUInt();
        const quint32 last = range.size() > 1 ? range.last().toUInt() : first;
        for (quint32 seed = first; seed <= last && seeds.size() < 100000; ++seed)
            seeds << seed;
    }
    return seeds;
}

int walkSeconds()
{
    const int seconds = qEnvironmentVariableIntValue("VANTORIX_WALK_SECONDS");
    return seconds > 0 ? seconds : kDefaultSeconds;
}

// The seconds of the aimed walks the test makes besides the seeds' and the
// top-ups' (one line each, as their functions below run them).
QList<int> aimedWalkSeconds()
{
    return {
        walkSeconds(), // signedInWalkReachesChangePassword
        walkSeconds(), // aimedWalkReachesSearchAndUpdateFailure
        kAimedSeconds * kSlowdown, // aimThatCannotBeReachedIsGivenUp
        kHeldSeconds * kSlowdown, // pageThatWaitsForAHeldRequestFailsTheWalk
    };
}

// Every other walk starts the program as the background remover's own
// shortcut does (that tool has no tile on the home window).
QStringList startArguments(quint32 seed)
{
    if (seed % 2 == 1)
        return {};
    return {QStringLiteral("bgremove=%1").arg(seed / 2 % 12)};
}

// Three walks in four start in a home an earlier run has used: the
// downloader's lists hold finished and failed tasks. The rest start new.
bool startsWithHistory(quint32 seed)
{
    return seed % 4 != 0;
}

QList<quint32> walkSeeds()
{
    const QString seeds = qEnvironmentVariable("VANTORIX_WALK_SEEDS");
    return parseSeeds(seeds.isEmpty() ? QString::fromLatin1(kDefaultSeeds) : seeds);
}

// The longest a whole run takes on a loaded machine: every walk it may make,
// each with its start and stop.
int plannedSeconds()
{
    QList<int> walks = aimedWalkSeconds();
    for (int i = 0; i < walkSeeds().size() + int(kTopUpWalks); ++i)
        walks << walkSeconds();
    int seconds = 0;
    for (int walk : walks)
        seconds += walk + kStartStopSeconds;
    return seconds;
}

// The test's own bound as CTest gives it, or none.
QDeadlineTimer testDeadline()
{
    const int seconds = qEnvironmentVariableIntValue("VANTORIX_TEST_TIMEOUT");
    if (seconds <= 0)
        return QDeadlineTimer(QDeadlineTimer::Forever);
    return QDeadlineTimer(qint64(seconds - kEndingSeconds) * 1000);
}

// One seed's walk inside this process: the program, the walk, the report.
int runWalk(int argc, char** argv, quint32 seed, qint64 durationMs, const QString& reportPath)
{
    e2e::Environment environment;
    e2e::prepareApplication();
    QApplication app(argc, argv);
    std::fprintf(stderr, "walk: seed %u, %lld s, %s, the program started as: %s\n", seed, durationMs / 1000,
                 startsWithHistory(seed) ? "a used home (downloads finished and failed)" : "a new home",
                 qPrintable(QCoreApplication::arguments().mid(1).join(QLatin1Char(' '))));
    int faults = 0;
    {
        e2e::Program program(environment);
        WalkFiles files;
        if (!files.make(program.filesPath() + QStringLiteral("/walk"))) {
            std::fprintf(stderr, "walk: %s\n", qPrintable(files.errorString()));
            return 3;
        }
        bool historyWritten = true;
        if (startsWithHistory(seed)) {
            program.setBeforeWindows([&] {
                historyWritten = write_walk_history(files, program.services().baseUrl());
            });
        }
        const bool started = program.start();
        // A walk that crashes leaves its services behind: the parent ends them.
        std::fprintf(stderr, "%s%lld\n", kServicesMarker, static_cast<long long>(program.services().processId()));
        if (!started || !historyWritten) {
            std::fprintf(stderr, "walk: the program did not start: %s\n",
                         qPrintable(started ? QStringLiteral("the download history could not be written")
                                            : program.errorString()));
            return 3;
        }
        WalkWatchdog watchdog(kHangMs);
        Walker walker(program, files, seed, durationMs);
        walker.setWatchdog(&watchdog);
        walker.setReachedFile(reportPath);
        // Back to the downloads an earlier run left, first of all; a top-up
        // walk to the page it was added for.
        const QString aimedTile = qEnvironmentVariable("VANTORIX_WALK_FIRST_TILE");
        walker.setAims(Walker::aimsFromText(qEnvironmentVariable("VANTORIX_WALK_AIMS")));
        walker.setStartArguments(QCoreApplication::arguments().mid(1));
        const int busySeconds = qEnvironmentVariableIntValue("VANTORIX_WALK_BUSY_SECONDS");
        walker.setBusyLimit(busySeconds > 0 ? busySeconds * 1000 : kBusySeconds * 1000 * kSlowdown);
        walker.setHeldPath(qEnvironmentVariable("VANTORIX_WALK_HOLD"));
        if (!aimedTile.isEmpty())
            walker.setFirstTool(aimedTile);
        else if (startsWithHistory(seed))
            walker.setFirstTool(QStringLiteral("Tiktok Logo Remover"));
        watchdog.start();
        walker.start();
        app.exec();
        watchdog.stop();
        program.stop();
        QFile report(reportPath);
        if (report.open(QIODevice::Append | QIODevice::Text)) {
            QTextStream out(&report);
            out << "actions " << walker.actions() << '\n';
            for (const QString& fault : walker.faults())
                out << "fault " << fault << '\n';
        }
        faults = walker.faults().size();
    }
    return faults == 0 ? 0 : 1;
}

} // namespace

class TestRandomWalk : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void walk_data();
    void walk();
    void everyKnownWindowIsReached();
    void signedInWalkReachesChangePassword();
    void aimedWalkReachesSearchAndUpdateFailure();
    void aimThatCannotBeReachedIsGivenUp();
    void pageThatWaitsForAHeldRequestFailsTheWalk();

private:
    // What one walk came to.
    struct Walked
    {
        QSet<QString> reached;
        QStringList aimsReached;
        QStringList aimsGivenUp; // "<aim>: <why>"
        // The faults, the walk's last steps and its replay line; empty when
        // the walk passed.
        QString failure;
    };
    // walked: the windows and pages this walk reached, when given.
    // aims: where the walk goes first (VANTORIX_WALK_AIMS).
    void walkSeed(quint32 seed, const QString& firstTile = QString(), const QString& aims = QString(),
                  QSet<QString>* walked = nullptr);
    // The same without failing the test; settings: more VANTORIX_WALK_
    // variables for the walk ("NAME=value").
    Walked runWalkOf(quint32 seed, const QString& firstTile, const QString& aims,
                     const QStringList& settings = QStringList());
    QStringList notReached(const QStringList& known) const;
    // The first line of the walk's output worth showing with its faults.
    static int firstLineToShow(const QStringList& lines, quint32 seed, const QStringList& faults);

private:
    struct Child
    {
        QString output;
        QString stacks;
        bool finished = false;
        bool hung = false;
        // Ended because the test's bound came near.
        bool outOfTime = false;
    };
    void runChild(quint32 seed, const QProcessEnvironment& environment, const QString& logPath, Child* child);
    QString stacksOf(qint64 pid) const;
    QString crashReport(const QString& output) const;
    void endServicesLeftBy(const QString& output) const;

    const QDeadlineTimer m_deadline = testDeadline();
    QTemporaryDir m_reports;
    QString m_logFolder;
    QSet<QString> m_reached;
    int m_actions = 0;
    int m_walks = 0;
};

void TestRandomWalk::initTestCase()
{
    QVERIFY(m_reports.isValid());
    // Beside the test's other output, so a failing walk's log is kept.
    m_logFolder = QDir::current().absoluteFilePath(QStringLiteral("walk-logs"));
    QVERIFY(QDir().mkpath(m_logFolder));
    qInfo("walk: seeds %s, %d s each, logs in %s", qPrintable(qEnvironmentVariable("VANTORIX_WALK_SEEDS", kDefaultSeeds)),
          walkSeconds(), qPrintable(m_logFolder));
    // A budget the bound cannot hold would be cut short on a loaded machine only.
    const int bound = qEnvironmentVariableIntValue("VANTORIX_TEST_TIMEOUT");
    if (bound > 0) {
        const int planned = plannedSeconds() + kEndingSeconds;
        qInfo("walk: at most %d s of the test's %d s", planned, bound);
        QVERIFY2(planned <= bound, qPrintable(QStringLiteral("the walks may take %1 s, more than the test's bound of %2 s: "
                                                             "run a longer budget outside CTest")
                                                  .arg(planned)
                                                  .arg(bound)));
    }
}

void TestRandomWalk::walk_data()
{
    QTest::addColumn<quint32>("seed");
    for (quint32 seed : walkSeeds())
        QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed;
}

QString TestRandomWalk::stacksOf(qint64 pid) const
{
    QProcess gdb;
    gdb.setProcessChannelMode(QProcess::MergedChannels);
    gdb.start(QStringLiteral("gdb"), {"-p", QString::number(pid), "-batch", "-nx", "-ex", "thread apply all bt 30"});
    if (!gdb.waitForFinished(60000)) {
        gdb.kill();
        gdb.waitForFinished();
        return QStringLiteral("(gdb took too long)");
    }
    return QString::fromLocal8Bit(gdb.readAll());
}

void TestRandomWalk::runChild(quint32 seed, const QProcessEnvironment& environment, const QString& logPath,
                              Child* child)
{
    QFile log(logPath);
    QVERIFY(log.open(QIODevice::WriteOnly | QIODevice::Text));
    if (m_deadline.hasExpired()) {
        child->outOfTime = true;
        return;
    }
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setProcessEnvironment(environment);
    connect(&process, &QProcess::readyRead, this, [&] {
        while (process.canReadLine() || (process.state() == QProcess::NotRunning && process.bytesAvailable())) {
            const QByteArray line = process.readLine();
            log.write(line);
            log.flush();
            child->output += QString::fromLocal8Bit(line);
            if (line.startsWith(WalkWatchdog::kHangMarker) && !child->hung) {
                child->hung = true;
                child->stacks = stacksOf(process.processId());
                process.kill();
            }
        }
    });
    process.start(QCoreApplication::applicationFilePath(), startArguments(seed));
    QVERIFY2(process.waitForStarted(), qPrintable(process.errorString()));
    // Start-up and shut-down of the program and its services on top of the
    // walk, within what is left of the test's bound.
    const qint64 ownBoundMs = walkSeconds() * 1000 + 180000 * kSlowdown;
    const qint64 leftMs = m_deadline.isForever() ? ownBoundMs : qMax<qint64>(0, m_deadline.remainingTime());
    const qint64 boundMs = qMin(ownBoundMs, leftMs);
    QElapsedTimer ran;
    ran.start();
    // A walk logs every step; one that says nothing for long has stopped
    // where even its watchdog cannot speak.
    QElapsedTimer quiet;
    quiet.start();
    connect(&process, &QProcess::readyRead, this, [&quiet] { quiet.restart(); });
    child->finished = QTest::qWaitFor(
        [&] { return process.state() == QProcess::NotRunning || quiet.elapsed() > kSilentMs; }, int(boundMs));
    child->finished = child->finished && process.state() == QProcess::NotRunning;
    child->outOfTime = !child->finished && boundMs < ownBoundMs && ran.elapsed() >= boundMs;
    if (!child->finished) {
        child->stacks = stacksOf(process.processId());
        process.kill();
        process.waitForFinished();
    }
    qInfo("walk: seed %u ended after %lld s", seed, ran.elapsed() / 1000);
    const QByteArray rest = process.readAll();
    log.write(rest);
    child->output += QString::fromLocal8Bit(rest);
    endServicesLeftBy(child->output);
    // The program's crash handler may end it with 128 + the signal.
    const bool crashed = process.exitStatus() == QProcess::CrashExit || process.exitCode() > 128;
    if (child->finished && crashed)
        child->output += QStringLiteral("\nwalk: the program crashed\n");
    else if (child->finished && process.exitCode() != 0)
        child->output += QStringLiteral("\nwalk: the program ended with code %1\n").arg(process.exitCode());
}

void TestRandomWalk::endServicesLeftBy(const QString& output) const
{
    const int at = output.indexOf(QLatin1String(kServicesMarker));
    if (at < 0)
        return;
    const qint64 pid = output.mid(at + int(qstrlen(kServicesMarker))).section(QLatin1Char('\n'), 0, 0).toLongLong();
    // Only the server this walk started: its name, and its log in the
    // walk's private home, which lies in this test's temporary folder.
    QFile command(QStringLiteral("/proc/%1/cmdline").arg(pid));
    const QByteArray line = command.open(QIODevice::ReadOnly) ? command.readAll() : QByteArray();
    if (pid > 0 && line.contains("vantorix-services") && line.contains(QFile::encodeName(QDir::tempPath() + QLatin1Char('/'))))
        ::kill(pid_t(pid), SIGTERM);
}

// The program's crash report (signal and stack), named in what it printed.
QString TestRandomWalk::crashReport(const QString& output) const
{
    static const QRegularExpression named(QStringLiteral("dump file path: ([^\n]+\\.dmp)"));
    const QRegularExpressionMatch match = named.match(output);
    QFile report(match.captured(1));
    if (!match.hasMatch() || !report.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    return QString::fromLocal8Bit(report.readAll());
}

void TestRandomWalk::walk()
{
    QFETCH(quint32, seed);
    walkSeed(seed);
}

void TestRandomWalk::walkSeed(quint32 seed, const QString& firstTile, const QString& aims, QSet<QString>* walked)
{
    const Walked result = runWalkOf(seed, firstTile, aims);
    if (walked)
        *walked = result.reached;
    if (!result.failure.isEmpty())
        QFAIL(qPrintable(result.failure));
}

TestRandomWalk::Walked TestRandomWalk::runWalkOf(quint32 seed, const QString& firstTile, const QString& aims,
                                                 const QStringList& settings)
{
    Walked walked;
    const QString report = m_reports.filePath(QStringLiteral("walk-%1.report").arg(seed));
    QFile::remove(report);
    const QString logPath = QStringLiteral("%1/walk-%2.log").arg(m_logFolder).arg(seed);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!firstTile.isEmpty())
        environment.insert(QStringLiteral("VANTORIX_WALK_FIRST_TILE"), firstTile);
    if (!aims.isEmpty())
        environment.insert(QStringLiteral("VANTORIX_WALK_AIMS"), aims);
    for (const QString& setting : settings)
        environment.insert(setting.section(QLatin1Char('='), 0, 0), setting.section(QLatin1Char('='), 1));
    // The replay line carries every setting of the walk, those this run
    // inherited from its own environment too.
    QString replay;
    QStringList names = environment.keys();
    names.sort();
    for (const QString& name : names) {
        if (name.startsWith(QLatin1String("VANTORIX_WALK_")) && name != QLatin1String("VANTORIX_WALK_SEEDS")
            && name != QLatin1String("VANTORIX_WALK_SECONDS"))
            replay += QStringLiteral("%1='%2' ").arg(name, environment.value(name));
    }
    environment.insert(QStringLiteral("VANTORIX_WALK_CHILD"), QString::number(seed));
    environment.insert(QStringLiteral("VANTORIX_WALK_REPORT"), report);
    Child child;
    runChild(seed, environment, logPath, &child);

    QStringList faults;
    QFile file(report);
    if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        ++m_walks;
        while (!file.atEnd()) {
            const QString line = QString::fromUtf8(file.readLine()).trimmed();
            if (line.startsWith(QLatin1String("actions ")))
                m_actions += line.mid(8).toInt();
            else if (line.startsWith(QLatin1String("reached "))) {
                m_reached.insert(line.mid(8));
                walked.reached.insert(line.mid(8));
            } else if (line.startsWith(QLatin1String("aim reached ")))
                walked.aimsReached << line.mid(12);
            else if (line.startsWith(QLatin1String("aim given up ")))
                walked.aimsGivenUp << line.mid(13);
            else if (line.startsWith(QLatin1String("fault ")))
                faults << line.mid(6);
        }
    }
    // Each aim the walk was sent to is reached or given up, and said so.
    if (child.finished) {
        for (Walker::Aim aim : Walker::aimsFromText(environment.value(QStringLiteral("VANTORIX_WALK_AIMS")))) {
            const QString name = Walker::aimText(aim);
            const bool givenUp = std::any_of(walked.aimsGivenUp.cbegin(), walked.aimsGivenUp.cend(),
                                             [&name](const QString& line) { return line.startsWith(name + QLatin1Char(':')); });
            if (!walked.aimsReached.contains(name) && !givenUp)
                faults << QStringLiteral("the aim %1 was neither reached nor given up").arg(name);
        }
    }
    static const QRegularExpression sanitizer(
        QStringLiteral("ERROR: (Address|Leak|Thread|Memory)Sanitizer|runtime error:|Sanitizer:DEADLYSIGNAL"));
    const QRegularExpressionMatch report_ = sanitizer.match(child.output);
    if (report_.hasMatch())
        faults << QStringLiteral("a sanitizer's report:\n") + child.output.mid(report_.capturedStart(), 6000);
    if (child.hung)
        faults << QStringLiteral("the event loop stopped answering; the threads' stacks:\n") + child.stacks;
    if (child.outOfTime)
        faults << QStringLiteral("the test's bound came near with the walk still out; the threads' stacks:\n%1")
                      .arg(child.stacks.isEmpty() ? QStringLiteral("(it was not started)") : child.stacks);
    else if (!child.finished)
        faults << QStringLiteral("the walk stopped answering (no word for a minute, or past its time); the threads' "
                                 "stacks:\n")
                      + child.stacks;
    if (child.output.contains(QLatin1String("walk: the program crashed")))
        faults << QStringLiteral("the program crashed\n") + crashReport(child.output);
    // Any other end: what the walk itself said about it.
    if (faults.isEmpty() && child.output.contains(QLatin1String("walk: the program ended with code"))) {
        static const QRegularExpression said(QStringLiteral("^walk: (?!services pid|seed )[^\n]*$"),
                                             QRegularExpression::MultilineOption);
        QRegularExpressionMatchIterator lines = said.globalMatch(child.output);
        while (lines.hasNext())
            faults << lines.next().captured(0);
    }
    if (!faults.isEmpty()) {
        // The last steps before the fault, from where a page began to wait
        // when that is the fault, then how to replay it.
        const QStringList lines = child.output.split(QLatin1Char('\n'));
        std::fprintf(stderr, "%s\n", qPrintable(lines.mid(firstLineToShow(lines, seed, faults)).join(QLatin1Char('\n'))));
        walked.failure = QStringLiteral("seed %1: %2\nreplay: %6VANTORIX_WALK_SEEDS=%1 VANTORIX_WALK_SECONDS=%3 %4\nlog: %5")
                             .arg(seed)
                             .arg(faults.join(QLatin1String("\n")))
                             .arg(environment.value(QStringLiteral("VANTORIX_WALK_SECONDS"),
                                                    QString::number(walkSeconds())))
                             .arg(QCoreApplication::applicationFilePath(), logPath, replay);
    }
    return walked;
}

int TestRandomWalk::firstLineToShow(const QStringList& lines, quint32 seed, const QStringList& faults)
{
    constexpr int kTail = 60;
    constexpr int kMost = 400;
    int from = qMax(0, lines.size() - kTail);
    static const QRegularExpression firstSeen(QStringLiteral("first seen at action (\\d+)"));
    for (const QString& fault : faults) {
        const QRegularExpressionMatch match = firstSeen.match(fault);
        if (!match.hasMatch())
            continue;
        const QString step = QStringLiteral("walk %1 #%2 ").arg(seed).arg(match.captured(1));
        for (int i = 0; i < lines.size(); ++i) {
            if (lines.at(i).startsWith(step)) {
                from = qMin(from, qMax(i, lines.size() - kMost));
                break;
            }
        }
    }
    return from;
}

QStringList TestRandomWalk::notReached(const QStringList& known) const
{
    QStringList missing;
    for (const QString& window : known) {
        if (!m_reached.contains(window))
            missing << window;
    }
    return missing;
}

void TestRandomWalk::everyKnownWindowIsReached()
{
    // A replay of one short walk is not asked to go everywhere.
    const qint64 walked = qint64(m_walks) * walkSeconds();
    if (walked < qint64(parseSeeds(QString::fromLatin1(kDefaultSeeds)).size()) * kDefaultSeconds)
        QSKIP("a walk shorter than the default budget need not reach every window");
    QStringList known = kKnownWindows;
    if (walked >= kLongRunMinutes * 60)
        known += kKnownInLongRuns;
    // Where a loaded machine left the walks short of a window, the run goes
    // on with a few more walks, each opening first the tile towards a
    // missing page, before it counts the window as out of reach.
    QString late;
    for (quint32 extra = 0; extra < kTopUpWalks && !notReached(known).isEmpty(); ++extra) {
        const QStringList missing = notReached(known);
        if (m_deadline.remainingTime() >= 0 && m_deadline.remainingTime() < (walkSeconds() + kStartStopSeconds) * 1000) {
            late = QStringLiteral(" (the earlier walks left no time for another one)");
            break;
        }
        qInfo("walk: not reached yet: %s; one more walk", qPrintable(missing.join(QLatin1String(", "))));
        // A tile first; then the places no tile leads to.
        const QString tile = tileTowards(missing);
        const QString aims = tile.isEmpty() ? aimsTowards(missing) : QString();
        const bool search = aims.contains(QLatin1String("search"));
        walkSeed(search ? kTopUpSearchSeed + 24 * extra : kTopUpFirstSeed + 2 * extra, tile, aims);
        if (QTest::currentTestFailed())
            return;
    }
    QStringList reached(m_reached.begin(), m_reached.end());
    reached.sort();
    qInfo("walk: %d walks, %d actions, %d windows and pages reached:\n  %s", m_walks, m_actions, reached.size(),
          qPrintable(reached.join(QLatin1String("\n  "))));
    const QStringList missing = notReached(known);
    QVERIFY2(missing.isEmpty(),
             qPrintable(QStringLiteral("never reached: ") + missing.join(QLatin1String(", ")) + late));
}

// A walk that signs in first: the account's menu and Change Password are
// reached, and the walk goes on from there.
void TestRandomWalk::signedInWalkReachesChangePassword()
{
    QSet<QString> walked;
    walkSeed(kSignInSeed, QString(), QStringLiteral("account"), &walked);
    if (QTest::currentTestFailed())
        return;
    for (const QString& window : kAccountWindows)
        QVERIFY2(walked.contains(window), qPrintable(QStringLiteral("never reached: ") + window));
}

// The places a top-up walk is sent to when a long run has missed them: the
// background photo search of a cut-out, and the message of a manual update
// check that failed.
void TestRandomWalk::aimedWalkReachesSearchAndUpdateFailure()
{
    QSet<QString> walked;
    walkSeed(kSearchSeed, QString(), aimsTowards(kSearchAndFailureWindows), &walked);
    if (QTest::currentTestFailed())
        return;
    for (const QString& window : kSearchAndFailureWindows)
        QVERIFY2(walked.contains(window), qPrintable(QStringLiteral("never reached: ") + window));
}

// On the home window, where no tile opens the background remover, the
// search for a background photo is given up at once, and the update check's
// failure after it is still reached.
void TestRandomWalk::aimThatCannotBeReachedIsGivenUp()
{
    const Walked walked = runWalkOf(kHomeAimsSeed, QString(), QStringLiteral("search,update-failure"),
                                    {QStringLiteral("VANTORIX_WALK_SECONDS=%1").arg(kAimedSeconds * kSlowdown)});
    QVERIFY2(walked.failure.isEmpty(), qPrintable(walked.failure));
    QCOMPARE(walked.aimsGivenUp.size(), 1);
    QVERIFY2(walked.aimsGivenUp.first().startsWith(QLatin1String("search: the program started on the home window")),
             qPrintable(walked.aimsGivenUp.first()));
    QCOMPARE(walked.aimsReached, QStringList{QStringLiteral("update-failure")});
    QVERIFY(walked.reached.contains(QStringLiteral("UpgradeNetFailDlg")));
}

// The services hold the sign-in request: the login window's spinner stays
// past the limit, and the walk fails with a line that replays it, the aims
// it took from the environment included.
void TestRandomWalk::pageThatWaitsForAHeldRequestFailsTheWalk()
{
    const QByteArray before = qgetenv("VANTORIX_WALK_AIMS");
    const bool wasSet = qEnvironmentVariableIsSet("VANTORIX_WALK_AIMS");
    qputenv("VANTORIX_WALK_AIMS", "account");
    const Walked walked = runWalkOf(kHeldSeed, QString(), QString(),
                                    {QStringLiteral("VANTORIX_WALK_HOLD=%1").arg(QLatin1String(kHeldPath)),
                                     QStringLiteral("VANTORIX_WALK_BUSY_SECONDS=%1").arg(kHeldBusySeconds),
                                     QStringLiteral("VANTORIX_WALK_SECONDS=%1").arg(kHeldSeconds * kSlowdown)});
    if (wasSet)
        qputenv("VANTORIX_WALK_AIMS", before);
    else
        qunsetenv("VANTORIX_WALK_AIMS");
    qInfo("walk: as expected: %s", qPrintable(walked.failure.section(QLatin1String("\nlog: "), 0, 0)));
    QVERIFY2(walked.failure.contains(QLatin1String("is still shown")), qPrintable(walked.failure));
    QVERIFY2(walked.failure.contains(QLatin1String("StdLoading# on LoginWindow of LoginWindow is still shown")),
             qPrintable(walked.failure));
    const QString replay = walked.failure.section(QLatin1String("\nreplay: "), 1).section(QLatin1Char('\n'), 0, 0);
    for (const QString& setting : {QStringLiteral("VANTORIX_WALK_AIMS='account'"),
                                   QStringLiteral("VANTORIX_WALK_HOLD='%1'").arg(QLatin1String(kHeldPath)),
                                   QStringLiteral("VANTORIX_WALK_BUSY_SECONDS='%1'").arg(kHeldBusySeconds),
                                   QStringLiteral("VANTORIX_WALK_SEEDS=%1").arg(kHeldSeed)})
        QVERIFY2(replay.contains(setting), qPrintable(setting + QStringLiteral(" not in: ") + replay));
}

int main(int argc, char** argv)
{
    const QByteArray child = qgetenv("VANTORIX_WALK_CHILD");
    if (!child.isEmpty())
        return runWalk(argc, argv, child.toUInt(), qint64(walkSeconds()) * 1000,
                       qEnvironmentVariable("VANTORIX_WALK_REPORT"));
    // Each walk has its own bound, within the test's; QtTest's bound per
    // function (five minutes, or a suite's longer one) would end a long run
    // or a loaded machine's top-up walks midway.
    qputenv("QTEST_FUNCTION_TIMEOUT", "86400000");
    QApplication app(argc, argv);
    TestRandomWalk test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_e2e_walk.moc"
