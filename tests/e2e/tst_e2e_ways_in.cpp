// Every way a picture comes into the picture tools, as a user brings it: the
// file dialog, a drop from the file manager, a pasted address, the batch's
// add dialog. Files that are no picture the tool can work on are refused with
// "Invalid file." and the open work stays as it was; a photo replaced on disk
// under its old name comes in as the new photo, and the next export writes it.
#include "e2e_harness.h"
#include "picture_files.h"
#include "toast_watcher.h"

#include "backends/removebg.h"
#include "bgremove/batch_add_images_dlg.h"
#include "bgremove/batch_result_preview.h"
#include "bgremove/imagebgremovehomepage.h"
#include "bgremove/imagebgremoveworkingpage.h"
#include "bgremove/single_remove_bg_home_page.h"
#include "bgremove/thumbnail_wd.h"
#include "board/controller/wbboardcontroller.h"
#include "board/items/wbgraphicspixmapitem.h"
#include "board/view/wbboardview.h"
#include "eraser/imageboard.h"
#include "eraser/imagepainter.h"
#include "eraser/removeimagemarkpage.h"
#include "shell/settings/runningstate.h"
#include "shell/widgets/loadingwd.h"
#include "shell/widgets/newloadingwd.h"
#include "shell/windows/detailwindow.h"
#include "shell/windows/mainwindow.h"
#include "video/pages/addvideomarkpage.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

using namespace e2e;

namespace {

// The four colours lie far enough apart for near() to tell them from each other. kOpen and
// kSecond, for instance, differ by 100 in green and 150 in blue, against a tolerance of 40. A new
// colour has to keep that distance, or a wrong picture could pass for the right one.
const QColor kBackdrop(225, 232, 238);
// The work open when a file comes in.
const QColor kOpen(40, 170, 60);
// A photo that comes in, and the one that takes its name on disk.
const QColor kFirst(200, 30, 40);
const QColor kSecond(30, 70, 210);
const char kInvalid[] = "Invalid file.";

// One value for each way in. The data table carries it as an int column and the test casts it back
// to Door. enter(), offer() and shown() each switch over it, so a new door needs a case in all
// three.
enum Door { EraserDialog, EraserDrop, CutOutDialog, CutOutDrop, CutOutPaste, BatchAdd, WatermarkDialog, WatermarkDrop };

// A subject on a plain backdrop, as the cut-out needs one.
QImage photoOf(const QColor& subject)
{
    QImage img(320, 240, QImage::Format_RGB32);
    img.fill(kBackdrop);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(subject);
    // Centre (160, 120) with radius 70 covers x 90 to 230 and y 50 to 190, so the middle pixel
    // that centreOf() reads lies deep inside the subject, away from the smoothed edge.
    p.drawEllipse(QPoint(160, 120), 70, 70);
    return img;
}

// Compares channel by channel with some slack, because a picture may come back scaled or
// re-encoded. A default QColor reads as 0, 0, 0 and is near none of the subject colours, so
// "nothing shown yet" counts as no match.
bool near(const QColor& a, const QColor& b)
{
    return qAbs(a.red() - b.red()) < 40 && qAbs(a.green() - b.green()) < 40 && qAbs(a.blue() - b.blue()) < 40;
}

// One pixel is enough to identify a photo made by photoOf(). A null image gives an invalid colour
// instead of an out-of-range read.
QColor centreOf(const QImage& image)
{
    return image.isNull() ? QColor() : image.pixelColor(image.width() / 2, image.height() / 2);
}

// False if the file can't be opened or fewer bytes were taken than given. An older file of that
// name is emptied first.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// Compares bare names, as entryList() returns them, but gives back full paths. A file overwritten
// under its old name doesn't count as new.
QStringList newFiles(const QString& folder, const QStringList& before)
{
    QStringList added;
    for (const QString& name : QDir(folder).entryList(QDir::Files)) {
        if (!before.contains(name))
            added << folder + QLatin1Char('/') + name;
    }
    return added;
}

} // namespace

// Each data row runs the same course: enter() opens the tool with a green base picture, offer()
// brings the row's file in through the door, and shown() or lastTile() reads what the tool made of
// it. One running program serves all rows, so init() and cleanup() have to bring it back to its
// home window with a fresh dialog driver between them.
class TestE2eWaysIn : public QObject
{
    Q_OBJECT
public:
    explicit TestE2eWaysIn(Program& program) : m_program(program) {}

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void everyWayInRefusesWhatItCannotOpen_data();
    void everyWayInRefusesWhatItCannotOpen();

private:
    ImageBgRemoveWorkingPage* cutOutPage() const { return m_program.work()->imageBgRemovePage(); }
    WbBoardController* cutOutResult() const
    {
        return cutOutPage()->findChild<WbBoardController*>(QStringLiteral("destImg_wd"));
    }
    // True only when a result picture exists, the size button is enabled, no loading cover is left
    // and the running state reports no removal in progress. Until then the picture on the board
    // may still be the previous one.
    bool cutOutAtRest() const;
    RemoveImageMarkPage* eraserPage() const { return m_program.findOnPage<RemoveImageMarkPage>("removeImageMarkPage"); }
    AddVideoMarkPage* watermarkPage() const { return m_program.findOnPage<AddVideoMarkPage>("addVideoMarkPage"); }
    // Null until the page has such a dialog. A closed one may still be found here, so callers also
    // ask for isVisible().
    Batch_add_images_dlg* batchDialog() const { return cutOutPage()->findChild<Batch_add_images_dlg*>(); }

    // Goes to the door's tool with base open (the cut-out's paste: its start screen).
    void enter(Door door, const QString& base);
    // Brings path in through the door.
    void offer(Door door, const QString& path);
    // The subject colour of the picture the tool shows as open; for the
    // batch, of the last tile's picture.
    QColor shown(Door door) const;
    // Waits until the tool shows a picture with that subject.
    bool showsSoon(Door door, const QColor& colour);
    // What the batch's last tile says: "0:<name>" or "-1:<message>".
    QString lastTile() const;
    void closeBatchDialog();
    // The cut-out's Export; the file written beside the source.
    void exportCutOut(const QString& folder, QString* written);

    Program& m_program;
    // Counts the rows run so far. It numbers the folder and the pasted address, so rows that use
    // the same file name never meet on the same path.
    int m_row = 0;
};

void TestE2eWaysIn::initTestCase()
{
    QVERIFY2(m_program.start(), qPrintable(m_program.errorString()));
}

void TestE2eWaysIn::init()
{
    m_program.dialogs().clear();
    m_program.dialogs().answerQuestions(true);
}

void TestE2eWaysIn::cleanup()
{
    // A row that ends or fails with the add dialog open leaves it to be closed here, before the
    // way home is taken.
    if (Batch_add_images_dlg* dialog = batchDialog()) {
        if (dialog->isVisible())
            closeBatchDialog();
    }
    if (m_program.home() && !m_program.home()->isVisible())
        QVERIFY2(m_program.goHome(), qPrintable(m_program.errorString()));
}

bool TestE2eWaysIn::cutOutAtRest() const
{
    QWidget* work = m_program.work();
    return cutOutResult() && cutOutResult()->editImage() && m_program.find("changeSizeBtn")->isEnabled()
           && !work->findChild<LoadingWd*>() && !work->findChild<NewLoadingWd*>()
           && !RunningState::instance()->bgRemoveProcessing;
}

// A failed check in here returns only from this function, so the caller has to ask
// QTest::currentTestFailed() before it goes on.
void TestE2eWaysIn::enter(Door door, const QString& base)
{
    DialogDriver& dialogs = m_program.dialogs();
    switch (door) {
    case EraserDialog:
    case EraserDrop: {
        QVERIFY2(m_program.openTool(QStringLiteral("Erase Now")), qPrintable(m_program.errorString()));
        // The choice is queued before the click, so that it is ready when the click opens the file
        // dialog.
        dialogs.chooseFile(base);
        QVERIFY(click(m_program.findOnPage<QPushButton>("pushButton")));
        QVERIFY(waitFor([this] { return eraserPage() && eraserPage()->isVisible(); }));
        break;
    }
    case CutOutDialog:
    case CutOutDrop:
    case CutOutPaste:
        m_program.home()->gotoImageRemoveBgPage(RemoveBg::General);
        QVERIFY(QTest::qWaitForWindowExposed(m_program.work()));
        if (door == CutOutPaste)
            return;
        dialogs.chooseFile(base);
        QVERIFY(click(cutOutPage()->homePage()->singleHomePage()->findChild<QPushButton*>(QStringLiteral("pushButton"))));
        QVERIFY(waitFor([this] { return cutOutAtRest(); }));
        break;
    case BatchAdd: {
        m_program.home()->gotoImageRemoveBgPage(RemoveBg::General);
        QVERIFY(QTest::qWaitForWindowExposed(m_program.work()));
        auto* grid = cutOutPage()->findChild<Batch_result_preview*>(QStringLiteral("batch_result_wd"));
        // The spy is attached before the files are sent, since one attached later could miss the
        // completion. The base goes straight in through the page's signal here; the batch's file
        // dialog is used later, by offer().
        QSignalSpy done(grid, &Batch_result_preview::sAllComplete);
        emit cutOutPage()->homePage()->sSelectFiles({base});
        QVERIFY(done.wait(kHangBoundMs));
        QVERIFY(waitFor([this] { return m_program.find("addfileBtn")->isEnabled(); }));
        // Leaves before the closing colour check: shown() reads the batch from the add dialog,
        // which isn't open yet.
        return;
    }
    case WatermarkDialog:
    case WatermarkDrop:
        QVERIFY2(m_program.openTool(QStringLiteral("Add Watermark to Image")), qPrintable(m_program.errorString()));
        dialogs.chooseFile(base);
        QVERIFY(click(m_program.findOnPage<QPushButton>("pushButton")));
        QVERIFY(waitFor([this] {
            return watermarkPage() && watermarkPage()->isVisible() && watermarkPage()->boardController()->mainItem()
                   && !watermarkPage()->busyCover();
        }));
        break;
    }
    // The base must be on show before anything is offered. Otherwise a later "still green" would
    // prove nothing about the work having been kept.
    QVERIFY(showsSoon(door, kOpen));
}

void TestE2eWaysIn::offer(Door door, const QString& path)
{
    DialogDriver& dialogs = m_program.dialogs();
    switch (door) {
    case EraserDialog:
    case CutOutDialog:
    case WatermarkDialog:
        dialogs.chooseFile(path);
        QVERIFY(click(m_program.findOnPage<QWidget>("addfileBtn")));
        // Waits until the queued choice has been used up, which shows that the file dialog really
        // came and took the path.
        QVERIFY(waitFor([&dialogs] { return dialogs.pendingFiles() == 0; }));
        break;
    case EraserDrop: {
        // Over the picture, where a user lets go of it.
        QWidget* board = eraserPage()->findChild<ImageBoard*>(QStringLiteral("imageBoard"))->painter();
        QVERIFY(dropFiles(board, board->rect().center(), {path}));
        break;
    }
    case CutOutDrop: {
        QWidget* view = cutOutResult()->view()->viewport();
        QVERIFY(dropFiles(view, view->rect().center(), {path}));
        break;
    }
    case WatermarkDrop: {
        QWidget* view = watermarkPage()->boardController()->view()->viewport();
        QVERIFY(dropFiles(view, view->rect().center(), {path}));
        break;
    }
    case CutOutPaste: {
        // The picture on a web server, its address copied and pasted.
        const QString name = QStringLiteral("row%1-%2").arg(m_row).arg(QFileInfo(path).fileName());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Every file is announced as image/png, the .jpg ones and the text file too, so the
        // refusal has to come from the bytes. Percent-encoding turns the slash into %2F, which
        // keeps the type intact inside the query.
        QVERIFY(m_program.services().control(
            QStringLiteral("results?name=%1&type=%2").arg(name, QString::fromLatin1(QUrl::toPercentEncoding("image/png"))),
            file.readAll()));
        QApplication::clipboard()->setText(m_program.services().baseUrl() + QStringLiteral("/results/") + name);
        QWidget* start = cutOutPage()->homePage()->singleHomePage();
        // The paste goes to the start screen as Ctrl+V, so the clipboard has to hold the address
        // before the key is sent.
        QTest::keyClick(start, Qt::Key_V, Qt::ControlModifier);
        break;
    }
    case BatchAdd: {
        // The add dialog stays open for the test to read.
        dialogs.handle(QStringLiteral("Batch_add_images_dlg"), [](QDialog*) {});
        dialogs.chooseFile(path);
        QVERIFY(click(m_program.find("addfileBtn")));
        // The tile of the file, once the dialog's check of it has ended.
        QVERIFY(waitFor([this] {
            // The order matters: lastTile() uses the dialog without a null check, so batchDialog()
            // has to be tested first. Requiring a visible dialog keeps one closed earlier from
            // being read in its place.
            return batchDialog() && batchDialog()->isVisible() && !lastTile().isEmpty()
                   && !batchDialog()->findChild<LoadingWd*>();
        }));
        break;
    }
    }
}

QColor TestE2eWaysIn::shown(Door door) const
{
    switch (door) {
    case EraserDialog:
    case EraserDrop:
        return centreOf(eraserPage()->findChild<ImageBoard*>(QStringLiteral("imageBoard"))->currentImage());
    case CutOutDialog:
    case CutOutDrop:
        // While a cut-out is running this gives an invalid colour, so showsSoon() keeps polling
        // and doesn't accept the picture from before.
        return cutOutAtRest() ? centreOf(*cutOutResult()->editImage()) : QColor();
    case CutOutPaste:
        return QColor();
    case BatchAdd: {
        if (!batchDialog())
            return QColor();
        const QList<Thumbnail_wd*> tiles = batchDialog()->findChildren<Thumbnail_wd*>();
        const Thumbnail_wd* last = nullptr;
        // The newest tile is the one with the highest index; the order in which findChildren()
        // returns them isn't relied on.
        for (const Thumbnail_wd* tile : tiles) {
            if (!last || tile->index() > last->index())
                last = tile;
        }
        if (!last)
            return QColor();
        // A tile has several labels, some perhaps with text only, so the first one that holds a
        // pixmap is taken as its picture.
        for (const QLabel* label : last->findChildren<QLabel*>()) {
            const QPixmap picture = label->pixmap(Qt::ReturnByValue);
            if (!picture.isNull())
                return centreOf(picture.toImage());
        }
        return QColor();
    }
    case WatermarkDialog:
    case WatermarkDrop: {
        WbGraphicsPixmapItem* item = watermarkPage()->boardController()->mainItem();
        return item ? centreOf(item->pixmap().toImage()) : QColor();
    }
    }
    return QColor();
}

bool TestE2eWaysIn::showsSoon(Door door, const QColor& colour)
{
    // A paste row opens no base picture, so there is no colour to wait for. The test checks the
    // start screen instead.
    if (door == CutOutPaste)
        return true;
    return waitFor([&] { return near(shown(door), colour); });
}

QString TestE2eWaysIn::lastTile() const
{
    const Thumbnail_wd* last = nullptr;
    for (const Thumbnail_wd* tile : batchDialog()->findChildren<Thumbnail_wd*>()) {
        if (!last || tile->index() > last->index())
            last = tile;
    }
    // For a refused file the tile's path field holds the message instead of a path. With no slash
    // in it, fileName() returns it whole, which gives "-1:Invalid file."; an accepted photo gives
    // "0:photo.png".
    return last ? QString::number(last->info().valid) + QLatin1Char(':') + QFileInfo(last->info().path).fileName()
                : QString();
}

void TestE2eWaysIn::closeBatchDialog()
{
    QVERIFY(click(batchDialog()->findChild<QPushButton*>(QStringLiteral("cancle_btn"))));
    QVERIFY(waitFor([this] { return !batchDialog()->isVisible(); }));
}

void TestE2eWaysIn::exportCutOut(const QString& folder, QString* written)
{
    // The listing is taken before the click, so that the base and the offered photo don't count as
    // exported. The dialog that follows an export marks its end, and exactly one new file must be
    // there by then.
    const QStringList before = QDir(folder).entryList(QDir::Files);
    DialogDriver& dialogs = m_program.dialogs();
    dialogs.clear();
    QVERIFY(click(m_program.find("exportBtn")));
    QVERIFY2(dialogs.waitForDialog(QStringLiteral("OpenFolderOrFileDialog")), qPrintable(dialogs.texts().join('|')));
    const QStringList added = newFiles(folder, before);
    QCOMPARE(added.size(), 1);
    *written = added.first();
}

void TestE2eWaysIn::everyWayInRefusesWhatItCannotOpen_data()
{
    QTest::addColumn<int>("door");
    QTest::addColumn<QString>("name");
    // An empty array marks the rows that take the replacement branch of the test, so a zero-byte
    // file can't be added to this table as a case of its own.
    QTest::addColumn<QByteArray>("bytes"); // empty: the open photo, replaced on disk by another

    const QImage photo = picture_files::noise(QSize(400, 300));
    const QByteArray png = picture_files::encoded(photo, "PNG");
    const QByteArray jpeg = picture_files::encoded(photo, "JPEG");
    // The halved files begin as genuine pictures and stop partway, so looking at the suffix or the
    // first bytes isn't enough to refuse them. The 1 x 1 picture is complete but too small to work
    // on, and the last refused file is plain text under a picture's name.
    const QList<QPair<const char*, QByteArray>> files{
        {"cut.jpg", jpeg.left(jpeg.size() / 2)},
        {"cut.png", png.left(png.size() / 2)},
        {"tiny.png", picture_files::encoded(picture_files::noise(QSize(1, 1)), "PNG")},
        {"notes.jpg", QByteArray("Shopping list: milk, eggs, bread.\n")},
        {"photo.png", QByteArray()},
    };
    const QList<QPair<const char*, Door>> doors{
        {"eraser dialog", EraserDialog}, {"eraser drop", EraserDrop},
        {"cut-out dialog", CutOutDialog}, {"cut-out drop", CutOutDrop},
        {"cut-out paste", CutOutPaste}, {"batch add", BatchAdd},
        {"add watermark to image dialog", WatermarkDialog}, {"add watermark to image drop", WatermarkDrop},
    };
    // Eight doors times five files, less the one paste row skipped below, makes 39 rows.
    for (const auto& door : doors) {
        for (const auto& file : files) {
            // A pasted address is fetched once under its name; what its server serves later is another address's matter.
            if (door.second == CutOutPaste && file.second.isEmpty())
                continue;
            const QString row = QStringLiteral("%1: %2").arg(QLatin1String(door.first),
                                                             file.second.isEmpty() ? QStringLiteral("replaced on disk")
                                                                                   : QLatin1String(file.first));
            QTest::newRow(qPrintable(row)) << int(door.second) << QString::fromLatin1(file.first) << file.second;
        }
    }
}

void TestE2eWaysIn::everyWayInRefusesWhatItCannotOpen()
{
    QFETCH(int, door);
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    const Door way = Door(door);
    // The counter goes up before the folder is named, so the first row works in ways1. offer()
    // uses the same number for the pasted address.
    const QString folder = m_program.filesPath() + QStringLiteral("/ways%1").arg(++m_row);
    QVERIFY(QDir().mkpath(folder));
    const QString base = folder + QStringLiteral("/base.png");
    QVERIFY(photoOf(kOpen).save(base));
    enter(way, base);
    if (QTest::currentTestFailed())
        return;
    const QString path = folder + QLatin1Char('/') + name;

    if (bytes.isEmpty()) {
        // The photo comes in, is replaced on disk by another, and comes in again.
        QVERIFY(photoOf(kFirst).save(path));
        offer(way, path);
        // The first photo has to be on show before the file is overwritten; a load still under way
        // could otherwise read the second photo's bytes.
        QVERIFY(showsSoon(way, kFirst));
        // The dialog is closed so that the second offer opens it again through the batch's add
        // button.
        if (way == BatchAdd)
            closeBatchDialog();
        QVERIFY(photoOf(kSecond).save(path));
        offer(way, path);
        // The path is the same and only the bytes differ, so a picture remembered by its path
        // would still show red here and fail.
        QVERIFY2(showsSoon(way, kSecond), qPrintable(shown(way).name()));
        if (way == CutOutDialog || way == CutOutDrop) {
            QString written;
            exportCutOut(folder, &written);
            const QImage out(written);
            // If exportCutOut() fails, written stays empty, the image is null and its centre reads
            // as black, so this check fails as well.
            QVERIFY2(near(centreOf(out), kSecond), qPrintable(written + QLatin1Char(' ') + centreOf(out).name()));
        }
        return;
    }

    QVERIFY(writeFile(path, bytes));
    // Starts watching before the file is offered, so that a message shown at once isn't missed.
    ToastWatcher toasts;
    QWidget* startScreen = cutOutPage()->homePage()->singleHomePage();
    offer(way, path);
    // The batch reports a refusal on the tile itself, so here a toast would be wrong, while the
    // other doors must show one.
    if (way == BatchAdd) {
        QCOMPARE(lastTile(), QStringLiteral("-1:") + QLatin1String(kInvalid));
        QVERIFY(toasts.texts.isEmpty());
        return;
    }
    QVERIFY2(waitFor([&toasts] { return toasts.texts.contains(QLatin1String(kInvalid)); }),
             qPrintable(toasts.texts.join('|')));
    // The work stays as it was.
    if (way == CutOutPaste)
        QVERIFY(waitFor([startScreen] { return startScreen->isVisible(); }));
    // Runs after the message has been seen, so the colour is read once the refusal has been given.
    // For a paste it returns true at once, and the start screen being visible is the check that
    // counts.
    QVERIFY2(showsSoon(way, kOpen), qPrintable(shown(way).name()));
}

E2E_TEST_MAIN(TestE2eWaysIn)
#include "tst_e2e_ways_in.moc"
