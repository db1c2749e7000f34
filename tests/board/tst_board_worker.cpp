#include "board/controller/wbboardcontroller.h"

#include "board/boardtestimages.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QtTest>

class TstBoardWorker : public QObject
{
    Q_OBJECT
private slots:
    void queueUnderStress();
    void queueTaskWithoutStart();
    void signalsFromTheWorker();
    void memoryWait_data();
    void memoryWait();
    void memoryWaitGivesUpAfterElevenPasses();
    void processMemoryIsPlausible();
    void destroyedWhileRunning();
    void destroyedDuringPause();

private:
    static bool drained(WbBoardController& board, int expected);
};

bool TstBoardWorker::drained(WbBoardController& board, int expected)
{
    return QTest::qWaitFor([&] { return board.takenTaskCount() == expected; }, 60000)
        && board.pendingTaskCount() == 0;
}

void TstBoardWorker::queueUnderStress()
{
    WbBoardController board(nullptr, QStringLiteral("destImg_wd"));
    const int total = 3000;
    for (int i = 0; i < total; ++i) {
        board.queueTaskAndStart(13 + (i % 5));
        if (i % 97 == 0)
            QThread::usleep(50);
    }
    QVERIFY(drained(board, total));
}

void TstBoardWorker::queueTaskWithoutStart()
{
    WbBoardController board(nullptr, QStringLiteral("srcImg_wd"));
    board.queueTask(13);
    board.queueTask(14);
    QTest::qWait(50);
    QCOMPARE(board.pendingTaskCount(), 2);
    QCOMPARE(board.takenTaskCount(), 0);
    board.queueTaskAndStart(15);
    QVERIFY(drained(board, 3));
}

void TstBoardWorker::signalsFromTheWorker()
{
    WbBoardController board(nullptr, QStringLiteral("destImg_wd"));
    QSignalSpy merged(&board, &WbBoardController::sMergeChanged);
    QSignalSpy colour(&board, &WbBoardController::sThreadChangeColor);
    QSignalSpy matting(&board, &WbBoardController::sThreadDepartMatImg);
    board.queueTask(MergeBrushTask);
    board.queueTask(ChangeColorTask);
    board.queueTaskAndStart(MattingOverlayTask);
    QVERIFY(drained(board, 3));
    QTRY_COMPARE(merged.count(), 1);
    QCOMPARE(colour.count(), 1);
    QCOMPARE(matting.count(), 1);
}

void TstBoardWorker::memoryWait_data()
{
    QTest::addColumn<QList<double>>("probes");
    QTest::addColumn<qint64>("availableMb");
    QTest::addColumn<int>("probeCalls");
    QTest::newRow("at the limit goes on") << QList<double>{2.0} << qint64(-1) << 1;
    QTest::newRow("small machine limit") << QList<double>{1.5, 0.5, 0.5} << qint64(1024) << 3;
    QTest::newRow("memory freed later") << QList<double>{3.0, 3.0, 2.5, 1.0, 1.0} << qint64(8192) << 5;
}

void TstBoardWorker::memoryWait()
{
    QFETCH(QList<double>, probes);
    QFETCH(qint64, availableMb);
    QFETCH(int, probeCalls);
    WbBoardController board(nullptr, QStringLiteral("destImg_wd"));
    board.setWaitSeconds(0);
    int calls = 0;
    board.setMemoryProbe([&] { return probes.value(calls++, probes.last()); });
    board.setAvailableMemoryQuery([availableMb] { return availableMb; });
    QVERIFY(board.waitForMemory());
    QCOMPARE(calls, probeCalls);
}

void TstBoardWorker::memoryWaitGivesUpAfterElevenPasses()
{
    WbBoardController board(nullptr, QStringLiteral("destImg_wd"));
    board.setWaitSeconds(0);
    int calls = 0;
    board.setMemoryProbe([&] { ++calls; return 50.0; });
    board.setAvailableMemoryQuery([] { return qint64(-1); });
    QVERIFY(board.waitForMemory());
    QCOMPARE(calls, 1 + 11);
}

void TstBoardWorker::processMemoryIsPlausible()
{
    const double gb = WbBoardController::processMemoryGB();
    QVERIFY(gb > 0);
    QVERIFY(gb < 64);
}

void TstBoardWorker::destroyedWhileRunning()
{
    auto* board = new WbBoardController(nullptr, QStringLiteral("destImg_wd"));
    for (int i = 0; i < 10000; ++i)
        board->queueTask(20);
    board->queueTaskAndStart(20);
    delete board;
}

// A load is followed by a pause of wait seconds; destroying the board then
// wakes the pause instead of waiting it out.
void TstBoardWorker::destroyedDuringPause()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("pause.png");
    QVERIFY(BoardTestImages::writePng(path, BoardTestImages::halves(QSize(20, 10), Qt::red, Qt::blue)));
    const int pauseSeconds = 120;
    auto* board = new WbBoardController(nullptr, QStringLiteral("board_wd"));
    board->setWaitSeconds(pauseSeconds);
    QSignalSpy loaded(board, &WbBoardController::sThreadAddImg);
    board->startLoadImage(path, false);
    board->queueTask(20);
    QVERIFY(loaded.wait(60000));
    QElapsedTimer timer;
    timer.start();
    delete board;
    QVERIFY2(timer.elapsed() < pauseSeconds * 1000 / 2, qPrintable(QString::number(timer.elapsed())));
}

QTEST_MAIN(TstBoardWorker)
#include "tst_board_worker.moc"
