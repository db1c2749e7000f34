/*
 * Tests the board controller's task queue and the worker thread that empties it. Most cases build
 * a board without a page, queue numbered tasks, and let drained spin the event loop until the
 * board's own counters show the work was taken. Others call the memory wait directly with scripted
 * readings, or delete the board while work is outstanding. The last and longest case loads real
 * PNG files while the GUI thread reads the displayed pixmap, so a picture freed too early shows up
 * as wrong pixels or a crash.
 */
#include "board/controller/wbboardcontroller.h"

#include "board/boardtestimages.h"
#include "board/boardtestpage.h"
#include "board/items/wbgraphicspixmapitem.h"
#include "support/emission_count.h"
#include "support/freed_memory.h"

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
    void pictureShownWhileTheNextOneLoads_data();
    void pictureShownWhileTheNextOneLoads();

private:
    static bool drained(WbBoardController& board, int expected);
};

// Waits up to 60 seconds for the taken count to equal expected exactly, then requires an empty
// queue. The count covers the board's whole life, so a test passes the total queued so far, not
// just its latest batch. qWaitFor processes events meanwhile, which lets signals queued to the GUI
// thread arrive.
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
        // Task numbers cycle through 13 to 17. Each call also asks for a start, so the start path
        // is exercised 3000 times while the worker may be running, idle or just finishing.
        board.queueTaskAndStart(13 + (i % 5));
        // The short sleep comes at i = 0, 97, 194 and so on, giving the worker chances to catch up
        // with the queue at uneven moments.
        if (i % 97 == 0)
            QThread::usleep(50);
    }
    QVERIFY(drained(board, total));
}

// queueTask alone must not wake the worker: after 50 ms both tasks are still pending and none is
// taken. The later queueTaskAndStart then releases the two waiting tasks along with its own, hence
// 3.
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
    // Polled because drained looks only at the queue counters and says nothing about signals.
    QTRY_COMPARE(merged.count(), 1);
    QCOMPARE(colour.count(), 1);
    QCOMPARE(matting.count(), 1);
}

// The probe values are gigabytes in use, read in order. A single reading of 2.0 passes at once, so
// the limit itself is allowed, while 1.5 is too much when 1024 MB is available. In the two rows
// that wait, the expected count includes one more reading after the first low one: 3.0, 3.0, 2.5,
// 1.0, 1.0 makes five.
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
    // Zero seconds keeps the passes from sleeping, so the test measures the number of readings and
    // not time.
    board.setWaitSeconds(0);
    int calls = 0;
    // Readings past the end of the list repeat the last value, so an extra call shows up as a
    // wrong count instead of an invalid index. No task is queued, and the wait runs on the test's
    // own thread.
    board.setMemoryProbe([&] { return probes.value(calls++, probes.last()); });
    board.setAvailableMemoryQuery([availableMb] { return availableMb; });
    QVERIFY(board.waitForMemory());
    QCOMPARE(calls, probeCalls);
}

// A reading stuck at 50 never drops below the limit, yet the wait still returns true. A true
// result therefore does not prove that memory was freed, only that the caller may go on. The 12
// readings are the first check plus one for each of 11 passes.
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
    // A figure left in bytes or kilobytes would land far above 64, so the bound also guards the
    // unit.
    QVERIFY(gb < 64);
}

// Deletes the board with up to 10001 tasks outstanding. Nothing is compared: the test passes when
// the destructor returns without hanging or crashing. The loop uses queueTask so that the backlog
// is complete before the last call starts the worker.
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
    // Must be attached before the load starts, or a quick load could emit before anyone counts.
    EmissionCount loaded(board, &WbBoardController::sThreadAddImg);
    board->startLoadImage(path, false);
    board->queueTask(20);
    QVERIFY(loaded.waitFor());
    QElapsedTimer timer;
    timer.start();
    delete board;
    // Half of the 120 second pause, 60000 ms, leaves room for a slow machine while still failing
    // if the destructor sits the pause out.
    QVERIFY2(timer.elapsed() < pauseSeconds * 1000 / 2, qPrintable(QString::number(timer.elapsed())));
}

// The GUI thread shows each picture the worker loaded while the worker
// already loads the next one in its place: the one being shown must never
// be freed under it (a freed picture read there crashed the program or
// broke the heap of the worker thread).
void TstBoardWorker::pictureShownWhileTheNextOneLoads_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("task");
    QTest::addColumn<QString>("pageHears");
    // Each load of an overlay board adds an item to its scene, so fewer.
    QTest::addColumn<int>("rounds");
    // A later picture the page hands the board before each reload, and the
    // GUI-thread reader that shows it while the reload frees it.
    QTest::addColumn<QString>("later");
    QTest::addColumn<QString>("reader");
    QTest::newRow("loads of an overlay board") << 0 << int(LoadImageTask) << "onAddImageComplete" << 1500 << "" << "";
    QTest::newRow("reloads of a cut-out board") << 2 << int(ReloadEditImageTask) << "onReloadEditImg" << 3000 << "" << "";
    // Three kinds of later picture times two readers give six more rows, each with 1500 reloads of
    // the mode 2 board.
    const QStringList laters{"result", "manual", "processed"};
    const QStringList readers{"onchangeEditImage", "showLatestImage"};
    for (const QString& later : laters) {
        for (const QString& reader : readers)
            QTest::addRow("reloads freeing the %s picture %s shows", qPrintable(later), qPrintable(reader))
                << 2 << int(ReloadEditImageTask) << "onReloadEditImg" << 1500 << later << reader;
    }
}

void TstBoardWorker::pictureShownWhileTheNextOneLoads()
{
    QFETCH(int, mode);
    QFETCH(int, task);
    QFETCH(QString, pageHears);
    QFETCH(int, rounds);
    QFETCH(QString, later);
    QFETCH(QString, reader);
    fill_freed_memory();
    QTemporaryDir dir;
    const QString path = dir.filePath("shown.png");
    QVERIFY(BoardTestImages::writePng(path, BoardTestImages::halves(QSize(60, 40), Qt::red, Qt::blue)));
    // Declared before the board, so it is destroyed after the board that was given its address.
    BoardTestPage page(QStringLiteral("destImg_wd"));
    WbBoardController board(&page, page.host->objectName());
    board.setBoardMode(mode);
    board.setWaitSeconds(0);
    board.init();
    // A reload needs a picture already in place, so one ordinary load runs first. The page's
    // record is then cleared, so that the final count covers the reloads alone.
    if (task == ReloadEditImageTask) {
        QSignalSpy added(&board, &WbBoardController::sAddImageComplete);
        board.startLoadImage(path, true, LoadImageTask);
        QVERIFY(added.wait(60000));
        page.calls.clear();
    }
    // Queued at once, so the worker runs them back to back while the GUI
    // thread takes in each result.
    const QImage green = BoardTestImages::halves(QSize(60, 40), Qt::green, Qt::green);
    for (int i = 0; i < rounds; ++i) {
        // A new image is allocated each round because the reload that follows frees the one handed
        // over. The test must not delete it or keep the pointer.
        if (later == "result")
            board.setResultImage(new QImage(green));
        else if (later == "manual")
            board.setManualEditImage(new QImage(green));
        else if (later == "processed")
            board.setProcessedImage(new QImage(green));
        board.startLoadImage(path, true, WbBoardControllerThreadEvent(task));
        if (reader.isEmpty())
            continue;
        if (reader == "onchangeEditImage")
            board.onchangeEditImage();
        else
            board.showLatestImage();
        // Either the later picture or, once the reload dropped it, the edit one.
        const QImage seen = board.mainItem()->pixmap().toImage();
        QVERIFY2(seen.size() == QSize(60, 40), qPrintable(QStringLiteral("round %1").arg(i)));
        const QColor top = seen.pixelColor(1, 1);
        const QColor bottom = seen.pixelColor(1, 38);
        // Only two complete pictures are acceptable: green throughout, or red over blue. A mixture
        // such as green over blue would mean memory was reused while being read.
        QVERIFY2((top == Qt::green && bottom == Qt::green) || (top == Qt::red && bottom == Qt::blue),
                 qPrintable(QStringLiteral("round %1 shows %2 over %3").arg(i).arg(top.name(), bottom.name())));
    }
    // The page must hear exactly one completion per round; with nothing lost, 1500 loads give 1500
    // calls. The wait also runs the event loop that delivers them.
    QTRY_COMPARE_WITH_TIMEOUT(page.count(pageHears), rounds, 240000);
    QVERIFY(board.mainItem());
    const QImage shown = board.mainItem()->pixmap().toImage();
    QCOMPARE(shown.size(), QSize(60, 40));
    // The last reload wins, so even the rows that kept handing over green pictures end with the
    // file's red over blue.
    QCOMPARE(shown.pixelColor(1, 1), QColor(Qt::red));
    QCOMPARE(shown.pixelColor(1, 38), QColor(Qt::blue));
}

QTEST_MAIN(TstBoardWorker)
#include "tst_board_worker.moc"
