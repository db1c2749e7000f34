#include "shell/windows/windowtestenv.h"
#include "sanitizer_slowdown.h"
#include "workingpage_harness.h"
#include "services_fixture.h"
#include "login_answer.h"
#include "usage_events.h"

#include "backends/cbriaapi.h"
#include "bgremove/bgremoveglobals.h"
#include "bgremove/single_remove_bg_home_page.h"
#include "bgremove/imagebgremovehomepage.h"
#include "cutout_panels/ai_recognition_wd.h"
#include "cutout_panels/image_bg_edit_wd.h"
#include "dialogs/messagedialog.h"
#include "shell/settings/runningstate.h"
#include "shell/settings/storagepath.h"
#include "shell/widgets/newloadingwd.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QScopedPointer>
#include <QSignalSpy>
#include <QtTest>

namespace {
const char kKeys[] = "/v1/tarnello/api/encryptionKey";
}

// The working page's decision on cut-out results, driven through its slots
// with chosen request ids and result codes. The test plays the cut-out
// worker: the page's requests are recorded, never run, and the test gives
// each the id the worker would.
class TestWorkingPageDecision : public QObject, protected bgtest::WorkingPageHarness
{
    Q_OBJECT
public:
    explicit TestWorkingPageDecision(ShellTestEnv& env)
        : m_env(env)
    {
    }

private:
    ShellTestEnv& m_env;
    ServicesFixture m_services;
    QString m_picture;
    QImage m_cutout;
    QScopedPointer<QSignalSpy> m_requests;

    QString slot(const char* name) const { return child("board_wd")->property(name).toString(); }
    Ai_recognition_wd* ai() const { return child<Image_bg_edit_wd>("bg_edit_wd")->getAiWd(); }
    bool processing() const { return RunningState::instance()->bgRemoveProcessing; }
    bool overlayShown() const
    {
        for (NewLoadingWd* overlay : m_work->findChildren<NewLoadingWd*>()) {
            if (overlay->isVisible())
                return true;
        }
        return false;
    }
    QString lastRequestPath() const { return m_requests->isEmpty() ? QString() : m_requests->last().at(0).toString(); }
    bool lastRequestIsWeb() const { return !m_requests->isEmpty() && m_requests->last().at(1).toBool(); }

    // Opens the picture as the start screen does; the worker would answer
    // the page's local request with id.
    QString openWithLocalJob(int id)
    {
        m_requests->clear();
        emit page()->homePage()->singleHomePage()->sOpenSingleFile(m_picture, false);
        if (m_requests->count() != 1 || lastRequestIsWeb())
            return QString();
        page()->setCurrentCallbackId(id);
        page()->appendCallbackId(id);
        return lastRequestPath();
    }

    // The worker's answer to a web request: its id, and the request object
    // registered under the processed path.
    // The id of the request as the worker gives it: the client's own when there is one.
    int startWebJob(int id, const QString& path, CPublicApi* request)
    {
        if (request) {
            id = request->createRequestId(path);
            page()->addApiRequest(path, request);
        }
        page()->setCurrentCallbackId(id);
        return id;
    }

    // A cut-out result file named as the local library names it.
    QString resultFile(const QString& work, const QString& tag)
    {
        const QString path = StoragePath::instance()->cachePath() + QFileInfo(work).completeBaseName()
                             + QStringLiteral("_matting_") + tag + QStringLiteral(".png");
        return m_cutout.save(path) ? path : QString();
    }

    bool resultBoardShows(const QString& file)
    {
        return QTest::qWaitFor([&]() { return resultBoard() && resultBoard()->editPath() == file; }, kStepWaitMs);
    }

    void closeDialogs()
    {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (auto* dialog = qobject_cast<QDialog*>(window); dialog && dialog->isVisible())
                dialog->reject();
        }
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(m_services.start(), qPrintable(m_services.errorString()));
        UsageEvents(m_services).enable();
        QVERIFY(openWindows());
        m_processor->setBriaApiToken(QStringLiteral("local-bria-token"));
        // The test plays the cut-out worker.
        QVERIFY(disconnect(page(), &ImageBgRemoveWorkingPage::sRemoveBgFile, nullptr, nullptr));
        m_requests.reset(new QSignalSpy(page(), &ImageBgRemoveWorkingPage::sRemoveBgFile));

        QImage picture(240, 180, QImage::Format_RGB32);
        picture.fill(QColor(200, 220, 240));
        QPainter painter(&picture);
        painter.setBrush(QColor(200, 60, 40));
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(QPoint(120, 90), 50, 60);
        painter.end();
        m_picture = m_env.path() + QStringLiteral("/decided.png");
        QVERIFY(picture.save(m_picture));
        m_cutout = QImage(240, 180, QImage::Format_ARGB32);
        m_cutout.fill(Qt::transparent);
        QPainter cut(&m_cutout);
        cut.setBrush(QColor(200, 60, 40));
        cut.setPen(Qt::NoPen);
        cut.drawEllipse(QPoint(120, 90), 50, 60);
        cut.end();
        enterWorkspace(RemoveBg::General);
    }

    void cleanupTestCase()
    {
        m_requests.reset();
        closeWindows();
        m_services.stop();
    }

    void cleanup()
    {
        closeDialogs();
        RunningState::instance()->bgRemoveUnsaved = false;
        RunningState::instance()->bgRemoveProcessing = false;
        g_refineLevel = 0;
        page()->resetPage();
        enterWorkspace(RemoveBg::General);
        QVERIFY(m_services.reset());
    }

    void resultOfAnotherRequestChangesNothing_data()
    {
        QTest::addColumn<int>("other");
        QTest::newRow("earlier local request") << 19;
        QTest::newRow("later local request") << 21;
        QTest::newRow("web request") << -4;
    }

    // In single mode only the current request's result counts.
    void resultOfAnotherRequestChangesNothing()
    {
        QFETCH(int, other);
        const QString work = openWithLocalJob(20);
        QVERIFY(!work.isEmpty());
        QVERIFY(processing());
        QVERIFY(overlayShown());

        page()->onGetImageMattingResult(other, 0, resultFile(work, QString::number(other)), QString());
        QVERIFY(processing());
        QVERIFY(overlayShown());
        QCOMPARE(slot("NORMAL"), QString());

        const QString current = resultFile(work, QStringLiteral("20"));
        page()->onGetImageMattingResult(20, 0, current, QString());
        QVERIFY(!processing());
        QCOMPARE(slot("NORMAL"), current);
        QVERIFY(resultBoardShows(current));
        QTRY_VERIFY(!overlayShown());
    }

    void cancelAtTheIdLimits_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("event");
        // Only ids 2 to 946656000 are local jobs; 1 is recorded but is not one.
        QTest::newRow("0") << 0 << "canva_cancel_cutout_clipdrop";
        QTest::newRow("1") << 1 << "canva_cancel_cutout_clipdrop";
        QTest::newRow("946656000") << 946656000 << "canva_cancel_cutout_ali";
        QTest::newRow("946656001") << 946656001 << "canva_cancel_cutout_clipdrop";
    }

    // Cancel shows the source as the result, with no mode checked, and the
    // cancelled job's late result does not replace it.
    void cancelAtTheIdLimits()
    {
        QFETCH(int, id);
        QFETCH(QString, event);
        const QString work = openWithLocalJob(id);
        QVERIFY(!work.isEmpty());
        UsageEvents(m_services).take();

        page()->onRemoveBgFileCancel();
        QVERIFY(!processing());
        QCOMPARE(ai()->getApiType(), 0);
        QVERIFY(resultBoardShows(work));
        QCOMPARE(slot("NORMAL"), QString());
        QCOMPARE(slot("PRO"), QString());
        const QStringList events = UsageEvents(m_services).take();
        QVERIFY2(events.contains(event), qPrintable(events.join(QLatin1Char(' '))));

        page()->onGetImageMattingResult(id, 0, resultFile(work, QStringLiteral("late")), QString());
        QCOMPARE(slot("NORMAL"), QString());
        QCOMPARE(resultBoard()->editPath(), work);
        QCOMPARE(ai()->getApiType(), 0);
        QCOMPARE(m_requests->count(), 1);
    }

    // Boost hands the running local job to the web service; the web result
    // is shown and the local one, arriving later, is dropped.
    void boostDropsTheLateLocalResult()
    {
        const QString work = openWithLocalJob(30);
        QVERIFY(!work.isEmpty());
        page()->onRemoveBgFileBoost();
        QCOMPARE(m_requests->count(), 2);
        QCOMPARE(lastRequestPath(), work);
        QVERIFY(lastRequestIsWeb());
        QCOMPARE(ai()->getApiType(), int(Ai_recognition_wd::API_TYPE_CLIP));
        QCOMPARE(g_refineLevel, 1);

        CBriaApi request(m_services.baseUrl());
        const int id = startWebJob(-7, work, &request);
        const QString web = resultFile(work, QStringLiteral("web"));
        page()->DecidingImageMattingResult(0, web, QString(), work, id);
        QVERIFY(!processing());
        QCOMPARE(slot("PRO"), web);
        QVERIFY(resultBoardShows(web));

        page()->onGetImageMattingResult(30, 0, resultFile(work, QStringLiteral("30")), QString());
        QCOMPARE(slot("NORMAL"), QString());
        QCOMPARE(slot("PRO"), web);
        QCOMPARE(resultBoard()->editPath(), web);
        QVERIFY(!processing());
    }

    // Signed out, Boost asks for a login first; the web request follows it.
    void boostWaitsForALogin()
    {
        const QString work = openWithLocalJob(33);
        QVERIFY(!work.isEmpty());
        Config::instance()->setAutoLogin(false);
        m_processor->setServiceKey(QStringLiteral("loaded"));
        int sentBeforeLogin = -1;
        bgtest::LoginAnswer login([&]() { sentBeforeLogin = m_requests->count(); });
        page()->onRemoveBgFileBoost();
        QCOMPARE(login.windows, 1);
        QCOMPARE(sentBeforeLogin, 1);
        QCOMPARE(m_requests->count(), 2);
        QCOMPARE(lastRequestPath(), work);
        QVERIFY(lastRequestIsWeb());
        QCOMPARE(ai()->getApiType(), int(Ai_recognition_wd::API_TYPE_CLIP));
    }

    void webResultNeedsItsRequest_data()
    {
        QTest::addColumn<bool>("registered");
        QTest::newRow("registered") << true;
        QTest::newRow("not registered") << false;
    }

    // A Mode II result of a first submission counts only while its request
    // is registered for the processed path.
    void webResultNeedsItsRequest()
    {
        QFETCH(bool, registered);
        const QString work = openWithLocalJob(40);
        QVERIFY(!work.isEmpty());
        page()->onRemoveBgFileBoost();
        CBriaApi request(m_services.baseUrl());
        const int id = startWebJob(-9, work, registered ? &request : nullptr);

        const QString web = resultFile(work, QStringLiteral("web"));
        page()->DecidingImageMattingResult(0, web, QString(), work, id);
        QCOMPARE(processing(), !registered);
        QCOMPARE(slot("PRO"), registered ? web : QString());
        if (registered)
            QVERIFY(resultBoardShows(web));
        QTRY_COMPARE(overlayShown(), !registered);
    }

    // A result that needed no new computation, with the work file as its
    // file, leaves both modes' results as they were.
    void preparedResultKeepsBothModesResults()
    {
        const QString work = openWithLocalJob(50);
        QVERIFY(!work.isEmpty());
        const QString local = resultFile(work, QStringLiteral("50"));
        page()->onGetImageMattingResult(50, 0, local, QString());
        QVERIFY(resultBoardShows(local));

        page()->startProcess(0);
        QVERIFY(lastRequestIsWeb());
        startWebJob(-11, work, nullptr);
        const QString web = resultFile(work, QStringLiteral("web"));
        page()->DecidingImageMattingResult(0, web, QString(), work, -11);
        QCOMPARE(slot("PRO"), web);
        QCOMPARE(slot("NORMAL"), local);

        page()->startProcess(0);
        startWebJob(-12, work, nullptr);
        page()->DecidingImageMattingResult(66666666, work, QString(), work, -12);
        QVERIFY(!processing());
        QCOMPARE(slot("PRO"), web);
        QCOMPARE(slot("NORMAL"), local);
    }

    void rateLimitWithACutPart_data()
    {
        QTest::addColumn<bool>("cutPart");
        QTest::newRow("whole picture") << false;
        QTest::newRow("cut part") << true;
    }

    // A 429 of the web service asks for fresh keys, except for a cut part:
    // that one is reported at once.
    void rateLimitWithACutPart()
    {
        QFETCH(bool, cutPart);
        const QString work = openWithLocalJob(60);
        QVERIFY(!work.isEmpty());
        const QString local = resultFile(work, QStringLiteral("60"));
        page()->onGetImageMattingResult(60, 0, local, QString());
        QVERIFY(resultBoardShows(local));
        QTRY_VERIFY(child("editBtn")->isEnabled());
        if (cutPart)
            page()->onMattingCropBtnClicked();

        page()->startProcess(0);
        const QString sent = lastRequestPath();
        startWebJob(-13, sent, nullptr);
        const int requests = m_requests->count();
        page()->DecidingImageMattingResult(429, QString(), QStringLiteral("Too Many Requests"), sent, -13);

        MessageDialog* reported = nullptr;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (auto* dialog = qobject_cast<MessageDialog*>(window); dialog && dialog->isVisible())
                reported = dialog;
        }
        if (cutPart) {
            QVERIFY(reported);
            QVERIFY(!overlayShown());
            QVERIFY(m_services.requests(QString::fromLatin1(kKeys)).isEmpty());
            QCOMPARE(m_requests->count(), requests);
            page()->onCropCancle();
        } else {
            QVERIFY(!reported);
            // Fresh keys, then the same picture goes to the web again.
            QVERIFY(m_services.waitForRequests(QString::fromLatin1(kKeys), 1, kStepWaitMs));
            QTRY_COMPARE_WITH_TIMEOUT(m_requests->count(), requests + 1, kStepWaitMs);
            QCOMPARE(lastRequestPath(), sent);
            QVERIFY(lastRequestIsWeb());
        }
    }
};

WINDOW_TEST_MAIN(TestWorkingPageDecision)

#include "tst_working_page_decision.moc"
