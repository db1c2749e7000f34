/*
 * Drives the background remover's working page into failures and web cut-outs, and checks what the
 * user sees and what reaches the local services. Each test enters a workspace, opens a generated
 * picture or calls a page handler directly, then watches three outlets: dialogs and overlays
 * caught by the watchers below, toasts, and the requests the services recorded. Watchers are
 * created before the step they observe, because they only notice what happens while they exist.
 * The windows, the services and several global settings are shared by the whole run, so tests end
 * with leave(), which also clears the recorded requests that the next test counts from zero.
 */
#include "shell/windows/windowtestenv.h"
#include "workingpage_harness.h"
#include "sanitizer_slowdown.h"
#include "services_fixture.h"
#include "login_answer.h"
#include "toasts.h"
#include "usage_events.h"

#include "account/stdusercentermgr.h"
#include "backends/removebg.h"
#include "backends/teskimgprocessor.h"
#include "bgremove/bgremoveglobals.h"
#include "bgremove/imagebgremovehomepage.h"
#include "bgremove/imagebgremoveworkingpage.h"
#include "bgremove/single_remove_bg_home_page.h"
#include "board/controller/wbboardcontroller.h"
#include "cutout_panels/ai_recognition_wd.h"
#include "dialogs/messagedialog.h"
#include "dialogs/questiondialog.h"
#include "shell/settings/config.h"
#include "shell/settings/runningstate.h"
#include "shell/widgets/loadingwd.h"
#include "shell/widgets/newloadingwd.h"
#include "shell/windows/detailwindow.h"
#include "shell/windows/mainwindow.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>
#include <QtTest>

namespace {

// These paths serve both to look up recorded requests and to tell the services which endpoint
// should fail.
const char kBria[] = "/v1/background/remove";
const char kDeepAi[] = "/api/background-remover";
const char kRecords[] = "/v1/vantorix/errorRecord";
const char kKeys[] = "/v1/tarnello/api/encryptionKey";
// The three tags come back as separate fields of the error record, which localFailureOffersRetry
// checks: errorCode 500, the ossUrl and the errorMessage.
const QString kTagged = QStringLiteral(
    "<?xml version = \"1.0\" encoding = \"utf - 8\"?><root><ossUrl>http://oss/a.png</ossUrl>"
    "<errorCode>500</errorCode><errorMessage>Internal Server Error</errorMessage></root>");

// The services keep a request's body as a string, so the JSON inside it is parsed a second time
// here. A body that is not a JSON object gives an empty object.
QJsonObject bodyOf(const QJsonObject& request)
{
    return QJsonDocument::fromJson(request.value(QStringLiteral("body")).toString().toUtf8()).object();
}

// Remembers every failure dialog (message or question) that shows.
class FailureDialogs : public QObject
{
public:
    // Finds dialogs by polling the top-level windows every 10 ms, so it needs no hook in the page.
    // The timer also fires inside the nested event loop of a blocking dialog, which is what lets
    // poll() close one while the page is still waiting in it.
    FailureDialogs()
    {
        connect(&m_timer, &QTimer::timeout, this, &FailureDialogs::poll);
        m_timer.start(10);
    }
    // Guarded pointers: a dialog deleted later turns null but keeps its place, so the size still
    // counts every dialog seen, and a new dialog at a reused address is not mistaken for an old
    // one.
    QList<QPointer<BaseDialog>> shown;
    QStringList texts;
    // Blocking ones are closed at once.
    bool closeBlocking = true;

    // Null both when no dialog was seen and when the latest one has been deleted, so tests waiting
    // for a dialog to go accept null as well as hidden.
    BaseDialog* last() const { return shown.isEmpty() ? nullptr : shown.last().data(); }

private:
    // Records a dialog the first time it is found visible. Later rounds skip it through shown, so
    // one that stays open for seconds still counts once.
    void poll()
    {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<BaseDialog*>(window);
            if (!dialog || !dialog->isVisible() || shown.contains(dialog))
                continue;
            if (!qobject_cast<MessageDialog*>(dialog) && !qobject_cast<QuestionDialog*>(dialog))
                continue;
            shown.append(dialog);
            // The text is copied while the dialog exists, so texts stays readable after the dialog
            // has been rejected or deleted.
            texts.append(dialog->findChild<QLabel*>(QStringLiteral("msgLabel"))->text());
            // The attribute tells the two kinds apart. A dialog without WA_DeleteOnClose is
            // rejected so that a waiting exec() returns; one that has it stays open, and the test
            // can press its buttons.
            if (closeBlocking && !dialog->testAttribute(Qt::WA_DeleteOnClose))
                dialog->reject();
        }
    }
    QTimer m_timer;
};

// Counts the progress overlays that show and keeps what each first said.
class OverlayWatch : public QObject
{
public:
    // Installed on the application, the filter sees the events of every widget, including overlays
    // created after the watch.
    OverlayWatch() { qApp->installEventFilter(this); }
    ~OverlayWatch() override { qApp->removeEventFilter(this); }
    int shown = 0;
    QStringList firstTexts;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The label is read during the Show event, so firstTexts holds what the overlay said when
        // it appeared, even if progress replaces the text a moment later. An overlay that is
        // hidden and shown again counts twice.
        if (event->type() == QEvent::Show && qobject_cast<NewLoadingWd*>(watched)) {
            ++shown;
            firstTexts << watched->findChild<QLabel*>(QStringLiteral("label"))->text();
        }
        // False lets the event travel on, so watching does not change how the overlay behaves.
        return false;
    }
};

} // namespace

// What the cut-out working page tells the user when a cut-out fails, the
// failure report, and the web cut-outs end to end against the local services.
class TestBgRemoveFailures : public QObject, protected bgtest::WorkingPageHarness
{
    Q_OBJECT
public:
    // Keeps only a reference, so the environment has to outlive the test object. Its path() is the
    // folder the generated pictures are written to.
    explicit TestBgRemoveFailures(ShellTestEnv& env)
        : m_env(env)
    {
    }

private:
    ShellTestEnv& m_env;
    ServicesFixture m_services;

    // Reads a result path from a dynamic property of the board widget: NORMAL belongs to Mode I,
    // PRO to Mode II. A property that was not set reads as an empty string, which the tests take
    // as no result.
    QString slot(const char* name) const { return child("board_wd")->property(name).toString(); }
    // Asks for visibility, not mere existence, since a hidden overlay may still be a child of the
    // window. A child of a hidden window is never visible either, so the answer means something
    // only after m_work->show().
    bool overlayShown() const
    {
        for (NewLoadingWd* overlay : m_work->findChildren<NewLoadingWd*>()) {
            if (overlay->isVisible())
                return true;
        }
        return false;
    }

    // Writes a pale picture, with a red ellipse in the middle if withSubject is set. At the
    // default 240 x 180 the centre is (119, 89) and the radii are 48 and 60, so the ellipse spans
    // x 71 to 167 and a pixel such as (2, 2) is plain background.
    QString writePicture(const QString& name, bool withSubject, QSize size = QSize(240, 180))
    {
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(QColor(200, 220, 240));
        if (withSubject) {
            QPainter painter(&picture);
            painter.setBrush(QColor(200, 60, 40));
            painter.setPen(Qt::NoPen);
            painter.drawEllipse(QRect(QPoint(0, 0), size).center(), size.width() / 5, size.height() / 3);
        }
        const QString path = m_env.path() + QLatin1Char('/') + name;
        picture.save(path);
        return path;
    }

    // A PNG padded after its end to exactly bytes.
    QString writePaddedPicture(const QString& name, qint64 bytes)
    {
        // Starts from a small 120 x 90 picture, so the file size can be set freely while the pixel
        // size stays modest. The wanted size must not be below that of the PNG itself, or resize()
        // would cut into the picture.
        const QString path = writePicture(name, true, QSize(120, 90));
        QFile file(path);
        // ReadWrite keeps the content already there, where WriteOnly alone would empty the file.
        // The bytes added by resize() follow the PNG's end chunk, so the picture still decodes.
        if (!file.open(QIODevice::ReadWrite) || !file.resize(bytes))
            return QString();
        return path;
    }

    // Opens path as the start screen does and waits for the local result.
    bool openAndCutOut(const QString& path)
    {
        // Waits until processing has ended, no overlay is visible and the board holds a picture.
        // Returns false if that takes longer than 30 seconds times the sanitizer factor.
        emit page()->homePage()->singleHomePage()->sOpenSingleFile(path, false);
        return QTest::qWaitFor([this]() {
            return !RunningState::instance()->bgRemoveProcessing && !overlayShown() && resultBoard()->editImage();
        }, 30000 * kSanitizerSlowdown);
    }

    // A failed check here returns from this helper only: the failure is recorded, but the calling
    // test runs on to its own next check.
    void clickMode(const char* button)
    {
        // click() does nothing on a disabled button, so the enabled state is checked first;
        // otherwise the test would only fail later, waiting for a request.
        auto* mode = child<QAbstractButton>(button);
        QVERIFY(mode && mode->isEnabled());
        mode->click();
    }

    // Puts back what a test may have changed. The running state and g_refineLevel are global and
    // would otherwise carry over into the next test.
    void leave()
    {
        RunningState::instance()->bgRemoveUnsaved = false;
        RunningState::instance()->bgRemoveProcessing = false;
        g_refineLevel = 0;
        page()->resetPage();
        m_home->gotoHome();
        // Reset comes last, so requests sent while the page was being left are dropped too.
        QVERIFY(m_services.reset());
    }

private slots:
    void initTestCase()
    {
        // The services start first, so they are already answering when the windows open.
        QVERIFY2(m_services.start(), qPrintable(m_services.errorString()));
        m_processor = new TeskImgProcessor();
        // Both keys are in place before any window opens, so the first Mode II click already has
        // one to send.
        m_processor->setBriaApiToken(QStringLiteral("local-bria-token"));
        m_processor->setDeepApiKey(QStringLiteral("local-deepai-key"));
        QVERIFY(openWindows(false));
    }

    void cleanupTestCase()
    {
        // The windows close while the services are still up, so the page never faces stopped
        // services.
        closeWindows();
        m_services.stop();
    }

    // Runs before every test and every data row. Some tests switch the account online and leave()
    // does not undo that, so each one starts signed out here.
    void init() { StdUserCenterMgr::getInstance()->setOnline(false); }

    void noSubjectMessages_data()
    {
        QTest::addColumn<int>("category");
        QTest::addColumn<QString>("message");
        // The plus binds tighter than the stream operator, so each row below adds one complete
        // sentence, for example "Sorry, no food was detected. Please choose another photo."
        const QString tail = QStringLiteral(" was detected. Please choose another photo.");
        QTest::newRow("people") << int(RemoveBg::People) << "Sorry, no person or gesture" + tail;
        QTest::newRow("car") << int(RemoveBg::Car) << "Sorry, no vehicle" + tail;
        QTest::newRow("product") << int(RemoveBg::Product) << "Sorry, no product" + tail;
        QTest::newRow("logo") << int(RemoveBg::LogoStamp) << "Sorry, no text, logo, or graphics" + tail;
        QTest::newRow("furniture") << int(RemoveBg::Furniture) << "Sorry, no furniture" + tail;
        QTest::newRow("clothes") << int(RemoveBg::Clothes) << "Sorry, no garment" + tail;
        QTest::newRow("food") << int(RemoveBg::Food) << "Sorry, no food" + tail;
        QTest::newRow("animal") << int(RemoveBg::Animal) << "Sorry, no animal" + tail;
        QTest::newRow("general") << int(RemoveBg::General) << "Sorry, no valid content" + tail;
    }

    void noSubjectMessages()
    {
        QFETCH(int, category);
        QFETCH(QString, message);
        // The model ids are taken from the category's limits, the same table the page is given, so
        // the test covers the path from category to model to message. The message function is
        // static and needs no open page.
        const ToolLimits limits = RemoveBg::limitsFor(category);
        QCOMPARE(ImageBgRemoveWorkingPage::noSubjectMessage(limits.modelId, limits.largeModelId), message);
    }

    void largePersonModelGivesThePeopleMessage()
    {
        // Passes the two ids directly, without a category, and looks only for the part of the text
        // that sets the People message apart.
        QVERIFY(ImageBgRemoveWorkingPage::noSubjectMessage(5, 10).contains(QStringLiteral("no person")));
    }

    // The local library finds nothing in a plain picture: the People message,
    // an error record, and no "cutout_failed".
    void pictureWithoutSubject()
    {
        UsageEvents events(m_services);
        events.enable();
        enterWorkspace(RemoveBg::People);
        m_work->show();
        // Created before the picture is opened, so the dialog cannot come and go unnoticed.
        FailureDialogs dialogs;
        bgtest::ToastCatcher toasts;
        emit page()->homePage()->singleHomePage()->sOpenSingleFile(writePicture("plain.png", false), false);
        QTRY_VERIFY_WITH_TIMEOUT(!dialogs.texts.isEmpty(), kStepWaitMs);
        QVERIFY2(dialogs.texts.first().contains(QStringLiteral("no person or gesture")), qPrintable(dialogs.texts.first()));
        QVERIFY(!overlayShown());
        // The record goes out without Report being pressed. As init() signed the account out, it
        // must carry neither email nor id.
        QVERIFY(m_services.waitForRequests(QString::fromLatin1(kRecords), 1, kStepWaitMs));
        const QJsonObject record = bodyOf(m_services.requests(QString::fromLatin1(kRecords)).first());
        QVERIFY(!record.contains(QStringLiteral("email")));
        QVERIFY(!record.contains(QStringLiteral("id")));
        // Taken after the record has arrived, so the failure has been handled by the time the
        // events are searched.
        const QStringList sent = events.take();
        QVERIFY2(!sent.contains(QStringLiteral("cutout_failed")), qPrintable(sent.join(',')));
        // The analytics object is shared by the whole program, so it is switched off again before
        // the next test.
        GAnalytics::instance()->enable(false);
        leave();
    }

    // A 16-bit grey gradient holds no subject: the empty canvas that stands
    // for the failed result is never exported, however Export is reached.
    void failedResultIsNeverExported()
    {
        enterWorkspace(RemoveBg::General);
        m_work->show();
        FailureDialogs dialogs;
        // A folder of its own keeps the final listing exact: it holds the source picture alone,
        // and anything exported beside it would show up.
        QDir folder(m_env.path());
        QVERIFY(folder.mkpath(QStringLiteral("gradient")));
        QVERIFY(folder.cd(QStringLiteral("gradient")));
        // A flat 16-bit grey: nothing in it to cut out.
        QImage gradient(240, 180, QImage::Format_Grayscale16);
        for (int y = 0; y < gradient.height(); ++y) {
            // Rows are written as 16-bit values through scanLine(), which takes care of row
            // padding. PNG keeps 16-bit grey, so the page really gets such a file.
            auto* line = reinterpret_cast<quint16*>(gradient.scanLine(y));
            for (int x = 0; x < gradient.width(); ++x)
                line[x] = quint16(40000);
        }
        const QString path = folder.filePath(QStringLiteral("gradient.png"));
        QVERIFY(gradient.save(path));
        emit page()->homePage()->singleHomePage()->sOpenSingleFile(path, false);
        QTRY_VERIFY_WITH_TIMEOUT(!dialogs.texts.isEmpty(), kStepWaitMs);
        QVERIFY2(dialogs.texts.first().contains(QStringLiteral("no valid content")), qPrintable(dialogs.texts.first()));
        // The empty canvas standing for the result arrives after the message.
        QTRY_VERIFY(resultBoard()->editImage() && child("editBtn")->isEnabled());
        // Both kinds of overlay have to be gone first, as a leftover LoadingWd would be mistaken
        // for a started export below.
        QTRY_VERIFY(!overlayShown() && !m_work->findChild<LoadingWd*>());
        QVERIFY(!child("exportBtn")->isEnabled());
        // Calls the slot directly, past the disabled button, to prove that the slot refuses by
        // itself. The overlay check and the folder listing then look for traces of an export.
        page()->onExportBtnClicked();
        QVERIFY(!m_work->findChild<LoadingWd*>());
        QCOMPARE(folder.entryList(QDir::Files), QStringList{QStringLiteral("gradient.png")});
        leave();
    }

    // The local cut-out uploads nothing: its overlay never counts an upload.
    void localCutOutShowsNoUpload()
    {
        enterWorkspace(RemoveBg::General);
        m_work->show();
        // Watches the whole run from opening to result, so the count of 1 below also rules out a
        // second overlay appearing in between.
        OverlayWatch overlays;
        QVERIFY(openAndCutOut(writePicture("local.png", true)));
        QCOMPARE(overlays.shown, 1);
        QVERIFY2(!overlays.firstTexts.first().contains(QStringLiteral("Uploading")),
                 qPrintable(overlays.firstTexts.first()));
        QVERIFY2(overlays.firstTexts.first().contains(QStringLiteral("several minutes")),
                 qPrintable(overlays.firstTexts.first()));
        leave();
    }

    void modeTwoShowsTheWebResult()
    {
        enterWorkspace(RemoveBg::General);
        m_work->show();
        QVERIFY(openAndCutOut(writePicture("web.png", true)));
        QVERIFY(!slot("NORMAL").isEmpty());
        QVERIFY(slot("PRO").isEmpty());
        clickMode("proBtn");
        QVERIFY(m_services.waitForRequests(QString::fromLatin1(kBria), 1, kStepWaitMs));
        QTRY_VERIFY_WITH_TIMEOUT(!slot("PRO").isEmpty() && !overlayShown(), kStepWaitMs);
        // The PRO property may be set before the board has loaded the picture, so the board is
        // waited for separately.
        QTRY_VERIFY(resultBoard()->editImage());
        // Takes a copy, which stays valid even if the board replaces its picture.
        const QImage result = *resultBoard()->editImage();
        QCOMPARE(result.size(), QSize(240, 180));
        // The corner lies far outside the ellipse, so alpha 0 shows that the background was
        // removed and not just repainted.
        QCOMPARE(qAlpha(result.pixel(2, 2)), 0);
        // A General picture must go to one web service only; signatureGoesToDeepAi checks the
        // opposite choice.
        QVERIFY(m_services.requests(QString::fromLatin1(kDeepAi)).isEmpty());
        QTRY_VERIFY(child("exportBtn")->isEnabled());
        leave();
    }

    // The category decides the web service: for Signature the request has to arrive at the DeepAI
    // path and none at the other.
    void signatureGoesToDeepAi()
    {
        enterWorkspace(RemoveBg::Signature);
        m_work->show();
        QVERIFY(openAndCutOut(writePicture("signature.png", true)));
        clickMode("proBtn");
        QVERIFY(m_services.waitForRequests(QString::fromLatin1(kDeepAi), 1, kStepWaitMs));
        QTRY_VERIFY_WITH_TIMEOUT(!slot("PRO").isEmpty() && !overlayShown(), kStepWaitMs);
        QVERIFY(m_services.requests(QString::fromLatin1(kBria)).isEmpty());
        leave();
    }

    void rateLimitRefreshesTheKeysAndSubmitsAgain()
    {
        enterWorkspace(RemoveBg::General);
        m_work->show();
        QVERIFY(openAndCutOut(writePicture("limited.png", true)));
        // Set after the local cut-out and before the click, so the failure meets the first web
        // request.
        QVERIFY(m_services.fail(QString::fromLatin1(kBria), 429));
        FailureDialogs dialogs;
        clickMode("proBtn");
        QVERIFY(m_services.waitForRequests(QString::fromLatin1(kKeys), 1, kStepWaitMs));
        // Expected order: the first request gets 429, the keys are fetched, the second request
        // succeeds. The first one counts too, hence 2.
        QVERIFY(m_services.waitForRequests(QString::fromLatin1(kBria), 2, kStepWaitMs));
        QTRY_VERIFY_WITH_TIMEOUT(!slot("PRO").isEmpty() && !overlayShown(), kStepWaitMs);
        // A failure cured by sending again stays silent: no dialog for the user and no error
        // record.
        QVERIFY(dialogs.shown.isEmpty());
        QVERIFY(m_services.requests(QString::fromLatin1(kRecords)).isEmpty());
        leave();
    }

    void refusedKeyIsFetchedAgainOnce_data()
    {
        // The number of 401 answers given before the service accepts a request. With 1 the second
        // request succeeds; with 2 both are refused and the failure has to be shown.
        QTest::addColumn<int>("refusals");
        QTest::addColumn<bool>("succeeds");
        QTest::newRow("stale key") << 1 << true;
        QTest::newRow("refused twice") << 2 << false;
    }

    // A 401 of the web cut-out fetches the keys once and sends again; a
    // second 401 is shown.
    void refusedKeyIsFetchedAgainOnce()
    {
        QFETCH(int, refusals);
        QFETCH(bool, succeeds);
        enterWorkspace(RemoveBg::General);
        m_work->show();
        // A picture of its own per row: a cut-out of the same picture is not sent again.
        QVERIFY(openAndCutOut(writePicture(QStringLiteral("refused%1.png").arg(refusals), true, QSize(240 + 8 * refusals, 180))));
        QVERIFY(m_services.fail(QString::fromLatin1(kBria), 401, 0, refusals));
        FailureDialogs dialogs;
        clickMode("proBtn");
        QVERIFY(m_services.waitForRequests(QString::fromLatin1(kKeys), 1, kStepWaitMs));
        QVERIFY(m_services.waitForRequests(QString::fromLatin1(kBria), 2, kStepWaitMs));
        if (succeeds) {
            QTRY_VERIFY(!slot("PRO").isEmpty() && !overlayShown());
            QVERIFY(dialogs.shown.isEmpty());
        } else {
            // Exactly one dialog is expected, although two requests were refused.
            QTRY_COMPARE(dialogs.shown.size(), 1);
            QVERIFY(slot("PRO").isEmpty());
            // The picture's Mode I result stays on the board, and can be exported.
            QVERIFY(!slot("NORMAL").isEmpty());
            QVERIFY(child("exportBtn")->isEnabled());
            // The failure's record goes out before the dialog is closed.
            QVERIFY(m_services.waitForRequests(QString::fromLatin1(kRecords), 1, kStepWaitMs));
            dialogs.last()->close();
            QTRY_VERIFY(dialogs.last() == nullptr || !dialogs.last()->isVisible());
        }
        // Counted once the outcome is known: in both rows one key fetch and two cut-out requests,
        // so a second fetch or a third attempt would fail here.
        QCOMPARE(m_services.requests(QString::fromLatin1(kKeys)).size(), 1);
        QCOMPARE(m_services.requests(QString::fromLatin1(kBria)).size(), 2);
        leave();
    }

    // Signed out, Mode II says an account is needed and opens the Login
    // window; nothing is sent before the login, and the cut-out goes out by
    // itself after it.
    void webCutOutWaitsForALogin()
    {
        enterWorkspace(RemoveBg::General);
        m_work->show();
        QVERIFY(openAndCutOut(writePicture("signedout.png", true)));
        Config::instance()->setAutoLogin(false);
        m_processor->setServiceKey(QStringLiteral("loaded"));
        bgtest::ToastCatcher toasts;
        // Starts at -1 so that a callback that never ran cannot pass for "nothing was sent", which
        // is 0.
        int sentBeforeLogin = -1;
        // The callback runs when the Login window is answered and notes how many requests had gone
        // out by then.
        bgtest::LoginAnswer login([&]() {
            sentBeforeLogin = m_services.requests(QString::fromLatin1(kBria)).size();
        });
        clickMode("proBtn");
        // Compared without waiting, because the Login window opens and is answered within the
        // click itself.
        QCOMPARE(login.windows, 1);
        QCOMPARE(sentBeforeLogin, 0);
        QVERIFY(toasts.texts.contains(QStringLiteral("Mode II needs an account: please log in to continue.")));
        QVERIFY(m_services.waitForRequests(QString::fromLatin1(kBria), 1, kStepWaitMs));
        QTRY_VERIFY(!slot("PRO").isEmpty() && !overlayShown());
        // The mode switch must have followed to the web setting too, not just the result.
        QCOMPARE(page()->findChild<Ai_recognition_wd*>()->getApiType(), int(Ai_recognition_wd::API_TYPE_CLIP));
        leave();
    }

    // Closing the Login window without logging in keeps Mode I and sends nothing.
    void webCutOutWithoutLoginSendsNothing()
    {
        enterWorkspace(RemoveBg::General);
        m_work->show();
        QVERIFY(openAndCutOut(writePicture("stayout.png", true)));
        Config::instance()->setAutoLogin(false);
        const QString local = slot("NORMAL");
        bgtest::LoginAnswer closeWithoutLogin({}, false);
        clickMode("proBtn");
        QCOMPARE(page()->findChild<Ai_recognition_wd*>()->getApiType(), int(Ai_recognition_wd::API_TYPE_GENERAL));
        QVERIFY(!overlayShown());
        QCOMPARE(slot("NORMAL"), local);
        // A request that must not come cannot be waited for, so a short pause gives a delayed one
        // time to show up.
        QTest::qWait(200);
        QVERIFY(m_services.requests(QString::fromLatin1(kBria)).isEmpty());
        leave();
    }

    // A Mode I failure offers Retry, which hands the picture to the web.
    void localFailureOffersRetry()
    {
        enterWorkspace(RemoveBg::General);
        m_work->show();
        QVERIFY(openAndCutOut(writePicture("retry.png", true)));
        FailureDialogs dialogs;
        // Hands the page a failed result directly: error 500, no picture paths and the tagged
        // text, under the page's current callback id. The local library would not fail on demand.
        page()->DecidingImageMattingResult(500, QString(), kTagged, QString(), page()->currentCallbackId());
        QTRY_VERIFY(qobject_cast<QuestionDialog*>(dialogs.last()));
        auto* question = qobject_cast<QuestionDialog*>(dialogs.last());
        QVERIFY2(dialogs.texts.last().contains(QStringLiteral("try again")), qPrintable(dialogs.texts.last()));
        QCOMPARE(question->findChild<QPushButton*>(QStringLiteral("yesBtn"))->text(), QStringLiteral("Retry"));
        QCOMPARE(question->findChild<QPushButton*>(QStringLiteral("cancelBtn"))->text(), QStringLiteral("Report"));
        // The record is already sent before either button is pressed.
        QVERIFY(m_services.waitForRequests(QString::fromLatin1(kRecords), 1, kStepWaitMs));
        const QJsonObject record = bodyOf(m_services.requests(QString::fromLatin1(kRecords)).first());
        QCOMPARE(record.value(QStringLiteral("errorCode")).toString(), QStringLiteral("500"));
        QCOMPARE(record.value(QStringLiteral("ossUrl")).toString(), QStringLiteral("http://oss/a.png"));
        QCOMPARE(record.value(QStringLiteral("errorMessage")).toString(), QStringLiteral("Internal Server Error"));

        // Retry has to send the picture to the web service, so a request there proves that it was
        // not simply run locally again.
        QTest::mouseClick(question->findChild<QPushButton*>(QStringLiteral("yesBtn")), Qt::LeftButton);
        QVERIFY(m_services.waitForRequests(QString::fromLatin1(kBria), 1, kStepWaitMs));
        QTRY_VERIFY_WITH_TIMEOUT(!slot("PRO").isEmpty() && !overlayShown(), kStepWaitMs);
        QCOMPARE(subPage(), QStringLiteral("page_removeBgWorking"));
        leave();
    }

    // A web failure of a picture without any result: Report only; signed in
    // it sends the record with the account and starts over.
    void webFailureReportedSignedIn()
    {
        // Signed in from the start, so pressing Report can send at once without a Login window.
        StdUserCenterMgr::getInstance()->setOnline(true);
        Config::instance()->setRememberLoginAccount(QStringLiteral("user@example.com"));
        enterWorkspace(RemoveBg::General);
        m_work->show();
        // The picture dropped after an earlier one has none of its results.
        QVERIFY(openAndCutOut(writePicture("earlier.png", true)));
        QVERIFY(!slot("NORMAL").isEmpty());
        FailureDialogs dialogs;
        bgtest::ToastCatcher toasts;
        emit page()->homePage()->singleHomePage()->sOpenSingleFile(writePicture("nothing.png", false), false);
        // This first dialog belongs to the local failure of the plain picture. It leaves the page
        // with no result, which is the state the web failure below needs.
        QTRY_VERIFY_WITH_TIMEOUT(dialogs.shown.size() == 1, kStepWaitMs);
        QVERIFY(slot("NORMAL").isEmpty());
        QVERIFY(m_services.waitForRequests(QString::fromLatin1(kRecords), 1, kStepWaitMs));
        // Drops the record of the local failure, so that the counts of 1 and 2 below concern the
        // web failure alone.
        QVERIFY(m_services.reset());

        QVERIFY(m_services.fail(QString::fromLatin1(kBria), 500, 0, 0));
        clickMode("proBtn");
        QTRY_VERIFY_WITH_TIMEOUT(dialogs.shown.size() == 2, kStepWaitMs);
        auto* message = qobject_cast<MessageDialog*>(dialogs.last());
        QVERIFY(message);
        QVERIFY2(dialogs.texts.last().contains(QStringLiteral("send the error information")),
                 qPrintable(dialogs.texts.last()));
        auto* report = message->findChild<QPushButton*>(QStringLiteral("okBtn"));
        QCOMPARE(report->text(), QStringLiteral("Report"));
        QVERIFY(m_services.waitForRequests(QString::fromLatin1(kRecords), 1, kStepWaitMs));
        // Even signed in, the record sent by itself carries no email; only pressing Report adds
        // the account.
        QVERIFY(!bodyOf(m_services.requests(QString::fromLatin1(kRecords)).first()).contains(QStringLiteral("email")));

        QTest::mouseClick(report, Qt::LeftButton);
        QVERIFY(m_services.waitForRequests(QString::fromLatin1(kRecords), 2, kStepWaitMs));
        const QJsonObject record = bodyOf(m_services.requests(QString::fromLatin1(kRecords)).at(1));
        QCOMPARE(m_services.requests(QString::fromLatin1(kRecords)).size(), 2);
        QCOMPARE(record.value(QStringLiteral("email")).toString(), QStringLiteral("user@example.com"));
        // The default of -1 tells a missing id from a real id of 0, which toInt() alone would also
        // return for a missing value.
        QCOMPARE(record.value(QStringLiteral("id")).toInt(-1), 0);
        QVERIFY(!record.value(QStringLiteral("errorCode")).toString().isEmpty());
        QTRY_VERIFY(dialogs.last() == nullptr || !dialogs.last()->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(toasts.texts.contains(
                                     QStringLiteral("Submission successful. We have received your feedback.")),
                                 kStepWaitMs);
        // After a report in single mode the page goes back to the start screen;
        // batchReportWaitsForALogin checks that batch mode does not.
        QTRY_COMPARE(subPage(), QStringLiteral("imageBgRemoveHomePage"));
        leave();
    }

    // Signed out, Report asks for a login first and says once that Report
    // must be pressed again; signed in it sends, and an empty text sends nothing.
    void batchReportWaitsForALogin()
    {
        enterWorkspace(RemoveBg::General);
        page()->setSingleMode(false);
        Config::instance()->setRememberLoginAccount(QStringLiteral("user@example.com"));
        bgtest::ToastCatcher toasts;
        int loginWindows = 0;
        QTimer loginPoller;
        // The lambda refers to loginWindows, which is declared before the timer and so outlives
        // it. The window is matched by class name, without needing its header.
        connect(&loginPoller, &QTimer::timeout, this, [&loginWindows]() {
            for (QWidget* window : QApplication::topLevelWidgets()) {
                if (!window->isVisible() || !window->inherits("LoginWindow"))
                    continue;
                ++loginWindows;
                // The login is announced before the window closes, so the page sees a success and
                // not a cancelled login. Closing hides the window, which keeps the next round from
                // counting it again.
                StdUserCenterMgr::getInstance()->sendSigLoginSuccessful(QStringLiteral("user@example.com"));
                window->close();
            }
        });
        loginPoller.start(10);

        // The Login window is handled inside this call, so the count can be compared directly
        // after it.
        page()->onBatchReport(kTagged);
        QCOMPARE(loginWindows, 1);
        const QString again = QStringLiteral("You have successfully logged in, please click the report button again.");
        QTRY_COMPARE(toasts.texts.count(again), 1);
        // A second login announcement must not repeat the hint: the page listens for one login per
        // report request.
        StdUserCenterMgr::getInstance()->sendSigLoginSuccessful(QStringLiteral("user@example.com"));
        QTest::qWait(50);
        QCOMPARE(toasts.texts.count(again), 1);
        // Logging in alone sends nothing; the record goes out only when the report is asked for
        // again.
        QVERIFY(m_services.requests(QString::fromLatin1(kRecords)).isEmpty());

        page()->onBatchReport(kTagged);
        QVERIFY(m_services.waitForRequests(QString::fromLatin1(kRecords), 1, kStepWaitMs));
        QTRY_VERIFY(toasts.texts.contains(QStringLiteral("Submission successful. We have received your feedback.")));
        QTest::qWait(80);
        // The report must leave batch mode as it is. The pause before gives a delayed reset time
        // to happen.
        QVERIFY(!page()->isSingleMode());

        // Emptied so that the last check covers only the call with an empty text, which must bring
        // neither a request nor a toast.
        toasts.texts.clear();
        page()->onBatchReport(QString());
        QTest::qWait(100);
        QCOMPARE(m_services.requests(QString::fromLatin1(kRecords)).size(), 1);
        QVERIFY(toasts.texts.isEmpty());
        leave();
    }

    void failedReportIsNotCalledASuccess()
    {
        StdUserCenterMgr::getInstance()->setOnline(true);
        enterWorkspace(RemoveBg::General);
        bgtest::ToastCatcher toasts;
        QVERIFY(m_services.fail(QString::fromLatin1(kRecords), 500, 0, 0));
        page()->onBatchReport(kTagged);
        QTRY_VERIFY_WITH_TIMEOUT(!toasts.texts.isEmpty(), kStepWaitMs);
        // Looks at the first toast, so a success message shown ahead of the failure would be
        // caught as well.
        QVERIFY2(toasts.texts.first().startsWith(QStringLiteral("Submission failed.")), qPrintable(toasts.texts.first()));
        leave();
    }

    void noDialogInBatchModeOrOnTheStartScreen()
    {
        enterWorkspace(RemoveBg::General);
        FailureDialogs dialogs;
        // Case one: single mode, but still on the start screen, as no picture has been opened.
        // Case two below is a failed result in batch mode.
        page()->showNetworkError(500, kTagged, false, 0);
        page()->setSingleMode(false);
        child<QStackedWidget>("stackedWidget")->setCurrentIndex(0);
        page()->DecidingImageMattingResult(500, QString(), kTagged, QStringLiteral("/tmp/x.png"), 7);
        // Silent for the user but not unreported: the failure still has to produce a record.
        QVERIFY(m_services.waitForRequests(QString::fromLatin1(kRecords), 1, kStepWaitMs));
        // Gives the watcher, which looks every 10 ms, about five more rounds to find a dialog.
        QTest::qWait(50);
        QVERIFY(dialogs.shown.isEmpty());
        leave();
    }

    void importFileSizeLimits_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<bool>("refused");
        // Taken from the category's limits rather than written out, so the two rows always sit
        // right at the border: the limit itself is accepted, one byte more is not.
        const qint64 limit = RemoveBg::limitsFor(RemoveBg::General).maxFileSize;
        QTest::newRow("exactly the limit") << limit << false;
        QTest::newRow("one byte more") << limit + 1 << true;
    }

    void importFileSizeLimits()
    {
        QFETCH(qint64, bytes);
        QFETCH(bool, refused);
        enterWorkspace(RemoveBg::General);
        const QString path = writePaddedPicture(QStringLiteral("padded_%1.png").arg(bytes), bytes);
        QVERIFY(!path.isEmpty());
        bgtest::ToastCatcher toasts;
        QSignalSpy stubb(page(), &ImageBgRemoveWorkingPage::sStubbComplete);
        emit page()->homePage()->singleHomePage()->sOpenSingleFile(path, false);
        if (refused) {
            // Checked without waiting, so the refusal and its -1 must be signalled before the open
            // returns.
            QCOMPARE(stubb.count(), 1);
            QCOMPARE(stubb.first().first().toInt(), -1);
            QTRY_VERIFY(!toasts.texts.isEmpty());
            QCOMPARE(toasts.texts.first(), QStringLiteral("The image file is up to 40 MB."));
            QCOMPARE(subPage(), QStringLiteral("imageBgRemoveHomePage"));
        } else {
            QCOMPARE(subPage(), QStringLiteral("page_removeBgWorking"));
            // The accepted picture is really processed, so the test waits for the end before it
            // deletes the file and leaves.
            QVERIFY(QTest::qWaitFor([]() { return !RunningState::instance()->bgRemoveProcessing; }, kStepWaitMs));
            QVERIFY(!toasts.texts.contains(QStringLiteral("The image file is up to 40 MB.")));
        }
        QFile::remove(path);
        leave();
    }

    void damagedPictureIsAnInvalidFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        // Only the file name claims PNG; the content lacks even the signature.
        QTest::newRow("garbled PNG") << "garbled.png" << QByteArray(4096, 'x');
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        QImage photo(240, 180, QImage::Format_RGB32);
        photo.fill(QColor(200, 60, 40));
        photo.save(&buffer, "JPEG");
        // Keeping two thirds leaves the JPEG header with its 240 x 180 size intact, while the end
        // of the image data is missing. Reading the size alone therefore does not reveal the
        // damage.
        QTest::newRow("JPEG cut short") << "cut.jpg" << jpeg.left(jpeg.size() * 2 / 3);
    }

    // A damaged file is refused as one, not as a picture of the wrong size,
    // and a JPEG cut short is not shown with its missing part grey.
    void damagedPictureIsAnInvalidFile()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        enterWorkspace(RemoveBg::General);
        const QString path = m_env.path() + QLatin1Char('/') + name;
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        // Closing writes out what is still buffered, so the page reads the complete test file.
        file.close();
        bgtest::ToastCatcher toasts;
        QSignalSpy stubb(page(), &ImageBgRemoveWorkingPage::sStubbComplete);
        QSignalSpy sent(page(), &ImageBgRemoveWorkingPage::sRemoveBgFile);
        page()->onOpenFile(path, false);
        QCOMPARE(stubb.count(), 1);
        QTRY_VERIFY(!toasts.texts.isEmpty());
        QCOMPARE(toasts.texts.first(), QStringLiteral("Invalid file."));
        // The damaged picture must be stopped before the cut-out: the page never hands it on.
        QCOMPARE(sent.count(), 0);
        leave();
    }

    // Without a cut-out only the size of the file decides the early overlay.
    void earlyOverlayAboveFourMiB_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<bool>("overlay");
        // 4 MiB is 4 x 1024 x 1024 = 4194304 bytes. Exactly that size shows no overlay, one byte
        // more does.
        QTest::newRow("4194304") << qint64(4194304) << false;
        QTest::newRow("4194305") << qint64(4194305) << true;
    }

    void earlyOverlayAboveFourMiB()
    {
        QFETCH(qint64, bytes);
        QFETCH(bool, overlay);
        // This category runs no cut-out, so an overlay seen here cannot come from one.
        enterWorkspace(RemoveBg::GenerateBackground);
        m_work->show();
        const QString path = writePaddedPicture(QStringLiteral("overlay_%1.png").arg(bytes), bytes);
        // The board's load may end it before the open returns.
        OverlayWatch watch;
        emit page()->homePage()->singleHomePage()->sOpenSingleFile(path, false);
        QCOMPARE(subPage(), QStringLiteral("page_removeBgWorking"));
        // Uses the count of Show events, as asking for a visible overlay now could miss one that
        // has already ended.
        QCOMPARE(watch.shown > 0, overlay);
        QTRY_VERIFY_WITH_TIMEOUT(!overlayShown(), kStepWaitMs);
        QFile::remove(path);
        leave();
    }
};

// The class uses Q_OBJECT inside a .cpp file, so the moc output has to be included after it.
WINDOW_TEST_MAIN(TestBgRemoveFailures)

#include "tst_bgremove_failures.moc"
