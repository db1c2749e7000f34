// The cut-out's pixel effects on the board's worker: runs on the GPU under
// a real X server and on the CPU rules offscreen.
#include "board/controller/wbboardcontroller.h"
#include "board/items/wbgraphicspixmapitem.h"
#include "board/boardtestpage.h"
#include "support/emission_count.h"

#include <QPainter>
#include <QScopeGuard>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QtTest>

// Every test starts with a board showing a 60 x 40 picture, opaque grey 100 on the left and fully
// transparent on the right. Effects finish some time after they are requested, so the tests poll
// the shown pixels instead of reading them at once.
class TstBoardEffects : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void flags_data();
    void flags();
    void switchedOffRestoresUnfiltered();
    void allFlagsNeverRestore();
    void newestRequestReplacesPending();

private:
    // Reads the pixmap on display, so a test also notices when a computed image never reaches the
    // main item.
    QColor shownAt(QPoint p) const { return m_board->mainItem()->pixmap().toImage().pixelColor(p); }

    QTemporaryDir m_dir;
    // Outlives every board that may still ask its memory probe.
    QSemaphore m_exportGate;
    BoardTestPage* m_page = nullptr;
    WbBoardController* m_board = nullptr;
};

void TstBoardEffects::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QStandardPaths::setTestModeEnabled(true);
    QImage picture(60, 40, QImage::Format_ARGB32);
    picture.fill(QColor(100, 100, 100));
    QPainter painter(&picture);
    // The default mode would blend the transparent fill over the grey and change nothing; Source
    // overwrites the pixels, alpha included.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(30, 0, 30, 40, Qt::transparent);
    painter.end();
    QVERIFY(picture.save(m_dir.filePath("grey.png")));
}

void TstBoardEffects::init()
{
    m_page = new BoardTestPage("destImg_wd");
    m_page->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_page));
    m_board = new WbBoardController(m_page, "destImg_wd");
    m_board->setBoardMode(2);
    // Set before init and the load, like the board mode.
    m_board->setWaitSeconds(0);
    m_board->init();
    QSignalSpy added(m_board, &WbBoardController::sAddImageComplete);
    m_board->startLoadImage(m_dir.filePath("grey.png"), true, LoadImageTask, QSize(0, 0));
    QVERIFY(added.wait(60000));
    QVERIFY(m_board->mainItem());
}

void TstBoardEffects::cleanup()
{
    // The board was built on the page, so it goes first.
    delete m_board;
    m_board = nullptr;
    delete m_page;
    m_page = nullptr;
}

void TstBoardEffects::flags_data()
{
    QTest::addColumn<int>("flags");
    QTest::addColumn<bool>("processed");
    QTest::addColumn<int>("grey");
    // With no flag set there must be no processed image and the grey stays 100, although the
    // source image is still prepared.
    QTest::newRow("0: filtered, nothing shown") << 0 << false << 100;
    // 100 + 51 = 151; the 0.01 contrast is small enough to stay within the tolerance of 2.
    QTest::newRow("15: brightness and contrast") << 15 << true << 151;
    QTest::newRow("4: brightness only") << 4 << true << 151;
}

void TstBoardEffects::flags()
{
    QFETCH(int, flags);
    QFETCH(bool, processed);
    QFETCH(int, grey);
    m_board->setUseSharpen(true);
    m_board->setUseLighting(true);
    // Brightness +0.2 (51 of 255), contrast 0.01 when its bit is set.
    m_board->startImageEffect(flags, 0, 0, 0.2f, 0.01f);
    // An empty queue only means that the worker has taken the request, not that the result is
    // there, hence the second wait.
    QTRY_COMPARE(m_board->pendingTaskCount(), 0);
    if (processed)
        QTRY_VERIFY(m_board->processedImage());
    else
        QTest::qWait(200);
    QCOMPARE(m_board->processedImage() != nullptr, processed);
    QVERIFY(m_board->effectSourceImage());
    QTRY_VERIFY(qAbs(shownAt(QPoint(5, 5)).red() - grey) <= 2);
    // Transparent pixels stay transparent.
    QCOMPARE(shownAt(QPoint(50, 5)).alpha(), 0);
}

void TstBoardEffects::switchedOffRestoresUnfiltered()
{
    m_board->setUseLighting(true);
    m_board->startImageEffect(4, 0, 0, 0.2f, 0);
    QTRY_VERIFY(m_board->processedImage());
    // Makes sure the brightening was visible first; otherwise the return to 100 below would prove
    // nothing.
    QTRY_VERIFY(shownAt(QPoint(5, 5)).red() > 140);
    // The panel's switch goes off: the processed image takes back the unfiltered pixels.
    m_board->setUseLighting(false);
    m_board->startImageEffect(4, 0, 0, 0.2f, 0);
    // Compared without tolerance, because the original pixels are put back rather than calculated.
    QTRY_COMPARE(shownAt(QPoint(5, 5)).red(), 100);
    // The restore also drops the source image, while the processed image stays and holds the
    // unfiltered pixels.
    QTRY_VERIFY(!m_board->effectSourceImage());
    QCOMPARE(m_board->processedImage()->pixelColor(5, 5).red(), 100);
    QCOMPARE(shownAt(QPoint(50, 5)).alpha(), 0);
}

void TstBoardEffects::allFlagsNeverRestore()
{
    m_board->setUseLighting(true);
    m_board->startImageEffect(4, 0, 0, 0.2f, 0);
    QTRY_VERIFY(m_board->processedImage());
    m_board->setUseLighting(false);
    m_board->startImageEffect(15, 0, 0, -0.2f, 0);
    // 100 - 51 = 49 shows two things: flags 15 apply the brightness although lighting is off, and
    // the effect starts from the unfiltered pixels. Starting from the brightened 151 would give
    // 100.
    QTRY_VERIFY(shownAt(QPoint(5, 5)).red() < 60);
    QVERIFY(m_board->effectSourceImage());
}

void TstBoardEffects::newestRequestReplacesPending()
{
    // An export held at its memory check keeps the worker busy until both
    // requests are in, however slow the machine.
    m_board->setMemoryProbe([this] {
        // The semaphore starts empty, so the worker stops here. Giving the permit straight back
        // lets later probes through after a single release by the test.
        m_exportGate.acquire();
        m_exportGate.release();
        return 0.0;
    });
    // A failed check returns from the test early; without this guard the worker would stay blocked
    // while cleanup deletes the board. On the normal path it only adds a spare permit.
    const auto openGate = qScopeGuard([this] { m_exportGate.release(); });
    QSignalSpy progress(m_board, &WbBoardController::sExportProgress);
    EmissionCount done(m_board, &WbBoardController::schangeExportState);
    m_board->startExport(m_dir.filePath("busy.png"), LoadExportSourceTask, 0);
    // Progress shows that the export has left the queue and occupies the worker, so the requests
    // below have to wait behind it.
    QTRY_VERIFY_WITH_TIMEOUT(progress.count() > 0, 60000);
    m_board->setUseLighting(true);
    m_board->startImageEffect(4, 0, 0, 0.1f, 0);
    m_board->startImageEffect(4, 0, 0, 0.2f, 0);
    // The second request took the place of the first; the running export is not counted.
    QCOMPARE(m_board->pendingTaskCount(), 1);
    m_exportGate.release();
    QTRY_VERIFY_WITH_TIMEOUT(m_board->processedImage(), 60000);
    // The export has to finish before cleanup removes the board.
    QVERIFY(done.waitFor());
    // 151 comes from the 0.2 request; the replaced 0.1 request would have given about 126.
    QTRY_VERIFY(qAbs(shownAt(QPoint(5, 5)).red() - 151) <= 2);
}

QTEST_MAIN(TstBoardEffects)
#include "tst_board_effects.moc"
