/*
 * Drives the background removal page through whole batches: pictures are written to the test
 * folder, handed over by emitting the start page's sSelectFiles, and followed through the grid's
 * signals until sAllComplete reports how many succeeded. One set of windows is opened for the run
 * and shared by the tests, so after the first one each emits sCleanResult on the grid before it
 * starts its own batch. First cut-outs come from the local library, loaded through a front that
 * can deliver its answers early. Retries and Mode II go to a web service played by a local
 * fixture, which records the requests it gets.
 */
#include "shell/windows/windowtestenv.h"
#include "sanitizer_slowdown.h"
#include "workingpage_harness.h"
#include "services_fixture.h"
#include "login_answer.h"
#include "picture_files.h"

#include "backends/removebg.h"
#include "backends/teskimgprocessor.h"
#include "bgremove/batch_result_preview.h"
#include "bgremove/imagebgremovehomepage.h"
#include "bgremove/imagebgremoveworkingpage.h"
#include "bgremove/thumbnail_for_graphics_wd.h"
#include "bgremove/thumbnailinfo_for_graphics_wd.h"
#include "dialogs/openfolderorfiledialog.h"
#include "shell/settings/imagesetting.h"
#include "shell/windows/detailwindow.h"
#include "shell/windows/mainwindow.h"
#include "shell/windows/titlebar.h"
#include "shell/settings/runningstate.h"
#include "ui/downloaderwd.h"

#include <QAbstractButton>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonObject>
#include <QLabel>
#include <QLibrary>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QToolButton>
#include <QtTest>

// A batch cut-out through the real working page and the local library:
// the start screen's committed files become cells that are cut out.
namespace {
// Compared word for word with the questions collected while leaving the page, so a changed word in
// a dialog fails the rows that expect it.
const char kUnsaved[] = "You have unsaved changes. Are you sure you want to leave?";
const char kStillRunning[] = "The program is still running. Do you want to close it?";
const char kToDownloads[] = "Are you sure you want to leave the current page to view the download task?";

// While it lives, the local library hands every cut-out's answer to the
// program before the request that asked for it has returned.
class AnswersFirst
{
public:
    // Turns early answers on; the destructor turns them off again, so a test that returns at a
    // failed check does not leave the mode on for the next one.
    AnswersFirst()
        : m_library(QStringLiteral(ANSWER_FIRST_PICTUREMILL))
    {
        set(true);
    }
    ~AnswersFirst() { set(false); }
    // True only if the library's switch was found and turned on. The test checks it first, since
    // without the switch it could pass without having tried the early order.
    bool isOn() const { return m_on; }

private:
    void set(bool on)
    {
        // resolve loads the library if needed and gives null when the library or the symbol is
        // missing; the call is then skipped and m_on stays false.
        auto answerFirst = reinterpret_cast<void (*)(bool)>(m_library.resolve("answerFirst"));
        if (answerFirst)
            answerFirst(on);
        m_on = answerFirst && on;
    }

    // Names the same file that initTestCase gives to the processor. A process shares one loaded
    // copy of a library, so the switch set here acts on the copy that cuts out the pictures.
    QLibrary m_library;
    bool m_on = false;
};
} // namespace

// Qt Test calls the private slots in the order of their declaration; a slot with the name of a
// test plus _data supplies that test's rows.
class TestBatchResultsPage : public QObject, protected bgtest::WorkingPageHarness
{
    Q_OBJECT
public:
    explicit TestBatchResultsPage(ShellTestEnv& env)
        : m_env(env)
    {
    }

private:
    // Kept by reference, so the environment must outlive this object. Its path() is the folder for
    // the pictures and exports written here.
    ShellTestEnv& m_env;

    // Writes one solid ellipse on a light ground, a clear subject for the cut-out, and returns the
    // file's path. The index sets the file name and the red part of the colour, from 40 for 0 to
    // 220 for 3; an index of 4 would give 280, above QColor's limit of 255. A repeated index
    // overwrites the same file.
    QString photo(int index)
    {
        QImage image(400, 300, QImage::Format_RGB32);
        image.fill(QColor(200, 210, 230));
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(QColor(40 + index * 60, 90, 40));
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(QRect(110, 60, 180, 200));
        const QString path = m_env.path() + QStringLiteral("/batch_photo_%1.png").arg(index);
        image.save(path);
        return path;
    }

private slots:
    void initTestCase()
    {
        // The real library, behind a front that can reorder its answers.
        m_processor = new TeskImgProcessor(QStringLiteral(ANSWER_FIRST_PICTUREMILL));
        // If this fails, Qt Test runs none of the test functions, so they can take the windows for
        // granted.
        QVERIFY(openWindows(false));
    }

    void cleanupTestCase()
    {
        closeWindows();
    }

    void threePicturesAreCutOutByTheLocalLibrary()
    {
        enterWorkspace(RemoveBg::General);
        auto* grid = page()->findChild<Batch_result_preview*>(QStringLiteral("batch_result_wd"));
        QVERIFY(grid);
        // The spy has to listen before the files are handed over, because the batch may end at any
        // moment after that. The tests below keep the same order.
        QSignalSpy done(grid, &Batch_result_preview::sAllComplete);
        const QStringList files {photo(0), photo(1), photo(2)};
        emit page()->homePage()->sSelectFiles(files);
        // No event loop runs between the emit and these checks, so the page must be switched and
        // the cells created before the emit returns.
        QCOMPARE(page()->findChild<QStackedWidget*>(QStringLiteral("stackedWidget"))->currentWidget()->objectName(),
                 QStringLiteral("page_removeBgWorking"));
        QVERIFY(!page()->isSingleMode());
        QVERIFY(grid->isVisible());
        QCOMPARE(grid->cells().size(), 3);
        QVERIFY(done.wait(90000 * kSanitizerSlowdown));
        // The signal carries the number of successful cut-outs, not of cells: 3 of 3 here, but 2
        // of 3 in the next test, where one picture is damaged.
        QCOMPARE(done.last().at(0).toInt(), 3);
        for (Thumbnail_for_graphics_wd* cell : grid->cells()) {
            QVERIFY(QFileInfo::exists(cell->currentResultPath()));
            QCOMPARE(cell->currentResultCode(), 0);
            QVERIFY(!cell->isLoadingVisible());
        }
        QCOMPARE(page()->findChild<QLabel*>(QStringLiteral("complete_lab"))->text(), QStringLiteral("3"));
        QCOMPARE(page()->findChild<QLabel*>(QStringLiteral("total_lab"))->text(), QStringLiteral("3"));
        QVERIFY(page()->findChild<QPushButton*>(QStringLiteral("exportBtn"))->isEnabled());

        // Export All writes the three cut-outs and ends with one dialog.
        const QString out = m_env.path() + QStringLiteral("/exported");
        QDir().mkpath(out);
        // Type 1 goes with the folder set on the next line, which belongs to this test alone, so
        // counting its files is enough. The type goes back to 0 at the end because the settings
        // object is shared.
        ImageSetting::instance()->setLocationType(1);
        ImageSetting::instance()->setLocation(out);
        int dialogs = 0;
        // A timer closes the dialog because a dialog may run its own event loop and hold up the
        // code after the click; timers still fire inside such a loop.
        QTimer closer;
        connect(&closer, &QTimer::timeout, this, [&dialogs]() {
            for (QWidget* window : QApplication::topLevelWidgets()) {
                if (auto* finished = qobject_cast<OpenFolderOrFileDialog*>(window); finished && finished->isVisible()) {
                    // reject hides the dialog, so the next tick, 10 ms later, no longer finds it
                    // visible and one dialog is counted once.
                    ++dialogs;
                    finished->reject();
                }
            }
        });
        closer.start(10);
        QSignalSpy exported(grid, &Batch_result_preview::sExportComplete);
        QTest::mouseClick(page()->findChild<QPushButton*>(QStringLiteral("exportBtn")), Qt::LeftButton);
        QVERIFY(exported.wait(kStepWaitMs));
        // The dialog may appear after sExportComplete, so the count is waited for instead of read
        // once.
        QTRY_COMPARE_WITH_TIMEOUT(dialogs, 1, kStepWaitMs);
        QCOMPARE(QDir(out).entryList(QDir::Files).size(), 3);
        ImageSetting::instance()->setLocationType(0);
    }

    // On a busy machine the library may answer a picture before the page
    // has told the grid which request is that picture's; a damaged picture
    // is answered at once. Every cell still ends with its cut-out or its
    // failure, and the grid finishes.
    void answersAheadOfTheirRequestsReachTheirCells()
    {
        auto* grid = page()->findChild<Batch_result_preview*>(QStringLiteral("batch_result_wd"));
        emit grid->sCleanResult();
        page()->resetPage();
        enterWorkspace(RemoveBg::General);
        QFile damaged(m_env.path() + QStringLiteral("/answered_first_cut.png"));
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        damaged.write(picture_files::damagedPictures().first().bytes);
        damaged.close();
        // Created before the files are handed over, so the early order covers every request of
        // this batch; it ends with the scope of the function.
        AnswersFirst answersFirst;
        QVERIFY(answersFirst.isOn());
        QSignalSpy done(grid, &Batch_result_preview::sAllComplete);
        emit page()->homePage()->sSelectFiles({photo(0), photo(1), damaged.fileName()});
        QVERIFY(done.wait(90000 * kSanitizerSlowdown));
        QCOMPARE(done.last().at(0).toInt(), 2);
        const QList<Thumbnail_for_graphics_wd*> cells = grid->cells();
        QCOMPARE(cells.size(), 3);
        // The file path tells the damaged cell from the others. That cell must have no result
        // file, a non-zero code and its info widget shown; the two photos must have the reverse.
        for (Thumbnail_for_graphics_wd* cell : cells) {
            QVERIFY(!cell->isLoadingVisible());
            const bool isDamaged = cell->getFilePath() == damaged.fileName();
            QCOMPARE(QFileInfo::exists(cell->currentResultPath()), !isDamaged);
            QCOMPARE(cell->currentResultCode() != 0, isDamaged);
            // isHidden reads the widget's own hide state, while isVisible also depends on its
            // parents, so the check does not hang on what else is showing.
            QCOMPARE(!cell->infoWidget()->isHidden(), isDamaged);
        }
        QCOMPARE(page()->findChild<QLabel*>(QStringLiteral("complete_lab"))->text(), QStringLiteral("2"));
    }

    // A cut-out request that goes out while the page briefly shows its
    // start screen (the batch still on) is sent all the same.
    void requestSentWhileTheStartScreenShowsStillEnds()
    {
        auto* grid = page()->findChild<Batch_result_preview*>(QStringLiteral("batch_result_wd"));
        emit grid->sCleanResult();
        page()->resetPage();
        enterWorkspace(RemoveBg::General);
        QSignalSpy done(grid, &Batch_result_preview::sAllComplete);
        QSignalSpy asked(grid, &Batch_result_preview::sDoRemoveBg);
        emit page()->homePage()->sSelectFiles({photo(2), photo(3)});
        auto* stack = child<QStackedWidget>("stackedWidget");
        // Taken after the files were handed over, when the working page is already current, so
        // that the stack can be returned to it below.
        QWidget* working = stack->currentWidget();
        stack->setCurrentWidget(page()->homePage());
        // wait passes only on a signal that comes during the wait, so the request must go out from
        // the event loop while the start screen is the current page.
        QVERIFY(asked.wait(kStepWaitMs));
        stack->setCurrentWidget(working);
        QVERIFY(done.wait(90000 * kSanitizerSlowdown));
        QCOMPARE(done.last().at(0).toInt(), 2);
        for (Thumbnail_for_graphics_wd* cell : grid->cells())
            QVERIFY(QFileInfo::exists(cell->currentResultPath()));
    }

    void failedCellTriesAgainThroughTheWebService_data()
    {
        QTest::addColumn<bool>("signedIn");
        QTest::newRow("signed in") << true;
        QTest::newRow("signed out: after a login") << false;
    }

    // A picture without a subject fails in Mode I; its Try again goes to
    // the web cut-out of the local services, signed out once the user has
    // logged in.
    void failedCellTriesAgainThroughTheWebService()
    {
        QFETCH(bool, signedIn);
        ServicesFixture services;
        QVERIFY2(services.start(), qPrintable(services.errorString()));
        m_processor->setBriaApiToken(QStringLiteral("local-bria-token"));
        emit page()->findChild<Batch_result_preview*>(QStringLiteral("batch_result_wd"))->sCleanResult();
        enterWorkspace(RemoveBg::General);
        auto* grid = page()->findChild<Batch_result_preview*>(QStringLiteral("batch_result_wd"));
        // A picture of its own per row: a cut-out of the same picture is not sent again.
        QImage plain(signedIn ? 200 : 208, 150, QImage::Format_RGB32);
        plain.fill(QColor(128, 128, 128));
        const QString path = m_env.path() + (signedIn ? QStringLiteral("/plain.png") : QStringLiteral("/plain-out.png"));
        QVERIFY(plain.save(path));
        QSignalSpy done(grid, &Batch_result_preview::sAllComplete);
        emit page()->homePage()->sSelectFiles({path});
        QVERIFY(done.wait(kStepWaitMs));
        Thumbnail_for_graphics_wd* cell = grid->cells().first();
        QVERIFY(cell->currentResultCode() != 0);
        QVERIFY(!cell->infoWidget()->isHidden());
        QCOMPARE(cell->infoWidget()->shownLayout(), 0);
        done.clear();
        // Set only after the local cut-out has failed and before the click below, so the row's
        // login state bears on the retry.
        Config::instance()->setAutoLogin(signedIn);
        m_processor->setServiceKey(QStringLiteral("loaded"));
        // The start value of -1 stands for a login that never took place: if the callback does not
        // run, the comparison with 0 fails. A 0 shows that no picture had been sent when the login
        // was answered.
        int sentBeforeLogin = -1;
        bgtest::LoginAnswer login([&]() {
            sentBeforeLogin = services.requests(QStringLiteral("/v1/background/remove")).size();
        });
        cell->infoWidget()->actionButton()->click();
        if (!signedIn) {
            // Read straight after the click, so the login window must have been opened and
            // answered before click returns.
            QCOMPARE(login.windows, 1);
            QCOMPARE(sentBeforeLogin, 0);
        }
        QVERIFY(services.waitForRequests(QStringLiteral("/v1/background/remove"), 1, kStepWaitMs));
        QVERIFY(done.wait(kStepWaitMs));
        // As in the Mode II test, a cell whose picture came back from the web service must be in
        // clip mode.
        QVERIFY(cell->isClipMode());
        QVERIFY(cell->isCompleted());
        QCOMPARE(login.windows, signedIn ? 0 : 1);
        services.reset();
    }

    // The user closes the one cell still at work (here a Try again that
    // the web service holds): the batch is over, and what was cut out can
    // be exported and more pictures added.
    void closingTheLastCellAtWorkEndsTheBatch()
    {
        ServicesFixture services;
        QVERIFY2(services.start(), qPrintable(services.errorString()));
        m_processor->setBriaApiToken(QStringLiteral("local-bria-token"));
        Config::instance()->setAutoLogin(true);
        m_processor->setServiceKey(QStringLiteral("loaded"));
        auto* grid = page()->findChild<Batch_result_preview*>(QStringLiteral("batch_result_wd"));
        emit grid->sCleanResult();
        page()->resetPage();
        enterWorkspace(RemoveBg::General);
        // The width of 216 differs from the 200 and 208 of the retry test. With the same picture
        // no request would go out, and the wait for one below would fail.
        QImage plain(216, 150, QImage::Format_RGB32);
        plain.fill(QColor(128, 128, 128));
        const QString plainPath = m_env.path() + QStringLiteral("/plain-held.png");
        QVERIFY(plain.save(plainPath));
        QSignalSpy done(grid, &Batch_result_preview::sAllComplete);
        emit page()->homePage()->sSelectFiles({photo(1), plainPath});
        QVERIFY(done.wait(90000 * kSanitizerSlowdown));
        // One of the two succeeded. The failed cell does not keep the batch from ending; it only
        // stays out of the count.
        QCOMPARE(done.last().at(0).toInt(), 1);
        done.clear();

        Thumbnail_for_graphics_wd* held = nullptr;
        for (Thumbnail_for_graphics_wd* cell : grid->cells()) {
            if (cell->getFilePath() == plainPath)
                held = cell;
        }
        QVERIFY(held);
        // The delay must be set before the click, or the answer could come at once and leave no
        // cell at work. Waiting for the request to arrive then shows that the retry is under way
        // before the cell is closed.
        QVERIFY(services.delay(QStringLiteral("/v1/background/remove"), 60000));
        held->infoWidget()->actionButton()->click();
        QVERIFY(services.waitForRequests(QStringLiteral("/v1/background/remove"), 1, kStepWaitMs));
        auto* exportBtn = page()->findChild<QPushButton*>(QStringLiteral("exportBtn"));
        auto* addFiles = page()->findChild<QPushButton*>(QStringLiteral("addfileBtn"));
        QVERIFY(!held->isCompleted());

        // The pointer comes over the cell, which shows its close button.
        const QPoint middle(held->width() / 2, held->height() / 2);
        // Built and sent by hand, so the hover does not depend on where the real pointer is. A
        // cell 200 wide and 100 high would get the point (100, 50), in its own coordinates and
        // mapped to the screen.
        QEnterEvent enter(middle, held->mapToGlobal(middle), held->mapToGlobal(middle));
        QApplication::sendEvent(held, &enter);
        auto* close = held->findChild<QPushButton*>(QStringLiteral("close_btn"));
        QVERIFY(close);
        QTRY_VERIFY_WITH_TIMEOUT(close->isVisible(), kStepWaitMs);
        QTest::mouseClick(close, Qt::LeftButton);

        // The removal may need further events, so the cell count and the export button are polled.
        // The labels are read once after that and must already agree: one done out of one, where
        // two pictures were selected.
        QTRY_COMPARE_WITH_TIMEOUT(grid->cells().size(), 1, kStepWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(exportBtn->isEnabled(), kStepWaitMs);
        QVERIFY(addFiles->isEnabled());
        QCOMPARE(page()->findChild<QLabel*>(QStringLiteral("complete_lab"))->text(), QStringLiteral("1"));
        QCOMPARE(page()->findChild<QLabel*>(QStringLiteral("total_lab"))->text(), QStringLiteral("1"));
        // RunningState is shared by the whole program, so a flag left on here would outlast the
        // closed cell.
        QVERIFY(!RunningState::instance()->batchRetryRunning);
        services.reset();
    }

    // Three moments and four ways make twelve rows. Only the close button's question depends on
    // the moment: still running while nothing is finished, unsaved changes from the first cut-out
    // on. An empty text, used for Escape, means that no question may appear.
    void leavingABatchAsksAndStayingKeepsIt_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<int>("doneBefore"); // cut-outs finished when the user leaves: 0, some, all (-1)
        QTest::addColumn<QString>("asked");
        for (int done : {0, 1, -1}) {
            const char* when = done == 0 ? "before the first cut-out" : done == 1 ? "after one cut-out" : "when all are cut out";
            QTest::addRow("close button, %s", when) << QString("close") << done << QString(done == 0 ? kStillRunning : kUnsaved);
            QTest::addRow("Home, %s", when) << QString("home") << done << QString(kUnsaved);
            QTest::addRow("downloads, %s", when) << QString("downloads") << done << QString(kToDownloads);
            QTest::addRow("Escape, %s", when) << QString("escape") << done << QString();
        }
    }

    // Leaving the work window while a batch runs or holds results asks
    // first; staying loses nothing: every picture gets its cut-out and the
    // results still count as not exported.
    void leavingABatchAsksAndStayingKeepsIt()
    {
        QFETCH(QString, way);
        QFETCH(int, doneBefore);
        QFETCH(QString, asked);
        auto* grid = page()->findChild<Batch_result_preview*>(QStringLiteral("batch_result_wd"));
        emit grid->sCleanResult();
        page()->resetPage();
        enterWorkspace(RemoveBg::General);
        QVERIFY(m_work->isVisible());
        QSignalSpy done(grid, &Batch_result_preview::sAllComplete);
        QSignalSpy counted(grid, &Batch_result_preview::sCompletedCount);
        const QStringList files{photo(0), photo(1), photo(2), photo(3)};
        emit page()->homePage()->sSelectFiles(files);
        // The empty check comes first because last() must not be called on an empty list. The
        // comparison is >= because the count may rise by more than one between two looks: with
        // doneBefore at 1, a last count of 2 passes too.
        if (doneBefore > 0)
            QTRY_VERIFY_WITH_TIMEOUT(!counted.isEmpty() && counted.last().at(0).toInt() >= doneBefore, kStepWaitMs);
        else if (doneBefore < 0)
            QVERIFY(done.wait(kStepWaitMs));
        // The rows for 0 and 1 mean something only while the batch still runs, so a batch that
        // ended too soon fails with its own message.
        if (doneBefore >= 0)
            QVERIFY2(done.isEmpty(), "the batch ended before the user left it");

        // Must exist before the step that leaves: the question is put and cancelled before the
        // click or emit returns, as the texts are compared right after it.
        QuestionAnswerer answerer({"cancelBtn"});
        if (way == QLatin1String("close"))
            QTest::mouseClick(m_work->titleBar()->findChild<QWidget*>(QStringLiteral("closeBtn")), Qt::LeftButton);
        else if (way == QLatin1String("home"))
            QTest::mouseClick(child("page_removeBgWorking")->findChild<QWidget*>(QStringLiteral("homeBtn")), Qt::LeftButton);
        else if (way == QLatin1String("downloads"))
            emit m_work->downloaderPage()->sGotoDownloaderPage();
        else
            QTest::keyClick(m_work, Qt::Key_Escape);
        // Whole lists are compared, so a second question fails the row just as a missing one does.
        QCOMPARE(answerer.texts, asked.isEmpty() ? QStringList() : QStringList{asked});

        QVERIFY(m_work->isVisible());
        QCOMPARE(subPage(), QStringLiteral("page_removeBgWorking"));
        // The batch may have ended while the question was open. wait would then look for another
        // sAllComplete and time out, so it is called only if none has come yet.
        if (done.isEmpty())
            QVERIFY(done.wait(kStepWaitMs));
        QCOMPARE(done.last().at(0).toInt(), files.size());
        QCOMPARE(grid->cells().size(), files.size());
        for (Thumbnail_for_graphics_wd* cell : grid->cells())
            QVERIFY(QFileInfo::exists(cell->currentResultPath()));
        QVERIFY(RunningState::instance()->bgRemoveUnsaved);
    }

    // Mode II sends the checked cells to the web service one after another,
    // at most one request a second. The spacing is taken where the grid lets
    // each request go: the service's own clock adds however late each one is
    // read on a busy machine, which no sender can pace.
    void modeTwoReachesTheServiceAtMostOnceASecond()
    {
        ServicesFixture services;
        QVERIFY2(services.start(), qPrintable(services.errorString()));
        m_processor->setBriaApiToken(QStringLiteral("local-bria-token"));
        auto* grid = page()->findChild<Batch_result_preview*>(QStringLiteral("batch_result_wd"));
        emit grid->sCleanResult();
        m_home->gotoImageRemoveBgPage(RemoveBg::General);
        QCoreApplication::processEvents();
        QSignalSpy done(grid, &Batch_result_preview::sAllComplete);
        emit page()->homePage()->sSelectFiles({photo(0), photo(1), photo(2)});
        QVERIFY(done.wait(90000 * kSanitizerSlowdown));
        QCOMPARE(done.last().at(0).toInt(), 3);
        done.clear();

        QElapsedTimer clock;
        clock.start();
        // The connections below are made after the local batch has ended, so its own sDoRemoveBg
        // signals are not recorded. Both signals feed one list, and its expected size of 3 also
        // shows that no request is announced twice.
        QList<qint64> sentAt;
        // A cell of the web cut-out is asked again; a first cut-out, asked.
        connect(grid, &Batch_result_preview::sBatchTryAgain, this, [&] { sentAt << clock.elapsed(); });
        connect(grid, &Batch_result_preview::sDoRemoveBg, this, [&] { sentAt << clock.elapsed(); });
        page()->findChild<QAbstractButton*>(QStringLiteral("proBtn"))->click();
        auto* start = page()->findChild<QPushButton*>(QStringLiteral("startBtn"));
        // A click on a hidden or disabled button has no effect, so the test waits until the button
        // can take it.
        QTRY_VERIFY_WITH_TIMEOUT(start->isVisible() && start->isEnabled(), kStepWaitMs);
        QTest::mouseClick(start, Qt::LeftButton);
        QVERIFY(done.wait(120000));
        // Both lambdas refer to clock and sentAt, which end with this function, while the grid and
        // the test object live on. Without the disconnect a later batch would write to variables
        // that are gone.
        disconnect(grid, nullptr, this, nullptr);
        QCOMPARE(done.last().at(0).toInt(), 3);
        for (Thumbnail_for_graphics_wd* cell : grid->cells()) {
            QVERIFY(cell->isClipMode());
            QVERIFY(QFileInfo::exists(cell->currentResultPath()));
        }
        QCOMPARE(services.requests(QStringLiteral("/v1/background/remove")).size(), 3);
        QCOMPARE(sentAt.size(), 3);
        // Three times give two gaps, hence the start at 1. Times of 40, 1045 and 2050 give 1005
        // twice and pass; 40 and 990 give 950, which fails and prints 950.
        for (int i = 1; i < sentAt.size(); ++i)
            QVERIFY2(sentAt.at(i) - sentAt.at(i - 1) >= 1000, qPrintable(QString::number(sentAt.at(i) - sentAt.at(i - 1))));
        services.reset();
    }
};

// The .moc file is included below because the Q_OBJECT class is declared in a .cpp file, and it
// has to follow the class, whose full definition it needs.
WINDOW_TEST_MAIN(TestBatchResultsPage)

#include "tst_batch_results_page.moc"
