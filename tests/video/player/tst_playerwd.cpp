// The player panel offscreen, over the real libmpv with null outputs: the
// overlay fit, the time texts, the buttons, the pending-seek rules, the probe
// and its usage event.

#include "video/player/playerwd.h"
#include "video/player/clickableslider.h"
#include <QLabel>
#include <QPushButton>
#include "video/overlay/containerwd.h"
#include "video/overlay/tcontainer.h"
#include "analytics/ganalytics.h"
#include "platform/child_process.h"
#include "services_fixture.h"
#include "../export/clips.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QMouseEvent>
#include <QJsonArray>
#include <QTimer>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// Tests PlayerWd over the shared MPVPlayer: its overlay geometry, its seek handling and the
// background probe that supplies a video's size and duration. This class reaches the panel's
// private fields and slots, so a test can set a position or drag the slider without playing
// anything. Each test gets a new window and panel with a video area of 1000 x 700, which the
// expected rectangles are worked out from. openFile returns before the probe has answered, so the
// tests wait for sVideoInfoLoaded or poll for the probed values.
class PlayerWdTestAccess
{
public:
    static void setVideoSize(PlayerWd* panel, QSize size) { panel->videoSize = size; }
    static void fit(PlayerWd* panel) { panel->fitVideoArea(); }
    static void setDuration(PlayerWd* panel, qint64 ms) { panel->duration = ms; }
    static void setPosition(PlayerWd* panel, qint64 ms) { panel->position = ms; }
    static qint64 pendingSeek(PlayerWd* panel) { return panel->pendingSeek; }
    // Calls a slider slot by name. A negative argument stands for none, so a negative position
    // cannot be passed. Q_ARG matches the type by its spelling, so int64_t has to be written as in
    // the slot's declaration.
    static void slider(PlayerWd* panel, const char* slot, qint64 arg = -1)
    {
        if (arg < 0)
            QMetaObject::invokeMethod(panel, slot, Qt::DirectConnection);
        else
            QMetaObject::invokeMethod(panel, slot, Qt::DirectConnection, Q_ARG(int64_t, arg));
    }
};

// Positions the panel passed to its slider, leaving out the zeros the shared
// player may still report from an earlier case.
static QList<qint64> reported(const QSignalSpy& spy)
{
    // With the zeros dropped, a test that expects a jump to 0 has to read the spy itself, as
    // backAndForwardSteps does.
    QList<qint64> values;
    for (const QList<QVariant>& args : spy)
        if (args.at(0).value<int64_t>() != 0)
            values << args.at(0).value<int64_t>();
    return values;
}

class TestPlayerWd : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void fit_data();
    void fit();
    void zeroAreaNoFit();
    void playTime_data();
    void playTime();
    void backForwardGuardAtZero();
    void backAndForwardSteps();
    void forwardSeekHoldsTheSlider();
    void backwardSeekWindow();
    void staleSeekReleased();
    void openProbesAndReports();
    void rotatedClipFitsTurned();
    void failedProbeKeepsZero_data();
    void failedProbeKeepsZero();
    void notAVideoDropped();
    void failedProbeIsToldOnceReadable();
    void probeLeavesTheLoopRunning();
    void laterPickWins();
    void closedWhileProbing();
    void marksMadeWhileProbing_data();
    void marksMadeWhileProbing();

private:
    QRect overlayInArea() const
    {
        // Turns the overlay's position into one relative to the video area, which works because
        // both are placed in the same parent's coordinates.
        return m_panel->overlay()->geometry().translated(-m_panel->videoArea()->pos());
    }
    QString openClip(const QString& name, const QStringList& extra = {});
    // The texts of the tips the panel shows from now on, each closed once read.
    const QStringList& catchToasts();

    ServicesFixture m_services;
    // Filled by the sweep timer, and handed out by reference from catchToasts.
    QStringList m_toasts;
    QTimer m_toastSweep;
    QTemporaryDir m_dir;
    QWidget* m_window = nullptr;
    PlayerWd* m_panel = nullptr;
};

void TestPlayerWd::initTestCase()
{
    // Has to be set before the first panel or instance() call creates the shared player.
    MPVPlayer::setNullOutputForTests(true);
    QVERIFY2(m_services.start(), qPrintable(m_services.errorString()));
    GAnalytics* ga = GAnalytics::instance();
    ga->setClientID("client-7");
    ga->setMeasurementId("G-TEST000001");
    ga->setApiSecret("video-test-secret-1234");
    ga->setSendInterval(50);
    // Enabled last, when the identifiers and the interval are in place.
    ga->enable(true);
}

void TestPlayerWd::init()
{
    m_window = new QWidget;
    m_window->resize(1100, 900);
    m_panel = new PlayerWd(m_window);
    m_panel->setGeometry(0, 0, 1100, 900);
    m_panel->videoArea()->setFixedSize(1000, 700);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    // The layout applies the fixed size later, and fits made before that would use other numbers.
    QTRY_COMPARE(m_panel->videoArea()->size(), QSize(1000, 700));
}

void TestPlayerWd::cleanup()
{
    // The sweep looks through m_window, so it has to stop before the window is deleted.
    m_toastSweep.stop();
    // The player outlives the panel; a video left running would report positions into the next
    // test.
    m_panel->stopVideo();
    // The panel is a child of the window and goes with it.
    delete m_window;
    m_window = nullptr;
    m_panel = nullptr;
}

// Makes the 65 s clip on first use and reuses it for the rest of the run. The file name alone
// decides whether it exists already, so a clip with other extra options needs a name of its own.
QString TestPlayerWd::openClip(const QString& name, const QStringList& extra)
{
    const QString path = m_dir.filePath(name);
    if (!QFileInfo::exists(path))
        clips::ffmpeg(QStringList{"-f", "lavfi", "-i", "testsrc=size=320x240:rate=10:duration=65", "-c:v",
                                  "libx264", "-preset", "ultrafast", "-crf", "45", "-pix_fmt", "yuv420p"}
                      + extra + QStringList{path});
    return path;
}

void TestPlayerWd::fit_data()
{
    QTest::addColumn<QSize>("video");
    QTest::addColumn<QRect>("overlay");
    // The width limits: 1000 / 1920 * 1080 = 562.5, cut to 562, and (700 - 562) / 2 = 69 is left
    // above.
    QTest::newRow("landscape") << QSize(1920, 1080) << QRect(0, 69, 1000, 562);
    // The height limits: 700 / 1920 * 1080 = 393.75, cut to 393, and (1000 - 393) / 2 = 303.5, cut
    // to 303, is left at the side.
    QTest::newRow("portrait") << QSize(1080, 1920) << QRect(303, 0, 393, 700);
}

void TestPlayerWd::fit()
{
    QFETCH(QSize, video);
    QFETCH(QRect, overlay);
    PlayerWdTestAccess::setVideoSize(m_panel, video);
    PlayerWdTestAccess::fit(m_panel);
    QCOMPARE(overlayInArea(), overlay);
}

void TestPlayerWd::zeroAreaNoFit()
{
    const QRect before = m_panel->overlay()->geometry();
    PlayerWdTestAccess::setVideoSize(m_panel, QSize(1920, 1080));
    m_panel->videoArea()->setFixedSize(0, 0);
    QTRY_COMPARE(m_panel->videoArea()->size(), QSize(0, 0));
    QTest::qWait(100); // the panel's own delayed refit has run
    PlayerWdTestAccess::fit(m_panel);
    // A fit into an empty area would shrink the overlay to nothing; the last good geometry has to
    // stay instead.
    QCOMPARE(m_panel->overlay()->geometry(), before);
}

void TestPlayerWd::playTime_data()
{
    QTest::addColumn<qint64>("seconds");
    QTest::addColumn<QString>("text");
    QTest::newRow("65 s") << qint64(65) << "00:01:05";
    QTest::newRow("zero") << qint64(0) << "00:00:00";
    // Hours do not wrap at a day and may take more than two digits: 360000 / 3600 = 100.
    QTest::newRow("100 h") << qint64(360000) << "100:00:00";
    QTest::newRow("one less than a day") << qint64(86399) << "23:59:59";
}

void TestPlayerWd::playTime()
{
    QFETCH(qint64, seconds);
    QFETCH(QString, text);
    QCOMPARE(PlayerWd::format_play_time(seconds), text);
}

void TestPlayerWd::backForwardGuardAtZero()
{
    QSignalSpy slider(m_panel, &PlayerWd::sSetSliderPosition);
    m_panel->playPauseBtn()->setChecked(false);
    QTest::mouseClick(m_panel->fbBtn(), Qt::LeftButton);
    QTest::mouseClick(m_panel->ffBtn(), Qt::LeftButton);
    // No file is open, so the duration and position are 0 and neither button may move the slider.
    QCOMPARE(slider.count(), 0);
}

void TestPlayerWd::backAndForwardSteps()
{
    QSignalSpy slider(m_panel, &PlayerWd::sSetSliderPosition);
    PlayerWdTestAccess::setDuration(m_panel, 60000);
    PlayerWdTestAccess::setPosition(m_panel, 3000);
    QTest::mouseClick(m_panel->fbBtn(), Qt::LeftButton);
    QCOMPARE(slider.count(), 1);
    // A step back from 3000 stops at 0 and does not go negative; the step forward from 57000 stops
    // at the duration, 60000, in the same way.
    QCOMPARE(slider.last().at(0).value<int64_t>(), int64_t(0));
    PlayerWdTestAccess::setPosition(m_panel, 57000);
    QTest::mouseClick(m_panel->ffBtn(), Qt::LeftButton);
    // Looks for the value among all reports, since the shared player may add some of its own.
    QVERIFY(reported(slider).contains(60000));
}

void TestPlayerWd::forwardSeekHoldsTheSlider()
{
    MPVPlayer* player = MPVPlayer::instance();
    QSignalSpy slider(m_panel, &PlayerWd::sSetSliderPosition);
    // Emitting the player's signal by hand puts exact positions in front of the panel, with no
    // video running.
    emit player->positionChanged(10000);
    QCOMPARE(reported(slider), (QList<qint64>{10000}));
    PlayerWdTestAccess::slider(m_panel, "onVideoSliderPressed");
    PlayerWdTestAccess::slider(m_panel, "onVideoSliderMoved", 60000);
    // The release starts the seek to the last moved value and leaves it pending at 60000.
    PlayerWdTestAccess::slider(m_panel, "onVideoSliderReleased");
    slider.clear();
    emit player->positionChanged(10100);
    emit player->positionChanged(59000);
    // Both positions lie before the target, so they are from before the seek took effect. Passing
    // them on would make the handle jump back.
    QCOMPARE(reported(slider), QList<qint64>());
    emit player->positionChanged(60000);
    QCOMPARE(reported(slider), (QList<qint64>{60000}));
    // -1 means no seek is pending; from here on reports go straight to the slider.
    QCOMPARE(PlayerWdTestAccess::pendingSeek(m_panel), -1);
    emit player->positionChanged(60100);
    QCOMPARE(reported(slider), (QList<qint64>{60000, 60100}));
}

void TestPlayerWd::backwardSeekWindow()
{
    MPVPlayer* player = MPVPlayer::instance();
    QSignalSpy slider(m_panel, &PlayerWd::sSetSliderPosition);
    // Sets the position the seek starts from. With the target of 10000 below it, this is a
    // backward seek, which is released by other rules than a forward one.
    emit player->positionChanged(60000);
    PlayerWdTestAccess::slider(m_panel, "onVideoSliderPressed");
    PlayerWdTestAccess::slider(m_panel, "onVideoSliderMoved", 10000);
    PlayerWdTestAccess::slider(m_panel, "onVideoSliderReleased");
    slider.clear();
    emit player->positionChanged(60100); // stale, from before the seek
    emit player->positionChanged(10000); // too early to trust
    emit player->positionChanged(10300); // past the window
    // After a backward seek an old position is larger than the target, so "at or past the target"
    // cannot decide. Only a report a little after the target counts: 10120 is taken, while 10000
    // and 10300 are not.
    QCOMPARE(reported(slider), QList<qint64>());
    emit player->positionChanged(10120);
    QCOMPARE(reported(slider), (QList<qint64>{10120}));
}

void TestPlayerWd::staleSeekReleased()
{
    MPVPlayer* player = MPVPlayer::instance();
    QSignalSpy slider(m_panel, &PlayerWd::sSetSliderPosition);
    emit player->positionChanged(60000);
    PlayerWdTestAccess::slider(m_panel, "onVideoSliderPressed");
    PlayerWdTestAccess::slider(m_panel, "onVideoSliderMoved", 10000);
    PlayerWdTestAccess::slider(m_panel, "onVideoSliderReleased");
    slider.clear();
    // Lies past the window of a backward seek to 10000, so it is held back at first.
    emit player->positionChanged(10500);
    QCOMPARE(reported(slider), QList<qint64>());
    // A pending seek lapses with time. Without that, a player that never reports inside the window
    // would leave the slider stuck; after the wait even 10600 is passed on.
    QTest::qWait(1100);
    emit player->positionChanged(10600);
    QCOMPARE(reported(slider), (QList<qint64>{10600}));
}

void TestPlayerWd::openProbesAndReports()
{
    const QString clip = openClip("clip.mp4");
    // Clears earlier requests, so that the usage event found below comes from this test.
    QVERIFY(m_services.reset());
    QSignalSpy count(m_panel, &PlayerWd::sWidgetCount);
    m_panel->addRegion(); // nothing without a picture size
    QCOMPARE(m_panel->itemCount(), 0);
    m_panel->openFile(clip);
    // The name is set at once, while the size and duration wait for the probe.
    QCOMPARE(m_panel->fileName, clip);
    m_panel->loadPaused();
    QVERIFY(m_panel->isMediaLoaded());
    QTRY_COMPARE(m_panel->probedVideoSize(), QSize(320, 240));
    QCOMPARE(m_panel->durationMillis(), 65000);
    // The height limits: 700 / 240 * 320 = 933.3, cut to 933, with (1000 - 933) / 2 = 33.5, cut to
    // 33, at the left.
    QCOMPARE(overlayInArea(), QRect(33, 0, 933, 700));
    QCOMPARE(m_panel->overlay()->sourceWidth, 320);
    QCOMPARE(m_panel->playSlider()->maximum(), 65000);
    QVERIFY(!m_panel->playPauseBtn()->isChecked());
    QTRY_COMPARE(MPVPlayer::instance()->currentMedia(), clip);
    // The time label follows this signal, so it can be checked without playing to the end.
    emit m_panel->sSetSliderPosition(65000);
    QCOMPARE(m_panel->durationLabel()->text(), QStringLiteral("00:01:05/00:01:05"));

    m_panel->addRegion();
    QCOMPARE(m_panel->regionRects().size(), 1);
    // A new file empties the overlay.
    m_panel->openFile(clip);
    // Checked without waiting: the items go in openFile itself, not when the new probe answers.
    QCOMPARE(m_panel->itemCount(), 0);
    QCOMPARE(count.last().at(0).toInt(), 0);

    QVERIFY(m_services.waitForRequests("/mp/collect", 1, 60000));
    // A request can hold several events and the import need not be in the first one, so the names
    // are gathered from all requests.
    QStringList names;
    for (const QJsonObject& request : m_services.requests("/mp/collect")) {
        const QJsonObject body = QJsonDocument::fromJson(request.value("body").toString().toUtf8()).object();
        for (const QJsonValue& event : body.value("events").toArray())
            names << event.toObject().value("name").toString();
    }
    QVERIFY2(names.contains("G_import_MP4"), qPrintable(names.join(',')));
}

void TestPlayerWd::rotatedClipFitsTurned()
{
    const QString path = m_dir.filePath("turned.mp4");
    QVERIFY(clips::ffmpeg({"-f", "lavfi", "-i", "testsrc=size=320x240:rate=5:duration=1", "-pix_fmt", "yuv420p",
                           path}));
    QVERIFY(clips::turnQuarter(path));
    m_panel->openFile(path);
    // The stored frames are 320 x 240; the probe has to apply the quarter turn and swap the sides.
    QTRY_COMPARE(m_panel->probedVideoSize(), QSize(240, 320));
    QCOMPARE(m_panel->overlay()->sourceWidth, 240);
    QCOMPARE(m_panel->overlay()->sourceHeight, 320);
    // 700 / 320 * 240 = 525, with (1000 - 525) / 2 = 237.5, cut to 237, at the left.
    QCOMPARE(overlayInArea(), QRect(237, 0, 525, 700));
}

void TestPlayerWd::failedProbeKeepsZero_data()
{
    QTest::addColumn<bool>("goodFirst");
    QTest::newRow("fresh panel") << false;
    // The second row shows that the size of a good video does not survive a failed probe after it.
    QTest::newRow("after a good probe") << true;
}

void TestPlayerWd::failedProbeKeepsZero()
{
    QFETCH(bool, goodFirst);
    QSignalSpy probed(m_panel, &PlayerWd::sVideoInfoLoaded);
    if (goodFirst) {
        m_panel->openFile(openClip("clip.mp4"));
        // wait() returns true only for a signal that comes after it is called, which holds because
        // openFile leaves the probe running.
        QVERIFY(probed.wait());
        QCOMPARE(m_panel->probedVideoSize(), QSize(320, 240));
        // Makes entry 0 below the report for the broken file.
        probed.clear();
    }
    const QString fake = m_dir.filePath("fake.mp4");
    QFile file(fake);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("no video here");
    file.close();
    m_panel->openFile(fake);
    QVERIFY(probed.wait());
    QCOMPARE(probed.at(0).at(0).toBool(), false);
    QCOMPARE(m_panel->probedVideoSize(), QSize(0, 0));
    QCOMPARE(m_panel->durationMillis(), 0);
    QCOMPARE(m_panel->probedDurationMillis(), 0);
    // Nothing of the earlier video's size is left to place items on.
    m_panel->addRegion();
    m_panel->addTextItem();
    QCOMPARE(m_panel->itemCount(), 0);
    QCOMPARE(m_panel->overlay()->sourceWidth, 0);
    QCOMPARE(m_panel->overlay()->sourceHeight, 0);
}

void TestPlayerWd::notAVideoDropped()
{
    const QString text = m_dir.filePath("notes.txt");
    QFile file(text);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("hello");
    file.close();
    // Has to start before the slot is called: the tip keeps that call busy until the sweep has
    // read and closed it. That is also why the text can be compared right afterwards.
    const QStringList& toasts = catchToasts();
    QMetaObject::invokeMethod(m_panel, "onContainerOpenFile", Qt::DirectConnection, Q_ARG(QString, text));
    QCOMPARE(toasts, QStringList{"The format is not supported."});
    QVERIFY(m_panel->fileName.isEmpty());
}

// A video ffmpeg reads but whose size the probe cannot tell: said once the
// file is known to be readable (a refused file has a message of its own).
void TestPlayerWd::failedProbeIsToldOnceReadable()
{
    const QStringList& toasts = catchToasts();
    const QString fake = m_dir.filePath("unprobed.mp4");
    QFile file(fake);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("no video here");
    file.close();
    QSignalSpy probed(m_panel, &PlayerWd::sVideoInfoLoaded);
    m_panel->openFile(fake);
    QVERIFY(probed.wait());
    // Gives the 10 ms sweep several turns, so a tip shown too early would be found.
    QTest::qWait(50);
    QVERIFY(toasts.isEmpty());
    m_panel->confirmReadable();
    QTRY_COMPARE(toasts, QStringList{PlayerWd::unreadableVideoText()});
    // Once is enough.
    m_panel->confirmReadable();
    QTest::qWait(50);
    QCOMPARE(toasts.size(), 1);
}

const QStringList& TestPlayerWd::catchToasts()
{
    m_toasts.clear();
    // Removes the handler of an earlier call; with two connected, a text could be collected twice.
    m_toastSweep.disconnect();
    connect(&m_toastSweep, &QTimer::timeout, this, [this] {
        for (QDialog* dialog : m_window->findChildren<QDialog*>()) {
            // A closed dialog can remain a child of the window for a while, and its text must not
            // be read again.
            if (!dialog->isVisible())
                continue;
            for (QLabel* label : dialog->findChildren<QLabel*>())
                if (!label->text().isEmpty())
                    m_toasts << label->text();
            dialog->close();
        }
    });
    m_toastSweep.start(10);
    // The list goes on filling after the return, so callers keep the reference; a copy would stay
    // empty.
    return m_toasts;
}

void TestPlayerWd::probeLeavesTheLoopRunning()
{
    const QString clip = openClip("clip.mp4");
    QSignalSpy probed(m_panel, &PlayerWd::sVideoInfoLoaded);
    // Starts at -1, so that a 0 later proves both that the timer ran and that no probe had
    // finished by then.
    int probesAtNextTurn = -1;
    m_panel->openFile(clip);
    // The window keeps answering while ffprobe reads the file.
    QTimer::singleShot(0, this, [&] { probesAtNextTurn = probed.count(); });
    // The timer fires inside this wait, while the locals its lambda refers to still exist.
    QVERIFY(probed.wait());
    QCOMPARE(probesAtNextTurn, 0);
    QCOMPARE(probed.at(0).at(0).toBool(), true);
    QCOMPARE(m_panel->probedVideoSize(), QSize(320, 240));
}

void TestPlayerWd::laterPickWins()
{
    const QString first = openClip("clip.mp4");
    const QString second = m_dir.filePath("small.mp4");
    QVERIFY(clips::ffmpeg({"-f", "lavfi", "-i", "testsrc=size=160x90:rate=5:duration=2", "-pix_fmt", "yuv420p",
                           second}));
    QSignalSpy probed(m_panel, &PlayerWd::sVideoInfoLoaded);
    m_panel->openFile(first);
    m_panel->openFile(second);
    // The first report to arrive must already be the second file's.
    QVERIFY(probed.wait());
    QCOMPARE(m_panel->fileName, second);
    QCOMPARE(m_panel->probedVideoSize(), QSize(160, 90));
    QCOMPARE(m_panel->overlay()->sourceWidth, 160);
    QCOMPARE(m_panel->durationMillis(), 2000);
    // The first file's probe was dropped: no second report follows.
    QTRY_VERIFY(platform::running_child_processes().isEmpty());
    // Delivers anything the ended processes left queued, so that a late report would still be
    // counted.
    QCoreApplication::processEvents();
    QCOMPARE(probed.count(), 1);
    QCOMPARE(m_panel->probedVideoSize(), QSize(160, 90));
}

void TestPlayerWd::closedWhileProbing()
{
    const QString clip = openClip("clip.mp4");
    // An ffprobe that would not answer for a long time comes first on the path.
    QDir tools(m_dir.filePath("slow-tools"));
    QVERIFY(tools.mkpath("."));
    QFile slow(tools.filePath("ffprobe"));
    QVERIFY(slow.open(QIODevice::WriteOnly));
    // exec replaces the shell with sleep, so ending the child process ends the sleep too and
    // leaves nothing behind.
    slow.write("#!/bin/sh\nexec sleep 300\n");
    slow.close();
    QVERIFY(slow.setPermissions(slow.permissions() | QFileDevice::ExeOwner));
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(tools.path()) + ':' + path);
    m_panel->openFile(clip);
    // Restored at once, so the slow script is found only by a lookup made inside openFile, and
    // later tools run as usual.
    qputenv("PATH", path);
    QTRY_VERIFY(!platform::running_child_processes().isEmpty());
    delete m_window;
    // cleanup calls stopVideo on the panel and deletes the window, so both need live objects
    // again.
    m_window = new QWidget;
    m_panel = new PlayerWd(m_window);
    // The panel's ffprobe went with it.
    QTRY_VERIFY(platform::running_child_processes().isEmpty());
}

void TestPlayerWd::marksMadeWhileProbing_data()
{
    // The 320 x 240 clip fits the 1000 x 700 area at x 33, 700 / 240 screen
    // pixels per video pixel; points are in the area, the region in video pixels.
    QTest::addColumn<bool>("readable");
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QRect>("region");
    // (325 - 33) / 2.917 = 100 and 146 / 2.917 = 50; the release at (616, 437) gives 200 and 150,
    // so the region is 100 x 100.
    QTest::newRow("on the picture") << true << QPoint(325, 146) << QPoint(616, 437) << QRect(100, 50, 100, 100);
    // Drawn wholly left of the picture, which begins at x = 33, so the region is moved in to the
    // left edge, 0. Its top stays where it was drawn: 300 / 2.917 = 103.
    QTest::newRow("on the bar beside it") << true << QPoint(5, 300) << QPoint(25, 340) << QRect(0, 103, 17, 14);
    // The region column is not used here, as the test returns before it compares one.
    QTest::newRow("the probe fails") << false << QPoint(325, 146) << QPoint(616, 437) << QRect();
}

void TestPlayerWd::marksMadeWhileProbing()
{
    QFETCH(bool, readable);
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(QRect, region);
    QString path = openClip("clip.mp4");
    if (!readable) {
        path = m_dir.filePath("fake.mp4");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("no video here");
    }
    QSignalSpy probed(m_panel, &PlayerWd::sVideoInfoLoaded);
    m_panel->openFile(path);
    m_panel->loadPaused();
    // A region drawn and a text asked for before ffprobe has answered.
    ContainerWd* overlay = m_panel->overlay();
    // Goes through global coordinates because the overlay need not cover the picture yet. The
    // points are worked out once, before the answer of the probe moves the overlay.
    auto onOverlay = [&](QPoint inArea) { return overlay->mapFromGlobal(m_panel->videoArea()->mapToGlobal(inArea)); };
    const QPoint press = onOverlay(from);
    const QPoint release = onOverlay(to);
    QTest::mousePress(overlay, Qt::LeftButton, Qt::NoModifier, press);
    // Four even steps, the last one exactly on the release point, so the drag is seen as movement
    // and not as a single jump.
    for (int i = 1; i <= 4; ++i) {
        QMouseEvent move(QEvent::MouseMove, press + (release - press) * i / 4, Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(overlay, &move);
    }
    QTest::mouseRelease(overlay, Qt::LeftButton, Qt::NoModifier, release);
    m_panel->addTextItem();
    // Makes sure both marks really were made before the probe answered; otherwise the test would
    // prove nothing.
    QCOMPARE(probed.count(), 0);
    // The drawn region stays outlined while it waits.
    const QPoint onOutline = press + QPoint(10, 0);
    QCOMPARE(QColor(overlay->grab().toImage().pixel(onOutline)), QColor(165, 165, 165));

    QVERIFY(probed.wait());
    QCOMPARE(probed.at(0).at(0).toBool(), readable);
    if (!readable) {
        // No picture: nothing is placed and the outline goes.
        QCOMPARE(m_panel->itemCount(), 0);
        QVERIFY(QColor(overlay->grab().toImage().pixel(onOutline)) != QColor(165, 165, 165));
        return;
    }
    // The waiting region and the waiting text are both placed once the size is known.
    QCOMPARE(m_panel->itemCount(), 2);
    // Shown on the picture, and exported where it is shown.
    QVERIFY(overlay->rect().contains(overlay->itemList().first()->geometry().center()));
    const QRect placed = m_panel->regionRects().first();
    // Each edge may be off by 2 video pixels, since the region is rounded on its way between
    // screen and video pixels.
    QVERIFY2(qAbs(placed.left() - region.left()) <= 2 && qAbs(placed.top() - region.top()) <= 2
                 && qAbs(placed.right() - region.right()) <= 2 && qAbs(placed.bottom() - region.bottom()) <= 2,
             qPrintable(QStringLiteral("%1,%2 %3x%4").arg(placed.x()).arg(placed.y()).arg(placed.width())
                            .arg(placed.height())));
}

QTEST_MAIN(TestPlayerWd)
#include "tst_playerwd.moc"
