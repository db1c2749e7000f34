/*
 * Clicks through a live HomePage in a shown window and checks the signals it emits, the request
 * forms it opens, the texts and row layout it shows, and the usage events that reach the service
 * fixture. The cases share one page: initTestCase() builds it and connects its signals to
 * record(), init() drains the usage queue and clears both logs, and cleanup() closes leftover
 * forms. A click is judged twice, first by the recorded signals and then by collectedEvents(),
 * which sends a marker event and waits for it to arrive. A case that leaves a translator installed
 * or an event queued would therefore disturb the ones after it.
 */
#include <QtTest>

#include "analytics/ganalytics.h"
#include "analytics/ganalyticsworker.h"
#include "fake_translator.h"
#include "services_fixture.h"
#include "shell/home/homepage.h"
#include "shell/home/homepageitembtn.h"
#include "shell/home/homepagemainbtn.h"
#include "shell/home/homepagesecondbtn.h"
#include "shell/home/imagenewfunctiondialog.h"

#include <QHBoxLayout>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QPushButton>

namespace {

// Request path by which collectedEvents() picks usage reports out of the fixture's log.
const char kCollect[] = "/mp/collect";
// Must differ from the event names expected by the cases, because collectedEvents() strips it from
// its result.
const char kMarker[] = "test_marker";

// The request's body is itself JSON text held in a string, so it is parsed a second time. Only the
// first entry of "events" is read; if a part is missing or malformed, Qt's JSON defaults turn the
// result into an empty string.
QString eventName(const QJsonObject& request)
{
    const QJsonObject body = QJsonDocument::fromJson(request.value("body").toString().toUtf8()).object();
    return body.value("events").toArray().first().toObject().value("name").toString();
}

// Finds the worker among the children of the GAnalytics singleton, so it can only be called when
// such a child exists.
int queueLength()
{
    return GAnalytics::instance()->findChild<GAnalyticsWorker*>()->queueLength();
}

// What the page announced, with the usage queue length at that moment.
struct Emission
{
    // The name as typed in the connections of initTestCase(); it has to match the "signal" column
    // of the click table letter for letter.
    QString signal;
    // Stays an invalid QVariant for signals without an argument, which equals the QVariant() in
    // the table rows.
    QVariant argument;
    int queuedEvents = 0;
};

} // namespace

class TestHomePage : public QObject
{
    Q_OBJECT
private:
    ServicesFixture m_services;
    // A widget can be a plain member here because QTEST_MAIN creates the application object before
    // the test object.
    QWidget m_window;
    // Child of m_window, created in initTestCase() and deleted in cleanupTestCase(); the cases in
    // between may use it unchecked.
    HomePage* m_page = nullptr;
    QList<Emission> m_emissions;

    // Runs inside the emission, as page and test live in the same thread and the connections are
    // direct. The queue length it reads is thus the one at the instant of the signal, not after
    // the click has been handled.
    void record(const QString& signal, const QVariant& argument = QVariant())
    {
        m_emissions.append({signal, argument, queueLength()});
    }

    QWidget* moreToolContainer() const { return m_page->findChild<QWidget*>("widget_moreToolBtn"); }

    // Searches by the untranslated title, so a button is found in whatever language the page
    // shows. Returns null when there is no match, which initTestCase() uses to poll until the
    // buttons exist.
    QPushButton* moreToolButton(const QString& sourceTitle) const
    {
        for (const HomePage::MoreToolEntry& e : m_page->moreToolEntries()) {
            if (e.sourceTitle == sourceTitle)
                return e.button;
        }
        return nullptr;
    }

    // Like moreToolButton(), matches the source title and returns null for an unknown one.
    HomePageSecondBtn* secondTile(const QString& sourceTitle) const
    {
        for (HomePageSecondBtn* tile : m_page->findChildren<HomePageSecondBtn*>()) {
            if (tile->sourceTitle() == sourceTitle)
                return tile;
        }
        return nullptr;
    }

    // Usage events that reached the collector up to a marker sent now.
    QStringList collectedEvents()
    {
        // The marker is queued behind everything the case caused. Its arrival means the earlier
        // events have arrived too, provided they are delivered in sending order. That makes it
        // possible to show that nothing was sent, without a fixed delay.
        GAnalytics::instance()->sendEvent(QString::fromLatin1(kMarker));
        QStringList names;
        const bool marked = QTest::qWaitFor([&] {
            // The condition runs many times and reads the whole log on each pass; without
            // clearing, names from earlier passes would pile up as duplicates.
            names.clear();
            for (const QJsonObject& request : m_services.requests(kCollect))
                names.append(eventName(request));
            return names.contains(kMarker);
        }, 60000);
        // On a timeout the result is a text no case expects. An empty list would pass as "no
        // events" in the cases that expect none.
        if (!marked)
            return {QStringLiteral("<marker never arrived>")};
        names.removeAll(kMarker);
        return names;
    }

    // Forms are looked for among the page's direct children only, so one with another parent would
    // not be counted.
    QList<ImageNewFunctionDialog*> requestDialogs() const
    {
        return m_page->findChildren<ImageNewFunctionDialog*>(QString(), Qt::FindDirectChildrenOnly);
    }

private slots:
    void initTestCase()
    {
        // Redirects the standard paths to test locations, so the user's own settings and data are
        // not touched.
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY2(m_services.start(), qPrintable(m_services.errorString()));
        GAnalytics* ga = GAnalytics::instance();
        ga->setClientID("home-client");
        ga->setMeasurementId("G-HOME");
        ga->setApiSecret("home-secret");
        ga->setSendInterval(20);
        ga->enable(true);

        // Fixes the width at which the tool rows wrap; moreToolsFlowIntoRows() needs a container
        // of at least 841 pixels.
        m_window.resize(1024, 1065);
        auto* layout = new QHBoxLayout(&m_window);
        // Without margins the page gets the full window width.
        layout->setContentsMargins(0, 0, 0, 0);
        m_page = new HomePage(&m_window);
        layout->addWidget(m_page);
        m_window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&m_window));
        // The rows and wide tiles come from the deferred set-up.
        QTRY_VERIFY(moreToolButton("AI Photo Colorizer"));
        QTRY_COMPARE(m_page->findChildren<HomePageSecondBtn*>().size(), 2);

        // Connected once for the whole run, after the deferred set-up, so anything emitted while
        // the page is being built is not recorded. Enum arguments are stored as int to compare
        // equal to the plain numbers in the table.
        connect(m_page, &HomePage::sVideoRemoveMark, this, [this] { record("sVideoRemoveMark"); });
        connect(m_page, &HomePage::sVideoAddMark, this, [this](bool video) { record("sVideoAddMark", video); });
        connect(m_page, &HomePage::sImageRemoveMark, this,
                [this](RemoveMark::RemoveMarkHomeType type) { record("sImageRemoveMark", int(type)); });
        connect(m_page, &HomePage::sImageRemoveBg, this,
                [this](RemoveBg::RemoveBgHomeType type) { record("sImageRemoveBg", int(type)); });
        connect(m_page, &HomePage::sRemoveBgPageType, this,
                [this](RemovePage page) { record("sRemoveBgPageType", int(page)); });
        connect(m_page, &HomePage::sDownloadTiktok, this, [this] { record("sDownloadTiktok"); });
    }

    // Qt Test calls this before each table row as well, so every row starts with an empty queue
    // and empty logs.
    void init()
    {
        // Whatever an earlier case queued must be out before the log is cleared.
        QTRY_COMPARE_WITH_TIMEOUT(queueLength(), 0, 60000);
        QVERIFY(m_services.reset());
        m_emissions.clear();
    }

    // Also runs after a failed case. The forms delete themselves on close, but only once the event
    // loop runs, so the wait keeps them from being counted by the next case.
    void cleanup()
    {
        for (ImageNewFunctionDialog* dialog : requestDialogs())
            dialog->close();
        QTRY_VERIFY(requestDialogs().isEmpty());
    }

    // The target is either an object name, "eraseBtn/batch" for the button inside the large tile,
    // or a prefix "second/" or "more/" followed by a source title. An empty signal means that none
    // may be emitted, and "dialogs" is the number of forms open after the click.
    void tilesAnnounceThenReport_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("signal");
        QTest::addColumn<QVariant>("argument");
        QTest::addColumn<QStringList>("events");
        QTest::addColumn<int>("dialogs");

        QTest::newRow("large tile") << "eraseBtn" << "sImageRemoveMark" << QVariant(0)
                                    << QStringList{"home_erase_general"} << 0;
        // The same expectation as for the tile itself: clicking the inner button must give one
        // signal and one event, not one from the button and another from the tile.
        QTest::newRow("large tile button") << "eraseBtn/batch" << "sImageRemoveMark" << QVariant(0)
                                           << QStringList{"home_erase_general"} << 0;
        // Announces 0 just as the large tile does; the two are told apart only by the usage event.
        QTest::newRow("watermark") << "eraseWatermarkBtn" << "sImageRemoveMark" << QVariant(0)
                                   << QStringList{"home_erase_watermark"} << 0;
        QTest::newRow("text") << "eraseTextBtn" << "sImageRemoveMark" << QVariant(3)
                              << QStringList{"home_erase_text"} << 0;
        QTest::newRow("people") << "erasePeopleBtn" << "sImageRemoveMark" << QVariant(1)
                                << QStringList{"home_erase_people"} << 0;
        QTest::newRow("object") << "eraseObjectBtn" << "sImageRemoveMark" << QVariant(2)
                                << QStringList{"home_erase_object"} << 0;
        QTest::newRow("video remover") << "second/Video Watermark Remover" << "sVideoRemoveMark" << QVariant()
                                       << QStringList{"home_erase_watermark_video"} << 0;
        QTest::newRow("tiktok remover") << "second/Tiktok Logo Remover" << "sDownloadTiktok" << QVariant()
                                        << QStringList{"home_erase_tiktok"} << 0;
        // Both watermark tools share one signal; its argument is false for images and true for
        // videos.
        QTest::newRow("watermark image") << "more/Add Watermark to Image" << "sVideoAddMark" << QVariant(false)
                                         << QStringList{"home_tools_add_watermar_image"} << 0;
        QTest::newRow("watermark video") << "more/Add Watermark to Video" << "sVideoAddMark" << QVariant(true)
                                         << QStringList{"home_tools_add_watermark_video"} << 0;
        // Opens the form but reports nothing, unlike the other two tools that open it.
        QTest::newRow("replace items") << "more/Replace Unwanted Items" << "" << QVariant() << QStringList{} << 1;
        QTest::newRow("enhancer") << "more/AI Image Enhancer" << "" << QVariant()
                                  << QStringList{"home_tools_image_enhancer"} << 1;
        QTest::newRow("colorizer") << "more/AI Photo Colorizer" << "" << QVariant()
                                   << QStringList{"home_tools_bulk_AI_photo_colorizer"} << 1;
    }
    void tilesAnnounceThenReport()
    {
        QFETCH(QString, target);
        QFETCH(QString, signal);
        QFETCH(QVariant, argument);
        QFETCH(QStringList, events);
        QFETCH(int, dialogs);

        // Taken before the click, to be compared with the length stored by record(). From an empty
        // queue the stored value must be 0; a page that queued its usage event before emitting
        // would give 1.
        const int queuedBefore = queueLength();
        if (target == "eraseBtn") {
            // Aims near the corner, because without a position mouseClick() would hit the middle
            // of the tile.
            QTest::mouseClick(m_page->findChild<HomePageMainBtn*>("eraseBtn"), Qt::LeftButton, {}, QPoint(8, 8));
        } else if (target == "eraseBtn/batch") {
            QTest::mouseClick(m_page->findChild<HomePageMainBtn*>("eraseBtn")->batchButton(), Qt::LeftButton);
        } else if (target.startsWith("second/")) {
            // Cuts off the seven characters of "second/", so "second/Tiktok Logo Remover" looks up
            // "Tiktok Logo Remover". For "more/" it is five.
            HomePageSecondBtn* tile = secondTile(target.mid(7));
            QVERIFY(tile);
            QTest::mouseClick(tile, Qt::LeftButton, {}, QPoint(200, 10));
        } else if (target.startsWith("more/")) {
            QPushButton* button = moreToolButton(target.mid(5));
            QVERIFY(button);
            QTest::mouseClick(button, Qt::LeftButton);
        } else {
            auto* tile = m_page->findChild<HomePageItemBtn*>(target);
            QVERIFY(tile);
            QTest::mouseClick(tile, Qt::LeftButton, {}, QPoint(20, 20));
        }

        if (signal.isEmpty()) {
            QVERIFY(m_emissions.isEmpty());
        } else {
            // Exactly one emission is allowed, so a click handled twice fails here.
            QCOMPARE(m_emissions.size(), 1);
            QCOMPARE(m_emissions.first().signal, signal);
            QCOMPARE(m_emissions.first().argument, argument);
            // The signal goes out before the usage event is queued.
            QCOMPARE(m_emissions.first().queuedEvents, queuedBefore);
        }
        // Counted without waiting: the form has to exist as soon as the click returns, and only
        // its becoming visible may take time.
        QCOMPARE(requestDialogs().size(), dialogs);
        if (dialogs)
            QTRY_VERIFY(requestDialogs().first()->isVisible());
        // Comes last because it runs the event loop until the marker is in. The lists must be
        // equal, so an extra event fails as well as a missing one.
        QCOMPARE(collectedEvents(), events);
    }

    // A right click on a category tile counts like a left one, for the signal and for the usage
    // event alike.
    void categoryTilesTakeAnyButton()
    {
        QTest::mouseClick(m_page->findChild<HomePageItemBtn*>("erasePeopleBtn"), Qt::RightButton, {}, QPoint(20, 20));
        QCOMPARE(m_emissions.size(), 1);
        QCOMPARE(m_emissions.first().argument, QVariant(1));
        QCOMPARE(collectedEvents(), QStringList{"home_erase_people"});
    }

    // The wide tiles differ from the category tiles here: a right click neither emits nor reports.
    // The empty list means that the marker arrived alone.
    void wideTilesIgnoreRightButton()
    {
        QTest::mouseClick(secondTile("Tiktok Logo Remover"), Qt::RightButton, {}, QPoint(200, 10));
        QVERIFY(m_emissions.isEmpty());
        QCOMPARE(collectedEvents(), QStringList{});
    }

    // Clicks on the announced tools raise the one open form instead of stacking forms.
    void requestsShareOneDialog()
    {
        moreToolButton("Replace Unwanted Items")->click();
        QCOMPARE(requestDialogs().size(), 1);
        ImageNewFunctionDialog* dialog = requestDialogs().first();
        QVERIFY(dialog->isVisible());
        QVERIFY(dialog->testAttribute(Qt::WA_DeleteOnClose));
        // Not modal, so the page stays usable while the form is open.
        QVERIFY(!dialog->isModal());
        moreToolButton("Replace Unwanted Items")->click();
        moreToolButton("AI Photo Colorizer")->click();
        // Compares pointers, not just the count: the first form must survive both further clicks,
        // including the one on a different tool.
        QCOMPARE(requestDialogs(), QList<ImageNewFunctionDialog*>{dialog});

        // Once closed, the next click opens a fresh one.
        QPointer<ImageNewFunctionDialog> closed = dialog;
        // The QPointer turns null when the form is really destroyed. close() only schedules that,
        // hence the wait before the next click.
        dialog->close();
        QTRY_VERIFY(!closed);
        moreToolButton("AI Image Enhancer")->click();
        QCOMPARE(requestDialogs().size(), 1);
        QVERIFY(requestDialogs().first()->isVisible());
    }

    // Rebuilds the rows from the parents of the buttons, then checks that they were filled
    // greedily: a button moves to a new row only when the current one has no room for it.
    void moreToolsFlowIntoRows()
    {
        QWidget* container = moreToolContainer();
        const int available = container->width();
        QVERIFY(available >= 841);

        // Group the buttons by row, in order.
        QList<QWidget*> rows;
        QList<QList<QPushButton*>> buttonsByRow;
        // The entries are taken in display order, and a change of parent starts a new row. Meeting
        // an earlier row again would mean that the entries and the screen disagree in order.
        for (const HomePage::MoreToolEntry& e : m_page->moreToolEntries()) {
            QWidget* row = e.button->parentWidget();
            QCOMPARE(row->parentWidget(), container);
            if (rows.isEmpty() || rows.last() != row) {
                QVERIFY2(!rows.contains(row), "a row's buttons are consecutive");
                rows.append(row);
                buttonsByRow.append(QList<QPushButton*>());
            }
            buttonsByRow.last().append(e.button);
        }
        QCOMPARE(m_page->moreToolEntries().size(), 5);

        int sum = 0;
        for (int r = 0; r < rows.size(); ++r) {
            const QList<QPushButton*>& buttons = buttonsByRow.at(r);
            int rowWidth = 0;
            for (QPushButton* button : buttons) {
                // Sums the bare button widths without the spacing between them; the fullness
                // checks below compare this sum with the container.
                rowWidth += button->width();
                // One line per row, left to right, inside the container.
                QCOMPARE(button->y(), buttons.first()->y());
                QVERIFY(button->x() >= buttons.first()->x());
                // Button positions are relative to their row, so the right edge is mapped to the
                // container. The mapped point lies one past the last pixel and may therefore equal
                // the width.
                QVERIFY(button->mapTo(container, QPoint(button->width(), 0)).x() <= available);
            }
            // A row is as full as it can be: its buttons stay below the width,
            // and the next row's first button would not have fitted.
            QVERIFY(rowWidth < available);
            // The last row has no successor and is exempt. With 900 pixels available and a row of
            // 840, a next button of 250 gives 1090 and passes, while one of 50 gives 890 and
            // fails, since it would still have fitted.
            if (r + 1 < rows.size())
                QVERIFY(rowWidth + buttonsByRow.at(r + 1).first()->width() >= available);
            // Rows start at the left edge (a full row may spread by a few
            // pixels) and are stacked downwards.
            QVERIFY(buttons.first()->mapTo(container, QPoint()).x() < 16);
            if (r > 0)
                QVERIFY(rows.at(r)->y() > rows.at(r - 1)->y());
            sum += buttons.size();
        }
        QCOMPARE(sum, 5);
        // With a single row, the first and last row would be the same and the two spacer checks at
        // the end would contradict each other.
        QVERIFY(rows.size() >= 2);
        // The short last row is held to the left by its spacer.
        QCOMPARE(buttonsByRow.last().first()->mapTo(container, QPoint()).x(), 0);

        // Only a short last row ends in a spacer.
        QLayout* lastRow = rows.last()->layout();
        // spacerItem() returns null for a layout item that holds a widget, so this tells a
        // trailing spacer from a trailing button.
        QVERIFY(lastRow->itemAt(lastRow->count() - 1)->spacerItem());
        QLayout* firstRow = rows.first()->layout();
        QVERIFY(!firstRow->itemAt(firstRow->count() - 1)->spacerItem());
    }

    // A translated text badge in the top-right corner, clear of the title.
    void upcomingToolsWearBadges()
    {
        for (const HomePage::MoreToolEntry& e : m_page->moreToolEntries()) {
            QLabel* badge = e.button->findChild<QLabel*>("soonBadge");
            const bool upcoming = e.sourceTitle == "Replace Unwanted Items" || e.sourceTitle == "AI Image Enhancer"
                || e.sourceTitle == "AI Photo Colorizer";
            // The entry's badge text and the label inside the button must agree: both present for
            // the three upcoming tools, both absent for the others.
            QCOMPARE(!e.badge.isEmpty(), upcoming);
            QCOMPARE(badge != nullptr, upcoming);
            if (!badge)
                continue;
            QCOMPARE(badge->text(), QString("SOON"));
            // QRect::right() is the last pixel inside, so in a button 256 wide a flush badge ends
            // at 255.
            QCOMPARE(badge->geometry().right(), e.button->width() - 1);
            QCOMPARE(badge->geometry().top(), 0);
            // Every line of the title ends before the badge begins.
            const QFontMetrics metrics(e.button->font());
            for (const QString& line : e.button->text().split('\n'))
                QVERIFY2(12 + 28 + 8 + metrics.horizontalAdvance(line) < badge->x(), qPrintable(line));
        }
    }

    // Expects the untranslated texts, so no translator may be installed when it runs.
    void tilesShowTheirTexts()
    {
        QCOMPARE(m_page->findChild<QLabel*>("label")->text(), QString("More Tools"));
        QCOMPARE(m_page->findChild<HomePageItemBtn*>("eraseTextBtn")->title(), QString("Text"));
        QCOMPARE(m_page->findChild<HomePageItemBtn*>("erasePeopleBtn")->hoverText(), QString("Start Now"));
        QCOMPARE(m_page->findChild<QLabel*>("label_title")->text(), QString("Erase Unwanted Items"));
        HomePageMainBtn* erase = m_page->findChild<HomePageMainBtn*>("eraseBtn");
        QCOMPARE(erase->batchButton()->text(), QString("Erase Now"));
        QVERIFY(erase->singleButton()->isHidden());
        QCOMPARE(secondTile("Video Watermark Remover")->title(), QString("Video Watermark Remover"));
        // Both wide tiles share the first row.
        QCOMPARE(secondTile("Video Watermark Remover")->y(), secondTile("Tiktok Logo Remover")->y());
        // Equal heights alone would also accept the reversed order.
        QVERIFY(secondTile("Video Watermark Remover")->x() < secondTile("Tiktok Logo Remover")->x());
        // Titles may be wrapped, so line breaks become blanks before the comparison: "Replace
        // Unwanted\nItems" has to read as its source title again.
        for (const HomePage::MoreToolEntry& e : m_page->moreToolEntries())
            QCOMPARE(e.button->text().replace('\n', ' ').simplified(), e.sourceTitle);
    }

    // Switches the language on the live page and back again. Texts, line breaks, badge widths and
    // tool tips must follow both ways.
    void languageChangeRetranslatesAndRewraps()
    {
        QPushButton* replace = moreToolButton("Replace Unwanted Items");
        // The English width, kept for the comparison after the translator is gone.
        const int englishBadge = replace->findChild<QLabel*>("soonBadge")->width();
        FakeTranslator translator;
        translator.add("HomePage", "More Tools", "Weitere Werkzeuge");
        // Long enough to force a wrap, with a hyphen as an extra place to break.
        translator.add("HomePage", "AI Image Enhancer", "KI-Bildverbesserung mit sehr langer Beschreibung");
        translator.add("HomePage", "Tiktok Logo Remover", "Tiktok-Logo entfernen");
        translator.add("HomePage", "Erase Unwanted Items", "Unerwuenschtes entfernen");
        translator.add("HomePage", "People", "Personen");
        translator.add("HomePage", "SOON", QString::fromUtf8("DEMNÄCHST"));
        QCoreApplication::installTranslator(&translator);

        // The language change reaches widgets through a posted event.
        QTRY_COMPARE(m_page->findChild<QLabel*>("label")->text(), QString("Weitere Werkzeuge"));
        // Compared without waiting: once the heading has changed, the remaining texts must have
        // changed too.
        QCOMPARE(m_page->findChild<QLabel*>("label_title")->text(), QString("Unerwuenschtes entfernen"));
        QCOMPARE(m_page->findChild<HomePageItemBtn*>("erasePeopleBtn")->title(), QString("Personen"));
        QCOMPARE(secondTile("Tiktok Logo Remover")->title(), QString("Tiktok-Logo entfernen"));

        QPushButton* enhancer = moreToolButton("AI Image Enhancer");
        const QStringList lines = enhancer->text().split('\n');
        QVERIFY2(lines.size() > 1, qPrintable(enhancer->text()));
        // Lines break at blanks or after a hyphen; two fill the button, and
        // what does not fit ends in "…" with the whole title as tool tip.
        const QString full("KI-Bildverbesserung mit sehr langer Beschreibung");
        QVERIFY2(lines.size() <= 2, qPrintable(enhancer->text()));
        // Undoes the wrapping. A break after the hyphen would read "KI- Bildverbesserung" once
        // joined, so the added blank is taken out again.
        QString shown = lines.join(' ').replace("- ", "-").simplified();
        // U+2026 is the ellipsis. With it removed, the visible text must be a true beginning of
        // the title, and the tool tip must carry the rest.
        if (shown.endsWith(QChar(0x2026))) {
            shown.chop(1);
            QVERIFY(full.startsWith(shown));
            QCOMPARE(enhancer->toolTip(), full);
        } else {
            QCOMPARE(shown, full);
        }
        const QFontMetrics metrics(enhancer->font());
        // The longer badge text takes its room from the title, which still ends before it.
        QLabel* badge = enhancer->findChild<QLabel*>("soonBadge");
        QCOMPARE(badge->text(), QString::fromUtf8("DEMNÄCHST"));
        QCOMPARE(badge->geometry().right(), enhancer->width() - 1);
        for (const QString& line : lines) {
            QVERIFY(metrics.horizontalAdvance(line) <= 208);
            QVERIFY2(12 + 28 + 8 + metrics.horizontalAdvance(line) < badge->x(), qPrintable(line));
        }

        // Removed explicitly so that the return to English can be checked and later cases find
        // English texts. This also posts a language change, hence the wait on the next line.
        QCoreApplication::removeTranslator(&translator);
        QTRY_COMPARE(enhancer->text(), QString("AI Image Enhancer"));
        QCOMPARE(badge->text(), QString("SOON"));
        // The tool tip belongs to a shortened title only and has to go when the title fits again.
        QVERIFY(enhancer->toolTip().isEmpty());
        // Back in English the badges and titles take their English room again.
        for (QLabel* soon : m_page->findChildren<QLabel*>("soonBadge"))
            QCOMPARE(soon->width(), englishBadge);
        // Back on a single line, so any wrap caused by the longer badge must have been undone.
        QCOMPARE(replace->text(), QString("Replace Unwanted Items"));
        QCOMPARE(m_page->findChild<QLabel*>("label")->text(), QString("More Tools"));
    }

    void cleanupTestCase()
    {
        // Usage reporting is switched off before the page goes away.
        GAnalytics::instance()->enable(false);
        // Deleting the page removes it from m_window, so the window does not delete it again in
        // its own destructor.
        delete m_page;
        m_page = nullptr;
    }
};

// The class uses Q_OBJECT inside a .cpp file, so the generated moc file has to be included after
// it.
QTEST_MAIN(TestHomePage)
#include "tst_home_page.moc"
