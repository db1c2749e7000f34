// The image filters on a real OpenGL context (Mesa under Xvfb) give the same
// pixels as the CPU rules.
#include "backends/cfullsegdata.h"
#include "filterpictures.h"

#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QThread>
#include <QtTest>

using filterpictures::maxChannelDifference;

// Renders small pictures through CFullSegData on the GPU and compares them channel by channel with
// CFullSegData::applyOnCpu, which acts as the reference. initTestCase runs first and fails the
// whole program when there is no OpenGL context, as Qt Test then skips the other slots. Each slot
// builds its own CFullSegData, so the shader remembered from an earlier render never passes from
// one test to the next. The last test moves the whole render to a worker thread and lends it a
// surface made on the GUI thread.
class TestGpuFilters : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void adjustMatchesTheCpu_data();
    void adjustMatchesTheCpu();
    void masksMatchTheCpu();
    void readBackKeepsOrientationAndChannels();
    void colourlessRenderReusesTheLastShader();
    void largeMaskRenders();
    void workerThreadInstanceWithAGuiSurfaceRenders();
};

void TestGpuFilters::initTestCase()
{
    CFullSegData probe;
    if (!probe.hasGpu())
        QFAIL("no OpenGL context: this test runs under Xvfb with Mesa");
}

void TestGpuFilters::adjustMatchesTheCpu_data()
{
    // The four numbers are soften, sharpen, brightness and contrast, in the order in which
    // adjustMatchesTheCpu() hands them to adjustImage().
    QTest::addColumn<QVector<float>>("values");
    QTest::newRow("nothing") << QVector<float>{0, 0, 0, 0};
    QTest::newRow("soften") << QVector<float>{0.7f, 0, 0, 0};
    QTest::newRow("sharpen") << QVector<float>{0, 0.6f, 0, 0};
    QTest::newRow("both") << QVector<float>{0.3f, 0.4f, 0, 0};
    QTest::newRow("brighter") << QVector<float>{0, 0, 0.25f, 0};
    QTest::newRow("darker, more contrast") << QVector<float>{0, 0, -0.1f, 0.8f};
    QTest::newRow("less contrast") << QVector<float>{0.2f, 0, 0, -0.5f};
    QTest::newRow("everything") << QVector<float>{1, 1, 0.05f, 0.3f};
}

void TestGpuFilters::adjustMatchesTheCpu()
{
    QFETCH(QVector<float>, values);
    const QImage source = filterpictures::asymmetric();
    CFullSegData data;
    const QImage gpu = data.adjustImage(source, values[0], values[1], values[2], values[3]);
    // Without this check a picture computed on the CPU would match the reference and say nothing
    // about the shader.
    QVERIFY(data.lastRenderOnGpu());
    CFullSegData::Filter f;
    f.kind = CFullSegData::Filter::Adjust;
    f.soften = values[0];
    f.sharpen = values[1];
    f.brightness = values[2];
    f.contrast = values[3];
    const QImage cpu = CFullSegData::applyOnCpu(source, f);
    QCOMPARE(gpu.format(), QImage::Format_ARGB32);
    QCOMPARE(gpu.size(), source.size());
    // One step per channel is allowed because float rounding may differ between GPU and CPU: a
    // value near 127.5 can end as 127 or 128.
    QVERIFY2(maxChannelDifference(gpu, cpu) <= 1, qPrintable(QString::number(maxChannelDifference(gpu, cpu))));
}

void TestGpuFilters::masksMatchTheCpu()
{
    const QImage mask = filterpictures::mask();
    const QColor primary("#128CF1");
    CFullSegData data;
    CFullSegData::Filter colorize;
    colorize.kind = CFullSegData::Filter::Colorize;
    colorize.colour = primary;
    CFullSegData::Filter binarize;
    binarize.kind = CFullSegData::Filter::Binarize;
    // Masks must match exactly, with no rounding step allowed as in the adjust test.
    QCOMPARE(maxChannelDifference(data.colorizeMask(mask, &primary), CFullSegData::applyOnCpu(mask, colorize)), 0);
    QVERIFY(data.lastRenderOnGpu());
    QCOMPARE(maxChannelDifference(data.binarizeAlpha(mask, &primary), CFullSegData::applyOnCpu(mask, binarize)), 0);
    QVERIFY(data.lastRenderOnGpu());
}

void TestGpuFilters::readBackKeepsOrientationAndChannels()
{
    const QImage source = filterpictures::asymmetric();
    CFullSegData data;
    const QImage same = data.adjustImage(source, 0, 0, 0, 0);
    // A fixed colour at the top left catches two read-back mistakes: OpenGL rows start at the
    // bottom, so an unflipped picture shows another row here, and swapped red and blue would give
    // 20, 10, 250.
    QCOMPARE(same.pixel(0, 0), qRgba(250, 10, 20, 255));
    QCOMPARE(same.pixel(22, 16), source.pixel(22, 16));
    QCOMPARE(same.pixel(22, 0), source.pixel(22, 0));
    QCOMPARE(maxChannelDifference(same, source), 0);
}

void TestGpuFilters::colourlessRenderReusesTheLastShader()
{
    const QImage mask = filterpictures::mask();
    const QColor primary("#128CF1");
    CFullSegData data;
    const QImage coloured = data.colorizeMask(mask, &primary);
    QCOMPARE(data.colorizeMask(mask, nullptr), coloured);
    QVERIFY(data.lastRenderOnGpu());
    const QImage hard = data.binarizeAlpha(mask, &primary);
    QCOMPARE(data.binarizeAlpha(mask, nullptr), hard);
    // With no colour the last shader decides, not the method called: after a binarize,
    // colorizeMask() returns the binarized picture.
    QCOMPARE(data.colorizeMask(mask, nullptr), hard);
}

void TestGpuFilters::largeMaskRenders()
{
    QImage mask(1500, 1000, QImage::Format_RGB32);
    mask.fill(Qt::black);
    // Only the pixel farthest from (0, 0) is white, so a render that misses the far edge or flips
    // the picture is noticed.
    mask.setPixel(1499, 999, qRgb(255, 255, 255));
    const QColor primary("#128CF1");
    CFullSegData data;
    const QImage out = data.colorizeMask(mask, &primary);
    QCOMPARE(out.size(), mask.size());
    QCOMPARE(qAlpha(out.pixel(0, 0)), 0);
    // White turns into the full primary colour at alpha 128, while black above has alpha 0.
    QCOMPARE(out.pixel(1499, 999), qRgba(0x12, 0x8c, 0xf1, 128));
}

void TestGpuFilters::workerThreadInstanceWithAGuiSurfaceRenders()
{
    // Qt wants an offscreen surface created on the GUI thread, so it is made here and only its
    // address goes to the worker.
    QOffscreenSurface surface;
    surface.setFormat(QSurfaceFormat::defaultFormat());
    surface.create();
    QVERIFY(surface.isValid());

    QImage out;
    bool gpu = false;
    const QImage source = filterpictures::asymmetric();
    QThread* worker = QThread::create([&] {
        // Built, used and destroyed inside the lambda, so the instance lives on the worker thread
        // from start to end.
        CFullSegData data(QString(), &surface);
        gpu = data.hasGpu();
        out = data.adjustImage(source, 0.5f, 0, 0.1f, 0);
        gpu = gpu && data.lastRenderOnGpu();
    });
    worker->start();
    // Once wait() returns true the worker has ended, so gpu and out can be read here without a
    // lock.
    QVERIFY(worker->wait(60000));
    delete worker;
    QVERIFY(gpu);
    CFullSegData::Filter f;
    f.kind = CFullSegData::Filter::Adjust;
    f.soften = 0.5f;
    f.brightness = 0.1f;
    QVERIFY(maxChannelDifference(out, CFullSegData::applyOnCpu(source, f)) <= 1);
}

QTEST_MAIN(TestGpuFilters)
#include "tst_gpufilters.moc"
