/*
 * Checks the update check itself: how versions compare, which dialogs follow each answer of the
 * server, and how those dialogs react to keys, close requests and links. A test prepares the local
 * service with describe(), fail() or delay(), sets in m_dialogs what the "user" does with each
 * dialog, and starts a manual or silent check on the StdUpgradeMgr singleton. The class names
 * collected in m_dialogs.shown are then compared with the expected sequence. The manager and
 * Upgrade are singletons, so init() puts the service, the parameters and the answers back before
 * each test.
 */
#include <QtTest>

#include "dialog_watch.h"
#include "services_fixture.h"

#include "upgrade/stdupgrademgr.h"
#include "upgrade/upgrade.h"
#include "upgrade/upgradechecking.h"
#include "upgrade/upgrade10dlg.h"
#include "upgrade/upgradeforce10dlg.h"
#include "upgrade/upgradelatestversion.h"
#include "upgrade/upgradenetfaildlg.h"

#include <service_endpoints.h>

#include <QApplication>
#include <QDesktopServices>
#include <QGraphicsDropShadowEffect>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTcpServer>
#include <QTextBrowser>

#include <functional>

namespace {

// The checking bar's tick in these tests.
constexpr int kTickMs = 50;

// Both the path joined to the server's base address and the key under which the service delays,
// fails and counts requests.
const QString kDescription = QStringLiteral("/download-software/updates/vantorix-win.json");

// Port 0 lets the system pick a free port. The server closes when this returns, so nothing listens
// there any more and a connection is refused at once instead of running into a timeout.
quint16 closedPort()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost, 0);
    return server.serverPort();
}

// Captures the pages the dialogs open instead of starting a browser.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    // Has to be a slot, since QDesktopServices finds its handler by name.
    void open(const QUrl& url) { opened << url; }
};

} // namespace

class TestUpgrade : public QObject
{
    Q_OBJECT

private:
    ServicesFixture m_services;
    DialogWatch m_dialogs; // the dialogs that were run, and what the "user" does with each

    // Takes the base address so that a test can point the check at a port where nobody listens.
    // The running version is always 1.2.1, which the expected results below count on.
    void configure(const QString& base)
    {
        StdUpgradeMgr::STUpgrade param;
        param.ClientSingleAppName = QStringLiteral("Vantorix");
        param.ClientFileName = QStringLiteral("vantorix");
        param.ClientCurrentVersion = QStringLiteral("1.2.1");
        param.ServerVersionJsonUrlWin = base + kDescription;
        param.ServerVersionJsonUrlMac = base + QStringLiteral("/download-software/updates/vantorix-mac.json");
        param.IntallerDownloadWebUrlWin = QStringLiteral("https://www.example.com/download/");
        StdUpgradeMgr::getInstance()->setUpgradeParam(param);
    }

    bool describe(const QJsonObject& changes)
    {
        return m_services.control(QStringLiteral("update"), QJsonDocument(changes).toJson(QJsonDocument::Compact));
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(m_services.start(), qPrintable(m_services.errorString()));
        // Set for the class and not for one dialog, so it also holds for the checking dialogs that
        // the manager creates itself.
        UpgradeChecking::setTickInterval(kTickMs);
        Upgrade::getInstance()->setTimeouts(2000, 3000);
    }

    void init()
    {
        QVERIFY(m_services.reset());
        configure(service_base_url(TeskService::Update));
        // The flag lives in the manager and a test may leave it on. An "up to date" answer would
        // then open one dialog more than the next test expects.
        StdUpgradeMgr::getInstance()->setFirstShowUpgradeSuccessDialog(false);
        m_dialogs.shown.clear();
        // An old answer can hold references to variables of a test that has ended, as the one in
        // checkingBarFillsInTenSteps() does.
        m_dialogs.setAnswer({});
    }

    void cleanupTestCase() { QVERIFY(m_services.stop()); }

    void versions_data()
    {
        QTest::addColumn<QString>("offered");
        QTest::addColumn<QString>("running");
        QTest::addColumn<bool>("newer");
        QTest::newRow("1.2.2 / 1.2.1") << "1.2.2" << "1.2.1" << true;
        // Parts are compared as numbers: 10 is more than 9, while as text "1.10.0" would sort
        // before "1.9.9".
        QTest::newRow("1.10.0 / 1.9.9") << "1.10.0" << "1.9.9" << true;
        QTest::newRow("1.2.1 / 1.2.1") << "1.2.1" << "1.2.1" << false;
        // Two parts against three do not count as newer, even though 2 is more than 1. A part that
        // is no number and an empty version are turned down in the same way, so a malformed answer
        // offers nothing.
        QTest::newRow("2.0 / 1.2.1") << "2.0" << "1.2.1" << false;
        QTest::newRow("1.2.x / 1.2.0") << "1.2.x" << "1.2.0" << false;
        QTest::newRow("1.2.0 / 1.3.0") << "1.2.0" << "1.3.0" << false;
        QTest::newRow("no version") << "" << "1.2.1" << false;
    }

    void versions()
    {
        QFETCH(QString, offered);
        QFETCH(QString, running);
        QFETCH(bool, newer);
        QCOMPARE(Upgrade::isNewer(offered, running), newer);
    }

    // What each answer shows, for a manual and a silent check.
    void decisions_data()
    {
        QTest::addColumn<QString>("answer");   // "1.2.2", "1.2.2 force", "1.2.1", "fail", "not json", "array"
        QTest::addColumn<bool>("silent");
        QTest::addColumn<bool>("cancelled");
        QTest::addColumn<bool>("firstShow");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QString>("finish"); // silent: "false", "true"; manual: ""

        const QString checking = QStringLiteral("UpgradeChecking");
        // Manual checks open the checking dialog first and then the result. Silent ones skip it.
        QTest::newRow("manual, update") << "1.2.2" << false << false << false
                                        << QStringList{checking, "Upgrade10Dlg"} << "";
        QTest::newRow("silent, update") << "1.2.2" << true << false << false << QStringList{"Upgrade10Dlg"} << "true";
        QTest::newRow("manual, forced") << "1.2.2 force" << false << false << false
                                        << QStringList{checking, "UpgradeForce10Dlg"} << "";
        QTest::newRow("silent, forced") << "1.2.2 force" << true << false << false
                                        << QStringList{"UpgradeForce10Dlg"} << "true";
        QTest::newRow("manual, up to date") << "1.2.1" << false << false << false
                                            << QStringList{checking, "UpgradeLatestVersion"} << "";
        QTest::newRow("silent, up to date") << "1.2.1" << true << false << false << QStringList{} << "false";
        // The first-show flag makes a silent check confirm that the program is up to date, which
        // it otherwise keeps to itself. In these rows the signal carries "true" exactly when a
        // dialog was shown.
        QTest::newRow("silent, up to date, first show") << "1.2.1" << true << false << true
                                                        << QStringList{"UpgradeLatestVersion"} << "true";
        // The force flag alone is not enough: 1.2.1 is not newer than the running 1.2.1, so the
        // program counts as up to date.
        QTest::newRow("forced but not newer") << "1.2.1 force" << false << false << false
                                              << QStringList{checking, "UpgradeLatestVersion"} << "";
        // After Cancel the update is not offered.
        QTest::newRow("manual, cancelled update") << "1.2.2" << false << true << false << QStringList{checking}
                                                  << "";
        // With the first-show flag set, cancelling still leads to the "latest version" dialog.
        QTest::newRow("manual, cancelled, first show") << "1.2.1" << false << true << true
                                                       << QStringList{checking, "UpgradeLatestVersion"} << "";
        QTest::newRow("manual, failure") << "fail" << false << false << false
                                         << QStringList{checking, "UpgradeNetFailDlg"} << "";
        // The same failure that opens a dialog after a manual check stays quiet here, so a program
        // starting without a network does not bother the user.
        QTest::newRow("silent, failure") << "fail" << true << false << false << QStringList{} << "false";
        QTest::newRow("manual, not JSON") << "not json" << false << false << false
                                          << QStringList{checking, "UpgradeNetFailDlg"} << "";
        QTest::newRow("silent, JSON array") << "array" << true << false << false << QStringList{} << "false";
        QTest::newRow("silent, connection refused") << "refused" << true << false << false << QStringList{}
                                                    << "false";
    }

    void decisions()
    {
        QFETCH(QString, answer);
        QFETCH(bool, silent);
        QFETCH(bool, cancelled);
        QFETCH(bool, firstShow);
        QFETCH(QStringList, shown);
        QFETCH(QString, finish);

        // The answer takes a moment, so the checking dialog is seen.
        const int delayMs = cancelled ? 400 : 150;
        const QStringList parts = answer.split(' ');
        if (answer == QLatin1String("fail")) {
            QVERIFY(m_services.fail(kDescription, 500, delayMs, 1));
        } else if (answer == QLatin1String("not json")) {
            // The status is 200, so the request itself succeeds and the failure must be found
            // while parsing the body.
            QVERIFY(m_services.fail(kDescription, 200, delayMs, 1, "<html>maintenance</html>"));
        } else if (answer == QLatin1String("array")) {
            // Valid JSON but not an object, which has to count as a failure too.
            QVERIFY(m_services.fail(kDescription, 200, delayMs, 1, "[1,2,3]"));
        } else if (answer == QLatin1String("refused")) {
            configure(QStringLiteral("http://127.0.0.1:%1").arg(closedPort()));
        } else {
            // "1.2.2 force" splits into two parts, so the second one turns forceUpdate on. "1.2.2"
            // has one part and leaves it off.
            QVERIFY(describe({{"version", parts.first()}, {"forceUpdate", parts.size() > 1}}));
            QVERIFY(m_services.delay(kDescription, delayMs, 1));
        }
        StdUpgradeMgr* manager = StdUpgradeMgr::getInstance();
        manager->setFirstShowUpgradeSuccessDialog(firstShow);
        m_dialogs.setAnswer([cancelled](QDialog* dialog) {
            if (qobject_cast<UpgradeChecking*>(dialog)) {
                // Left alone to wait for the answer, or given up.
                auto* cancel = dialog->findChild<QPushButton*>(QStringLiteral("cancelBtn"));
                // Posted and not pressed here, so that the click comes from the running event loop
                // and not from within the watcher's call. If the button is gone by then, Qt drops
                // the timer.
                if (cancelled)
                    QTimer::singleShot(0, cancel, [cancel] { QTest::mouseClick(cancel, Qt::LeftButton); });
                return;
            }
            auto* force = qobject_cast<UpgradeForce10Dlg*>(dialog);
            QPushButton* close = dialog->findChild<QPushButton*>(QStringLiteral("closeBtn"));
            QTimer::singleShot(0, dialog, [dialog, close, force] {
                // The forced dialog refuses close requests, so it is ended directly, like a dialog
                // that has no close button. Otherwise it would stay open and the test would wait
                // in vain.
                if (force || !close)
                    dialog->done(0);
                else
                    QTest::mouseClick(close, Qt::LeftButton);
            });
        });

        // Set up before the check so that no signal is missed.
        QSignalSpy finished(manager, SIGNAL(sFinishChech(bool)));
        if (silent)
            manager->checkForUpdatesSilently();
        else
            manager->checkForUpdates();
        QTRY_VERIFY_WITH_TIMEOUT(!Upgrade::getInstance()->isRequesting(), 60000);
        // The dialog an answer opens may come late on a busy machine.
        QTRY_COMPARE_WITH_TIMEOUT(m_dialogs.shown, shown, 60000);
        QTest::qWait(250); // and no further one follows
        QTRY_VERIFY_WITH_TIMEOUT(!QApplication::activeModalWidget(), 60000);

        // Compared a second time after the pause, since the wait above was already content once
        // the list matched for a moment.
        QCOMPARE(m_dialogs.shown, shown);
        if (silent) {
            // A silent check reports its end exactly once. A manual one reports nothing, because
            // its dialogs already tell the user.
            QCOMPARE(finished.count(), 1);
            QCOMPARE(finished.first().first().toBool(), finish == QLatin1String("true"));
        } else {
            QCOMPARE(finished.count(), 0);
        }
        if (shown.contains(QStringLiteral("UpgradeLatestVersion")))
            QVERIFY(!manager->getFirstShowUpgradeSuccessDialog()); // shown once
    }

    void manualCheckDuringSilentCheckOpensNoSecondDialog()
    {
        QVERIFY(describe({{"version", "1.2.2"}}));
        // Holds the silent check's request open long enough for the manual check to fall into it.
        QVERIFY(m_services.delay(kDescription, 400, 1));
        StdUpgradeMgr* manager = StdUpgradeMgr::getInstance();
        manager->checkForUpdatesSilently();
        manager->checkForUpdates(); // the start-up check is still out
        QTRY_VERIFY_WITH_TIMEOUT(m_dialogs.shown.contains(QStringLiteral("Upgrade10Dlg")), 60000);
        QTRY_VERIFY_WITH_TIMEOUT(!QApplication::activeModalWidget(), 60000);
        // No "UpgradeChecking" in the list and a single request: the manual call neither opened
        // its own dialog nor asked the server again.
        QCOMPARE(m_dialogs.shown, QStringList{QStringLiteral("Upgrade10Dlg")});
        QCOMPARE(m_services.requests(kDescription).size(), 1);
    }

    void checkingBarFillsInTenSteps()
    {
        // The answer is held until the user gives up, so every tick comes
        // first however late a busy machine delivers them.
        QVERIFY(m_services.delay(kDescription, 600000, 1));
        QList<int> values;
        m_dialogs.setAnswer([&values](QDialog* dialog) {
            auto* bar = dialog->findChild<QProgressBar*>(QStringLiteral("progressBar"));
            auto* cancel = dialog->findChild<QPushButton*>(QStringLiteral("cancelBtn"));
            // Ends a dialog without these widgets at once, so the comparison at the end fails
            // instead of the test waiting for a Cancel that can't come.
            if (!bar || !cancel)
                return dialog->done(0);
            // valueChanged is sent only when the value differs from the last one. Ticks at 100
            // therefore add nothing, while a bar that started over would add values and break the
            // comparison.
            QObject::connect(bar, &QProgressBar::valueChanged, dialog, [&values, cancel](int v) {
                values << v;
                // A few ticks more at full, then Cancel.
                if (v == 100)
                    QTimer::singleShot(3 * kTickMs, cancel, [cancel] { QTest::mouseClick(cancel, Qt::LeftButton); });
            });
        });
        StdUpgradeMgr::getInstance()->checkForUpdates();
        QTRY_VERIFY_WITH_TIMEOUT(!QApplication::activeModalWidget(), 120000);
        // One step per tick, then it stays full.
        QCOMPARE(values, (QList<int>{10, 20, 30, 40, 50, 60, 70, 80, 90, 100}));
    }

    // The dialogs are built without being shown, since texts and properties can be read from them
    // either way.
    void dialogTexts()
    {
        Upgrade10Dlg update;
        update.setVersion(QStringLiteral("1.2.2"));
        QCOMPARE(update.findChild<QLabel*>("versionText")->text(), QStringLiteral("A new version 1.2.2 is available."));
        UpgradeLatestVersion latest;
        // The version shown is the running one from configure(), not one from the server.
        QCOMPARE(latest.findChild<QLabel*>("versionLabel")->text(), QStringLiteral("You're on the latest version 1.2.1"));
        auto* shadow = qobject_cast<QGraphicsDropShadowEffect*>(latest.findChild<QWidget*>("widget")->graphicsEffect());
        QVERIFY(shadow);
        QCOMPARE(shadow->color().alpha(), 79);

        // Release notes from the network: shown, but inert.
        update.setReleaseNotes(QStringLiteral("<p>New <b>brushes</b></p><script>alert(1)</script>"
                                              "<img src=\"http://192.0.2.9/track.png\"><a href=\"http://192.0.2.9\">x</a>"));
        auto* notes = update.findChild<QTextBrowser*>("releaseNotesText");
        QVERIFY(notes->toPlainText().contains(QStringLiteral("New brushes")));
        // Two separate settings: the first would let the notes load a link's target in place, the
        // second would hand it to the browser. Both have to be off for a click to do nothing.
        QVERIFY(!notes->openLinks());
        QVERIFY(!notes->openExternalLinks());
        UpgradeForce10Dlg force;
        force.setReleaseNotes(QStringLiteral("<p>Faster</p>"));
        // The forced dialog puts its own sentence before the notes it is given, so the text starts
        // with that and not with "Faster".
        QVERIFY(force.findChild<QTextBrowser*>("releaseNotesText")->toPlainText().startsWith(
            QStringLiteral("You are using an outdated version.")));
    }

    // Escape and a close request are separate ways out. The failure dialog ignores the first and
    // accepts the second, and the forced one accepts neither.
    void keysAndCloseRequests_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<bool>("escapeCloses");
        QTest::addColumn<bool>("closeRequestCloses");
        QTest::newRow("checking") << "UpgradeChecking" << true << true;
        QTest::newRow("update") << "Upgrade10Dlg" << true << true;
        QTest::newRow("forced") << "UpgradeForce10Dlg" << false << false;
        QTest::newRow("up to date") << "UpgradeLatestVersion" << true << true;
        QTest::newRow("failed") << "UpgradeNetFailDlg" << false << true;
    }

    void keysAndCloseRequests()
    {
        QFETCH(QString, dialog);
        QFETCH(bool, escapeCloses);
        QFETCH(bool, closeRequestCloses);
        // An answer that does nothing keeps the dialog open, so that the key or the close request
        // below decides what happens to it.
        m_dialogs.setAnswer([](QDialog*) {}); // the test itself answers
        QVERIFY(m_services.delay(kDescription, 3000, 0)); // the checking dialog's own check stays out
        const auto make = [&dialog]() -> QDialog* {
            if (dialog == QLatin1String("UpgradeChecking"))
                return new UpgradeChecking;
            if (dialog == QLatin1String("Upgrade10Dlg"))
                return new Upgrade10Dlg;
            if (dialog == QLatin1String("UpgradeForce10Dlg"))
                return new UpgradeForce10Dlg;
            if (dialog == QLatin1String("UpgradeLatestVersion"))
                return new UpgradeLatestVersion;
            // Also reached for a name that is not listed above, so a new row needs its own branch
            // here.
            return new UpgradeNetFailDlg;
        };
        for (const bool byEscape : {true, false}) {
            // A new dialog for each pass, as the first pass may have closed the old one. The
            // scoped pointer deletes it even when a failing check leaves the function early.
            QScopedPointer<QDialog> window(make());
            window->show();
            // A key press needs a window that is really on screen, and activating it comes after
            // that for the same reason.
            QVERIFY(QTest::qWaitForWindowExposed(window.data()));
            window->activateWindow();
            if (byEscape)
                QTest::keyClick(window.data(), Qt::Key_Escape);
            else
                window->close();
            QTest::qWait(20);
            QCOMPARE(!window->isVisible(), byEscape ? escapeCloses : closeRequestCloses);
        }
        // The checking dialog's request may still be held by the service. It is given up here so
        // that its late answer can't reach the next test.
        Upgrade::getInstance()->cancelCurrentCheck();
    }

    void downloadPageOpensAndDialogStays()
    {
        UrlCatcher catcher;
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
        UpgradeNetFailDlg failed;
        failed.show();
        QTest::mouseClick(failed.findChild<QPushButton*>("clickHereDownloadBtn"), Qt::LeftButton);
        // Taken back before the checks, since a failing check returns at once and would leave the
        // handler set after the catcher is gone.
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        // The page comes from IntallerDownloadWebUrlWin in configure(), and one press opens it
        // exactly once.
        QCOMPARE(catcher.opened, QList<QUrl>{QUrl(QStringLiteral("https://www.example.com/download/"))});
        QVERIFY(failed.isVisible());
    }
};

QTEST_MAIN(TestUpgrade)
#include "tst_upgrade.moc"
