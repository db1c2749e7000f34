// The segmentation worker on its own thread with the real local library:
// scribble pairs, stale ids and failures, merged images and the retry counter.
#include "shell/settings/shelltestenv.h"
#include "workerthread.h"

#include "backends/aigenbgobject.h"
#include "backends/teskimgprocessor.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Generous because real segmentation runs behind these waits; they end as soon as the expected
// signal has come.
constexpr int kWaitMs = 30000;

// Two solid shapes on a light ground: a circle around (80, 80) and a rectangle centred on (185,
// 80). The strokes in the tests are aimed at these centres.
QImage picture()
{
    QImage img(240, 160, QImage::Format_RGB32);
    img.fill(QColor(235, 238, 240));
    QPainter p(&img);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 60, 200));
    p.drawEllipse(QPoint(80, 80), 50, 50);
    p.setBrush(QColor(40, 170, 60));
    p.drawRect(150, 40, 70, 80);
    return img;
}

// The mask has the size of picture(), black with one white stroke 40 pixels long. Over (80, 80) it
// runs from x = 60 to 100, well inside the circle that spans 30 to 130.
QImage strokeOver(QPoint at)
{
    QImage mask(240, 160, QImage::Format_RGB32);
    mask.fill(Qt::black);
    QPainter p(&mask);
    p.setPen(QPen(Qt::white, 12));
    p.drawLine(at - QPoint(20, 0), at + QPoint(20, 0));
    return mask;
}

} // namespace

// The tests share one TeskImgProcessor and one source picture but give each case a fresh worker on
// its own thread, so pending ids, results and retry counts start anew. Requests are queued to the
// worker, the library answers through the processor's signals, and the worker then emits a pair of
// paths: the erase result first, the restore result second.
class TestAiGenBgObject : public QObject
{
    Q_OBJECT
public:
    explicit TestAiGenBgObject(ShellTestEnv& env)
        : m_env(env)
    {
    }

private slots:
    void initTestCase();
    void cleanupTestCase();
    void scribblesPairEraseAndRestore();
    void staleIdsAndNegativeCodes();
    void mergedImageIdentity();
    void retryCounterFollowsTheSource();
    void unwritableMaskReachesThePageAsAFailure();
    void fullSegmentationStartsTheLibrary();
    void folderGoesWithTheWorker();

private:
    void scribble(WorkerThread<AiGenBgObject>& w, const QString& source, bool erase);

    ShellTestEnv& m_env;
    TeskImgProcessor* m_processor = nullptr;
    QString m_source;
};

void TestAiGenBgObject::initTestCase()
{
    // Must exist before the first worker asks for anything, since the library's answers come in
    // through the callbacks it registers.
    m_processor = new TeskImgProcessor();
    QVERIFY(m_processor->callbacksRegistered());
    m_source = m_env.path() + "/scene.png";
    QVERIFY(picture().save(m_source));
}

void TestAiGenBgObject::cleanupTestCase()
{
    delete m_processor;
}

void TestAiGenBgObject::scribble(WorkerThread<AiGenBgObject>& w, const QString& source, bool erase)
{
    // The slot is found by name at run time, so a renamed slot or a changed argument type compiles
    // and then fails here. Queuing makes it run on the worker's thread, and two calls in a row
    // keep their order.
    QMetaObject::invokeMethod(w.worker, "onScribbleSegmentationFile", Qt::QueuedConnection,
                              Q_ARG(QString, source), Q_ARG(bool, erase));
}

void TestAiGenBgObject::scribblesPairEraseAndRestore()
{
    WorkerThread<AiGenBgObject> w;
    QSignalSpy pairs(w.worker.data(), &AiGenBgObject::sUpdateScribbleSegmentationResult);

    const QImage eraseMask = strokeOver(QPoint(80, 80));
    w.worker->saveScribbleMasks(&eraseMask, nullptr);
    QVERIFY(QFile::exists(w.worker->folderPath() + "/erase.png"));
    scribble(w, m_source, true);
    QTRY_COMPARE_WITH_TIMEOUT(pairs.count(), 1, kWaitMs);
    QCOMPARE(w.worker->errorCode(), 0);
    const QString eraseResult = pairs.last().at(0).toString();
    QVERIFY(QFile::exists(eraseResult));
    // No restore has run yet, so the second path of the pair is empty.
    QCOMPARE(pairs.last().at(1).toString(), QString());

    // Restoring keeps the erase result; saving masks clears both results.
    const QImage restoreMask = strokeOver(QPoint(185, 80));
    w.worker->saveScribbleMasks(nullptr, &restoreMask);
    QVERIFY(QFile::exists(w.worker->folderPath() + "/reconver.png"));
    // Saving the restore mask dropped the earlier results, so erase runs again first. Its answer
    // is awaited before the restore is queued, which keeps the expected counts of 2 and 3
    // distinct.
    scribble(w, m_source, true);
    QTRY_COMPARE_WITH_TIMEOUT(pairs.count(), 2, kWaitMs);
    scribble(w, m_source, false);
    QTRY_COMPARE_WITH_TIMEOUT(pairs.count(), 3, kWaitMs);
    QCOMPARE(w.worker->errorCode(), 0);
    QVERIFY(!pairs.last().at(1).toString().isEmpty());
    QVERIFY(QFile::exists(pairs.last().at(1).toString()));
}

void TestAiGenBgObject::staleIdsAndNegativeCodes()
{
    WorkerThread<AiGenBgObject> w;
    QSignalSpy pairs(w.worker.data(), &AiGenBgObject::sUpdateScribbleSegmentationResult);
    // The test uses this spy to learn the id the library gave the request, then emits the same
    // signal itself to play answers the library would hardly give on demand.
    QSignalSpy library(m_processor, &TeskImgProcessor::sUpdateScribbleSegmentationResult);
    const QImage eraseMask = strokeOver(QPoint(80, 80));
    w.worker->saveScribbleMasks(&eraseMask, nullptr);
    scribble(w, m_source, true);
    QTRY_COMPARE_WITH_TIMEOUT(pairs.count(), 1, kWaitMs);
    // The library's own spy is filled on the library's thread, after the
    // worker was handed the answer, so it may lag behind the pair.
    QTRY_COMPARE_WITH_TIMEOUT(library.count(), 1, kWaitMs);
    const int pendingErase = library.last().at(0).toInt();
    const QString stored = pairs.last().at(0).toString();

    // An id that is no longer pending: not stored, the current pair still comes.
    emit m_processor->sUpdateScribbleSegmentationResult(pendingErase + 1000, 0, "/elsewhere/stale.png", QString());
    QTRY_COMPARE_WITH_TIMEOUT(pairs.count(), 2, 60000);
    QCOMPARE(pairs.last().at(0).toString(), stored);
    QCOMPARE(w.worker->retryCount(), 0);

    // A positive code is a success for the worker.
    emit m_processor->sUpdateScribbleSegmentationResult(pendingErase, 3, "/elsewhere/positive.png", "odd");
    QTRY_COMPARE_WITH_TIMEOUT(pairs.count(), 3, 60000);
    QCOMPARE(pairs.last().at(0).toString(), QString("/elsewhere/positive.png"));
    QCOMPARE(w.worker->errorCode(), 3);
    QCOMPARE(w.worker->errorInfo(), QString("odd"));

    // A failure, even with a stale id, counts and yields two empty paths.
    emit m_processor->sUpdateScribbleSegmentationResult(pendingErase + 1000, -5, QString(), "broken");
    QTRY_COMPARE_WITH_TIMEOUT(pairs.count(), 4, 60000);
    QCOMPARE(pairs.last().at(0).toString(), QString());
    QCOMPARE(pairs.last().at(1).toString(), QString());
    QCOMPARE(w.worker->errorCode(), -5);
    QCOMPARE(w.worker->retryCount(), 1);
}

// Images are told apart by identity and not by comparing pixel values. A new identity gives a new
// file and sets the retry count to 0; a known one returns the earlier path and leaves the count
// alone.
void TestAiGenBgObject::mergedImageIdentity()
{
    WorkerThread<AiGenBgObject> w;
    QImage merged = picture();
    w.worker->setRetryCount(3);
    const QString first = w.worker->saveMergedImage(&merged);
    QVERIFY(first.endsWith("_merge.png"));
    QCOMPARE(QImage(first).size(), merged.size());
    QCOMPARE(w.worker->retryCount(), 0);

    // The same image again: the same file, nothing written.
    w.worker->setRetryCount(2);
    // With the file removed, a second write would bring it back, so its absence proves that the
    // call only returned the remembered path.
    QVERIFY(QFile::remove(first));
    QCOMPARE(w.worker->saveMergedImage(&merged), first);
    QVERIFY(!QFile::exists(first));
    QCOMPARE(w.worker->retryCount(), 2);

    // A shared copy holds the very same pixels.
    const QImage copy = merged;
    QCOMPARE(w.worker->saveMergedImage(&copy), first);

    // A new image with the same pixels, and the first one painted over, get new files.
    const QImage twin = picture();
    const QString second = w.worker->saveMergedImage(&twin);
    QVERIFY(second != first);
    QVERIFY(QFile::exists(second));
    // The pixels are still shared with copy, so setPixel() detaches merged into a buffer of its
    // own. That makes it a new image although the variable is the same.
    merged.setPixel(0, 0, qRgb(1, 2, 3));
    const QString third = w.worker->saveMergedImage(&merged);
    QVERIFY(third != first && third != second);
    QCOMPARE(QImage(third).pixel(0, 0), qRgb(1, 2, 3));
    // The count was 2 after the repeated image, so the 0 comes from the new images saved since.
    QCOMPARE(w.worker->retryCount(), 0);
}

void TestAiGenBgObject::retryCounterFollowsTheSource()
{
    WorkerThread<AiGenBgObject> w;
    QSignalSpy pairs(w.worker.data(), &AiGenBgObject::sUpdateScribbleSegmentationResult);
    const QImage eraseMask = strokeOver(QPoint(80, 80));
    w.worker->saveScribbleMasks(&eraseMask, nullptr);
    scribble(w, m_source, true);
    QTRY_COMPARE_WITH_TIMEOUT(pairs.count(), 1, kWaitMs);
    w.worker->setRetryCount(4);
    // The same source again counts as another try, so the 4 set by hand must survive.
    scribble(w, m_source, true);
    QTRY_COMPARE_WITH_TIMEOUT(pairs.count(), 2, kWaitMs);
    QCOMPARE(w.worker->retryCount(), 4);

    const QString other = m_env.path() + "/other.png";
    QVERIFY(picture().mirrored().save(other));
    // A different source path starts a new series of tries, and the count falls back to 0.
    scribble(w, other, true);
    QTRY_COMPARE_WITH_TIMEOUT(pairs.count(), 3, kWaitMs);
    QCOMPARE(w.worker->retryCount(), 0);
}

void TestAiGenBgObject::unwritableMaskReachesThePageAsAFailure()
{
    WorkerThread<AiGenBgObject> w;
    QSignalSpy pairs(w.worker.data(), &AiGenBgObject::sUpdateScribbleSegmentationResult);
    const QImage eraseMask = strokeOver(QPoint(80, 80));
    // This first save succeeds on purpose: it leaves an earlier mask that the worker might wrongly
    // fall back on.
    w.worker->saveScribbleMasks(&eraseMask, nullptr);
    // The folder disappears: the mask cannot be written, and no earlier mask is used.
    QVERIFY(QDir(w.worker->folderPath()).removeRecursively());
    // Has to be set before the call that warns. Qt Test also fails the test if the announced
    // message does not appear.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cannot write .*erase\\.png"));
    w.worker->saveScribbleMasks(&eraseMask, nullptr);
    scribble(w, m_source, true);
    QTRY_COMPARE_WITH_TIMEOUT(pairs.count(), 1, kWaitMs);
    // A mask that cannot be written is treated like a failure from the library: negative code,
    // empty path, one more retry. The page therefore gets an answer and does not wait forever.
    QVERIFY(w.worker->errorCode() < 0);
    QCOMPARE(pairs.last().at(0).toString(), QString());
    QCOMPARE(w.worker->retryCount(), 1);
}

void TestAiGenBgObject::fullSegmentationStartsTheLibrary()
{
    WorkerThread<AiGenBgObject> w;
    // Watches the library's signal and not the worker's. Its arguments are the id, the code and
    // the path of the result.
    QSignalSpy full(m_processor, &TeskImgProcessor::sUpdateFullSegmentationResult);
    QMetaObject::invokeMethod(w.worker, "onFullSegmentationFile", Qt::QueuedConnection, Q_ARG(QString, m_source));
    QTRY_COMPARE_WITH_TIMEOUT(full.count(), 1, kWaitMs);
    QCOMPARE(full.first().at(1).toInt(), 0);
    QVERIFY(QFile::exists(full.first().at(2).toString()));
}

void TestAiGenBgObject::folderGoesWithTheWorker()
{
    auto* w = new WorkerThread<AiGenBgObject>();
    // Copied now, because the worker that knows the path will be gone when the check is made.
    const QString folder = w->worker->folderPath();
    QImage merged = picture();
    QVERIFY(QFile::exists(w->worker->saveMergedImage(&merged)));
    QVERIFY(QDir(folder).exists());
    delete w; // the thread ends, its finished signal deletes the worker
    // The worker may be deleted a little after the thread object, so the folder's removal is
    // polled for instead of checked at once.
    QTRY_VERIFY(!QDir(folder).exists());
}

SHELL_TEST_MAIN(TestAiGenBgObject)
#include "tst_aigenbgobject.moc"
