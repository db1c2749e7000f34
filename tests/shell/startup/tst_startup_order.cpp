// Start-up inside one process, wired as main wires it: the windows come only
// after the services set-up, the work window first; shut-down records a
// normal end and deletes what start-up made; the single-instance protocol.
#include "shell/settings/shelltestenv.h"

#include "backends/teskimgprocessor.h"
#include "shell/settings/config.h"
#include "shell/windows/detailwindow.h"
#include "shell/settings/firstrun.h"
#include "shell/windows/mainwindow.h"
#include "shell/settings/runningstate.h"
#include "shell/startup/singleinstance.h"
#include "shell/startup/startup.h"

#include "analytics/ganalytics.h"

#include <QApplication>
#include <QSharedMemory>
#include <QtTest>

namespace {

// What the work window finds while it is being built: recorded at the first
// event delivered after its accessor is set (its constructor sets it first).
struct SeenByWorkWindow : QObject
{
    bool seen = false;
    bool binding = false;
    bool stress = false;
    bool firstRun = false;
    bool homeWindow = false;

    bool eventFilter(QObject *, QEvent *) override
    {
        if (!seen && DetailWindow::instance()) {
            seen = true;
            binding = TeskImgProcessor::instance() != nullptr;
            stress = RunningState::instance()->stubMode;
            firstRun = g_firstRun;
            homeWindow = MainWindow::instance() != nullptr;
        }
        return false;
    }
};

} // namespace

class TestStartupOrder : public QObject
{
    Q_OBJECT
public:
    explicit TestStartupOrder(ShellTestEnv &env)
        : m_env(env)
    {
    }

private slots:
    void singleInstanceProtocol();
    void windowsAfterServicesAndOrderedShutDown();

private:
    ShellTestEnv &m_env;
};

void TestStartupOrder::singleInstanceProtocol()
{
    QSharedMemory *first = new QSharedMemory(QLatin1String(kSingleInstanceKey));
    QVERIFY(check_single_instance(first));
    QCOMPARE(*static_cast<const char *>(first->constData()), kInstanceAnswered);

    QSharedMemory *second = new QSharedMemory(QLatin1String(kSingleInstanceKey));
    QVERIFY(!check_single_instance(second));
    QVERIFY(!second->isAttached());
    QCOMPARE(*static_cast<const char *>(first->constData()), kInstanceAsked);
    delete second;

    QSharedMemory *nullBlock = nullptr;
    QVERIFY(!check_single_instance(nullBlock));

    // Once the first one is gone, a new start is a first instance.
    delete first;
    QSharedMemory *third = new QSharedMemory(QLatin1String(kSingleInstanceKey));
    QVERIFY(check_single_instance(third));
    delete third;
}

void TestStartupOrder::windowsAfterServicesAndOrderedShutDown()
{
    SeenByWorkWindow seen;
    qApp->installEventFilter(&seen);

    QSharedMemory *block = new QSharedMemory(QLatin1String(kSingleInstanceKey));
    QVERIFY(check_single_instance(block));

    QByteArray program("Vantorix");
    QByteArray stress("stubb");
    char *argv[] = {program.data(), stress.data(), nullptr};

    QElapsedTimer clock;
    clock.start();
    StartupTasks tasks(&block, clock);
    tasks.startFonts();
    create_gui_thread_objects();
    tasks.startServices(2, argv);

    QTRY_VERIFY_WITH_TIMEOUT(MainWindow::instance() != nullptr, 60000);
    qApp->removeEventFilter(&seen);
    QVERIFY(seen.seen);
    QVERIFY(seen.binding);
    QVERIFY(seen.stress);
    QVERIFY(seen.firstRun);
    QVERIFY(!seen.homeWindow);
    QVERIFY(MainWindow::instance()->isVisible());
    QVERIFY(!DetailWindow::instance()->isVisible());
    // The binding answers on the GUI thread's terms, not a finished pool thread's.
    QCOMPARE(TeskImgProcessor::instance()->thread(), qApp->thread());
    QVERIFY(!Config::instance()->isAppExit());

    tasks.waitForFinished();
    shut_down(block);
    QVERIFY(block == nullptr);
    QVERIFY(DetailWindow::instance() == nullptr);
    QVERIFY(MainWindow::instance() == nullptr);
    QVERIFY(TeskImgProcessor::instance() == nullptr);
    QVERIFY(Config::instance()->isAppExit());

    // The block is released: another start would be the first instance.
    QSharedMemory next{QLatin1String(kSingleInstanceKey)};
    QVERIFY(next.create(1));
}

int main(int argc, char **argv)
{
    ShellTestEnv env;
    // The single-instance block is keyed through the temporary folder.
    qputenv("TMPDIR", QFile::encodeName(env.path()));
    QApplication app(argc, argv);
    setup_application();
    GAnalytics::instance()->enable(false);
    TestStartupOrder test(env);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_startup_order.moc"
