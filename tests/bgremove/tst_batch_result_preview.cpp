/*
 * Drives a batch result grid through its slots and checks the order and timing of the requests it
 * sends, the state of its cells and the files it exports. FakePage takes the place of the page
 * behind the grid: it receives requests as signals and returns answers through two slots, by
 * itself or when a case calls answer(). DialogCloser closes the dialogs that exports and the file
 * limit bring up. The cases share one temporary folder and program-wide settings, so file names
 * are kept apart and changed settings are put back. Cases that need finished cells wait for
 * sAllComplete first and then for the cells.
 */
#include "shell/windows/windowtestenv.h"

#include "backends/removebg.h"
#include "bgremove/batch_result_preview.h"
#include "bgremove/thumbnail_for_graphics_wd.h"
#include "bgremove/thumbnail_tools_wd.h"
#include "bgremove/thumbnailinfo_for_graphics_wd.h"
#include "board/controller/wbboardcontroller.h"
#include "board/frames/wbgraphicsdelegateframe.h"
#include "board/delegates/wbgraphicsitemdelegate.h"
#include "board/items/wbgraphicspixmapitem.h"
#include "dialogs/messagedialog.h"
#include "dialogs/openfolderorfiledialog.h"
#include "shell/settings/config.h"
#include "shell/settings/imagesetting.h"
#include "shell/settings/runningstate.h"
#include "shell/startup/programtranslator.h"
#include "support/sanitizer_slowdown.h"
#include "widgets/stdbutton.h"

#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

namespace {
// Counted as a success beside 0: a cell answered with it gets a result file.
constexpr int kPrepared = 66666666;

// Closes every finished-export and message dialog as it shows, counting them.
class DialogCloser : public QObject
{
public:
    DialogCloser()
    {
        // Polled because a modal dialog may run its own event loop inside the call that opened it:
        // the timer still fires there and closes the dialog, which lets the call return.
        connect(&m_timer, &QTimer::timeout, this, &DialogCloser::poll);
        m_timer.start(10);
    }
    int exportDialogs = 0;
    QStringList messages;
    // What each finished-export dialog said.
    QStringList exportTexts;

private:
    // The texts are read before the dialog is closed, since a closed dialog may be deleted. Hidden
    // dialogs are passed over, so one that lives on after closing is counted once.
    void poll()
    {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (!window->isVisible())
                continue;
            if (auto* done = qobject_cast<OpenFolderOrFileDialog*>(window)) {
                ++exportDialogs;
                if (auto* said = done->findChild<QLabel*>(QStringLiteral("msgLabel")))
                    exportTexts.append(said->text());
                done->reject();
            } else if (auto* message = qobject_cast<MessageDialog*>(window)) {
                QStringList texts;
                for (QLabel* label : message->findChildren<QLabel*>())
                    texts.append(label->text());
                messages.append(texts.join(QLatin1Char(' ')));
                message->close();
            }
        }
    }
    QTimer m_timer;
};
}

// Stands in for the working page: takes the grid's requests, records when
// they came, and answers them through the grid's two slots.
class FakePage : public QObject
{
    Q_OBJECT
public:
    explicit FakePage(Batch_result_preview* grid)
        : m_grid(grid)
    {
        connect(grid, &Batch_result_preview::sDoRemoveBg, this, [this](const QString& path) { take(path, false); });
        connect(grid, &Batch_result_preview::sBatchTryAgain, this,
                [this](const QString& path) { take(path, true); });
        m_clock.start();
    }

    // at is in milliseconds since the page was built, on the same clock as answeredAt, so the two
    // can be compared.
    struct Request {
        QString path;
        bool clip = false;
        qint64 at = 0;
        int id = 0;
    };
    QList<Request> requests;
    // One entry for each answer in the order given; it lines up with requests only while answers
    // go out in request order.
    QList<qint64> answeredAt;
    // Codes the next answers carry, in order; 0 when the list runs out.
    QList<int> codes;
    QString resultFile;
    // Results for chosen sources; others get resultFile.
    QMap<QString, QString> resultFor;
    bool autoAnswer = true;

    // index must be that of a request already taken. onBatchRemoveInit comes first, because it
    // joins the id to the path, and the result that follows names its request by the id alone.
    void answer(int index, int code)
    {
        const Request& request = requests.at(index);
        m_grid->onBatchRemoveInit(request.id, request.path, true);
        // Success codes bring a file, the one set for this source or else resultFile. A failure
        // brings an empty path and a short XML text instead.
        const QString result = code == 0 || code == kPrepared ? resultFor.value(request.path, resultFile) : QString();
        // Stamped before the result is handed over, so a request which that result sets off cannot
        // appear older than its answer.
        answeredAt.append(m_clock.elapsed());
        m_grid->onBatchRemoveResultChange(request.id, QString(), result, code,
                                          code == 0 || code == kPrepared ? QString() : QStringLiteral("<root/>"));
    }

private:
    void take(const QString& path, bool clip)
    {
        // The size is read before the append, so ids run 1000, 1001 and so on, and no two requests
        // of a page share one.
        Request request {path, clip, m_clock.elapsed(), 1000 + requests.size()};
        requests.append(request);
        if (!autoAnswer)
            return;
        const int index = requests.size() - 1;
        const int code = codes.isEmpty() ? 0 : codes.takeFirst();
        // Answered from the event loop 30 ms later, so the grid has left the code that emitted the
        // request before the result arrives.
        QTimer::singleShot(30, this, [this, index, code]() { answer(index, code); });
    }

    Batch_result_preview* m_grid;
    QElapsedTimer m_clock;
};

// The batch result grid alone: its queue and pacing, results and counts,
// the two modes, closing cells, the limit and exports.
class TestBatchResultPreview : public QObject
{
    Q_OBJECT
public:
    explicit TestBatchResultPreview(ShellTestEnv& env)
        : m_env(env)
    {
    }

private:
    ShellTestEnv& m_env;
    QTemporaryDir m_dir;
    QString m_result;

    QString picture(const QString& name, QSize size = QSize(80, 60))
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        // The unnamed painter is gone at the end of this statement, before the image is saved. For
        // 80 x 60 the yellow block is 40 x 30 at (20, 15).
        QPainter(&image).fillRect(QRect(QPoint(size.width() / 4, size.height() / 4), size / 2), Qt::yellow);
        const QString path = m_dir.filePath(name);
        // A file of that name is reused, so a second call with another size gives the first
        // picture.
        if (!QFileInfo::exists(path))
            image.save(path);
        return path;
    }
    QStringList pictures(int count, const QString& prefix = QStringLiteral("p"))
    {
        QStringList paths;
        for (int i = 0; i < count; ++i)
            paths.append(picture(QStringLiteral("%1%2.png").arg(prefix).arg(i)));
        return paths;
    }
    static QString cutout(const QString& path, QSize size)
    {
        QImage image(size, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter(&image).fillRect(QRect(QPoint(size.width() / 4, size.height() / 4), size / 2), Qt::yellow);
        image.save(path);
        return path;
    }
    // True for a grid without cells as well, so it proves something only once the cells exist. A
    // failed cell counts as completed too.
    static bool allCompleted(Batch_result_preview& grid)
    {
        for (Thumbnail_for_graphics_wd* cell : grid.cells()) {
            if (!cell->isCompleted())
                return false;
        }
        return true;
    }

    // Exports go to a fresh folder of the test's own.
    QString exportFolder(const QString& name) const
    {
        const QString out = m_dir.filePath(name);
        QDir().mkpath(out);
        // ImageSetting is one object for the whole program: the folder stays in force until
        // cleanup() puts location type 0 back.
        ImageSetting::instance()->setLocationType(1);
        ImageSetting::instance()->setLocation(out);
        return out;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_result = cutout(m_dir.filePath(QStringLiteral("result.png")), QSize(80, 60));
        RemoveBg::instance()->setHomeType(RemoveBg::General);
        // Mode II's requests ask a signed-out user to log in first.
        Config::instance()->setAutoLogin(true);
    }

    // A failed case must not hand its export folder and format to the next.
    void cleanup()
    {
        ImageSetting::instance()->setLocationType(0);
        ImageSetting::instance()->setFormatType(0);
    }

    void modeIRequestsArePacedOneAfterAnother()
    {
        // setPacing is not called here, so the grid's own pause is what gets measured.
        Batch_result_preview grid;
        grid.show();
        FakePage page(&grid);
        page.resultFile = m_result;
        QSignalSpy done(&grid, &Batch_result_preview::sAllComplete);
        grid.onBatchAddImages(pictures(3));
        QVERIFY(done.wait(60000));
        QCOMPARE(done.last().at(0).toInt(), 3);
        QCOMPARE(page.requests.size(), 3);
        for (int i = 1; i < 3; ++i) {
            // Qt's coarse timers may fire 5 percent early, which turns a second into 950 ms. The
            // next check adds that no request goes out before the previous one was answered.
            QVERIFY2(page.requests.at(i).at - page.requests.at(i - 1).at >= 950,
                     qPrintable(QString::number(page.requests.at(i).at - page.requests.at(i - 1).at)));
            QVERIFY(page.requests.at(i).at >= page.answeredAt.at(i - 1));
            QVERIFY(!page.requests.at(i).clip);
        }
        QCOMPARE(page.requests.at(0).path, grid.cells().at(0)->getFilePath());
        QVERIFY(!RunningState::instance()->batchRetryRunning);
        QCOMPARE(grid.undispatchedCount(), 0);
    }

    // The pause between requests runs beside the work: a result that took a
    // whole pause is followed by the next request at once, not by a second
    // pause.
    void pacingCountsFromThePreviousRequest()
    {
        constexpr int kPacing = 2000;
        Batch_result_preview grid;
        grid.setPacing(kPacing, 10, 0);
        FakePage page(&grid);
        page.autoAnswer = false;
        page.resultFile = m_result;
        QStringList events;
        connect(&grid, &Batch_result_preview::sDoRemoveBg, this,
                [&events]() { events.append(QStringLiteral("request")); });
        grid.onBatchAddImages(pictures(2, QStringLiteral("beside")));
        QTRY_COMPARE_WITH_TIMEOUT(page.requests.size(), 1, 60000);
        // The answer comes one whole pause after the first request, near 2000 ms, and the last
        // event near 4000. Counting from the previous request puts the second one right after the
        // answer; counting from the answer would put it near 4000.
        QTimer::singleShot(kPacing, this, [&]() {
            page.answer(0, 0);
            // Logged after answer() has returned, so a request sent from inside the result slot
            // would come out before it; the expected order has the grid send it later from the
            // event loop.
            events.append(QStringLiteral("answer"));
            QTimer::singleShot(kPacing, this,
                               [&events]() { events.append(QStringLiteral("pause after the answer")); });
        });
        QTRY_VERIFY_WITH_TIMEOUT(events.size() == 4, 60000);
        QCOMPARE(events, QStringList({QStringLiteral("request"), QStringLiteral("answer"), QStringLiteral("request"),
                                      QStringLiteral("pause after the answer")}));
        QVERIFY(page.requests.at(1).at - page.requests.at(0).at >= kPacing);
    }

    // A finished cell shows its picture's frame and handle only while the
    // pointer is over it.
    void frameShowsOnlyOnTheHoveredCell()
    {
        Batch_result_preview grid;
        grid.show();
        FakePage page(&grid);
        page.resultFile = m_result;
        QSignalSpy done(&grid, &Batch_result_preview::sAllComplete);
        grid.onBatchAddImages(pictures(2, QStringLiteral("frame")));
        QVERIFY(done.wait(60000));
        // Each step towards the frame may be null in a cell that has not drawn yet, and counts as
        // not shown. A visible frame also needs its item to be selected.
        const auto frameShown = [](Thumbnail_for_graphics_wd* cell) {
            WbGraphicsPixmapItem* item = cell->getBoard() ? cell->getBoard()->mainItem() : nullptr;
            return item && item->isSelected() && item->delegate() && item->delegate()->frame()
                   && item->delegate()->frame()->isVisible();
        };
        const QList<Thumbnail_for_graphics_wd*> cells = grid.cells();
        QCOMPARE(cells.size(), 2);
        for (Thumbnail_for_graphics_wd* cell : cells)
            QVERIFY(!frameShown(cell));
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(cells.at(0), &enter);
        QVERIFY(frameShown(cells.at(0)));
        QVERIFY(!frameShown(cells.at(1)));
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(cells.at(0), &leave);
        QVERIFY(!frameShown(cells.at(0)));
    }

    void codesCountAsSuccessOrFailure()
    {
        Batch_result_preview grid;
        grid.setPacing(10, 10, 0);
        grid.show();
        FakePage page(&grid);
        page.resultFile = m_result;
        // Requests go out in cell order, so cell 0 fails and the other two succeed: sAllComplete
        // carries 2, and sCompletedCount 2 and 1.
        page.codes = {-1, kPrepared, 0};
        QSignalSpy counts(&grid, &Batch_result_preview::sCompletedCount);
        QSignalSpy done(&grid, &Batch_result_preview::sAllComplete);
        grid.onBatchAddImages(pictures(3));
        QVERIFY(done.wait(60000));
        QCOMPARE(done.last().at(0).toInt(), 2);
        QCOMPARE(counts.last().at(0).toInt(), 2);
        QCOMPARE(counts.last().at(1).toInt(), 1);
        Thumbnail_for_graphics_wd* failed = grid.cells().at(0);
        QVERIFY(!failed->infoWidget()->isHidden());
        QCOMPARE(failed->infoWidget()->shownCode(), -1);
        QCOMPARE(failed->infoWidget()->actionButton()->text(), QStringLiteral("Try again"));
        // Still three: a failed cell is not requested again by itself.
        QCOMPARE(page.requests.size(), 3);
    }

    void resultOfNoCellOnlyMovesOn()
    {
        Batch_result_preview grid;
        grid.setPacing(10, 10, 0);
        FakePage page(&grid);
        page.autoAnswer = false;
        page.resultFile = m_result;
        grid.onBatchAddImages(pictures(2));
        QTRY_COMPARE_WITH_TIMEOUT(page.requests.size(), 1, 60000);
        // FakePage's ids start at 1000 and count up, so this one belongs to no cell.
        grid.onBatchRemoveResultChange(424242, QString(), m_result, 0, QString());
        // Ten times the pause set above: a grid that took the stray result for its answer would
        // have sent the next request by now.
        QTest::qWait(100);
        QCOMPARE(page.requests.size(), 1);
        QVERIFY(!grid.cells().at(0)->isCompleted());
        page.answer(0, 0);
        QTRY_COMPARE_WITH_TIMEOUT(page.requests.size(), 2, 60000);
    }

    void closingAQueuedCellPassesToTheNext()
    {
        Batch_result_preview grid;
        grid.setPacing(300, 10, 0);
        grid.show();
        FakePage page(&grid);
        page.resultFile = m_result;
        QSignalSpy totals(&grid, &Batch_result_preview::sBatchTotalCount);
        QSignalSpy done(&grid, &Batch_result_preview::sAllComplete);
        const QStringList files = pictures(3, QStringLiteral("close"));
        grid.onBatchAddImages(files);
        Thumbnail_for_graphics_wd* first = grid.cells().at(0);
        QVERIFY(first->property("isAssemble").toBool());
        // Cell 0 is closed straight after the files were added, before its request has gone out;
        // the first request then has to be for the second file.
        first->closeButton()->click();
        QCOMPARE(grid.cells().size(), 2);
        QVERIFY(done.wait(60000));
        QCOMPARE(done.last().at(0).toInt(), 2);
        QCOMPARE(page.requests.size(), 2);
        QCOMPARE(page.requests.at(0).path, files.at(1));
        QCOMPARE(page.requests.at(1).path, files.at(2));
        // cells() loses the closed cell at once, while its row in the list may go a little later.
        QTRY_COMPARE_WITH_TIMEOUT(grid.listWidget()->count(), 2, 60000);
        QCOMPARE(totals.last().at(0).toInt(), 2);
    }

    void failureLayouts_data()
    {
        // codeI and codeII are what each mode already had on record when code arrives in the mode
        // that clip names; 0 stands for no failure there, kPrepared for a success. Row five, for
        // example, fails in Mode II with 500 after -1 in Mode I, so both modes failed and the cell
        // offers Report.
        QTest::addColumn<int>("homeType");
        QTest::addColumn<bool>("clip");
        QTest::addColumn<int>("codeI");
        QTest::addColumn<int>("codeII");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("layout");
        QTest::addColumn<QString>("button");
        QTest::newRow("Mode I, no Mode II attempt") << 0 << false << 0 << 0 << -1 << 0 << "Try again";
        QTest::newRow("Mode I, Mode II failed too") << 0 << false << 0 << 500 << -1 << 2 << "Report";
        QTest::newRow("Mode I, Mode II succeeded") << 0 << false << 0 << kPrepared << -1 << 0 << "Try again";
        QTest::newRow("first Mode II failure") << 0 << true << 0 << 0 << 500 << 1 << "Try again";
        QTest::newRow("Mode II after a Mode I failure") << 0 << true << -1 << 0 << 500 << 2 << "Report";
        // Here Mode II had failed before this failure, and the cell offers another try instead of
        // a report.
        QTest::newRow("Mode II again after both failed") << 0 << true << -1 << 500 << 500 << 1 << "Try again";
        QTest::newRow("Mode II again, Mode I fine") << 0 << true << 0 << 500 << 500 << 0 << "Try again";
        QTest::newRow("ID photo, no portrait") << 5 << false << 0 << 0 << -2026 << 6 << "Re-upload";
        QTest::newRow("ID photo, other code") << 5 << true << 0 << 0 << -1 << 5 << "Report";
    }
    void failureLayouts()
    {
        QFETCH(int, homeType);
        QFETCH(bool, clip);
        QFETCH(int, codeI);
        QFETCH(int, codeII);
        QFETCH(int, code);
        QFETCH(int, layout);
        QFETCH(QString, button);
        RemoveBg::instance()->setHomeType(RemoveBg::RemoveBgHomeType(homeType));
        Thumbnail_for_graphics_wd cell;
        // setCurrentResultCode writes to the mode the cell is in, so the mode is switched to fill
        // both records and then set to the one under test.
        cell.setClipMode(false);
        cell.setCurrentResultCode(codeI);
        cell.setClipMode(true);
        cell.setCurrentResultCode(codeII);
        cell.setClipMode(clip);
        QSignalSpy shown(&cell, &Thumbnail_for_graphics_wd::sReloadComplete);
        cell.showFailure(code, QStringLiteral("info"));
        // Put back before the checks, because a failed check leaves the function at once and the
        // next case would inherit the home type.
        RemoveBg::instance()->setHomeType(RemoveBg::General);
        QCOMPARE(cell.infoWidget()->shownLayout(), layout);
        QCOMPARE(cell.infoWidget()->actionButton()->text().simplified(), button);
        QCOMPARE(cell.currentResultCode(), code);
        QVERIFY(cell.isCompleted());
        QVERIFY(!cell.isLoadingVisible());
        QCOMPARE(shown.count(), 1);
        // Layout 6 names the reason without a code; the other layouts show the code in the title.
        if (layout == 6)
            QCOMPARE(cell.infoWidget()->titleLabel()->text(), QStringLiteral("Portrait not detected."));
        else
            QVERIFY(cell.infoWidget()->titleLabel()->text().contains(QStringLiteral("[Error %1]").arg(code)));
    }

    void failureButtonsAct()
    {
        Thumbnail_for_graphics_wd cell;
        cell.setFilePath(QStringLiteral("/tmp/a.png"));
        QSignalSpy retry(&cell, &Thumbnail_for_graphics_wd::sTryAgain);
        QSignalSpy report(&cell, &Thumbnail_for_graphics_wd::sReport);
        // A first failure in Mode I. The button then moves the cell to Mode II, hides the message
        // and shows the loading sign, all before any page has answered.
        cell.showFailure(-1, QString());
        cell.infoWidget()->actionButton()->click();
        QCOMPARE(retry.count(), 1);
        QVERIFY(cell.isClipMode());
        QVERIFY(cell.infoWidget()->isHidden());
        QVERIFY(cell.isLoadingVisible());
        // Both modes failed now: the cell offers a report instead.
        cell.showFailure(500, QStringLiteral("why"));
        QCOMPARE(cell.infoWidget()->shownLayout(), 2);
        cell.infoWidget()->actionButton()->click();
        QCOMPARE(report.count(), 1);
        QCOMPARE(retry.count(), 1);
    }

    void showLocalResultLeavesAnUnfinishedCell()
    {
        Thumbnail_for_graphics_wd cell;
        cell.setClipMode(true);
        cell.setCurrentResultCode(500);
        // The cell never got a result, so its Mode II and the code stored for it have to come
        // through unchanged; resultCode(true) reads the Mode II record.
        QVERIFY(cell.showLocalResult(true));
        QVERIFY(cell.isClipMode());
        QCOMPARE(cell.resultCode(true), 500);
    }

    void modeIIChecksAndStart()
    {
        Batch_result_preview grid;
        grid.setPacing(10, 10, 0);
        grid.show();
        FakePage page(&grid);
        page.resultFile = m_result;
        QSignalSpy done(&grid, &Batch_result_preview::sAllComplete);
        grid.onBatchAddImages(pictures(3, QStringLiteral("two")));
        QVERIFY(done.wait(60000));
        // A cell may still be loading its picture at this point, and entering Mode II checks just
        // the finished cells.
        QTRY_VERIFY_WITH_TIMEOUT(allCompleted(grid), 60000);

        QSignalSpy checked(&grid, &Batch_result_preview::sCheckedNumber);
        grid.onBatchUseMode(true);
        QCOMPARE(checked.last().at(0).toInt(), 3);
        for (Thumbnail_for_graphics_wd* cell : grid.cells()) {
            QVERIFY(cell->isCheckVisible());
            QVERIFY(cell->isChecked());
        }
        QVERIFY(!grid.isStartBlocked());

        for (Thumbnail_for_graphics_wd* cell : grid.cells())
            cell->checkBox()->click();
        QCOMPARE(checked.last().at(0).toInt(), 0);
        QVERIFY(grid.isStartBlocked());
        grid.onBatchStartClicked();
        QTest::qWait(100);
        QCOMPARE(page.requests.size(), 3);

        // Two checked cells: one web request at a time, then all done.
        grid.cells().at(0)->checkBox()->click();
        grid.cells().at(2)->checkBox()->click();
        QCOMPARE(grid.checkedCount(), 2);
        done.clear();
        grid.onBatchStartClicked();
        QVERIFY(done.wait(60000));
        // 3 + 2 = 5, with the checked cells 0 and 2 in grid order at places 3 and 4. Cell 1 stays
        // in Mode I, as the mode belongs to the cell.
        QTRY_COMPARE_WITH_TIMEOUT(page.requests.size(), 5, 60000);
        QVERIFY(page.requests.at(3).clip);
        QVERIFY(page.requests.at(4).clip);
        QCOMPARE(page.requests.at(3).path, grid.cells().at(0)->getFilePath());
        QCOMPARE(page.requests.at(4).path, grid.cells().at(2)->getFilePath());
        QVERIFY(grid.cells().at(0)->isClipMode());
        QVERIFY(!grid.cells().at(1)->isClipMode());

        // Back to Mode I and again into Mode II: the Mode II results are kept.
        grid.onBatchUseMode(false);
        QTRY_VERIFY_WITH_TIMEOUT(allCompleted(grid), 60000);
        QVERIFY(!grid.cells().at(0)->isClipMode());
        grid.onBatchUseMode(true);
        Thumbnail_for_graphics_wd* again = grid.cells().at(0);
        // onTryAgain returns false when the cell can show the result it already has, so no request
        // goes out and the count stays 5.
        QVERIFY(!again->onTryAgain(true, true, true));
        QVERIFY(again->isCompleted());
        QTest::qWait(100);
        QCOMPARE(page.requests.size(), 5);
    }

    void uncompletedCheckedCellsBlockStart()
    {
        Batch_result_preview grid;
        grid.setPacing(10, 10, 0);
        FakePage page(&grid);
        page.autoAnswer = false;
        page.resultFile = m_result;
        grid.onBatchAddImages(pictures(2, QStringLiteral("block")));
        QTRY_COMPARE_WITH_TIMEOUT(page.requests.size(), 1, 60000);
        // No cell has finished, so switching checks none; the clicks below check them by hand, and
        // Start stays blocked until both are finished.
        grid.onBatchUseMode(true);
        QCOMPARE(grid.checkedCount(), 0);
        for (Thumbnail_for_graphics_wd* cell : grid.cells())
            cell->checkBox()->click();
        QCOMPARE(grid.checkedCount(), 2);
        QVERIFY(grid.isStartBlocked());
        page.answer(0, 0);
        QTRY_COMPARE_WITH_TIMEOUT(page.requests.size(), 2, 60000);
        page.answer(1, 0);
        QTRY_VERIFY_WITH_TIMEOUT(!grid.isStartBlocked(), 60000);
    }

    void sixtyFilesGiveFiftyCellsAndOneMessage()
    {
        DialogCloser closer;
        Batch_result_preview grid;
        // A pause this long keeps requests from mixing in; the case is about adding, which is done
        // when onBatchAddImages returns.
        grid.setPacing(100000, 10, 0);
        grid.show();
        QSignalSpy limit(&grid, &Batch_result_preview::sShowLimit);
        grid.onBatchAddImages(pictures(60, QStringLiteral("many")));
        QCOMPARE(grid.listWidget()->count(), 50);
        QCOMPARE(grid.cells().size(), 50);
        // One signal for the ten files too many, not ten; the full grid then sends one more for
        // the extra file.
        QCOMPARE(limit.count(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(closer.messages.size(), 1, 60000);
        QVERIFY(closer.messages.first().contains(QStringLiteral("up to 50 files")));
        grid.onBatchAddImages(pictures(1, QStringLiteral("more")));
        QCOMPARE(grid.listWidget()->count(), 50);
        QCOMPARE(limit.count(), 2);
    }

    void exportAllWritesEveryFinishedCell()
    {
        DialogCloser closer;
        const QString out = exportFolder(QStringLiteral("export"));
        // Format type 1 writes JPEG, as the names below show; the 6000 x 6000 picture comes out as
        // PNG all the same.
        ImageSetting::instance()->setFormatType(1);

        // Two sources share a base name; one result is huge.
        QDir().mkpath(m_dir.filePath(QStringLiteral("same")));
        const QStringList files {picture(QStringLiteral("same/shot.png")), picture(QStringLiteral("same/shot.jpg")),
                                 picture(QStringLiteral("big.png")), picture(QStringLiteral("other.png"))};
        const QString huge = cutout(m_dir.filePath(QStringLiteral("huge.png")), QSize(6000, 6000));

        Batch_result_preview grid;
        grid.setPacing(10, 10, 0);
        grid.show();
        FakePage page(&grid);
        page.resultFile = m_result;
        QSignalSpy done(&grid, &Batch_result_preview::sAllComplete);
        page.resultFor.insert(files.at(2), huge);
        grid.onBatchAddImages(files);
        QVERIFY(done.wait(60000));
        QTRY_VERIFY_WITH_TIMEOUT(allCompleted(grid), 60000);

        QSignalSpy progress(&grid, &Batch_result_preview::sExportCompleteProgress);
        QSignalSpy complete(&grid, &Batch_result_preview::sExportComplete);
        grid.onBatchExportImages();
        // Writing the 36-megapixel PNG is most of this wait on a loaded machine.
        QVERIFY(complete.wait(3 * kStepWaitMs));
        QList<int> percents;
        for (const QList<QVariant>& args : qAsConst(progress))
            percents.append(args.at(0).toInt());
        // One step for each of four cells, 100 / 4 = 25 at a time.
        QCOMPARE(percents, QList<int>({25, 50, 75, 100}));
        QTRY_COMPARE_WITH_TIMEOUT(closer.exportDialogs, 1, 60000);
        QVERIFY(closer.messages.isEmpty());
        const QStringList written = QDir(out).entryList(QDir::Files, QDir::Name);
        // shot.png and shot.jpg both become shot.jpg, so the later one takes (1) instead of
        // overwriting. It is listed first because '(' sorts before '.'.
        QCOMPARE(written, QStringList({"big.png", "other.jpg", "shot(1).jpg", "shot.jpg"}));
        for (const QString& name : written)
            QVERIFY2(QFileInfo(QDir(out).filePath(name)).size() > 0, qPrintable(name));
        QCOMPARE(QImage(QDir(out).filePath(QStringLiteral("big.png"))).size(), QSize(6000, 6000));
    }

    // Export All with cells left without a cut-out says in words of the
    // user's language how many it wrote and how many it left out.
    void exportAllCountsInWords_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("written");
        QTest::addColumn<int>("skipped");
        QTest::addColumn<QString>("said");
        QTest::newRow("one each") << "en" << 1 << 1
                                  << "1 file was exported. 1 file was not written because it has no cut-out.";
        QTest::newRow("one written, two left out")
            << "en" << 1 << 2 << "1 file was exported. 2 files were not written because they have no cut-out.";
        QTest::newRow("three written, one left out")
            << "en" << 3 << 1 << "3 files were exported. 1 file was not written because it has no cut-out.";
        // Polish has separate forms for one, a few and many, as in 1 plik, 2 pliki and 5 plików,
        // so a single plural would not do.
        QTest::newRow("Polish, one and two") << "pl" << 1 << 2
                                             << "Wyeksportowano 1 plik. Nie zapisano 2 plików, ponieważ nie mają wycięcia.";
        QTest::newRow("Polish, two and five") << "pl" << 2 << 5
                                              << "Wyeksportowano 2 pliki. Nie zapisano 5 plików, ponieważ nie mają wycięcia.";
        QTest::newRow("Japanese, one and two") << "ja" << 1 << 2
                                               << "1 個のファイルを書き出しました。 切り抜きがないため、2 個のファイルは書き出されませんでした。";
    }

    void exportAllCountsInWords()
    {
        QFETCH(QString, language);
        QFETCH(int, written);
        QFETCH(int, skipped);
        QFETCH(QString, said);
        // The language as the title bar's menu sets it.
        QVERIFY(program_translator::load(QStringLiteral("lanague_%1.qm").arg(language)));
        QCoreApplication::installTranslator(program_translator::get());
        // Runs on an early return from a failed check too, so the next row does not start in this
        // language.
        const auto untranslated = qScopeGuard([] { program_translator::release(); });
        DialogCloser closer;
        // The row's name goes into the folder's, because the files are counted below and another
        // row's would add to them.
        const QString out = exportFolder(QStringLiteral("words-%1").arg(QTest::currentDataTag()));
        Batch_result_preview grid;
        grid.setPacing(10, 10, 0);
        grid.show();
        FakePage page(&grid);
        page.resultFile = m_result;
        // The cells left out are the ones whose picture had no subject.
        for (int i = 0; i < written + skipped; ++i)
            page.codes.append(i < written ? 0 : -1028);
        QSignalSpy done(&grid, &Batch_result_preview::sAllComplete);
        grid.onBatchAddImages(pictures(written + skipped, QStringLiteral("words")));
        QVERIFY(done.wait(60000));
        QTRY_VERIFY_WITH_TIMEOUT(allCompleted(grid), 60000);
        QSignalSpy complete(&grid, &Batch_result_preview::sExportComplete);
        grid.onBatchExportImages();
        QVERIFY(complete.wait(60000));
        QTRY_COMPARE_WITH_TIMEOUT(closer.exportDialogs, 1, 60000);
        QCOMPARE(QDir(out).entryList(QDir::Files).size(), written);
        QCOMPARE(closer.exportTexts, QStringList {said});
    }

    // A picture whose name is as long as names get, exported with Export
    // All twice: each export lands under a name of its own that fits, with
    // no message and nothing else beside them.
    void exportAllOfALongNameTwice()
    {
        DialogCloser closer;
        const QString out = exportFolder(QStringLiteral("long"));
        // 250 + 4 for .png makes 254, within the 255 bytes common file systems allow a name.
        // Adding (1) would make 257, so the second export cuts the stem to 248: 248 + 3 + 4 = 255.
        const QString stem(250, QLatin1Char('l'));
        Batch_result_preview grid;
        grid.setPacing(10, 10, 0);
        grid.show();
        FakePage page(&grid);
        page.resultFile = m_result;
        QSignalSpy done(&grid, &Batch_result_preview::sAllComplete);
        grid.onBatchAddImages({picture(stem + QStringLiteral(".png"))});
        QVERIFY(done.wait(60000));
        QTRY_VERIFY_WITH_TIMEOUT(allCompleted(grid), 60000);
        // A fresh spy for each round waits for that round's export; the dialog count runs on from
        // 1 to 2.
        for (int round = 1; round <= 2; ++round) {
            QSignalSpy complete(&grid, &Batch_result_preview::sExportComplete);
            grid.onBatchExportImages();
            QVERIFY(complete.wait(60000));
            QTRY_COMPARE_WITH_TIMEOUT(closer.exportDialogs, round, 60000);
        }
        QVERIFY2(closer.messages.isEmpty(), qPrintable(closer.messages.join(QLatin1Char('|'))));
        // Hidden files are listed too, so a temporary file left behind under a dot name would
        // show.
        const QStringList written = QDir(out).entryList(QDir::Files | QDir::Hidden, QDir::Name);
        QCOMPARE(written, QStringList({stem.left(248) + QStringLiteral("(1).png"), stem + QStringLiteral(".png")}));
        for (const QString& name : written)
            QVERIFY2(!QImage(QDir(out).filePath(name)).isNull(), qPrintable(name));
        ImageSetting::instance()->setLocationType(0);
    }

    void oneCellExportShowsItsDialog()
    {
        DialogCloser closer;
        const QString out = exportFolder(QStringLiteral("single"));
        Batch_result_preview grid;
        grid.setPacing(10, 10, 0);
        grid.show();
        FakePage page(&grid);
        page.resultFile = m_result;
        QSignalSpy done(&grid, &Batch_result_preview::sAllComplete);
        grid.onBatchAddImages({picture(QStringLiteral("single.png"))});
        QVERIFY(done.wait(60000));
        Thumbnail_for_graphics_wd* cell = grid.cells().first();
        QTRY_VERIFY_WITH_TIMEOUT(cell->isCompleted(), 60000);
        QTest::mouseClick(cell->toolsWidget()->downloadButton(), Qt::LeftButton);
        // The flag is set inside the click, before the event loop runs, and cleared again by the
        // time the dialog has come and gone.
        QVERIFY(cell->isExporting());
        QTRY_COMPARE_WITH_TIMEOUT(closer.exportDialogs, 1, 60000);
        QVERIFY(!cell->isExporting());
        QVERIFY(cell->infoWidget()->isHidden());
        QCOMPARE(QDir(out).entryList(QDir::Files), QStringList(QStringLiteral("single.png")));
        QVERIFY(QFileInfo(QDir(out).filePath(QStringLiteral("single.png"))).size() > 0);
    }

    void newBatchStartsClean()
    {
        Batch_result_preview grid;
        grid.setPacing(10, 10, 0);
        FakePage page(&grid);
        page.resultFile = m_result;
        QSignalSpy done(&grid, &Batch_result_preview::sAllComplete);
        grid.onBatchAddImages(pictures(2, QStringLiteral("first")));
        QVERIFY(done.wait(60000));
        grid.onBatchUseMode(true);
        // The signal is emitted from outside; the grid listens to it itself and empties its list
        // before emit returns, as the next line reads the count directly.
        emit grid.sCleanResult();
        QCOMPARE(grid.listWidget()->count(), 0);
        QVERIFY(!grid.clipType());
        QCOMPARE(grid.checkedCount(), 0);
        done.clear();
        grid.onBatchAddImages(pictures(1, QStringLiteral("second")));
        QVERIFY(done.wait(60000));
        // Two from the first batch and one from the second. The grid was in Mode II before the
        // clean-up, and the new request must be Mode I.
        QCOMPARE(page.requests.size(), 3);
        QVERIFY(!page.requests.last().clip);
    }

    void backgroundColourAndSizeReachEveryBoard()
    {
        Batch_result_preview grid;
        grid.setPacing(10, 10, 0);
        grid.show();
        FakePage page(&grid);
        page.resultFile = m_result;
        QSignalSpy done(&grid, &Batch_result_preview::sAllComplete);
        grid.onBatchAddImages(pictures(2, QStringLiteral("bg")));
        QVERIFY(done.wait(60000));
        QSignalSpy finished(&grid, &Batch_result_preview::sFinishBatchBg);
        grid.onBatchChangeBg(picture(QStringLiteral("backdrop.png"), QSize(300, 200)));
        QVERIFY(finished.wait(60000));
        grid.onBatchChangeSize(QSize(0, 0));
        QVERIFY(finished.wait(60000));
        grid.onBatchChangeColor(QStringLiteral("#FF0000"));
        // The colour is read from the last cell's board; the pointer is tested first, because the
        // image may not exist yet.
        QTRY_VERIFY_WITH_TIMEOUT(grid.cells().at(1)->getBoard()->backgroundImage()
                                     && grid.cells().at(1)->getBoard()->backgroundImage()->pixelColor(0, 0)
                                            == QColor(Qt::red),
                                 60000);
    }

    void destroyingWhileBusyReturns()
    {
        // No event loop runs before the delete, so the four files and the colour change are still
        // unfinished work. Deleting must end it within 5 seconds rather than wait it out.
        // Repeated, since how far the work has got can differ.
        for (int round = 0; round < 3; ++round) {
            auto* grid = new Batch_result_preview;
            FakePage page(grid);
            page.resultFile = m_result;
            grid->onBatchAddImages(pictures(4, QStringLiteral("gone")));
            grid->onBatchChangeColor(QStringLiteral("#00FF00"));
            QElapsedTimer timer;
            timer.start();
            delete grid;
            QVERIFY(timer.elapsed() < 5000);
        }
    }
};

WINDOW_TEST_MAIN(TestBatchResultPreview)

#include "tst_batch_result_preview.moc"
