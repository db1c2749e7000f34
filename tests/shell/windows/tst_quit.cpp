/*
 * Drives the real home and work windows through closing and checks which questions appear, whether
 * the application is asked to quit, and which files and processes are left. Before each row the
 * shared RunningState singleton is cleared, the files on disk are laid out again, and the row then
 * sets the flags it needs. A QuestionAnswerer has to exist before the close is triggered, because
 * the question runs inside that call and is answered there. The close helpers run a real
 * application loop and report whether a quit was requested. The last groups follow an update
 * download up to the installer start, with a recording launcher in place of the real one, and
 * check the question logic without windows.
 */
#include "windowtestenv.h"

#include "shell/settings/config.h"
#include "shell/windows/detailwindow.h"
#include "shell/windows/mainwindow.h"
#include "shell/windows/quitpath.h"
#include "shell/settings/runningstate.h"
#include "shell/settings/storagepath.h"
#include "shell/windows/titlebar.h"

#include "core/url_recorder.h"
#include "platform/child_process.h"
#include "services_fixture.h"

#include "engine/downloaderdatamanage.h"
#include "engine/downloadrequest.h"
#include "engine/teskmobileutil.h"

#include "upgrade/installerstart.h"
#include "upgrade/stdupgrademgr.h"
#include "upgrade/upgrade10dlg.h"
#include "upgrade/upgradeprogress10dlg.h"

#include <QDir>
#include <QFile>
#include <QEventLoop>
#include <QProcess>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QWindow>
#include <QtTest>

namespace {
// These texts are compared whole with what the dialogs show, so a changed wording in the program
// has to be changed here too.
const char kStillRunning[] = "The program is still running. Do you want to close it?";
const char kUnsaved[] = "You have unsaved changes. Are you sure you want to leave?";
const char kManualService[] =
    "The manual service offers a considerate solution for your needs. Do you want to try it?";

// Creates missing parent folders first, since opening a file for writing doesn't make them. A
// failed QVERIFY returns from this helper alone: the failure is recorded, but the caller carries
// on.
void touch(const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("x");
}
} // namespace

// The close button's quit path: which question comes first in each state,
// what answering it does, and what quitting removes and keeps.
class TestQuit : public QObject
{
    Q_OBJECT
public:
    explicit TestQuit(ShellTestEnv &env) : m_env(env) {}

private:
    ShellTestEnv &m_env;
    DetailWindow *m_work = nullptr;
    MainWindow *m_home = nullptr;
    // Still listed in removeTempFiles when a row starts, so a quit that runs to its end deletes
    // it; its absence is half of what quitRan() looks for.
    QString m_tempFile;
    // Taken out of removeTempFiles before each row, so it has to survive quitting as well as
    // staying.
    QString m_keptOutput;
    QString m_cacheDir;
    QString m_cacheFile;
    // Paths handed to the recording launcher since init() last cleared the list; empty means no
    // installer was started.
    QStringList m_installerStarts;

    // RunningState is a singleton that outlives each row, so a flag or listed file left by one row
    // would raise a question or a deletion in the next. A flag newly used by a test has to be
    // cleared here as well.
    void resetState()
    {
        RunningState *state = RunningState::instance();
        state->videoRemoveRunning = state->imageEraseRunning = state->imageTextRemoveRunning = false;
        state->bgRemoveProcessing = state->addMarkRunning = state->bgRemoveUnsaved = false;
        state->imageEraseUnsaved = state->batchRetryUsed = state->batchRetryRunning = false;
        state->addMarkTempFiles.clear();
        state->removeTempFiles.clear();
    }

    // Clicks close inside a running event loop, as in the program, and tells
    // whether the quit path ended the loop (the application was asked to quit).
    bool clickClose()
    {
        // Captured by reference, which holds because exec() below can't return before the lambda
        // has finished.
        bool quitCalled = false;
        QTimer::singleShot(0, this, [this, &quitCalled]() {
            m_home->titleBar()->onCloseBtnClicked();
            // After a quit request every new event loop returns at once.
            QEventLoop probe;
            // The timer ends the probe with 0 when no quit was requested. After a quit request
            // exec() gives -1 without running the timer, so the two outcomes can't be confused.
            QTimer::singleShot(0, &probe, [&probe]() { probe.exit(0); });
            quitCalled = probe.exec() == -1;
            // Ends the outer loop when the close was declined; without it exec() would wait
            // forever. After an accepted close it changes nothing.
            QCoreApplication::exit(0);
        });
        // Starting exec() resets the quit request of an earlier call, so one row's quit doesn't
        // make the next row's probe report -1.
        QCoreApplication::exec();
        return quitCalled;
    }

    // Closes a window the way the window manager does (Alt+F4, the task
    // bar) inside a running event loop; tells whether the application quit.
    bool windowManagerClose(QWidget *window)
    {
        bool quitCalled = false;
        QTimer::singleShot(0, this, [window, &quitCalled]() {
            // Closes through the QWindow rather than the widget, the route a window system request
            // takes. The native window exists only once the widget has been created for showing,
            // so callers wait for exposure first.
            window->windowHandle()->close();
            // The quit path runs queued, after the refused close.
            QEventLoop settle;
            // The 50 ms only have to let the queued quit path begin. If a modal question is then
            // up in its own nested loop, settle.exec() can't return until that loop has unwound,
            // so a slow answer is still waited for.
            QTimer::singleShot(50, &settle, [&settle]() { settle.exit(0); });
            settle.exec();
            // After a quit request every new event loop returns at once.
            QEventLoop probe;
            QTimer::singleShot(0, &probe, [&probe]() { probe.exit(0); });
            quitCalled = probe.exec() == -1;
            QCoreApplication::exit(0);
        });
        QCoreApplication::exec();
        return quitCalled;
    }

    // True when the quit path ran to its end.
    bool quitRan() const { return !QFile::exists(m_tempFile) && !QFileInfo::exists(m_cacheDir); }
    // Counts the home window's visibility too, so it fits only rows that start with that window
    // shown. Rows closing the work window check the files separately.
    bool untouched() const { return QFile::exists(m_tempFile) && QFile::exists(m_cacheFile) && m_home->isVisible(); }

private slots:
    void initTestCase()
    {
        new Teskmobileutil(this); // the downloader's library, as start-up makes it
        m_work = new DetailWindow;
        m_home = new MainWindow;
        QTest::qWait(20); // the home window's first-show set-up
        m_tempFile = m_env.path() + QStringLiteral("/exports/locked.lock");
        m_keptOutput = m_env.path() + QStringLiteral("/exports/result.mp4");
        // Asking for the cache path creates the folder: ask once.
        m_cacheDir = StoragePath::instance()->cachePath();
        // The name is appended directly, so the cache path is expected to end in a separator.
        m_cacheFile = m_cacheDir + QStringLiteral("thumb.png");
        // Installers are recorded, never run.
        installer_start::setLauncher([this](const QString &path) {
            // Returning true reports a successful start, so the update flow goes on to quit as it
            // would after launching a real installer.
            m_installerStarts << path;
            return true;
        });
    }

    void cleanupTestCase()
    {
        // The recording launcher captures this object and must not stay installed after it is
        // gone.
        installer_start::setLauncher(nullptr);
        delete m_home;
        delete m_work;
    }

    // A finished export (its output taken back out of the list) and a running
    // one (its lock file still listed), and a filled cache folder.
    void init()
    {
        // Runs before the rows set their own flags, so a row that failed halfway can't influence
        // the next. The files are written again because a row that quits deletes two of them.
        resetState();
        Config::instance()->setManualService(false);
        touch(m_tempFile);
        touch(m_keptOutput);
        touch(m_cacheFile);
        RunningState *state = RunningState::instance();
        // The list goes from result.mp4 and locked.lock to locked.lock alone, which leaves one
        // file for quitting to delete and one for it to spare.
        state->removeTempFiles << m_keptOutput << m_tempFile;
        QVERIFY(state->releaseRemoveTempFile(m_keptOutput));
        // Rows that quit hide both windows, and one group starts from the work window, so the
        // visible window is set afresh here.
        m_home->show();
        m_work->hide();
        m_installerStarts.clear();
    }

    // An update row that stays leaves this dialog open, and it must not reach the next row. Where
    // no dialog was opened the pointer is null and the delete does nothing.
    void cleanup() { delete g_upgradeProgressDlg; }

    void questions_data()
    {
        QTest::addColumn<QString>("flag");
        QTest::addColumn<bool>("manualTicked");
        QTest::addColumn<bool>("batchRetryUsed");
        // One inner list for each expected dialog, holding the object names to click in it, in
        // order: {"checkBox", "cancelBtn"} ticks the box and then declines.
        QTest::addColumn<QList<QStringList>>("clicks");
        QTest::addColumn<QStringList>("asked");
        QTest::addColumn<bool>("quits");

        const QList<QStringList> yes{{"yesBtn"}};
        const QList<QStringList> no{{"cancelBtn"}};
        const QList<QStringList> leaveThenYes{{"yesBtn"}, {"yesBtn"}};
        const QList<QStringList> leaveThenNo{{"yesBtn"}, {"cancelBtn"}};
        const QStringList running{kStillRunning};
        const QStringList unsaved{kUnsaved};
        const QStringList unsavedThenOffer{kUnsaved, kManualService};
        // An answer is supplied although no question is expected; a question that did appear would
        // show up as a mismatch in the recorded texts.
        QTest::newRow("idle") << QString() << false << false << yes << QStringList() << true;
        // Six flags give twelve rows. An unsaved erase is among them and gets the "still running"
        // text, unlike the unsaved cut-out below.
        for (const char *flag : {"videoRemoveRunning", "imageEraseRunning", "imageTextRemoveRunning",
                                 "imageEraseUnsaved", "addMarkRunning", "bgRemoveProcessing"}) {
            QTest::addRow("%s, declined", flag) << flag << false << false << no << running << false;
            QTest::addRow("%s, accepted", flag) << flag << false << false << yes << running << true;
        }
        // An unsaved cut-out is asked about before anything else; Cancel keeps it.
        QTest::newRow("unsaved cut-out, kept")
            << "bgRemoveUnsaved" << false << false << no << unsaved << false;
        // Accepting the offer opens the service page and cancels the close, so two "yes" answers
        // end with the program still open.
        QTest::newRow("unsaved cut-out, service accepted")
            << "bgRemoveUnsaved" << false << false << leaveThenYes << unsavedThenOffer << false;
        // Declining the offer lets the close already agreed to go on, so "cancelBtn" as the last
        // click still ends in a quit.
        QTest::newRow("unsaved cut-out, service declined")
            << "bgRemoveUnsaved" << false << false << leaveThenNo << unsavedThenOffer << true;
        QTest::newRow("unsaved cut-out, offer ticked away, kept")
            << "bgRemoveUnsaved" << true << false << no << unsaved << false;
        QTest::newRow("unsaved cut-out, offer ticked away, left")
            << "bgRemoveUnsaved" << true << false << yes << unsaved << true;
        // A used batch retry withholds the offer even though it was not ticked away, so a single
        // "yes" is enough to quit.
        QTest::newRow("unsaved cut-out after a batch retry")
            << "bgRemoveUnsaved" << false << true << yes << unsaved << true;
    }

    void questions()
    {
        QFETCH(QString, flag);
        QFETCH(bool, manualTicked);
        QFETCH(bool, batchRetryUsed);
        QFETCH(QList<QStringList>, clicks);
        QFETCH(QStringList, asked);
        QFETCH(bool, quits);

        RunningState *state = RunningState::instance();
        // Runs parallel to names below: "addMarkRunning" is found at index 4 and sets flags[4]. A
        // new flag has to go into both at the same position; a name missing from the list would
        // give index -1.
        bool *flags[] = {&state->videoRemoveRunning, &state->imageEraseRunning, &state->imageTextRemoveRunning,
                         &state->imageEraseUnsaved,  &state->addMarkRunning,    &state->bgRemoveProcessing,
                         &state->bgRemoveUnsaved};
        const QStringList names{"videoRemoveRunning", "imageEraseRunning", "imageTextRemoveRunning",
                                "imageEraseUnsaved",  "addMarkRunning",    "bgRemoveProcessing",
                                "bgRemoveUnsaved"};
        if (!flag.isEmpty())
            *flags[names.indexOf(flag)] = true;
        state->batchRetryUsed = batchRetryUsed;
        Config::instance()->setManualService(manualTicked);

        // Both helpers have to be in place before the click, since the page is opened and the
        // questions are answered while clickClose() is still running.
        UrlRecorder browser;
        QuestionAnswerer answerer(clicks);
        const bool quitCalled = clickClose();

        // Compares the order as well as the texts, so the offer appearing before the unsaved
        // question would fail.
        QCOMPARE(answerer.texts, asked);
        QCOMPARE(quitCalled, quits);
        if (quits) {
            QVERIFY(quitRan());
            QVERIFY(!m_home->isVisible());
            QVERIFY(!m_work->isVisible());
        } else {
            QVERIFY(untouched());
        }
        // The finished export's output is never deleted.
        QVERIFY(QFile::exists(m_keptOutput));
        // Both conditions are needed: in "offer ticked away, left" the last click is also
        // "yesBtn", but it answers the unsaved question, so no page may open.
        const bool serviceOpened = asked.contains(kManualService) && clicks.last() == QStringList{"yesBtn"};
        QCOMPARE(browser.urls.size(), serviceOpened ? 1 : 0);
        if (serviceOpened)
            QVERIFY(browser.urls.first().path().endsWith("/background-remover/manual-services/"));
    }

    // Ticks the box and then declines the offer: the choice must be stored even though the answer
    // was no. init() sets it back to false for later tests.
    void tickingTheOfferIsStored()
    {
        RunningState::instance()->bgRemoveUnsaved = true;
        QuestionAnswerer answerer(QList<QStringList>{{"yesBtn"}, {"checkBox", "cancelBtn"}});
        QVERIFY(clickClose());
        QCOMPARE(answerer.texts, (QStringList{kUnsaved, kManualService}));
        QVERIFY(Config::instance()->getManualService());
        QVERIFY(quitRan());
    }

    void exportLocksAreReleasedAndChildrenStopped()
    {
        RunningState *state = RunningState::instance();
        // Both unlock signals are expected exactly once, although only addMarkRunning is set
        // below: quitting releases both kinds of lock, whichever job is at work.
        QSignalSpy addUnlock(state, &RunningState::sUnlockVideoAddTempFile);
        QSignalSpy removeUnlock(state, &RunningState::sUnlockVideoRemoveTempFile);

        // Both processes run the same command and differ only in the class that started them, so
        // the later state checks show that quitting goes by ChildProcess and not by command name.
        ChildProcess ffmpeg;
        ffmpeg.start(QStringLiteral("sleep"), {QStringLiteral("60")});
        QVERIFY(ffmpeg.waitForStarted());
        QProcess stranger;
        stranger.start(QStringLiteral("sleep"), {QStringLiteral("60")});
        QVERIFY(stranger.waitForStarted());

        state->addMarkRunning = true;
        QuestionAnswerer answerer({"yesBtn"});
        QVERIFY(clickClose());
        QCOMPARE(answerer.texts, QStringList{kStillRunning});
        QCOMPARE(addUnlock.count(), 1);
        QCOMPARE(removeUnlock.count(), 1);
        QCOMPARE(ffmpeg.state(), QProcess::NotRunning);
        // Only the program's own children are stopped.
        QCOMPARE(stranger.state(), QProcess::Running);
        // Ended and waited for here, because destroying a QProcess that still runs makes Qt warn
        // and kill it.
        stranger.kill();
        stranger.waitForFinished();
    }

    void downloadsRunningAskFirst_data()
    {
        QTest::addColumn<QString>("click");
        QTest::addColumn<bool>("quits");
        QTest::newRow("declined") << QStringLiteral("cancelBtn") << false;
        QTest::newRow("accepted") << QStringLiteral("yesBtn") << true;
    }

    void downloadsRunningAskFirst()
    {
        QFETCH(QString, click);
        QFETCH(bool, quits);
        ServicesFixture services;
        QVERIFY2(services.start(), qPrintable(services.errorString()));
        QVERIFY(m_work->downloaderPage());
        DownloaderDataManage *manage = DownloaderDataManage::Instance();
        const QString blob = services.baseUrl() + QStringLiteral("/media/blob/50000000.bin?rate=500000");
        QCOMPARE(add_download_urls({blob, 1080, QStringLiteral("mp4"), QString()}), 3);
        LibraryItemPtr task;
        // The task is fetched anew at each poll. value(0) gives a null pointer while the list is
        // empty, and the && keeps it from being dereferenced.
        QTRY_VERIFY((task = manage->getDownloadingItems().value(0)) && !task->download_url.isEmpty());
        // Waits for bytes on disk before closing, so the later size check proves that partial data
        // was kept and not merely that a file was created.
        QTRY_VERIFY(QFileInfo(task->downloading_path).size() > 0);
        QVERIFY(manage->isFilesDownloading());

        QuestionAnswerer answerer({click});
        const bool quitCalled = clickClose();
        QCOMPARE(answerer.texts, QStringList{kStillRunning});
        QCOMPARE(quitCalled, quits);
        // Looked up again by id after the close, to show that the item is still held by the
        // manager and not just by the local pointer.
        const LibraryItemPtr held = manage->getLibraryItem(task->fileId, true);
        QVERIFY(held);
        if (quits) {
            // Stopped, with the bytes and what the next run needs to go on from them.
            QCOMPARE(held->progressState, int(TeskComponent::Paused));
            QVERIFY(!manage->isFilesDownloading());
            QVERIFY(QFileInfo(task->downloading_path).size() > 0);
            QVERIFY(QFile::exists(task->downloading_path + QStringLiteral(".resume")));
        } else {
            QVERIFY(manage->isFilesDownloading());
            QVERIFY(untouched());
        }
        // A download left from the declined row would be picked up as the first item by the next
        // row, and would make later rows that expect no question ask one.
        manage->removeLibraryItem(task->fileId, true);
    }

    void windowManagerCloseTakesTheQuitPath_data()
    {
        QTest::addColumn<bool>("workWindow");
        QTest::addColumn<bool>("busy");
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<bool>("quits");
        // Two windows with three cases each give six rows; either window has to lead to the same
        // questions and the same quit.
        for (bool work : {false, true}) {
            const char *name = work ? "work window" : "home window";
            QTest::addRow("%s, idle", name) << work << false << QStringList() << true;
            QTest::addRow("%s, busy, declined", name) << work << true << QStringList{"cancelBtn"} << false;
            QTest::addRow("%s, busy, accepted", name) << work << true << QStringList{"yesBtn"} << true;
        }
    }

    void windowManagerCloseTakesTheQuitPath()
    {
        QFETCH(bool, workWindow);
        QFETCH(bool, busy);
        QFETCH(QStringList, clicks);
        QFETCH(bool, quits);
        QWidget *window = m_home;
        if (workWindow) {
            // The home window is hidden so that the work window is the only one of the two on
            // screen when it is closed.
            m_home->hide();
            m_work->show();
            window = m_work;
        }
        QVERIFY(QTest::qWaitForWindowExposed(window));
        RunningState::instance()->imageEraseRunning = busy;

        QuestionAnswerer answerer(clicks);
        const bool quitCalled = windowManagerClose(window);
        QCOMPARE(answerer.texts, busy ? QStringList{kStillRunning} : QStringList());
        QCOMPARE(quitCalled, quits);
        if (quits) {
            QVERIFY(quitRan());
            QVERIFY(!m_home->isVisible());
            QVERIFY(!m_work->isVisible());
        } else {
            // untouched() can't be used here: in the work window rows the home window is hidden
            // from the start.
            QVERIFY(window->isVisible());
            QVERIFY(QFile::exists(m_tempFile));
            QVERIFY(QFile::exists(m_cacheFile));
        }
    }

    void updateInstallAsksAboutOpenWork_data()
    {
        QTest::addColumn<QString>("flag");
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QStringList>("asked");
        QTest::addColumn<bool>("installs");
        QTest::newRow("nothing open") << QString() << QStringList() << QStringList() << true;
        const struct {
            const char *flag;
            const char *work;
            const char *question;
        } open[] = {
            {"bgRemoveProcessing", "a batch at work", kStillRunning},
            {"batchRetryRunning", "a batch retrying", kStillRunning},
            {"bgRemoveUnsaved", "an unexported cut-out", kUnsaved},
            {"imageEraseRunning", "an erase at work", kStillRunning},
            {"imageEraseUnsaved", "an unexported erase", kStillRunning},
            {"videoRemoveRunning", "a video export", kStillRunning},
            {"addMarkRunning", "a watermark export", kStillRunning},
        };
        // Seven kinds of open work, each with a stay and a leave row, plus the idle row above,
        // give fifteen rows.
        for (const auto &row : open) {
            QTest::addRow("%s, stay", row.work) << row.flag << QStringList{"cancelBtn"}
                                                << QStringList{row.question} << false;
            QTest::addRow("%s, leave", row.work) << row.flag << QStringList{"yesBtn"}
                                                 << QStringList{row.question} << true;
        }
    }

    // A finished update download starts the installer, which ends the
    // program: open work is asked about as the close button asks, and
    // staying keeps the installer on its "Install Now" page for later.
    void updateInstallAsksAboutOpenWork()
    {
        QFETCH(QString, flag);
        QFETCH(QStringList, clicks);
        QFETCH(QStringList, asked);
        QFETCH(bool, installs);

        ServicesFixture services;
        QVERIFY2(services.start(), qPrintable(services.errorString()));
        // The service announces 1.2.2 while the client is set to 1.2.1 below, so the check finds a
        // newer version and offers it.
        QVERIFY(services.control(QStringLiteral("update"), R"({"version":"1.2.2","forceUpdate":false})"));
        // Ends in a slash because the installer's file name is appended directly further down.
        const QString downloading = m_env.path() + QStringLiteral("/installer/");
        QVERIFY(QDir().mkpath(downloading));
        StdUpgradeMgr *upgrade = StdUpgradeMgr::getInstance();
        upgrade->setClientCurrentVersion(QStringLiteral("1.2.1"));
        upgrade->setServerVersionJsonUrlWin(services.baseUrl()
                                            + QStringLiteral("/download-software/updates/vantorix-win.json"));
        upgrade->setIntallerDownloadUrlWin(services.baseUrl() + QStringLiteral("/download-software/vantorix-win.exe"));
        upgrade->setIntallerDownloadDefaultDownloadingPath(downloading);

        RunningState *state = RunningState::instance();
        // Same pairing as in questions(), but with its own order and set of flags:
        // "bgRemoveUnsaved" is index 2 here and 6 there, so the arrays can't be swapped between
        // the tests.
        const QStringList names{"bgRemoveProcessing", "batchRetryRunning", "bgRemoveUnsaved", "imageEraseRunning",
                                "imageEraseUnsaved",  "videoRemoveRunning", "addMarkRunning"};
        bool *flags[] = {&state->bgRemoveProcessing, &state->batchRetryRunning, &state->bgRemoveUnsaved,
                         &state->imageEraseRunning,  &state->imageEraseUnsaved, &state->videoRemoveRunning,
                         &state->addMarkRunning};
        if (!flag.isEmpty())
            *flags[names.indexOf(flag)] = true;
        Config::instance()->setManualService(true); // the offer after leaving has rows of its own

        // The user takes the offered update.
        QTimer offerClicker;
        // The offer appears at some point after the check starts, so the top-level windows are
        // polled. Hidden offers are skipped, and the timer stops when it goes out of scope at the
        // end of the row.
        connect(&offerClicker, &QTimer::timeout, this, [] {
            for (QWidget *window : QApplication::topLevelWidgets()) {
                auto *offer = qobject_cast<Upgrade10Dlg *>(window);
                if (offer && offer->isVisible())
                    offer->findChild<QPushButton *>(QStringLiteral("updateBtn"))->click();
            }
        });
        offerClicker.start(20);
        // Created before the check, since the question comes up by itself once the download has
        // finished, during one of the waits below.
        QuestionAnswerer answerer(clicks);
        upgrade->checkForUpdatesSilently();
        const QString installer = downloading + QStringLiteral("vantorix-win.exe");
        if (installs) {
            QTRY_COMPARE_WITH_TIMEOUT(m_installerStarts, QStringList{installer}, 60000);
            QCOMPARE(answerer.texts, asked);
            QTRY_VERIFY(quitRan());
            QVERIFY(!m_home->isVisible());
            // The quit request is spent, so the next rows' event loops run.
            QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
            // Here the quit came outside exec(), so the request would linger and make later loops
            // return at once. exec() clears it, and the timer above only lets it return.
            QCoreApplication::exec();
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(answerer.texts, asked, 60000);
            // The text can be recorded before the click has closed the dialog, so this waits until
            // no question is modal. With no modal widget at all the cast gives null and the check
            // passes.
            QTRY_VERIFY(!qobject_cast<QuestionDialog *>(QApplication::activeModalWidget()));
            // Checked before the pointer is used below; staying must leave the progress dialog
            // alive, with the downloaded installer still on disk.
            QVERIFY(g_upgradeProgressDlg);
            QVERIFY(m_installerStarts.isEmpty());
            QVERIFY(untouched());
            QVERIFY(QFile::exists(installer));
            QVERIFY(g_upgradeProgressDlg->isVisible());
            QCOMPARE(g_upgradeProgressDlg->findChild<QStackedWidget *>(QStringLiteral("stackedWidget_2"))->currentIndex(),
                     1);
            QVERIFY(g_upgradeProgressDlg->findChild<QPushButton *>(QStringLiteral("installBtn"))->isVisible());
        }
    }

    // Calls the decision functions directly, without windows or clicks. It relies on init() having
    // cleared the state for the first answer to be None.
    void questionForMatchesState()
    {
        RunningState *state = RunningState::instance();
        QCOMPARE(quit_path::questionFor(*state), quit_path::Question::None);
        QVERIFY(!quit_path::offersManualService(*state, false));
        state->bgRemoveUnsaved = true;
        QCOMPARE(quit_path::questionFor(*state), quit_path::Question::UnsavedCutout);
        QVERIFY(quit_path::offersManualService(*state, false));
        // With true the offer is withheld for the same unsaved cut-out, in line with the "offer
        // ticked away" rows above.
        QVERIFY(!quit_path::offersManualService(*state, true));
    }
};

WINDOW_TEST_MAIN(TestQuit)
#include "tst_quit.moc"
