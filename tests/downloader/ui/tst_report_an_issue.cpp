// The problem report against the local services' report endpoint.
#include "uitestsupport.h"
#include "services_fixture.h"

#include "ui/reportanissue.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace uitest;

// The cases fill in the dialog, press its submit button and compare what the user sees with what
// the local service accepted. The submit button doubles as the progress signal: it is disabled by
// the click and enabled again once the attempt is over.
class TestReportAnIssue : public QObject
{
    Q_OBJECT
public:
    // The parameter is unused, but DOWNLOADER_UI_TEST_MAIN passes the environment to every test
    // class it constructs.
    explicit TestReportAnIssue(ShellTestEnv &) {}

private:
    ServicesFixture m_services;

    QString endpoint() const { return m_services.baseUrl() + QStringLiteral("/feedback/addFeedback"); }

    // Asks the service itself what it has stored, so the checks rest on what arrived and not on
    // what the dialog believes it sent. A reply that is not a JSON array comes back as an empty
    // array.
    QJsonArray acceptedReports()
    {
        QNetworkAccessManager network;
        QScopedPointer<QNetworkReply> reply(network.get(QNetworkRequest(m_services.url(QStringLiteral("/__control/problem-reports")))));
        QSignalSpy finished(reply.data(), &QNetworkReply::finished);
        finished.wait(60000);
        return QJsonDocument::fromJson(reply->readAll()).array();
    }

    // Found by object name, so renaming the widget in the dialog breaks the lookup at run time and
    // not at compile time.
    static QLabel *errorLine(ReportAnIssue &dialog)
    {
        return dialog.findChild<QLabel *>(QStringLiteral("reportAnIssure_errorLabel"));
    }
    static QPushButton *submit(ReportAnIssue &dialog)
    {
        return dialog.findChild<QPushButton *>(QStringLiteral("btnSubmit"));
    }

    // Points the dialog at the local service and gives it a complete report. A case that needs
    // another address or timeout must set it after this call, as failuresEndWithAMessage() does.
    void fill(ReportAnIssue &dialog, const QString &email, const QString &description)
    {
        dialog.setReportUrl(endpoint());
        dialog.setEmail(email);
        dialog.setProductInfo(QStringLiteral("Vantorix"), QStringLiteral("1.0.0"), QStringLiteral("Win"));
        // The "&" and "=" in the address would split a form body if they were sent unescaped.
        dialog.setIssueInfo(404, QStringLiteral("https://www.tiktok.com/@a/video/1?x=1&y=2"), QStringLiteral("MP4"), 1080);
        dialog.findChild<QPlainTextEdit *>(QStringLiteral("questionTextEdit"))->setPlainText(description);
    }

private slots:
    void initTestCase() { QVERIFY2(m_services.start(), qPrintable(m_services.errorString())); }
    // QtTest calls this before each test function and each data row. Cases that expect exactly one
    // report, or none, depend on it.
    void init() { QVERIFY(m_services.reset()); }

    void reportReachesTheServiceIntact()
    {
        ReportAnIssue dialog;
        // Space, "&" and "=" have a meaning in a form body, as has the "+" in the email address,
        // so each must be escaped to arrive unchanged. The 5000 further characters show that a
        // long text is not cut.
        const QString description = QStringLiteral("It broke & stopped = sad") + QString(5000, QLatin1Char('x'));
        fill(dialog, QStringLiteral("me+test@example.org"), description);
        dialog.show();
        QStringList toasts;
        QTimer probe;
        // The toast is up only for a while and may be gone when the button is enabled again, so
        // its texts are collected every 50 ms during the wait. Repeats do no harm, as only
        // contains() is asked.
        connect(&probe, &QTimer::timeout, [&] { toasts << toastTexts(); });
        probe.start(50);
        QTest::mouseClick(submit(dialog), Qt::LeftButton);
        // Checked before the event loop runs again: the button must be off from the click itself,
        // so a second click cannot send the report twice.
        QVERIFY(!submit(dialog)->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(submit(dialog)->isEnabled(), 60000);
        QVERIFY(toasts.contains(QStringLiteral("Success")));
        QVERIFY(errorLine(dialog)->text().isEmpty());

        const QJsonArray reports = acceptedReports();
        QCOMPARE(reports.size(), 1);
        const QJsonObject report = reports.first().toObject();
        QCOMPARE(report.value(QStringLiteral("description")).toString(), description);
        QCOMPARE(report.value(QStringLiteral("email")).toString(), QStringLiteral("me+test@example.org"));
        QCOMPARE(report.value(QStringLiteral("format")).toString(), QStringLiteral("MP4"));
        QCOMPARE(report.value(QStringLiteral("quality")).toString(), QStringLiteral("1080"));
        const QString info = report.value(QStringLiteral("system_info")).toString();
        // The text is compared literally here, spacing included, up to the system version, which
        // differs between machines.
        QVERIFY2(info.startsWith(QStringLiteral("{ \"ErrorCode\": 404, \"Os Version\": \"")), qPrintable(info));
        QVERIFY(info.contains(QStringLiteral("\"Product\": \"Vantorix Win 1.0.0\", \"Url\": \"https://www.tiktok.com/@a/video/1?x=1&y=2\" }")));
        QVERIFY(!info.contains(QStringLiteral("  ")));
        // Parsing proves that the text is valid JSON. QJsonObject returns its keys sorted, so this
        // checks which keys exist and not their order in the text.
        const QStringList keys = QJsonDocument::fromJson(info.toUtf8()).object().keys();
        QCOMPARE(keys, (QStringList{QStringLiteral("ErrorCode"), QStringLiteral("Os Version"), QStringLiteral("Product"),
                                    QStringLiteral("Url")}));
        // The shown facts: six lines.
        const QString shown = dialog.systemInfoText();
        QCOMPARE(shown.split(QLatin1Char('\n')).size(), 6);
        QVERIFY(shown.startsWith(QStringLiteral("Product: Vantorix Win 1.0.0\n")));
        QVERIFY(shown.endsWith(QStringLiteral("Format: MP4\nQuality: 1080")));
    }

    void emptyEmailSendsNothing()
    {
        ReportAnIssue dialog;
        fill(dialog, QString(), QStringLiteral("x"));
        QTest::mouseClick(submit(dialog), Qt::LeftButton);
        QCOMPARE(errorLine(dialog)->text(), QStringLiteral("Email can't be empty."));
        QVERIFY(submit(dialog)->isEnabled());
        // Lets the event loop run, so that a request sent by mistake would reach the service
        // before its log is read.
        QTest::qWait(200);
        QVERIFY(m_services.requests(QStringLiteral("/feedback/addFeedback")).isEmpty());
    }

    // The kind picks the branch in failuresEndWithAMessage(); "none" has no branch of its own and
    // falls to the last else.
    void failuresEndWithAMessage_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("time-out") << "timeout";
        QTest::newRow("not JSON") << "text";
        QTest::newRow("empty reply") << "empty";
        QTest::newRow("no endpoint") << "none";
    }

    void failuresEndWithAMessage()
    {
        QFETCH(QString, kind);
        ReportAnIssue dialog;
        fill(dialog, QStringLiteral("me@example.org"), QStringLiteral("x"));
        // Must stay below the 2000 ms delay of the time-out row: the dialog gives up after 300 ms,
        // long before the service answers.
        dialog.setTransferTimeout(300);
        if (kind == QLatin1String("timeout"))
            QVERIFY(m_services.delay(QStringLiteral("/feedback/addFeedback"), 2000));
        else if (kind == QLatin1String("text"))
            QVERIFY(m_services.fail(QStringLiteral("/feedback/addFeedback"), 200, 0, 1, "<html>gateway</html>"));
        else if (kind == QLatin1String("empty"))
            QVERIFY(m_services.fail(QStringLiteral("/feedback/addFeedback"), 200, 0, 1, QByteArray()));
        else
            dialog.setReportUrl(QString());
        QTest::mouseClick(submit(dialog), Qt::LeftButton);
        // All four kinds end in the same text. The button must then be enabled, so the user can
        // try again.
        QTRY_COMPARE_WITH_TIMEOUT(errorLine(dialog)->text(), QStringLiteral("Network error. Please try again."), 60000);
        QVERIFY(submit(dialog)->isEnabled());
    }

    void refusedReportShowsNothing()
    {
        ReportAnIssue dialog;
        fill(dialog, QStringLiteral("me@example.org"), QStringLiteral("x"));
        // Unlike the "not JSON" row, this reply is well-formed and carries an error code. The
        // dialog then shows neither the network error nor a toast.
        QVERIFY(m_services.fail(QStringLiteral("/feedback/addFeedback"), 200, 0, 1,
                                "{\"code\":{\"error\":\"10001\",\"msg\":\"no\"}}"));
        QTest::mouseClick(submit(dialog), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(submit(dialog)->isEnabled(), 60000);
        QVERIFY(errorLine(dialog)->text().isEmpty());
        QVERIFY(toastTexts().isEmpty());
    }

    // The thanks show over the report for a while; the user closes the
    // report meanwhile, or its row leaves the list and takes it along. The
    // program goes on, and the report can be opened and sent again.
    void leftWhileItsThanksShow_data()
    {
        QTest::addColumn<bool>("rowLeaves");
        QTest::newRow("report closed") << false;
        QTest::newRow("row gone") << true;
    }

    void leftWhileItsThanksShow()
    {
        QFETCH(bool, rowLeaves);
        // The second round shows that a report can be opened and sent again after the first was
        // left early.
        for (int round = 0; round < 2; ++round) {
            // On the heap and without a parent, because the watcher may delete it while exec() is
            // still running. Deleting it takes the report, its child, along.
            auto *row = new QWidget;
            auto *report = new ReportAnIssue(row);
            report->setAttribute(Qt::WA_DeleteOnClose);
            fill(*report, QStringLiteral("me@example.org"), QStringLiteral("round %1").arg(round));
            // Both pointers turn null when their object is deleted, which lets the code below ask
            // who is still alive without touching freed memory.
            QPointer<QWidget> rowAlive(row);
            QPointer<ReportAnIssue> reportAlive(report);
            QTimer watcher;
            bool left = false;
            connect(&watcher, &QTimer::timeout, [&] {
                if (left || !toastTexts().contains(QStringLiteral("Success")))
                    return;
                // Set before acting, so that later ticks, even those during the deletion or the
                // key press, return at once.
                left = true;
                if (rowLeaves)
                    delete rowAlive.data();
                else
                    QTest::keyClick(reportAlive->findChild<QPushButton *>(QStringLiteral("btnClose")), Qt::Key_Space);
            });
            watcher.start(10);
            // exec() blocks, so the click is queued to run inside its event loop. With the report
            // as context, the call is dropped if the report is gone by then.
            QTimer::singleShot(0, report, [report] { QTest::mouseClick(submit(*report), Qt::LeftButton); });
            report->exec();
            // Proves that the thanks were seen and that the leaving took place during them; exec()
            // could also have returned for another reason.
            QTRY_VERIFY_WITH_TIMEOUT(left, 60000);
            QTRY_VERIFY_WITH_TIMEOUT(reportAlive.isNull(), 60000);
            // Without this wait, the next round's watcher could take this round's toast for its
            // own and leave before its report was sent.
            QTRY_VERIFY_WITH_TIMEOUT(toastTexts().isEmpty(), 60000);
            // Frees the row when only the report was closed. If the row is already gone the
            // pointer is null, and deleting null does nothing.
            delete rowAlive.data();
        }
        // Each round's report reached the service once (a report of an
        // earlier case the service held may land meanwhile).
        QStringList sent;
        for (const QJsonValue &report : acceptedReports())
            sent << report.toObject().value(QStringLiteral("description")).toString();
        // The filter drops descriptions from other cases. The exact list then shows that neither
        // round was lost, sent twice or swapped.
        QCOMPARE(sent.filter(QStringLiteral("round ")), (QStringList{QStringLiteral("round 0"), QStringLiteral("round 1")}));
    }

    // Posts directly, without the dialog, to show that the local service does check its input,
    // which gives the other cases their worth.
    void serviceRefusesBadReports()
    {
        QNetworkAccessManager network;
        QNetworkRequest request(m_services.url(QStringLiteral("/feedback/addFeedback")));
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
        // Each body has one defect: the first has valid JSON, "{}", but an empty email; the second
        // has the email "a@b" but a system_info that is not JSON.
        for (const QByteArray &body : {QByteArray("system_info=%7B%7D&email="), QByteArray("system_info=nope&email=a%40b")}) {
            QScopedPointer<QNetworkReply> reply(network.post(request, body));
            QSignalSpy finished(reply.data(), &QNetworkReply::finished);
            QVERIFY(finished.wait(60000));
            const QJsonObject answer = QJsonDocument::fromJson(reply->readAll()).object();
            QVERIFY(answer.value(QStringLiteral("code")).toObject().value(QStringLiteral("error")).toString() != QLatin1String("00000"));
            QVERIFY(!answer.value(QStringLiteral("code")).toObject().value(QStringLiteral("msg")).toString().isEmpty());
        }
        QVERIFY(acceptedReports().isEmpty());
    }
};

DOWNLOADER_UI_TEST_MAIN(TestReportAnIssue)
#include "tst_report_an_issue.moc"
