// The add-watermark tool end to end, offscreen with the real player (null
// outputs), the real overlay board and the real ffmpeg: files from the
// landing page, texts and images in both modes, exports, the limit of ten,
// "+ Add File", Home and the clean-up the work window asks for.

#include "picture_files.h"
#include "video/videoaddpage.h"
#include "video/pages/addhomepage.h"
#include "video/pages/addimagemarkwd.h"
#include "video/pages/addvideomarkpage.h"
#include "video/overlay/containerwd.h"
#include "video/overlay/tcontainer.h"
#include "video/player/mpvplayer.h"
#include "video/player/playerwd.h"
#include "video/properties/editpropertypage.h"
#include "video/properties/textpropertypage.h"
#include "board/controller/wbboardcontroller.h"
#include "board/items/wbgraphicspixmapitem.h"
#include "board/view/wbboardview.h"
#include "shell/settings/imagesetting.h"
#include "shell/settings/runningstate.h"
#include "shell/settings/videosetting.h"
#include "shell/widgets/loadingwd.h"
#include "services_fixture.h"
#include "usage_events.h"
#include "file_dialog_pick.h"
#include "picture_files.h"
#include "pagetestenv.h"
#include "../export/clips.h"

#include <QColorDialog>
#include <QComboBox>
#include <QDropEvent>
#include <QGraphicsItem>
#include <QMimeData>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QStackedWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>

// Drives the add-watermark tool through its widgets: files are dropped on the landing page,
// buttons clicked and dialogs answered, then the state of the page and the pixels of exported
// files are checked. initTestCase() writes the source files once, while init() and cleanup() build
// and destroy a page around each case, so cases share those files, the settings singletons and
// whatever exports left on disk. openVideo() and openImage() come before any panel action because
// they wait until the player or board is ready. Probing, loading and exporting finish later than
// the click that starts them, hence the QTRY waits. A DialogAnswerer has to exist before the click
// that opens a dialog, and two alive together would both answer it.
class TestVideoAddPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void landingRefusesOrOpens_data();
    void landingRefusesOrOpens();
    void busyToolIgnoresFiles();
    void unreadableVideoIsTakenBack_data();
    void unreadableVideoIsTakenBack();
    void refusedFileKeepsTheOpenVideo();
    void untouchedImageMarkKeepsItsSize();
    void enlargedTextKeepsThePictureInView();
    void videoExportBurnsTextAndImage();
    void typedTextIsWholeOnTheVideo_data();
    void typedTextIsWholeOnTheVideo();
    void markEditedAfterExportIsUnsaved_data();
    void markEditedAfterExportIsUnsaved();
    void enlargedTextBoxHugsItsInk_data();
    void enlargedTextBoxHugsItsInk();
    void homeDuringVideoExportAsksAndCancels();
    void cancelledExportStaysUnsaved();
    void imageExportWritesBesideTheSource();
    void boardEditsReachTheActiveText();
    void imageExportMatchesTheBoard();
    void tenWatermarksThenTheToast_data();
    void tenWatermarksThenTheToast();
    void addFileFromVideoToImage();
    void leavingLeavesNothing_data();
    void leavingLeavesNothing();
    void cleanPageWhileImageLoads();

private:
    // The landing page has widgets of the same names: the marking page's first.
    template<typename T>
    T* child(const char* name) const
    {
        if (T* own = m_mark->findChild<T*>(QLatin1String(name)))
            return own;
        // Reaches widgets outside the marking page, such as addHomePage. A name found in neither
        // place gives null.
        return m_page->findChild<T*>(QLatin1String(name));
    }
    void dropOnLanding(const QString& path);
    void openVideo(const QString& path);
    void openImage(const QString& path);
    void addPanelImage(const QString& path);
    QString currentPage() const;

    // Declared before m_events, which is constructed from it; members are initialised in the order
    // of declaration.
    ServicesFixture m_services;
    UsageEvents m_events{m_services};
    QTemporaryDir m_dir;
    QString m_clip;
    // Plays two parts: its .ts suffix makes it a video the landing page refuses, and its length
    // makes it the source fed slowly to the exports that must be interrupted.
    QString m_long;
    QString m_png;
    QString m_logo;
    // Parent of the page, so deleting it deletes m_page and m_mark too; cleanup() clears all three
    // pointers together.
    QWidget* m_window = nullptr;
    VideoAddPage* m_page = nullptr;
    AddVideoMarkPage* m_mark = nullptr;
};

namespace {

// The box around the pixels of a colour close to `colour`, and their number.
QRect inkOf(const QImage& image, const QColor& colour, int* count)
{
    // Starts null, and a null rectangle united with another gives the other, so the first matching
    // pixel sets the box. With no match the result stays null and the count is 0.
    QRect box;
    *count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Each channel may differ by up to 49. For pure red, (206, 49, 49) still counts and
            // (205, 0, 0) does not, which lets through the slight colour shifts of video encoding
            // but not another colour.
            if (qAbs(c.red() - colour.red()) < 50 && qAbs(c.green() - colour.green()) < 50
                && qAbs(c.blue() - colour.blue()) < 50) {
                box |= QRect(x, y, 1, 1);
                ++*count;
            }
        }
    }
    return box;
}

} // namespace

void TestVideoAddPage::initTestCase()
{
    // Has to come before init() builds the first page, so that no player is created with real
    // outputs.
    MPVPlayer::setNullOutputForTests(true);
    QVERIFY2(m_services.start(), qPrintable(m_services.errorString()));
    m_events.enable();
    // Exports land beside their source, so sources live in a subfolder. The root of m_dir can then
    // be searched for leftover temporary files.
    QDir().mkpath(m_dir.filePath("src"));
    m_clip = m_dir.filePath("src/clip.mp4");
    QVERIFY(clips::boxClip(m_clip));
    m_long = m_dir.filePath("long.ts");
    QVERIFY(clips::patternClip(m_long, 20, "160x120"));
    QImage picture(400, 300, QImage::Format_RGB32);
    picture.fill(Qt::white);
    m_png = m_dir.filePath("src/photo.png");
    QVERIFY(picture.save(m_png));
    QImage logo(40, 30, QImage::Format_ARGB32);
    logo.fill(QColor(255, 0, 0));
    m_logo = m_dir.filePath("logo.png");
    QVERIFY(logo.save(m_logo));
}

void TestVideoAddPage::init()
{
    // The settings are singletons that outlive a page. homeDuringVideoExportAsksAndCancels()
    // switches the video location to a chosen folder, and without this reset later cases would
    // write there instead of beside the source.
    VideoSetting::instance()->setFormatType(0);
    VideoSetting::instance()->setLocationType(0);
    ImageSetting::instance()->setFormatType(0);
    ImageSetting::instance()->setLocationType(0);
    m_window = new QWidget;
    m_window->resize(1200, 700);
    m_page = new VideoAddPage(m_window);
    // No layout holds the page, so it gets the window's size by hand.
    m_page->setGeometry(m_window->rect());
    m_mark = m_page->findChild<AddVideoMarkPage*>(QStringLiteral("addVideoMarkPage"));
    m_window->show();
    // Many cases compare geometry or visibility, which is not settled until the window is really
    // shown.
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

void TestVideoAddPage::cleanup()
{
    // Empties the page while its widgets still exist: a case may end, or fail, with media loaded
    // or marks unsaved.
    m_page->cleanPage();
    // Belongs to a singleton, so a flag left set by a failed case would make the next one start as
    // busy.
    RunningState::instance()->addMarkRunning = false;
    delete m_window;
    m_window = nullptr;
    m_page = nullptr;
    m_mark = nullptr;
    // Objects released with deleteLater() would otherwise wait for the next case's event loop;
    // they are destroyed here, before a new page is built.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QString TestVideoAddPage::currentPage() const
{
    // Direct children only, because the property panel holds a stack that is also named
    // stackedWidget and a recursive search could return that one.
    auto* stack = m_page->findChild<QStackedWidget*>(QStringLiteral("stackedWidget"), Qt::FindDirectChildrenOnly);
    return stack->currentWidget()->objectName();
}

void TestVideoAddPage::dropOnLanding(const QString& path)
{
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    auto* landing = child<AddHomePage>("addHomePage");
    // A widget gets a drop only after a drag has entered it, so both events are sent in that
    // order. sendEvent() delivers at once, which lets the mime data live on the stack.
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(landing, &enter);
    QDropEvent dropped(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(landing, &dropped);
}

void TestVideoAddPage::openVideo(const QString& path)
{
    dropOnLanding(path);
    // The editor shows the video once ffmpeg has read it.
    QTRY_COMPARE_WITH_TIMEOUT(currentPage(), QStringLiteral("addVideoMarkPage"), 60000);
    QVERIFY(!m_mark->isImageMode());
    auto* player = child<PlayerWd>("playerWd");
    // The page is switched before the player necessarily knows the video's size. Item positions
    // are converted with that size and the overlay's, so both are awaited before any watermark is
    // added.
    QTRY_VERIFY_WITH_TIMEOUT(player->probedVideoSize().width() > 0, 60000);
    QTRY_VERIFY(player->overlay()->width() > 100);
}

void TestVideoAddPage::openImage(const QString& path)
{
    dropOnLanding(path);
    // No wait here, unlike openVideo(): for a picture the page changes during the drop itself, and
    // just the decoding goes on afterwards.
    QCOMPARE(currentPage(), QStringLiteral("addVideoMarkPage"));
    QVERIFY(m_mark->isImageMode());
    QTRY_VERIFY_WITH_TIMEOUT(m_mark->boardController()->mainItem(), 60000);
    // The cover can outlast the arrival of the picture, and clicks made under it would not reach
    // the board.
    QTRY_VERIFY(!m_mark->busyCover());
    // The picture is no watermark: the panel offers no property page for it.
    auto* pages = child<EditPropertyPage>("editWd")->findChild<QStackedWidget*>("stackedWidget");
    QCOMPARE(pages->currentWidget()->objectName(), QStringLiteral("page"));
}

void TestVideoAddPage::addPanelImage(const QString& path)
{
    // Accepts the file dialog after choosing the path and rejects any other dialog. The lambda
    // holds references to this function's locals, which is fine as the answerer is destroyed on
    // return.
    DialogAnswerer answerer([&](QDialog* dialog) {
        auto* files = qobject_cast<QFileDialog*>(dialog);
        if (files)
            pick_file(files, path);
        return files != nullptr;
    });
    // The dialog runs its own event loop inside this click, and the answerer's timer fires there.
    // The click returns with the dialog closed, but the item may appear later, so callers wait for
    // the count.
    QTest::mouseClick(child<QPushButton>("addImageBtn"), Qt::LeftButton);
}

void TestVideoAddPage::landingRefusesOrOpens_data()
{
    QTest::addColumn<QString>("name");
    // Tells the test how to fill the file: a keyword for one of its own recipes, or "raw:"
    // followed by the exact bytes.
    QTest::addColumn<QByteArray>("kind");
    // An empty toast means the file must open; any other text must be shown while the landing page
    // stays.
    QTest::addColumn<QString>("toast");
    QTest::newRow("PDF") << "paper.pdf" << QByteArray("pdf") << "Invalid file.";
    QTest::newRow("truncated PNG") << "cut.png" << QByteArray("cut") << "Invalid file.";
    // Refused from its header: decoding it would take gigabytes.
    QTest::newRow("30000 x 30000 PNG") << "bomb.png" << QByteArray("bomb") << "The image resolution is up to 9999 x 9999px.";
    // This row and the next differ on purpose: a real video is refused for its suffix, while a
    // real PNG opens in spite of its suffix, being recognised by its content.
    QTest::newRow("video under an unlisted suffix") << "stream.ts" << QByteArray("ts") << "The format is not supported.";
    QTest::newRow("image under an unlisted suffix") << "picture.dat" << QByteArray("png") << "";
    // The pictures every tool refuses; a 1 x 1 picture is one this tool can mark.
    for (const picture_files::DamagedPicture& damaged : picture_files::damagedPictures()) {
        const QByteArray name(damaged.name);
        if (name == "tiny.png")
            continue;
        const QString toast = name.startsWith("bomb") ? QStringLiteral("The image resolution is up to 9999 x 9999px.")
                                                      : QStringLiteral("Invalid file.");
        // The prefix keeps these files apart from the ones named above, since the rows write into
        // the same folder.
        QTest::newRow(damaged.name) << QStringLiteral("damaged_") + QString::fromLatin1(name)
                                    << QByteArray("raw:") + damaged.bytes << toast;
    }
}

void TestVideoAddPage::landingRefusesOrOpens()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, kind);
    QFETCH(QString, toast);
    const QString path = m_dir.filePath(name);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    if (kind.startsWith("raw:")) {
        // Drops the four characters of "raw:" and writes the rest unchanged.
        file.write(kind.mid(4));
    } else if (kind == "pdf") {
        file.write("%PDF-1.4\n1 0 obj << /Type /Catalog >> endobj\ntrailer << /Root 1 0 R >>\n%%EOF\n");
    } else if (kind == "bomb") {
        // A header alone is enough: the declared 30000 x 30000 must be refused before any pixel
        // data is looked for.
        file.write(picture_files::pngHeader(30000, 30000));
    } else if (kind == "ts") {
        QFile clip(m_long);
        QVERIFY(clip.open(QIODevice::ReadOnly));
        file.write(clip.readAll());
    } else {
        QFile png(m_png);
        QVERIFY(png.open(QIODevice::ReadOnly));
        const QByteArray bytes = png.readAll();
        // Half of the bytes keeps a valid PNG start with its size, so the refusal has to come from
        // the missing data.
        file.write(kind == "cut" ? bytes.left(bytes.size() / 2) : bytes);
    }
    // Closing flushes the bytes, so the page reads the complete file when it is dropped.
    file.close();
    DialogAnswerer answerer;
    dropOnLanding(path);
    if (toast.isEmpty()) {
        QCOMPARE(currentPage(), QStringLiteral("addVideoMarkPage"));
        QVERIFY(m_mark->isImageMode());
        QTRY_VERIFY_WITH_TIMEOUT(m_mark->boardController()->mainItem(), 60000);
        // The size of m_png, which shows that the .dat copy was decoded in full and not reduced.
        QCOMPARE(m_mark->boardController()->mainItem()->pixmap().size(), QSize(400, 300));
        QVERIFY(answerer.texts.isEmpty());
        return;
    }
    // Checked without waiting, as the toast is shown and answered within the drop. The whole list
    // is compared, so a second message would fail the case too.
    QCOMPARE(answerer.texts, QStringList{toast});
    QCOMPARE(currentPage(), QStringLiteral("addHomePage"));
    QVERIFY(!m_mark->holdsFile());
}

void TestVideoAddPage::unreadableVideoIsTakenBack_data()
{
    add_damaged_video_rows();
}

void TestVideoAddPage::unreadableVideoIsTakenBack()
{
    QFETCH(QString, name);
    QFETCH(QString, toast);
    const QString broken = m_dir.filePath(name);
    QVERIFY(write_damaged_video(broken));
    auto* stack = m_page->findChild<QStackedWidget*>(QStringLiteral("stackedWidget"), Qt::FindDirectChildrenOnly);
    // Watches the page stack from before the drop. Checking just the final page would miss an
    // editor that appeared for a moment and went away again.
    QSignalSpy shown(stack, &QStackedWidget::currentChanged);
    DialogAnswerer answerer;
    dropOnLanding(broken);
    // Refused before the editor shows anything, as the remover does.
    QTRY_COMPARE_WITH_TIMEOUT(answerer.texts, QStringList{toast}, 60000);
    QCOMPARE(shown.count(), 0);
    QCOMPARE(currentPage(), QStringLiteral("addHomePage"));
    QVERIFY(!m_mark->holdsFile());
    // A good video must open right after the refusal, with its own size probed; nothing of the
    // refused file may linger in the player.
    openVideo(m_clip);
    QCOMPARE(child<PlayerWd>("playerWd")->probedVideoSize(), QSize(160, 120));
}

// + Add File picks a file ffmpeg cannot read while a video is open: the
// toast, and the open video and its watermarks stay as they were.
void TestVideoAddPage::refusedFileKeepsTheOpenVideo()
{
    openVideo(m_clip);
    addPanelImage(m_logo);
    auto* player = child<PlayerWd>("playerWd");
    QTRY_COMPARE(player->itemCount(), 1);
    const QString broken = m_dir.filePath("src/corrupt.mp4");
    QVERIFY(write_unreadable_mp4(broken));
    // Two dialogs can come up: the question about unsaved watermarks, which is accepted, and the
    // file dialog, where the unreadable file is picked.
    DialogAnswerer answerer([&](QDialog* dialog) {
        if (auto* files = qobject_cast<QFileDialog*>(dialog))
            return pick_file(files, broken);
        return true; // Continue, losing the watermarks
    });
    QTest::mouseClick(child<QWidget>("addfileBtn"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(answerer.texts.contains("Invalid file."), 60000);
    // Gives a delayed page change or unload time to happen, so the checks below do not pass merely
    // by being early.
    QTest::qWait(300);
    QCOMPARE(currentPage(), QStringLiteral("addVideoMarkPage"));
    QVERIFY(player->isVisible());
    // The path is compared in both the widget and the shared MPVPlayer, since either could have
    // moved on to the refused file alone.
    QCOMPARE(player->fileName, m_clip);
    QCOMPARE(MPVPlayer::instance()->currentMedia(), m_clip);
    QCOMPARE(player->itemCount(), 1);
    QVERIFY(m_mark->holdsFile());
    QVERIFY(child<QPushButton>("exportBtn")->isEnabled());
}

// A picture added as a watermark and never resized is burnt in at the size
// it is shown on the video, moved or not, and where it is shown.
void TestVideoAddPage::untouchedImageMarkKeepsItsSize()
{
    const QString clip = m_dir.filePath("src/wide.mp4");
    QVERIFY(clips::boxClip(clip, 0.2, "700x350"));
    QImage logo(200, 100, QImage::Format_ARGB32);
    logo.fill(QColor(255, 0, 0));
    const QString logoPath = m_dir.filePath("logo_200x100.png");
    QVERIFY(logo.save(logoPath));
    openVideo(clip);
    addPanelImage(logoPath);
    auto* player = child<PlayerWd>("playerWd");
    QTRY_COMPARE(player->itemCount(), 1);
    auto* item = player->overlay()->findChild<TContainer*>();
    QVERIFY(item);
    // Video pixels per overlay pixel. If the overlay were 560 wide, k would be 1.25 and an item
    // shown 100 wide would be burnt in 125 wide.
    const double k = 700.0 / player->overlay()->width();
    const QSize shown(qRound(item->width() * k), qRound(item->height() * k));
    const QRect placed = player->overlayItems().at(0).rect;
    // The size must match exactly, being rounded the same way on both sides; the position gets 1.5
    // pixels below because the widget stands on whole overlay pixels.
    QCOMPARE(placed.size(), shown);
    QVERIFY(qAbs(placed.x() - item->x() * k) <= 1.5 && qAbs(placed.y() - item->y() * k) <= 1.5);
    drag_overlay_item(item, QPoint(-37, 23));
    const QRect moved = player->overlayItems().at(0).rect;
    // Moving alone must not change the size: a drag that recomputed it from rounded coordinates
    // would show up here.
    QCOMPARE(moved.size(), shown);
    {
        // The block ends the answerer once the export's closing dialog has been seen. That dialog
        // is the sign that the output file is complete.
        DialogAnswerer answerer;
        QTest::mouseClick(child<QPushButton>("exportBtn"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(answerer.classes.contains("OpenFolderOrFileDialog"), 60000);
    }
    const QImage frame = clips::firstFrame(m_dir.filePath("src/wide(1).mp4"), m_dir.filePath("wide.png"));
    int red = 0;
    // Finds the mark by its colour in the exported frame, independent of what the overlay
    // reported.
    const QRect burnt = inkOf(frame, QColor(255, 0, 0), &red);
    // The encoder blurs colour edges by a pixel at most.
    const QString figures = QString("burnt %1 x %2 at %3,%4, placed %5 x %6 at %7,%8")
                                .arg(burnt.width()).arg(burnt.height()).arg(burnt.x()).arg(burnt.y())
                                .arg(moved.width()).arg(moved.height()).arg(moved.x()).arg(moved.y());
    QVERIFY2(qAbs(burnt.width() - shown.width()) <= 1 && qAbs(burnt.height() - shown.height()) <= 1,
             qPrintable(figures));
    // The distance adds both axes, so being one pixel off in x and one in y gives 2 and still
    // passes.
    QVERIFY2((burnt.topLeft() - moved.topLeft()).manhattanLength() <= 2, qPrintable(figures));
}

void TestVideoAddPage::busyToolIgnoresFiles()
{
    openVideo(m_clip);
    QTest::mouseClick(child<QPushButton>("addTextBtn"), Qt::LeftButton);
    // Adding a text already sets the flag; nothing has to be typed or exported for the tool to
    // count as busy.
    QVERIFY(RunningState::instance()->addMarkRunning);
    DialogAnswerer answerer;
    // Both ways in are tried: acceptFile() must answer no, and a direct call of onOpenFile() must
    // leave the video, its mark and the panel's path alone.
    QVERIFY(!m_mark->acceptFile(m_png));
    m_mark->onOpenFile(m_png);
    QTest::qWait(50);
    QVERIFY(answerer.texts.isEmpty());
    QVERIFY(!m_mark->isImageMode());
    QCOMPARE(child<PlayerWd>("playerWd")->itemCount(), 1);
    QCOMPARE(child<EditPropertyPage>("editWd")->filePath(), m_clip);
}

namespace {

using picture_files::inkOf;

} // namespace

void TestVideoAddPage::typedTextIsWholeOnTheVideo_data()
{
    QTest::addColumn<QSize>("frame");
    QTest::newRow("1280x720") << QSize(1280, 720);
    // The text is about as wide as the picture itself.
    QTest::newRow("640x360") << QSize(640, 360);
}

// A text longer than the first box grows the box: what goes to the export
// holds every typed character on one line, inside the video's frame
// wherever it fits there.
void TestVideoAddPage::typedTextIsWholeOnTheVideo()
{
    // The width also goes into the names of the clip and the screenshot, so the two rows do not
    // overwrite each other.
    QFETCH(QSize, frame);
    const QString clip = m_dir.filePath(QStringLiteral("src/text%1.mp4").arg(frame.width()));
    QVERIFY(clips::boxClip(clip, 1.0, QStringLiteral("%1x%2").arg(frame.width()).arg(frame.height())));
    openVideo(clip);
    EditPropertyPage* panel = child<EditPropertyPage>("editWd");
    QTest::mouseClick(child<QPushButton>("addTextBtn"), Qt::LeftButton);
    auto* edit = panel->textPage()->findChild<QPlainTextEdit*>("textEdit");
    // The click gives the editor the focus, as a user would, before keys are sent to it.
    QTest::mouseClick(edit->viewport(), Qt::LeftButton);
    // Quotes, $( ) and % have a meaning to shells and format strings; the text has to come through
    // as typed, with none of them interpreted or dropped.
    const QString typed = QStringLiteral("WATERMARK 'q\" $(id) 100%");
    QTest::keyClicks(edit, typed);
    auto* player = child<PlayerWd>("playerWd");
    QTRY_COMPARE(player->itemCount(), 1);
    const ImageOverlayInfo overlay = player->overlayItems().at(0);

    // The same text drawn with all the room it wants.
    QImage free(4000, 400, QImage::Format_ARGB32);
    // Far wider than the text needs, so this reference cannot wrap or be cut.
    free.fill(Qt::transparent);
    {
        QPainter painter(&free);
        // The item's own font is used; with any other the two ink sizes could not be compared.
        painter.setFont(player->overlay()->itemList().at(0)->itemFont());
        painter.drawText(free.rect(), Qt::AlignLeft | Qt::AlignTop, typed);
    }
    const QRect ink = inkOf(overlay.image);
    // Equal width rules out a lost character, equal height rules out a second line.
    QCOMPARE(ink.size(), inkOf(free).size());
    // The ink is measured inside the overlay's image, so its place in the video is found by adding
    // the overlay's corner: ink at (3, 5) in an image placed at (100, 40) starts at (103, 45).
    const QRect inFrame = ink.translated(overlay.rect.topLeft());
    // Text wider than the video cannot lie inside it, so its position is checked just when it
    // could fit.
    if (ink.width() <= frame.width())
        QVERIFY2(QRect(QPoint(0, 0), frame).contains(inFrame),
                 qPrintable(QStringLiteral("ink at %1,%2 %3x%4").arg(inFrame.x()).arg(inFrame.y())
                                .arg(inFrame.width()).arg(inFrame.height())));
    m_window->grab().save(QDir::temp().filePath(QStringLiteral("vantorix_long_text_%1.png").arg(frame.width())));
}

void TestVideoAddPage::videoExportBurnsTextAndImage()
{
    // Clears what earlier cases reported, so the events found below come from this import and
    // export.
    QVERIFY(m_services.reset());
    openVideo(m_clip);
    QVERIFY(m_mark->holdsFile());
    // A loaded video alone is nothing to export; the button waits for the first watermark.
    QVERIFY(!child<QPushButton>("exportBtn")->isEnabled());
    EditPropertyPage* panel = child<EditPropertyPage>("editWd");
    QTest::mouseClick(child<QPushButton>("addTextBtn"), Qt::LeftButton);
    auto* edit = panel->textPage()->findChild<QPlainTextEdit*>("textEdit");
    QTest::mouseClick(edit->viewport(), Qt::LeftButton);
    QTest::keyClicks(edit, "HELLO");
    auto* slider = panel->textPage()->findChild<QSlider*>("opacitySlider");
    // Keyboard steps need the focus. Three Page Up presses must give the transparency of 30
    // checked below, so one press moves the slider by 10.
    slider->setFocus();
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(slider, Qt::Key_PageUp);
    addPanelImage(m_logo);
    auto* player = child<PlayerWd>("playerWd");
    QTRY_COMPARE(player->itemCount(), 2);
    // A new item takes its place in the picture once it is shown.
    QTRY_VERIFY(player->overlayItems().at(1).rect.topLeft() != QPoint(0, 0));
    // Copied before the export, as these rectangles, in video pixels, tell later where to look for
    // changes in the written frame.
    const QVector<ImageOverlayInfo> items = player->overlayItems();
    QCOMPARE(items.at(0).transparency, 30);
    QCOMPARE(items.at(1).path, m_logo);
    QVERIFY(child<QPushButton>("exportBtn")->isEnabled());
    m_window->grab().save(QDir::temp().filePath("vantorix_add_watermark_video.png"));

    {
        DialogAnswerer answerer;
        QTest::mouseClick(child<QPushButton>("exportBtn"), Qt::LeftButton);
        // A new file must not replace the source while the export reads it; the button comes back
        // once the export is over.
        QVERIFY(!child<QWidget>("addfileBtn")->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(answerer.classes.contains("OpenFolderOrFileDialog"), 60000);
    }
    const QString output = m_dir.filePath("src/clip(1).mp4");
    QVERIFY(QFileInfo(output).size() > 0);
    QVERIFY(child<QWidget>("addfileBtn")->isEnabled());
    // Events reach the test's service some time after the export, so this one is awaited.
    QTRY_VERIFY_WITH_TIMEOUT(m_events.received().contains("G_export_MP4"), 60000);
    QVERIFY(m_events.received().contains("add_watermark_video_import_files"));

    // Both frames get the same pixel format, so the raw values read below compare channel by
    // channel.
    const QImage before = clips::firstFrame(m_clip, m_dir.filePath("before.png")).convertToFormat(QImage::Format_RGB32);
    const QImage after = clips::firstFrame(output, m_dir.filePath("after.png")).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(after.size(), before.size());
    const QRect image = items.at(1).rect;
    const QRect text = items.at(0).rect;
    int changedInImage = 0;
    int changedInText = 0;
    for (int y = 0; y < after.height(); ++y) {
        for (int x = 0; x < after.width(); ++x) {
            const QRgb a = before.pixel(x, y);
            const QRgb b = after.pixel(x, y);
            // The channel that changed most counts: white turned red is 0 in red but 255 in green
            // and blue, so the difference is 255.
            const int diff = std::max({qAbs(qRed(a) - qRed(b)), qAbs(qGreen(a) - qGreen(b)), qAbs(qBlue(a) - qBlue(b))});
            // Where the two rectangles overlap, a pixel counts for the image. Text has the lower
            // threshold because it is partly transparent and its strokes are thin.
            if (image.contains(x, y))
                changedInImage += diff > 60;
            else if (text.contains(x, y))
                changedInText += diff > 25;
        }
    }
    // At least part of the mark may match what was behind it, so just over half is asked for: a 40
    // x 30 rectangle has 1200 pixels and needs more than 600 changed.
    QVERIFY2(changedInImage > image.width() * image.height() / 2, qPrintable(QString::number(changedInImage)));
    QVERIFY2(changedInText > 20, qPrintable(QString::number(changedInText)));

    // The watermarks are saved: neither quitting nor Add File calls them unsaved.
    QVERIFY(!RunningState::instance()->addMarkRunning);
    {
        DialogAnswerer closes;
        QTest::mouseClick(child<QWidget>("addfileBtn"), Qt::LeftButton);
        // The file dialog comes at once, with no question before it; the default answerer then
        // closes it without a choice.
        QCOMPARE(closes.classes, QStringList{"QFileDialog"});
    }
    // Home right after the export asks nothing and leaves for the landing page.
    DialogAnswerer answerer;
    QTest::mouseClick(child<QPushButton>("homeBtn"), Qt::LeftButton);
    // A dialog would be noticed by the answerer's 20 ms timer, so this wait leaves several sweeps
    // before the list is taken as empty.
    QTest::qWait(100);
    QVERIFY(answerer.classes.isEmpty());
    QCOMPARE(currentPage(), QStringLiteral("addHomePage"));
}


void TestVideoAddPage::markEditedAfterExportIsUnsaved_data()
{
    // With restyleText false the image is dragged instead. Dragging is tested on video alone,
    // since that step works on the player's overlay widgets.
    QTest::addColumn<bool>("onImage");
    QTest::addColumn<bool>("restyleText");
    QTest::newRow("video: text made larger") << false << true;
    QTest::newRow("video: image dragged") << false << false;
    QTest::newRow("picture: text made larger") << true << true;
}

void TestVideoAddPage::markEditedAfterExportIsUnsaved()
{
    QFETCH(bool, onImage);
    QFETCH(bool, restyleText);
    EditPropertyPage* panel = child<EditPropertyPage>("editWd");
    auto* sizes = panel->textPage()->findChild<QComboBox*>("fontSizeCombo");
    auto* player = child<PlayerWd>("playerWd");
    QString output;
    if (onImage) {
        openImage(m_png);
        QTest::mouseClick(child<QPushButton>("addTextBtn"), Qt::LeftButton);
        // On a picture the text is typed straight onto the board, on a video into the panel's
        // editor; hence the two branches.
        QTest::keyClicks(m_mark->boardController()->view(), "MARK");
        output = m_dir.filePath("src/photo(1).png");
    } else {
        openVideo(m_clip);
        QTest::mouseClick(child<QPushButton>("addTextBtn"), Qt::LeftButton);
        auto* edit = panel->textPage()->findChild<QPlainTextEdit*>("textEdit");
        QTest::mouseClick(edit->viewport(), Qt::LeftButton);
        QTest::keyClicks(edit, "MARK");
        addPanelImage(m_logo);
        QTRY_COMPARE(player->itemCount(), 2);
        output = m_dir.filePath("src/clip(1).mp4");
    }
    // An output left by an earlier case would push this export to another name, and the removal
    // below would then delete the wrong file.
    QFile::remove(output);
    {
        // This answerer must be gone before the last one starts; otherwise both would record and
        // answer the question at the end.
        DialogAnswerer answerer;
        QTest::mouseClick(child<QPushButton>("exportBtn"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(answerer.classes.contains("OpenFolderOrFileDialog"), 60000);
    }
    QVERIFY(QFile::remove(output));
    // The starting point of the case: the export has cleared the flag, so if it is set again
    // below, the edit did it.
    QVERIFY(!RunningState::instance()->addMarkRunning);

    // A click on an item takes the focus, as in an active window.
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    if (restyleText) {
        if (!onImage) {
            // Items are listed in the order they were added: the text is first, the image last.
            QWidget* text = player->overlay()->itemList().first();
            QTest::mouseClick(text, Qt::LeftButton, Qt::NoModifier, text->rect().center());
        }
        // Picks a size other than the current one, since choosing the same entry again changes
        // nothing and would leave the marks as exported.
        sizes->setCurrentText(sizes->currentText() == "48" ? "36" : "48");
    } else {
        QWidget* image = player->overlay()->itemList().last();
        const QRect before = image->geometry();
        drag_overlay_item(image, QPoint(-15, -10));
        // Makes sure the drag had an effect; without it the check of the flag would test nothing.
        QVERIFY(image->geometry() != before);
    }
    // What is on the page now differs from what was written.
    QVERIFY(RunningState::instance()->addMarkRunning);
    DialogAnswerer answerer; // answers No
    QTest::mouseClick(child<QWidget>("addfileBtn"), Qt::LeftButton);
    // Exactly one dialog: the question is asked first, and answering No keeps the file dialog from
    // opening.
    QCOMPARE(answerer.classes, QStringList{"QuestionDialog"});
}

void TestVideoAddPage::enlargedTextBoxHugsItsInk_data()
{
    QTest::addColumn<QString>("size");
    QTest::newRow("36 pt") << QStringLiteral("36");
    QTest::newRow("96 pt") << QStringLiteral("96");
}

void TestVideoAddPage::enlargedTextBoxHugsItsInk()
{
    QFETCH(QString, size);
    openImage(m_png);
    WbBoardController* board = m_mark->boardController();
    QTest::mouseClick(child<QPushButton>("addTextBtn"), Qt::LeftButton);
    QTRY_COMPARE(board->visibleOverlayCount(), 1);
    QTest::keyClicks(board->view(), "E2E");
    // Selects the whole text, so the new size applies to every character and not just at the
    // cursor.
    QTest::keyClick(board->view(), Qt::Key_A, Qt::ControlModifier);
    // QGraphicsItem is no QObject, so qobject_cast cannot be used; dynamic_cast gives null if the
    // first item is not a text.
    auto* text = dynamic_cast<QGraphicsTextItem*>(board->overlayItems().first());
    QVERIFY(text);
    QVERIFY(text->textCursor().hasSelection());
    child<EditPropertyPage>("editWd")->textPage()->findChild<QComboBox*>("fontSizeCombo")->setCurrentText(size);
    QCOMPARE(board->view()->activeTextStyle().pointSize, size.toInt());
    m_window->grab().save(QDir::temp().filePath(QStringLiteral("vantorix_text_box_%1pt.png").arg(size)));

    // The text as the item lays it out, in the item's own pixels.
    const QRectF box = text->boundingRect();
    // toSize() rounds, so a box 100.4 wide becomes 100; the extra pixel keeps the last column from
    // being cut.
    QImage drawn(box.size().toSize() + QSize(1, 1), QImage::Format_RGB32);
    drawn.fill(Qt::white);
    {
        QPainter painter(&drawn);
        // Draws the document alone, without the selection or a frame the item may paint, so dark
        // pixels are glyphs.
        text->document()->drawContents(&painter);
    }
    int ink = 0;
    const QRect inkBox = inkOf(drawn, Qt::black, &ink);
    const QString figures = QString("box %1 x %2, ink %3 x %4 at %5")
                                .arg(box.width()).arg(box.height()).arg(inkBox.width()).arg(inkBox.height())
                                .arg(inkBox.x());
    // Guards the two checks below, which mean nothing if no text was drawn.
    QVERIFY2(ink > 50, qPrintable(figures));
    // One line, within its box, and the box no wider than the ink, the
    // glyphs' side bearings (larger at larger sizes) and the margins.
    QVERIFY2(text->document()->firstBlock().layout()->lineCount() == 1 && inkBox.right() < box.width(),
             qPrintable(figures));
    // With ink 100 wide and a document margin of 4, the box may be at most 115 + 8 + 8 = 131. A
    // box still sized for an earlier or fixed width would exceed this.
    QVERIFY2(box.width() <= inkBox.width() * 1.15 + 2 * text->document()->documentMargin() + 8, qPrintable(figures));
}

// A text enlarged past the picture's size leaves the picture where it was,
// and what runs past its edge is cropped on the board as in the export.
void TestVideoAddPage::enlargedTextKeepsThePictureInView()
{
    QImage picture(1200, 800, QImage::Format_RGB32);
    picture.fill(QColor(0, 90, 200));
    const QString path = m_dir.filePath("src/blue.png");
    QVERIFY(picture.save(path));
    openImage(path);
    WbBoardController* board = m_mark->boardController();
    WbBoardView* view = board->view();
    // The picture's rectangle in view pixels. Scrolling, zooming or a changed scene size would all
    // alter it, so comparing it detects each of them.
    const auto pictureInView = [&] {
        return view->mapFromScene(board->mainItem()->sceneBoundingRect()).boundingRect();
    };
    const QRect before = pictureInView();
    QVERIFY(view->viewport()->rect().contains(before));
    QTest::mouseClick(child<QPushButton>("addTextBtn"), Qt::LeftButton);
    QTRY_COMPARE(board->visibleOverlayCount(), 1);
    QTest::keyClicks(view, "Hello world");
    QTest::keyClick(view, Qt::Key_A, Qt::ControlModifier);
    auto* sizes = child<EditPropertyPage>("editWd")->textPage()->findChild<QComboBox*>("fontSizeCombo");
    for (const char* size : {"96", "128"}) {
        sizes->setCurrentText(QLatin1String(size));
        // Lets a postponed adjustment of the view take place before the comparison.
        QTest::qWait(100);
        QCOMPARE(pictureInView(), before);
    }
    const QImage shot = view->viewport()->grab().toImage();
    shot.save(QDir::temp().filePath("vantorix_add_watermark_image_128pt.png"));
    // The picture's top-left corner is shown, blue.
    const QColor corner = shot.pixelColor(before.topLeft() + QPoint(3, 3));
    QVERIFY2(corner.blue() > 150 && corner.red() < 60, qPrintable(corner.name()));
    // Beside the picture nothing of the text is drawn.
    const QColor board_ = shot.pixelColor(QPoint(std::max(0, before.left() - 3), before.center().y()));
    // At mid-height, three pixels outside the right edge and held within the screenshot. It is
    // compared with the matching point on the left, so the test needs no fixed background colour.
    const QColor beside = shot.pixelColor(QPoint(std::min(shot.width() - 1, before.right() + 3), before.center().y()));
    QCOMPARE(beside, board_);
}

void TestVideoAddPage::homeDuringVideoExportAsksAndCancels()
{
    // A folder of this case's own, so an empty listing at the end proves that the stopped export
    // left no file.
    const QString out = m_dir.filePath("out");
    QDir().mkpath(out);
    VideoSetting::instance()->setLocationType(1);
    VideoSetting::instance()->setAddVideoLocation(out);
    openVideo(m_clip);
    addPanelImage(m_logo);
    QTRY_COMPARE(child<PlayerWd>("playerWd")->itemCount(), 1);
    // The export reads a source that arrives at its own pace, so it is still running below.
    clips::SlowSource slow(m_dir.filePath("slowhome.ts"));
    QVERIFY(slow.start(m_long));
    // The video was opened normally; just the path the export reads is replaced by the slow
    // source.
    child<EditPropertyPage>("editWd")->setFilePath(slow.path());
    QTest::mouseClick(child<QPushButton>("exportBtn"), Qt::LeftButton);
    QVERIFY(RunningState::instance()->addMarkRunning);
    // Lets the export get under way, so that Home meets a running one.
    QTest::qWait(300);
    const QString leaving = QStringLiteral("An export is running. Leaving stops the export, and your unsaved changes "
                                           "will be lost. Are you sure you want to leave?");
    {
        DialogAnswerer decline;
        QTest::mouseClick(child<QPushButton>("homeBtn"), Qt::LeftButton);
        // Declining leaves everything running: same page, flag still set. The block then ends this
        // answerer before the accepting one starts.
        QCOMPARE(decline.texts, QStringList{leaving});
        QCOMPARE(currentPage(), QStringLiteral("addVideoMarkPage"));
        QVERIFY(RunningState::instance()->addMarkRunning);
    }
    DialogAnswerer answerer([](QDialog*) { return true; });
    QTest::mouseClick(child<QPushButton>("homeBtn"), Qt::LeftButton);
    QCOMPARE(answerer.texts, QStringList{leaving});
    QCOMPARE(currentPage(), QStringLiteral("addHomePage"));
    // Already clear when the click returns, so the cancel does not wait for a later event.
    QVERIFY(!RunningState::instance()->addMarkRunning);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // An export that ended late could still report an error or success; the text count below would
    // then be more than 1.
    QTest::qWait(300);
    QCOMPARE(answerer.texts.size(), 1); // no error or success dialog after the cancel
    QVERIFY(QDir(out).entryList(QDir::Files).isEmpty());
    // The export's working files would lie in the root of m_dir, beside the slow source; none may
    // remain after the cancel.
    QVERIFY(QDir(m_dir.path()).entryList({"temp*"}).isEmpty());
    QVERIFY(child<QWidget>("addfileBtn")->isEnabled());
}

void TestVideoAddPage::cancelledExportStaysUnsaved()
{
    openVideo(m_clip);
    addPanelImage(m_logo);
    QTRY_COMPARE(child<PlayerWd>("playerWd")->itemCount(), 1);
    clips::SlowSource slow(m_dir.filePath("slowcancel.ts"));
    QVERIFY(slow.start(m_long));
    child<EditPropertyPage>("editWd")->setFilePath(slow.path());
    QTest::mouseClick(child<QPushButton>("exportBtn"), Qt::LeftButton);
    QTest::qWait(300);
    // Created before the cancel and kept to the end, so the final comparison also shows that
    // cancelling opened no dialog of its own.
    DialogAnswerer answerer;
    QTest::mouseClick(child<QPushButton>("cancelBtn"), Qt::LeftButton);
    QTRY_VERIFY(child<QWidget>("addfileBtn")->isEnabled());
    QTRY_VERIFY(child<QPushButton>("exportBtn")->isVisible());
    // Nothing was written: quitting and Add File still ask for the watermark.
    QVERIFY(RunningState::instance()->addMarkRunning);
    // Set by a finished export; it must stay false, or the marks would pass as saved.
    QVERIFY(!child<EditPropertyPage>("editWd")->bExported);
    QTest::mouseClick(child<QWidget>("addfileBtn"), Qt::LeftButton);
    QCOMPARE(answerer.texts, QStringList{"You have unsaved changes that will be lost if you decide to continue."});
}

void TestVideoAddPage::imageExportWritesBesideTheSource()
{
    QVERIFY(m_services.reset());
    openImage(m_png);
    // The board and the player share the page, and in image mode just the board may be visible.
    QVERIFY(child<QWidget>("board_wd")->isVisible());
    QVERIFY(!child<PlayerWd>("playerWd")->isVisible());
    WbBoardController* board = m_mark->boardController();
    QTest::mouseClick(child<QPushButton>("addTextBtn"), Qt::LeftButton);
    QCOMPARE(board->visibleOverlayCount(), 1);
    QTest::keyClicks(board->view(), "HELLO");
    auto* text = dynamic_cast<QGraphicsTextItem*>(board->overlayItems().first());
    QVERIFY(text);
    QCOMPARE(text->toPlainText(), QStringLiteral("HELLO"));
    QVERIFY(child<QPushButton>("exportBtn")->isEnabled());
    addPanelImage(m_logo);
    // Text is added within the click, while an image is loaded first, so its count has to be
    // awaited.
    QTRY_COMPARE_WITH_TIMEOUT(board->visibleOverlayCount(), 2, 60000);
    QGraphicsItem* logo = board->overlayItems().last();
    // Apart, so each can be found in the picture.
    text->setPos(board->mainItemSceneRect().topLeft() + QPointF(10, 10));
    logo->setPos(board->mainItemSceneRect().center());
    m_window->grab().save(QDir::temp().filePath("vantorix_add_watermark_image.png"));

    DialogAnswerer answerer;
    QTest::mouseClick(child<QPushButton>("exportBtn"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(answerer.classes.contains("OpenFolderOrFileDialog"), 60000);
    QVERIFY(answerer.texts.contains("Congratulations! The file has been successfully exported."));
    const QString output = m_dir.filePath("src/photo(1).png");
    const QImage written(output);
    QCOMPARE(written.size(), QSize(400, 300));
    const QRectF main = board->mainItemSceneRect();
    // Picture pixels per scene unit. With the picture 800 wide in the scene, f is 0.5 and a mark
    // 100 units from its left edge is looked for at x = 50.
    const double f = 400 / main.width();
    auto inPicture = [&](const QRectF& scene) {
        return QRectF((scene.topLeft() - main.topLeft()) * f, scene.size() * f).toAlignedRect();
    };
    const QColor centre = written.pixelColor(inPicture(logo->sceneBoundingRect()).center());
    QVERIFY2(centre.red() > 200 && centre.green() < 60 && centre.blue() < 60, qPrintable(centre.name()));
    // Cut to the picture, because pixel() may not be asked for a point outside it.
    const QRect textRect = inPicture(text->sceneBoundingRect()).intersected(written.rect());
    // The picture is white, so dark pixels in the text's rectangle can come from the text alone.
    int dark = 0;
    for (int y = textRect.top(); y <= textRect.bottom(); ++y)
        for (int x = textRect.left(); x <= textRect.right(); ++x)
            dark += qGray(written.pixel(x, y)) < 128;
    QVERIFY2(dark > 20, qPrintable(QString::number(dark)));
    // Near the bottom-right corner, away from both marks: the picture itself must be written
    // unchanged.
    QVERIFY(qGray(written.pixel(390, 290)) > 240);
    QTRY_VERIFY_WITH_TIMEOUT(m_events.received().contains("G_export_PNG"), 60000);
    QVERIFY(m_events.received().contains("add_watermark_image_export_files"));
    QVERIFY(m_events.received().contains("add_watermark_image_import_files"));
    // The output took a new name, so the source must still be there.
    QVERIFY(QFile::exists(m_png));
}

void TestVideoAddPage::boardEditsReachTheActiveText()
{
    openImage(m_png);
    WbBoardController* board = m_mark->boardController();
    QTest::mouseClick(child<QPushButton>("addTextBtn"), Qt::LeftButton);
    QTest::keyClicks(board->view(), "Mark");
    auto* text = dynamic_cast<QGraphicsTextItem*>(board->overlayItems().first());
    QVERIFY(text);
    EditPropertyPage* panel = child<EditPropertyPage>("editWd");
    auto* slider = panel->textPage()->findChild<QSlider*>("opacitySlider");
    slider->setValue(40);
    // The slider gives transparency, the item holds opacity: 40 on the slider becomes 1 - 0.4 =
    // 0.6.
    QVERIFY(qAbs(text->opacity() - 0.6) < 0.01);
    auto* sizes = panel->textPage()->findChild<QComboBox*>("fontSizeCombo");
    sizes->setCurrentText("48");
    QCOMPARE(board->view()->activeTextStyle().pointSize, 48);
}


void TestVideoAddPage::imageExportMatchesTheBoard()
{
    openImage(m_png);
    WbBoardController* board = m_mark->boardController();
    QTest::mouseClick(child<QPushButton>("addTextBtn"), Qt::LeftButton);
    QTest::keyClicks(board->view(), "Hi there");
    auto* text = dynamic_cast<QGraphicsTextItem*>(board->overlayItems().first());
    QVERIFY(text);
    // Colour and size chosen with no text selected: they are the item's.
    QVERIFY(!text->textCursor().hasSelection());
    EditPropertyPage* panel = child<EditPropertyPage>("editWd");
    const QColor yellow(255, 220, 0);
    {
        // Sets yellow in the colour dialog and accepts it; any other dialog is rejected and would
        // also fail the comparison of classes.
        DialogAnswerer answerer([&](QDialog* dialog) {
            auto* colours = qobject_cast<QColorDialog*>(dialog);
            if (colours)
                colours->setCurrentColor(yellow);
            return colours != nullptr;
        });
        QTest::mouseClick(panel->textPage()->findChild<QPushButton*>("colorBtn"), Qt::LeftButton);
        QTRY_COMPARE(answerer.classes, QStringList{"QColorDialog"});
    }
    panel->textPage()->findChild<QComboBox*>("fontSizeCombo")->setCurrentText("48");
    const QRectF main = board->mainItemSceneRect();
    // Near the corner but inside the picture, so the enlarged text has room and is not cropped.
    text->setPos(main.topLeft() + QPointF(4, 4));

    // The board as drawn, at the picture's own size.
    QImage shown(400, 300, QImage::Format_RGB32);
    {
        QPainter painter(&shown);
        // Maps the picture's part of the scene onto 400 x 300, the size of the file, so board and
        // export can be compared pixel for pixel without scaling.
        board->view()->scene()->render(&painter, QRectF(0, 0, 400, 300), main);
    }
    int shownInk = 0;
    const QRect shownBox = inkOf(shown, yellow, &shownInk);
    // One line, as typed: the larger text did not wrap into a column.
    QVERIFY2(shownBox.width() > 2 * shownBox.height(), qPrintable(QString("%1 x %2").arg(shownBox.width()).arg(shownBox.height())));

    // The name the export takes, free of an earlier case's output.
    QFile::remove(m_dir.filePath("src/photo(1).png"));
    DialogAnswerer answerer;
    QTest::mouseClick(child<QPushButton>("exportBtn"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(answerer.classes.contains("OpenFolderOrFileDialog"), 60000);
    const QImage written = QImage(m_dir.filePath("src/photo(1).png")).convertToFormat(QImage::Format_RGB32);
    // Read into memory first, then removed, so the name is free for whichever case exports next.
    QVERIFY(QFile::remove(m_dir.filePath("src/photo(1).png")));
    int writtenInk = 0;
    const QRect writtenBox = inkOf(written, yellow, &writtenInk);
    const QString figures = QString("board %1,%2 %3x%4 (%5 px), export %6,%7 %8x%9 (%10 px)")
                                .arg(shownBox.x()).arg(shownBox.y()).arg(shownBox.width()).arg(shownBox.height())
                                .arg(shownInk)
                                .arg(writtenBox.x()).arg(writtenBox.y()).arg(writtenBox.width()).arg(writtenBox.height())
                                .arg(writtenInk);
    QVERIFY2(shownInk > 200, qPrintable(figures));
    // A few pixels of play in place and size, as the export need not rasterise the glyphs exactly
    // like the board.
    QVERIFY2(qAbs(writtenBox.left() - shownBox.left()) <= 3 && qAbs(writtenBox.top() - shownBox.top()) <= 3
                 && qAbs(writtenBox.width() - shownBox.width()) <= 4 && qAbs(writtenBox.height() - shownBox.height()) <= 4,
             qPrintable(figures));
    // Equal boxes could still hold thinner or bolder glyphs. With 1000 yellow pixels on the board,
    // the export must have more than 800 and fewer than 1250.
    QVERIFY2(writtenInk > shownInk * 0.8 && writtenInk < shownInk * 1.25, qPrintable(figures));
}

void TestVideoAddPage::tenWatermarksThenTheToast_data()
{
    QTest::addColumn<bool>("image");
    QTest::newRow("video") << false;
    QTest::newRow("image") << true;
}

void TestVideoAddPage::tenWatermarksThenTheToast()
{
    QFETCH(bool, image);
    if (image)
        openImage(m_png);
    else
        openVideo(m_clip);
    // Hides which surface counts the marks, so the rest of the case is the same for both modes.
    auto count = [&] {
        return image ? m_mark->boardController()->visibleOverlayCount() : child<PlayerWd>("playerWd")->itemCount();
    };
    // Nine texts and one image: both kinds count together.
    addPanelImage(m_logo);
    QTRY_COMPARE_WITH_TIMEOUT(count(), 1, 60000);
    for (int i = 0; i < 9; ++i) {
        QTest::mouseClick(child<QPushButton>("addTextBtn"), Qt::LeftButton);
        if (image)
            QTest::keyClicks(m_mark->boardController()->view(), QString::number(i));
    }
    // Reaching exactly ten without a toast shows that the tenth is still allowed.
    QCOMPARE(count(), 10);
    {
        DialogAnswerer answerer;
        QTest::mouseClick(child<QPushButton>("addTextBtn"), Qt::LeftButton);
        // The eleventh text is refused within the click, before anything is added.
        QCOMPARE(answerer.texts, QStringList{"You can select 10 areas at most."});
    }
    // One answerer only: a second one would reject the file dialog.
    DialogAnswerer answerer([&](QDialog* dialog) {
        auto* files = qobject_cast<QFileDialog*>(dialog);
        if (files)
            pick_file(files, m_logo);
        return files != nullptr;
    });
    QTest::mouseClick(child<QPushButton>("addImageBtn"), Qt::LeftButton);
    // The file dialog's own labels are recorded as well, so the toast is counted instead of
    // comparing the whole list.
    QTRY_COMPARE_WITH_TIMEOUT(answerer.texts.count("You can select 10 areas at most."), 1, 60000);
    QCOMPARE(count(), 10);
}

void TestVideoAddPage::addFileFromVideoToImage()
{
    // How an image lays out on a fresh start.
    openImage(m_png);
    // Reference rectangles from a picture opened on a new page; the same picture must get them
    // again after a video has been shown.
    const QRect freshPage = m_mark->geometry();
    const QRect freshBoard = child<QWidget>("board_wd")->geometry();
    const QRect freshPanel = child<EditPropertyPage>("editWd")->geometry();
    // Back to the landing page with nothing open, so the video starts as on a first use.
    m_page->cleanPage();

    openVideo(m_clip);
    QTest::mouseClick(child<QPushButton>("addTextBtn"), Qt::LeftButton);
    auto* player = child<PlayerWd>("playerWd");
    QCOMPARE(player->itemCount(), 1);
    auto* addFile = child<QWidget>("addfileBtn");
    {
        DialogAnswerer decline;
        QTest::mouseClick(addFile, Qt::LeftButton);
        // Declining must come without a file dialog and leave the text in place.
        QCOMPARE(decline.texts, QStringList{"You have unsaved changes that will be lost if you decide to continue."});
        QCOMPARE(player->itemCount(), 1);
    }
    // Accepts everything: the question about the unsaved text first, then the file dialog with the
    // picture chosen.
    DialogAnswerer answerer([&](QDialog* dialog) {
        if (auto* files = qobject_cast<QFileDialog*>(dialog))
            pick_file(files, m_png);
        return true;
    });
    QTest::mouseClick(addFile, Qt::LeftButton);
    QVERIFY(m_mark->isImageMode());
    QVERIFY(!player->isVisible());
    // The video must be unloaded, not just hidden, or it would go on in the background behind the
    // board.
    QVERIFY(!player->isMediaLoaded());
    QCOMPARE(player->itemCount(), 0);
    QVERIFY(child<QWidget>("board_wd")->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(m_mark->boardController()->mainItem(), 60000);
    QTRY_VERIFY(!m_mark->busyCover());
    QVERIFY(m_mark->holdsFile());
    QCOMPARE(child<EditPropertyPage>("editWd")->filePath(), m_png);
    // The text was dropped with the video, so the new picture starts without marks and has nothing
    // to export.
    QVERIFY(!child<QPushButton>("exportBtn")->isEnabled());
    QVERIFY(!RunningState::instance()->addMarkRunning);
    // The same layout as on a fresh start, without a resize of the window.
    QCOMPARE(m_mark->geometry(), freshPage);
    // Awaited, unlike the page and the panel, as the board may take its final place a little
    // later.
    QTRY_COMPARE(child<QWidget>("board_wd")->geometry(), freshBoard);
    QCOMPARE(child<EditPropertyPage>("editWd")->geometry(), freshPanel);
    m_window->grab().save(QDir::temp().filePath("vantorix_add_watermark_board.png"));
}

void TestVideoAddPage::leavingLeavesNothing_data()
{
    // Both kinds of file leave by both ways, and all four rows must end in the same empty state
    // checked below.
    QTest::addColumn<bool>("image");
    QTest::addColumn<bool>("viaHome");
    QTest::newRow("video, clean page") << false << false;
    QTest::newRow("video, Home") << false << true;
    QTest::newRow("image, clean page") << true << false;
    QTest::newRow("image, Home") << true << true;
}

void TestVideoAddPage::leavingLeavesNothing()
{
    QFETCH(bool, image);
    QFETCH(bool, viaHome);
    if (image)
        openImage(m_png);
    else
        openVideo(m_clip);
    QTest::mouseClick(child<QPushButton>("addTextBtn"), Qt::LeftButton);
    if (viaHome) {
        // Home asks, as the text is unsaved, and goes on when accepted.
        DialogAnswerer answerer([](QDialog*) { return true; });
        QTest::mouseClick(child<QPushButton>("homeBtn"), Qt::LeftButton);
        QCOMPARE(answerer.texts, QStringList{"You have unsaved changes. Are you sure you want to leave?"});
    } else {
        // Here the answerer just listens: cleanPage() must drop the unsaved text without asking.
        DialogAnswerer answerer;
        m_page->cleanPage();
        QVERIFY(answerer.texts.isEmpty());
    }
    // The board and the player are both checked whatever was opened, so nothing can remain on the
    // side that was not in use.
    QCOMPARE(currentPage(), QStringLiteral("addHomePage"));
    QCOMPARE(m_mark->boardController()->visibleOverlayCount(), 0);
    QCOMPARE(child<PlayerWd>("playerWd")->itemCount(), 0);
    QVERIFY(!child<PlayerWd>("playerWd")->isMediaLoaded());
    QVERIFY(!m_mark->holdsFile());
    QVERIFY(!m_mark->busyCover());
    QVERIFY(!child<QPushButton>("exportBtn")->isEnabled());
    QVERIFY(!RunningState::instance()->addMarkRunning);
    QVERIFY(child<EditPropertyPage>("editWd")->filePath().isEmpty());
}

void TestVideoAddPage::cleanPageWhileImageLoads()
{
    // Large enough that its load on the board's thread outlasts the drop,
    // which runs the event loop once, even on a busy machine.
    QImage large(4000, 2500, QImage::Format_RGB32);
    // A varying pattern hardly compresses, so the file stays large and slow to decode; one flat
    // colour would load too fast for this case.
    for (int y = 0; y < large.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(large.scanLine(y));
        for (int x = 0; x < large.width(); ++x)
            line[x] = qRgb(x * 7 + y, y * 3 + x, (x ^ y) & 0xff);
    }
    const QString path = m_dir.filePath("src/large.png");
    QVERIFY(large.save(path, "PNG", 90));
    dropOnLanding(path);
    // The cover being up proves that the load is still running when the page is cleaned.
    QVERIFY(m_mark->busyCover());
    QVERIFY(m_mark->busyCover()->isVisible());
    m_page->cleanPage();
    QVERIFY(!m_mark->busyCover());
    QCOMPARE(currentPage(), QStringLiteral("addHomePage"));
    // Gives the abandoned load time to deliver its picture. The result must be thrown away: no
    // picture on the board and no loading cover brought back.
    QTest::qWait(200);
    QVERIFY(!m_page->findChild<LoadingWd*>());
    QVERIFY(!m_mark->boardController()->mainItem());
}

PAGE_TEST_MAIN(TestVideoAddPage)
#include "tst_video_add_page.moc"
