// The GPU vendor probe on a real X server with Mesa: answers, never crashes,
// and leaves the caller's current context alone.

#include "video/export/encoderchoice.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QTest>

class TestGpuVendor : public QObject
{
    Q_OBJECT

private slots:
    void answersKnownNameOrNothing();
    void keepsCurrentContext();
};

void TestGpuVendor::answersKnownNameOrNothing()
{
    const QString vendor = get_gpu_vendor();
    QVERIFY2(QStringList({"", "NVIDIA", "Intel", "Apple"}).contains(vendor), qPrintable(vendor));
}

void TestGpuVendor::keepsCurrentContext()
{
    QOpenGLContext context;
    if (!context.create())
        QSKIP("no OpenGL context on this display");
    QOffscreenSurface surface;
    surface.setFormat(context.format());
    surface.create();
    QVERIFY(context.makeCurrent(&surface));
    get_gpu_vendor();
    QCOMPARE(QOpenGLContext::currentContext(), &context);
    context.doneCurrent();
}

QTEST_MAIN(TestGpuVendor)
#include "tst_gpu_vendor.moc"
