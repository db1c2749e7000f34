/*
 * Drives the program's windows against services run by a local fixture, and checks what is kept or
 * dropped when the user leaves a web or refined result. A test makes a result on the working page,
 * cancels, leaves or signs out, and then compares the board's pixels, the shared running state,
 * the dialogs raised and the requests the service saw. Dialogs are answered by helper objects that
 * must exist before the click that raises them. Settings, flags and the page are shared between
 * rows, so cleanup() puts them back after each one.
 */
#include "shell/windows/windowtestenv.h"
#include "workingpage_harness.h"
#include "board_stroke.h"
#include "login_answer.h"
#include "sanitizer_slowdown.h"
#include "services_fixture.h"

#include "backends/removebg.h"
#include "backends/teskimgprocessor.h"
#include "bgremove/batch_result_preview.h"
#include "bgremove/bgremoveglobals.h"
#include "bgremove/imagebgremovehomepage.h"
#include "bgremove/imagebgremoveworkingpage.h"
#include "bgremove/single_remove_bg_home_page.h"
#include "bgremove/thumbnail_for_graphics_wd.h"
#include "bgremove/thumbnailinfo_for_graphics_wd.h"
#include "board/controller/wbboardcontroller.h"
#include "board/items/wbgraphicspixmapitem.h"
#include "board/tools/wbdrawingcontroller.h"
#include "cutout_panels/ai_recognition_wd.h"
#include "cutout_panels/image_bg_edit_wd.h"
#include "cutout_panels/manually_edit_wd.h"
#include "dialogs/messagedialog.h"
#include "dialogs/openfolderorfiledialog.h"
#include "dialogs/questiondialog.h"
#include "shell/backendlink/user.h"
#include "shell/home/imageonefeedbackdialog.h"
#include "shell/settings/config.h"
#include "shell/settings/imagesetting.h"
#include "shell/settings/runningstate.h"
#include "shell/widgets/newloadingwd.h"
#include "shell/windows/detailwindow.h"
#include "shell/windows/mainwindow.h"
#include "shell/windows/titlebar.h"

#include <QAbstractButton>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QJsonObject>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QToolButton>
#include <QtTest>

namespace {

// The path a Mode II cut-out is requested on; the tests count, delay and refuse requests by it.
const QString kBria = QStringLiteral("/v1/background/remove");
const QString kUnsavedHome = QStringLiteral("You have unsaved changes. Are you sure you want to leave?");
const QString kUnsavedAddFile = QStringLiteral("You have unsaved changes that will be lost if you decide to continue.");
// Only a fragment of the offer's text, so it is looked for with contains(), while
// everyWayOutAsks() compares the two questions above whole.
const QString kOffer = QStringLiteral("manual service");

// The cut-out the result board shows: the picture with what was drawn on it.
QImage shownCutOut(const WbBoardController* board)
{
    // The first image that exists wins, so the order matters: processed and hand-edited images
    // come before the plain result. With none of them the returned image is null.
    for (const QImage* image :
         {board->processedImage(), board->manualEditImage(), board->resultImage(), board->editImage()}) {
        if (image)
            return image->convertToFormat(QImage::Format_ARGB32);
    }
    return QImage();
}

// Pixels whose alpha differs by more than a rounding step.
int alphaDifferences(const QImage& a, const QImage& b)
{
    // Images of different size give -1, which fails a comparison with 0 just as differing pixels
    // do.
    if (a.size() != b.size())
        return -1;
    // Alpha 120 against 128 still counts as equal; 120 against 129 is a difference. Colours are
    // not compared.
    int differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (std::abs(qAlpha(a.pixel(x, y)) - qAlpha(b.pixel(x, y))) > 8)
                ++differing;
        }
    }
    return differing;
}

// Counts fully transparent pixels only; a soft edge with alpha 1 or more is left out.
int transparentPixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += qAlpha(image.pixel(x, y)) == 0 ? 1 : 0;
    }
    return count;
}

// Export All's end texts in English, one file or several.
QString exportedInWords(int files)
{
    return files == 1 ? QStringLiteral("1 file was exported.") : QStringLiteral("%1 files were exported.").arg(files);
}

// For a batch of 3 with one cut-out the two texts join to "1 file was exported. 2 files were not
// written because they have no cut-out."
QString leftOutInWords(int files)
{
    return files == 1 ? QStringLiteral("1 file was not written because it has no cut-out.")
                      : QStringLiteral("%1 files were not written because they have no cut-out.").arg(files);
}

// Answers every dialog the export raises and keeps the texts of those that
// end it (the after-export dialog, a message).
class ExportEnd : public QObject
{
public:
    // A timer is used because a modal dialog holds up the code that raised it while its own event
    // loop still serves timers. Create the object before the click on Export.
    ExportEnd()
    {
        connect(&m_timer, &QTimer::timeout, this, &ExportEnd::poll);
        m_timer.start(20);
    }
    // One entry for each end dialog, made of its non-empty labels joined with "|". A non-empty
    // list therefore means that the export has ended.
    QStringList texts;

private:
    void poll()
    {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<QDialog*>(window);
            if (!dialog || !dialog->isVisible())
                continue;
            if (qobject_cast<OpenFolderOrFileDialog*>(dialog) || qobject_cast<MessageDialog*>(dialog)) {
                QStringList said;
                for (QLabel* label : dialog->findChildren<QLabel*>()) {
                    if (!label->text().isEmpty())
                        said << label->text();
                }
                texts << said.join(QLatin1Char('|'));
                // With this variable set, a picture of the screen goes to the temporary folder,
                // numbered by the entry just added, so the first is 1.
                if (qEnvironmentVariableIsSet("VANTORIX_SCREENSHOTS")) {
                    QTest::qWait(200);
                    QGuiApplication::primaryScreen()->grabWindow(0).save(
                        QDir::temp().filePath(QStringLiteral("vantorix_export_end_%1.png").arg(texts.size())));
                }
            }
            // Questions and the feedback dialog are closed as well, so that the export can go on,
            // but their texts are not kept because they do not end it.
            if (qobject_cast<OpenFolderOrFileDialog*>(dialog) || qobject_cast<MessageDialog*>(dialog)
                || qobject_cast<QuestionDialog*>(dialog) || qobject_cast<ImageOneFeedbackDialog*>(dialog))
                dialog->reject();
        }
    }
    QTimer m_timer;
};

// Pages the program would open in a browser.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    // The URL handler is called by the slot's name, so renaming this slot also means changing the
    // setUrlHandler() calls.
    void open(const QUrl& url) { urls.append(url); }
};

} // namespace

// The web path keeps work as the local one does: Cancel of a web re-cut goes
// back to the result it started from, every way out of a web or refined
// result asks before dropping it, and Mode II batch cells that cannot reach
// the service for want of a login end with their failure instead of waiting
// for good.
class TestWebPathLeaving : public QObject, protected bgtest::WorkingPageHarness
{
    Q_OBJECT
public:
    explicit TestWebPathLeaving(ShellTestEnv& env)
        : m_env(env)
    {
    }

private:
    ShellTestEnv& m_env;
    ServicesFixture m_services;
    UrlCatcher m_urls;
    // Goes into picture sizes, file names and export folder names. It is never set back, so that
    // rows do not reuse each other's.
    int m_pictureCount = 0;

    Ai_recognition_wd* ai() const { return page()->findChild<Ai_recognition_wd*>(); }
    Image_bg_edit_wd* edit() const { return page()->findChild<Image_bg_edit_wd*>(); }
    Batch_result_preview* grid() const { return child<Batch_result_preview>("batch_result_wd"); }
    // The tests expect exact totals, not differences, in several places, so they rely on the reset
    // of the services in leave() after each row.
    int webRequests() const { return m_services.requests(kBria).size(); }
    // A control of the working area (the start screen has names of its own).
    template <typename T = QWidget>
    T* control(const char* name) const
    {
        // Searches below the working area only, so that a start-screen control with the same name
        // is not found instead.
        return child("page_removeBgWorking")->findChild<T*>(QString::fromLatin1(name));
    }
    QAbstractButton* modeButton(const char* name) const
    {
        return ai()->findChild<QAbstractButton*>(QString::fromLatin1(name));
    }
    // Lists the path of each recorded request; shown when a request count is wrong, to tell which
    // calls were made.
    QString sentPaths() const
    {
        QStringList paths;
        for (const QJsonObject& request : m_services.requests())
            paths << request.value(QStringLiteral("path")).toString();
        return paths.join(QLatin1Char(' '));
    }

    NewLoadingWd* shownOverlay() const
    {
        for (NewLoadingWd* overlay : m_work->findChildren<NewLoadingWd*>()) {
            if (overlay->isVisible())
                return overlay;
        }
        return nullptr;
    }
    // Looks through the widgets of the whole program and not just the work window, and by class
    // name, so both kinds of overlay are found wherever they have their parent.
    bool anyOverlayShown() const
    {
        for (QWidget* widget : QApplication::allWidgets()) {
            if ((widget->inherits("LoadingWd") || widget->inherits("NewLoadingWd")) && widget->isVisible())
                return true;
        }
        return false;
    }

    // A picture of its own each time: the same picture is not sent twice.
    QString writePicture(const QString& stem)
    {
        // The width makes the picture differ: number 1 is 242 pixels wide, number 2 is 244.
        const int n = ++m_pictureCount;
        QImage picture(240 + 2 * n, 180, QImage::Format_RGB32);
        picture.fill(QColor(200, 220, 240));
        QPainter painter(&picture);
        painter.setBrush(QColor(200, 60, 40));
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(QPoint(120, 90), 50, 60);
        // The painter has to let go of the picture before it is saved.
        painter.end();
        const QString path = m_env.path() + QStringLiteral("/%1-%2.png").arg(stem).arg(n);
        // An empty path tells the caller that saving failed.
        return picture.save(path) ? path : QString();
    }

    void cutOutInModeOne(const QString& path)
    {
        // Emits the signal of the start page directly, in place of choosing a file by hand.
        emit page()->homePage()->singleHomePage()->sOpenSingleFile(path, false);
        QVERIFY(QTest::qWaitFor(
            [this]() {
                return !RunningState::instance()->bgRemoveProcessing && !anyOverlayShown() && resultBoard()->editImage()
                       && !child("board_wd")->property("NORMAL").toString().isEmpty();
            },
            60000 * kSanitizerSlowdown));
        // The board's item can come later than the result itself, so it is waited for separately
        // before pixels are compared.
        QTRY_VERIFY_WITH_TIMEOUT(resultBoard()->mainItem(), 60000);
        CHECKED(waitUntilShown("NORMAL"));
    }

    // The board loads a result on its own thread: wait until it shows the
    // cut-out of that engine.
    void waitUntilShown(const char* slot)
    {
        // The property named after the engine holds the path of its result file, which is loaded
        // here as the expected picture.
        const QImage result = QImage(child("board_wd")->property(slot).toString()).convertToFormat(QImage::Format_ARGB32);
        QVERIFY(!result.isNull());
        QTRY_VERIFY_WITH_TIMEOUT(alphaDifferences(shownCutOut(resultBoard()), result) == 0, 60000);
    }

    void switchToModeTwoAndWait()
    {
        // Read before the click, so that the wait below is for a new request even if some were
        // sent earlier.
        const int before = webRequests();
        modeButton("model2Btn")->click();
        QVERIFY(m_services.waitForRequests(kBria, before + 1, 60000));
        QTRY_VERIFY_WITH_TIMEOUT(!child("board_wd")->property("PRO").toString().isEmpty() && !anyOverlayShown(),
                                 60000 * kSanitizerSlowdown);
        // The result's path, the processing flag and the board's picture are waited for one after
        // another; a test that went on after the first could still find the earlier cut-out on the
        // board.
        QTRY_VERIFY_WITH_TIMEOUT(!RunningState::instance()->bgRemoveProcessing, 60000);
        CHECKED(waitUntilShown("PRO"));
    }

    // One erase stroke across the cut-out: the refined result.
    void eraseAcross()
    {
        auto* manual = qobject_cast<Manually_edit_wd*>(edit()->getEditWd());
        // The cast gives null when a panel other than the manual one is current, which ends the
        // helper here.
        QVERIFY(manual);
        manual->openArrowBtn();
        // The tool is chosen only once the panel is set up.
        QTRY_VERIFY_WITH_TIMEOUT(manual->isSetUp(), 60000);
        manual->setToolType(TOOL_BRUSH);
        emit edit()->sToolBtnClicked(TOOL_BRUSH, true);
        // The disc is centred on (120, 90) with a half-width of 50, so the stroke runs from its
        // left edge at 70 to its right edge at 170.
        QVERIFY(bgtest::strokeOnBoard(resultBoard(), QPointF(70, 90), QPointF(170, 90)));
        // Shows that the stroke was taken as a refinement; the Cancel test later expects this
        // level to be unchanged.
        QCOMPARE(g_refineLevel, 2);
    }

    // A result of the engine: "Mode I", "Mode II" or "refined" (Mode I and a stroke).
    void makeResult(const QString& engine)
    {
        enterWorkspace(RemoveBg::General);
        m_work->show();
        CHECKED(cutOutInModeOne(writePicture(QStringLiteral("result"))));
        if (engine == QLatin1String("Mode II"))
            CHECKED(switchToModeTwoAndWait());
        else if (engine == QLatin1String("refined"))
            CHECKED(eraseAcross());
        // The questions on leaving depend on unsaved work, so a result without this flag would
        // make the later checks meaningless.
        QVERIFY(RunningState::instance()->bgRemoveUnsaved);
    }

    QString exportSingle()
    {
        // A new folder for each export, so that the one file found in it must come from this
        // export.
        const QString out = m_env.path() + QStringLiteral("/single-%1").arg(++m_pictureCount);
        QDir().mkpath(out);
        ImageSetting::instance()->setLocationType(1);
        ImageSetting::instance()->setLocation(out);
        ImageSetting::instance()->setFormatType(0);
        ExportEnd end;
        QTest::mouseClick(child("exportBtn"), Qt::LeftButton);
        const bool ended = QTest::qWaitFor([&end]() { return !end.texts.isEmpty(); }, 60000 * kSanitizerSlowdown);
        // Set back before the outcome is looked at, so that a timed-out export does not leave the
        // folder setting to the next row.
        ImageSetting::instance()->setLocationType(0);
        if (!ended || !QTest::qWaitFor([this]() { return !anyOverlayShown(); }, 60000))
            return QString();
        const QStringList files = QDir(out).entryList(QDir::Files);
        // A path is returned only when exactly one file was written; none or several give an empty
        // string, which the caller treats as failure.
        return files.size() == 1 ? QDir(out).filePath(files.first()) : QString();
    }

    void leave()
    {
        // Cleared before the page is reset and home is shown, because unsaved work is what leaving
        // asks about.
        RunningState::instance()->bgRemoveUnsaved = false;
        RunningState::instance()->bgRemoveProcessing = false;
        RunningState::instance()->batchRetryRunning = false;
        g_refineLevel = 0;
        Config::instance()->setAutoLogin(true);
        Config::instance()->setManualService(false);
        // The batch cells are cleared while the page is still in use, before it is reset.
        emit grid()->sCleanResult();
        page()->resetPage();
        m_home->gotoHome();
        QVERIFY(m_services.reset());
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(m_services.start(), qPrintable(m_services.errorString()));
        m_processor = new TeskImgProcessor();
        m_processor->setBriaApiToken(QStringLiteral("local-bria-token"));
        m_processor->setDeepApiKey(QStringLiteral("local-deepai-key"));
        m_processor->setServiceKey(QStringLiteral("loaded"));
        // Cancel shows on the overlay at once.
        NewLoadingWd::Intervals quick = NewLoadingWd::intervals();
        quick.cancelDelay = 10;
        NewLoadingWd::setIntervals(quick);
        // Handlers are set per scheme, so both are needed to keep the manual-service page from
        // opening a real browser.
        QDesktopServices::setUrlHandler(QStringLiteral("http"), &m_urls, "open");
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &m_urls, "open");
        QVERIFY(openWindows(false));
        m_work->resize(1400, 900);
    }

    void cleanupTestCase()
    {
        // A failed row may leave work marked as unsaved, and closing the work window would then
        // raise its question with nobody to answer it.
        RunningState::instance()->bgRemoveUnsaved = false;
        closeWindows();
        // The handlers refer to m_urls, so they are taken out while that object still exists.
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        m_services.stop();
    }

    void init() { Config::instance()->setAutoLogin(true); }

    // After every row, also a failed one: the next starts from an empty page.
    void cleanup() { leave(); }

    void cancelGoesBackToTheResult_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("wait"); // the service's first answer; the keys are fetched again
        QTest::addColumn<int>("sent");     // requests the service saw
        // Two requests are expected in each row: the one that is refused and the one repeated with
        // freshly fetched keys.
        for (const char* engine : {"Mode I", "refined"}) {
            QTest::addRow("%s, switch answered 429, new keys, held", engine) << engine << "429" << 2;
            QTest::addRow("%s, switch answered 401, new keys, held", engine) << engine << "401" << 2;
        }
    }

    // Mode II while a Mode I or refined cut-out is shown, then Cancel on the
    // overlay: the page is back where it was, and Export writes that cut-out.
    void cancelGoesBackToTheResult()
    {
        QFETCH(QString, engine);
        QFETCH(QString, wait);
        QFETCH(int, sent);
        CHECKED(makeResult(engine));
        const QImage before = shownCutOut(resultBoard());
        QVERIFY(!before.isNull());
        // A cut-out without transparent pixels would make the alpha comparisons below say nothing.
        QVERIFY(transparentPixels(before) > 0);
        const int levelBefore = g_refineLevel;
        QCOMPARE(ai()->getApiType(), int(Ai_recognition_wd::API_TYPE_GENERAL));

        // The answer to the fresh keys' request comes long after Cancel.
        QVERIFY(m_services.fail(kBria, wait.toInt(), 0, 1));
        // Holds the answer for 45 seconds, so the second request is still open when Cancel is
        // pressed.
        QVERIFY(m_services.delay(kBria, 45000));
        modeButton("model2Btn")->click();
        // Waits for the second request and not the first, so that Cancel falls in the held one and
        // not in the fetching of keys.
        QVERIFY(m_services.waitForRequests(kBria, sent, 60000 * kSanitizerSlowdown));
        // The link joins the overlay's text only after the cancel delay, so the text is polled for
        // it.
        QTRY_VERIFY_WITH_TIMEOUT(shownOverlay() && shownOverlay()->findChild<QLabel*>(QStringLiteral("label"))
                                                       ->text()
                                                       .contains(QStringLiteral("<a href=\"cancel\">")),
                                 60000);
        // Stands for a click on the link in the overlay's text.
        emit shownOverlay()->findChild<QLabel*>(QStringLiteral("label"))->linkActivated(QStringLiteral("cancel"));

        QTRY_VERIFY(!anyOverlayShown());
        QCOMPARE(ai()->getApiType(), int(Ai_recognition_wd::API_TYPE_GENERAL));
        QVERIFY(modeButton("model1Btn")->isChecked());
        QVERIFY(!modeButton("model2Btn")->isChecked());
        // The board must show the same alpha as before, and for a refined result that includes the
        // erased stroke.
        QCOMPARE(alphaDifferences(shownCutOut(resultBoard()), before), 0);
        QCOMPARE(g_refineLevel, levelBefore);
        QVERIFY(RunningState::instance()->bgRemoveUnsaved);
        QVERIFY(!RunningState::instance()->bgRemoveProcessing);
        QVERIFY(child("exportBtn")->isEnabled());

        const QString file = exportSingle();
        QVERIFY(!file.isEmpty());
        const QImage exported = QImage(file).convertToFormat(QImage::Format_ARGB32);
        // The exported file may differ in one pixel in a hundred: a picture of 242 by 180 has
        // 43560 pixels, so 435 may differ.
        QVERIFY2(alphaDifferences(exported, before) <= before.width() * before.height() / 100,
                 qPrintable(QString::number(alphaDifferences(exported, before))));
        // Checked after the export, so it also shows that neither Cancel nor Export sent another
        // request.
        QVERIFY2(webRequests() == sent, qPrintable(sentPaths()));
    }

    void everyWayOutAsks_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("engine");
        QTest::addColumn<bool>("offerTickedAway");
        QTest::addColumn<QString>("question");
        for (const char* way : {"Home", "+ Add File", "close button"}) {
            // "+ Add File" has a question of its own; Home and the close button share the other.
            // Each way gets three engine rows and two more with the offer ticked away, 15 in all.
            const QString question = QLatin1String(way) == QLatin1String("+ Add File") ? kUnsavedAddFile : kUnsavedHome;
            for (const char* engine : {"Mode I", "Mode II", "refined"}) {
                QTest::addRow("%s, %s", way, engine) << way << engine << false << question;
                if (QLatin1String(engine) != QLatin1String("Mode I"))
                    QTest::addRow("%s, %s, offer ticked away", way, engine) << way << engine << true << question;
            }
        }
    }

    // The unsaved question comes whichever engine made the result and
    // whatever became of the manual-service offer; staying keeps the work.
    void everyWayOutAsks()
    {
        QFETCH(QString, way);
        QFETCH(QString, engine);
        QFETCH(bool, offerTickedAway);
        QFETCH(QString, question);
        CHECKED(makeResult(engine));
        // True means that the user has ticked the offer away for good; the unsaved question must
        // come all the same.
        Config::instance()->setManualService(offerTickedAway);
        const QImage before = shownCutOut(resultBoard());
        const int sent = webRequests();

        // Presses the button that stays. It is created before the click, since the click may not
        // return until the dialog is answered.
        QuestionAnswerer stay({"cancelBtn"});
        if (way == QLatin1String("Home"))
            QTest::mouseClick(control("homeBtn"), Qt::LeftButton);
        else if (way == QLatin1String("+ Add File"))
            QTest::mouseClick(control("addfileBtn"), Qt::LeftButton);
        else
            QTest::mouseClick(m_work->titleBar()->findChild<QWidget*>(QStringLiteral("closeBtn")), Qt::LeftButton);
        QTRY_COMPARE(stay.texts.size(), 1);
        QCOMPARE(stay.texts.first(), question);

        // Time for a second question, such as the offer, to appear; after choosing to stay there
        // must be none.
        QTest::qWait(50);
        QCOMPARE(stay.texts.size(), 1);
        QVERIFY(m_work->isVisible());
        QCOMPARE(subPage(), QStringLiteral("page_removeBgWorking"));
        QCOMPARE(alphaDifferences(shownCutOut(resultBoard()), before), 0);
        QVERIFY(RunningState::instance()->bgRemoveUnsaved);
        QVERIFY2(webRequests() == sent, qPrintable(sentPaths()));
    }

    void homeAfterTheOfferAsksToo_data()
    {
        QTest::addColumn<QString>("engine");
        // One inner list for each dialog, in the order they come: {"yesBtn"} then {"cancelBtn"}
        // agrees to leave and declines the offer.
        QTest::addColumn<QList<QStringList>>("answers");
        QTest::addColumn<QStringList>("asked");
        QTest::addColumn<bool>("leaves");
        using Answers = QList<QStringList>;
        for (const char* engine : {"Mode II", "refined"}) {
            QTest::addRow("%s, leave, offer declined", engine)
                << engine << Answers {{"yesBtn"}, {"cancelBtn"}} << QStringList {kUnsavedHome, kOffer} << true;
            // Taking the offer keeps the page although leaving was agreed to first, hence false in
            // the last column.
            QTest::addRow("%s, leave, offer taken", engine)
                << engine << Answers {{"yesBtn"}, {"yesBtn"}} << QStringList {kUnsavedHome, kOffer} << false;
        }
    }

    // Leaving a web or refined result: the question first, then the manual
    // service; taking the service keeps the page, declining it leaves.
    void homeAfterTheOfferAsksToo()
    {
        QFETCH(QString, engine);
        QFETCH(QList<QStringList>, answers);
        QFETCH(QStringList, asked);
        QFETCH(bool, leaves);
        CHECKED(makeResult(engine));
        // The offer comes only while it has not been ticked away.
        Config::instance()->setManualService(false);
        // Addresses pile up over the rows, and the last check counts those of this row alone.
        m_urls.urls.clear();
        QuestionAnswerer answerer(answers);
        QTest::mouseClick(control("homeBtn"), Qt::LeftButton);
        // The number of dialogs is settled before the texts are read one by one, since at() needs
        // a valid index.
        QTRY_COMPARE(answerer.texts.size(), asked.size());
        for (int i = 0; i < asked.size(); ++i)
            QVERIFY2(answerer.texts.at(i).contains(asked.at(i)), qPrintable(answerer.texts.join(QLatin1Char('|'))));
        if (leaves) {
            QTRY_COMPARE(m_home->pageKind(), MainWindow::KindHome);
            QCOMPARE(subPage(), QStringLiteral("imageBgRemoveHomePage"));
            QVERIFY(!RunningState::instance()->bgRemoveUnsaved);
        } else {
            QCOMPARE(subPage(), QStringLiteral("page_removeBgWorking"));
            QVERIFY(RunningState::instance()->bgRemoveUnsaved);
        }
        // Taking the service opens one page in the browser; declining opens none.
        QCOMPARE(m_urls.urls.size(), leaves ? 0 : 1);
    }

    void modeTwoCellsWithoutALogin_data()
    {
        QTest::addColumn<QString>("event");
        QTest::addColumn<bool>("logIn");
        for (const char* event : {"signed out during the batch", "Try again signed out"}) {
            QTest::addRow("%s, Login closed", event) << event << false;
            QTest::addRow("%s, logged in", event) << event << true;
        }
    }

    // Mode II cells that need a login wait for the one Login window: after a
    // login they go on; closed, each ends with its failure and Try again.
    // Nothing spins for good, and Export All writes what was cut out and
    // says how many it left out.
    void modeTwoCellsWithoutALogin()
    {
        QFETCH(QString, event);
        QFETCH(bool, logIn);
        const bool duringBatch = event == QLatin1String("signed out during the batch");
        enterWorkspace(RemoveBg::General);
        m_work->show();
        grid()->setPacing(50, 50, 0);
        // Created before the files are handed in, so that the end of the first batch cannot be
        // missed.
        QSignalSpy done(grid(), &Batch_result_preview::sAllComplete);
        QStringList files;
        if (duringBatch) {
            for (int i = 0; i < 3; ++i)
                files << writePicture(QStringLiteral("batch"));
        } else {
            // A disc too faint for the local cut-out but not for the web one:
            // Mode I fails, and Try again goes to Mode II.
            QImage plain(200 + 2 * ++m_pictureCount, 150, QImage::Format_RGB32);
            plain.fill(QColor(128, 128, 128));
            {
                QPainter p(&plain);
                p.setRenderHint(QPainter::Antialiasing);
                p.setPen(Qt::NoPen);
                p.setBrush(QColor(131, 128, 128));
                p.drawEllipse(QPoint(plain.width() / 2, 75), 50, 50);
            }
            // Uses the number already raised for the picture's width above, so name and size
            // belong together.
            files << m_env.path() + QStringLiteral("/plain-%1.png").arg(m_pictureCount);
            QVERIFY(plain.save(files.first()));
        }
        emit page()->homePage()->sSelectFiles(files);
        QVERIFY(done.wait(90000 * kSanitizerSlowdown));
        done.clear();
        QList<Thumbnail_for_graphics_wd*> cells = grid()->cells();
        QCOMPARE(cells.size(), files.size());

        // Has to be in place before the user signs out, as the Login window comes up by itself; it
        // then logs in or closes the window, depending on the row.
        bgtest::LoginAnswer login({}, logIn);
        int failedBefore = -1;
        int layoutBefore = -1;
        if (duringBatch) {
            // The first cell's request is held while the user signs out.
            QVERIFY(m_services.delay(kBria, 3000));
            modeButton("model2Btn")->click();
            auto* start = child<QPushButton>("startBtn");
            QTRY_VERIFY_WITH_TIMEOUT(start->isVisible() && start->isEnabled(), 60000);
            QTest::mouseClick(start, Qt::LeftButton);
            QVERIFY(m_services.waitForRequests(kBria, 1, 60000));
            // The first cell's request has already left and still gets its answer, so the cells
            // after it are the ones that need a login.
            User::instance()->onLogOut();
        } else {
            Thumbnail_for_graphics_wd* cell = cells.first();
            QVERIFY(cell->currentResultCode() != 0);
            // Kept to check that a retry refused for want of a login leaves the cell with the same
            // failure and the same layout.
            failedBefore = cell->currentResultCode();
            layoutBefore = cell->infoWidget()->shownLayout();
            User::instance()->onLogOut();
            cell->infoWidget()->actionButton()->click();
        }
        QTRY_COMPARE_WITH_TIMEOUT(login.windows, 1, 60000);
        // wait() counts only signals that arrive while it waits. The batch may already have ended
        // during the wait for the Login window, and the second half accepts that case.
        QVERIFY(done.wait(90000 * kSanitizerSlowdown) || !done.isEmpty());
        QTest::qWait(100);
        // Checked again after the cells have ended: several waiting cells must share one window
        // and not raise one each.
        QCOMPARE(login.windows, 1);

        int cutOut = 0;
        for (Thumbnail_for_graphics_wd* cell : grid()->cells()) {
            QVERIFY(cell->isCompleted());
            QVERIFY(!cell->isLoadingVisible());
            // A code of 0 alone is not enough; a cell counts as cut out only when it also has a
            // result file.
            if (cell->currentResultCode() == 0 && !cell->currentResultPath().isEmpty()) {
                ++cutOut;
                continue;
            }
            // Once the user has logged in, no cell may be left failed, so getting here with a
            // login is itself an error.
            QVERIFY(!logIn);
            QVERIFY(cell->infoWidget()->isVisible());
            QCOMPARE(cell->infoWidget()->actionButton()->text(), QStringLiteral("Try again"));
            if (!duringBatch) {
                QCOMPARE(cell->currentResultCode(), failedBefore);
                QCOMPARE(cell->infoWidget()->shownLayout(), layoutBefore);
            }
        }
        // With a login, all files are cut out. With Login closed, the batch keeps the 1 whose
        // request was already on its way, and the retry has 0.
        const int expectedCutOut = logIn ? files.size() : (duringBatch ? 1 : 0);
        QCOMPARE(cutOut, expectedCutOut);
        // One request per cut-out made on the web, none for a refused cell.
        QCOMPARE(webRequests(), duringBatch ? cutOut : (logIn ? 1 : 0));
        QCOMPARE(child<QLabel>("complete_lab")->text(), QString::number(cutOut));

        // With Login closed on the retry there is nothing to export, so that row ends here.
        if (cutOut > 0) {
            QTRY_VERIFY_WITH_TIMEOUT(child("exportBtn")->isEnabled(), 60000);
            const QString out = m_env.path() + QStringLiteral("/all-%1").arg(++m_pictureCount);
            QDir().mkpath(out);
            ImageSetting::instance()->setLocationType(1);
            ImageSetting::instance()->setLocation(out);
            ExportEnd end;
            // The export reports its end by signal, and the closing dialog is waited for
            // separately below.
            QSignalSpy exported(grid(), &Batch_result_preview::sExportComplete);
            QTest::mouseClick(child("exportBtn"), Qt::LeftButton);
            QVERIFY(exported.wait(60000 * kSanitizerSlowdown));
            QTRY_VERIFY_WITH_TIMEOUT(!end.texts.isEmpty(), 60000);
            ImageSetting::instance()->setLocationType(0);
            QCOMPARE(QDir(out).entryList(QDir::Files).size(), cutOut);
            // A batch of 3 with one cut-out leaves 2 skipped, which the closing text has to name;
            // with none skipped it uses the plain success text.
            const int skipped = files.size() - cutOut;
            const QString said = end.texts.first();
            if (skipped > 0)
                QVERIFY2(said.contains(exportedInWords(cutOut) + QLatin1Char(' ') + leftOutInWords(skipped)),
                         qPrintable(said));
            else
                QVERIFY2(said.contains(QStringLiteral("successfully exported")), qPrintable(said));
        }
    }
};

WINDOW_TEST_MAIN(TestWebPathLeaving)

#include "tst_web_path_leaving.moc"
