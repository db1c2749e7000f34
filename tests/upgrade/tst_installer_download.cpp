/*
 * Drives the upgrade windows against a local update service and checks when a downloaded installer
 * is started and when the program quits. configure() fills the StdUpgradeMgr singleton, describe()
 * changes what the service offers, and openOptionalDownload() goes through the offer to the window
 * held in g_upgradeProgressDlg. The launcher and the quit hook are replaced by recorders, so
 * m_events and m_quits tell the tests what would have happened. init() has to restore all of this
 * before each test because the singletons outlive it. main() also has a child mode for the one
 * answer that ends the process.
 */
#include <QtTest>

#include "services_fixture.h"

#include "upgrade/installerstart.h"
#include "upgrade/stdupgrademgr.h"
#include "upgrade/upgrade.h"
#include "upgrade/upgrade10dlg.h"
#include "upgrade/upgradeforce10dlg.h"
#include "upgrade/upgradeprogress10dlg.h"
#include "upgrade/upgradeprogressforce10closedlg.h"
#include "upgrade/upgradeprogressforce10dlg.h"

#include <service_endpoints.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPointer>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QWindow>

#include <functional>

namespace {

// Both paths serve twice: joined to base() they are the addresses the program asks for, and alone
// they are the keys for failures and request counts in the service.
const QString kDescription = QStringLiteral("/download-software/updates/vantorix-win.json");
const QString kInstaller = QStringLiteral("/download-software/vantorix-win.exe");
const QString kInstallerName = QStringLiteral("vantorix-win.exe");

// Gives null when no child has that name and type. The callers use the result unchecked, so the
// names here must match the object names in the dialogs.
template <typename T>
T* child(QWidget* window, const char* name)
{
    return window->findChild<T*>(QString::fromLatin1(name));
}

// The press is handled before this returns. If the button's handler runs a nested dialog, click()
// comes back only after that dialog has ended, so a whenModal() for it must be set up first.
void click(QWidget* window, const char* button)
{
    QTest::mouseClick(child<QPushButton>(window, button), Qt::LeftButton);
}

// Runs step on the first visible modal dialog of type T.
template <typename T>
void whenModal(std::function<void(T*)> step, int attempts = 250)
{
    // Looks every 20 ms from a timer, which also fires inside the event loop of a nested dialog.
    // With 250 further attempts it gives up after about 5 seconds without a word, and the test
    // then fails at its own check. A modal dialog of another type only costs an attempt, so
    // watchers for different types can wait side by side.
    QTimer::singleShot(20, [step, attempts] {
        auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
        if (dialog && dialog->isVisible()) {
            step(dialog);
            return;
        }
        if (attempts > 0)
            whenModal<T>(step, attempts - 1);
    });
}

} // namespace

// The temporary folders, the service and the recorders are shared by the tests. What a test leaves
// in them is put right by init() or by the next test's own setup.
class TestInstallerDownload : public QObject
{
    Q_OBJECT

private:
    ServicesFixture m_services;
    // The optional update downloads into m_downloading and the forced one into m_cache, so each
    // path has its own target file.
    QTemporaryDir m_downloading;
    QTemporaryDir m_cache;
    QStringList m_events; // "first show" and "start <path>", in order
    // Calls of the quit hook. It only counts, so the windows are still there to look at after the
    // "quit".
    int m_quits = 0;
    // What the recording launcher returns, that is, whether the start counts as successful.
    bool m_launcherWorks = true;

    QString base() const { return service_base_url(TeskService::Update); }
    QString downloadingTarget() const { return m_downloading.path() + QLatin1Char('/') + kInstallerName; }

    // The running version is 1.2.1, so an offered 1.2.2 is newer. The folders are passed with a
    // slash at the end, which QTemporaryDir::path() does not give. Tests call this again after
    // init() to add "?rate=" or "?drop=" to the installer's address.
    void configure(const QString& installerUrl)
    {
        StdUpgradeMgr::STUpgrade param;
        param.ClientSingleAppName = QStringLiteral("Vantorix");
        param.ClientFileName = QStringLiteral("vantorix");
        param.ClientCurrentVersion = QStringLiteral("1.2.1");
        param.IntallerDownloadDefaultCachePath = m_cache.path() + QLatin1Char('/');
        param.IntallerDownloadDefaultDownloadingPath = m_downloading.path() + QLatin1Char('/');
        param.ServerVersionJsonUrlWin = base() + kDescription;
        param.IntallerDownloadUrlWin = installerUrl;
        param.IntallerDownloadWebUrlWin = QStringLiteral("https://www.example.com/download/");
        StdUpgradeMgr::getInstance()->setUpgradeParam(param);
    }

    // Takes just the keys to change. failuresStartNothing() relies on this: its checksum has to
    // outlast the version that openOptionalDownload() sets afterwards.
    bool describe(const QJsonObject& changes)
    {
        return m_services.control(QStringLiteral("update"), QJsonDocument(changes).toJson(QJsonDocument::Compact));
    }

    // The real way in: a check finds 1.2.2 and the user presses "Update".
    UpgradeProgress10Dlg* openOptionalDownload()
    {
        // Null is returned when the service refuses the change or no download window comes up
        // within 60 seconds, so callers check the result first.
        if (!describe({{"version", "1.2.2"}, {"forceUpdate", false}}))
            return nullptr;
        // Set up before the check starts, because the offer runs modally and waits for its button.
        whenModal<Upgrade10Dlg>([](Upgrade10Dlg* offer) { click(offer, "updateBtn"); });
        StdUpgradeMgr::getInstance()->checkForUpdatesSilently();
        if (!QTest::qWaitFor([] { return g_upgradeProgressDlg != nullptr; }, 60000))
            return nullptr;
        return g_upgradeProgressDlg;
    }

    // One button has two roles: it reads "Run in Background" during a download and "Retry" after a
    // failure. isVisibleTo() asks about the labels themselves, so the answer doesn't depend on the
    // window being on screen.
    static bool showsFailed(QWidget* window)
    {
        return child<QLabel>(window, "failedLabel")->isVisibleTo(window)
            && !child<QLabel>(window, "progressLabel")->isVisibleTo(window)
            && child<QPushButton>(window, "retryBtn")->text() == QLatin1String("Retry");
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(m_services.start(), qPrintable(m_services.errorString()));
        Upgrade::getInstance()->setTimeouts(3000, 4000);
        // Connected once for the whole run. In init() each further test would add a connection,
        // and one signal would then be recorded several times.
        connect(StdUpgradeMgr::getInstance(), &StdUpgradeMgr::sFirstShowUpgrade, this,
                [this] { m_events << QStringLiteral("first show"); });
    }

    void init()
    {
        // Comes first, so that failures and descriptions set by the previous test are gone before
        // anything new is asked.
        QVERIFY(m_services.reset());
        configure(base() + kInstaller);
        m_events.clear();
        m_quits = 0;
        m_launcherWorks = true;
        // Set anew for each test, since servedInstallerReallyRuns() takes the recorder out. It
        // notes the path before it answers, so failed starts are recorded too.
        installer_start::setLauncher([this](const QString& path) {
            m_events << QStringLiteral("start ") + path;
            return m_launcherWorks;
        });
        installer_start::setQuitHook([this] { ++m_quits; });
        // All tests download to the same name. Without this, a file left by an earlier test could
        // pass for a result of this one.
        QFile::remove(downloadingTarget());
    }

    void cleanup()
    {
        // Also runs after a failed test, which may leave its window open. Deleting null does
        // nothing, so tests whose window has already gone need no special case.
        delete g_upgradeProgressDlg;
        QTRY_VERIFY(!QApplication::activeModalWidget());
    }

    void cleanupTestCase()
    {
        // Both recorders capture this test object, so they are taken out before it is destroyed.
        installer_start::setLauncher(nullptr);
        installer_start::setQuitHook(nullptr);
        QVERIFY(m_services.stop());
    }

    // The bar never shows less than 5: 20000 of 1000000 is 2 % and still gives 5. Above that the
    // value is cut, not rounded, so 999999 of 1000000 gives 99 and 100 means that every byte is
    // there.
    void progress_data()
    {
        QTest::addColumn<qint64>("received");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<int>("percent");
        QTest::newRow("nothing yet") << qint64(0) << qint64(1000000) << 5;
        QTest::newRow("2 %") << qint64(20000) << qint64(1000000) << 5;
        QTest::newRow("half") << qint64(500000) << qint64(1000000) << 50;
        QTest::newRow("almost") << qint64(999999) << qint64(1000000) << 99;
        QTest::newRow("all") << qint64(1000000) << qint64(1000000) << 100;
        // Without a usable total there is nothing to divide by, and the bar stays at its minimum
        // of 5.
        QTest::newRow("total 0") << qint64(300) << qint64(0) << 5;
        QTest::newRow("total unknown") << qint64(300) << qint64(-1) << 5;
    }

    void progress()
    {
        QFETCH(qint64, received);
        QFETCH(qint64, total);
        QFETCH(int, percent);
        QCOMPARE(UpgradeProgress10Dlg::progressPercent(received, total), percent);
    }

    void verifiedInstallerStartsThenQuits()
    {
        // A stale file of the same name goes first.
        QFile stale(downloadingTarget());
        // If the download kept or appended to these five bytes, the checksum comparison further
        // down would fail.
        QVERIFY(stale.open(QIODevice::WriteOnly));
        stale.write("stale");
        stale.close();

        UpgradeProgress10Dlg* window = openOptionalDownload();
        QVERIFY(window);
        QVERIFY(window->isVisible());
        QCOMPARE(child<QPushButton>(window, "retryBtn")->text(), QStringLiteral("Run in Background"));
        // The quit is the last step, so once it is counted the list of events is complete.
        QTRY_COMPARE_WITH_TIMEOUT(m_quits, 1, 60000);
        // Comparing the whole list checks the order and also that there was exactly one start.
        QCOMPARE(m_events, QStringList({QStringLiteral("first show"), QStringLiteral("start ") + downloadingTarget()}));
        QCOMPARE(child<QStackedWidget>(window, "stackedWidget")->currentIndex(), 1);
        QCOMPARE(child<QStackedWidget>(window, "stackedWidget_2")->currentIndex(), 1);
        // Hashes the file on disk again and compares it with the checksum the update check
        // received.
        QCOMPARE(installer_start::sha256Of(downloadingTarget()), Upgrade::getInstance()->installerSha256());
        const QList<QJsonObject> sent = m_services.requests(kInstaller);
        QCOMPARE(sent.size(), 1);

        // A start that fails keeps "Install Now" for another try.
        m_launcherWorks = false;
        click(window, "installBtn");
        // Two entries were there before the press and four after it, so a start that fails is
        // tried a second time within one press.
        QCOMPARE(m_events.size(), 4);
        QCOMPARE(m_quits, 1);
        QVERIFY(window->isVisible());
    }

    // An empty description, a status of 0 and an empty folder each mean "leave as it is", so each
    // row sets just the one thing that goes wrong.
    void failuresStartNothing_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QJsonObject>("description");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("folder");
        QTest::newRow("checksum mismatch") << kInstaller << QJsonObject{{"sha256", QString(64, '0')}} << 0 << "";
        QTest::newRow("no checksum") << kInstaller << QJsonObject{{"sha256", ""}} << 0 << "";
        QTest::newRow("404") << kInstaller << QJsonObject{} << 404 << "";
        QTest::newRow("dropped mid-file") << kInstaller + QStringLiteral("?drop=100000") << QJsonObject{} << 0 << "";
        QTest::newRow("redirect to a foreign http host")
            << QStringLiteral("/download-software/moved?to=http://example.invalid/vantorix-win.exe") << QJsonObject{}
            << 0 << "";
        // Not even root can create a folder under /proc, so this row fails whatever user runs the
        // tests.
        QTest::newRow("unwritable folder") << kInstaller << QJsonObject{} << 0 << "/proc/no-such-folder/";
    }

    void failuresStartNothing()
    {
        QFETCH(QString, url);
        QFETCH(QJsonObject, description);
        QFETCH(int, status);
        QFETCH(QString, folder);
        // configure() hands over a whole parameter set including the folder, so the folder of the
        // row has to be set after it.
        configure(base() + url);
        if (!folder.isEmpty())
            StdUpgradeMgr::getInstance()->setIntallerDownloadDefaultDownloadingPath(folder);
        if (!description.isEmpty())
            QVERIFY(describe(description));
        if (status)
            QVERIFY(m_services.fail(kInstaller, status));
        UpgradeProgress10Dlg* window = openOptionalDownload();
        QVERIFY(window);
        QTRY_VERIFY_WITH_TIMEOUT(showsFailed(window), 60000);
        // Gives a start that comes late, after the failure is already on screen, time to be
        // recorded.
        QTest::qWait(150);
        // Empty rules out "first show" as well. That signal belongs to a finished download and not
        // to the opening of the window.
        QVERIFY(m_events.isEmpty());
        QCOMPARE(m_quits, 0);
        QCOMPARE(child<QStackedWidget>(window, "stackedWidget")->currentIndex(), 0);
    }

    void retryDownloadsAgain()
    {
        QVERIFY(m_services.fail(kInstaller, 500));
        UpgradeProgress10Dlg* window = openOptionalDownload();
        QVERIFY(window);
        QTRY_VERIFY_WITH_TIMEOUT(showsFailed(window), 60000);
        click(window, "retryBtn");
        // Checked without waiting: the handler itself has to switch the window back to its running
        // state.
        QCOMPARE(child<QPushButton>(window, "retryBtn")->text(), QStringLiteral("Run in Background"));
        QVERIFY(child<QLabel>(window, "failedLabel")->isHidden());
        QTRY_COMPARE_WITH_TIMEOUT(m_quits, 1, 60000);
        // The first request got the 500 and the second the installer. A third would mean that
        // something else had asked again.
        QCOMPARE(m_services.requests(kInstaller).size(), 2);
    }

    void runInBackgroundAndComeForward()
    {
        // Slowed down so that the download is still running during all the window changes below.
        configure(base() + kInstaller + QStringLiteral("?rate=200000"));
        UpgradeProgress10Dlg* window = openOptionalDownload();
        QVERIFY(window);
        QVERIFY(window->windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(window->windowModality(), Qt::ApplicationModal);
        QTRY_VERIFY(child<QProgressBar>(window, "progressBar")->value() >= 5);

        click(window, "retryBtn"); // "Run in Background"
        // Minimizing goes through the window system and takes effect later, hence the wait. The
        // flags and the modality belong to the widget and can be read right after.
        QTRY_VERIFY(window->isMinimized());
        QVERIFY(!(window->windowFlags() & Qt::FramelessWindowHint));
        QCOMPARE(window->windowModality(), Qt::NonModal);

        // Another check only brings the window back; nothing is asked.
        const int checks = m_services.requests(kDescription).size();
        StdUpgradeMgr::getInstance()->checkForUpdates();
        QTRY_VERIFY(!window->isMinimized());
        QTRY_VERIFY(window->windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(window->windowModality(), Qt::ApplicationModal);
        // Qt hides a window when its flags change until it is shown again, so the return of the
        // frameless look could leave it invisible.
        QVERIFY(window->isVisible());
        // A request sent by mistake needs a moment to reach the service's count.
        QTest::qWait(100);
        QCOMPARE(m_services.requests(kDescription).size(), checks);
    }

    // "how" is the object name of the button to press. An empty one means a close request to the
    // native window.
    void everyCloseCancels_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("inBackground");
        QTest::newRow("Cancel") << QStringLiteral("cancelBtn") << false;
        QTest::newRow("close button") << QStringLiteral("closeBtn") << false;
        QTest::newRow("window manager") << QString() << false;
        QTest::newRow("window manager, in the background") << QString() << true;
    }

    // However the window goes, the download stops there: no installer starts
    // and the program does not quit behind the user's back.
    void everyCloseCancels()
    {
        QFETCH(QString, how);
        QFETCH(bool, inBackground);
        // Slow enough to be running at the close, quick enough to finish if it went on.
        configure(base() + kInstaller + QStringLiteral("?rate=400000"));
        // Becomes null when the window is deleted, which is how the test sees that closing
        // destroys it and does not merely hide it.
        QPointer<UpgradeProgress10Dlg> window = openOptionalDownload();
        QVERIFY(window);
        QTRY_VERIFY(child<QProgressBar>(window, "progressBar")->value() >= 5);
        if (inBackground) {
            click(window, "retryBtn"); // "Run in Background"
            QTRY_VERIFY(window->isMinimized());
        }
        // Goes to the native window, the way a close from the window manager arrives, and not
        // through a call on the widget.
        if (how.isEmpty())
            window->windowHandle()->close();
        else
            click(window, qPrintable(how));
        QTRY_VERIFY(!window);
        QVERIFY(!g_upgradeProgressDlg);
        // Had the transfer gone on, the installer would be complete by now.
        const qint64 size = QFileInfo(downloadingTarget()).size();
        QTest::qWait(1500);
        QCOMPARE(QFileInfo(downloadingTarget()).size(), size);
        QVERIFY(m_events.isEmpty());
        QCOMPARE(m_quits, 0);
    }

    // The forced window is made directly, without an offer. Escape and close requests must leave
    // it open, and its close button has to ask first.
    void forcedWindowKeepsToItsButtons()
    {
        configure(base() + kInstaller + QStringLiteral("?rate=100000"));
        UpgradeProgressForce10Dlg window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();
        QTest::keyClick(&window, Qt::Key_Escape);
        window.close();
        // Lets events that were only queued by the key or the close request take effect before the
        // window is looked at.
        QTest::qWait(20);
        QVERIFY(window.isVisible());
        QVERIFY(!child<QPushButton>(&window, "retryBtn")->isVisible());

        // "No" in the exit question: the download goes on.
        QString question;
        QString title;
        // The question runs nested inside the press on "closeBtn". It is therefore answered before
        // click() returns, and both strings are filled by then.
        whenModal<UpgradeProgressForce10CloseDlg>([&question, &title](UpgradeProgressForce10CloseDlg* ask) {
            question = child<QLabel>(ask, "labContent")->text();
            title = ask->windowTitle();
            click(ask, "noBtn");
        });
        click(&window, "closeBtn");
        QCOMPARE(question, QStringLiteral("Exit will close Vantorix and stop update. \nAre you sure you want to exit?"));
        QCOMPARE(title, QStringLiteral("Stop Update"));
        QVERIFY(window.isVisible());
        // The value has to rise above what it was after "No". The slow rate leaves the bar room to
        // do so.
        const int before = child<QProgressBar>(&window, "progressBar")->value();
        QTRY_VERIFY(child<QProgressBar>(&window, "progressBar")->value() > before);
    }

    // The offer goes, taking its download window along, while that window
    // runs: the offer's button handler must not touch either afterwards.
    void offerGoesWhileItsDownloadRuns()
    {
        QVERIFY(describe({{"version", "1.2.2"}, {"forceUpdate", true}}));
        // The offer is a child of this widget and the download window goes with the offer, so
        // deleting the owner takes down both.
        auto* owner = new QWidget;
        auto* offer = new UpgradeForce10Dlg(owner);
        QPointer<UpgradeProgressForce10Dlg> download;
        // Runs inside the download window's own event loop, while the offer's button handler is
        // still waiting for that window to end.
        whenModal<UpgradeProgressForce10Dlg>([&](UpgradeProgressForce10Dlg* window) {
            download = window;
            delete owner;
        });
        offer->show();
        // When this returns, owner and offer are already deleted. Neither pointer may be used from
        // here on.
        click(offer, "updateBtn");
        QVERIFY(download.isNull());
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(m_quits, 0);
    }

    void forcedPathInstalls()
    {
        QVERIFY(describe({{"version", "1.2.2"}, {"forceUpdate", true}}));
        QString buttonText;
        bool finished = false;
        whenModal<UpgradeForce10Dlg>([](UpgradeForce10Dlg* offer) { click(offer, "updateBtn"); });
        // The dialogs run nested; the download window is watched from inside.
        whenModal<UpgradeProgressForce10Dlg>([&](UpgradeProgressForce10Dlg* window) {
            // A child of the window, so the polling stops when the window goes.
            auto* poll = new QTimer(window);
            // The window pointer is copied because it is a parameter of the outer step, which
            // returns long before the timer fires. The test's own variables live on and are
            // captured by reference.
            connect(poll, &QTimer::timeout, window, [&, window] {
                if (m_quits == 0)
                    return;
                buttonText = child<QPushButton>(window, "retryBtn")->text();
                finished = true;
                window->done(0); // what the quit would do
            });
            poll->start(20);
        });
        StdUpgradeMgr::getInstance()->checkForUpdatesSilently();
        QTRY_VERIFY_WITH_TIMEOUT(finished, 60000);
        QTRY_VERIFY(!QApplication::activeModalWidget());
        // The forced path saves to the cache folder, unlike the optional one.
        const QString target = m_cache.path() + QLatin1Char('/') + kInstallerName;
        QCOMPARE(m_events, QStringList({QStringLiteral("first show"), QStringLiteral("start ") + target}));
        QCOMPARE(m_quits, 1);
        QCOMPARE(buttonText, QStringLiteral("Install"));
    }

    // "Yes" ends the process and would take the test run with it, so this program starts itself
    // again and the child gives the answer.
    void yesEndsTheProgram()
    {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("answerYes")});
        // Longer than the child's own limit of 10 seconds, so a child that gets stuck still
        // reports through its exit code of 3.
        QVERIFY(child.waitForFinished(20000));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
        // An exit code of 0 alone could also come from a child that ended without asking.
        QVERIFY2(child.readAllStandardOutput().contains("asked"), "the exit question was not shown");
    }

    void servedInstallerReallyRuns()
    {
        installer_start::setLauncher(nullptr); // the real detached start
        UpgradeProgress10Dlg* window = openOptionalDownload();
        QVERIFY(window);
        QTRY_COMPARE_WITH_TIMEOUT(m_quits, 1, 60000);
        // The marker comes from the started program itself. It runs detached, so the marker can
        // appear after the quit was counted and needs its own wait.
        const QString marker = m_downloading.path() + QStringLiteral("/vantorix-installer-ran");
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(marker), 60000);
    }
};

// In a child: the forced download's exit question answered "Yes".
static int answerYes()
{
    QTemporaryDir cache;
    StdUpgradeMgr::getInstance()->setIntallerDownloadDefaultCachePath(cache.path() + QLatin1Char('/'));
    StdUpgradeMgr::getInstance()->setClientSingleAppName(QStringLiteral("Vantorix"));
    UpgradeProgressForce10Dlg window;
    window.show();
    whenModal<UpgradeProgressForce10CloseDlg>([](UpgradeProgressForce10CloseDlg* ask) {
        fputs("asked\n", stdout);
        // Written out before the press, because the process may end right after it and the parent
        // reads this line.
        fflush(stdout);
        click(ask, "okBtn");
    });
    // Pressed from a timer because a quit has an effect only while the event loop runs, and exec()
    // starts further down.
    QTimer::singleShot(50, &window, [&window] { click(&window, "closeBtn"); });
    QTimer::singleShot(10000, [] { QCoreApplication::exit(3); }); // never hangs
    return QApplication::exec();
}

// Written out in place of QTEST_MAIN because of the child mode. The argument must be caught before
// qExec(), which would take it for the name of a test function.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc == 2 && qstrcmp(argv[1], "answerYes") == 0)
        return answerYes();
    TestInstallerDownload test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_installer_download.moc"
