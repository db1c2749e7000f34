// Events from outside the program, each in every place a user meets it: a
// file-size limit (ulimit -f, as a quota), the X display going away, a
// damaged TIFF opened after ImageMagick read a good one. Each row starts the
// whole program in a process of its own (this test again with --run), as
// main() starts it, and drives it as a user does. The program refuses or
// ends cleanly: never a death by signal, never a crash report; where the
// user can act there is a message and the open work is as it was; the next
// start is clean.

#include "child_run.h"
#include "e2e_harness.h"
#include "support/picture_files.h"
#include "support/sanitizer_slowdown.h"
#include "support/toast_watcher.h"

#include "bgremove/imagebgremovehomepage.h"
#include "bgremove/imagebgremoveworkingpage.h"
#include "bgremove/single_remove_bg_home_page.h"
#include "board/controller/wbboardcontroller.h"
#include "board/items/wbgraphicspixmapitem.h"
#include "board/view/wbboardview.h"
#include "eraser/imageboard.h"
#include "eraser/imagepainter.h"
#include "eraser/removeimagemarkpage.h"
#include "shell/settings/runningstate.h"
#include "shell/windows/detailwindow.h"
#include "shell/windows/mainwindow.h"
#include "shell/windows/programquit.h"
#include "video/overlay/containerwd.h"
#include "video/pages/addvideomarkpage.h"
#include "video/pages/removevideomarkpage.h"
#include "video/player/playerwd.h"
#include "ui/downloadedwd.h"
#include "ui/downloaderwd.h"
#include "ui/downloadingoperatewd.h"
#include "ui/downloadingwd.h"

#include "platform/terminate_request.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QUndoStack>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>

using namespace e2e;

namespace {

// How long the program may take to end: a bound for a hang, never a measure
// (a sanitized program releases its work several times slower).
constexpr int kEndBoundMs = 30000 * kSanitizerSlowdown;
// Smaller than any picture, video or database the program writes.
constexpr rlim_t kFileSizeLimit = 4096;
// Each step of the program's side is bounded; the session waits for all of
// them, so the program can say which one hung.
constexpr int kStepBoundMs = kHangBoundMs;
// Eight step bounds for a whole row, counted from the start of the process to its "ready". A row
// waits step by step, for instance the damaged TIFF in the eraser for the cut-out, the photo and
// the refusal, so a step that hangs reports its own reason well before the session gives up.
// main() doubles this value for QtTest's own timeout.
constexpr int kRowBoundMs = 8 * kHangBoundMs;

// Lowers the limit for the whole process, and nothing in the run raises it again, so a row must
// write its larger source files before calling this. By default a write past the limit raises
// SIGXFSZ, which ends the process; where that signal is ignored or handled, the write fails with
// EFBIG instead. Pipes are not limited, so say() still reaches the session.
bool limitFileSize()
{
    // The current limits are read first because setrlimit sets the soft and the hard one together.
    // Left at zero, the hard limit would lie below the new soft one and the call would be refused.
    rlimit limit{};
    if (getrlimit(RLIMIT_FSIZE, &limit) != 0)
        return false;
    limit.rlim_cur = kFileSizeLimit;
    return setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

// A flat background with one red disc, a clear subject for a cut-out. At 480 x 360 the disc has
// its centre at (240, 120) and a radius of 120, so it spans x 120 to 360 and y 0 to 240.
QImage photo(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(QColor(220, 228, 236));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(200, 50, 40));
    painter.drawEllipse(QPoint(width / 2, height / 3), width / 4, width / 4);
    return picture;
}

// ---------------------------------------------------------------------------
// The program's side: one process, one event.

class Driver
{
public:
    // Keeps only a reference, so the program must outlive the driver; runProgram() declares them
    // in that order.
    explicit Driver(Program& program) : m_program(program) {}

    // Brings the program to the event of row and checks what the user sees
    // there; says "ready" when the session may end it.
    bool drive(const QString& row)
    {
        // The second start in a row's folder, made by outsideEvent() after the event itself is
        // over.
        if (row == QLatin1String("next"))
            return startedClean();
        // The limit is already in force here: runProgram() sets it through a hook while the
        // program starts.
        if (row == QLatin1String("size limit at start"))
            return startedUnderLimit();
        if (row == QLatin1String("size limit during an erase"))
            return eraseUnderLimit();
        if (row == QLatin1String("size limit when a video opens"))
            return videoOpenUnderLimit();
        if (row == QLatin1String("size limit during a video export"))
            return videoExportUnderLimit();
        if (row == QLatin1String("size limit during a download"))
            return downloadUnderLimit();
        if (row == QLatin1String("size limit during a cut-out export"))
            return cutoutExportUnderLimit();
        // The home window is where a start ends, so there is nothing to drive and "ready" follows
        // at once.
        if (row == QLatin1String("display lost on the home window"))
            return true;
        // No undo step count is asked for, since nothing is compared after the display has gone.
        if (row == QLatin1String("display lost in the eraser"))
            return openEraser(nullptr);
        if (row == QLatin1String("display lost in the video remover"))
            return openVideoRemover(nullptr);
        if (row == QLatin1String("display lost in add watermark to image"))
            return openAddMarkToImage(m_program.filesPath() + QStringLiteral("/photo.png"));
        if (row == QLatin1String("display lost in the cut-out"))
            return cutOut(writePhoto(QStringLiteral("portrait.png")));
        if (row == QLatin1String("display lost in the downloader"))
            return downloadRunning();
        if (row == QLatin1String("damaged TIFF in the eraser"))
            return damagedTiffInEraser();
        if (row == QLatin1String("damaged TIFF in add watermark to image"))
            return damagedTiffInAddMarkToImage();
        if (row == QLatin1String("damaged TIFF in the cut-out"))
            return damagedTiffInCutout();
        // A name that is listed in outsideEvent_data() but has no branch here ends as a failed
        // run, not as a row that passes without doing anything.
        return fail("no such row");
    }

    QString error() const { return m_error; }

private:
    // Returns false so that a check can end in "return fail(...)" or "condition || fail(...)". The
    // last reason wins: a caller that fails after a helper has failed replaces the helper's reason
    // with its own.
    bool fail(const QString& why)
    {
        m_error = why;
        return false;
    }

    // Returns an empty path when the picture can't be saved, which cutOut() reports as "no
    // picture". With a null format Qt picks the format from the name's suffix.
    QString writePhoto(const QString& name, const char* format = nullptr)
    {
        const QString path = m_program.filesPath() + QLatin1Char('/') + name;
        return photo(480, 360).save(path, format) ? path : QString();
    }

    // Through the landing's open button.
    bool openThroughDialog(const QString& path)
    {
        auto* open = m_program.findOnPage<QPushButton>("pushButton");
        if (!open)
            return fail("no open button");
        // The answer is queued before the click, because the file dialog opens as a result of it.
        // No pending file afterwards proves that the dialog came and took the path; without that
        // check a button that does nothing would go unnoticed here.
        m_program.dialogs().chooseFile(path);
        return click(open) && m_program.dialogs().pendingFiles() == 0;
    }

    // What the program told the user since the last look: its dialogs and toasts.
    QStringList told()
    {
        // Reading empties both sources, so a text is returned once and a caller that polls must
        // add up what it gets. Dialog texts come before toast texts, whatever their order in time.
        // Empty texts are dropped, so an empty list means that nothing was said.
        QStringList texts = m_program.dialogs().texts() + m_toasts.texts;
        m_program.dialogs().clear();
        m_toasts.texts.clear();
        texts.removeAll(QString());
        return texts;
    }

    // Ends at the first look that finds any text, whatever it says; callers that need certain
    // words poll told() themselves. The result of the wait is not needed, as the collected texts
    // tell the same. They are passed to the session either way, so its log shows them.
    bool waitForWords(QStringList* texts)
    {
        QStringList seen;
        waitFor([&] {
            seen += told();
            return !seen.isEmpty();
        }, kStepBoundMs);
        *texts = seen;
        say("told " + seen.join(QLatin1String(" | ")).toUtf8());
        return !seen.isEmpty() || fail("nothing was said");
    }

    // The start after a row's run: no word of a crash.
    bool startedClean()
    {
        // The condition is never true, so this waits its full time and gives a late message the
        // chance to appear. Without it told() would be read right after the start, before such a
        // message could show.
        waitFor([] { return false; }, 1000);
        for (const QString& text : told()) {
            if (text.contains(QLatin1String("crashed")))
                return fail(QStringLiteral("told of a crash: %1").arg(text));
        }
        return true;
    }

    // Nothing can be kept, as on a full disk; the windows come all the same.
    bool startedUnderLimit()
    {
        // What the program says under the limit is only logged, not judged. The row passes when a
        // tool can still be opened from the home window.
        say("told " + told().join(QLatin1String(" | ")).toUtf8());
        return m_program.openTool(QStringLiteral("Erase Now")) || fail(m_program.errorString());
    }

    // A photo open in the eraser with one marked area; the board's steps
    // so far in steps.
    bool openEraser(int* steps)
    {
        // Noise: its answer is larger than the file-size limit.
        const QString source = m_program.filesPath() + QStringLiteral("/noise.png");
        // Saved while no limit is in force; eraseUnderLimit() sets it only after this method has
        // returned.
        if (!picture_files::noise(QSize(480, 360)).save(source))
            return fail("no photo");
        // The tool comes first because openThroughDialog() looks for its button on the page that
        // is current.
        if (!m_program.openTool(QStringLiteral("Erase Now")) || !openThroughDialog(source))
            return fail(m_program.errorString());
        RemoveImageMarkPage* page = eraserPage();
        auto* board = page ? page->findChild<ImageBoard*>(QStringLiteral("imageBoard")) : nullptr;
        // Visible alone is not enough: the drag below is computed from the painter's size, so its
        // layout must have given it a real width first.
        if (!board
            || !waitFor([board] { return board->painter()->isVisible() && board->painter()->width() > 100; }, kStepBoundMs))
            return fail("the photo did not open");
        QTest::mouseClick(page->findChild<QWidget*>(QStringLiteral("mark_wd")), Qt::LeftButton);
        const int w = board->painter()->width();
        const int h = board->painter()->height();
        // The area is taken from the painter's size, so it lies inside at any scale. On a 480 x
        // 360 painter it runs from (160, 60) to (320, 180).
        drag(board->painter(), QPoint(w / 3, h / 6), QPoint(w * 2 / 3, h / 2));
        // Counted after the drag, so the number covers the mark as well. A later comparison then
        // also notices when the mark itself is lost.
        if (steps)
            *steps = board->undoStack()->count();
        return true;
    }

    // Looked up anew at each call, so comparing it with a pointer kept from before shows whether
    // the same page is still the one in front.
    RemoveImageMarkPage* eraserPage() const
    {
        return m_program.findOnPage<RemoveImageMarkPage>("removeImageMarkPage");
    }

    // Notes the open file and the undo count, sets the limit, then erases. The row passes when the
    // user is told something, the erase ends, and both notes still hold.
    bool eraseUnderLimit()
    {
        int steps = 0;
        if (!openEraser(&steps))
            return false;
        RemoveImageMarkPage* page = eraserPage();
        const QString open = page->currentFilePath();
        // Set only now, so the photo could be written and opened normally and the limit meets the
        // erase alone.
        if (!limitFileSize())
            return fail("no limit");
        if (!click(page->findChild<QPushButton*>(QStringLiteral("removeBtn"))))
            return fail("no erase button");
        QStringList texts;
        // The reason given by waitForWords() is replaced by one that separates the cases: an erase
        // still running, one that ended silently, or one that never sent its request.
        if (!waitForWords(&texts))
            return fail(QStringLiteral("nothing said; erase running %1, requests %2")
                            .arg(RunningState::instance()->imageEraseRunning)
                            .arg(m_program.services().requests(QStringLiteral("/api/v1/inpaint")).size()));
        // The message may come while the erase is still being wound up. Comparing the board before
        // the flag falls could miss a change made at the very end.
        if (!waitFor([] { return !RunningState::instance()->imageEraseRunning; }, kStepBoundMs))
            return fail("the erase did not end");
        auto* board = page->findChild<ImageBoard*>(QStringLiteral("imageBoard"));
        if (page->currentFilePath() != open || board->undoStack()->count() != steps)
            return fail("the open photo changed");
        return true;
    }

    RemoveVideoMarkPage* videoRemover() const
    {
        return m_program.findOnPage<RemoveVideoMarkPage>("removeVideoMarkPage");
    }

    // Four seconds at 25 frames each, so 100 frames of 320 x 240. It must be written before any
    // limit is set; an empty path means that ffmpeg failed.
    QString writeClip()
    {
        const QString clip = m_program.filesPath() + QStringLiteral("/clip.mp4");
        return runFfmpeg({"-f", "lavfi", "-i", "testsrc2=s=320x240:r=25:d=4", "-c:v", "libx264", "-preset", "ultrafast",
                          "-pix_fmt", "yuv420p", clip})
                   ? clip
                   : QString();
    }

    // beforeOpen, when given, runs after the clip is written and the tool is shown but before the
    // clip is chosen. A limit set there therefore meets only what opening the clip writes. Null
    // opens the clip with no such step.
    bool openVideoRemover(bool (*beforeOpen)())
    {
        const QString clip = writeClip();
        if (clip.isEmpty())
            return fail("no clip");
        if (!m_program.openTool(QStringLiteral("Video Watermark Remover")))
            return fail(m_program.errorString());
        if (beforeOpen && !beforeOpen())
            return fail("no limit");
        if (!openThroughDialog(clip))
            return fail(m_program.errorString());
        RemoveVideoMarkPage* page = videoRemover();
        auto* player = page ? page->findChild<PlayerWd*>(QStringLiteral("playerWd")) : nullptr;
        // The probed size, the loaded media and the overlay's layout can each come at a different
        // time. All are awaited because videoExportUnderLimit() draws on the overlay straight
        // afterwards.
        if (!player || !waitFor([player] {
                return !player->probedVideoSize().isEmpty() && player->isMediaLoaded() && player->overlay()->isVisible()
                       && player->overlay()->width() > 100;
            }, kStepBoundMs))
            return fail("the clip did not load");
        return true;
    }

    // No message is asked for here: the clip has to load as usual even though the limit is already
    // in force.
    bool videoOpenUnderLimit()
    {
        return openVideoRemover(limitFileSize);
    }

    bool videoExportUnderLimit()
    {
        if (!openVideoRemover(nullptr))
            return false;
        RemoveVideoMarkPage* page = videoRemover();
        ContainerWd* overlay = page->findChild<PlayerWd*>(QStringLiteral("playerWd"))->overlay();
        // A region in the upper right, kept 10 pixels off the edges. On a 640 x 360 overlay it
        // runs from (320, 10) to (630, 90).
        drag(overlay, QPoint(overlay->width() / 2, 10), QPoint(overlay->width() - 10, overlay->height() / 4));
        if (overlay->itemCount() != 1)
            return fail("no region drawn");
        // The clip is open and the region drawn before this, so only the export's own writes meet
        // the limit.
        if (!limitFileSize())
            return fail("no limit");
        if (!click(m_program.findOnPage<QPushButton>("exportBtn")))
            return fail("no export button");
        QStringList texts;
        if (!waitForWords(&texts))
            return false;
        // The first message does not mean that the export is over; the page is asked until it says
        // so, and only then is the region counted again.
        if (!waitFor([page] { return !page->exporting(); }, kStepBoundMs))
            return fail("the export did not end");
        if (overlay->itemCount() != 1 || !videoRemover())
            return fail("the open clip changed");
        return true;
    }

    // Writes a photo to source only when no file is there yet; a file that exists is opened as it
    // is.
    bool openAddMarkToImage(const QString& source)
    {
        if (!QFile::exists(source) && !photo(480, 360).save(source))
            return fail("no photo");
        if (!m_program.openTool(QStringLiteral("Add Watermark to Image")) || !openThroughDialog(source))
            return fail(m_program.errorString());
        auto* page = m_program.findOnPage<AddVideoMarkPage>("addVideoMarkPage");
        // A main item shows that the picture has reached the board, and the missing busy cover
        // that the page has finished with it. Callers read the item's pixmap or use the page's
        // buttons right after this.
        if (!page
            || !waitFor([page] { return page->boardController()->mainItem() && !page->busyCover(); }, kStepBoundMs))
            return fail("the photo did not open");
        return true;
    }

    ImageBgRemoveWorkingPage* cutoutPage() const { return m_program.work()->imageBgRemovePage(); }

    // Cuts out source as the cut-out's own open button does, until the
    // result shows.
    bool cutOut(const QString& source)
    {
        if (source.isEmpty())
            return fail("no picture");
        // The page is reached through the home window's own call, and its button is then looked up
        // on that page directly, so neither openTool() nor openThroughDialog() is used.
        m_program.home()->gotoImageRemoveBgPage(RemoveBg::General);
        m_program.dialogs().chooseFile(source);
        if (!click(cutoutPage()->homePage()->singleHomePage()->findChild<QPushButton*>(QStringLiteral("pushButton"))))
            return fail("no open button");
        // The source and the result both shown.
        if (!waitFor([this] { return !RunningState::instance()->bgRemoveProcessing && shownCutout().size() >= 2; },
                     kStepBoundMs))
            return fail("the cut-out did not finish");
        // Two pictures on the boards are no proof of success, so the page is asked as well. The
        // program's messages are then read for the reason.
        if (cutoutPage()->lastResultFailed())
            return fail("the cut-out failed: " + told().join(QLatin1String(" | ")));
        return true;
    }

    // The sizes of the pictures the cut-out's boards show.
    QList<QSize> shownCutout() const
    {
        // A board without a picture adds nothing, so the length of the list is the number of
        // pictures shown. The rows compare whole lists, which notices a picture that is added,
        // lost or replaced by one of another size.
        QList<QSize> sizes;
        for (WbBoardView* view : cutoutPage()->findChildren<WbBoardView*>()) {
            if (view->controller() && view->controller()->mainItem())
                sizes << view->controller()->mainItem()->pixmap().size();
        }
        return sizes;
    }

    DownloaderWd* downloader() const { return m_program.work()->downloaderPage(); }

    // The address of a video page copied from a browser and pasted on the
    // downloader, its download confirmed; true once its row is listed.
    bool pasteVideoPage()
    {
        if (!m_program.openTool(QStringLiteral("Tiktok Logo Remover")))
            return fail(m_program.errorString());
        // The clipboard must hold the address before the paste button is clicked. It begins with
        // the test services' base address, with the video site's name only as part of the path, so
        // the request goes to them and not to the real site.
        QApplication::clipboard()->setText(m_program.services().baseUrl()
                                           + QStringLiteral("/www.tiktok.com/@e2e/video/7001"));
        // Registered before the click that brings the dialog up; the dialog must be confirmed or
        // no row is ever listed.
        m_program.dialogs().handle(QStringLiteral("ParseUrlWithoutFormatDialog"), [](QDialog* dialog) {
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("button_download")), Qt::LeftButton);
        });
        if (!click(downloader()->findChild<QPushButton*>(QStringLiteral("pushbutton_pasteLink"))))
            return fail("no paste button");
        DownloadingWd* list = downloader()->downloadingList();
        return waitFor([list] { return list->itemCount() == 1; }, kStepBoundMs) || fail("no download listed");
    }

    // The video's bytes held back by the server, so its download is under way.
    bool holdVideoBack()
    {
        // Only GET is named, the method that fetches the bytes. The delay is as long as the bound
        // of one step, so the transfer stays open while the row reaches "ready".
        const QJsonObject order{{QStringLiteral("path"), QStringLiteral("/media/clip.mp4")},
                                {QStringLiteral("method"), QStringLiteral("GET")},
                                {QStringLiteral("delay_ms"), kHangBoundMs},
                                {QStringLiteral("count"), 0}};
        return m_program.services().control(QStringLiteral("fail"), QJsonDocument(order).toJson(QJsonDocument::Compact))
               || fail("no hold on the video");
    }

    // The row waits for the video's bytes, its transfer under way.
    bool downloadRunning()
    {
        // The hold comes first: pasted before it, a small clip could be complete by the time the
        // row is looked at.
        if (!holdVideoBack() || !pasteVideoPage())
            return false;
        // A guarded pointer, because the row's widget may be deleted while the test waits; it then
        // reads as null and does not dangle.
        QPointer<DownloadingOperateWd> row = downloader()->downloadingList()->rows().value(0);
        // Only a GET counts as the transfer. A request with another method for the same path would
        // not show that the bytes were asked for.
        const auto videoAsked = [this] {
            for (const QJsonObject& request : m_program.services().requests(QStringLiteral("/media/clip.mp4"))) {
                if (request.value(QStringLiteral("method")).toString() == QLatin1String("GET"))
                    return true;
            }
            return false;
        };
        if (!waitFor(videoAsked, kStepBoundMs) || !row || row->state() == TeskComponent::Failed)
            return fail("the download did not start");
        return true;
    }

    // The download passes the limit: its row says why, as for a full disk.
    bool downloadUnderLimit()
    {
        // Set before anything else, as this row has no source file of its own to write first.
        if (!limitFileSize())
            return fail("no limit");
        if (!pasteVideoPage())
            return false;
        QPointer<DownloadingOperateWd> row = downloader()->downloadingList()->rows().value(0);
        // The wait also ends when the row disappears, so a download that wrongly succeeds is
        // reported at once with the number of finished ones, not after the whole bound.
        if (!waitFor([row] { return !row || row->state() == TeskComponent::Failed; }, kStepBoundMs) || !row)
            return fail(QStringLiteral("the download did not fail: %1 downloaded")
                            .arg(downloader()->downloadedList()->rows().size()));
        const QString status = row->findChild<QLabel*>(QStringLiteral("downloadingStatus"))->text();
        say("row " + status.toUtf8());
        if (!status.contains(QLatin1String("Is the disk full?")))
            return fail("the row does not say why: " + status);
        return true;
    }

    // A subject with texture: its cut-out is larger than the limit.
    QString writeTexturedPhoto()
    {
        QImage picture = photo(480, 360);
        QPainter painter(&picture);
        QPainterPath disc;
        // The noise fills a disc around (240, 150) with radius 120, so y 30 to 270, which covers
        // most of the red one. Noise compresses badly, and that keeps the written cut-out large.
        disc.addEllipse(QPoint(240, 150), 120, 120);
        painter.setClipPath(disc);
        painter.drawImage(0, 0, picture_files::noise(picture.size()));
        painter.end();
        const QString path = m_program.filesPath() + QStringLiteral("/textured.png");
        return picture.save(path) ? path : QString();
    }

    bool cutoutExportUnderLimit()
    {
        if (!cutOut(writeTexturedPhoto()))
            return false;
        // Taken before the limit and the export, to be compared once the failed export is over.
        const QList<QSize> open = shownCutout();
        // Drops what was said up to now, so that only words caused by the export are judged below.
        told();
        if (!limitFileSize())
            return fail("no limit");
        if (!click(cutoutPage()->findChild<QPushButton*>(QStringLiteral("exportBtn"))))
            return fail("no export button");
        QStringList texts;
        // Other messages may come before the one that matters, so texts are gathered until one
        // contains "Processing failed". waitForWords() would stop at the first message of any
        // kind.
        waitFor([&] {
            texts += told();
            return texts.filter(QStringLiteral("Processing failed")).size() > 0;
        }, kStepBoundMs);
        say("told " + texts.join(QLatin1String(" | ")).toUtf8());
        if (texts.filter(QStringLiteral("Processing failed")).isEmpty())
            return fail("the failed write was not told: " + texts.join(QLatin1String(" | ")));
        if (!waitFor([] { return !RunningState::instance()->bgRemoveProcessing; }, kStepBoundMs) || shownCutout() != open)
            return fail("the open cut-out changed");
        // A failed write must leave the work marked as unsaved; otherwise the program could let
        // the user leave it without asking.
        if (!RunningState::instance()->bgRemoveUnsaved)
            return fail("the cut-out counts as saved");
        return true;
    }

    // ImageMagick reads a good TIFF first: the cut-out converts it.
    bool goodTiffThroughCutout()
    {
        return cutOut(writePhoto(QStringLiteral("good.tif"), "TIFF"));
    }

    QString writeDamagedTiff()
    {
        // The bytes are written raw and their number is checked, so a short write gives an empty
        // path. The file is closed when the method returns, before the program opens it.
        const QString path = m_program.filesPath() + QStringLiteral("/damaged.tif");
        QFile file(path);
        const QByteArray bytes = picture_files::tiffStripPastEnd(400, 300);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() ? path : QString();
    }

    // Opens path through the page's button, leaving what is unsaved when
    // asked, and waits for the refusal.
    bool refusedAsInvalid(const QString& path, QWidget* button)
    {
        if (!button)
            return fail("no open button");
        // Opening another file over unsaved work may raise a question, which is answered with yes
        // for this one step. It is set back below so that later questions are not waved through.
        m_program.dialogs().answerQuestions(true);
        m_program.dialogs().chooseFile(path);
        // The click's own result is not used: a dialog that never came leaves its file pending,
        // and that is checked after the wait.
        click(button);
        QStringList seen;
        const bool refused = waitFor([&] {
            seen += told();
            // Compares whole texts, so a longer message that merely contains these words does not
            // count as the refusal.
            return seen.contains(QStringLiteral("Invalid file."));
        }, kStepBoundMs);
        m_program.dialogs().answerQuestions(false);
        say("told " + seen.join(QLatin1String(" | ")).toUtf8());
        // Checked before the refusal, since a dialog that never opened is the real reason why
        // nothing was refused.
        if (m_program.dialogs().pendingFiles() != 0)
            return fail("no file dialog");
        return refused || fail("not refused: " + seen.join(QLatin1String(" | ")));
    }

    // The good TIFF, the eraser's photo and the damaged TIFF all go through one process, so
    // whatever reading the first left behind is still there for the last. The eraser must then
    // show the same page, file and undo count as before.
    bool damagedTiffInEraser()
    {
        // Either side may have failed, the cut-out with a reason in m_error or the way home with
        // one in the program, so both are joined.
        if (!goodTiffThroughCutout() || !m_program.goHome())
            return fail("no cut-out of a good TIFF: " + m_error + m_program.errorString());
        int steps = 0;
        if (!openEraser(&steps))
            return false;
        RemoveImageMarkPage* page = eraserPage();
        const QString open = page->currentFilePath();
        told();
        if (!refusedAsInvalid(writeDamagedTiff(), page->findChild<QWidget*>(QStringLiteral("addfileBtn"))))
            return false;
        auto* board = page->findChild<ImageBoard*>(QStringLiteral("imageBoard"));
        if (eraserPage() != page || page->currentFilePath() != open || board->undoStack()->count() != steps)
            return fail("the open photo changed");
        return true;
    }

    bool damagedTiffInAddMarkToImage()
    {
        if (!goodTiffThroughCutout())
            return false;
        if (!m_program.goHome() || !openAddMarkToImage(m_program.filesPath() + QStringLiteral("/photo.png")))
            return false;
        auto* page = m_program.findOnPage<AddVideoMarkPage>("addVideoMarkPage");
        // The size of the photo on the board, the sign by which a replaced picture is noticed
        // after the refusal.
        const QSize shown = page->boardController()->mainItem()->pixmap().size();
        told();
        if (!refusedAsInvalid(writeDamagedTiff(), page->findChild<QWidget*>(QStringLiteral("addfileBtn"))))
            return false;
        // The main item is tested again before its pixmap is read, because a failed open could
        // have left the board empty.
        if (m_program.findOnPage<AddVideoMarkPage>("addVideoMarkPage") != page || !page->boardController()->mainItem()
            || page->boardController()->mainItem()->pixmap().size() != shown)
            return fail("the open photo changed");
        return true;
    }

    bool damagedTiffInCutout()
    {
        if (!goodTiffThroughCutout())
            return false;
        const QList<QSize> open = shownCutout();
        told();
        if (!refusedAsInvalid(writeDamagedTiff(), cutoutPage()->findChild<QPushButton*>(QStringLiteral("addfileBtn"))))
            return false;
        // The refusal may be told while processing is still marked as running, so the boards are
        // compared only after it has ended.
        if (!waitFor([] { return !RunningState::instance()->bgRemoveProcessing; }, kStepBoundMs) || shownCutout() != open)
            return fail(QStringLiteral("the open cut-out changed: %1 pictures shown, %2 before")
                            .arg(shownCutout().size())
                            .arg(open.size()));
        return true;
    }

    Program& m_program;
    ToastWatcher m_toasts;
    QString m_error;
};

// The body of the child process. It returns 3 when the program did not start or the limit could
// not be set, 4 when the driver failed, and otherwise what the event loop returned.
int runProgram(int argc, char** argv, const QString& row, const QString& folder)
{
    Environment environment(folder);
    prepareApplication();
    QApplication app(argc, argv);
    int result = 0;
    {
        // The inner block makes the driver and then the program go before app does; widgets must
        // not outlive the QApplication.
        Program program(environment);
        // True from the start, so rows without the hook pass the check below. The hook writes to
        // it by reference during start().
        bool limited = true;
        if (row == QLatin1String("size limit at start"))
            program.setBeforeProgram([&limited] { limited = limitFileSize(); });
        if (!program.start() || !limited) {
            say("failed " + program.errorString().toUtf8());
            return 3;
        }
        // As main() does.
        on_terminate_request(quit_program);
        quit_program_on_exit();
        Driver driver(program);
        // From inside the event loop, as a user's clicks come.
        QTimer::singleShot(0, &app, [&driver, &row] {
            // After "ready" the event loop simply goes on, and the process lives until the session
            // ends it by a signal or by taking its display. A failure leaves the loop at once with
            // code 4.
            if (driver.drive(row)) {
                say("ready");
            } else {
                say("failed " + driver.error().toUtf8());
                QCoreApplication::exit(4);
            }
        });
        result = app.exec();
        // Marks the end of the event loop only; the program's work is released after this line, so
        // the session must still wait for the process to end.
        say("quit");
        program.stop();
    }
    return result;
}

// ---------------------------------------------------------------------------
// The session's side.

// An X server of the row's own, to be ended under the program.
class Display
{
public:
    // With -displayfd the server picks a free display number itself and writes it to the given
    // descriptor, here its standard output. Rows run side by side therefore don't compete for a
    // fixed number. A line of "99" becomes the name ":99".
    bool start()
    {
        // The server's messages go to the test's own error output, so the pipe read below carries
        // nothing but the number.
        m_server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_server.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"),
                                                QStringLiteral("-screen"), QStringLiteral("0"),
                                                QStringLiteral("1920x1080x24"), QStringLiteral("-nolisten"),
                                                QStringLiteral("tcp")});
        if (!m_server.waitForStarted(kEndBoundMs))
            return false;
        QElapsedTimer clock;
        clock.start();
        // Waits for a whole line, so a number that has arrived only in part is not taken. The loop
        // also ends when the server dies or the bound passes; the name is then just ":" and
        // start() returns false.
        while (!m_server.canReadLine() && clock.elapsed() < kHangBoundMs && m_server.state() == QProcess::Running)
            m_server.waitForReadyRead(200);
        m_name = QLatin1Char(':') + QString::fromLatin1(m_server.readLine().trimmed());
        return m_name.size() > 1;
    }
    QString name() const { return m_name; }
    void end()
    {
        // Killed, not asked to end, so the program finds its connection broken without notice. The
        // destructor calls this again, which does nothing to a server that has ended or was never
        // started.
        m_server.kill();
        m_server.waitForFinished(kEndBoundMs);
    }
    ~Display() { end(); }

private:
    QProcess m_server;
    QString m_name;
};

} // namespace

class TestE2eOutsideEvents : public QObject
{
    Q_OBJECT

private slots:
    void outsideEvent_data();
    void outsideEvent();
};

// Each name is both the row's tag and the argument given to the child, so it must match a branch
// of Driver::drive() letter for letter. The prefix "display lost" also decides how outsideEvent()
// ends the run. "next" is left out because it follows every row.
void TestE2eOutsideEvents::outsideEvent_data()
{
    QTest::addColumn<QString>("row");
    for (const char* row : {"size limit at start", "size limit during an erase", "size limit when a video opens",
                            "size limit during a video export", "size limit during a download",
                            "size limit during a cut-out export", "display lost on the home window",
                            "display lost in the eraser", "display lost in the video remover",
                            "display lost in add watermark to image", "display lost in the cut-out",
                            "display lost in the downloader",
                            "damaged TIFF in the eraser", "damaged TIFF in add watermark to image",
                            "damaged TIFF in the cut-out"})
        QTest::newRow(row) << QString::fromLatin1(row);
}

// Starts the row in a child, waits for "ready", ends it from outside, then judges how it ended and
// what it left on disk. A second child in the same folder shows that the next start is not harmed.
void TestE2eOutsideEvents::outsideEvent()
{
    QFETCH(QString, row);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // The child is given the folder while the checks below look in this home, so the name must
    // agree with the one the child uses. The apostrophe and the space put awkward characters into
    // the program's paths.
    const QString home = folder.path() + QStringLiteral("/it's home");
    const bool displayLost = row.startsWith(QLatin1String("display lost"));

    {
        // Declared before the run and so destroyed after it, also when a check returns early.
        Display display;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        if (displayLost) {
            QVERIFY(display.start());
            environment.insert(QStringLiteral("DISPLAY"), display.name());
            // The platform is forced to X11 along with the display; one inherited from the
            // environment might not use the server at all, and losing it would then test nothing.
            environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        }
        Run run(row, folder.path(), environment);
        // The long bound is needed because the whole drive happens before "ready". A "failed" line
        // ends the wait early, and the lines read so far become the message.
        QVERIFY2(run.waitFor("ready", kRowBoundMs), run.said().constData());
        if (displayLost)
            display.end();
        else
            ::kill(pid_t(run.pid()), SIGTERM);
        QVERIFY2(run.process().waitForFinished(kEndBoundMs), "the program did not end");
        // Reads what was still in the pipe, for the log below. The result is ignored, as a run
        // whose display went away need not get as far as "quit".
        run.waitFor("quit");
        qInfo("%s", run.said().constData());
        QVERIFY2(run.process().exitStatus() == QProcess::NormalExit, crashReports(home).constData());
        // Only a run ended by SIGTERM has to return 0. Without its display the program may end
        // with another code, as long as it was not killed by a signal.
        if (!displayLost)
            QCOMPARE(run.process().exitCode(), 0);
    }
    // Checked apart from the exit status, because a report could have been written by a run that
    // still ended normally.
    QVERIFY2(crashReports(home).isEmpty(), crashReports(home).constData());
    // Looked at only after the process has ended, so no write is in progress. A database cut off
    // by the limit or by the sudden end would show here.
    for (const QString& database : databasesBelow(home))
        QVERIFY2(integrity(database) == QLatin1String("ok"), qPrintable(database + QLatin1String(": ") + integrity(database)));

    // The next start opens normally and tells of no crash.
    Run next(QStringLiteral("next"), folder.path());
    // Gets the same folder but the session's own environment, so it does not depend on the display
    // that was ended. "ready" comes only after startedClean() has found no word of a crash.
    QVERIFY2(next.waitFor("ready"), next.said().constData());
    ::kill(pid_t(next.pid()), SIGTERM);
    QVERIFY(next.process().waitForFinished(kEndBoundMs));
    QCOMPARE(next.process().exitCode(), 0);
}

// One binary with two roles. The child's branch comes before any application object is made, since
// runProgram() creates its own QApplication and a process may have only one.
int main(int argc, char** argv)
{
    if (argc == 4 && qstrcmp(argv[1], "--run") == 0) {
        // Hides "--run", the row and the folder from QApplication, which sees the program's name
        // alone, as in a plain start.
        int programArgc = 1;
        return runProgram(programArgc, argv, QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    }
    // A row is bounded by its own steps' bounds, not by QtTest's five minutes.
    if (!qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT"))
        qputenv("QTEST_FUNCTION_TIMEOUT", QByteArray::number(2 * kRowBoundMs));
    // The session opens no window, so it needs no display itself; a core application is enough to
    // run its child processes.
    QCoreApplication app(argc, argv);
    TestE2eOutsideEvents test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_e2e_outside_events.moc"
