// The erase fill continues the texture around a mark: on stripes and on a
// brick-like wall, the filled hole lies far closer to what was there than
// the diffusion fill gets, and nothing outside the mark changes.
#include "core/eraser.h"

#include <opencv2/imgproc.hpp>

#include <QtTest>

namespace {

// Diagonal stripes of the given period, in two colours.
cv::Mat stripes(const cv::Size& size, int period)
{
    cv::Mat image(size, CV_8UC3);
    image.forEach<cv::Vec3b>([period](cv::Vec3b& px, const int* at) {
        const bool light = ((at[0] + at[1]) % period) < period / 2;
        px = light ? cv::Vec3b(200, 210, 230) : cv::Vec3b(60, 70, 120);
    });
    return image;
}

// Courses of bricks offset by half a brick every other course, grey mortar.
cv::Mat bricks(const cv::Size& size, int brickWidth, int courseHeight)
{
    cv::Mat image(size, CV_8UC3, cv::Scalar(40, 60, 150));
    for (int y = 0; y < size.height; y += courseHeight) {
        cv::rectangle(image, cv::Rect(0, y, size.width, 3), cv::Scalar(190, 190, 190), cv::FILLED);
        const int offset = (y / courseHeight) % 2 ? brickWidth / 2 : 0;
        for (int x = offset; x < size.width; x += brickWidth)
            cv::rectangle(image, cv::Rect(x, y, 3, courseHeight), cv::Scalar(190, 190, 190), cv::FILLED);
    }
    return image;
}

double meanErrorIn(const cv::Mat& a, const cv::Mat& b, const cv::Mat& mask)
{
    cv::Mat diff;
    cv::absdiff(a, b, diff);
    return cv::mean(diff, mask).dot(cv::Scalar::all(1.0)) / 3.0;
}

} // namespace

class TestEraser : public QObject
{
    Q_OBJECT
private slots:
    void texturedHoleIsContinued_data()
    {
        QTest::addColumn<int>("pattern");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("hole");
        QTest::addColumn<double>("maxShareOfDiffusionError");
        // The diffusion fill smears stripes to their mean: about 65 levels off.
        QTest::newRow("stripes, small mark") << 0 << QSize(320, 240) << QRect(140, 100, 40, 40) << 0.5;
        // A mark too large to fill at full size takes the scaled path, which
        // loses some sharpness on the way back up.
        QTest::newRow("stripes, large mark") << 0 << QSize(1600, 1200) << QRect(600, 450, 300, 300) << 0.75;
        QTest::newRow("bricks, large mark") << 1 << QSize(1600, 1200) << QRect(600, 450, 300, 300) << 0.6;
    }
    void texturedHoleIsContinued()
    {
        QFETCH(int, pattern);
        QFETCH(QSize, size);
        QFETCH(QRect, hole);
        QFETCH(double, maxShareOfDiffusionError);
        const cv::Size cvSize(size.width(), size.height());
        const int scale = size.width() / 320;
        const cv::Mat truth = pattern == 0 ? stripes(cvSize, 16 * scale) : bricks(cvSize, 40 * scale, 16 * scale);
        cv::Mat mask = cv::Mat::zeros(cvSize, CV_8U);
        mask(cv::Rect(hole.x(), hole.y(), hole.width(), hole.height())).setTo(255);
        cv::Mat marked = truth.clone();
        marked.setTo(cv::Scalar(255, 255, 255), mask); // the mark to erase

        const cv::Mat filled = picturemill::eraseMarked(marked, mask);
        const cv::Mat diffused = picturemill::eraseMarkedByDiffusion(marked, mask);
        QCOMPARE(filled.size(), truth.size());
        QCOMPARE(cv::norm(filled, marked, cv::NORM_INF, ~mask), 0.0); // outside the mark, bit for bit

        const double error = meanErrorIn(filled, truth, mask);
        const double diffusionError = meanErrorIn(diffused, truth, mask);
        QVERIFY2(error < maxShareOfDiffusionError * diffusionError,
                 qPrintable(QString("error in the hole %1, diffusion fill %2").arg(error).arg(diffusionError)));
    }

    void nothingMarkedChangesNothing()
    {
        const cv::Mat image = bricks(cv::Size(120, 90), 40, 16);
        const cv::Mat result = picturemill::eraseMarked(image, cv::Mat::zeros(image.size(), CV_8U));
        QCOMPARE(cv::norm(result, image, cv::NORM_INF), 0.0);
    }
};

QTEST_GUILESS_MAIN(TestEraser)
#include "tst_eraser.moc"
