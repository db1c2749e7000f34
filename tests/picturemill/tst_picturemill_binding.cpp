// The local picture library through the program's binding, loaded from the
// program folder: real cut-outs, regions, scribble selections and erases.
#include "backends/teskimgprocessor.h"
#include "testpictures.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

namespace {

struct Result
{
    int id = 0;
    int code = 0;
    QString file;
    QString info;
    bool onGuiThread = false;
};

// Collects the binding's signals on the GUI thread.
class Collector : public QObject
{
public:
    explicit Collector(TeskImgProcessor* p)
    {
        // Passing this as the connections' context ends them together with the collector, so the
        // captured this is never used after its deletion.
        auto keep = [this](int id, int code, const QString& file, const QString& info) {
            results.append({id, code, file, info, QThread::currentThread() == qApp->thread()});
        };
        connect(p, &TeskImgProcessor::sUpdateImageMattingResult, this, keep);
        connect(p, &TeskImgProcessor::sUpdateFullSegmentationResult, this, keep);
        connect(p, &TeskImgProcessor::sUpdateScribbleSegmentationResult, this, keep);
        // The erase signal has no info argument, so a wrapper fills in an empty string. That is
        // why the bad-input test looks at info for the other three kinds only.
        connect(p, &TeskImgProcessor::sUpdateRemoveWatermarkResult, this,
                [keep](int id, int code, const QString& file) { keep(id, code, file, QString()); });
    }
    // Returns every answer with this id in order of arrival, not just the first, so that a test
    // can notice a duplicate.
    QList<Result> resultsFor(int id) const
    {
        QList<Result> out;
        for (const Result& r : results)
            if (r.id == id)
                out.append(r);
        return out;
    }
    // Entries stay here for the whole run. A request that got an id used earlier would at once be
    // matched with the old answer.
    QList<Result> results;
};

int alphaAt(const QImage& img, int x, int y)
{
    return qAlpha(img.pixel(x, y));
}

// An undecodable string gives a null image of size 0 x 0, which the caller's size check then
// rejects.
QImage decodeMask(const QString& base64)
{
    return QImage::fromData(QByteArray::fromBase64(base64.toLatin1()));
}

} // namespace

// Sends requests through one processor and checks the answers gathered by one collector, both
// created in initTestCase() and shared by all tests. A request returns an id at once and its
// answer comes as a signal, so a test writes its input pictures, sends the request and hands the
// id to waitFor(). Since the collector stores what arrives, an answer that comes before the wait
// begins is still found.
class TestPicturemillBinding : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void loadsTheRealLibrary();
    void eachRequestAnswersOnceOnTheGuiThread_data();
    void eachRequestAnswersOnceOnTheGuiThread();
    void cutOutOfADisc();
    void regionsFileParsesWithFullSizeMasks();
    void scribbleFollowsTheStrokes();
    void eraseChangesOnlyTheMaskedArea();
    void missingOrBrokenInputAnswersWithANegativeCode_data();
    void missingOrBrokenInputAnswersWithANegativeCode();

private:
    Result waitFor(int id);
    QString write(const QImage& img, const QString& name);

    QTemporaryDir m_home;
    TeskImgProcessor* m_processor = nullptr;
    Collector* m_collector = nullptr;
};

void TestPicturemillBinding::initTestCase()
{
    QVERIFY(m_home.isValid());
    // The environment must point into the temporary folder before the processor is constructed, or
    // anything it looks up while starting would use the real home folder.
    qputenv("HOME", m_home.path().toUtf8());
    qputenv("XDG_DATA_HOME", (m_home.path() + "/data").toUtf8());
    qputenv("XDG_CACHE_HOME", (m_home.path() + "/cache").toUtf8());
    QStandardPaths::setTestModeEnabled(true);
    // The test program lives in the program folder, so this is the program's own lookup.
    m_processor = new TeskImgProcessor();
    // Connected before the first request, so no answer can be missed.
    m_collector = new Collector(m_processor);
}

void TestPicturemillBinding::cleanupTestCase()
{
    // The collector goes first, while the processor it is connected to still exists.
    delete m_collector;
    delete m_processor;
}

Result TestPicturemillBinding::waitFor(int id)
{
    // The macro leaves its function with a plain return, which a function returning Result can't
    // have, hence the lambda. It runs the event loop while it waits, so queued signals get
    // delivered. On timeout the failure is recorded, only the lambda is left, and value(0) then
    // yields a default Result instead of reading an empty list.
    [&] { QTRY_VERIFY_WITH_TIMEOUT(!m_collector->resultsFor(id).isEmpty(), 60000); }();
    return m_collector->resultsFor(id).value(0);
}

QString TestPicturemillBinding::write(const QImage& img, const QString& name)
{
    const QString path = m_home.filePath(name);
    // PNG is lossless, which the exact colour comparisons rely on. A failed save shows up as an
    // empty path.
    return testpictures::save(img, path) ? path : QString();
}

void TestPicturemillBinding::loadsTheRealLibrary()
{
    QVERIFY(m_processor->isLoaded());
    QVERIFY(m_processor->callbacksRegistered());
    // Only the folders are compared. The "/x" is a dummy file name that absolutePath() strips
    // again, leaving the program folder in the same normalised form as the other side.
    QCOMPARE(QFileInfo(TeskImgProcessor::defaultLibraryFile()).absolutePath(),
             QFileInfo(QString(VANTORIX_BIN_DIR "/x")).absolutePath());
}

void TestPicturemillBinding::eachRequestAnswersOnceOnTheGuiThread_data()
{
    // The numbers select the request in the test's switch, where 3 is the default branch. The
    // bad-input test uses the same numbering.
    QTest::addColumn<int>("kind");
    QTest::newRow("matting") << 0;
    QTest::newRow("full segmentation") << 1;
    QTest::newRow("scribble") << 2;
    QTest::newRow("erase") << 3;
}

void TestPicturemillBinding::eachRequestAnswersOnceOnTheGuiThread()
{
    QFETCH(int, kind);
    // The name must hold no underscore: the check below cuts the result's name at its first "_",
    // so a result "once_1.png" is compared as "once".
    const QString image = write(testpictures::disc(), "once.png");
    QImage mask(320, 240, QImage::Format_RGB32);
    mask.fill(Qt::black);
    QPainter(&mask).fillRect(150, 110, 20, 20, Qt::white);
    const QString maskFile = write(mask, "once_mask.png");

    int id = 0;
    switch (kind) {
    case 0: id = m_processor->mattingByAliApi(image, 5); break;
    case 1: id = m_processor->fullSegmentationByAliApi(image); break;
    case 2: id = m_processor->scribbleSegmentationByAliApi(image, maskFile, false); break;
    default: id = m_processor->removeWatermarkBymask(image, maskFile); break;
    }
    QVERIFY(id >= 2 && id <= 946656000);
    const Result r = waitFor(id);
    QCOMPARE(r.code, 0);
    QVERIFY(r.onGuiThread);
    // The page finds its work file again by the result's name up to the first "_".
    QCOMPARE(QFileInfo(r.file).baseName().section('_', 0, 0), QFileInfo(image).baseName());
    QVERIFY(r.file.startsWith(m_home.path()));
    // Leaves time for a surplus second answer to arrive before the answers are counted.
    QTest::qWait(100);
    QCOMPARE(m_collector->resultsFor(id).size(), 1);
}

void TestPicturemillBinding::cutOutOfADisc()
{
    const QString image = write(testpictures::disc(), "disc.png");
    const Result r = waitFor(m_processor->mattingByAliApi(image, 5));
    QCOMPARE(r.code, 0);
    const QImage cut(r.file);
    QCOMPARE(cut.size(), QSize(320, 240));
    QVERIFY(cut.hasAlphaChannel());
    // The disc has its centre at (160, 120) and radius 240 / 3 = 80, so its left edge is at x = 80
    // and (40, 120) lies 40 pixels outside.
    for (const QPoint& corner : {QPoint(0, 0), QPoint(319, 0), QPoint(0, 239), QPoint(319, 239), QPoint(40, 120)})
        QCOMPARE(alphaAt(cut, corner.x(), corner.y()), 0);
    QCOMPARE(alphaAt(cut, 160, 120), 255);
    QCOMPARE(alphaAt(cut, 160, 60), 255); // well inside the disc (radius 80)
    // The disc was painted with red 200, so the cut-out must keep the source colour, not only the
    // shape.
    QCOMPARE(QColor(cut.pixel(160, 120)).red(), 200);
}

void TestPicturemillBinding::regionsFileParsesWithFullSizeMasks()
{
    const QString image = write(testpictures::twoDiscs(), "regions.png");
    const Result r = waitFor(m_processor->fullSegmentationByAliApi(image));
    QCOMPARE(r.code, 0);
    QFile file(r.file);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
    QCOMPARE(error.error, QJsonParseError::NoError);
    const QJsonArray regions = doc.object().value("output").toObject().value("regionInfo").toArray();
    QVERIFY(regions.size() >= 3);

    bool foundLeftDisc = false;
    for (const QJsonValue& v : regions) {
        const QJsonObject region = v.toObject();
        const QImage mask = decodeMask(region.value("region").toString());
        QCOMPARE(mask.size(), QSize(400, 240));
        const QImage rgb = mask.convertToFormat(QImage::Format_RGB32);
        int white = 0;
        for (int y = 0; y < rgb.height(); ++y)
            for (int x = 0; x < rgb.width(); ++x) {
                // pixel() reports opaque alpha for RGB32, so the alpha byte is masked off before
                // comparing.
                const QRgb p = rgb.pixel(x, y) & 0xffffff;
                QVERIFY(p == 0 || p == 0xffffff); // pure black and white
                white += p != 0;
            }
        // The stated area must equal the number of white pixels exactly.
        QCOMPARE(region.value("area").toInt(), white);
        const QJsonArray box = region.value("bbox").toArray();
        QCOMPARE(box.size(), 4);
        // A missing score reads as -1 and so fails the range check.
        const double score = region.value("stability_score").toDouble(-1);
        QVERIFY(score >= 0 && score <= 1);
        // The left disc has centre (110, 120) and radius 70: its box starts at x = 40 and is 140
        // wide. The black samples in the other disc and the corner rule out a region that joins
        // the disc with either.
        if (qGray(rgb.pixel(110, 120)) == 255 && qGray(rgb.pixel(290, 120)) == 0 && qGray(rgb.pixel(5, 5)) == 0
            && qAbs(box.at(0).toInt() - 40) <= 3 && qAbs(box.at(2).toInt() - 140) <= 4)
            foundLeftDisc = true;
    }
    QVERIFY(foundLeftDisc);
}

void TestPicturemillBinding::scribbleFollowsTheStrokes()
{
    const QString image = write(testpictures::twoDiscs(), "scribble.png");
    // A stroke mask as the board saves it: transparent, with an opaque stroke
    // across the middle of the left disc only.
    QImage strokes(400, 240, QImage::Format_ARGB32_Premultiplied);
    strokes.fill(Qt::transparent);
    {
        // The inner block ends the painter before the strokes are saved.
        QPainter p(&strokes);
        p.setPen(QPen(QColor("#128CF1"), 8, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(90, 110, 130, 130);
    }
    const QString maskFile = write(strokes, "scribble_mask.png");
    const Result r = waitFor(m_processor->scribbleSegmentationByAliApi(image, maskFile, false));
    QCOMPARE(r.code, 0);
    const QImage sel(r.file);
    QCOMPARE(sel.size(), QSize(400, 240));
    QCOMPARE(alphaAt(sel, 110, 120), 255);  // under the stroke
    // 55 pixels above the centre with a radius of 70: inside the disc but well clear of the 8
    // pixel wide stroke, so the selection must have grown.
    QCOMPARE(alphaAt(sel, 110, 65), 255);   // the disc beyond the stroke
    QCOMPARE(alphaAt(sel, 60, 120), 255);
    QCOMPARE(alphaAt(sel, 290, 120), 0);    // the other disc
    QCOMPARE(alphaAt(sel, 200, 20), 0);     // the background
    QCOMPARE(alphaAt(sel, 5, 5), 0);
}

void TestPicturemillBinding::eraseChangesOnlyTheMaskedArea()
{
    const QImage source = testpictures::stamped();
    const QString image = write(source, "stamped.png");
    QImage mask(source.size(), QImage::Format_RGB32);
    mask.fill(Qt::black);
    // Covers the stamp at (100, 60, 60, 40) with a margin of 4 pixels on each side.
    QPainter(&mask).fillRect(96, 56, 68, 48, Qt::white); // white = erase
    const QString maskFile = write(mask, "stamped_mask.png");

    const Result r = waitFor(m_processor->removeWatermarkBymask(image, maskFile));
    QCOMPARE(r.code, 0);
    const QImage erased = QImage(r.file).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(erased.size(), source.size());
    int changedOutside = 0;
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x)
            if (qGray(mask.pixel(x, y)) == 0 && erased.pixel(x, y) != source.pixel(x, y))
                ++changedOutside;
    QCOMPARE(changedOutside, 0);
    // The black stamp is gone: its centre now looks like the surroundings.
    const QColor centre = erased.pixel(130, 80);
    // The source pattern would give green 120 + 80 / 4 = 140 and blue 160 + 210 % 16 = 162 here.
    // The limits sit below that to allow an approximate fill, while leftover black fails.
    QVERIFY2(centre.green() > 100 && centre.blue() > 120, qPrintable(centre.name()));
}

void TestPicturemillBinding::missingOrBrokenInputAnswersWithANegativeCode_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("brokenInsteadOfMissing");
    for (bool broken : {false, true}) {
        const char* what = broken ? "broken" : "missing";
        QTest::newRow(qPrintable(QString("matting %1").arg(what))) << 0 << broken;
        QTest::newRow(qPrintable(QString("segmentation %1").arg(what))) << 1 << broken;
        QTest::newRow(qPrintable(QString("scribble %1").arg(what))) << 2 << broken;
        QTest::newRow(qPrintable(QString("erase %1").arg(what))) << 3 << broken;
    }
}

void TestPicturemillBinding::missingOrBrokenInputAnswersWithANegativeCode()
{
    QFETCH(int, kind);
    QFETCH(bool, brokenInsteadOfMissing);
    // The folder "nowhere" is never created, so the file can't exist.
    QString image = m_home.filePath("nowhere/absent.png");
    if (brokenInsteadOfMissing) {
        image = m_home.filePath("broken.png");
        QFile f(image);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The file exists and begins like a PNG, but has no picture data to decode. It is closed,
        // and thus flushed, at the end of this block, before the request reads it.
        f.write("\x89PNG not really a picture");
    }
    // The mask is a readable picture, so the image is the only bad input.
    const QString maskFile = write(testpictures::disc(), "any_mask.png");
    int id = 0;
    switch (kind) {
    case 0: id = m_processor->mattingByAliApi(image, 11); break;
    case 1: id = m_processor->fullSegmentationByAliApi(image); break;
    case 2: id = m_processor->scribbleSegmentationByAliApi(image, maskFile, false); break;
    default: id = m_processor->removeWatermarkBymask(image, maskFile); break;
    }
    // Even a request that is bound to fail gets an id; the error comes later, as an answer.
    QVERIFY(id >= 2);
    const Result r = waitFor(id);
    QVERIFY(r.code < 0);
    QVERIFY(r.file.isEmpty());
    if (kind != 3)
        QVERIFY(r.info.contains("<errorMessage>") && r.info.size() > 80);
}

QTEST_MAIN(TestPicturemillBinding)
#include "tst_picturemill_binding.moc"
