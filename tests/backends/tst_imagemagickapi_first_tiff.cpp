// The very first TIFF ImageMagick reads in a process loads its TIFF coder,
// which puts its own handlers into libtiff's process-wide slots. A TIFF read
// through Qt on another thread while that first conversion runs must still
// reach the handlers that were there before. A process of its own: nothing
// may have loaded the coder before.

#include "backends/imagemagickapi.h"
#include "support/picture_files.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QLibrary>
#include <QTemporaryDir>
#include <QtTest>

#include <tiffio.h>

#include <atomic>
#include <functional>
#include <thread>

namespace {

std::atomic<int> g_earlierErrors{0};
std::thread::id g_magickThread;
// Run once on the converting thread, from inside ImageMagick's read.
std::function<void()> g_insideConversion;

void earlierError(const char*, const char*, va_list)
{
    ++g_earlierErrors;
}

void earlierWarning(const char*, const char*, va_list) {}

// Every TIFF opened reaches the tag extender: ImageMagick's own read too,
// whose extender hands on to the one found before it.
void earlierExtender(TIFF*)
{
    if (std::this_thread::get_id() != g_magickThread || !g_insideConversion)
        return;
    const std::function<void()> act = std::move(g_insideConversion);
    g_insideConversion = nullptr;
    act();
}

} // namespace

class TestImageMagickFirstTiff : public QObject
{
    Q_OBJECT

private slots:
    void qtReadDuringFirstConversionReachesEarlierHandlers();

private:
    QTemporaryDir m_dir;
};

void TestImageMagickFirstTiff::qtReadDuringFirstConversionReachesEarlierHandlers()
{
    // The handlers of the process before ImageMagick is loaded, as another
    // library would put them there.
    QLibrary libtiff(QStringLiteral("tiff"), 6);
    QVERIFY2(libtiff.load(), qPrintable(libtiff.errorString()));
    auto setError = reinterpret_cast<TIFFErrorHandler (*)(TIFFErrorHandler)>(libtiff.resolve("TIFFSetErrorHandler"));
    auto setWarning = reinterpret_cast<TIFFErrorHandler (*)(TIFFErrorHandler)>(libtiff.resolve("TIFFSetWarningHandler"));
    auto setExtender = reinterpret_cast<TIFFExtendProc (*)(TIFFExtendProc)>(libtiff.resolve("TIFFSetTagExtender"));
    QVERIFY(setError && setWarning && setExtender);
    setError(earlierError);
    setWarning(earlierWarning);
    setExtender(earlierExtender);

    const QString good = m_dir.filePath(QStringLiteral("good.tif"));
    QVERIFY(picture_files::noise(QSize(64, 48)).save(good, "TIFF"));
    const QString damaged = m_dir.filePath(QStringLiteral("strip past end.tif"));
    QFile file(damaged);
    QVERIFY(file.open(QIODevice::WriteOnly));
    const QByteArray bytes = picture_files::tiffStripPastEnd(400, 300);
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
    file.close();

    bool ranInside = false;
    bool refused = false;
    int errorsSeen = 0;
    g_magickThread = std::this_thread::get_id();
    g_insideConversion = [&] {
        ranInside = true;
        const int before = g_earlierErrors;
        std::thread reader([&] { refused = QImageReader(damaged).read().isNull(); });
        reader.join();
        errorsSeen = g_earlierErrors - before;
    };
    const QString target = m_dir.filePath(QStringLiteral("good.png"));
    QVERIFY(imageMagickApi().convertImage(good.toUtf8().constData(), target.toUtf8().constData()));
    g_insideConversion = nullptr;

    QVERIFY2(ranInside, "ImageMagick's read did not reach the earlier tag extender");
    QVERIFY(refused);
    QVERIFY2(errorsSeen > 0, "the damaged file's errors went to ImageMagick's handler");
    QCOMPARE(QImage(target).size(), QSize(64, 48));
}

QTEST_GUILESS_MAIN(TestImageMagickFirstTiff)
#include "tst_imagemagickapi_first_tiff.moc"
