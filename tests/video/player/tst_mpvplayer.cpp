// The player's slot table, state rules and event dispatch over a recording
// core, and the real libmpv with null outputs on a generated clip.

#include "video/player/mpvplayer.h"
#include "fakempvcore.h"
#include "../export/clips.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// Drives an MPVPlayer whose core is a FakeMpvCore: calls on the player end up as options,
// properties and commands in a log, and events queued in the core come back as signals and state
// changes. init builds a new player for each test and cleanup deletes it, so a test starts from a
// stopped player and an empty log apart from what construction wrote. deliver and deliverEvent are
// the way in for events. Only the last test uses the real libmpv, where answers arrive later and
// have to be waited for.
class TestMpvPlayer : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void volumeClamped_data();
    void volumeClamped();
    void absoluteSeek();
    void relativeSeekReadsPosition();
    void speedNeverNegative();
    void setMediaAppliesVolumeAndMute();
    void failedLoadChangesNothing();
    void sameStateDoesNothing();
    void stopAndQuit();
    void pauseReports();
    void eofReached();
    void wrongFormatIgnored();
    void durationPositionSpeedVolumeMute();
    void endOfFileReadsPosition();
    void shutDownAndEnsureContext();
    void coreThatCannotStart();
    void noTerminalOutput();
    void realCoreWithNullOutputs();

private:
    void deliver(const char* name, mpv_format format, void* data);
    void deliverEvent(mpv_event_id id);

    // Lives outside the core, so it can still be read after the player has let its core go.
    FakeMpvLog m_log;
    // Borrowed: the player owns the core, so this pointer is good only as long as the player keeps
    // that core.
    FakeMpvCore* m_core = nullptr;
    MPVPlayer* m_player = nullptr;
};

void TestMpvPlayer::init()
{
    // Reset in place before the core is built, because the core is given this object's address.
    m_log = FakeMpvLog();
    auto core = std::make_unique<FakeMpvCore>(&m_log);
    // The raw pointer has to be taken before the move empties the unique_ptr.
    m_core = core.get();
    m_player = new MPVPlayer(nullptr, std::move(core));
}

void TestMpvPlayer::cleanup()
{
    delete m_player;
    m_player = nullptr;
}

// The options were set while init built the player, so the test itself calls nothing.
void TestMpvPlayer::noTerminalOutput()
{
    // The player draws into our window: its status line has no terminal to go to.
    QVERIFY(m_log.options.contains(qMakePair(QStringLiteral("vo"), QStringLiteral("libmpv"))));
    QVERIFY(m_log.options.contains(qMakePair(QStringLiteral("terminal"), QStringLiteral("no"))));
    QVERIFY(!m_log.options.contains(qMakePair(QStringLiteral("terminal"), QStringLiteral("yes"))));
}

// Queues one property change and has the player handle it before returning. The data pointer must
// point to the type that belongs to the format: an int for a flag, a double, or an int64_t.
// wrongFormatIgnored passes formats the player does not expect for a name.
void TestMpvPlayer::deliver(const char* name, mpv_format format, void* data)
{
    // The event holds only a pointer to this, so static storage keeps it valid beyond the call;
    // the next call overwrites it.
    static mpv_event_property prop;
    prop = mpv_event_property{name, format, data};
    mpv_event event{};
    event.event_id = MPV_EVENT_PROPERTY_CHANGE;
    event.data = &prop;
    m_core->queue(event);
    // A direct connection runs the slot inside this call, so a test can check signals and state
    // right after deliver.
    QMetaObject::invokeMethod(m_player, "on_mpv_events", Qt::DirectConnection);
}

void TestMpvPlayer::deliverEvent(mpv_event_id id)
{
    mpv_event event{};
    event.event_id = id;
    m_core->queue(event);
    QMetaObject::invokeMethod(m_player, "on_mpv_events", Qt::DirectConnection);
}

void TestMpvPlayer::volumeClamped_data()
{
    // The level is held between 0 and 130: 200 is sent as 130 and -5 as 0.
    QTest::addColumn<int>("asked");
    QTest::addColumn<int>("sent");
    QTest::newRow("200") << 200 << 130;
    QTest::newRow("-5") << -5 << 0;
    QTest::newRow("70") << 70 << 70;
}

void TestMpvPlayer::volumeClamped()
{
    QFETCH(int, asked);
    QFETCH(int, sent);
    m_player->setVolume(asked);
    QCOMPARE(m_player->volumeLevel(), sent);
    QCOMPARE(m_log.properties.last().first, QStringLiteral("volume"));
    QCOMPARE(m_log.properties.last().second.toLongLong(), qlonglong(sent));
}

void TestMpvPlayer::absoluteSeek()
{
    QSignalSpy jumped(m_player, &MPVPlayer::positionJumped);
    m_player->seek(90000);
    // The caller gives milliseconds and the core gets seconds: 90000 becomes 90.0.
    QCOMPARE(m_log.commands.last(), (QVariantList{"seek", 90.0, "absolute"}));
    // The list comparison above would also accept the integer 90, so the type is checked
    // separately.
    QCOMPARE(m_log.commands.last().at(1).userType(), int(QMetaType::Double));
    QCOMPARE(jumped.count(), 1);
    QCOMPARE(jumped.at(0).at(0).toInt(), 90000);
}

void TestMpvPlayer::relativeSeekReadsPosition()
{
    QSignalSpy jumped(m_player, &MPVPlayer::positionJumped);
    // Has to be there before the seek, which reads the position from the core while it runs.
    m_log.readable.insert("playback-time", 12.3456);
    m_player->seek(5, true);
    // A relative seek passes its number on as seconds and names no mode, since relative is what
    // mpv's seek command does by default.
    QCOMPARE(m_log.commands.last(), (QVariantList{"seek", 5}));
    // The jump reports the position that was read, without adding the 5: 12.3456 s is 12345.6 ms,
    // cut to 12345.
    QCOMPARE(jumped.at(0).at(0).toInt(), 12345);
}

void TestMpvPlayer::speedNeverNegative()
{
    m_player->setSpeed(-1);
    // Negative speeds are raised to 0; 7.5 goes through unchanged.
    QCOMPARE(m_log.properties.last(), (QPair<QString, QVariant>("speed", 0.0)));
    m_player->setSpeed(7.5);
    QCOMPARE(m_log.properties.last().second.toDouble(), 7.5);
}

void TestMpvPlayer::setMediaAppliesVolumeAndMute()
{
    m_player->setMute(true);
    m_player->setVolume(80);
    // Drops what the two setters sent, so that the entries counted below come from setMedia alone.
    m_log.properties.clear();
    m_player->setMedia("/v/clip.mp4");
    QCOMPARE(m_log.commands.last(), (QVariantList{"loadfile", "/v/clip.mp4"}));
    QCOMPARE(m_player->currentMedia(), QStringLiteral("/v/clip.mp4"));
    // After a load that worked the player sends its volume and then its mute state again, in that
    // order.
    QCOMPARE(m_log.properties.size(), 2);
    QCOMPARE(m_log.properties.at(0).first, QStringLiteral("volume"));
    QCOMPARE(m_log.properties.at(0).second.toLongLong(), 80LL);
    QCOMPARE(m_log.properties.at(1), (QPair<QString, QVariant>("mute", true)));
}

void TestMpvPlayer::failedLoadChangesNothing()
{
    m_log.commandError = MPV_ERROR_LOADING_FAILED;
    m_player->setMedia("/v/broken.mp4");
    QVERIFY(m_player->currentMedia().isEmpty());
    // The volume and mute are sent only after a successful load, so a refused one leaves no
    // property behind.
    QVERIFY(m_log.properties.isEmpty());
}

void TestMpvPlayer::sameStateDoesNothing()
{
    QCOMPARE(m_player->playState(), MPVPlayer::Stopped);
    QSignalSpy changed(m_player, &MPVPlayer::stateChanged);
    m_player->stopPlay();
    // The player is already stopped, so no "stop" goes to the core and no signal is sent.
    QVERIFY(m_log.commands.isEmpty());
    QCOMPARE(changed.count(), 0);
}

void TestMpvPlayer::stopAndQuit()
{
    // A pause flag of 0 is what moves the player to Playing; without it stopPlay would find the
    // state unchanged and do nothing.
    int paused = 0;
    deliver("pause", MPV_FORMAT_FLAG, &paused);
    QCOMPARE(m_player->playState(), MPVPlayer::Playing);
    QSignalSpy changed(m_player, &MPVPlayer::stateChanged);
    m_player->quitPlay();
    QCOMPARE(m_log.commands.last(), (QVariantList{"quit"}));
    // A request only: the state waits for the core's shut-down.
    QCOMPARE(m_player->playState(), MPVPlayer::Playing);
    QCOMPARE(changed.count(), 0);
    m_player->setMedia("/v/a.mp4");
    m_player->stopPlay();
    QCOMPARE(m_log.commands.last(), (QVariantList{"stop"}));
    QCOMPARE(m_player->playState(), MPVPlayer::Stopped);
    QVERIFY(m_player->currentMedia().isEmpty());
    // The one report comes from stopPlay: neither quitPlay nor setMedia changed the state.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).value<MPVPlayer::PlayState>(), MPVPlayer::Stopped);
}

void TestMpvPlayer::pauseReports()
{
    QSignalSpy changed(m_player, &MPVPlayer::stateChanged);
    int eof = 1;
    deliver("eof-reached", MPV_FORMAT_FLAG, &eof);
    QCOMPARE(m_player->playState(), MPVPlayer::EndOfFile);
    // A cleared pause flag leads to Playing even from EndOfFile.
    int paused = 0;
    deliver("pause", MPV_FORMAT_FLAG, &paused);
    QCOMPARE(m_player->playState(), MPVPlayer::Playing);
    QCOMPARE(changed.last().at(0).value<MPVPlayer::PlayState>(), MPVPlayer::Playing);
    paused = 1;
    deliver("pause", MPV_FORMAT_FLAG, &paused);
    QCOMPARE(m_player->playState(), MPVPlayer::Paused);

    m_player->pause();
    // pause and resume only write the property; the state follows when the core reports the
    // change.
    QCOMPARE(m_log.properties.last(), (QPair<QString, QVariant>("pause", true)));
    m_player->resume();
    QCOMPARE(m_log.properties.last(), (QPair<QString, QVariant>("pause", false)));
    m_log.readable.insert("pause", true);
    QVERIFY(m_player->isPaused());
    // isPaused asks the core and accepts only a real bool. Converted with toBool, the text "yes"
    // would count as true.
    m_log.readable.insert("pause", QString("yes"));
    QVERIFY(!m_player->isPaused());
}

void TestMpvPlayer::eofReached()
{
    QSignalSpy changed(m_player, &MPVPlayer::stateChanged);
    int eof = 0;
    deliver("eof-reached", MPV_FORMAT_FLAG, &eof);
    // A cleared flag says nothing about playing, so the state stays Stopped.
    QCOMPARE(changed.count(), 0);
    QCOMPARE(m_player->playState(), MPVPlayer::Stopped);
    eof = 1;
    deliver("eof-reached", MPV_FORMAT_FLAG, &eof);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).value<MPVPlayer::PlayState>(), MPVPlayer::EndOfFile);
}

void TestMpvPlayer::wrongFormatIgnored()
{
    QSignalSpy changed(m_player, &MPVPlayer::stateChanged);
    QSignalSpy duration(m_player, &MPVPlayer::durationChanged);
    // The handler has to check the format before it reads the data: a double read as a flag, or an
    // integer read as a double, would give a meaningless value. A property name it does not know
    // is passed over as well.
    double value = 1.0;
    deliver("pause", MPV_FORMAT_DOUBLE, &value);
    qint64 whole = 12;
    deliver("duration", MPV_FORMAT_INT64, &whole);
    deliver("no-such-property", MPV_FORMAT_DOUBLE, &value);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(duration.count(), 0);
}

void TestMpvPlayer::durationPositionSpeedVolumeMute()
{
    QSignalSpy duration(m_player, &MPVPlayer::durationChanged);
    QSignalSpy position(m_player, &MPVPlayer::positionChanged);
    QSignalSpy speed(m_player, &MPVPlayer::speedChanged);
    QSignalSpy volume(m_player, &MPVPlayer::volumeChanged);
    QSignalSpy mute(m_player, &MPVPlayer::muteChanged);
    // 4.0009 s is 4000.9 ms; the fraction is cut, giving 4000.
    double seconds = 4.0009;
    deliver("duration", MPV_FORMAT_DOUBLE, &seconds);
    QCOMPARE(duration.at(0).at(0).toInt(), 4000);
    QCOMPARE(m_player->duration(), 4000);
    double time = 1.5;
    deliver("playback-time", MPV_FORMAT_DOUBLE, &time);
    QCOMPARE(position.at(0).at(0).toInt(), 1500);
    double rate = 1.25;
    deliver("speed", MPV_FORMAT_DOUBLE, &rate);
    QCOMPARE(speed.at(0).at(0).toDouble(), 1.25);
    int64_t level = 77;
    deliver("volume", MPV_FORMAT_INT64, &level);
    QCOMPARE(volume.at(0).at(0).toInt(), 77);
    int on = 1;
    deliver("mute", MPV_FORMAT_FLAG, &on);
    QCOMPARE(mute.at(0).at(0).toBool(), true);
    // The report also updates the player's own mute state, although setMute was never called.
    QVERIFY(m_player->isMuted());
}

void TestMpvPlayer::endOfFileReadsPosition()
{
    QSignalSpy position(m_player, &MPVPlayer::positionChanged);
    // The end-of-file event carries no position, so the player reads this property when it handles
    // the event.
    m_log.readable.insert("playback-time", 3.999);
    deliverEvent(MPV_EVENT_END_FILE);
    QCOMPARE(position.count(), 1);
    QCOMPARE(position.at(0).at(0).toInt(), 3999);
    // Other events go by.
    deliverEvent(MPV_EVENT_FILE_LOADED);
    QCOMPARE(position.count(), 1);
}

void TestMpvPlayer::shutDownAndEnsureContext()
{
    QWidget host;
    // A child is visible only when its parent is shown, so the host makes the isVisible check
    // below meaningful. setParent also hides the widget, which is why the player is shown again
    // afterwards.
    m_player->setParent(&host);
    host.show();
    m_player->show();
    deliverEvent(MPV_EVENT_SHUTDOWN);
    QVERIFY(m_player->isShutDown());
    QVERIFY(!m_player->hasCore());
    QVERIFY(m_player->isHidden());
    QCOMPARE(m_log.terminated, 1);
    // Without a core every command is skipped.
    m_player->setMedia("/v/a.mp4");
    QVERIFY(m_log.commands.isEmpty());
    QVERIFY(!m_player->isPaused());

    m_player->ensureContext();
    QVERIFY(!m_player->isShutDown());
    QVERIFY(m_player->hasCore());
    // ensureContext undoes both effects of the shut-down: there is a core again and the widget is
    // shown.
    QVERIFY(m_player->isVisible());
    m_player->setMedia("/v/a.mp4");
    QCOMPARE(m_log.commands.size(), 1);
    // The host on the stack deletes its children when it goes out of scope. Taking the player out
    // first leaves it for cleanup to delete, once.
    m_player->setParent(nullptr);
}

void TestMpvPlayer::coreThatCannotStart()
{
    FakeMpvLog log;
    log.initializeResult = MPV_ERROR_INVALID_PARAMETER;
    // Must come before the constructor that logs it; the test also fails if the warning never
    // appears.
    QTest::ignoreMessage(QtWarningMsg, "could not initialize mpv context");
    MPVPlayer player(nullptr, std::make_unique<FakeMpvCore>(&log));
    QVERIFY(!player.hasCore());
    // A core that was created but would not start is still terminated, exactly once.
    QCOMPARE(log.terminated, 1);
    player.setVolume(50);
    player.seek(1000);
    QVERIFY(log.properties.isEmpty());
    QVERIFY(log.commands.isEmpty());
    QVERIFY(!player.isPaused());

    FakeMpvLog none;
    // Here the failure comes one step earlier, with no context created at all.
    none.failCreate = true;
    QTest::ignoreMessage(QtWarningMsg, "could not create mpv context");
    MPVPlayer nothing(nullptr, std::make_unique<FakeMpvCore>(&none));
    QVERIFY(!nothing.hasCore());
}

void TestMpvPlayer::realCoreWithNullOutputs()
{
    QTemporaryDir dir;
    const QString clip = dir.filePath("four.mp4");
    QVERIFY(clips::ffmpeg({"-f", "lavfi", "-i", "testsrc=size=64x48:rate=10:duration=4", "-pix_fmt", "yuv420p", clip}));
    // The switch is static and is needed only while the player is constructed, so it is turned off
    // again right away for later players.
    MPVPlayer::setNullOutputForTests(true);
    MPVPlayer player;
    MPVPlayer::setNullOutputForTests(false);
    QVERIFY(player.hasCore());
    QVERIFY(player.canLoad());
    QSignalSpy duration(&player, &MPVPlayer::durationChanged);
    QSignalSpy state(&player, &MPVPlayer::stateChanged);
    player.setMedia(clip);
    QCOMPARE(player.currentMedia(), clip);
    // Events from the real core arrive through the event loop, which the QTRY macros keep running
    // while they wait.
    QTRY_VERIFY_WITH_TIMEOUT(!duration.isEmpty() && duration.last().at(0).toInt() == 4000, 60000);
    player.pause();
    QTRY_COMPARE(player.playState(), MPVPlayer::Paused);
    QTRY_VERIFY(player.isPaused());
    // Created while paused, so it collects the positions of the run to the end. At speed 4 the
    // four seconds take about one.
    QSignalSpy position(&player, &MPVPlayer::positionChanged);
    player.setSpeed(4);
    player.resume();
    QTRY_COMPARE_WITH_TIMEOUT(player.playState(), MPVPlayer::Playing, 60000);
    // The end of the file: the position report drops back to 0 after running up.
    QTRY_VERIFY_WITH_TIMEOUT(position.size() > 2 && position.last().at(0).toInt() == 0, 60000);
    // The last report is 0 again, so the highest one shows how far it played. 3000 of 4000 is
    // enough, since the final report need not fall on the last frame.
    int highest = 0;
    for (const QList<QVariant>& args : position)
        highest = qMax(highest, args.at(0).toInt());
    QVERIFY2(highest >= 3000, qPrintable(QString::number(highest)));
}

QTEST_MAIN(TestMpvPlayer)
#include "tst_mpvplayer.moc"
