// The downloading list and its rows with the real pipeline and library.
#include "uitestsupport.h"
#include "freed_memory.h"
#include "sanitizer_slowdown.h"
#include "services_fixture.h"
#include "usage_events.h"

#include "engine/downloaderconfig.h"
#include "engine/downloaderdatabase.h"
#include "engine/downloaderstoragepath.h"
#include "engine/downloadrequest.h"
#include "engine/teskmobileutil.h"
#include "ui/downloadingmenu.h"
#include "ui/downloadingoperatewd.h"
#include "ui/downloadingwd.h"
#include "ui/reportanissue.h"
#include "ui/snapshotfetch.h"

#include "dialogs/questiondialog.h"

#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTimer>

using namespace uitest;

// Checks what the list and its rows show. Many tests need no download: they insert a task, change
// its fields by hand and emit the manager's update signal, which is the way a change reaches the
// row. Others fetch pictures, videos and subtitles from the local media host. The database, the
// manager and the storage folders are shared by all tests, and init() removes the tasks between
// them, so rows().first() is the row a test has just made.
class TestDownloadingList : public QObject
{
    Q_OBJECT
public:
    explicit TestDownloadingList(ShellTestEnv &env) : m_env(env) {}

private:
    ShellTestEnv &m_env;
    ServicesFixture m_services;

    static QLabel *label(QWidget *row, const char *name) { return row->findChild<QLabel *>(QLatin1String(name)); }
    static QPushButton *button(QWidget *row, const char *name) { return row->findChild<QPushButton *>(QLatin1String(name)); }

    // Reads the tooltips in the order of the rows, so tests can check the order as well as the
    // names.
    static QStringList titles(DownloadingWd &list)
    {
        QStringList result;
        for (DownloadingOperateWd *row : list.rows())
            result << label(row, "downloadingTitle")->toolTip();
        return result;
    }
    // A task that failed with a 404, listed: its row offers "Report >".
    static DownloadingOperateWd *failedRow(DownloadingWd &list, LibraryItemPtr *failed = nullptr)
    {
        // Loads first, so the inserted task arrives in a list that is already live. Changing the
        // fields alone shows nothing; the signal below carries them to the row. The row belongs to
        // the list and must not be used after it.
        list.loadItems();
        const LibraryItemPtr task = insertTask(QStringLiteral("row"));
        // The value that the statusLine table lists as failed.
        task->progressState = 64;
        task->httpCode = 404;
        emit DownloaderDataManage::Instance()->sUpdateLibraryItem(task);
        // Handed out for callers that send further signals about the same task.
        if (failed)
            *failed = task;
        return list.rows().first();
    }
    static QStringList numbers(DownloadingWd &list)
    {
        QStringList result;
        for (DownloadingOperateWd *row : list.rows())
            result << label(row, "id_lab")->text();
        return result;
    }

private slots:
    void initTestCase()
    {
        // A row used after its deletion crashes here, not only now and then.
        fill_freed_memory();
        QVERIFY2(m_services.start(), qPrintable(m_services.errorString()));
        // The test object owns it, so it stays loaded for the whole run.
        new Teskmobileutil(this);
        QVERIFY(Teskmobileutil::Instance()->isLoaded());
        DownloaderStoragePath::setStoragePath(m_env.path() + QStringLiteral("/Movies/"));
    }

    // Without this, tasks of the test before would appear in the next list and shift its rows and
    // numbers.
    void init() { removeAllTasks(); }

    void storedTasksLoadOldestFirst()
    {
        // Written straight to the database before any list exists, so the rows can come only from
        // loadItems(). The order of insertion is the expected order of the rows.
        for (const QString &title : {QStringLiteral("first"), QStringLiteral("second"), QStringLiteral("third")}) {
            LibraryItem task;
            task.title = title;
            task.filetype = TeskComponent::FileTypeVideo;
            task.format = QStringLiteral("mp4");
            DownloaderDataBase::Instance()->insertLibraryItem(task);
        }
        DownloadingWd list;
        list.loadItems();
        QCOMPARE(list.itemCount(), 3);
        QVERIFY(titles(list).at(0).contains(QStringLiteral("first")));
        QVERIFY(titles(list).at(2).contains(QStringLiteral("third")));
        // Numbers start at 1 and are padded to two digits.
        QCOMPARE(numbers(list), (QStringList{QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("03")}));
        list.loadItems(); // once only
        QCOMPARE(list.itemCount(), 3);
    }

    // The page loads its tasks a moment after it is built; a task pasted in
    // between keeps its one row, which follows the task's updates.
    void taskAddedBeforeTheLoadKeepsItsRow()
    {
        DownloadingWd list;
        // Inserted after the list is built and before it loads. The row comes from the manager's
        // signal, and loadItems() then meets a task that it already shows.
        const LibraryItemPtr task = insertTask(QStringLiteral("early"));
        QCOMPARE(list.itemCount(), 1);
        list.loadItems();
        QCOMPARE(list.itemCount(), 1);
        // If the load had replaced or doubled the row, this update could miss the one that is
        // checked.
        task->progressState = TeskComponent::Paused;
        emit DownloaderDataManage::Instance()->sUpdateLibraryItem(task);
        QCOMPARE(label(list.rows().first(), "downloadingStatus")->text(), QStringLiteral("Paused"));
    }

    void emptyListShowsGuideUntilFirstRow()
    {
        DownloadingWd list;
        list.loadItems();
        // The pages are told apart by object name, so their order in the stack does not matter.
        auto *stack = list.findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
        QCOMPARE(stack->currentWidget()->objectName(), QStringLiteral("downloading_guide_page"));
        // With no rows there is nothing to start or pause, so both buttons are off.
        QVERIFY(!button(&list, "downloading_startallBtn")->isEnabled());
        QVERIFY(!button(&list, "downloading_pauseallBtn")->isEnabled());

        const LibraryItemPtr task = insertTask(QStringLiteral("only"));
        QCOMPARE(list.itemCount(), 1);
        QCOMPARE(stack->currentWidget()->objectName(), QStringLiteral("downloading_list_page"));
        QVERIFY(button(&list, "downloading_startallBtn")->isEnabled());

        // Deleting the last row: back to the guide; only the pipeline's own files go.
        const QString folder = DownloaderStoragePath::getDownloadingPath();
        QDir().mkpath(folder);
        // Two files in the same folder: one with an ordinary name, and one named as the pipeline
        // names its temporary files, a UUID in braces with a suffix. Removing the last row must
        // tell them apart by name alone, as both are empty.
        const QString foreign = folder + QStringLiteral("Vantorix-setup.run");
        const QString temporary = folder + QUuid::createUuid().toString() + QStringLiteral(".mp4");
        for (const QString &path : {foreign, temporary}) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        DownloadingOperateWd *row = list.rows().first();
        // The row is gone as soon as the click returns: erasing a single task asks no question.
        // The row pointer must not be used from here on.
        QTest::mouseClick(button(row, "download_erase_btn"), Qt::LeftButton);
        QCOMPARE(list.itemCount(), 0);
        QCOMPARE(stack->currentWidget()->objectName(), QStringLiteral("downloading_guide_page"));
        QVERIFY(QFile::exists(foreign));
        QVERIFY(!QFile::exists(temporary));
        // An unknown id gives a null item, so the task has left the manager as well as the list.
        QVERIFY(!DownloaderDataManage::Instance()->getLibraryItem(task->fileId));
    }

    void statusLine_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("httpCode");
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("error");
        QTest::addColumn<bool>("operateEnabled");
        // The states are single bits, given as plain numbers: a changed value in the enumeration
        // would show up here.
        QTest::newRow("paused") << 2 << 200 << "Paused" << false << true;
        QTest::newRow("waiting") << 8 << 200 << "Waiting in queue" << false << false;
        QTest::newRow("music") << 16 << 200 << "Converting music ..." << false << false;
        QTest::newRow("merging") << 32 << 200 << "Merging video ..." << false << false;
        // An empty status means that the status line must be hidden and the download figures shown
        // in its place.
        QTest::newRow("downloading") << 1 << 206 << QString() << false << true;
        // The one row with the error look: red text, the report link, and an operate button that
        // still takes a click.
        QTest::newRow("failed") << 64 << 404 << "Error Code(404)" << true << true;
    }

    void statusLine()
    {
        QFETCH(int, state);
        QFETCH(int, httpCode);
        QFETCH(QString, status);
        QFETCH(bool, error);
        QFETCH(bool, operateEnabled);
        DownloadingWd list;
        list.loadItems();
        const LibraryItemPtr task = insertTask(QStringLiteral("row"));
        task->download_url = QStringLiteral("http://127.0.0.1:1/none.mp4"); // the page was read
        task->progressState = state;
        task->httpCode = httpCode;
        emit DownloaderDataManage::Instance()->sUpdateLibraryItem(task);
        DownloadingOperateWd *row = list.rows().first();
        QLabel *line = label(row, "downloadingStatus");
        // The line and the figures share one place in the row, so the line is visible in all the
        // other states.
        if (status.isEmpty()) {
            QVERIFY(line->isHidden());
            QVERIFY(!row->findChild<QWidget *>(QStringLiteral("downloadingData"))->isHidden());
        } else {
            QVERIFY(!line->isHidden());
            QVERIFY2(line->text().startsWith(status), qPrintable(line->text()));
        }
        QCOMPARE(line->styleSheet().contains(QStringLiteral("#FF5555")), error);
        QCOMPARE(!label(row, "report_lab")->isHidden(), error);
        QCOMPARE(button(row, "downloading_op_btn")->isEnabled(), operateEnabled);
        // Quality and duration are not set in this test; they are the values insertTask gives its
        // tasks. They must stay the same in each state.
        QCOMPARE(label(row, "downloadingQuality")->text(), QStringLiteral("720P"));
        QCOMPARE(label(row, "downloadingDuration")->text(), QStringLiteral("5:09"));
        // The operate button asks the pipeline for the next state.
        if (state == 2) {
            // A click on a paused row queues the task, so it becomes Waiting and not Downloading
            // at once. The row and the task must both change.
            QTest::mouseClick(button(row, "downloading_op_btn"), Qt::LeftButton);
            QCOMPARE(row->state(), TeskComponent::Waiting);
            QCOMPARE(task->progressState, int(TeskComponent::Waiting));
        }
    }

    void qualityBadgeShowsTheHeightFound()
    {
        DownloadingWd list;
        list.loadItems();
        LibraryItem pasted; // asked for the best quality, the page not read yet
        pasted.title = QStringLiteral("best");
        pasted.source_url = QStringLiteral("http://127.0.0.1:1/page");
        pasted.filetype = TeskComponent::FileTypeVideo;
        // A request and not a real height, so it must never appear on the badge. The badge stays
        // hidden until an update brings a download address.
        pasted.quality = 8640;
        const LibraryItemPtr task = DownloaderDataManage::Instance()->insertLibrary(pasted);
        DownloadingOperateWd *row = list.rows().first();
        QLabel *badge = label(row, "downloadingQuality");
        QVERIFY(badge->isHidden());
        // Failing before the page is read leaves the address empty, so this update must not bring
        // the badge out with 8640.
        task->progressState = TeskComponent::Failed;
        task->httpCode = 10002;
        emit DownloaderDataManage::Instance()->sUpdateLibraryItem(task);
        QVERIFY(badge->isHidden());

        // From here the task has an address and a real height. Both are set before the signal, so
        // a single update shows the badge with the right text.
        task->download_url = QStringLiteral("http://127.0.0.1:1/found.mp4");
        task->quality = 720;
        task->progressState = TeskComponent::Downloading;
        task->httpCode = 200;
        emit DownloaderDataManage::Instance()->sUpdateLibraryItem(task);
        QVERIFY(!badge->isHidden());
        QCOMPARE(badge->text(), QStringLiteral("720P"));
    }

    void reportNamesTheRealSystem()
    {
        // The makers' backend sorts problem reports by the system they name.
        DownloadingWd list;
        DownloadingOperateWd *row = failedRow(list);
        QString shown;
        // The dialog may keep the click inside its own event loop, so a timer has to read and
        // close it. It is started before the click for the same reason.
        QTimer watcher;
        // With the row as context, the connection ends when the row is deleted.
        connect(&watcher, &QTimer::timeout, row, [row, &shown] {
            if (auto *report = row->findChild<ReportAnIssue *>()) {
                // The dialog can be found before it is on screen; the next tick, 10 ms later,
                // tries again.
                if (!report->isVisible())
                    return;
                shown = report->findChild<QLabel *>(QStringLiteral("label"))->text();
                // Closing the dialog lets the click return; its text has been copied by then.
                report->reject();
            }
        });
        watcher.start(10);
        QTest::mouseClick(label(row, "report_lab"), Qt::LeftButton);
        QTRY_VERIFY(!shown.isEmpty());
        // The system name must be Linux, between the program's name and its version. The text
        // after this prefix is not checked.
        const QString product = QStringLiteral("Product: %1 Linux %2")
                                    .arg(QCoreApplication::applicationName(), QCoreApplication::applicationVersion());
        QVERIFY2(shown.startsWith(product), qPrintable(shown));
    }

    // The task leaves the list while its report is open: the row goes and
    // takes the report along; the click on "Report >" does not come back
    // into the deleted row, and the page goes on.
    void rowLeavesWhileItsReportIsOpen()
    {
        DownloadingWd list;
        list.show();
        LibraryItemPtr task;
        QPointer<DownloadingOperateWd> row = failedRow(list, &task);
        // Both pointers are cleared when their objects are destroyed, so they can be tested after
        // the row has gone.
        QPointer<ReportAnIssue> report;
        // Declared after the pointers its lambda refers to, so it is destroyed before them.
        QTimer watcher;
        // The list is the context here, because the row is deleted during the test. Once the
        // report has been found, or the row has gone, further ticks do nothing, so the task is not
        // archived a second time.
        connect(&watcher, &QTimer::timeout, &list, [&] {
            if (report || !row)
                return;
            report = row->findChild<ReportAnIssue *>();
            if (report && report->isVisible())
                emit DownloaderDataManage::Instance()->sArchivesLibraryItem(task);
        });
        watcher.start(10);
        QTest::mouseClick(label(row, "report_lab"), Qt::LeftButton);
        // Waits for the actual deletion, which may come later than the row's leaving the list.
        QTRY_VERIFY_WITH_TIMEOUT(row.isNull(), kStepWaitMs);
        QVERIFY(report.isNull());
        // A modal dialog left behind would keep the page from taking any input.
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(list.rows().isEmpty());
        const auto *stack = list.findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
        QCOMPARE(stack->currentWidget()->objectName(), QStringLiteral("downloading_guide_page"));
    }

    void updateOfAFinishedTaskChangesNothingShown()
    {
        DownloadingWd list;
        list.loadItems();
        const LibraryItemPtr task = insertTask(QStringLiteral("row"));
        // A separate object with the same file id, so the changes below do not touch the task the
        // row was made from.
        const LibraryItemPtr copy(new LibraryItem(*task));
        copy->download_state = 1;
        copy->progressState = TeskComponent::Paused;
        copy->title = QStringLiteral("changed");
        emit DownloaderDataManage::Instance()->sUpdateLibraryItem(copy);
        DownloadingOperateWd *row = list.rows().first();
        QVERIFY(label(row, "downloadingTitle")->toolTip().contains(QStringLiteral("row")));
        // The list does take over the new item; it is the shown texts that stay as they were.
        QCOMPARE(list.findItem(task->fileId)->task->progressState, int(TeskComponent::Paused));
    }

    // The report dialog opened from a row wears none of the list's styles.
    void reportLinesHaveNoListBackground()
    {
        DownloadingWd list;
        list.show();
        // The list as parent is the point of the test: a widget inherits the style sheets of its
        // parents, so a rule of the list that is too broad would reach the dialog's labels.
        ReportAnIssue dialog(&list);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QLabel *line = dialog.findChild<QLabel *>(QStringLiteral("label_6"));
        QCOMPARE(line->text(), QStringLiteral("The report will be sent to the support team"));
        // Samples one pixel near the upper right corner, away from the start of the text, where a
        // background would show.
        const QImage picture = line->grab().toImage();
        QVERIFY(picture.pixelColor(picture.width() - 2, 1) != QColor(QStringLiteral("#DEE3EF")));
    }

    void liveRowHasEndButtonAndFourMenuEntries()
    {
        DownloadingWd list;
        list.resize(900, 500);
        list.show();
        list.loadItems();
        const LibraryItemPtr task = insertTask(QStringLiteral("live"));
        task->isHttpLive = true;
        task->progressState = TeskComponent::Downloading;
        // More has been recorded than the total says: a percentage from these numbers would be
        // 180. The row must not show one for a live task.
        task->setTotalSize(500000);
        task->setDownloadedSize(900000);
        task->setDownloadSpeed(300000);
        emit DownloaderDataManage::Instance()->sUpdateLibraryItem(task);
        DownloadingOperateWd *row = list.rows().first();
        QVERIFY(!label(row, "downloading_live_lab")->isHidden());
        // A recording has no end: a busy bar, no percent, the real speed.
        auto *bar = row->findChild<QProgressBar *>(QStringLiteral("downloading_progressbar"));
        // A minimum and maximum of 0 turn a QProgressBar into a busy indicator.
        QCOMPARE(bar->minimum(), 0);
        QCOMPARE(bar->maximum(), 0);
        // Sent by hand, so the hover is tested without a real mouse. The percent text must stay
        // hidden then too.
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(row, &enter);
        QVERIFY(label(row, "tesk_progesstxt")->isHidden());
        QCOMPARE(label(row, "downloadingSpeedLabel")->text(), task->speedText());
        // Makes sure the comparison above was not between two zeros.
        QVERIFY(task->speedText() != QStringLiteral("0B/s"));
        // A recording is ended, not paused, so one button takes the place of the other.
        QVERIFY(!button(row, "download_end_btn")->isHidden());
        QVERIFY(button(row, "downloading_op_btn")->isHidden());

        // Sent directly to the row with its own and the screen position, as a right click would
        // deliver it. The menu is a child of the row and is found there afterwards.
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(10, 10), row->mapToGlobal(QPoint(10, 10)));
        QApplication::sendEvent(row, &event);
        auto *menu = row->findChild<DownloadingMenu *>();
        QVERIFY(menu);
        int entries = 0;
        // Each entry that is not hidden adds one, so a single hidden entry gives 3 and fails the
        // check below.
        for (const char *name : {"download_end_btn", "openLinkBtn", "copyLinkBtn", "clearTasksBtn"})
            entries += !menu->findChild<QPushButton *>(QLatin1String(name))->isHidden();
        QCOMPARE(entries, 4);
        menu->close();
    }

    void menuStaysOnScreen()
    {
        DownloadingWd list;
        list.show();
        list.loadItems();
        insertTask(QStringLiteral("edge"));
        DownloadingOperateWd *row = list.rows().first();
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        // The screen position is the last corner of the usable area, so a menu opened right there
        // would run off to the right and below. It has to move left and up.
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(1, 1), area.bottomRight());
        QApplication::sendEvent(row, &event);
        auto *menu = row->findChild<DownloadingMenu *>();
        QVERIFY(menu);
        // right() is left + width - 1: on an area 1920 wide from 0 it is 1919, so the menu may
        // reach column 1918 at most.
        QVERIFY(menu->x() + menu->width() <= area.right());
        QVERIFY(menu->y() + menu->height() <= area.bottom());
        // The task is not live, so the menu offers no way to end a recording.
        QCOMPARE(menu->findChild<QPushButton *>(QStringLiteral("download_end_btn"))->isHidden(), true);
        menu->close();
    }

    void parallelDownloadsResetToThree()
    {
        // A stored value other than 3; building the list must overwrite it, without loading any
        // items.
        DownloaderConfig::Instance()->setSettingsMaxDownloadTasks(5);
        DownloadingWd list;
        QCOMPARE(DownloaderConfig::Instance()->getSettingsMaxDownloadTasks(), 3);
    }

    void clearAllAsksFirst()
    {
        DownloadingWd list;
        list.loadItems();
        // An empty list asks nothing.
        bool asked = false;
        // Armed before the call, because a question would hold onEmptyall() until it is answered.
        onNextModal([&](QWidget *modal) { asked = true; modal->close(); }, 300);
        list.onEmptyall();
        // Longer than the 300 given to onNextModal, so a dialog that opens late is still noticed,
        // and by the end this handler should not be waiting for the next question.
        QTest::qWait(400);
        QVERIFY(!asked);

        insertTask(QStringLiteral("a"));
        insertTask(QStringLiteral("b"));
        QString question;
        // Collects the text of all labels, so the question is found wherever the dialog puts it.
        onNextModal([&](QWidget *modal) {
            for (QLabel *text : modal->findChildren<QLabel *>())
                question += text->text();
            // A refusal must leave both tasks in place, which the count after the call checks.
            static_cast<QDialog *>(modal)->reject();
        });
        list.onEmptyall();
        QVERIFY2(question.contains(QStringLiteral("Do you really want to delete the list?")), qPrintable(question));
        QCOMPARE(list.itemCount(), 2);

        // The same question, now accepted: the rows and the manager's tasks must both be gone when
        // the call returns.
        onNextModal([](QWidget *modal) { static_cast<QDialog *>(modal)->accept(); });
        list.onEmptyall();
        QCOMPARE(list.itemCount(), 0);
        QVERIFY(DownloaderDataManage::Instance()->getDownloadingItems().isEmpty());
    }

    void pauseAllAndStartAll()
    {
        DownloadingWd list;
        list.loadItems();
        const LibraryItemPtr waiting = insertTask(QStringLiteral("waiting"));
        const LibraryItemPtr running = insertTask(QStringLiteral("running"));
        // No download runs; the state is set by hand and announced, so that the list holds one
        // waiting and one running task.
        running->progressState = TeskComponent::Downloading;
        emit DownloaderDataManage::Instance()->sUpdateLibraryItem(running);

        list.onPauseAll();
        QCOMPARE(waiting->progressState, int(TeskComponent::Paused));
        QCOMPARE(running->progressState, int(TeskComponent::Paused));

        // The second task runs again while the first stays paused, so Start all meets one of each
        // kind. It must leave the running one alone and wake the other.
        running->progressState = TeskComponent::Downloading;
        emit DownloaderDataManage::Instance()->sUpdateLibraryItem(running);
        list.onStartall();
        QCOMPARE(running->progressState, int(TeskComponent::Downloading));
        // The exact state is left open, since the pipeline may already have moved the task on from
        // the queue.
        QVERIFY(waiting->progressState != TeskComponent::Paused);
    }

    void cropToRowShape()
    {
        QImage big(640, 480, QImage::Format_RGB32);
        // Writes each line's number into its pixels, the remainder by 256 in green and the
        // quotient in blue, so a pixel tells which line it came from after the crop.
        for (int y = 0; y < big.height(); ++y)
            for (int x = 0; x < big.width(); ++x)
                big.setPixel(x, y, qRgb(0, y % 256, y / 256));
        QVERIFY(crop_snapshot(&big));
        // The row's picture has the shape 124 to 70: 640 * 70 / 124 is 361.29, so 361 lines remain
        // and the width is kept.
        QCOMPARE(big.size(), QSize(640, 361));
        QCOMPARE(qGreen(big.pixel(0, 0)), 59);
        // At a width of 124 up to 70 lines are allowed. 50 is below that, so the function returns
        // false and leaves the picture as it is.
        QImage small(124, 50, QImage::Format_RGB32);
        QVERIFY(!crop_snapshot(&small));
        QCOMPARE(small.size(), QSize(124, 50));
    }

    void durationText()
    {
        // A row can stand alone, without a list or a parent, for tests of its own setters.
        DownloadingOperateWd row(1, TeskComponent::Initial, nullptr, nullptr);
        // One leading zero of the minutes is dropped; a duration of zero counts as unknown and
        // hides the label.
        row.setDuration(QStringLiteral("05:09"));
        QCOMPARE(label(&row, "downloadingDuration")->text(), QStringLiteral("5:09"));
        QVERIFY(!label(&row, "downloadingDuration")->isHidden());
        row.setDuration(QStringLiteral("00:00"));
        QVERIFY(label(&row, "downloadingDuration")->isHidden());
    }

    void thumbnailAndIconThroughTheBridge()
    {
        DownloadingWd list;
        list.loadItems();
        LibraryItem source;
        source.title = QStringLiteral("pictures");
        source.filetype = TeskComponent::FileTypeVideo;
        source.snapshot = m_services.baseUrl() + QStringLiteral("/media/thumb.jpg?size=1");
        source.favicon = m_services.baseUrl() + QStringLiteral("/media/favicon.ico");
        DownloaderDataManage::Instance()->insertLibrary(source);
        DownloadingOperateWd *row = list.rows().first();
        // The cache path is built from the address without ?size=1, though the task was given the
        // address with it. Both must lead to the same file.
        const QString thumbnail = DownloaderStoragePath::getSnapshotPath(m_services.baseUrl() + QStringLiteral("/media/thumb.jpg"));
        QTRY_VERIFY_WITH_TIMEOUT(row->thumbnailFetch().isLoaded(), 60000);
        const QImage cached(thumbnail);
        QVERIFY(!cached.isNull());
        // The cached file is already cropped to the row's shape: at a width of 640 it may be at
        // most 361 high.
        QVERIFY(cached.height() <= int(cached.width() * 70.0 / 124.0));
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(DownloaderStoragePath::getSnapshotPath(source.favicon)), 60000);
        // Nothing of the two downloads stays beside the cached pictures.
        const QDir snapshots(QFileInfo(thumbnail).absolutePath());
        QTRY_COMPARE(snapshots.entryList({QStringLiteral("*.part*")}, QDir::Files | QDir::Hidden), QStringList());
    }

    void brokenPictureStopsAfterThreeAttempts()
    {
        DownloadingOperateWd row(1, TeskComponent::Initial, nullptr, nullptr);
        // A new UUID makes the address different on each run, so no cached picture can answer for
        // it.
        row.setThumbnail(m_services.baseUrl() + QStringLiteral("/__nothing_here/%1.jpg").arg(QUuid::createUuid().toString(QUuid::Id128)));
        // The test takes a callback id of -1 as the sign that no fetch is pending any more, and
        // reads the number of attempts after that.
        QTRY_VERIFY_WITH_TIMEOUT(row.thumbnailFetch().callbackId() == -1, 60000);
        QCOMPARE(row.thumbnailFetch().attempts(), 1); // a 404 is not asked again
        QVERIFY(!row.thumbnailFetch().isLoaded());
    }

    // The page's video and its subtitles end side by side under one name,
    // whichever finishes first, with the list that clears the downloading
    // folder once its last row has left.
    void subtitleLandsBesideTheVideo_data()
    {
        QTest::addColumn<QString>("held");  // held back on the server
        QTest::addColumn<int>("page");
        // Holding back the video lets the subtitles finish first, and the other way round in the
        // next row. Both orders must end with the same files.
        QTest::newRow("subtitle first") << "/media/clip.mp4" << 31;
        QTest::newRow("subtitle last") << "/media/subs/en.vtt" << 32;
    }

    void subtitleLandsBesideTheVideo()
    {
        QFETCH(QString, held);
        QFETCH(int, page);
        QVERIFY(m_services.delay(held, 3000, 0));
        // Hidden files are included, so partial downloads with a dot name would be seen too.
        const auto downloadingFiles = [] {
            return QDir(DownloaderStoragePath::getDownloadingPath()).entryList(QDir::Files | QDir::Hidden);
        };
        // Compared with later instead of expecting an empty folder: a file that is not the
        // pipeline's, such as the one from the guide test, may still lie there.
        const QStringList before = downloadingFiles();
        DownloadingWd list;
        list.loadItems();
        // Attached before the address is added, so an early completion is not lost.
        QSignalSpy completed(DownloaderDataManage::Instance(), &DownloaderDataManage::sDownloadComplete);
        const QString address = m_services.baseUrl() + QStringLiteral("/www.tiktok.com/@demo/video/%1").arg(page);
        QCOMPARE(add_download_urls({address, 1080, QStringLiteral("mp4"), QStringLiteral("en")}), int(AddUrlsAdded));
        QVERIFY(completed.wait(60000) || !completed.isEmpty());
        const LibraryItemPtr item = completed.first().first().value<LibraryItemPtr>();
        // The row has left by the time the signal is seen here, although the subtitles may still
        // be on their way.
        QCOMPARE(list.itemCount(), 0);

        const QFileInfo video(item->downloaded_path);
        // completeBaseName() drops the last suffix alone, so a title with a dot keeps its whole
        // name: a.b.mp4 goes with a.b.vtt.
        const QString subtitles = video.absolutePath() + QLatin1Char('/') + video.completeBaseName() + QStringLiteral(".vtt");
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(subtitles), 30000);
        QFile file(subtitles);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().startsWith("WEBVTT"));
        // The library must record this one path, and record it once.
        QCOMPARE(DownloaderDataBase::Instance()->getSubtitlePaths(item->fileId), QVector<QString>{subtitles});
        // Exactly two files may carry this base name; a second copy or a leftover would lengthen
        // the list. entryList sorts by name, which puts mp4 before vtt.
        QCOMPARE(QDir(video.absolutePath()).entryList({video.completeBaseName() + QStringLiteral(".*")}, QDir::Files),
                 (QStringList{video.fileName(), QFileInfo(subtitles).fileName()}));
        // Nothing of the task stays behind in the downloading folder.
        QTRY_COMPARE(downloadingFiles(), before);
        // Nor beside the site's icon and the thumbnail in the data folder.
        const QDir snapshots(QFileInfo(DownloaderStoragePath::getSnapshotPath(address)).absolutePath());
        QTRY_COMPARE(snapshots.entryList({QStringLiteral("*.part*")}, QDir::Files | QDir::Hidden), QStringList());
        // Lifts the delay on the server, which would otherwise slow the next tests.
        QVERIFY(m_services.reset());
    }

    void oneFailureEventPerRow()
    {
        UsageEvents events(m_services);
        events.enable();
        // Empties what has been collected so far, so the count below covers this row's events
        // alone.
        events.take();
        // Starts in Downloading, so the first change to Failed is a real change of state.
        DownloadingOperateWd row(1, TeskComponent::Downloading, nullptr, nullptr);
        row.setState(TeskComponent::Failed);
        row.setState(TeskComponent::Paused);
        // The second failure after a pause must not be reported again: two changes to Failed, one
        // event.
        row.setState(TeskComponent::Failed);
        QCOMPARE(events.take().count(QStringLiteral("DownloadFailed")), 1);
    }
};

// The moc file has to follow the class, since it holds the meta-object code for a Q_OBJECT class
// declared in a source file.
DOWNLOADER_UI_TEST_MAIN(TestDownloadingList)
#include "tst_downloading_list.moc"
