#include "backends/aigenbg.h"
#include "backends/removebg.h"
#include "backends/removemark.h"

#include <QSignalSpy>
#include <QtConcurrent>
#include <QtTest>

#include <atomic>

namespace {
constexpr int MB = 1024 * 1024;
}

class TestToolCategories : public QObject
{
    Q_OBJECT
private slots:
    void constructionHoldsRowZero();
    void removeBgRows_data();
    void removeBgRows();
    void removeBgSignalsEveryCall();
    void removeMarkRows_data();
    void removeMarkRows();
    void aiGenBgLimitsIgnoreHomeType();
    void readersNeverSeeAMixedRow();
};

void TestToolCategories::constructionHoldsRowZero()
{
    QCOMPARE(RemoveBg::instance()->homeType, 0);
    QCOMPARE(RemoveBg::instance()->maxWidth, 9999);
    QCOMPARE(RemoveBg::instance()->modelId, 5);
    QCOMPARE(RemoveMark::instance()->homeType, 0);
    QCOMPARE(RemoveMark::instance()->modelId, 5);
}

void TestToolCategories::removeBgRows_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("modelMax");
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("modelMaxFile");
    QTest::addColumn<int>("maxFile");
    QTest::addColumn<int>("modelId");
    QTest::addColumn<int>("largeModelId");

    const QString general = "Remove image background";
    QTest::newRow("0 general") << 0 << general << 33 << 1999 << 9999 << 3 * MB << 40 * MB << 5 << 11;
    QTest::newRow("1 people") << 1 << "Remove Background from Person Image" << 33 << 1279 << 5999 << 3 * MB << 40 * MB << 2 << 10;
    QTest::newRow("2 product") << 2 << "Remove Product Background in 1 Click" << 33 << 1999 << 9999 << 3 * MB << 40 * MB << 4 << 11;
    QTest::newRow("3 logo") << 3 << "Remove Background from Text and Logos" << 32 << 1999 << 9999 << 3 * MB << 40 * MB << 13 << 11;
    QTest::newRow("4 signature") << 4 << general << 33 << 1999 << 9999 << 3 * MB << 40 * MB << 5 << 11;
    QTest::newRow("5 id photo") << 5 << general << 33 << 1999 << 9999 << 3 * MB << 40 * MB << 5 << 11;
    QTest::newRow("6 animal") << 6 << "Delete Background from Animal Picture Accurately" << 51 << 1999 << 9999 << 3 * MB << 40 * MB << 1 << 11;
    QTest::newRow("7 furniture") << 7 << "Take Background out of Furniture Picture" << 41 << 1998 << 9999 << 4 * MB << 40 * MB << 8 << 11;
    QTest::newRow("8 clothes") << 8 << "Delete Background for Clothes Image" << 51 << 2999 << 9999 << 3 * MB << 40 * MB << 3 << 11;
    QTest::newRow("9 food") << 9 << "Remove Background from Food Photo" << 41 << 1998 << 9999 << 4 * MB << 40 * MB << 7 << 11;
    QTest::newRow("10 car") << 10 << "Delete Complex Background from Car Image" << 33 << 1999 << 9999 << 3 * MB << 40 * MB << 17 << 11;
    QTest::newRow("11 general small") << 11 << general << 33 << 1279 << 9999 << 3 * MB << 40 * MB << 5 << 11;
    QTest::newRow("12 change bg") << 12 << general << 33 << 1999 << 9999 << 3 * MB << 40 * MB << 5 << 11;
    QTest::newRow("13 generate bg") << 13 << "Generate image background" << 33 << 1279 << 2048 << 3 * MB << 20 * MB << 5 << 11;
    QTest::newRow("14 out of range") << 14 << general << 33 << 1999 << 9999 << 3 * MB << 40 * MB << 5 << 11;
    QTest::newRow("-1 out of range") << -1 << general << 33 << 1999 << 9999 << 3 * MB << 40 * MB << 5 << 11;
}

void TestToolCategories::removeBgRows()
{
    QFETCH(int, type);
    QFETCH(QString, title);
    QFETCH(int, min);
    QFETCH(int, modelMax);
    QFETCH(int, max);
    QFETCH(int, modelMaxFile);
    QFETCH(int, maxFile);
    QFETCH(int, modelId);
    QFETCH(int, largeModelId);

    RemoveBg* bg = RemoveBg::instance();
    bg->setHomeType(RemoveBg::RemoveBgHomeType(type));
    QCOMPARE(bg->homeType, type);
    QCOMPARE(bg->title, title);
    QCOMPARE(bg->minWidth, min);
    QCOMPARE(bg->minHeight, min);
    QCOMPARE(bg->modelMaxWidth, modelMax);
    QCOMPARE(bg->modelMaxHeight, modelMax);
    QCOMPARE(bg->maxWidth, max);
    QCOMPARE(bg->maxHeight, max);
    QCOMPARE(bg->modelMaxFileSize, modelMaxFile);
    QCOMPARE(bg->maxFileSize, maxFile);
    QCOMPARE(bg->modelId, modelId);
    QCOMPARE(bg->largeModelId, largeModelId);

    const ToolLimits copy = bg->limits();
    QCOMPARE(copy.homeType, type);
    QCOMPARE(copy.maxWidth, max);
    QCOMPARE(copy.largeModelId, largeModelId);
}

void TestToolCategories::removeBgSignalsEveryCall()
{
    QSignalSpy spy(RemoveBg::instance(), &RemoveBg::sSetHomeType);
    RemoveBg::instance()->setHomeType(RemoveBg::Car);
    RemoveBg::instance()->setHomeType(RemoveBg::Car);
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(1).at(0).toInt(), int(RemoveBg::Car));
}

void TestToolCategories::removeMarkRows_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("modelId");
    QTest::addColumn<int>("largeModelId");
    QTest::newRow("0 watermark") << 0 << "Erase Watermark from Image in Seconds" << 5 << 11;
    QTest::newRow("1 people") << 1 << "Erase People from Image in Seconds" << 2 << 10;
    QTest::newRow("2 object") << 2 << "Erase Object from Image in Seconds" << 4 << 11;
    QTest::newRow("3 text") << 3 << "Erase Text from Image in Seconds" << 1 << 11;
    QTest::newRow("7 other") << 7 << "Erase Watermark from Image in Seconds" << 5 << 11;
}

void TestToolCategories::removeMarkRows()
{
    QFETCH(int, type);
    QFETCH(QString, title);
    QFETCH(int, modelId);
    QFETCH(int, largeModelId);

    RemoveMark* mark = RemoveMark::instance();
    QSignalSpy spy(mark, &RemoveMark::sSetHomeType);
    mark->setHomeType(RemoveMark::RemoveMarkHomeType(type));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(mark->homeType, type);
    QCOMPARE(mark->title, title);
    QCOMPARE(mark->modelId, modelId);
    QCOMPARE(mark->largeModelId, largeModelId);
    // The size limits are the same for every eraser category.
    QCOMPARE(mark->minWidth, 33);
    QCOMPARE(mark->minHeight, 33);
    QCOMPARE(mark->modelMaxWidth, 4000);
    QCOMPARE(mark->maxHeight, 7000);
    QCOMPARE(mark->modelMaxFileSize, 12 * MB);
    QCOMPARE(mark->maxFileSize, 30 * MB);
}

void TestToolCategories::aiGenBgLimitsIgnoreHomeType()
{
    AiGenBg* gen = AiGenBg::instance();
    QCOMPARE(gen->homeType, 0);
    QSignalSpy spy(gen, &AiGenBg::sSetHomeType);
    gen->setHomeType(AiGenBg::AiGenBgHomeType(5));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(gen->homeType, 5);
    QCOMPARE(gen->title, QString("AiGenBg from Image in Seconds"));
    QCOMPARE(gen->minWidth, 33);
    QCOMPARE(gen->modelMaxWidth, 1279);
    QCOMPARE(gen->maxWidth, 4096);
    QCOMPARE(gen->maxHeight, 4096);
    QCOMPARE(gen->modelMaxFileSize, 3 * MB);
    QCOMPARE(gen->maxFileSize, 10485760);
}

void TestToolCategories::readersNeverSeeAMixedRow()
{
    RemoveBg* bg = RemoveBg::instance();
    std::atomic<bool> stop{false};
    std::atomic<int> mixed{0};
    QFuture<void> reader = QtConcurrent::run([&] {
        while (!stop) {
            const ToolLimits l = bg->limits();
            const ToolLimits expected = RemoveBg::limitsFor(l.homeType);
            if (l.maxWidth != expected.maxWidth || l.modelId != expected.modelId || l.minWidth != expected.minWidth
                || l.largeModelId != expected.largeModelId || l.title != expected.title)
                ++mixed;
        }
    });
    for (int i = 0; i < 20000; ++i)
        bg->setHomeType(i % 2 ? RemoveBg::People : RemoveBg::LogoStamp);
    stop = true;
    reader.waitForFinished();
    QCOMPARE(mixed.load(), 0);
}

QTEST_GUILESS_MAIN(TestToolCategories)
#include "tst_toolcategories.moc"
