// The photo cell: its three pages, the thumbnail crop rules and the press debounce.
#include "cutout_panels/photolistitem.h"
#include "panelhost.h"
#include "widgets/stdloading.h"

#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

// Each slot builds its own cells or calls the static loadThumbnail, while the image files share
// one temporary directory. Inner widgets are looked up by object name, so renaming one in the cell
// breaks these tests.
class TestPhotoListItem : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;

    // The extension in name picks the image format. A failed save ends the whole run through
    // qFatal, because QVERIFY returns without a value and cannot be used in a function that
    // returns a string.
    QString writeImage(const QString& name, const QImage& image)
    {
        const QString path = m_dir.filePath(name);
        if (!image.save(path))
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }

    // Red left quarter, green middle half, blue right quarter.
    static QImage bands(int w, int h)
    {
        QImage image(w, h, QImage::Format_RGB32);
        for (int x = 0; x < w; ++x) {
            // Integer division sets the edges: at w = 1000 red fills columns 0 to 249, green 250
            // to 749 and blue 750 to 999.
            const QRgb c = x < w / 4 ? qRgb(255, 0, 0) : (x < w * 3 / 4 ? qRgb(0, 255, 0) : qRgb(0, 0, 255));
            for (int y = 0; y < h; ++y)
                image.setPixel(x, y, c);
        }
        return image;
    }

    static QString page(PhotoListItem& cell)
    {
        return child<QStackedWidget>(&cell, "stackedWidget")->currentWidget()->objectName();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Runs before the slots that record selected with QSignalSpy and read its PhotoListItem*
        // argument back out of a QVariant.
        PhotoListItem::registerMetaType();
    }

    void pages()
    {
        // The file of this record exists, yet the cell must show the upload page and not a
        // thumbnail.
        PhotoData upload{QStringLiteral("0"), writeImage("u.png", bands(10, 10)), QString(), true, QString()};
        PhotoListItem uploadCell;
        uploadCell.setPhotoData(&upload, QSize(70, 70));
        QCOMPARE(page(uploadCell), QString("uploadPage"));

        // Each record is declared before its cell and so destroyed after it. That order matters,
        // since the cell keeps the pointer it is given, as the photoData() check below shows.
        PhotoData waiting{QStringLiteral("7"), QString(), QString(), false, QString()};
        PhotoListItem waitingCell;
        waitingCell.setPhotoData(&waiting, QSize(70, 70));
        QCOMPARE(page(waitingCell), QString("LoadingPage"));
        auto* spinner = child<StdLoading>(&waitingCell, "loadingWd");
        QVERIFY(spinner->isRunning());
        QCOMPARE(spinner->m_loadingType, Loading_Rotate);

        // The file arrives: the thumbnail replaces the spinner.
        waiting.localFile = writeImage("w.png", bands(200, 100));
        // The test passes the same pointer again after changing the record, so a cell must refresh
        // even when the address is unchanged.
        waitingCell.setPhotoData(&waiting, QSize(70, 70));
        auto* photo = child<QLabel>(&waitingCell, "photoLab");
        // Polled, as the page and the thumbnail need not be ready when setPhotoData returns.
        QTRY_COMPARE(page(waitingCell), QString("photoPage"));
        QTRY_COMPARE(photo->pixmap(Qt::ReturnByValue).size(), QSize(70, 70));
        QVERIFY(!spinner->isRunning());

        // Null changes nothing.
        waitingCell.setPhotoData(nullptr, QSize(70, 70));
        QCOMPARE(waitingCell.photoData(), &waiting);
    }

    void uploadPressOnlyClicksTheButton()
    {
        PhotoData upload{QStringLiteral("0"), QString(), QString(), true, QString()};
        PhotoListItem cell;
        cell.setPhotoData(&upload, QSize(70, 70));
        cell.show();
        // Outlasts the half second after creation in which presses are ignored. Without it, a
        // selected count of zero could come from the debounce and would prove nothing about the
        // button.
        QTest::qWait(550);
        QSignalSpy selected(&cell, &PhotoListItem::selected);
        QSignalSpy clicked(cell.getUploadBtn(), &QPushButton::clicked);
        QTest::mouseClick(cell.getUploadBtn(), Qt::LeftButton);
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(selected.count(), 0);
    }

    void thumbnails_data()
    {
        QTest::addColumn<QSize>("source");
        QTest::addColumn<bool>("local");
        QTest::addColumn<QSize>("expected");
        QTest::addColumn<QRgb>("centre");
        // 1000 x 500: f = 7, cover 142 x 70, its centred 70 x 70 lies in the green half.
        QTest::newRow("wide search thumbnail cropped") << QSize(1000, 500) << false << QSize(70, 70)
                                                       << qRgb(0, 255, 0);
        // Here the width is the tighter side, so rows are cut off at top and bottom and the middle
        // column stays green.
        QTest::newRow("tall search thumbnail cropped") << QSize(300, 900) << false << QSize(70, 70)
                                                       << qRgb(0, 255, 0);
        // 75 x 60: close to the target, scaled smoothly to cover (87 x 70).
        QTest::newRow("near size covered smoothly") << QSize(75, 60) << false << QSize(87, 70) << qRgb(0, 255, 0);
        // A true flag means no crop and no kept ratio: 400 x 100 is squeezed to 70 x 70, and
        // column 35 comes from about source column 200, inside the green 100 to 299.
        QTest::newRow("sample stretched") << QSize(400, 100) << true << QSize(70, 70) << qRgb(0, 255, 0);
    }

    void thumbnails()
    {
        QFETCH(QSize, source);
        QFETCH(bool, local);
        QFETCH(QSize, expected);
        QFETCH(QRgb, centre);
        const QString file = writeImage(QStringLiteral("%1x%2.png").arg(source.width()).arg(source.height()),
                                        bands(source.width(), source.height()));
        const PhotoData data{QStringLiteral("5"), file, QString(), local, QString()};
        const QImage thumb = PhotoListItem::loadThumbnail(data, QSize(70, 70));
        QCOMPARE(thumb.size(), expected);
        // In the 87 x 70 row this is not the exact centre, but it still maps to about source
        // column 30 of 75, inside the green 18 to 55.
        const QRgb middle = thumb.pixel(35, 35);
        // The margin of 40 per channel leaves room for colours blended by scaling.
        QVERIFY2(qAbs(qRed(middle) - qRed(centre)) < 40 && qAbs(qGreen(middle) - qGreen(centre)) < 40
                     && qAbs(qBlue(middle) - qBlue(centre)) < 40,
                 qPrintable(QString::number(middle, 16)));
        // In the 142 wide cover green runs from about 35.5 to 106.5, and the crop takes columns 36
        // to 105. A crop a few pixels off, or a plain stretch, would bring red to column 1 or blue
        // to column 68.
        if (!local && source.width() == 1000) {
            // Only the green middle: no red or blue band reaches the crop's edges.
            QCOMPARE(qGreen(thumb.pixel(1, 35)) > 200 && qRed(thumb.pixel(1, 35)) < 60, true);
            QCOMPARE(qGreen(thumb.pixel(68, 35)) > 200 && qBlue(thumb.pixel(68, 35)) < 60, true);
        }
    }

    void grayscaleJpegCropsCleanly()
    {
        QImage gray(900, 450, QImage::Format_Grayscale8);
        for (int y = 0; y < gray.height(); ++y)
            for (int x = 0; x < gray.width(); ++x)
                gray.scanLine(y)[x] = uchar(x < 200 ? 30 : (x < 700 ? 128 : 230));
        const QString file = m_dir.filePath("gray.jpg");
        QVERIFY(gray.save(file, "JPG", 95));
        // Guards the premise of the test: the file has to load as a one-channel image, or the crop
        // of that format is not exercised.
        QCOMPARE(QImage(file).format(), QImage::Format_Grayscale8);
        const QImage thumb = PhotoListItem::loadThumbnail({QStringLiteral("9"), file, QString(), false, QString()},
                                                          QSize(70, 70));
        QCOMPARE(thumb.size(), QSize(70, 70));
        // The tolerance of 12 allows for JPEG loss and scaling.
        for (const QPoint& p : {QPoint(2, 2), QPoint(35, 35), QPoint(67, 67)})
            QVERIFY2(qAbs(qGray(thumb.pixel(p)) - 128) < 12, qPrintable(QString::number(qGray(thumb.pixel(p)))));
    }

    void unreadableFileGivesAnEmptyThumbnail()
    {
        const PhotoData data{QStringLiteral("3"), m_dir.filePath("missing.jpg"), QString(), false, QString()};
        QVERIFY(PhotoListItem::loadThumbnail(data, QSize(70, 70)).isNull());
        // A copy is needed because data is const and setPhotoData takes a pointer to a mutable
        // record.
        PhotoData record = data;
        PhotoListItem cell;
        cell.setPhotoData(&record, QSize(70, 70));
        QTest::qWait(100);
        // The page follows from the record having a path, not from the file being readable, so a
        // failed load does not leave the spinner showing.
        QCOMPARE(page(cell), QString("photoPage"));
    }

    void pressesAreDebounced()
    {
        PhotoData data{QStringLiteral("4"), writeImage("p.png", bands(80, 80)), QString(), false, QString()};
        // Started before the cell exists, so the elapsed time is never less than the cell's age
        // and a reading under 500 proves the press came early.
        QElapsedTimer sinceCreated;
        sinceCreated.start();
        PhotoListItem cell;
        cell.setFixedSize(72, 72);
        cell.setPhotoData(&data, QSize(70, 70));
        cell.show();
        QSignalSpy selected(&cell, &PhotoListItem::selected);
        auto* photo = child<QLabel>(&cell, "photoLab");
        QTest::mouseClick(photo, Qt::LeftButton); // right after creation
        // Unless the window took half a second to come up.
        if (sinceCreated.elapsed() < 500)
            QCOMPARE(selected.count(), 0);
        QTest::qWait(550);
        // Drops a signal from the first press, which may have counted on a slow machine.
        selected.clear();
        QElapsedTimer sinceFirst;
        sinceFirst.start();
        QTest::mouseClick(photo, Qt::LeftButton);
        QTest::qWait(300);
        QTest::mouseClick(photo, Qt::LeftButton);
        // Half a second between presses counts once; a stall may have spread them further.
        if (sinceFirst.elapsed() < 500)
            QCOMPARE(selected.count(), 1);
        // Holds even after a stall, as the first press of the pair must get through in any case.
        QVERIFY(!selected.isEmpty());
        QCOMPARE(selected.first().first().value<PhotoListItem*>(), &cell);
    }

    void looks()
    {
        PhotoData data{QStringLiteral("4"), QString(), QString(), false, QString()};
        PhotoListItem cell;
        cell.setPhotoData(&data, QSize(70, 70));
        auto* photo = child<QLabel>(&cell, "photoLab");
        const QString normal = photo->styleSheet();
        // Events are sent straight to the cell and handled before sendEvent returns, so the real
        // pointer plays no part and the style can be compared at once.
        QEvent enter(QEvent::Enter);
        QEvent leave(QEvent::Leave);

        cell.updateSelectedStyle(true);
        cell.setSelected(true);
        const QString selectedLook = photo->styleSheet();
        QVERIFY(selectedLook != normal);
        QCoreApplication::sendEvent(&cell, &leave);
        QCOMPARE(photo->styleSheet(), selectedLook); // a selected cell keeps its border

        cell.updateSelectedStyle(false);
        cell.setSelected(false);
        QCoreApplication::sendEvent(&cell, &enter);
        QCOMPARE(photo->styleSheet(), selectedLook); // hover highlight
        QCoreApplication::sendEvent(&cell, &leave);
        QCOMPARE(photo->styleSheet(), normal);

        // A disabled cell ignores the request for the selected look.
        cell.setEnabled(false);
        cell.updateSelectedStyle(true);
        QCOMPARE(photo->styleSheet(), normal);
    }
};

QTEST_MAIN(TestPhotoListItem)
#include "tst_photolistitem.moc"
