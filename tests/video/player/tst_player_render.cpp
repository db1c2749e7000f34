// The shared player on a real X server with Mesa's OpenGL: it draws the
// video's frames, and comes back after "quit".

#include "video/player/mpvplayer.h"
#include "video/player/playerwd.h"
#include "video/player/clickableslider.h"
#include <QLabel>
#include <QPushButton>
#include "../export/clips.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// Plays a generated clip in a PlayerWd inside an exposed window and reads the player's framebuffer
// to see whether a picture was drawn. The clip is made once in initTestCase. Both tests build
// their own window and panel but use the one player from MPVPlayer::instance(), which the second
// test shuts down and brings back by opening a file.
class TestPlayerRender : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void drawsTheFirstFrame();
    void quitThenPlaysAgain();

private:
    static int litPixels(const QImage& image);
    QTemporaryDir m_dir;
    QString m_clip;
};

void TestPlayerRender::initTestCase()
{
    m_clip = m_dir.filePath("pattern.mp4");
    QVERIFY(clips::ffmpeg({"-f", "lavfi", "-i", "testsrc=size=320x240:rate=25:duration=3", "-pix_fmt", "yuv420p",
                           m_clip}));
}

// Samples every fourth pixel in both directions, so one count stands for about 16 pixels. A black
// surface gives 0, and the 100 asked for by the tests means roughly 1600 lit pixels.
int TestPlayerRender::litPixels(const QImage& image)
{
    int lit = 0;
    for (int y = 0; y < image.height(); y += 4)
        for (int x = 0; x < image.width(); x += 4)
            lit += qGray(image.pixel(x, y)) > 40 ? 1 : 0;
    return lit;
}

void TestPlayerRender::drawsTheFirstFrame()
{
    QWidget window;
    window.resize(640, 560);
    auto* panel = new PlayerWd(&window);
    panel->setGeometry(window.rect());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    MPVPlayer* player = MPVPlayer::instance();
    QTRY_VERIFY_WITH_TIMEOUT(player->isVisible(), 60000);
    panel->openFile(m_clip);
    panel->loadPaused();
    QTRY_COMPARE_WITH_TIMEOUT(player->currentMedia(), m_clip, 60000);
    // The media is set before its first frame is drawn, so the framebuffer is grabbed again until
    // a picture appears.
    QTRY_VERIFY_WITH_TIMEOUT(litPixels(player->grabFramebuffer()) > 100, 60000);
    window.grab().save(QDir::temp().filePath("vantorix_player_panel.png"));
}

void TestPlayerRender::quitThenPlaysAgain()
{
    QWidget window;
    window.resize(640, 560);
    auto* panel = new PlayerWd(&window);
    panel->setGeometry(window.rect());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    MPVPlayer* player = MPVPlayer::instance();
    panel->quitPlay();
    // quitPlay only asks the core to end; the player is shut down once the core's event has been
    // handled.
    QTRY_VERIFY_WITH_TIMEOUT(player->isShutDown(), 60000);
    QVERIFY(player->isHidden());
    panel->openFile(m_clip); // makes the core again
    QVERIFY(!player->isShutDown());
    QVERIFY(player->hasCore());
    panel->loadPaused();
    QTRY_COMPARE_WITH_TIMEOUT(player->currentMedia(), m_clip, 60000);
    // Set up before the click, so that no early report is missed. A position above 200 ms shows
    // that the clip runs and does not just show its first frame.
    QSignalSpy position(player, &MPVPlayer::positionChanged);
    QTest::mouseClick(panel->playPauseBtn(), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!position.isEmpty() && position.last().at(0).toInt() > 200, 60000);
    QTRY_VERIFY_WITH_TIMEOUT(litPixels(player->grabFramebuffer()) > 100, 60000);
}

QTEST_MAIN(TestPlayerRender)
#include "tst_player_render.moc"
