#include "eraser/eraseevents.h"

#include <QtTest>

class TestEraseEvents : public QObject
{
    Q_OBJECT
private slots:
    void resolution_data()
    {
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::addColumn<QString>("event");
        QTest::newRow("small") << 999 << 999 << "erase_resolution_0_1000";
        QTest::newRow("1000 wide") << 1000 << 10 << "erase_resolution_1000_2000";
        QTest::newRow("4000 x 3000") << 4000 << 3000 << "erase_resolution_4000_5000";
        QTest::newRow("8999") << 10 << 8999 << "erase_resolution_8000_9000";
        QTest::newRow("10000 square") << 10000 << 10000 << "erase_resolution_9000_10000";
        QTest::newRow("10001 x 1") << 10001 << 1 << "";
        QTest::newRow("1 x 10001") << 1 << 10001 << "";
    }
    void resolution()
    {
        QFETCH(int, w);
        QFETCH(int, h);
        QFETCH(QString, event);
        QCOMPARE(EraseEvents::resolution(w, h), event);
    }

    void timeCost_data()
    {
        QTest::addColumn<qint64>("ms");
        QTest::addColumn<QString>("event");
        QTest::newRow("0 s") << qint64(0) << "erase_time_cost_second_1_5";
        QTest::newRow("4.9 s") << qint64(4999) << "erase_time_cost_second_1_5";
        QTest::newRow("5 s") << qint64(5000) << "erase_time_cost_second_5_10";
        QTest::newRow("19 s") << qint64(19999) << "erase_time_cost_second_10_20";
        QTest::newRow("29 s") << qint64(29000) << "erase_time_cost_second_20_30";
        QTest::newRow("59 s") << qint64(59999) << "erase_time_cost_second_30_60";
        QTest::newRow("60 s") << qint64(60000) << "erase_time_cost_second_60_more";
    }
    void timeCost()
    {
        QFETCH(qint64, ms);
        QFETCH(QString, event);
        QCOMPARE(EraseEvents::timeCost(ms), event);
    }

    void fileSize_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("event");
        const qint64 mb = 1048576;
        QTest::newRow("empty") << qint64(0) << "erase_file_size_0M_1M";
        QTest::newRow("just under 1M") << mb - 1 << "erase_file_size_0M_1M";
        QTest::newRow("1M") << mb << "erase_file_size_1M_5M";
        QTest::newRow("5M") << 5 * mb << "erase_file_size_5M_10M";
        QTest::newRow("19.9M") << 20 * mb - 1 << "erase_file_size_10M_20M";
        QTest::newRow("20M") << 20 * mb << "erase_file_size_20M_more";
    }
    void fileSize()
    {
        QFETCH(qint64, bytes);
        QFETCH(QString, event);
        QCOMPARE(EraseEvents::fileSize(bytes), event);
    }
};

QTEST_GUILESS_MAIN(TestEraseEvents)
#include "tst_eraseevents.moc"
