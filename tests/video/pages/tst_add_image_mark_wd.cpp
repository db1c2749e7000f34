// The hidden image canvas of the add-watermark page: the image fitted and
// centred with the overlay surface exactly over it, the picture size the
// surface maps to, and the item list it keeps.

#include "video/pages/addimagemarkwd.h"
#include "video/overlay/containerwd.h"
#include "pagetestenv.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

// Runs the add-watermark canvas by itself, with no page around it. Each case builds its own
// canvas, has picture() write a solid-colour file into the shared temporary folder and then calls
// setImage(), resize() and, except in the hidden case, show(). Results are read from the overlay
// surface: sourceWidth and sourceHeight give the size of the loaded picture, and the surface's
// geometry must equal that of the image label. A sourceWidth of 0 means no picture is loaded, and
// items are then not accepted.
class TestAddImageMarkWd : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void fitsAndCentres();
    void largeImageIsLoadedWithinTheScreen();
    void hiddenCanvasGetsNoPictureSize();
    void keepsTheItemList();
    void unreadableImageShowsNothing();

private:
    QString picture(const QString& name, const QSize& size);
    QTemporaryDir m_dir;
};

void TestAddImageMarkWd::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

QString TestAddImageMarkWd::picture(const QString& name, const QSize& size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    const QString path = m_dir.filePath(name);
    image.save(path);
    return path;
}

void TestAddImageMarkWd::fitsAndCentres()
{
    AddImageMarkWd canvas;
    QVERIFY(!canvas.acceptDrops());
    QVERIFY(!canvas.overlay()->regionDrawingEnabled);
    canvas.setImage(picture("photo.png", QSize(200, 150)));
    canvas.resize(600, 400);
    canvas.show();
    QVERIFY(QTest::qWaitForWindowExposed(&canvas));
    QCOMPARE(canvas.overlay()->sourceWidth, 200);
    QCOMPARE(canvas.overlay()->sourceHeight, 150);
    // Into 576 x 376 keeping 4:3: 501 x 376, centred.
    const QRect shown = canvas.imageLabel()->geometry();
    QCOMPARE(shown.size(), QSize(501, 376));
    // QRect::center() works in whole pixels, so a 501-pixel-wide label cannot sit exactly on 300;
    // one pixel either way is rounding.
    QVERIFY(qAbs(shown.center().x() - 300) <= 1);
    QVERIFY(qAbs(shown.center().y() - 200) <= 1);
    QCOMPARE(canvas.overlay()->geometry(), shown);

    canvas.resize(300, 400);
    // The width limits now: 300 - 24 leaves 276, and 276 x 3 / 4 is 207, well under the 376
    // available in height.
    QCOMPARE(canvas.imageLabel()->size(), QSize(276, 207));
    QCOMPARE(canvas.overlay()->geometry(), canvas.imageLabel()->geometry());

    // A new image is loaded afresh at the next resize.
    canvas.setImage(picture("tall.png", QSize(100, 200)));
    canvas.resize(400, 400);
    QCOMPARE(canvas.overlay()->sourceWidth, 100);
    // The height limits here: 376 x 100 / 200 gives 188.
    QCOMPARE(canvas.imageLabel()->size(), QSize(188, 376));
}

void TestAddImageMarkWd::largeImageIsLoadedWithinTheScreen()
{
    // The picture is made twice this room both ways, so it must be reduced whatever screen the
    // test runs on. A 1920 x 1080 screen gives a room of 1456 x 876 and a picture of 2912 x 1752.
    const QSize room = QGuiApplication::primaryScreen()->size() - QSize(464, 204);
    AddImageMarkWd canvas;
    canvas.setImage(picture("huge.png", QSize(room.width() * 2, room.height() * 2)));
    canvas.resize(500, 400);
    canvas.show();
    QVERIFY(canvas.overlay()->sourceWidth <= room.width());
    QVERIFY(canvas.overlay()->sourceHeight <= room.height());
    // A picture that failed to load would have width 0 and pass both upper bounds, so the load
    // itself is checked too.
    QVERIFY(canvas.overlay()->sourceWidth > 0);
}

void TestAddImageMarkWd::hiddenCanvasGetsNoPictureSize()
{
    // The page keeps it hidden: no resize reaches it, so no item is placed.
    AddImageMarkWd canvas;
    canvas.setImage(picture("hidden.png", QSize(160, 120)));
    canvas.resize(400, 300);
    canvas.addImageItem(picture("hiddenmark.png", QSize(10, 10)));
    QCOMPARE(canvas.overlay()->sourceWidth, 0);
    QVERIFY(canvas.overlayItems().isEmpty());
}

void TestAddImageMarkWd::keepsTheItemList()
{
    AddImageMarkWd canvas;
    canvas.setImage(picture("base.png", QSize(160, 120)));
    canvas.resize(400, 300);
    canvas.show();
    // Attached after the canvas is shown, so it counts just the signals of the two additions.
    QSignalSpy counts(&canvas, &AddImageMarkWd::sWidgetCount);
    const QString logo = picture("logo.png", QSize(40, 20));
    canvas.addImageItem(logo);
    // The same path twice makes two items; the list does not merge duplicates.
    canvas.addImageItem(logo);
    QCOMPARE(counts.count(), 2);
    QCOMPARE(counts.last().at(0).toInt(), 2);
    const QVector<ImageOverlayInfo> items = canvas.overlayItems();
    QCOMPARE(items.size(), 2);
    QCOMPARE(items.at(0).path, logo);
    canvas.clearItems();
    QVERIFY(canvas.overlayItems().isEmpty());
}

void TestAddImageMarkWd::unreadableImageShowsNothing()
{
    const QString broken = m_dir.filePath("broken.png");
    QFile file(broken);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("\x89PNG not really");
    file.close();
    AddImageMarkWd canvas;
    canvas.setImage(broken);
    canvas.resize(400, 300);
    canvas.show();
    QCOMPARE(canvas.overlay()->sourceWidth, 0);
    QVERIFY(canvas.imageLabel()->pixmap(Qt::ReturnByValue).isNull());
    // Without a picture size no item can be placed.
    canvas.addImageItem(picture("mark.png", QSize(10, 10)));
    QVERIFY(canvas.overlayItems().isEmpty());
}

PAGE_TEST_MAIN(TestAddImageMarkWd)
#include "tst_add_image_mark_wd.moc"
