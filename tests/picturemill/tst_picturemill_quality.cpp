// The local cut-out against pictures whose answer is known: a quality floor,
// so a faster cut-out cannot quietly get worse.
#include "core/matting.h"
#include "picturemill/composites.h"

#include <QtTest>

class TestPicturemillQuality : public QObject
{
    Q_OBJECT
private slots:
    void cutOutFindsTheKnownSubject_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("model");
        // Below the working size the whole picture is segmented at once;
        // above it, coarse first, then the outline at the working size.
        QTest::newRow("small, any subject") << QSize(300, 225) << 11;
        QTest::newRow("working size, any subject") << QSize(640, 480) << 11;
        QTest::newRow("larger, any subject") << QSize(1200, 900) << 11;
        QTest::newRow("larger, default model") << QSize(1200, 900) << 0;
    }
    void cutOutFindsTheKnownSubject()
    {
        QFETCH(QSize, size);
        QFETCH(int, model);
        const composites::Composite c = composites::synthetic(cv::Size(size.width(), size.height()));
        const cv::Mat alpha = picturemill::cutOut(c.bgr, picturemill::mattingModel(model));
        QCOMPARE(alpha.size(), c.alpha.size());
        const double iou = composites::iou(alpha, c.alpha);
        const double error = composites::alphaError(alpha, c.alpha);
        QVERIFY2(iou >= 0.95, qPrintable(QString("IoU %1").arg(iou)));
        QVERIFY2(error <= 0.015, qPrintable(QString("alpha error %1").arg(error)));
    }

    // Subjects that do not stand out by brightness or that have a soft, furry
    // outline; the floors sit a margin below what the cut-out holds with
    // either compiler (the fur case ends 0.83-0.89 by rounding alone).
    void cutOutFindsSubjectsThatAreHardToSee_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<double>("minIou");
        QTest::addColumn<double>("maxError");
        QTest::newRow("person in dark clothes on a dark wall") << int(composites::Hard::DarkPerson) << 0.97 << 0.01;
        QTest::newRow("furry animal on grass") << int(composites::Hard::FurOnGrass) << 0.80 << 0.05;
        QTest::newRow("person close by, out of two edges") << int(composites::Hard::ClosePerson) << 0.80 << 0.10;
        QTest::newRow("badge as large as the picture, on white") << int(composites::Hard::BadgeOnWhite) << 0.95 << 0.03;
        QTest::newRow("figure in a dusk sky between towers") << int(composites::Hard::DuskBetweenTowers) << 0.95 << 0.03;
    }
    void cutOutFindsSubjectsThatAreHardToSee()
    {
        QFETCH(int, kind);
        QFETCH(double, minIou);
        QFETCH(double, maxError);
        const composites::Composite c = composites::hard(composites::Hard(kind), cv::Size(1200, 900));
        const cv::Mat alpha = picturemill::cutOut(c.bgr, picturemill::mattingModel(11));
        QCOMPARE(alpha.size(), c.alpha.size());
        const double iou = composites::iou(alpha, c.alpha);
        const double error = composites::alphaError(alpha, c.alpha);
        QVERIFY2(iou >= minIou, qPrintable(QString("IoU %1").arg(iou)));
        QVERIFY2(error <= maxError, qPrintable(QString("alpha error %1").arg(error)));
    }

    void cancelledCutOutGivesNothing()
    {
        const composites::Composite c = composites::synthetic(cv::Size(1200, 900));
        const std::atomic<bool> cancel(true);
        QVERIFY(picturemill::cutOut(c.bgr, picturemill::mattingModel(11), &cancel).empty());
    }
};

QTEST_GUILESS_MAIN(TestPicturemillQuality)
#include "tst_picturemill_quality.moc"
