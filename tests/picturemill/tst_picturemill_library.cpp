// The picture library loaded by hand, the way any host would: entry points,
// ids, threads, the log and the cache folder.
#include "picturemill_api.h"
#include "picture_files.h"
#include "testpictures.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QMutex>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <dlfcn.h>
#include <thread>

namespace {

// Loads a picture library with dlopen, calls it through symbols found by name, and judges each
// request by what comes back through the registered callbacks. A request returns an id at once;
// its answer is added by a callback to one mutex-guarded list, which the test thread polls by id
// through waitFor and answersFor. initTestCase has to run first, since it loads the library, sets
// the log and cache paths and registers the callbacks. The tests share the loaded library, the
// temporary folder, the log and the answer list, so a test that moves the cache folder must put it
// back.
struct Answer
{
    QString kind;
    int id;
    int code;
    QString file;
    QString info;
    std::thread::id thread;
};

// Callbacks append to the list from library threads while the test thread reads it, so both sides
// take this lock.
QMutex answersMutex;
// Never cleared: a late or repeated answer stays visible, which is what lets a test count the
// answers to one id.
QList<Answer> answers;

// Copies the strings into QStrings at once, so the library's pointers need to hold only for the
// length of the callback. File paths are read in the local 8-bit encoding and info as UTF-8; a
// null info becomes an empty string. The thread id is taken here because this code runs on
// whichever thread delivers the answer.
void record(const char* kind, int id, int code, const char* file, const char* info)
{
    QMutexLocker locker(&answersMutex);
    answers.append({kind, id, code, QString::fromLocal8Bit(file), QString::fromUtf8(info ? info : ""),
                    std::this_thread::get_id()});
}

// The callbacks are plain functions, since the library takes bare function pointers that cannot
// carry a test object; the shared list takes its place. Erase answers have no info text, hence the
// null.
void onErase(int id, int code, const char* file) { record("erase", id, code, file, nullptr); }
void onMatting(int id, int code, const char* file, const char* info) { record("matting", id, code, file, info); }
void onRegions(int id, int code, const char* file, const char* info) { record("regions", id, code, file, info); }
void onScribble(int id, int code, const char* file, const char* info) { record("scribble", id, code, file, info); }
// A second copy of the library counts its ids on its own, so its answers carry their own kinds.
void onAloneErase(int id, int code, const char* file) { record("alone erase", id, code, file, nullptr); }
void onAloneMatting(int id, int code, const char* file, const char* info) { record("alone matting", id, code, file, info); }

// Returns copies made under the lock, so a caller can examine them while further answers arrive.
// An empty kind matches answers of every kind.
QList<Answer> answersFor(int id, const QString& kind = QString())
{
    QMutexLocker locker(&answersMutex);
    QList<Answer> out;
    for (const Answer& a : answers)
        if (a.id == id && (kind.isEmpty() || a.kind == kind))
            out.append(a);
    return out;
}

const char* const kEntryPoints[] = {
    "removeWatermarkBymask", "removeWatermarkByGdapi", "removeWatermarkByAli", "mattingByGdapi",
    "mpersonByGdapi", "mproductByGdapi", "mgraphsByGdapi", "mheadByGdapi", "mpassportByGdapi",
    "mattingByAliApi", "initLogPath", "initCachePath", "setRemoveWatermarkResultCallback",
    "setImageMattingResultCallback", "initAliSDK", "closeAliSDK", "fullSegmentationByAliApi",
    "setFullSegmentationResultCallback", "scribbleSegmentationByAliApi", "setScribbleSegmentationResultCallback"};

// Four coloured quarters of unequal size, so every turn and mirror shows.
QImage quarters()
{
    // The four rectangles tile the picture exactly (60 + 100 wide, 40 + 60 high), which matters
    // because a new QImage starts with undefined pixels.
    QImage img(160, 100, QImage::Format_RGB32);
    QPainter p(&img);
    p.fillRect(0, 0, 60, 40, QColor(220, 30, 30));
    p.fillRect(60, 0, 100, 40, QColor(30, 200, 40));
    p.fillRect(0, 40, 60, 60, QColor(30, 40, 220));
    p.fillRect(60, 40, 100, 60, QColor(240, 220, 30));
    return img;
}


} // namespace

// Qt Test runs the private slots in the order they are declared, with initTestCase first and
// cleanupTestCase last. A slot ending in _data supplies the rows for the slot of the same name.
class TestPicturemillLibrary : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void everyEntryPointIsExported();
    void requestsAnswerOnceOnALibraryThread();
    void remoteVariantsWorkLocally_data();
    void remoteVariantsWorkLocally();
    void cacheFolderIsCreated();
    void regionsKeepTheirSmallDots();
    void logIsAppendedAndNotHeldOpen();
    void cloudStartAndStopAreIdempotent();
    void closingEndsTheWorkUnderWay();
    void missingStepsAnswerWithAFailure();
    void programEndsCleanlyWhileJobsRun();
    void photosAreReadUpright_data();
    void photosAreReadUpright();
    void cutOutOfATurnedPhotoIsUpright();
    void pictureBombsAreRefusedFromTheHeader_data();
    void pictureBombsAreRefusedFromTheHeader();
    void largestAcceptedSideStillWorks();
    void cleanupTestCase();

private:
    // The cast checks nothing: Fn must match the real signature of the named function, and the
    // name must be exported.
    template <typename Fn>
    Fn entry(const char* name) { return reinterpret_cast<Fn>(dlsym(m_handle, name)); }
    Answer waitFor(int id, const QString& kind = QString());

    // Opened once and never closed, so library code still running on its own threads stays mapped
    // until the process ends.
    void* m_handle = nullptr;
    // Holds the pictures, masks, cache and log of these tests, and removes them all when the test
    // object is destroyed.
    QTemporaryDir m_dir;
    QString m_cache;
    QString m_log;
    QString m_disc;
};

void TestPicturemillLibrary::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // RTLD_NOW makes an unresolved function fail here instead of in the middle of a test.
    // RTLD_LOCAL keeps the symbols private to this handle, so the second copy loaded in
    // missingStepsAnswerWithAFailure does not bind to them.
    m_handle = dlopen(VANTORIX_BIN_DIR "/libpicturemill.so", RTLD_NOW | RTLD_LOCAL);
    QVERIFY2(m_handle, dlerror());

    // The trailing slash counts: QFileInfo::absolutePath drops the part after the last slash, so
    // with it the result is the cache folder itself and not its parent.
    m_cache = m_dir.filePath("cache/");
    // Only the log's folder is made here; the cache folder is left for the library to create.
    QDir().mkpath(m_dir.filePath("logs"));
    m_log = m_dir.filePath("logs/tarnello.log");
    m_disc = m_dir.filePath("disc.png");
    QVERIFY(testpictures::save(testpictures::disc(), m_disc));

    // The log and cache paths go in as UTF-8, while picture paths are passed in the local 8-bit
    // encoding. The temporary byte arrays live until the call returns.
    entry<PmInitLogPath>("initLogPath")(m_log.toUtf8().constData());
    entry<PmInitCachePath>("initCachePath")(m_cache.toUtf8().constData());
    // Registered before the first request, so no answer can arrive without a receiver.
    entry<PmSetRemoveWatermarkResultCallback>("setRemoveWatermarkResultCallback")(&onErase);
    entry<PmSetImageMattingResultCallback>("setImageMattingResultCallback")(&onMatting);
    entry<PmSetFullSegmentationResultCallback>("setFullSegmentationResultCallback")(&onRegions);
    entry<PmSetScribbleSegmentationResultCallback>("setScribbleSegmentationResultCallback")(&onScribble);
}

void TestPicturemillLibrary::cleanupTestCase()
{
    // Answers still queued are harmless: the library is never unloaded.
}

// The QTRY macro leaves its function with a bare return, which a function returning Answer does
// not allow, so it sits in a lambda of its own. After 60 seconds without an answer the test is
// marked as failed, but the code goes on: value(0) then gives an empty Answer instead of reading
// past the list.
Answer TestPicturemillLibrary::waitFor(int id, const QString& kind)
{
    [&] { QTRY_VERIFY_WITH_TIMEOUT(!answersFor(id, kind).isEmpty(), 60000); }();
    return answersFor(id, kind).value(0);
}

void TestPicturemillLibrary::everyEntryPointIsExported()
{
    for (const char* name : kEntryPoints)
        QVERIFY2(dlsym(m_handle, name), name);
}

void TestPicturemillLibrary::requestsAnswerOnceOnALibraryThread()
{
    auto matting = entry<PmMattingByAliApi>("mattingByAliApi");
    const int first = matting(m_disc.toLocal8Bit().constData(), 5);
    // A missing picture still gets an ordinary id; the failure is reported only through the
    // callback.
    const int second = matting(m_dir.filePath("absent.png").toLocal8Bit().constData(), 5);
    QVERIFY(first >= 2 && first <= 946656000);
    QVERIFY(second >= 2 && second <= 946656000);
    QVERIFY(first != second);

    const Answer ok = waitFor(first);
    const Answer missing = waitFor(second);
    QCOMPARE(ok.kind, QString("matting"));
    QCOMPARE(ok.code, 0);
    QVERIFY(ok.thread != std::this_thread::get_id());
    // Compares folders only, as the name of the result file is the library's choice.
    QVERIFY(QFileInfo(ok.file).absolutePath() == QFileInfo(m_cache).absolutePath());
    QVERIFY(missing.code < 0);
    QVERIFY(missing.file.isEmpty());
    // The info of a failure repeats the callback's code inside an errorCode element, and the two
    // must agree.
    QVERIFY(missing.info.contains("<errorCode>" + QString::number(missing.code) + "</errorCode>"));

    // waitFor returns at the first answer, so a second one would go unnoticed without this pause
    // before counting.
    QTest::qWait(200);
    QCOMPARE(answersFor(first).size(), 1);
    QCOMPARE(answersFor(second).size(), 1);
}

void TestPicturemillLibrary::remoteVariantsWorkLocally_data()
{
    // Each name serves both as the row's label and as the symbol to look up.
    QTest::addColumn<QString>("name");
    QTest::newRow("mattingByGdapi") << "mattingByGdapi";
    QTest::newRow("mpersonByGdapi") << "mpersonByGdapi";
    QTest::newRow("mproductByGdapi") << "mproductByGdapi";
    QTest::newRow("mgraphsByGdapi") << "mgraphsByGdapi";
    QTest::newRow("mheadByGdapi") << "mheadByGdapi";
    QTest::newRow("mpassportByGdapi") << "mpassportByGdapi";
    QTest::newRow("removeWatermarkByGdapi") << "removeWatermarkByGdapi";
    QTest::newRow("removeWatermarkByAli") << "removeWatermarkByAli";
}

void TestPicturemillLibrary::remoteVariantsWorkLocally()
{
    QFETCH(QString, name);
    const QByteArray image = m_disc.toLocal8Bit();
    int id = 0;
    // The erase functions take a picture and a mask, the others only a picture, so the name
    // decides which signature is cast to. Both erase variants are called through the same function
    // type.
    if (name.startsWith("removeWatermark")) {
        const QString mask = m_dir.filePath("mask.png");
        QImage m(320, 240, QImage::Format_RGB32);
        m.fill(Qt::black);
        // White marks what to erase, black is left alone. The unnamed painter is destroyed at the
        // end of this statement, so painting is finished before the mask is saved.
        QPainter(&m).fillRect(10, 10, 30, 30, Qt::white);
        QVERIFY(m.save(mask));
        id = entry<PmRemoveWatermarkByAli>(name.toLatin1().constData())(image.constData(), mask.toLocal8Bit().constData());
    } else {
        id = entry<PmMattingByGdapi>(name.toLatin1().constData())(image.constData());
    }
    QVERIFY(id >= 2);
    const Answer a = waitFor(id);
    QCOMPARE(a.code, 0);
    // An unreadable file gives a null image of size 0 x 0, so this also proves that the result can
    // be decoded.
    QVERIFY(QImage(a.file).size() == QSize(320, 240));
}

void TestPicturemillLibrary::cacheFolderIsCreated()
{
    // Neither "fresh" nor "cache" below it exists yet, so the library has to create both levels.
    const QString fresh = m_dir.filePath("fresh/cache");
    entry<PmInitCachePath>("initCachePath")(fresh.toUtf8().constData());
    const int id = entry<PmFullSegmentationByAliApi>("fullSegmentationByAliApi")(m_disc.toLocal8Bit().constData());
    const Answer a = waitFor(id);
    // Put back before the checks, because a failing QCOMPARE leaves the function and later tests
    // would go on with the fresh folder. It must also come after waitFor, so that the request is
    // finished under the path being tested.
    entry<PmInitCachePath>("initCachePath")(m_cache.toUtf8().constData());
    QCOMPARE(a.code, 0);
    // The "/x" stands for a file name, which absolutePath strips again to leave the fresh folder.
    QCOMPARE(QFileInfo(a.file).absolutePath(), QFileInfo(fresh + "/x").absolutePath());
    QVERIFY(a.file.endsWith(".json"));
}

// Dots too small to be offered as regions belong to the region around
// them: erasing that region leaves none of them behind.
void TestPicturemillLibrary::regionsKeepTheirSmallDots()
{
    QImage picture(320, 240, QImage::Format_RGB32);
    picture.fill(QColor(128, 128, 128));
    {
        QPainter painter(&picture);
        painter.fillRect(160, 0, 160, 240, QColor(20, 60, 200));
        // Seven rows of five dots, each 8 x 8 px and 30 px apart. Neighbours alternate in colour:
        // at (15, 20) the sum 35 / 30 gives 1, red; at (45, 20) 65 / 30 gives 2, green. The last
        // column covers x 135 to 142, inside the area checked for holes.
        for (int y = 20; y < 220; y += 30) {
            for (int x = 15; x < 140; x += 30)
                painter.fillRect(x, y, 8, 8, ((x + y) / 30) % 2 ? QColor(220, 20, 20) : QColor(20, 200, 20));
        }
    }
    const QString path = m_dir.filePath("dots.png");
    QVERIFY(picture.save(path));
    const int id = entry<PmFullSegmentationByAliApi>("fullSegmentationByAliApi")(path.toLocal8Bit().constData());
    const Answer a = waitFor(id);
    QCOMPARE(a.code, 0);
    QFile file(a.file);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // A missing key yields an empty array here, so malformed JSON is caught by the next check.
    const QJsonArray regions = QJsonDocument::fromJson(file.readAll())["output"]["regionInfo"].toArray();
    QVERIFY(!regions.isEmpty());
    // The first region with the grey half's left edge: the coarse one.
    for (const QJsonValue& region : regions) {
        // Each region carries its mask as a base64-encoded picture; in it zero means outside the
        // region.
        const QImage mask = QImage::fromData(QByteArray::fromBase64(region["region"].toString().toLatin1()))
                                .convertToFormat(QImage::Format_Grayscale8);
        QCOMPARE(mask.size(), picture.size());
        // This point lies left of the first dot column at x = 15, so it is plain grey background
        // whatever became of the dots.
        if (qGray(mask.pixel(5, 120)) == 0)
            continue;
        int holes = 0;
        for (int y = 0; y < 240; ++y) {
            // Stops at 150, ten pixels short of the blue half at 160, so the border between the
            // halves does not count. One dot left out would add up to 64 holes.
            for (int x = 0; x < 150; ++x)
                holes += qGray(mask.pixel(x, y)) == 0;
        }
        QCOMPARE(holes, 0);
        return;
    }
    QFAIL("no region holds the grey half");
}

void TestPicturemillLibrary::logIsAppendedAndNotHeldOpen()
{
    QFile log(m_log);
    const qint64 before = log.size();
    const int id = entry<PmMattingByAliApi>("mattingByAliApi")(m_dir.filePath("absent.png").toLocal8Bit().constData(), 2);
    waitFor(id);
    // Polled, so the test does not depend on the log line being written before the callback runs.
    QTRY_VERIFY(log.size() > before);
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QByteArray text = log.readAll();
    QVERIFY(text.contains("id " + QByteArray::number(id)));
    QVERIFY(text.endsWith('\n'));

    // The links in /proc/self/fd show resolved paths, so the log's path has to be resolved too
    // before comparing.
    const QString target = QFileInfo(m_log).canonicalFilePath();
    const QFileInfoList fds = QDir("/proc/self/fd").entryInfoList(QDir::Files | QDir::System);
    // Every entry is a link named after its descriptor number. The test's own open handle on the
    // log is the one match allowed.
    for (const QFileInfo& fd : fds)
        QVERIFY2(fd.symLinkTarget() != target || fd.fileName().toInt() == log.handle(), "the log stays open");
}

void TestPicturemillLibrary::cloudStartAndStopAreIdempotent()
{
    auto init = entry<PmInitAliSDK>("initAliSDK");
    auto close = entry<PmCloseAliSDK>("closeAliSDK");
    // Opens the log anew on each call to see the latest lines, and gives -1 if it cannot be read.
    const auto count = [this](const char* line) {
        QFile log(m_log);
        return log.open(QIODevice::ReadOnly) ? log.readAll().count(line) : -1;
    };
    // Brings the library to a known stopped state whatever ran before; the two baselines are taken
    // only after it.
    close(); // from here on nothing runs
    const int startsBefore = count("initAliSDK");
    const int stopsBefore = count("closeAliSDK");
    close(); // nothing started: nothing to stop
    init("key", "very-secret-value");
    init("key", "very-secret-value");
    close();
    close();
    // Two starts in a row leave one new line, and so do the two stops: only a change of state is
    // logged.
    QCOMPARE(count("initAliSDK"), startsBefore + 1);
    QCOMPARE(count("closeAliSDK"), stopsBefore + 1);
    init("key", "very-secret-value"); // a new start after a stop counts again
    close();
    QCOMPARE(count("initAliSDK"), startsBefore + 2);
    // The second argument of initAliSDK must not appear anywhere in the log.
    QCOMPARE(count("very-secret-value"), 0);
}

// The program closes the library on its way out: a cut-out still running is
// ended and waited for, gives no answer, and the library works again after.
void TestPicturemillLibrary::closingEndsTheWorkUnderWay()
{
    const QString large = m_dir.filePath("large disc.png");
    // Large enough that the cut-out should still be queued or running when the close on the
    // following lines arrives.
    QVERIFY(testpictures::save(testpictures::disc(3000, 2400), large));
    auto matting = entry<PmMattingByAliApi>("mattingByAliApi");
    const int running = matting(large.toLocal8Bit().constData(), 11);
    entry<PmCloseAliSDK>("closeAliSDK")();
    // Ended (or dropped before it began) and waited for: no answer comes,
    // not even later.
    QVERIFY(answersFor(running).isEmpty());
    QTest::qWait(500);
    QVERIFY(answersFor(running).isEmpty());

    // No initAliSDK in between: a request alone is enough to get the library working again after a
    // close.
    const int after = matting(m_disc.toLocal8Bit().constData(), 5);
    QCOMPARE(waitFor(after).code, 0);
}

void TestPicturemillLibrary::missingStepsAnswerWithAFailure()
{
    // A copy of the library alone in a folder loads, but finds no picture steps next to it.
    QTemporaryDir alone;
    QVERIFY(alone.isValid());
    const QString copy = alone.filePath("libpicturemill.so");
    QVERIFY(QFile::copy(VANTORIX_BIN_DIR "/libpicturemill.so", copy));
    // The copy is a different file, so the loader maps it as a second library with its own state
    // instead of returning the first handle. Its log, cache and callbacks therefore have to be set
    // up again.
    void* lib = dlopen(copy.toLocal8Bit().constData(), RTLD_NOW | RTLD_LOCAL);
    QVERIFY2(lib, dlerror());
    QVERIFY(lib != m_handle);
    // The entry helper looks only in m_handle, so the copy needs a lookup of its own.
    const auto fn = [lib](const char* name) { return dlsym(lib, name); };
    const QString log = alone.filePath("alone.log");
    reinterpret_cast<PmInitLogPath>(fn("initLogPath"))(log.toUtf8().constData());
    reinterpret_cast<PmInitCachePath>(fn("initCachePath"))(alone.filePath("cache").toUtf8().constData());
    reinterpret_cast<PmSetImageMattingResultCallback>(fn("setImageMattingResultCallback"))(&onAloneMatting);
    reinterpret_cast<PmSetRemoveWatermarkResultCallback>(fn("setRemoveWatermarkResultCallback"))(&onAloneErase);

    const QByteArray image = m_disc.toLocal8Bit();
    const int first = reinterpret_cast<PmMattingByAliApi>(fn("mattingByAliApi"))(image.constData(), 5);
    // The kind is needed as well as the id, because the first library may have handed out the same
    // number.
    const Answer failed = waitFor(first, "alone matting");
    QCOMPARE(failed.code, -4);
    QVERIFY(failed.file.isEmpty());
    QVERIFY2(failed.info.contains("<errorCode>-4</errorCode>"), qPrintable(failed.info));
    QVERIFY2(failed.info.contains("cannot be loaded"), qPrintable(failed.info));

    // Later requests fail the same way, whatever their kind.
    const int second = reinterpret_cast<PmRemoveWatermarkBymask>(fn("removeWatermarkBymask"))(image.constData(),
                                                                                               image.constData());
    const Answer erase = waitFor(second, "alone erase");
    QCOMPARE(erase.code, -4);
    QVERIFY(erase.file.isEmpty());

    QFile text(log);
    QVERIFY(text.open(QIODevice::ReadOnly));
    const QByteArray lines = text.readAll();
    QVERIFY2(lines.contains("libpicturemill_steps.so"), lines.constData()); // the loader's reason
    QVERIFY(lines.contains("id " + QByteArray::number(first) + " code -4"));
}

void TestPicturemillLibrary::programEndsCleanlyWhileJobsRun()
{
    // Ending the program must wait for running jobs before tearing down what they use.
    QTemporaryDir work;
    QVERIFY(work.isValid());
    // The way a program exits can only be judged from outside, so a separate host process does the
    // work and ends. Its error output is forwarded into this test's own.
    QProcess host;
    host.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    host.start(PICTUREMILL_EXIT_HOST, {VANTORIX_BIN_DIR "/libpicturemill.so", work.path()});
    // Four minutes at most, so a host that hangs on exit becomes a failure instead of blocking the
    // whole run.
    QVERIFY2(host.waitForFinished(240000), "the host did not end");
    // Checked before the exit code, which means nothing after a crash.
    QCOMPARE(host.exitStatus(), QProcess::NormalExit);
    QCOMPARE(host.exitCode(), 0);
}

void TestPicturemillLibrary::photosAreReadUpright_data()
{
    QTest::addColumn<int>("orientation");
    // EXIF defines the orientations 1 to 8: 1 is as stored, the rest are turns and mirrors. From 5
    // on width and height swap, so the 160 x 100 picture becomes 100 x 160.
    for (int tag = 1; tag <= 8; ++tag)
        QTest::addRow("orientation %d", tag) << tag;
}

// Every request reads a photo the way the boards show it: with its EXIF
// orientation applied. An erase with nothing marked hands the picture back.
void TestPicturemillLibrary::photosAreReadUpright()
{
    QFETCH(int, orientation);
    const QString photo = m_dir.filePath(QStringLiteral("phone-%1.jpg").arg(orientation));
    {
        // The inner block closes the file, which flushes it to disk before anyone reads it.
        QFile file(photo);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(picture_files::jpegWithOrientation(quarters(), orientation));
    }
    QImageReader reader(photo);
    // Qt's own handling of the tag is the reference the library's result is compared with.
    reader.setAutoTransform(true);
    const QImage upright = reader.read();
    QVERIFY(!upright.isNull());

    const QString mask = m_dir.filePath(QStringLiteral("nothing-%1.png").arg(orientation));
    // The mask has the size of the upright picture, not of the stored one: 100 x 160 for
    // orientation 6.
    QImage none(upright.size(), QImage::Format_RGB32);
    none.fill(Qt::black);
    QVERIFY(none.save(mask));
    const int id = entry<PmRemoveWatermarkBymask>("removeWatermarkBymask")(photo.toLocal8Bit().constData(),
                                                                           mask.toLocal8Bit().constData());
    const Answer a = waitFor(id);
    QCOMPARE(a.code, 0);
    const QImage result(a.file);
    QCOMPARE(result.size(), upright.size());
    // The middle of each block of colour, far from JPEG's blurred edges.
    for (int y = 10; y < upright.height(); y += 20) {
        for (int x = 10; x < upright.width(); x += 20) {
            const QColor want = upright.pixelColor(x, y);
            const QColor got = result.pixelColor(x, y);
            // Leaves room for JPEG loss, yet a wrong turn cannot pass: any two of the four colours
            // differ by at least 180 in some channel.
            QVERIFY2(qAbs(want.red() - got.red()) < 40 && qAbs(want.green() - got.green()) < 40
                         && qAbs(want.blue() - got.blue()) < 40,
                     qPrintable(QStringLiteral("at %1,%2: %3 instead of %4")
                                    .arg(x).arg(y).arg(got.name(), want.name())));
        }
    }
}

// A phone photo turned by its tag is cut out upright, not sideways.
void TestPicturemillLibrary::cutOutOfATurnedPhotoIsUpright()
{
    const QString photo = m_dir.filePath(QStringLiteral("turned-disc.jpg"));
    {
        QFile file(photo);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Stored 320 x 240 and turned a quarter clockwise by its tag.
        file.write(picture_files::jpegWithOrientation(testpictures::disc(), 6));
    }
    const int id = entry<PmMattingByAliApi>("mattingByAliApi")(photo.toLocal8Bit().constData(), 5);
    const Answer a = waitFor(id);
    QCOMPARE(a.code, 0);
    // The stored 320 x 240 comes out as 240 x 320; the stored size here would mean the tag was
    // ignored.
    QCOMPARE(QImage(a.file).size(), QSize(240, 320));
}

void TestPicturemillLibrary::pictureBombsAreRefusedFromTheHeader_data()
{
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<QString>("suffix");
    // Only a header is written, so the file is tiny while it claims 30000 x 30000 px, about 3.6 GB
    // at four bytes a pixel.
    QTest::newRow("png 30000 x 30000") << picture_files::pngHeader(30000, 30000) << "png";
    // Just one side is over the limit and the area is a mere 100,000 px, so this row fails unless
    // each side is checked on its own.
    QTest::newRow("png 10000 x 10") << picture_files::pngHeader(10000, 10) << "png";
    QTest::newRow("jpeg 30000 x 30000") << picture_files::jpegHeader(30000, 30000) << "jpg";
    QTest::newRow("bmp 30000 x 30000") << picture_files::bmpHeader(30000, 30000) << "bmp";
}

// A picture larger than any page accepts is refused before it is decoded,
// through the failure callback of every kind of request.
void TestPicturemillLibrary::pictureBombsAreRefusedFromTheHeader()
{
    QFETCH(QByteArray, header);
    QFETCH(QString, suffix);
    // The row's name goes into the file name with its spaces replaced, for example
    // bomb-png_30000_x_30000.png, so every row has its own file.
    const QString bomb = m_dir.filePath(QStringLiteral("bomb-%1.%2").arg(QTest::currentDataTag()).arg(suffix)
                                            .replace(QLatin1Char(' '), QLatin1Char('_')));
    {
        QFile file(bomb);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(header);
    }
    const QByteArray path = bomb.toLocal8Bit();
    const int matting = entry<PmMattingByAliApi>("mattingByAliApi")(path.constData(), 5);
    const int regions = entry<PmFullSegmentationByAliApi>("fullSegmentationByAliApi")(path.constData());
    const int erase = entry<PmRemoveWatermarkBymask>("removeWatermarkBymask")(path.constData(), path.constData());
    // The erase answer is checked apart from these two because its callback carries no info text
    // to look into.
    for (int id : {matting, regions}) {
        const Answer a = waitFor(id);
        QCOMPARE(a.code, -6);
        QVERIFY(a.file.isEmpty());
        QVERIFY2(a.info.contains(QStringLiteral("The image resolution is up to 9999 x 9999 px.")), qPrintable(a.info));
    }
    const Answer erased = waitFor(erase);
    QCOMPARE(erased.code, -6);
    QVERIFY(erased.file.isEmpty());
}

void TestPicturemillLibrary::largestAcceptedSideStillWorks()
{
    // 9999 px is the largest side any page accepts; a thin strip keeps the test small.
    QImage strip(9999, 24, QImage::Format_RGB32);
    strip.fill(QColor(90, 120, 200));
    const QString file = m_dir.filePath(QStringLiteral("strip.png"));
    QVERIFY(strip.save(file));
    QImage none(strip.size(), QImage::Format_RGB32);
    // Nothing is marked, so the request has no area to fill and the test is about the size alone.
    none.fill(Qt::black);
    const QString mask = m_dir.filePath(QStringLiteral("strip-mask.png"));
    QVERIFY(none.save(mask));
    const int id = entry<PmRemoveWatermarkBymask>("removeWatermarkBymask")(file.toLocal8Bit().constData(),
                                                                           mask.toLocal8Bit().constData());
    const Answer a = waitFor(id);
    QCOMPARE(a.code, 0);
    QCOMPARE(QImage(a.file).size(), strip.size());
}

// Runs with a QCoreApplication: the tests need an event loop for their waits, but no display, as
// they paint only into QImage.
QTEST_GUILESS_MAIN(TestPicturemillLibrary)
#include "tst_picturemill_library.moc"
