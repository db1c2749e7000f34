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
#include "shell/settings/database.h"
#include "shell/startup/crashnotice.h"
#include "shell/startup/settingswarning.h"
#include "shell/startup/singleinstance.h"
#include "shell/startup/startup.h"
#include "shell/windows/titlebar.h"

#include "analytics/ganalytics.h"
#include "crash/minidump.h"
#include "dialogs/messagedialog.h"
#include "ui/downloaderwd.h"
#include "widgets/stdlabel.h"

#include <QApplication>
#include <QFileInfo>
#include <QFontDatabase>
#include <QSharedMemory>
#include <QStackedWidget>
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
    bool workTitleBarWhenHomeShown = true;
    bool homeSeen = false;
    bool styleForHome = false;
    QStringList poppinsWhenHomeShown;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!homeSeen && MainWindow::instance()) {
            homeSeen = true;
            styleForHome = !qApp->styleSheet().isEmpty();
        }
        if (event->type() == QEvent::Show && watched == MainWindow::instance()) {
            workTitleBarWhenHomeShown = DetailWindow::instance()->findChild<TitleBar *>() != nullptr;
            poppinsWhenHomeShown = QFontDatabase().styles(QStringLiteral("Poppins"));
        }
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
    explicit TestStartupOrder(ShellTestEnv&) {}

private slots:
    void singleInstanceProtocol();
    void singleInstancePerUser();
    void unwritableSettingsFolderIsToldOnce();
    void crashIsToldAtTheNextStartOnce();
    void cjkTextsHaveAFont();
    void wholeScaleFactorsOnLinuxScreens();
    void windowsAfterServicesAndOrderedShutDown();
    void pageAskedForWhileWorkWindowIsBuiltOpensAfterwards();
    void bgremoveStartType_data();
    void bgremoveStartType();

};

void TestStartupOrder::singleInstanceProtocol()
{
    QSharedMemory *first = new QSharedMemory(single_instance_key());
    QVERIFY(check_single_instance(first));
    QCOMPARE(*static_cast<const char *>(first->constData()), kInstanceAnswered);

    QSharedMemory *second = new QSharedMemory(single_instance_key());
    QVERIFY(!check_single_instance(second));
    QVERIFY(!second->isAttached());
    QCOMPARE(*static_cast<const char *>(first->constData()), kInstanceAsked);
    delete second;

    QSharedMemory *nullBlock = nullptr;
    QVERIFY(!check_single_instance(nullBlock));

    // Once the first one is gone, a new start is a first instance.
    delete first;
    QSharedMemory *third = new QSharedMemory(single_instance_key());
    QVERIFY(check_single_instance(third));
    delete third;
}

void TestStartupOrder::singleInstancePerUser()
{
    // Two users of one machine each run their own instance.
    QVERIFY(single_instance_key(1000) != single_instance_key(1001));
    QVERIFY(single_instance_key().startsWith(QLatin1String(kSingleInstanceKey)));
    QSharedMemory *mine = new QSharedMemory(single_instance_key(1000));
    QVERIFY(check_single_instance(mine));
    QSharedMemory *theirs = new QSharedMemory(single_instance_key(1001));
    QVERIFY(check_single_instance(theirs));
    QCOMPARE(*static_cast<const char *>(mine->constData()), kInstanceAnswered);
    delete theirs;
    delete mine;
}

void TestStartupOrder::unwritableSettingsFolderIsToldOnce()
{
    QWidget home;
    home.show();
    QVERIFY(!warn_if_settings_not_kept(*DataBase::instance(), &home));

    // A plain file where the folder should be: the file cannot be made.
    QTemporaryDir root;
    QFile blocker(root.filePath(QStringLiteral("settings")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    DataBase lost;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("settings will not be kept")));
    lost.open(root.filePath(QStringLiteral("settings/.tesk.db")));
    QPointer<MessageDialog> message = warn_if_settings_not_kept(lost, &home);
    QVERIFY(message);
    QVERIFY(message->isVisible());
    const QString text = message->findChild<StdLabel *>(QStringLiteral("msgLabel"))->text();
    QVERIFY2(text.contains(QDir::toNativeSeparators(root.filePath(QStringLiteral("settings")))), qPrintable(text));
    message->close();
    QTRY_VERIFY(!message);
}

void TestStartupOrder::crashIsToldAtTheNextStartOnce()
{
    QWidget home;
    home.show();
    QTemporaryDir folder;
    QVERIFY(!notice_last_crash(folder.path(), &home));

    // Two reports from earlier crashes: the newest is named.
    const auto putReport = [&folder](const QString &name, int secondsAgo) {
        QFile report(folder.filePath(name));
        QVERIFY(report.open(QIODevice::WriteOnly));
        report.write("signal 11\n");
        report.flush();
        report.setFileTime(QDateTime::currentDateTime().addSecs(-secondsAgo), QFileDevice::FileModificationTime);
    };
    putReport(QStringLiteral("Vantorix_1.2.1_20250102_030405.dmp"), 600);
    putReport(QStringLiteral("Vantorix_1.2.1_20250102_031000.dmp"), 60);
    QPointer<MessageDialog> message = notice_last_crash(folder.path(), &home);
    QVERIFY(message);
    QVERIFY(message->isVisible());
    const QString text = message->findChild<StdLabel *>(QStringLiteral("msgLabel"))->text();
    const QString path =
        QDir::toNativeSeparators(folder.filePath(QStringLiteral("Vantorix_1.2.1_20250102_031000.dmp")));
    QCOMPARE(text, QStringLiteral("I'm so sorry, but the program crashed.<br>dump file path: %1<br>"
                                  "You can Email it to us.").arg(path));
    QCOMPARE(MiniDump::crashMessage(path), QStringLiteral("I'm so sorry, but the program crashed.\r\n"
                                                          "dump file path: %1\r\nYou can Email it to us.").arg(path));
    message->close();
    QTRY_VERIFY(!message);

    // The start after that says nothing more, until the next crash.
    QVERIFY(!notice_last_crash(folder.path(), &home));
    putReport(QStringLiteral("Vantorix_1.2.1_20250103_090000.dmp"), 0);
    message = notice_last_crash(folder.path(), &home);
    QVERIFY(message);
    QVERIFY(message->findChild<StdLabel *>(QStringLiteral("msgLabel"))->text().contains(
        QStringLiteral("Vantorix_1.2.1_20250103_090000.dmp")));
    message->close();
    QTRY_VERIFY(!message);
}

void TestStartupOrder::cjkTextsHaveAFont()
{
    // Japanese, Korean and Chinese texts need an installed font behind the
    // application font's second family.
    const QFont font = app_font();
    QCOMPARE(font.families(), QStringList({QStringLiteral("Poppins"), QStringLiteral("Microsoft YaHei")}));
    QCOMPARE(font.pixelSize(), 12);
    const QStringList installed = QFontDatabase().families();
    QString cjk;
    // Qt keeps substitutes in lower case.
    for (const QString &family : QFont::substitutes(QStringLiteral("Microsoft YaHei"))) {
        for (const QString &name : installed) {
            if (cjk.isEmpty() && name.compare(family, Qt::CaseInsensitive) == 0)
                cjk = name;
        }
    }
    QVERIFY2(!cjk.isEmpty(), "no CJK font installed behind Microsoft YaHei");
    const QList<QFontDatabase::WritingSystem> systems = QFontDatabase().writingSystems(cjk);
    for (QFontDatabase::WritingSystem system :
         {QFontDatabase::SimplifiedChinese, QFontDatabase::TraditionalChinese, QFontDatabase::Japanese,
          QFontDatabase::Korean})
        QVERIFY2(systems.contains(system), qPrintable(QFontDatabase::writingSystemName(system)));
}

void TestStartupOrder::wholeScaleFactorsOnLinuxScreens()
{
    // A 100-dpi screen's 1.04 is drawn at 1, so one-pixel lines stay.
    setup_high_dpi();
    QCOMPARE(QGuiApplication::highDpiScaleFactorRoundingPolicy(),
             Qt::HighDpiScaleFactorRoundingPolicy::RoundPreferFloor);
}

void TestStartupOrder::windowsAfterServicesAndOrderedShutDown()
{
    SeenByWorkWindow seen;
    qApp->installEventFilter(&seen);

    QSharedMemory *block = new QSharedMemory(single_instance_key());
    QVERIFY(check_single_instance(block));

    QByteArray program("Vantorix");
    QByteArray stress("stubb");
    char *argv[] = {program.data(), stress.data(), nullptr};

    QElapsedTimer clock;
    clock.start();
    StartupTasks tasks(&block, clock);
    tasks.startFonts(start_system_font_config());
    create_gui_thread_objects();
    tasks.startServices(2, argv);
    tasks.queueWindows();

    QTRY_VERIFY_WITH_TIMEOUT(MainWindow::instance() != nullptr, 60000);
    qApp->removeEventFilter(&seen);
    QVERIFY(seen.seen);
    QVERIFY(seen.binding);
    QVERIFY(seen.stress);
    QVERIFY(seen.firstRun);
    QVERIFY(!seen.homeWindow);
    // The home window comes after the font task and init_application.
    QVERIFY(seen.styleForHome);
    QVERIFY(MainWindow::instance()->isVisible());
    QVERIFY(!DetailWindow::instance()->isVisible());
    // The work window's title bar and page stack come right after the home
    // window is shown, not on the way to it.
    QVERIFY(!seen.workTitleBarWhenHomeShown);
    // Every weight the windows draw with is there for the home window's
    // first frame; the weights no window uses follow once it is shown.
    if (QFileInfo::exists(QStringLiteral(":/font/Poppins-Regular.ttf"))) {
        for (const char *style : {"Regular", "Light", "Medium", "SemiBold", "Bold"})
            QVERIFY2(seen.poppinsWhenHomeShown.contains(QLatin1String(style)), style);
        QTRY_VERIFY(QFontDatabase().styles(QStringLiteral("Poppins")).contains(QStringLiteral("Black Italic")));
    }
    QTRY_VERIFY(DetailWindow::instance()->findChild<TitleBar *>());
    // Not on the way to the home window, but soon after it: it watches the
    // clipboard from then on.
    QTRY_VERIFY(DetailWindow::instance()->isPageBuilt(DetailWindow::DownloaderIndex));
    // The binding answers on the GUI thread's terms, not a finished pool thread's.
    QCOMPARE(TeskImgProcessor::instance()->thread(), qApp->thread());
    QTRY_VERIFY(!Config::instance()->isAppExit());

    tasks.waitForFinished();
    shut_down(block);
    QVERIFY(block == nullptr);
    QVERIFY(DetailWindow::instance() == nullptr);
    QVERIFY(MainWindow::instance() == nullptr);
    QVERIFY(TeskImgProcessor::instance() == nullptr);
    QVERIFY(Config::instance()->isAppExit());

    // The block is released: another start would be the first instance.
    QSharedMemory next{single_instance_key()};
    QVERIFY(next.create(1));
}

void TestStartupOrder::pageAskedForWhileWorkWindowIsBuiltOpensAfterwards()
{
    DetailWindow work(nullptr, DetailWindow::ContentsLater);
    MainWindow home;
    home.show();
    QVERIFY(!work.findChild<TitleBar *>());

    // The title bar runs the event loop while it is built: a tile clicked in
    // that moment is handled there.
    bool askedDuringBuild = false;
    QTimer::singleShot(0, &home, [&]() {
        askedDuringBuild = !work.findChild<QStackedWidget *>() || !work.findChild<TitleBar *>();
        home.gotoTiktokDownloaderPage();
    });
    QVERIFY(work.ensureContents());
    QVERIFY(askedDuringBuild);

    QTRY_VERIFY(work.isVisible());
    QVERIFY(!home.isVisible());
    QCOMPARE(home.pageKind(), MainWindow::KindDownloader);
    QCOMPARE(work.pageStack()->currentWidget(), work.downloaderPage());
}

void TestStartupOrder::bgremoveStartType_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("type");
    QTest::newRow("absent") << QStringList{"Vantorix"} << -1;
    QTest::newRow("word alone") << QStringList{"Vantorix", "bgremove"} << 0;
    QTest::newRow("type 13") << QStringList{"Vantorix", "stubb", "bgremove=13"} << 13;
    QTest::newRow("type 5") << QStringList{"Vantorix", "bgremove=5"} << 5;
    QTest::newRow("out of range") << QStringList{"Vantorix", "bgremove=14"} << 0;
    QTest::newRow("negative") << QStringList{"Vantorix", "bgremove=-1"} << 0;
    QTest::newRow("not a number") << QStringList{"Vantorix", "bgremove=x"} << 0;
    QTest::newRow("program path only") << QStringList{"bgremove"} << -1;
    QTest::newRow("longer word") << QStringList{"Vantorix", "bgremover"} << -1;
}

void TestStartupOrder::bgremoveStartType()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, type);
    QCOMPARE(bgremove_start_type(arguments), type);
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
