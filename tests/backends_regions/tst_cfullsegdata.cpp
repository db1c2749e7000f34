// Regions of a full segmentation (reading, duplicates) and the CPU rules of
// the image filters, offscreen.
#include "backends/cfullsegdata.h"
#include "backends/teskimgprocessor.h"
#include "filterpictures.h"

#include <QBuffer>
#include <QFile>
#include <QPainter>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <limits>

namespace {

using RegionPtr = CFullSegData::RegionPtr;
using Regions = QVector<RegionPtr>;

// The box size is fixed at 10 x 10, so in the duplicate rows only the corner, the area and the
// score can decide. The index serves to recognise a region in the result.
RegionPtr region(int index, int x, int y, int area, double score)
{
    auto r = RegionPtr::create();
    r->index = index;
    r->bbox = {x, y, 10, 10};
    r->area = area;
    r->stability_score = score;
    return r;
}

QList<int> indicesOf(const Regions& regions)
{
    QList<int> out;
    for (const RegionPtr& r : regions)
        out.append(r->index);
    return out;
}

// Encodes in memory; base64 is plain ASCII, so the Latin-1 conversion loses nothing.
QString pngBase64(const QImage& img)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, "PNG");
    return QString::fromLatin1(bytes.toBase64());
}

// Every ordered comparison with NaN is false, so a region with this score neither beats another
// nor loses to it.
const double NaN = std::numeric_limits<double>::quiet_NaN();

} // namespace

// Lets QtTest store a region list in a data column and fetch it back by type.
Q_DECLARE_METATYPE(Regions)

class TestCFullSegData : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void loadsWithWarnings_data();
    void loadsWithWarnings();
    void readsMembersAndDefaults();
    void loadWithoutAnyNameWarns();
    void unreadableFileWarns();
    void removesDuplicates_data();
    void removesDuplicates();
    void uniqueRegionsUsesTheLoadedList();
    void realSegmentationOfTheLocalLibrary();
    void imageFromBase64_data();
    void imageFromBase64();
    void cpuRenders_data();
    void cpuRenders();
    void renderWithoutColourRepeatsTheLastRule();
    void nullSourceGivesEmptyImage();
    void workerThreadInstanceRendersOnTheCpu();

private:
    QString writeFile(const QByteArray& text);

    QTemporaryDir m_dir;
    // Numbers the files, so each call of writeFile gets a path of its own and no test reads
    // another's text.
    int m_files = 0;
};

// Points the home, data and cache folders into the temporary directory before any test creates a
// processor, so that files written through those paths stay out of the user's own folders.
void TestCFullSegData::initTestCase()
{
    QVERIFY(m_dir.isValid());
    qputenv("HOME", m_dir.path().toUtf8());
    qputenv("XDG_DATA_HOME", (m_dir.path() + "/data").toUtf8());
    qputenv("XDG_CACHE_HOME", (m_dir.path() + "/cache").toUtf8());
    QStandardPaths::setTestModeEnabled(true);
}

QString TestCFullSegData::writeFile(const QByteArray& text)
{
    const QString path = m_dir.filePath(QString("regions_%1.json").arg(++m_files));
    QFile f(path);
    // An empty path tells the caller that the file could not be created.
    if (!f.open(QIODevice::WriteOnly))
        return QString();
    f.write(text);
    return path;
}

void TestCFullSegData::loadsWithWarnings_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("warning");
    QTest::newRow("empty regionInfo") << QByteArray(R"({"output":{"regionInfo":[]}})") << 0 << "";
    QTest::newRow("two regions") << QByteArray(R"({"output":{"regionInfo":[{"area":1},{"area":2}]}})") << 2 << "";
    // Of the six entries only the two objects count, {"area":5} and the empty {}; numbers,
    // strings, null and nested arrays are passed over without spoiling the rest.
    QTest::newRow("non-objects skipped")
        << QByteArray(R"({"output":{"regionInfo":[1,"x",{"area":5},null,[],{}]}})") << 2 << "";
    QTest::newRow("regionInfo not an array") << QByteArray(R"({"output":{"regionInfo":{"area":1}}})") << 0 << "";
    QTest::newRow("output missing") << QByteArray(R"({"input":{}})") << 0 << "output is not an Object";
    QTest::newRow("output an array") << QByteArray(R"({"output":[1,2]})") << 0 << "output is not an Object";
    QTest::newRow("output a string") << QByteArray(R"({"output":"x"})") << 0 << "output is not an Object";
    QTest::newRow("top level array") << QByteArray("[1,2]") << 0 << "JSON is not an Object";
    QTest::newRow("empty file") << QByteArray() << 0 << "JSON is not an Object";
    QTest::newRow("not JSON") << QByteArray("regions: none") << 0 << "JSON is not an Object";
    // Broken off inside the first region: the whole text is rejected, and the half-read region is
    // not returned.
    QTest::newRow("truncated") << QByteArray(R"({"output":{"regionInfo":[{"area":3)") << 0
                               << "JSON is not an Object";
}

void TestCFullSegData::loadsWithWarnings()
{
    QFETCH(QByteArray, text);
    QFETCH(int, count);
    QFETCH(QString, warning);
    const QString path = writeFile(text);
    // Has to be announced before the load. QtTest fails the test if an expected message never
    // arrives, so this checks the warning as well as silencing it.
    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
    CFullSegData data;
    QCOMPARE(data.loadRegions(path).size(), count);
    QCOMPARE(data.uniqueRegions().size() <= count, true);

    // The constructor loads the same file.
    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
    // The later loadRegions() call gives no name and so depends on the one stored by this
    // constructor.
    CFullSegData byName(path);
    QCOMPARE(byName.loadRegions().size(), count);
}

void TestCFullSegData::readsMembersAndDefaults()
{
    // The first region is complete, the second has a region of the wrong type and a box of one
    // number, and the third is empty. Wrong or absent members must fall back to empty or zero and
    // not drop the region.
    const QString path = writeFile(R"({"output":{"regionInfo":[
        {"region":"aGk=","stability_score":0.875,"area":1234,"bbox":[3,4,50,60],"index":7},
        {"region":5,"bbox":[9]},
        {}]}})");
    CFullSegData data;
    const Regions regions = data.loadRegions(path);
    QCOMPARE(regions.size(), 3);
    QCOMPARE(regions[0]->region, QString("aGk="));
    QCOMPARE(regions[0]->stability_score, 0.875);
    QCOMPARE(regions[0]->area, 1234);
    QCOMPARE(regions[0]->bbox, QVector<int>({3, 4, 50, 60}));
    QCOMPARE(regions[0]->index, 7);
    QCOMPARE(regions[1]->region, QString());
    // The list stays as short as it was in the file. For the duplicate check it means corner (9,
    // 0), which shares y = 0 with the empty box's (0, 0); both areas are zero, so neither region
    // is dropped and all three survive.
    QCOMPARE(regions[1]->bbox, QVector<int>({9}));
    QCOMPARE(regions[2]->stability_score, 0.0);
    QCOMPARE(regions[2]->area, 0);
    QVERIFY(regions[2]->bbox.isEmpty());
    QCOMPARE(regions[2]->index, 0);
    // Short boxes read as zeros past their end; zero areas give no ratio.
    QCOMPARE(data.uniqueRegions().size(), 3);
}

void TestCFullSegData::loadWithoutAnyNameWarns()
{
    QTest::ignoreMessage(QtWarningMsg, "No file name specified");
    CFullSegData data;
    QVERIFY(data.loadRegions().isEmpty());
}

void TestCFullSegData::unreadableFileWarns()
{
    const QString missing = m_dir.filePath("missing.json");
    // A pattern, because the temporary folder in front of the file name differs from run to run.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Could not open file: .*missing\\.json"));
    CFullSegData data;
    QVERIFY(data.loadRegions(missing).isEmpty());

    // A later load of a good file replaces the stored name.
    const QString good = writeFile(R"({"output":{"regionInfo":[{"area":1}]}})");
    // After the failed load the same object must recover, and the call without a name that follows
    // must read this file and not the missing one.
    QCOMPARE(data.loadRegions(good).size(), 1);
    QCOMPARE(data.loadRegions().size(), 1);
}

void TestCFullSegData::removesDuplicates_data()
{
    QTest::addColumn<Regions>("input");
    QTest::addColumn<QList<int>>("expected");

    // Two regions with the same corner are always compared by score: 0.9 beats 0.5 although the
    // areas are 100 and 5000.
    QTest::newRow("equal box corner, higher score wins whatever the areas")
        << Regions{region(1, 10, 20, 100, 0.5), region(2, 10, 20, 5000, 0.9)} << QList<int>{2};
    QTest::newRow("equal box corner, tie keeps the earlier")
        << Regions{region(1, 10, 20, 100, 0.7), region(2, 10, 20, 5000, 0.7)} << QList<int>{1};
    // With one coordinate shared the areas decide: 100 / 105 = 0.952 is close enough, while 100 /
    // 107 = 0.935 in the next row is not. The threshold lies between the two.
    QTest::newRow("same x, ratio 0.952 is a duplicate")
        << Regions{region(1, 5, 1, 100, 0.9), region(2, 5, 2, 105, 0.5)} << QList<int>{1};
    QTest::newRow("same x, ratio 0.935 is not")
        << Regions{region(1, 5, 1, 100, 0.9), region(2, 5, 2, 107, 0.5)} << QList<int>{2, 1};
    // The ratio is the kept area over the newcomer's, here 1000 / 10 = 100, which passes the
    // threshold. Smaller over larger would give 0.01 and keep both.
    QTest::newRow("same y, kept region much larger")
        << Regions{region(1, 1, 7, 1000, 0.9), region(2, 2, 7, 10, 0.5)} << QList<int>{1};
    // Equal areas alone do not make a duplicate; without a shared x or y both regions stay.
    QTest::newRow("nothing shared, same areas")
        << Regions{region(1, 1, 2, 100, 0.9), region(2, 3, 4, 100, 0.5)} << QList<int>{2, 1};
    // Each accepted region goes to the front of the result, so a list without duplicates comes
    // back reversed. Callers must not expect the input order.
    QTest::newRow("A B C come back as C B A")
        << Regions{region(1, 1, 1, 10, 0.5), region(2, 2, 2, 10, 0.5), region(3, 3, 3, 10, 0.5)}
        << QList<int>{3, 2, 1};
    // Region 3 beats region 1 at the same corner. It does not take over the loser's place but goes
    // to the front, ahead of region 2.
    QTest::newRow("a winner moves to the front")
        << Regions{region(1, 1, 1, 10, 0.5), region(2, 5, 5, 10, 0.5), region(3, 1, 1, 10, 0.9)}
        << QList<int>{3, 2};
    QTest::newRow("unordered scores are no decision")
        << Regions{region(1, 1, 1, 10, NaN), region(2, 1, 1, 10, 0.5)} << QList<int>{2, 1};
    // Region 3 can't be decided against the NaN region, so the search goes on to region 1, where
    // 0.6 loses to 0.8 and region 3 is dropped. Stopping at the first shared corner would have
    // kept it.
    QTest::newRow("unordered, then a later duplicate decides")
        << Regions{region(1, 1, 1, 10, 0.8), region(2, 1, 1, 10, NaN), region(3, 1, 1, 10, 0.6)}
        << QList<int>{2, 1};
    QTest::newRow("empty list") << Regions{} << QList<int>{};
}

void TestCFullSegData::removesDuplicates()
{
    QFETCH(Regions, input);
    QFETCH(QList<int>, expected);
    QCOMPARE(indicesOf(CFullSegData::uniqueOf(input)), expected);
}

void TestCFullSegData::uniqueRegionsUsesTheLoadedList()
{
    // Regions 1 and 2 share x = 5 with an area ratio of 0.952, so the lower score goes. Region 3
    // shares nothing and lands in front, which gives 3, 1. Boxes of two numbers suffice, as only
    // the corner is compared.
    const QString path = writeFile(R"({"output":{"regionInfo":[
        {"index":1,"area":100,"bbox":[5,1],"stability_score":0.9},
        {"index":2,"area":105,"bbox":[5,2],"stability_score":0.5},
        {"index":3,"area":50,"bbox":[40,40],"stability_score":0.5}]}})");
    CFullSegData data(path);
    const Regions all = data.loadRegions();
    const Regions unique = data.uniqueRegions();
    QCOMPARE(indicesOf(unique), QList<int>({3, 1}));
    // The lists share their records.
    QCOMPARE(unique.constLast().data(), all.constFirst().data());
}

void TestCFullSegData::realSegmentationOfTheLocalLibrary()
{
    QImage picture(240, 160, QImage::Format_RGB32);
    picture.fill(QColor(240, 240, 235));
    {
        // The painter lives in a block of its own, so that it has finished with the picture before
        // the picture is saved.
        QPainter p(&picture);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(200, 30, 40));
        p.drawEllipse(QPoint(60, 80), 40, 40);
        p.setBrush(QColor(30, 60, 200));
        p.drawRect(130, 30, 80, 50);
        p.setBrush(QColor(40, 170, 60));
        p.drawRect(140, 100, 60, 40);
    }
    const QString source = m_dir.filePath("shapes.png");
    QVERIFY(picture.save(source));

    TeskImgProcessor processor;
    QVERIFY(processor.callbacksRegistered());
    QSignalSpy spy(&processor, &TeskImgProcessor::sUpdateFullSegmentationResult);
    // Returns the request id at once; the result follows through the signal, which the spy has
    // been watching since before the call.
    const int id = processor.fullSegmentationByAliApi(source);
    QVERIFY(id > 0);
    QVERIFY(spy.wait(60000));
    QCOMPARE(spy.at(0).at(0).toInt(), id);
    QCOMPARE(spy.at(0).at(1).toInt(), 0);

    // The third signal argument names the JSON file with the regions, and the constructor reads
    // it.
    CFullSegData data(spy.at(0).at(2).toString());
    const Regions all = data.loadRegions();
    const Regions unique = data.uniqueRegions();
    QVERIFY(all.size() >= 4);
    // The library reports shapes at a coarse and a fine level: some come back twice.
    QVERIFY(!unique.isEmpty());
    // Strictly fewer: if nothing were removed, this real segmentation would not have exercised the
    // duplicate rules at all.
    QVERIFY(unique.size() < all.size());
    for (const RegionPtr& r : unique) {
        // Shared pointers compare by address, so this shows that the survivors are the loaded
        // records themselves and not copies.
        QVERIFY(all.contains(r));
        // The leading colons are needed because the test slot of the same name hides the free
        // function inside this class. Each mask covers the whole picture, not just the region's
        // box.
        const QSharedPointer<QImage> mask = ::imageFromBase64(r->region);
        QVERIFY(mask);
        QCOMPARE(mask->size(), picture.size());
    }
    // No two survivors share their box corner.
    for (int i = 0; i < unique.size(); ++i)
        for (int j = i + 1; j < unique.size(); ++j)
            QVERIFY(unique[i]->bbox.mid(0, 2) != unique[j]->bbox.mid(0, 2));
}

void TestCFullSegData::imageFromBase64_data()
{
    QImage small(3, 2, QImage::Format_ARGB32);
    small.fill(Qt::white);
    QByteArray jpeg;
    {
        QBuffer b(&jpeg);
        b.open(QIODevice::WriteOnly);
        QImage(16, 8, QImage::Format_RGB32).save(&b, "JPG");
    }
    QTest::addColumn<QString>("text");
    QTest::addColumn<QSize>("size");
    QTest::newRow("png") << pngBase64(small) << QSize(3, 2);
    QTest::newRow("jpeg") << QString::fromLatin1(jpeg.toBase64()) << QSize(16, 8);
    QTest::newRow("1 x 1") << pngBase64(QImage(1, 1, QImage::Format_ARGB32)) << QSize(1, 1);
    // A default QSize is invalid and marks the rows for which a null image is expected.
    QTest::newRow("empty") << QString() << QSize();
    QTest::newRow("not base64") << QString("!!!***") << QSize();
    // Valid base64 whose bytes are no picture, so decoding the text succeeds and reading the image
    // must fail.
    QTest::newRow("base64 of text") << QString("aGVsbG8gd29ybGQ=") << QSize();
    // 40 characters decode to 30 bytes, while the PNG signature and header chunk take 8 + 25 = 33,
    // so the data ends inside the header.
    QTest::newRow("truncated png") << pngBase64(small).left(40) << QSize();
}

void TestCFullSegData::imageFromBase64()
{
    QFETCH(QString, text);
    QFETCH(QSize, size);
    const QSharedPointer<QImage> image = ::imageFromBase64(text);
    if (!size.isValid()) {
        QVERIFY(image.isNull());
        return;
    }
    QVERIFY(image);
    QCOMPARE(image->size(), size);
}

void TestCFullSegData::cpuRenders_data()
{
    // A grey 3 x 3 picture with a lighter centre; edges repeat their texels.
    QImage grid(3, 3, QImage::Format_ARGB32);
    // The border has alpha 200 and the centre 90. A filter that averaged or sharpened alpha along
    // with the colours would miss the expected values.
    grid.fill(qRgba(100, 100, 100, 200));
    grid.setPixel(1, 1, qRgba(120, 120, 120, 90));
    QImage pixel(1, 1, QImage::Format_ARGB32);
    pixel.fill(qRgba(100, 50, 250, 77));
    QImage levels(3, 1, QImage::Format_ARGB32);
    levels.setPixel(0, 0, qRgba(100, 200, 20, 255));
    levels.setPixel(1, 0, qRgba(0, 255, 128, 10));
    levels.setPixel(2, 0, qRgba(255, 255, 255, 0));

    QTest::addColumn<QImage>("source");
    QTest::addColumn<QVector<float>>("values");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QRgb>("expected");
    QTest::newRow("all zero keeps the pixel") << pixel << QVector<float>{0, 0, 0, 0} << QPoint(0, 0)
                                              << qRgba(100, 50, 250, 77);
    // The amount is scaled to the channel range: 0.2 x 255 = 51, so 100 becomes 151 and 50 becomes
    // 101, while 250 + 51 is clamped to 255. Alpha is left alone.
    QTest::newRow("brightness") << pixel << QVector<float>{0, 0, 0.2f, 0} << QPoint(0, 0)
                                << qRgba(151, 101, 255, 77);
    // Contrast stretches around the middle, 127.5, by 1 + 0.5: 100 gives 86.25, 200 gives 236.25,
    // and 20 gives -33.75, which is clamped to 0.
    QTest::newRow("contrast") << levels << QVector<float>{0, 0, 0, 0.5f} << QPoint(0, 0) << qRgba(86, 236, 0, 255);
    QTest::newRow("contrast keeps alpha") << levels << QVector<float>{0, 0, 0, 0.5f} << QPoint(1, 0)
                                          << qRgba(0, 255, 128, 10);
    // Centre: mean (8 x 100 + 120) / 9 = 102.2; half way from 120: 111.1.
    QTest::newRow("soften centre") << grid << QVector<float>{0.5f, 0, 0, 0} << QPoint(1, 1)
                                   << qRgba(111, 111, 111, 90);
    // Corner: the centre is one of its nine clamped samples: (8 x 100 + 120) / 9.
    QTest::newRow("soften corner") << grid << QVector<float>{1, 0, 0, 0} << QPoint(0, 0)
                                   << qRgba(102, 102, 102, 200);
    // Centre: 5 x 120 - 4 x 100 = 200; edge (1, 0): 500 - 3 x 100 - 120 = 80.
    QTest::newRow("sharpen centre") << grid << QVector<float>{0, 1, 0, 0} << QPoint(1, 1)
                                    << qRgba(200, 200, 200, 90);
    // Half strength lies midway between the original 120 and the fully sharpened 200.
    QTest::newRow("sharpen half") << grid << QVector<float>{0, 0.5f, 0, 0} << QPoint(1, 1)
                                  << qRgba(160, 160, 160, 90);
    QTest::newRow("sharpen edge") << grid << QVector<float>{0, 1, 0, 0} << QPoint(1, 0)
                                  << qRgba(80, 80, 80, 200);
    // With both set the result equals sharpening alone, taken from the original texels: softening
    // first would have changed the 120 and the 100s that lead to 200.
    QTest::newRow("sharpen replaces soften") << grid << QVector<float>{1, 1, 0, 0} << QPoint(1, 1)
                                             << qRgba(200, 200, 200, 90);
    // Brightness works on the sharpened value: 200 - 0.2 x 255 = 149.
    QTest::newRow("brightness after sharpen") << grid << QVector<float>{0, 1, -0.2f, 0} << QPoint(1, 1)
                                              << qRgba(149, 149, 149, 90);
}

void TestCFullSegData::cpuRenders()
{
    QFETCH(QImage, source);
    QFETCH(QVector<float>, values);
    QFETCH(QPoint, at);
    QFETCH(QRgb, expected);
    CFullSegData::Filter f;
    f.kind = CFullSegData::Filter::Adjust;
    // The order in the value rows is soften, sharpen, brightness, contrast, the same as in the
    // call to adjustImage below.
    f.soften = values[0];
    f.sharpen = values[1];
    f.brightness = values[2];
    f.contrast = values[3];
    const QImage cpu = CFullSegData::applyOnCpu(source, f);
    QCOMPARE(cpu.format(), QImage::Format_ARGB32);
    QCOMPARE(cpu.size(), source.size());
    // Compared as hexadecimal text, so a failure shows the alpha, red, green and blue bytes and
    // not one large number.
    QCOMPARE(QString::number(cpu.pixel(at), 16), QString::number(expected, 16));

    // The object's own path (CPU here, or GPU where this machine has one) agrees.
    CFullSegData data;
    const QImage through = data.adjustImage(source, values[0], values[1], values[2], values[3]);
    // One step per channel is allowed, since a GPU may round differently from the CPU rule.
    QVERIFY(filterpictures::maxChannelDifference(through, cpu) <= 1);
}

void TestCFullSegData::renderWithoutColourRepeatsTheLastRule()
{
    const QImage mask = filterpictures::mask();
    const QColor primary("#128CF1");
    CFullSegData data;
    // Nothing to repeat yet.
    QVERIFY(data.colorizeMask(mask, nullptr).isNull());

    // Opaque black turns fully clear and pure white takes the given colour at alpha 128, whatever
    // alpha the white had: 255 and 40 give the same. Everything else passes through, even near
    // misses such as (255, 254, 255) and (0, 0, 1).
    const QImage coloured = data.colorizeMask(mask, &primary);
    QCOMPARE(coloured.pixel(0, 0), qRgba(0, 0, 0, 0));
    QCOMPARE(coloured.pixel(1, 0), qRgba(0x12, 0x8c, 0xf1, 128));
    QCOMPARE(coloured.pixel(2, 0), qRgba(0x12, 0x8c, 0xf1, 128));
    QCOMPARE(coloured.pixel(3, 0), qRgba(128, 128, 128, 255));
    QCOMPARE(coloured.pixel(0, 2), qRgba(255, 254, 255, 255));
    QCOMPARE(coloured.pixel(3, 2), qRgba(0, 0, 1, 0));
    QCOMPARE(data.colorizeMask(mask, nullptr), coloured);

    // Hardening clears opaque black too, but keeps the colours of the other texels and makes them
    // opaque: alpha 40 and alpha 0 both become 255. The colour passed in does not show in the
    // result; giving one selects this rule and does not repeat the last.
    const QImage hard = data.binarizeAlpha(mask, &primary);
    QCOMPARE(hard.pixel(0, 0), qRgba(0, 0, 0, 0));
    QCOMPARE(hard.pixel(2, 0), qRgba(255, 255, 255, 255));
    QCOMPARE(hard.pixel(3, 2), qRgba(0, 0, 1, 255));
    QCOMPARE(hard.pixel(3, 0), qRgba(128, 128, 128, 255));
    // A colourless call reuses whichever rule came last, here the hardening.
    QCOMPARE(data.colorizeMask(mask, nullptr), hard);
    QCOMPARE(data.binarizeAlpha(mask, nullptr), hard);
}

// A real colour is passed, so the empty result comes from the null source and not from having no
// earlier rule to repeat.
void TestCFullSegData::nullSourceGivesEmptyImage()
{
    const QColor c(Qt::red);
    CFullSegData data;
    QVERIFY(data.adjustImage(QImage(), 0, 0, 0, 0).isNull());
    QVERIFY(data.colorizeMask(QImage(), &c).isNull());
    QVERIFY(data.binarizeAlpha(QImage(), &c).isNull());
}

void TestCFullSegData::workerThreadInstanceRendersOnTheCpu()
{
    QImage out;
    // Starts as true, so the later check for false also shows that the worker function ran and
    // stored its answer.
    bool gpu = true;
    QThread* worker = QThread::create([&] {
        CFullSegData data; // no surface can be made here
        gpu = data.hasGpu();
        out = data.adjustImage(filterpictures::asymmetric(), 0, 0, 0.1f, 0);
    });
    worker->start();
    // The worker writes to locals of this function by reference. They may be read without a lock
    // only after the thread has ended, which this wait ensures.
    QVERIFY(worker->wait(60000));
    delete worker;
    QVERIFY(!gpu);
    CFullSegData::Filter f;
    f.kind = CFullSegData::Filter::Adjust;
    f.brightness = 0.1f;
    // Exact equality, without the tolerance of one used in cpuRenders: both sides go through the
    // CPU rule, so not even rounding may differ.
    QCOMPARE(out, CFullSegData::applyOnCpu(filterpictures::asymmetric(), f));
}

QTEST_MAIN(TestCFullSegData)
#include "tst_cfullsegdata.moc"
