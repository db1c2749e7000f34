/*
 * Checks two waiting overlays: LoadingWd, whose panel scales with its width, and NewLoadingWd,
 * whose type argument picks a simulated upload, a plain message or real progress. NewLoadingWd
 * takes its delays from static intervals, which init() resets before each test and which must be
 * set before an overlay is built. Slow timers are given an hour and fired by hand, while short
 * ones run by themselves and are polled for. Overlays are inspected through child object names and
 * label texts.
 */
#include "shell/widgets/loadingwd.h"
#include "shell/widgets/newloadingwd.h"

#include "widgets/stdloading.h"

#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

namespace {

QString labelText(const QWidget& overlay, const char* name = "label")
{
    return overlay.findChild<QLabel*>(QLatin1String(name))->text();
}

// Tells whether the child would be visible if the overlay were shown, so it also works for
// overlays that never appear on screen.
bool shown(const QWidget& overlay, const char* name)
{
    return overlay.findChild<QWidget*>(QLatin1String(name))->isVisibleTo(&overlay);
}

// Reads the first radius in the sheet. The -1 for a sheet without one matches no expected value,
// so a missing radius fails the test.
int radiusOf(const QString& sheet)
{
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("border-radius:\\s*(\\d+)px;")).match(sheet);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// Fires a timer of the overlay as if its time had come.
void fire(QTimer* timer)
{
    // A failure here marks the test as failed but returns from this helper only, so the caller
    // carries on.
    QVERIFY(timer);
    // timeout is a private signal that other classes cannot emit, so it is invoked by name. In the
    // same thread this is a direct call: the connected slots have run when it returns, whether or
    // not the timer is active.
    QVERIFY(QMetaObject::invokeMethod(timer, "timeout"));
}

// The trailing space belongs to the text, as the cancel link follows it directly.
const QString kHint = QStringLiteral("If the file is too big, the process will take several minutes. ");
// Only the opening tag, so counting it counts the links.
const QString kAnchor = QStringLiteral("<a href=\"cancel\">");

} // namespace

class TestLoadingOverlays : public QObject
{
    Q_OBJECT
private slots:
    void init();

    void loadingScalesWithWidth_data();
    void loadingScalesWithWidth();
    void loadingRadiusOnceReplacedStays();

    void simulatedUploadEndsAfterFiveTicks();
    void simulatedUploadEndsAtHundred();
    void processingWithBoost();
    void processingWithoutBoost();
    void languageChangeShowsCancelAtOnce();

    void messageTypes_data();
    void messageTypes();
    void realProgress_data();
    void realProgress();
    void processingNotesSwap();
};

// Qt Test calls this before each test function. The intervals are static, so without the reset a
// test that changes them would affect the ones after it.
void TestLoadingOverlays::init()
{
    NewLoadingWd::Intervals fast;
    fast.uploadTick = 60 * 60 * 1000; // ticks are fired by hand
    fast.cancelDelay = 60 * 60 * 1000;
    // Short enough, in milliseconds, for the note to change while a test is polling for it.
    fast.noteSwap = 20;
    fast.boostHideDelay = 1;
    NewLoadingWd::setIntervals(fast);
}

void TestLoadingOverlays::loadingScalesWithWidth_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<QSize>("panel");
    QTest::addColumn<int>("radius");
    QTest::addColumn<int>("spinner");
    // The panel takes 30 percent of the width: 200 gives 60 and 1000 gives 300. The corner radius
    // grows far less, from 12 to 16.
    QTest::newRow("200") << 200 << QSize(60, 24) << 12 << 8;
    QTest::newRow("1000") << 1000 << QSize(300, 124) << 16 << 45;
}

void TestLoadingOverlays::loadingScalesWithWidth()
{
    QFETCH(int, width);
    QFETCH(QSize, panel);
    QFETCH(int, radius);
    QFETCH(int, spinner);
    QWidget page;
    page.resize(1200, 800);
    // The page owns the overlay and deletes it when the page goes out of scope.
    auto* loading = new LoadingWd(&page);
    auto* spin = loading->findChild<StdLoading*>(QStringLiteral("loadingGif"));
    // Checked before anything is shown: the spinner already runs after construction.
    QVERIFY(spin->isRunning());
    QCOMPARE(loading->windowTitle(), QStringLiteral("Loading"));
    loading->setGeometry(0, 0, width, 400);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QWidget* background = loading->findChild<QWidget*>(QStringLiteral("backgroundWd"));
    QCOMPARE(background->maximumSize(), panel);
    QCOMPARE(radiusOf(background->styleSheet()), radius);
    QCOMPARE(spin->maximumSize(), QSize(spinner, spinner));
    // The layout may give the panel less than its maximum size, but never more.
    QVERIFY(background->width() <= panel.width() && background->height() <= panel.height());
}

void TestLoadingOverlays::loadingRadiusOnceReplacedStays()
{
    LoadingWd loading;
    loading.resize(200, 100);
    loading.setAttribute(Qt::WA_DontShowOnScreen);
    loading.show();
    QWidget* background = loading.findChild<QWidget*>(QStringLiteral("backgroundWd"));
    QCOMPARE(radiusOf(background->styleSheet()), 12);
    // A fresh overlay of this width would get a radius of 16. Here the panel's maximum size
    // follows the new width, while the radius set at the first size stays 12.
    loading.resize(1000, 400);
    QCOMPARE(background->maximumSize(), QSize(300, 124));
    QCOMPARE(radiusOf(background->styleSheet()), 12);
}

void TestLoadingOverlays::simulatedUploadEndsAfterFiveTicks()
{
    QWidget page;
    page.resize(800, 600);
    NewLoadingWd overlay(&page, 0, true, QStringLiteral("/tmp/a.png"), QString());
    QCOMPARE(overlay.srcPath(), QStringLiteral("/tmp/a.png"));
    QCOMPARE(labelText(overlay), QStringLiteral("Uploading 0%"));
    // Boost is allowed by the third argument, yet it stays hidden while the upload is running.
    QVERIFY(!shown(overlay, "boostWidget"));
    // Takes the first timer found, so these tests rely on the upload timer being created before
    // the overlay's other ones.
    QTimer* upload = overlay.findChild<QTimer*>();
    int last = 0;
    for (int tick = 1; tick <= 4; ++tick) {
        fire(upload);
        const QString text = labelText(overlay);
        if (!text.startsWith(QLatin1String("Uploading ")))
            break; // reached 100 early: the processing view already shows
        // "Uploading " is ten characters long: "Uploading 40%" leaves "40%", and dropping the last
        // character leaves "40".
        const int percent = text.mid(10).chopped(1).toInt();
        QVERIFY(percent >= last && percent <= 100);
        last = percent;
    }
    // Four ticks may or may not have reached 100. If they have not, the fifth must end the upload
    // whatever the percentage is.
    if (labelText(overlay).startsWith(QLatin1String("Uploading ")))
        fire(upload);
    QCOMPARE(labelText(overlay), kHint);
}

void TestLoadingOverlays::simulatedUploadEndsAtHundred()
{
    // The random steps average 9.5: some runs of five stay below 100, none
    // goes above it. Run many overlays and check both bounds.
    for (int run = 0; run < 30; ++run) {
        NewLoadingWd overlay(nullptr, 0, false, QString(), QString());
        QTimer* upload = overlay.findChild<QTimer*>();
        int ticks = 0;
        while (labelText(overlay).startsWith(QLatin1String("Uploading"))) {
            QVERIFY(labelText(overlay).mid(10).chopped(1).toInt() <= 100);
            fire(upload);
            ++ticks;
        }
        // Holds for both ways out of the loop, by reaching 100 or by using up the fifth tick.
        QVERIFY(ticks <= 5);
    }
}

void TestLoadingOverlays::processingWithBoost()
{
    // Starts from the values init() has set and changes only the cancel delay, so the upload tick
    // stays at an hour and cannot fire by itself.
    NewLoadingWd::Intervals intervals = NewLoadingWd::intervals();
    intervals.cancelDelay = 10;
    NewLoadingWd::setIntervals(intervals);

    NewLoadingWd overlay(nullptr, 0, true, QString(), QString());
    QSignalSpy cancel(&overlay, &NewLoadingWd::sRemoveBgFileCancel);
    QSignalSpy boost(&overlay, &NewLoadingWd::sRemoveBgFileBoost);
    QTimer* upload = overlay.findChild<QTimer*>();
    // Stops as soon as the hint appears, because the number of ticks needed is random.
    for (int i = 0; i < 5 && labelText(overlay) != kHint; ++i)
        fire(upload);
    QCOMPARE(labelText(overlay), kHint);
    QVERIFY(shown(overlay, "boostWidget"));
    QCOMPARE(overlay.findChild<QWidget*>(QStringLiteral("backgroundWd"))->maximumHeight(), 148);

    // Cancel appears after the delay, once only.
    QTRY_VERIFY(labelText(overlay).contains(kAnchor));
    QTimer* cancelTimer = nullptr;
    // The delay of 10 ms set above doubles as the mark that tells the cancel timer from the
    // others.
    for (QTimer* timer : overlay.findChildren<QTimer*>())
        if (timer->interval() == 10)
            cancelTimer = timer;
    // The link is already there, so two further timeouts must not append it again.
    fire(cancelTimer);
    fire(cancelTimer);
    QCOMPARE(labelText(overlay).count(kAnchor), 1);

    // Emits the label's signal in place of a mouse click on the link, which would need the exact
    // position of the text.
    emit overlay.findChild<QLabel*>(QStringLiteral("label"))->linkActivated(QStringLiteral("cancel"));
    QCOMPARE(cancel.count(), 1);

    overlay.findChild<QPushButton*>(QStringLiteral("btn_boost"))->click();
    QCOMPARE(boost.count(), 1);
    // Asking for the boost also stops the cancel timer, so no late timeout can touch the text.
    QVERIFY(!cancelTimer->isActive());
    QCOMPARE(overlay.findChild<QPushButton*>(QStringLiteral("btn_boost"))->text(), QStringLiteral(" Boost Speed"));

    // The owner then switches the boost off.
    overlay.setBoostVisible(false);
    QVERIFY(!shown(overlay, "boostWidget"));
    // The expected text is 16 characters long with its leading and trailing space.
    QCOMPARE(labelText(overlay).left(16), QStringLiteral(" Speeding up... "));
    // The link was showing before the switch and has to survive the change of text.
    QVERIFY(labelText(overlay).contains(kAnchor));
}

void TestLoadingOverlays::processingWithoutBoost()
{
    NewLoadingWd overlay(nullptr, 0, false, QString(), QString());
    QTimer* upload = overlay.findChild<QTimer*>();
    for (int i = 0; i < 5 && labelText(overlay).startsWith(QLatin1String("Uploading")); ++i)
        fire(upload);
    // Polled, since this text may come a moment after the last tick. Without the boost the panel
    // is also lower, 88 px against 148.
    QTRY_VERIFY(labelText(overlay).startsWith(QLatin1String(" Speeding up... ")));
    QVERIFY(!shown(overlay, "boostWidget"));
    QCOMPARE(overlay.findChild<QWidget*>(QStringLiteral("backgroundWd"))->maximumHeight(), 88);
}

void TestLoadingOverlays::languageChangeShowsCancelAtOnce()
{
    NewLoadingWd overlay(nullptr, 0, true, QString(), QString());
    QTimer* upload = overlay.findChild<QTimer*>();
    for (int i = 0; i < 5 && labelText(overlay) != kHint; ++i)
        fire(upload);
    QCOMPARE(labelText(overlay), kHint);
    // The cancel delay is an hour in this test, so the link below can come only from this event.
    // sendEvent returns after the overlay has handled it.
    QEvent change(QEvent::LanguageChange);
    QApplication::sendEvent(&overlay, &change);
    QCOMPARE(labelText(overlay), kHint + QStringLiteral("<a href=\"cancel\"><span style=\" text-decoration: underline; "
                                                       "color:#347efe;\">Cancel</span></a>"));
}

void TestLoadingOverlays::messageTypes_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shownText");
    QTest::addColumn<bool>("labelShown");
    // Type 1 brings its own message, type 2 shows the caller's text. An empty text hides the label
    // so that the spinner stands alone.
    QTest::newRow("upload message") << 1 << "" << "File uploading, please wait." << true;
    QTest::newRow("caller message") << 2 << "Saving 3 files" << "Saving 3 files" << true;
    QTest::newRow("no message") << 2 << "" << "" << false;
}

void TestLoadingOverlays::messageTypes()
{
    QFETCH(int, type);
    QFETCH(QString, text);
    QFETCH(QString, shownText);
    QFETCH(bool, labelShown);
    QWidget page;
    page.resize(800, 600);
    NewLoadingWd overlay(&page, type, true, QString(), text);
    QCOMPARE(labelText(overlay), shownText);
    QCOMPARE(shown(overlay, "label"), labelShown);
    // The boost argument is true here, so its absence comes from the message types themselves.
    QVERIFY(!shown(overlay, "boostWidget"));
    QVERIFY(!shown(overlay, "noteWidget"));
    auto* spinner = overlay.findChild<StdLoading*>();
    QVERIFY(spinner->isRunning());
    QVERIFY(spinner->m_loadingType != Loading_Dot);
    QWidget* background = overlay.findChild<QWidget*>(QStringLiteral("backgroundWd"));
    QVERIFY(background->styleSheet().contains(QLatin1String("rgba(0, 0, 0, 0.8)")));
    page.show();
    overlay.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // Centred on the page.
    QCOMPARE(overlay.geometry().center(), page.rect().center());
}

void TestLoadingOverlays::realProgress_data()
{
    // A percent of -1 means that no progress is reported, which leaves the text the overlay starts
    // with.
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("percent");
    QTest::addColumn<QString>("shownText");
    QTest::newRow("upload 0") << 3 << -1 << "Uploading 0%";
    QTest::newRow("upload 40") << 3 << 40 << "Uploading 40%";
    // At 100 the upload type moves on to "Processing...", while the processing type below keeps
    // its number and shows "Processing 100%".
    QTest::newRow("upload done") << 3 << 100 << "Processing...";
    QTest::newRow("processing 0") << 4 << -1 << "Processing 0%";
    QTest::newRow("processing 55") << 4 << 55 << "Processing 55%";
    QTest::newRow("processing done") << 4 << 100 << "Processing 100%";
}

void TestLoadingOverlays::realProgress()
{
    QFETCH(int, type);
    QFETCH(int, percent);
    QFETCH(QString, shownText);
    NewLoadingWd overlay(nullptr, type, true, QString(), QString());
    if (percent >= 0)
        overlay.onUploadProgress(percent);
    QCOMPARE(labelText(overlay), shownText);
    // Boost is passed as true in each row, yet neither real-progress type offers it.
    QVERIFY(!shown(overlay, "boostWidget"));
}

void TestLoadingOverlays::processingNotesSwap()
{
    NewLoadingWd overlay(nullptr, 4, false, QString(), QString());
    QVERIFY(shown(overlay, "noteWidget"));
    QVERIFY(labelText(overlay, "labNote").startsWith(QLatin1String("Note: Low GPU memory")));
    // The note needs room, so this panel may be 160 px high.
    QCOMPARE(overlay.findChild<QWidget*>(QStringLiteral("backgroundWd"))->maximumHeight(), 160);
    // The overlay swaps the note by its own timer, set to 20 ms in init(), so this waits for the
    // second text without firing anything.
    QTRY_VERIFY(labelText(overlay, "labNote").startsWith(QLatin1String("Note: High memory usage")));
}

QTEST_MAIN(TestLoadingOverlays)
#include "tst_loading_overlays.moc"
