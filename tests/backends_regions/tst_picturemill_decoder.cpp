// The segmentation mask decoder on a thread of its own, run the way the
// board runs it.
#include "board/picturemill.h"

#include <QBuffer>
#include <QSignalSpy>
#include <QThread>
#include <QtTest>

namespace {

// Encodes generated pictures as base64 text, lets a Picturemill decode them on its own QThread and
// checks that they come back at a tenth of their size, in input order. runOnThread() does the
// wiring: the start of the thread triggers the decoding, and processingFinished both delivers the
// result to the GUI thread and begins the teardown. It returns only after the thread object is
// destroyed or a timeout has passed.
CFullSegData::RegionPtr regionOf(const QImage& mask, const char* format = "PNG")
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    mask.save(&buffer, format);
    auto r = CFullSegData::RegionPtr::create();
    r->region = QString::fromLatin1(bytes.toBase64());
    return r;
}

QImage maskOf(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::white);
    return img;
}

} // namespace

class TestPicturemillDecoder : public QObject
{
    Q_OBJECT
private slots:
    // A signal that crosses threads is queued, and Qt can queue only argument types it knows, so
    // the registration comes before the first run.
    void initTestCase() { Picturemill::registerMetaTypes(); }
    void tenthSizesInOrderFromItsOwnThread();
    void emptyListAnswersAtOnce();

private:
    QVector<QSharedPointer<QImage>> runOnThread(const QVector<CFullSegData::RegionPtr>& regions,
                                                bool* onGuiThread);
};

QVector<QSharedPointer<QImage>> TestPicturemillDecoder::runOnThread(const QVector<CFullSegData::RegionPtr>& regions,
                                                                    bool* onGuiThread)
{
    QVector<QSharedPointer<QImage>> result;
    bool received = false;
    auto* mill = new Picturemill();
    // The regions are set while the decoder still belongs to this thread; after moveToThread() its
    // slots run on the other one.
    mill->setRegions(regions);
    auto* thread = new QThread();
    mill->moveToThread(thread);
    connect(thread, &QThread::started, mill, &Picturemill::processImages);
    // With the test object as context the lambda runs on the GUI thread, so result and received
    // need no lock.
    connect(mill, &Picturemill::processingFinished, this,
            [&](QVector<QSharedPointer<QImage>> images) {
                result = images;
                received = true;
                *onGuiThread = QThread::currentThread() == thread->thread();
            });
    connect(mill, &Picturemill::processingFinished, mill, &QObject::deleteLater);
    connect(mill, &Picturemill::processingFinished, thread, &QThread::quit);
    // The spy has to exist before the start, or a quick run could destroy the thread unseen.
    QSignalSpy threadGone(thread, &QObject::destroyed);
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start(QThread::InheritPriority);
    // On failure the QTRY macros execute a plain return, which a function returning a vector
    // cannot contain, hence the void lambdas. After a timeout the code below still runs.
    [&] { QTRY_VERIFY_WITH_TIMEOUT(received, 60000); }();
    // Both the thread and the decoder delete themselves after the one run.
    [&] { QTRY_COMPARE_WITH_TIMEOUT(threadGone.count(), 1, 60000); }();
    return result;
}

void TestPicturemillDecoder::tenthSizesInOrderFromItsOwnThread()
{
    auto broken = CFullSegData::RegionPtr::create();
    broken->region = QStringLiteral("not an image");
    // Sides are divided by ten and rounded: 15 gives 1.5 and so 2, while 4 gives 0.4 and 1 gives
    // 0.1, both 0 and thus a null image. The JPG entry shows that the format is not tied to PNG.
    const QVector<CFullSegData::RegionPtr> regions{
        regionOf(maskOf(1000, 750)), regionOf(maskOf(15, 15)), broken,
        regionOf(maskOf(4, 4)),      regionOf(maskOf(1, 1)),   regionOf(maskOf(30, 50), "JPG")};
    bool onGuiThread = false;
    const auto images = runOnThread(regions, &onGuiThread);
    QVERIFY(onGuiThread);
    // Checked before the indexing below, which relies on one entry per region, the broken one
    // included.
    QCOMPARE(images.size(), regions.size());
    QCOMPARE(images[0]->size(), QSize(100, 75));
    QCOMPARE(images[1]->size(), QSize(2, 2)); // 1.5 rounds up
    QVERIFY(images[2]->isNull());             // keeps its place
    QVERIFY(images[3]->isNull());             // 0 x 0
    QVERIFY(images[4]->isNull());
    QCOMPARE(images[5]->size(), QSize(3, 5));
}

void TestPicturemillDecoder::emptyListAnswersAtOnce()
{
    bool onGuiThread = false;
    // Even without regions processingFinished has to be emitted, since it alone ends the thread.
    // An empty result is also the starting value, so onGuiThread is what proves that the signal
    // arrived.
    QVERIFY(runOnThread({}, &onGuiThread).isEmpty());
    QVERIFY(onGuiThread);
}

QTEST_MAIN(TestPicturemillDecoder)
#include "tst_picturemill_decoder.moc"
