// The video eraser end to end, offscreen with the real player (null outputs)
// and the real ffmpeg: open, draw a region over a logo, export, cancel, Home,
// Add File and the failures.

#include "video/videoremovepage.h"
#include "video/pages/removehomepage.h"
#include "video/pages/removevideomarkpage.h"
#include "video/export/encoderchoice.h"
#include "video/export/videoexportprocess.h"
#include "video/overlay/containerwd.h"
#include "video/overlay/tcontainer.h"
#include "video/player/playerwd.h"
#include "video/player/mpvplayer.h"
#include "platform/child_process.h"
#include "shell/settings/runningstate.h"
#include "shell/settings/storagepath.h"
#include "shell/settings/videosetting.h"
#include "volume_space.h"
#include "services_fixture.h"
#include "usage_events.h"
#include "pagetestenv.h"
#include "file_dialog_pick.h"
#include "../export/clips.h"

#include <QDropEvent>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>

namespace {

// Whatever path is asked about, the answer is a volume of 1,000,000,000 bytes with 1,000 left, too
// few for any exported video.
VolumeSpace fullDisk(const QString&)
{
    VolumeSpace space;
    space.valid = true;
    space.bytesTotal = 1000000000;
    space.bytesAvailable = 1000;
    return space;
}

// sysfs reports no free space at all.
VolumeSpace plentyOfSpace(const QString&)
{
    VolumeSpace space;
    space.valid = true;
    space.bytesTotal = 1000000000;
    space.bytesAvailable = 900000000;
    return space;
}

} // namespace

// Each test gets a new window and page from init(), while the services, the temporary folder and
// the clips in it last for the whole run. Files exported by one test are therefore still there for
// the next, so a test that checks an output name needs its own source name or folder, or has to
// run before the others that write there.
class TestVideoRemovePage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void dropOpensPausedUnderOverlay();
    void refusedFilesKeepTheLandingPage();
    void unreadableVideoIsTakenBack_data();
    void unreadableVideoIsTakenBack();
    void refusedFileKeepsTheOpenVideo();
    void exportCleansTheLogo();
    void exportAsMov();
    void deletedOutputFolderSaidOnce();
    void truncatedSourceSaysSo();
    void cancelLeavesNothing();
    void pageGoneMidExportEndsIt_data();
    void pageGoneMidExportEndsIt();
    void homeDuringExportAsksThenCancels();
    void homeAfterExportDoesNotAsk();
    void regionEditedAfterExportIsUnsaved_data();
    void regionEditedAfterExportIsUnsaved();
    void addFileWithRegionsAsks();
    void addFileContinueThenCancelKeepsRegions();
    void markToolWithoutPictureEnablesNothing();
    void vanishedSource();
    void fullDisk();
    void ffmpegFailureShowsCode();
    void unwritableOutputFolderNamed();
    void outputFolderGoneMidExportNamed_data();
    void outputFolderGoneMidExportNamed();
    void cleanPageReturnsToLanding();

private:
    void giveSlowSource(const clips::SlowSource& slow);
    void dropOnLanding(const QString& path);
    void openClip(const QString& path);
    void drawOverBox();
    QPushButton* button(const char* name) const;

    // Declared before m_events, whose initializer takes a reference to it: members are built in
    // declaration order and destroyed in reverse.
    ServicesFixture m_services;
    UsageEvents m_events{m_services};
    QTemporaryDir m_dir;
    // The two shared clips: m_box is opened directly in the editor, m_long is only fed through a
    // clips::SlowSource.
    QString m_box;
    QString m_long;
    // Owns the page, and through it the editor page, so m_page and m_mark dangle as soon as it is
    // deleted. Null tells cleanup() that a test has already deleted it.
    QWidget* m_window = nullptr;
    VideoRemovePage* m_page = nullptr;
    RemoveVideoMarkPage* m_mark = nullptr;
};

void TestVideoRemovePage::initTestCase()
{
    // Set before init() builds the first page, so that no player is created with real outputs.
    MPVPlayer::setNullOutputForTests(true);
    QVERIFY2(m_services.start(), qPrintable(m_services.errorString()));
    m_events.enable();
    m_box = m_dir.filePath("src/clip.mp4");
    // QTemporaryDir makes only its top folder; src has to exist before a clip is written into it.
    QDir().mkpath(m_dir.filePath("src"));
    QVERIFY(clips::boxClip(m_box));
    // Twenty seconds of video, which a SlowSource delivers in real time. That leaves the cancel,
    // Home and folder tests a wide margin to act while the export still runs.
    m_long = m_dir.filePath("long.ts");
    QVERIFY(clips::patternClip(m_long, 20, "160x120"));
}

void TestVideoRemovePage::init()
{
    // The settings object is shared by the whole process, so a test that chose MOV or an output
    // folder would change the next one. With both types at 0 the export is an MP4 beside its
    // source: src/clip.mp4 gives src/clip(1).mp4.
    VideoSetting::instance()->setFormatType(0);
    VideoSetting::instance()->setLocationType(0);
    m_window = new QWidget;
    m_window->resize(1200, 700);
    m_page = new VideoRemovePage(m_window);
    // No layout manages the page, so it is given the window's full 1200 x 700 by hand. The overlay
    // size, and with it the drawing scale, follows from this.
    m_page->setGeometry(m_window->rect());
    m_mark = m_page->findChild<RemoveVideoMarkPage*>("removeVideoMarkPage");
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

void TestVideoRemovePage::cleanup()
{
    // pageGoneMidExportEndsIt() deletes the window itself; m_page points to freed memory then and
    // must not be used.
    if (!m_window)
        return;
    // Closes the file while the page still exists, then the shared running flag is reset so the
    // next test starts with nothing unsaved.
    m_page->cleanPage();
    RunningState::instance()->videoRemoveRunning = false;
    delete m_window;
    m_window = nullptr;
    // Objects released with deleteLater() would otherwise wait for an event loop and live on into
    // the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Replaces the probe installed by fullDisk() or unwritableOutputFolderNamed(), which would
    // otherwise carry over into the following tests.
    set_volume_space_probe(nullptr);
}

// Looks only below the editor page. The result is null when no button has that object name, and
// callers use it unchecked, so a renamed button has to be renamed here too.
QPushButton* TestVideoRemovePage::button(const char* name) const
{
    return m_mark->findChild<QPushButton*>(name);
}

// Plays a file drop on the landing page. The enter event has to come first, because QApplication
// passes a drop on to the widget that accepted the drag before it. Both events are handled inside
// sendEvent(), so the mime data can live on the stack; the reading of the video goes on after the
// return.
void TestVideoRemovePage::dropOnLanding(const QString& path)
{
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    auto* landing = m_page->findChild<RemoveHomePage*>("removeHomePage");
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(landing, &enter);
    QDropEvent dropped(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(landing, &dropped);
}

// Returns once the editor is the current page, the video size is known and the overlay has been
// laid out. drawOverBox() depends on the last of these, as it takes its scale from the overlay
// width.
void TestVideoRemovePage::openClip(const QString& path)
{
    dropOnLanding(path);
    auto* stack = m_page->findChild<QStackedWidget*>("stackedWidget");
    // The editor shows the video once ffmpeg has read it.
    QTRY_COMPARE_WITH_TIMEOUT(stack->currentWidget(), static_cast<QWidget*>(m_mark), 60000);
    auto* player = m_mark->findChild<PlayerWd*>("playerWd");
    QTRY_VERIFY_WITH_TIMEOUT(player->probedVideoSize().width() > 0, 60000);
    QTRY_VERIFY(player->overlay()->width() > 100);
}

void TestVideoRemovePage::drawOverBox()
{
    // The white box lies at (40, 40), 30 x 20, in the 160 x 120 picture.
    ContainerWd* overlay = m_mark->findChild<PlayerWd*>("playerWd")->overlay();
    // Overlay pixels per video pixel. On an overlay 800 wide k is 5, so the drag runs from (170,
    // 170) to (380, 330). In video pixels that is (34, 34) to (76, 66), a margin of 6 around the
    // box on each side.
    const double k = overlay->width() / 160.0;
    const QPoint from(int(34 * k), int(34 * k));
    const QPoint to(int(76 * k), int(66 * k));
    QTest::mousePress(overlay, Qt::LeftButton, Qt::NoModifier, from);
    // Built by hand so that the left button counts as held during the move, which is what makes it
    // a drag rather than a hover.
    QMouseEvent move(QEvent::MouseMove, to, overlay->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(overlay, &move);
    QTest::mouseRelease(overlay, Qt::LeftButton, Qt::NoModifier, to);
    // Holds only if the overlay was empty before, so this helper can be used once per opened
    // video.
    QCOMPARE(overlay->itemCount(), 1);
}

void TestVideoRemovePage::dropOpensPausedUnderOverlay()
{
    openClip(m_box);
    auto* player = m_mark->findChild<PlayerWd*>("playerWd");
    QCOMPARE(player->probedVideoSize(), QSize(160, 120));
    // Retried, since the player may take up the file later than the editor appears.
    QTRY_COMPARE(MPVPlayer::instance()->currentMedia(), m_box);
    QVERIFY(player->isMediaLoaded());
    // An unchecked play button means the video is paused.
    QVERIFY(!player->playPauseBtn()->isChecked());
    QVERIFY(m_page->holdsFile());
    QVERIFY(!button("exportBtn")->isEnabled());
    // The overlay lies on the picture: same proportions.
    const QSize overlay = player->overlay()->size();
    // Compares width / height with 160 / 120 by cross-multiplying, so no division is rounded. The
    // slack of 160 is one pixel of height: 800 x 601 gives 96000 - 96160 = -160 and passes, while
    // 800 x 602 gives -320 and fails.
    QVERIFY(qAbs(overlay.width() * 120 - overlay.height() * 160) <= 160);
    // A picture for a person to look at; whether it could be saved does not affect the result.
    m_window->grab().save(QDir::temp().filePath("vantorix_video_remove_page.png"));
}

void TestVideoRemovePage::refusedFilesKeepTheLandingPage()
{
    const QString text = m_dir.filePath("text.mp4");
    QFile file(text);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("not a video");
    file.close();
    // Has to exist before the file is opened: the message is shown and answered within
    // onOpenFile(), and its text is compared right after the call.
    DialogAnswerer answerer;
    // A name typed into the dialog bypasses its filter: the page still refuses it.
    m_page->onOpenFile(text);
    QCOMPARE(answerer.texts, QStringList{"Invalid file."});
    auto* stack = m_page->findChild<QStackedWidget*>("stackedWidget");
    QCOMPARE(stack->currentWidget()->objectName(), QStringLiteral("removeHomePage"));

    // Regions drawn: a new file is ignored.
    openClip(m_box);
    drawOverBox();
    QVERIFY(RunningState::instance()->videoRemoveRunning);
    // A copy of the good clip, so its content cannot be the reason it is refused; what stands in
    // its way is the drawn region.
    const QString other = m_dir.filePath("other.mp4");
    QFile::copy(m_box, other);
    m_page->onOpenFile(other);
    QCOMPARE(m_mark->findChild<PlayerWd*>("playerWd")->fileName, m_box);
}

void TestVideoRemovePage::unreadableVideoIsTakenBack_data()
{
    // The rows come from a shared helper and must provide the "name" and "toast" columns that the
    // test fetches.
    add_damaged_video_rows();
}

void TestVideoRemovePage::unreadableVideoIsTakenBack()
{
    QFETCH(QString, name);
    QFETCH(QString, toast);
    const QString broken = m_dir.filePath(name);
    QVERIFY(write_damaged_video(broken));
    auto* stack = m_page->findChild<QStackedWidget*>("stackedWidget");
    // Watches from before the drop, so that even a brief switch to the editor and back is counted.
    // Checking the current page at the end would miss it.
    QSignalSpy shown(stack, &QStackedWidget::currentChanged);
    DialogAnswerer answerer;
    dropOnLanding(broken);
    // Refused before the editor shows anything.
    QTRY_COMPARE_WITH_TIMEOUT(answerer.texts, QStringList{toast}, 60000);
    QCOMPARE(shown.count(), 0);
    QCOMPARE(stack->currentWidget()->objectName(), QStringLiteral("removeHomePage"));
    // The failed file must leave no state behind: a held file or a set running flag would make the
    // page look busy.
    QVERIFY(!m_page->holdsFile());
    QVERIFY(!RunningState::instance()->videoRemoveRunning);
    // A good file opens after it.
    openClip(m_box);
    QCOMPARE(m_mark->findChild<PlayerWd*>("playerWd")->probedVideoSize(), QSize(160, 120));
}

// + Add File picks a file ffmpeg cannot read while a video is open: the
// toast, and the open video and its regions stay as they were.
void TestVideoRemovePage::refusedFileKeepsTheOpenVideo()
{
    openClip(m_box);
    drawOverBox();
    const QString broken = m_dir.filePath("src/corrupt.mp4");
    QVERIFY(write_unreadable_mp4(broken));
    {
        // Gives the broken path to the file dialog and accepts the question about losing the
        // regions. The block ends this answerer before the second one below is created, so that
        // the two never answer the same dialog.
        DialogAnswerer answerer([&](QDialog* dialog) {
            if (auto* files = qobject_cast<QFileDialog*>(dialog))
                return pick_file(files, broken);
            return true; // Continue, losing the regions
        });
        QTest::mouseClick(m_mark->findChild<QWidget*>("addfileBtn"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(answerer.texts.contains("Invalid file."), 60000);
        // Leaves time for a late change of video to happen, so that the checks below would notice
        // it.
        QTest::qWait(300);
    }
    auto* stack = m_page->findChild<QStackedWidget*>("stackedWidget");
    QCOMPARE(stack->currentWidget(), static_cast<QWidget*>(m_mark));
    auto* player = m_mark->findChild<PlayerWd*>("playerWd");
    // The name in the player, the media in mpv, the region and the page's own record are checked
    // separately, because a half-finished switch could change one and not the others.
    QCOMPARE(player->fileName, m_box);
    QCOMPARE(MPVPlayer::instance()->currentMedia(), m_box);
    QCOMPARE(player->itemCount(), 1);
    QVERIFY(button("exportBtn")->isEnabled());
    QVERIFY(m_page->holdsFile());
    QCOMPARE(m_mark->loadedFile(), m_box);
    QVERIFY(RunningState::instance()->videoRemoveRunning);
    m_window->grab().save(QDir::temp().filePath("vantorix_video_remove_refused.png"));

    // A readable file picked next replaces it.
    const QString other = m_dir.filePath("src/other.mp4");
    QVERIFY(QFile::copy(m_box, other));
    DialogAnswerer picks([&](QDialog* dialog) {
        if (auto* files = qobject_cast<QFileDialog*>(dialog))
            return pick_file(files, other);
        return true;
    });
    QTest::mouseClick(m_mark->findChild<QWidget*>("addfileBtn"), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(player->fileName, other, 60000);
    // The regions belonged to the previous video and must not carry over to the new one.
    QTRY_COMPARE(player->itemCount(), 0);
}

void TestVideoRemovePage::exportCleansTheLogo()
{
    QVERIFY(m_services.reset());
    openClip(m_box);
    drawOverBox();
    QVERIFY(button("exportBtn")->isEnabled());
    DialogAnswerer answerer;
    QTest::mouseClick(button("exportBtn"), Qt::LeftButton);
    // Checked with no wait after the click: the export counts as running as soon as the click has
    // been handled, even if ffmpeg has not started yet.
    QVERIFY(m_mark->exporting());
    QVERIFY(!button("exportBtn")->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(answerer.classes.contains("OpenFolderOrFileDialog"), 60000);
    QVERIFY(answerer.texts.contains("Congratulations! The file has been successfully exported."));
    // The export goes to the source's own folder, where clip.mp4 is the source itself, so the
    // output takes the next free name. This test runs before the others that export into src;
    // after them, clip(1).mp4 could be an older file.
    const QString output = m_dir.filePath("src/clip(1).mp4");
    QVERIFY(QFileInfo(output).size() > 0);
    QVERIFY(button("exportBtn")->isVisible());
    QVERIFY(!m_mark->exporting());
    // The temporary files of the export have to be gone by the time success is announced.
    QVERIFY(QDir(m_dir.filePath("src")).entryList({"temp*"}).isEmpty());

    const QImage frame = clips::firstFrame(output, m_dir.filePath("cleaned.png"));
    // (55, 50) is the centre of the box: 40 + 30 / 2 and 40 + 20 / 2. The white there has a gray
    // value near 255, so a value below 150 shows that the box was painted over and not merely
    // copied.
    QVERIFY2(qGray(frame.pixel(55, 50)) < 150, qPrintable(QString::number(qGray(frame.pixel(55, 50)))));
    // Usage events travel over the network after the export, so they are waited for rather than
    // read at once.
    QVERIFY(m_services.waitForRequests("/mp/collect", 1, 60000));
    QTRY_VERIFY_WITH_TIMEOUT(m_events.received().contains("G_export_MP4"), 60000);
    QVERIFY(m_events.received().contains("erase_watermark_video_export_files"));
}

void TestVideoRemovePage::exportAsMov()
{
    VideoSetting::instance()->setFormatType(1);
    // A folder of its own, where no clip.mov exists: the changed extension leaves the name free
    // and the output gets no number.
    const QString folder = m_dir.filePath("movcase");
    QDir().mkpath(folder);
    const QString source = folder + "/clip.mp4";
    QVERIFY(QFile::copy(m_box, source));
    openClip(source);
    drawOverBox();
    DialogAnswerer answerer;
    QTest::mouseClick(button("exportBtn"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(answerer.classes.contains("OpenFolderOrFileDialog"), 60000);
    QVERIFY(QFileInfo(folder + "/clip.mov").size() > 0);
}

void TestVideoRemovePage::deletedOutputFolderSaidOnce()
{
    const QString gone = m_dir.filePath("gone");
    QDir().mkpath(gone);
    // Location type 1 selects the folder given to setLocation() instead of the source's folder. It
    // exists while it is being set and is deleted afterwards, as when a user removes it between
    // two sessions.
    VideoSetting::instance()->setLocationType(1);
    VideoSetting::instance()->setLocation(gone);
    QVERIFY(QDir(gone).removeRecursively());
    const QString movies = StoragePath::instance()->moviesPath();
    QDir().mkpath(movies);
    // The message is compared as a whole, so the movies path is cleaned and given native
    // separators in the same way as in the expected text.
    const QString message = QStringLiteral("The output folder \"%1\" no longer exists. The video is saved in \"%2\" instead.")
                                .arg(QDir::toNativeSeparators(gone), QDir::toNativeSeparators(QDir::cleanPath(movies)));
    openClip(m_box);
    drawOverBox();
    // Two exports of the same regions. The answerer is new in each round, so its texts hold only
    // what that round showed: the message in round 0 and not in round 1.
    for (int round = 0; round < 2; ++round) {
        DialogAnswerer answerer;
        QTest::mouseClick(button("exportBtn"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(answerer.classes.contains("OpenFolderOrFileDialog"), 60000);
        // Said before the first export only.
        QCOMPARE(answerer.texts.contains(message), round == 0);
    }
    // The first export finds the name free, the second has to step aside to clip(1).mp4 instead of
    // overwriting it.
    QVERIFY(QFileInfo(movies + "/clip.mp4").size() > 0);
    QVERIFY(QFileInfo(movies + "/clip(1).mp4").size() > 0);
    // The export must not quietly create the deleted folder again.
    QVERIFY(!QFileInfo::exists(gone));
}

void TestVideoRemovePage::truncatedSourceSaysSo()
{
    // The header says 20 s, the data stops near 10 s: ffmpeg exits with 0.
    const QString cut = m_dir.filePath("src/cut.mp4");
    QVERIFY(clips::truncatedClip(cut, 20));
    openClip(cut);
    // The mark tool adds a region without any drawing, which is enough to enable the export; where
    // it lies does not matter here.
    QTest::mouseClick(button("markBtn"), Qt::LeftButton);
    QVERIFY(button("exportBtn")->isEnabled());
    DialogAnswerer answerer;
    QTest::mouseClick(button("exportBtn"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(answerer.classes.contains("OpenFolderOrFileDialog"), 60000);
    // The closing dialog is of the same class as after a full export, so only its text tells the
    // two outcomes apart.
    QVERIFY2(!answerer.texts.contains("Congratulations! The file has been successfully exported."),
             qPrintable(answerer.texts.join('|')));
    // Picks the texts that contain the phrase; exactly one means the user is told once.
    const QStringList said = answerer.texts.filter("shorter than the source video");
    QCOMPARE(said.size(), 1);
    QVERIFY2(said.first().contains("of 00:00:20"), qPrintable(said.first()));
    // The part that could be read is kept.
    QVERIFY(QFileInfo(m_dir.filePath("src/cut(1).mp4")).size() > 0);
}

void TestVideoRemovePage::cancelLeavesNothing()
{
    // Feeds the clip through a pipe at playing speed, so the export is sure to be still running
    // when Cancel is clicked.
    clips::SlowSource slow(m_dir.filePath("slow.ts"));
    QVERIFY(slow.start(m_long));
    // The player reads the pipe too: the page is given the file as the dialog would.
    auto* player = m_mark->findChild<PlayerWd*>("playerWd");
    QCOMPARE(player->itemCount(), 0);
    // openClip() is not used here, so the picture size that it would have brought is set by hand.
    // Without a size no region can be added, as markToolWithoutPictureEnablesNothing() shows.
    player->overlay()->sourceWidth = 160;
    player->overlay()->sourceHeight = 120;
    player->fileName = slow.path();
    player->addRegion();
    QVERIFY(button("exportBtn")->isEnabled());
    DialogAnswerer answerer;
    QTest::mouseClick(button("exportBtn"), Qt::LeftButton);
    QVERIFY(m_mark->exporting());
    // Lets the export get under way, so that there is something to stop and to remove.
    QTest::qWait(300);
    QTest::mouseClick(button("cancelBtn"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!m_mark->exporting(), 60000);
    // A cancelled export must end without a message; the pause gives a late dialog the chance to
    // show up.
    QTest::qWait(200);
    QVERIFY(answerer.classes.isEmpty());
    // Uses isHidden() and not isVisible(): no file was opened, so the editor is not the page on
    // show and isVisible() would be false in any case.
    QVERIFY(!button("exportBtn")->isHidden());
    // The source is slow.ts, so slow.mp4 is the name that a finished export would have taken.
    QVERIFY(!QFileInfo::exists(m_dir.filePath("slow.mp4")));
    QVERIFY(QDir(m_dir.path()).entryList({"temp*"}).isEmpty());
}

// The player reads the pipe too: the page is given the file as the dialog
// would, with one region to remove.
void TestVideoRemovePage::giveSlowSource(const clips::SlowSource& slow)
{
    auto* player = m_mark->findChild<PlayerWd*>("playerWd");
    // The size of the picture in m_long, needed before addRegion() can place anything.
    player->overlay()->sourceWidth = 160;
    player->overlay()->sourceHeight = 120;
    player->fileName = slow.path();
    player->addRegion();
}

// The page going mid-export, as when the program closes after its event loop
// has ended: whether ffmpeg runs yet or the encoder choice is still awaited,
// the export goes at once with its partial output and locks, and never starts.
void TestVideoRemovePage::pageGoneMidExportEndsIt_data()
{
    QTest::addColumn<bool>("running");
    QTest::newRow("starting") << false;
    QTest::newRow("running") << true;
}

void TestVideoRemovePage::pageGoneMidExportEndsIt()
{
    QFETCH(bool, running);
    // Each row has its own file name, so that leftovers of one cannot be taken for files of the
    // other.
    const QString fifo = QStringLiteral("slowgone-%1.ts").arg(running ? "running" : "starting");
    clips::SlowSource slow(m_dir.filePath(fifo));
    QVERIFY(slow.start(m_long));
    if (running) {
        // Settles the encoder choice beforehand, so that the click can lead on to ffmpeg without
        // waiting for it.
        EncoderProbe::instance()->prepare();
        QTRY_VERIFY_WITH_TIMEOUT(EncoderProbe::instance()->isKnown(), 60000);
    }
    giveSlowSource(slow);
    DialogAnswerer answerer;
    QTest::mouseClick(button("exportBtn"), Qt::LeftButton);
    QVERIFY(m_mark->exporting());
    // The filters matter: a named pipe is listed only with QDir::System, and files whose names
    // start with a dot only with QDir::Hidden. Without them a leftover could go unseen.
    const auto named = [this](const QString& pattern) {
        return QDir(m_dir.path()).entryList({pattern}, QDir::AllEntries | QDir::Hidden | QDir::System);
    };
    // The export's ffmpeg (the feeder is the test's own).
    if (running)
        QTRY_COMPARE_WITH_TIMEOUT(platform::running_child_processes().size(), 1, 60000);
    // For slowgone-running.ts this is "slowgone-running". The pattern around it matches whatever
    // is named after the source, and the pipe itself has to be the only match left.
    const QString base = QFileInfo(fifo).completeBaseName();

    // No event loop runs between this and the checks below, so the process and the files have to
    // be gone when the destructor returns.
    delete m_window;
    m_window = nullptr;
    // cleanup() returns early once the window is gone, so the shared flag is reset here.
    RunningState::instance()->videoRemoveRunning = false;
    if (running)
        QVERIFY(platform::running_child_processes().isEmpty());
    QCOMPARE(named("*" + base + "*"), QStringList{fifo});
    QVERIFY(named("temp*").isEmpty());
    // Nothing starts later either, once the encoder choice is known.
    QTRY_VERIFY_WITH_TIMEOUT(EncoderProbe::instance()->isKnown(), 60000);
    // Half a second for a delayed start to reveal itself before the same checks are made again.
    QTest::qWait(500);
    QVERIFY(platform::running_child_processes().isEmpty());
    QCOMPARE(named("*" + base + "*"), QStringList{fifo});
    QVERIFY(answerer.classes.isEmpty());
}

void TestVideoRemovePage::homeDuringExportAsksThenCancels()
{
    clips::SlowSource slow(m_dir.filePath("slowhome.ts"));
    QVERIFY(slow.start(m_long));
    giveSlowSource(slow);
    QTest::mouseClick(button("exportBtn"), Qt::LeftButton);
    QVERIFY(m_mark->exporting());
    // Created after the export has started and accepts every dialog, here the question whether to
    // leave.
    DialogAnswerer answerer([](QDialog*) { return true; });
    QTest::mouseClick(button("homeBtn"), Qt::LeftButton);
    // value(0) gives an empty string when no dialog appeared, so the comparison fails instead of
    // reading past the end of the list.
    QCOMPARE(answerer.texts.value(0), QStringLiteral("An export is running. Leaving stops the export, and your unsaved "
                                                     "changes will be lost. Are you sure you want to leave?"));
    QTRY_VERIFY_WITH_TIMEOUT(!m_mark->exporting(), 60000);
    QTest::qWait(200);
    QVERIFY(!QFileInfo::exists(m_dir.filePath("slowhome.mp4")));
    // Leaving gives up the regions as well, so nothing may count as unsaved afterwards.
    QVERIFY(!RunningState::instance()->videoRemoveRunning);
    QCOMPARE(answerer.texts.size(), 1); // no error dialog after the cancel
}

void TestVideoRemovePage::homeAfterExportDoesNotAsk()
{
    openClip(m_box);
    drawOverBox();
    {
        // Lives only for the export, so that its closing dialog is not counted among those checked
        // below.
        DialogAnswerer answerer;
        QTest::mouseClick(button("exportBtn"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(answerer.classes.contains("OpenFolderOrFileDialog"), 60000);
    }
    // The regions are saved: neither quitting nor Add File calls them unsaved.
    QVERIFY(!RunningState::instance()->videoRemoveRunning);
    {
        DialogAnswerer answerer; // closes the file dialog
        QTest::mouseClick(m_mark->findChild<QWidget*>("addfileBtn"), Qt::LeftButton);
        // The file dialog is the only one: a QuestionDialog before it would mean that the exported
        // regions still count as unsaved.
        QCOMPARE(answerer.classes, QStringList{"QFileDialog"});
    }
    DialogAnswerer answerer;
    QTest::mouseClick(button("homeBtn"), Qt::LeftButton);
    // Lets a late question appear before its absence is checked.
    QTest::qWait(100);
    QVERIFY(answerer.classes.isEmpty());
}

void TestVideoRemovePage::regionEditedAfterExportIsUnsaved_data()
{
    QTest::addColumn<bool>("byKey");
    QTest::newRow("dragged") << false;
    QTest::newRow("nudged with an arrow key") << true;
}

void TestVideoRemovePage::regionEditedAfterExportIsUnsaved()
{
    QFETCH(bool, byKey);
    openClip(m_box);
    drawOverBox();
    {
        DialogAnswerer answerer;
        QTest::mouseClick(button("exportBtn"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(answerer.classes.contains("OpenFolderOrFileDialog"), 60000);
    }
    QVERIFY(!RunningState::instance()->videoRemoveRunning);
    // The export has cleared the flag, so whatever sets it again below comes from the edit and not
    // from the drawing.
    ContainerWd* overlay = m_mark->findChild<PlayerWd*>("playerWd")->overlay();
    QWidget* region = overlay->itemList().first();
    const QRect before = region->geometry();
    // A click on the region takes the focus, as in an active window.
    m_window->activateWindow();
    // Keyboard focus is given only within an active window, and the arrow key has to reach the
    // region itself.
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    if (byKey) {
        // The click is there to move the focus; Ctrl + Right then shifts the region.
        QTest::mouseClick(region, Qt::LeftButton, Qt::NoModifier, region->rect().center());
        QTRY_VERIFY(region->hasFocus());
        QTest::keyClick(region, Qt::Key_Right, Qt::ControlModifier);
    } else {
        drag_overlay_item(region, QPoint(12, 9));
    }
    // Makes sure that the edit took effect; otherwise the flag checked next would say nothing
    // about moved regions.
    QVERIFY(region->geometry() != before);
    // The regions now cover something the export did not clean.
    QVERIFY(RunningState::instance()->videoRemoveRunning);
    DialogAnswerer answerer; // answers No
    QTest::mouseClick(m_mark->findChild<QWidget*>("addfileBtn"), Qt::LeftButton);
    // The answer is No, so the file dialog must not follow the question.
    QCOMPARE(answerer.classes, QStringList{"QuestionDialog"});
    QCOMPARE(answerer.texts.value(0),
             QStringLiteral("You have unsaved changes that will be lost if you decide to continue."));
}

void TestVideoRemovePage::addFileWithRegionsAsks()
{
    openClip(m_box);
    drawOverBox();
    DialogAnswerer answerer; // answers No
    auto* addFile = m_mark->findChild<QWidget*>("addfileBtn");
    QTest::mouseClick(addFile, Qt::LeftButton);
    QCOMPARE(answerer.texts.value(0),
             QStringLiteral("You have unsaved changes that will be lost if you decide to continue."));
    // After No the file dialog is not opened, and the region and the unsaved state stay as they
    // were.
    QCOMPARE(answerer.classes, QStringList{"QuestionDialog"});
    QCOMPARE(m_mark->findChild<PlayerWd*>("playerWd")->itemCount(), 1);
    QVERIFY(RunningState::instance()->videoRemoveRunning);
}

void TestVideoRemovePage::addFileContinueThenCancelKeepsRegions()
{
    openClip(m_box);
    drawOverBox();
    // Continue, then the file dialog is cancelled.
    DialogAnswerer answerer([](QDialog* dialog) { return !qobject_cast<QFileDialog*>(dialog); });
    QTest::mouseClick(m_mark->findChild<QWidget*>("addfileBtn"), Qt::LeftButton);
    // The order counts: the question comes before the file dialog, so at the time of Continue no
    // new file is known and nothing may be thrown away yet.
    QCOMPARE(answerer.classes, (QStringList{"QuestionDialog", "QFileDialog"}));
    auto* player = m_mark->findChild<PlayerWd*>("playerWd");
    QCOMPARE(player->itemCount(), 1);
    QVERIFY(button("exportBtn")->isEnabled());
    QVERIFY(RunningState::instance()->videoRemoveRunning);
    QCOMPARE(player->fileName, m_box);
}

void TestVideoRemovePage::markToolWithoutPictureEnablesNothing()
{
    openClip(m_box);
    auto* player = m_mark->findChild<PlayerWd*>("playerWd");
    player->overlay()->sourceWidth = 0; // as after a failed probe
    QTest::mouseClick(button("markBtn"), Qt::LeftButton);
    // A click that adds no region must not enable the export or mark the page as unsaved either.
    QCOMPARE(player->itemCount(), 0);
    QVERIFY(!button("exportBtn")->isEnabled());
    QVERIFY(!RunningState::instance()->videoRemoveRunning);
    // With the width back the same click works, which shows that the missing size alone had held
    // it up.
    player->overlay()->sourceWidth = 160;
    QTest::mouseClick(button("markBtn"), Qt::LeftButton);
    QCOMPARE(player->itemCount(), 1);
    QVERIFY(button("exportBtn")->isEnabled());
    QVERIFY(RunningState::instance()->videoRemoveRunning);
}

void TestVideoRemovePage::vanishedSource()
{
    const QString source = m_dir.filePath("vanish.mp4");
    QVERIFY(QFile::copy(m_box, source));
    openClip(source);
    drawOverBox();
    // Deleted only after opening and drawing, so the loss has to be noticed when the export is
    // clicked.
    QFile::remove(source);
    DialogAnswerer answerer;
    QTest::mouseClick(button("exportBtn"), Qt::LeftButton);
    // Compared right after the click with no wait: the export is refused before it starts.
    QCOMPARE(answerer.texts, QStringList{"The video has been deleted!"});
    QVERIFY(!m_mark->exporting());
}

void TestVideoRemovePage::fullDisk()
{
    openClip(m_box);
    drawOverBox();
    // Taken just before the click. Comparing the whole listing afterwards catches leftovers under
    // any name that is not hidden, not only temp files.
    const QStringList before = QDir(m_dir.filePath("src")).entryList(QDir::Files);
    // The leading :: selects the probe function at the top; inside the class the plain name means
    // this test.
    set_volume_space_probe(&::fullDisk);
    DialogAnswerer answerer;
    QTest::mouseClick(button("exportBtn"), Qt::LeftButton);
    QCOMPARE(answerer.texts, QStringList{"The process failed due to insufficient disk space."});
    QVERIFY(!m_mark->exporting());
    QCOMPARE(QDir(m_dir.filePath("src")).entryList(QDir::Files), before);
}

void TestVideoRemovePage::ffmpegFailureShowsCode()
{
    const QString fake = m_dir.filePath("fake.mp4");
    QVERIFY(QFile::copy(m_box, fake));
    openClip(fake);
    drawOverBox();
    // Once the reads made at opening have ended, the file turns into
    // something ffmpeg cannot read before the export.
    QTRY_VERIFY_WITH_TIMEOUT(platform::running_child_processes().isEmpty(), 60000);
    QFile file(fake);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("broken");
    file.close();
    DialogAnswerer answerer;
    QTest::mouseClick(button("exportBtn"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!m_mark->exporting(), 60000);
    // The error dialog may come after the export has stopped counting as running, so it is waited
    // for separately.
    QTRY_VERIFY(!answerer.texts.isEmpty());
    QVERIFY2(answerer.texts.join(' ').contains("[Error "), qPrintable(answerer.texts.join('|')));
    // fake.mp4 is the source, so a failed export would have left its file as fake(1).mp4.
    QVERIFY(!QFileInfo::exists(m_dir.filePath("fake(1).mp4")));
}

void TestVideoRemovePage::unwritableOutputFolderNamed()
{
    // A folder that takes no new file whatever rights the test runs with.
    const QString folder = QStringLiteral("/sys/kernel");
    if (!QFileInfo(folder).isDir())
        QSKIP("no sysfs here");
    VideoSetting::instance()->setLocationType(1);
    VideoSetting::instance()->setLocation(folder);
    // Without this the lack of free space in sysfs would stop the export first, and the message
    // about the folder would never be reached.
    set_volume_space_probe(&plentyOfSpace);
    openClip(m_box);
    drawOverBox();
    DialogAnswerer answerer;
    QTest::mouseClick(button("exportBtn"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!m_mark->exporting(), 60000);
    QTRY_VERIFY(!answerer.texts.isEmpty());
    // The complete list is compared, so a second message, such as an ffmpeg error code, would fail
    // the test.
    QCOMPARE(answerer.texts,
             QStringList{QStringLiteral("The video cannot be saved: the output folder \"%1\" cannot be written to.")
                             .arg(QDir::toNativeSeparators(folder))});
    QVERIFY(QDir(m_dir.filePath("src")).entryList({"temp*"}).isEmpty());
}

void TestVideoRemovePage::outputFolderGoneMidExportNamed_data()
{
    QTest::addColumn<bool>("renamed");
    QTest::newRow("removed") << false;
    QTest::newRow("renamed") << true;
}

// The output folder goes while ffmpeg writes: the export stops, says so, and
// its partial file goes too, also from a folder that was only renamed.
void TestVideoRemovePage::outputFolderGoneMidExportNamed()
{
    QFETCH(bool, renamed);
    // Each row uses its own folder. The source pipe lies outside it, so taking the folder away
    // does not touch the input.
    const QString folder = m_dir.filePath(renamed ? "moving" : "vanishing");
    const QString movedTo = m_dir.filePath("moved");
    QVERIFY(QDir().mkpath(folder));
    VideoSetting::instance()->setLocationType(1);
    VideoSetting::instance()->setLocation(folder);
    clips::SlowSource slow(m_dir.filePath("slowgone.ts"));
    QVERIFY(slow.start(m_long));
    giveSlowSource(slow);
    DialogAnswerer answerer;
    QTest::mouseClick(button("exportBtn"), Qt::LeftButton);
    QVERIFY(m_mark->exporting());
    // Removed once ffmpeg writes into the side file, not before it opens it.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(VideoExportProcess::sideFileFor(folder + "/slowgone.mp4")).size() > 0, 60000);
    if (renamed)
        QVERIFY(QDir().rename(folder, movedTo));
    else
        QVERIFY(QDir(folder).removeRecursively());
    // The clip arrives in real time for 20 s: the export ends long before.
    QTRY_VERIFY_WITH_TIMEOUT(!m_mark->exporting(), 10000);
    QTRY_VERIFY(!answerer.texts.isEmpty());
    QCOMPARE(answerer.texts, QStringList{QStringLiteral("The output folder \"%1\" was moved or removed, so the "
                                                        "export was stopped.").arg(QDir::toNativeSeparators(folder))});
    // The export must not bring the folder back while it cleans up.
    QVERIFY(!QFileInfo::exists(folder));
    if (renamed) {
        // Neither the partial video nor the export's lock stays behind.
        const QStringList left = QDir(movedTo).entryList(QDir::Files | QDir::Hidden | QDir::System);
        // Lists the names of the files left behind when the check fails.
        QVERIFY2(left.isEmpty(), qPrintable(left.join(", ")));
        QVERIFY(QDir(movedTo).removeRecursively());
    }
    QVERIFY(QDir(m_dir.path()).entryList({"temp*"}).isEmpty());
}

void TestVideoRemovePage::cleanPageReturnsToLanding()
{
    openClip(m_box);
    m_page->cleanPage();
    auto* stack = m_page->findChild<QStackedWidget*>("stackedWidget");
    QCOMPARE(stack->currentWidget()->objectName(), QStringLiteral("removeHomePage"));
    QVERIFY(!m_page->holdsFile());
    // The pages are kept and used again, so the regions and the loaded media have to be cleared
    // and not just hidden.
    QCOMPARE(m_mark->findChild<PlayerWd*>("playerWd")->itemCount(), 0);
    QVERIFY(!m_mark->findChild<PlayerWd*>("playerWd")->isMediaLoaded());
}

// Supplies the program's entry point. The moc include after it is needed because the Q_OBJECT
// class is defined in a .cpp file.
PAGE_TEST_MAIN(TestVideoRemovePage)
#include "tst_video_remove_page.moc"
