// The session ends the program (SIGTERM) while a long task runs: the program
// cannot ask, so it ends at once through its ordered quit. Each row starts
// the whole program in a process of its own (this test run again with
// --run), drives it as a user does until the task is under way, and sends
// the signal from here. Then: the program is gone within moments with code 0,
// no child of it is left, the user's folder holds what it held before the
// task began (no half-written output, no side file or lock, nothing earlier
// changed), the databases are whole, and the next start opens normally.

#include "child_run.h"
#include "e2e_harness.h"
#include "support/child_watch.h"
#include "support/sanitizer_slowdown.h"

#include "account/loginwindow.h"
#include "bgremove/batch_result_preview.h"
#include "bgremove/imagebgremovehomepage.h"
#include "bgremove/imagebgremoveworkingpage.h"
#include "bgremove/single_remove_bg_home_page.h"
#include "eraser/imageboard.h"
#include "eraser/imagepainter.h"
#include "eraser/removeimagemarkpage.h"
#include "shell/settings/runningstate.h"
#include "shell/windows/detailwindow.h"
#include "shell/windows/mainwindow.h"
#include "shell/windows/programquit.h"
#include "shell/windows/titlebar.h"
#include "video/overlay/containerwd.h"
#include "video/pages/removevideomarkpage.h"
#include "video/player/playerwd.h"

#include "platform/terminate_request.h"

#include <QApplication>
#include <QComboBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <csignal>

using namespace e2e;

namespace {

// How long the program may take to end after the signal: a bound for a
// hang, well above the moments the quit path needs even on a loaded machine
// (under a second when quiet, ten at load 36 on eight cores), longer in a
// sanitized build.
constexpr int kEndBoundMs = 30000 * kSanitizerSlowdown;

// ---------------------------------------------------------------------------
// The program's side: one process, one task.

class Driver
{
public:
    explicit Driver(Program& program) : m_program(program) {}

    // Brings the program into the task of row, saying "prepared" once the
    // user's files are in place and "ready" once the task runs.
    bool drive(const QString& row)
    {
        if (row == QLatin1String("next"))
            return true;
        if (row == QLatin1String("video export starting"))
            return videoExport(false);
        if (row == QLatin1String("video export running"))
            return videoExport(true);
        if (row == QLatin1String("erase in flight"))
            return eraseInFlight();
        if (row == QLatin1String("single cut-out"))
            return singleCutout();
        if (row == QLatin1String("batch"))
            return batch();
        if (row == QLatin1String("account request"))
            return accountRequest();
        return fail("no such row");
    }

    QString error() const { return m_error; }

private:
    bool fail(const QString& why)
    {
        m_error = why;
        return false;
    }

    QString folder(const QString& name) const
    {
        const QString path = m_program.filesPath() + QLatin1Char('/') + name;
        QDir().mkpath(path);
        return path;
    }


    bool openThroughDialog(const QString& path)
    {
        auto* open = m_program.findOnPage<QPushButton>("pushButton");
        if (!open)
            return fail("no open button");
        m_program.dialogs().chooseFile(path);
        return click(open) && m_program.dialogs().pendingFiles() == 0;
    }

    static QImage photo(int width, int height, int seed)
    {
        QImage picture(width, height, QImage::Format_RGB32);
        picture.fill(QColor(220, 228, 236));
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(200, 30 + seed * 20, 40));
        painter.drawEllipse(QPoint(width / 2, height / 3), width / 4, width / 4);
        return picture;
    }

    // A clip long enough that its export is still running when the signal
    // comes: right after the click (the encoder is still probed, the first
    // time), or once ffmpeg writes.
    bool videoExport(bool writing)
    {
        const QString videos = folder(QStringLiteral("video"));
        const QString source = videos + QStringLiteral("/clip.mp4");
        if (!runFfmpeg({"-f", "lavfi", "-i", "testsrc2=s=320x240:r=25:d=600", "-c:v", "libx264", "-preset",
                        "ultrafast", "-pix_fmt", "yuv420p", source}))
            return fail("no clip");
        say("prepared");
        if (!m_program.openTool(QStringLiteral("Video Watermark Remover")) || !openThroughDialog(source))
            return fail(m_program.errorString());
        auto* page = m_program.findOnPage<RemoveVideoMarkPage>("removeVideoMarkPage");
        auto* player = page ? page->findChild<PlayerWd*>(QStringLiteral("playerWd")) : nullptr;
        if (!player || !waitFor([player] {
                return !player->probedVideoSize().isEmpty() && player->isMediaLoaded() && player->overlay()->isVisible()
                       && player->overlay()->width() > 100;
            }))
            return fail("the clip did not load");
        ContainerWd* overlay = player->overlay();
        drag(overlay, QPoint(overlay->width() / 2, 10), QPoint(overlay->width() - 10, overlay->height() / 4));
        if (overlay->itemCount() != 1)
            return fail("no region drawn");
        if (!click(m_program.findOnPage<QPushButton>("exportBtn")))
            return fail("no export button");
        if (!waitFor([page] { return page->exporting() && RunningState::instance()->videoRemoveRunning; }))
            return fail("the export did not start");
        const auto written = [videos] {
            const QFileInfoList parts = QDir(videos).entryInfoList({QStringLiteral(".*.part.*")}, QDir::Files | QDir::Hidden);
            return !parts.isEmpty() && parts.first().size() > 0;
        };
        if (writing && !waitFor(written))
            return fail("ffmpeg wrote nothing");
        return true;
    }

    // The erase is sent to the web service, which holds its answer back.
    bool eraseInFlight()
    {
        const QString source = folder(QStringLiteral("eraser")) + QStringLiteral("/photo.png");
        if (!photo(480, 320, 0).save(source))
            return fail("no photo");
        say("prepared");
        if (!m_program.services().delay(QStringLiteral("/api/v1/inpaint"), 120000))
            return fail("the service takes no delay");
        if (!m_program.openTool(QStringLiteral("Erase Now")) || !openThroughDialog(source))
            return fail(m_program.errorString());
        auto* page = m_program.findOnPage<RemoveImageMarkPage>("removeImageMarkPage");
        auto* board = page ? page->findChild<ImageBoard*>(QStringLiteral("imageBoard")) : nullptr;
        if (!board || !waitFor([board] { return board->painter()->isVisible() && board->painter()->width() > 100; }))
            return fail("the photo did not open");
        QTest::mouseClick(page->findChild<QWidget*>(QStringLiteral("mark_wd")), Qt::LeftButton);
        const int w = board->painter()->width();
        const int h = board->painter()->height();
        drag(board->painter(), QPoint(w / 3, h / 6), QPoint(w * 2 / 3, h / 2));
        if (!click(page->findChild<QPushButton*>(QStringLiteral("removeBtn"))))
            return fail("no erase button");
        if (!m_program.services().waitForRequests(QStringLiteral("/api/v1/inpaint"), 1)
            || !RunningState::instance()->imageEraseRunning)
            return fail("the erase was not sent");
        return true;
    }

    ImageBgRemoveWorkingPage* cutoutPage() const { return m_program.work()->imageBgRemovePage(); }

    // A large photo, so the local cut-out takes its time.
    bool singleCutout()
    {
        const QString source = folder(QStringLiteral("single")) + QStringLiteral("/portrait.png");
        if (!photo(4000, 5000, 1).save(source))
            return fail("no photo");
        say("prepared");
        // As the program's "bgremove" start argument does.
        m_program.home()->gotoImageRemoveBgPage(RemoveBg::General);
        m_program.dialogs().chooseFile(source);
        if (!click(cutoutPage()->homePage()->singleHomePage()->findChild<QPushButton*>(QStringLiteral("pushButton"))))
            return fail("no open button");
        if (!waitFor([] { return RunningState::instance()->bgRemoveProcessing; }))
            return fail("the cut-out did not start");
        return true;
    }

    // Some cut-outs done, more to come.
    bool batch()
    {
        const QString pictures = folder(QStringLiteral("batch"));
        QStringList files;
        for (int i = 0; i < 12; ++i) {
            files << pictures + QStringLiteral("/photo %1.png").arg(i);
            if (!photo(1600, 2000, i % 8).save(files.last()))
                return fail("no photo");
        }
        say("prepared");
        m_program.home()->gotoImageRemoveBgPage(RemoveBg::General);
        auto* grid = cutoutPage()->findChild<Batch_result_preview*>(QStringLiteral("batch_result_wd"));
        int done = 0;
        bool all = false;
        QObject::connect(grid, &Batch_result_preview::sCompletedCount, grid, [&done](int count) { done = count; });
        QObject::connect(grid, &Batch_result_preview::sAllComplete, grid, [&all] { all = true; });
        emit cutoutPage()->homePage()->sSelectFiles(files);
        const bool some = waitFor([&] { return done >= 1 || all; });
        QObject::disconnect(grid, nullptr, grid, nullptr);
        if (!some || all)
            return fail(QStringLiteral("the batch did not stop half way (%1 done, all %2)").arg(done).arg(all));
        return true;
    }

    // A login whose answer the service holds back, its window still open.
    bool accountRequest()
    {
        const QString email = QStringLiteral("leaver@example.com");
        const QString password = QStringLiteral("secret-123");
        const QJsonObject account{{QStringLiteral("email"), email}, {QStringLiteral("password"), password}};
        if (!m_program.services().control(QStringLiteral("accounts"), QJsonDocument(account).toJson()))
            return fail("no account");
        say("prepared");
        const QString login = QStringLiteral("/web/v2/login");
        if (!m_program.services().delay(login, 120000))
            return fail("the service takes no delay");
        bool sent = false;
        m_program.dialogs().handle(QStringLiteral("LoginWindow"), [&](QDialog* window) {
            QLineEdit* emailEdit = window->findChild<QComboBox*>(QStringLiteral("loginEmailComboBox"))->lineEdit();
            emailEdit->clear();
            QTest::keyClicks(emailEdit, email);
            auto* passwordEdit = window->findChild<QLineEdit*>(QStringLiteral("loginPwdEdit"));
            passwordEdit->clear();
            QTest::keyClicks(passwordEdit, password);
            click(window->findChild<QPushButton*>(QStringLiteral("loginBtn")));
            sent = m_program.services().waitForRequests(login, 1);
            // The window's own event loop runs until the program ends.
            say(sent ? "ready" : "failed no login request");
        });
        // Returns once the login window has closed.
        click(m_program.home()->titleBar()->findChild<QPushButton*>(QStringLiteral("loginBtn")));
        return sent || fail("the login window did not come");
    }

    Program& m_program;
    QString m_error;
};

int runProgram(int argc, char** argv, const QString& row, const QString& folder)
{
    Environment environment(folder);
    prepareApplication();
    QApplication app(argc, argv);
    int result = 0;
    {
        Program program(environment);
        if (!program.start()) {
            say("failed " + program.errorString().toUtf8());
            return 3;
        }
        // As main() does.
        on_terminate_request(quit_program);
        Driver driver(program);
        // From inside the event loop, as a user's clicks come.
        QTimer::singleShot(0, &app, [&driver, &row] {
            if (driver.drive(row)) {
                say("ready");
            } else {
                say("failed " + driver.error().toUtf8());
                QCoreApplication::exit(4);
            }
        });
        result = app.exec();
        say("quit");
        program.stop();
    }
    return result;
}

} // namespace

class TestE2eTerminate : public QObject
{
    Q_OBJECT

private slots:
    void endedWhileWorking_data();
    void endedWhileWorking();
};

void TestE2eTerminate::endedWhileWorking_data()
{
    QTest::addColumn<QString>("row");
    for (const char* row : {"batch", "single cut-out", "erase in flight", "video export starting",
                            "video export running", "account request"})
        QTest::newRow(row) << QString::fromLatin1(row);
}

void TestE2eTerminate::endedWhileWorking()
{
    QFETCH(QString, row);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString home = folder.path() + QStringLiteral("/it's home");

    QMap<QString, QByteArray> before;
    QList<qint64> children;
    {
        Run run(row, folder.path());
        QVERIFY2(run.waitFor("prepared"), run.said().constData());
        before = userFiles(home);
        QVERIFY2(run.waitFor("ready"), run.said().constData());
        children = child_watch::descendants(run.pid());

        QElapsedTimer clock;
        clock.start();
        ::kill(pid_t(run.pid()), SIGTERM);
        QVERIFY2(run.process().waitForFinished(kEndBoundMs), "the program did not end");
        qInfo("ended %lld ms after the signal", static_cast<long long>(clock.elapsed()));
        QVERIFY2(run.process().exitStatus() == QProcess::NormalExit, crashReports(home).constData());
        QCOMPARE(run.process().exitCode(), 0);
        QVERIFY(run.waitFor("quit") || run.said().contains("quit"));
    }
    for (qint64 child : children)
        QVERIFY2(child_watch::isGone(child), qPrintable(QStringLiteral("%1 (%2) still runs").arg(child).arg(child_watch::command(child))));
    // Nothing half-written, nothing earlier touched.
    const QStringList changed = changedFiles(before, userFiles(home));
    QVERIFY2(changed.isEmpty(), qPrintable(changed.join(QLatin1String(", "))));
    const QStringList databases = databasesBelow(home);
    QVERIFY(!databases.isEmpty());
    for (const QString& database : databases)
        QVERIFY2(integrity(database) == QLatin1String("ok"), qPrintable(database + QLatin1String(": ") + integrity(database)));

    // The next start opens normally and leaves the user's files as they are.
    Run next(QStringLiteral("next"), folder.path());
    QVERIFY2(next.waitFor("ready"), next.said().constData());
    ::kill(pid_t(next.pid()), SIGTERM);
    QVERIFY(next.process().waitForFinished(kEndBoundMs));
    QCOMPARE(next.process().exitCode(), 0);
    QCOMPARE(userFiles(home), before);
}

int main(int argc, char** argv)
{
    if (argc == 4 && qstrcmp(argv[1], "--run") == 0) {
        int programArgc = 1;
        return runProgram(programArgc, argv, QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    }
    QCoreApplication app(argc, argv);
    TestE2eTerminate test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_e2e_terminate.moc"
