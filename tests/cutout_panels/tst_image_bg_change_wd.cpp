// The background panel against the local search service: the search as typed,
// thumbnails through the private pool, paging, stopping, the slow-thumbnail
// watch, the palette, the samples' event names and the rating row.
#include "cutout_panels/image_bg_change_wd.h"
#include "cutout_panels/photolistitem.h"
#include "panelhost.h"
#include "services_fixture.h"
#include "shell/home/imageonefeedbackdialog.h"
#include "shell/windows/windowtestenv.h"

#include "backends/photodata.h"
#include "shell/settings/storagepath.h"

#include <QApplication>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTabWidget>
#include <QWheelEvent>
#include <QtTest>

namespace {

const QString kSearchPath = QStringLiteral("/search/photos");
// A thumbnail request must end with this, so that the list loads small pictures and not the full
// photos.
const QString kThumbSuffix = QStringLiteral("&w=72&h=72&fit=clamp");

// Gives the cell widget that was set on a row. The result is null if the row's widget is of
// another type, and the callers use it unchecked, so they ask only for rows they know to hold a
// photo cell.
PhotoListItem* cellAt(QListWidget* list, int row)
{
    return qobject_cast<PhotoListItem*>(list->itemWidget(list->item(row)));
}

} // namespace

class TestImageBgChangeWd : public QObject
{
    Q_OBJECT
public:
    explicit TestImageBgChangeWd(ShellTestEnv&) {}

private slots:
    void initTestCase();
    void init();
    void searchFindsAndPages();
    void emptyFieldSearchesNothing();
    void failingSearchSaysNoRelated_data();
    void failingSearchSaysNoRelated();
    void stopDropsLateAnswers();
    void searchAgainWhileThumbnailsLoad();
    void palette();
    void colourClicks();
    void samplesAndEventNames();
    void ratingFreezesUntilReset();
    void sadOpensFeedback();
    void slowThumbnailsRetryTwiceThenGiveUp();

private:
    void showPanel(image_bg_change_wd& panel, int height = 1000);
    void typeSearch(image_bg_change_wd& panel, const QString& text);
    QList<QJsonObject> thumbnailRequests() const;

    // Started once for the whole class and reset before each test, because the tests count
    // requests from zero and set their own faults and delays.
    ServicesFixture m_services;
};

void TestImageBgChangeWd::initTestCase()
{
    QVERIFY2(m_services.start(), qPrintable(m_services.errorString()));
    // The sample list holds photos 1 to 15 after its upload cell, so this is the last of them.
    QVERIFY2(QFile::exists(QCoreApplication::applicationDirPath() + "/defaultPhoto/15.jpg"),
             "sample photos are painted at build time");
}

void TestImageBgChangeWd::init()
{
    QVERIFY(m_services.reset());
    // No files may be left from the test before: searches count their thumbnail requests, and a
    // picture still on disk could make one needless.
    QDir(StoragePath::instance()->cachePath()).removeRecursively();
    StoragePath::instance()->cachePath();
}

// The window has to be active before anything is typed, since the key presses go to the focus
// widget. At the default height the first page of 15 results fits without a scroll bar, which the
// paging test relies on.
void TestImageBgChangeWd::showPanel(image_bg_change_wd& panel, int height)
{
    panel.resize(280, height);
    panel.show();
    panel.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&panel));
    settle();
}

// Adds to what is in the field and does not clear it. With an empty text it only brings the focus
// back, which is how failingSearchSaysNoRelated repeats its search.
void TestImageBgChangeWd::typeSearch(image_bg_change_wd& panel, const QString& text)
{
    auto* edit = child<QLineEdit>(&panel, "lineEdit");
    QTest::mouseClick(edit, Qt::LeftButton);
    QTRY_VERIFY(edit->hasFocus());
    // Typed into the widget that really has the focus, as a user's keys would be.
    QTest::keyClicks(QApplication::focusWidget(), text);
}

QList<QJsonObject> TestImageBgChangeWd::thumbnailRequests() const
{
    QList<QJsonObject> found;
    for (const QJsonObject& r : m_services.requests()) {
        // The search itself goes to "/search/photos", which does not start with "/photos/", so it
        // is not counted here.
        if (r.value("method").toString() == "GET" && r.value("path").toString().startsWith("/photos/"))
            found << r;
    }
    return found;
}

void TestImageBgChangeWd::searchFindsAndPages()
{
    image_bg_change_wd panel;
    showPanel(panel);
    auto* search = child<QPushButton>(&panel, "searchBtn");
    auto* close = child<QPushButton>(&panel, "txtColseBtn");
    auto* results = child<QListWidget>(&panel, "searchListWidget");
    typeSearch(panel, "blue sky");
    QVERIFY(search->isEnabled());
    QVERIFY(close->isVisible());

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(m_services.waitForRequests(kSearchPath, 1));
    const QJsonObject query = m_services.requests(kSearchPath).first().value("query").toObject();
    // Query values arrive as text, so page and page size are compared as strings.
    QCOMPARE(query.value("query").toString(), QString("blue sky"));
    QCOMPARE(query.value("page").toString(), QString("1"));
    QCOMPARE(query.value("per_page").toString(), QString("15"));
    QCOMPARE(query.value("lang").toString(), QString("en"));
    QCOMPARE(child<QStackedWidget>(&panel, "stackedWidget")->currentWidget()->objectName(), QString("searchPage"));

    QTRY_COMPARE_WITH_TIMEOUT(results->count(), 15, 60000);
    // The rows are there before their thumbnails have loaded, so the requests are counted only
    // once the loading sign is gone.
    QTRY_VERIFY(child<QWidget>(&panel, "loading")->isHidden());
    const QList<QJsonObject> thumbs = thumbnailRequests();
    // Exactly one request for each of the 15 rows: none missing, none sent twice.
    QCOMPARE(thumbs.size(), 15);
    for (const QJsonObject& r : thumbs)
        QVERIFY2(r.value("target").toString().endsWith(kThumbSuffix), qPrintable(r.value("target").toString()));
    QVERIFY(child<QLabel>(&panel, "noRelatedLab")->isHidden());

    // The first page fits without a scroll bar: a wheel-down asks for the next one.
    QVERIFY(!results->verticalScrollBar()->isVisible());
    // An angle of -120 is one wheel notch downwards. With no scroll bar to move, the panel has to
    // react to the wheel event itself.
    QWheelEvent wheel(QPointF(50, 50), results->viewport()->mapToGlobal(QPoint(50, 50)), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(results->viewport(), &wheel);
    QVERIFY(m_services.waitForRequests(kSearchPath, 2));
    QCOMPARE(m_services.requests(kSearchPath).last().value("query").toObject().value("page").toString(),
             QString("2"));
    // The second page is added below the first: 15 + 15 = 30 rows.
    QTRY_COMPARE_WITH_TIMEOUT(results->count(), 30, 60000);

    // Choosing a result: its record and the search event name.
    QSignalSpy clicked(&panel, &image_bg_change_wd::sItemClicked);
    PhotoListItem* cell = cellAt(results, 3);
    QTest::qWait(550); // a cell ignores presses in its first half second
    QTest::mouseClick(child<QLabel>(cell, "photoLab"), Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);
    auto* record = clicked.first().first().value<PhotoData*>();
    // The signal carries the same pointer that the cell holds, not a copy, so a receiver must not
    // delete it.
    QCOMPARE(record, cell->photoData());
    QVERIFY(!record->local);
    // By the time a result can be chosen, its record names a file that is on disk.
    QVERIFY(QFile::exists(record->localFile));
    QCOMPARE(panel.eventName, QString("cutout_search_backgrounds"));
    QCOMPARE(panel.selectedItem, cell);
    // The mode is read at the moment of the click: the same kind of click now gives the name with
    // "batch_" in front.
    panel.singleMode = false;
    QTest::mouseClick(child<QLabel>(cellAt(results, 4), "photoLab"), Qt::LeftButton);
    QCOMPARE(panel.eventName, QString("batch_cutout_search_backgrounds"));
    QVERIFY(!cell->isSelected());
    panel.grab().save(QDir::temp().filePath("vantorix_bg_change_search.png"));

    // The close button goes back to the tab last clicked and forgets the results.
    QTest::mouseClick(close, Qt::LeftButton);
    QCOMPARE(results->count(), 0);
    // The chosen cell went with the list, so a pointer kept here would dangle.
    QVERIFY(!panel.selectedItem);
    QCOMPARE(child<QStackedWidget>(&panel, "stackedWidget")->currentWidget()->objectName(), QString("bgPage"));
    QVERIFY(child<QLineEdit>(&panel, "lineEdit")->text().isEmpty());
}

// A second search right as the first one's cells start loading their
// thumbnails: the old cells go at once with their photos, and the new
// results show.
void TestImageBgChangeWd::searchAgainWhileThumbnailsLoad()
{
    image_bg_change_wd panel;
    showPanel(panel);
    auto* results = child<QListWidget>(&panel, "searchListWidget");
    typeSearch(panel, "sky");
    // Kept so that the second Return goes to the same field, where the text is still in place and
    // the same search runs again.
    QWidget* edit = QApplication::focusWidget();
    QTest::keyClick(edit, Qt::Key_Return);
    QTRY_COMPARE_WITH_TIMEOUT(results->count(), 15, 60000);
    // A QPointer turns null when its object is destroyed, which lets the test see that the cells
    // are really gone and not just out of the list.
    QList<QPointer<PhotoListItem>> firstCells;
    for (int row = 0; row < results->count(); ++row)
        firstCells << cellAt(results, row);

    QTest::keyClick(edit, Qt::Key_Return);
    // Nothing is waited for after the key press, so the old cells must already be deleted when the
    // press has been handled. Deleting them later from the event loop would fail here.
    for (const QPointer<PhotoListItem>& cell : firstCells)
        QVERIFY(cell.isNull());
    QVERIFY(m_services.waitForRequests(kSearchPath, 2));
    QTRY_COMPARE_WITH_TIMEOUT(results->count(), 15, 60000);
    for (int row = 0; row < results->count(); ++row) {
        auto* pages = child<QStackedWidget>(cellAt(results, row), "stackedWidget");
        // A cell shows this page once its picture has come. Checking every row proves that the
        // dropped first search did not block or mix up the loading of the second.
        QTRY_COMPARE_WITH_TIMEOUT(pages->currentWidget()->objectName(), QString("photoPage"), 60000);
    }
}

void TestImageBgChangeWd::emptyFieldSearchesNothing()
{
    image_bg_change_wd panel;
    showPanel(panel);
    auto* edit = child<QLineEdit>(&panel, "lineEdit");
    QTest::mouseClick(edit, Qt::LeftButton);
    QTRY_VERIFY(edit->hasFocus());
    QVERIFY(!child<QPushButton>(&panel, "searchBtn")->isEnabled());
    QVERIFY(child<QPushButton>(&panel, "txtColseBtn")->isHidden());
    QTest::keyClick(edit, Qt::Key_Return);
    // There is no event to wait for when nothing should happen, so a short fixed wait gives a
    // wrongly sent request time to arrive.
    QTest::qWait(200);
    QVERIFY(m_services.requests(kSearchPath).isEmpty());
    QCOMPARE(child<QStackedWidget>(&panel, "stackedWidget")->currentWidget()->objectName(), QString("bgPage"));
}

void TestImageBgChangeWd::failingSearchSaysNoRelated_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("message");
    const QString failed = QStringLiteral("The search failed. Please search again.");
    const QString none = QStringLiteral("No related backgrounds yet");
    QTest::newRow("server error") << "sky" << 500 << QByteArray("{}") << failed;
    QTest::newRow("service unavailable") << "sky" << 503 << QByteArray() << failed;
    // An answer with status 200 that cannot be read counts as finding nothing, not as a failed
    // search.
    QTest::newRow("not JSON") << "sky" << 200 << QByteArray("<html>busy</html>") << none;
    // Status 0 sets no fault: the service answers normally and has no match for this text.
    QTest::newRow("nothing found") << "zzz" << 0 << QByteArray() << none;
}

void TestImageBgChangeWd::failingSearchSaysNoRelated()
{
    QFETCH(QString, text);
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(QString, message);
    // Every answer fails: the HTTP kit repeats a server error once.
    if (status)
        QVERIFY(m_services.fail(kSearchPath, status, 0, 0, body));
    image_bg_change_wd panel;
    showPanel(panel);
    typeSearch(panel, text);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    auto* said = child<QLabel>(&panel, "noRelatedLab");
    QTRY_VERIFY(said->isVisible());
    // The label may break its message over lines, so line breaks are compared as spaces.
    QCOMPARE(said->text().replace(QLatin1Char('\n'), QLatin1Char(' ')), message);
    QVERIFY(child<QListWidget>(&panel, "searchListWidget")->isHidden());
    QVERIFY(child<QWidget>(&panel, "loading")->isHidden());
    // Without results there are no cells, and so no thumbnail may be asked for.
    QVERIFY(thumbnailRequests().isEmpty());

    // Searching again once the service answers finds pictures.
    if (status < 500)
        return;
    // Only the rows with status 500 and 503 get here. The reset lifts the fault, and the text
    // typed before is still in the field, so Return alone searches again.
    QVERIFY(m_services.reset());
    typeSearch(panel, QString());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_VERIFY_WITH_TIMEOUT(child<QListWidget>(&panel, "searchListWidget")->count() > 0, 60000);
    QVERIFY(said->isHidden());
}

void TestImageBgChangeWd::stopDropsLateAnswers()
{
    // Holds the answer back for 400 ms, so that the search can be stopped while it is still under
    // way.
    QVERIFY(m_services.delay(kSearchPath, 400));
    image_bg_change_wd panel;
    showPanel(panel);
    // Moves away from the first tab, so that the return to tab 0 at the end is a real change.
    child<QTabWidget>(&panel, "tabWidget")->tabBar()->setCurrentIndex(1);
    typeSearch(panel, "forest");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // Stopping before the request has reached the service would not test a late answer.
    QVERIFY(m_services.waitForRequests(kSearchPath, 1));
    panel.stopSearch(false);
    // Well past the 400 ms delay: the answer has come by now and must have been ignored.
    QTest::qWait(900);
    QCOMPARE(child<QListWidget>(&panel, "searchListWidget")->count(), 0);
    QVERIFY(thumbnailRequests().isEmpty());
    QVERIFY(child<QWidget>(&panel, "loading")->isHidden());

    // With true, the panel also goes back to the background page and its first tab.
    panel.stopSearch(true);
    QCOMPARE(child<QStackedWidget>(&panel, "stackedWidget")->currentWidget()->objectName(), QString("bgPage"));
    QCOMPARE(child<QTabWidget>(&panel, "tabWidget")->currentIndex(), 0);
}

void TestImageBgChangeWd::slowThumbnailsRetryTwiceThenGiveUp()
{
    // Each thumbnail is held for 2500 ms, ten times the watch interval of 250 ms set below, so the
    // watch runs out long before a picture comes. The count of 100 is far above one page of 15, so
    // the retries stall too.
    QVERIFY(m_services.control("photo-fault", R"({"mode":"stall","count":100,"delay_ms":2500})"));
    image_bg_change_wd panel;
    panel.setSearchWatchInterval(250);
    showPanel(panel);
    QSignalSpy restarts(&panel, &image_bg_change_wd::sReStart);
    typeSearch(panel, "snow");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    auto* retry = child<QPushButton>(&panel, "retryBtn");
    // The first two time-outs each offer the retry button. A click must hide it at once, or the
    // next pass would see the old button instead of a new time-out.
    for (int i = 0; i < 2; ++i) {
        QTRY_VERIFY_WITH_TIMEOUT(retry->isVisible(), 60000);
        QTest::mouseClick(retry, Qt::LeftButton);
        QVERIFY(retry->isHidden());
    }
    QCOMPARE(restarts.count(), 2);
    // The third time-out stops the search with the message.
    QTRY_VERIFY_WITH_TIMEOUT(child<QLabel>(&panel, "noRelatedLab")->isVisible(), 60000);
    QVERIFY(retry->isHidden());
    QCOMPARE(child<QListWidget>(&panel, "searchListWidget")->count(), 0);
    QVERIFY(m_services.control("photo-fault", R"({"mode":"none"})"));
}

void TestImageBgChangeWd::palette()
{
    image_bg_change_wd panel;
    showPanel(panel);
    auto* grid = qobject_cast<QGridLayout*>(child<QWidget>(&panel, "colorsWd")->layout());
    QVERIFY(grid);
    // Counts the shown colour buttons in each grid row. The map is sorted by row number, so the
    // values come out from top to bottom, and rows without a shown button are left out.
    auto rowsOfVisible = [&] {
        QMap<int, int> rows;
        for (QPushButton* b : child<QWidget>(&panel, "colorsWd")->findChildren<QPushButton*>()) {
            // isHidden looks at the button's own state, so the count does not depend on whether
            // the surrounding page is on screen.
            if (b->isHidden())
                continue;
            int row = 0, column = 0, rs = 0, cs = 0;
            grid->getItemPosition(grid->indexOf(b), &row, &column, &rs, &cs);
            ++rows[row];
        }
        return rows.values();
    };
    // Counts hidden buttons too, so a colour that stays checked after its button is hidden would
    // be noticed.
    auto checkedCount = [&] {
        int n = 0;
        for (QPushButton* b : child<QWidget>(&panel, "colorsWd")->findChildren<QPushButton*>())
            n += b->isChecked();
        return n;
    };
    // The full palette has 6 + 6 + 6 + 2 = 20 buttons; the ID photo palette below has 6 + 1 = 7,
    // the custom button among them.
    QCOMPARE(rowsOfVisible(), (QList<int>{6, 6, 6, 2}));
    QVERIFY(child<QPushButton>(&panel, "defBtn")->isChecked());
    panel.grab().save(QDir::temp().filePath("vantorix_bg_change_colours.png"));

    panel.setIdPhotoColors(true);
    QCOMPARE(rowsOfVisible(), (QList<int>{6, 1}));
    QCOMPARE(checkedCount(), 0);
    QVERIFY(child<QPushButton>(&panel, "cusBtn")->isVisible());
    panel.setIdPhotoColors(false);
    QCOMPARE(rowsOfVisible(), (QList<int>{6, 6, 6, 2}));
    // Switching palettes leaves no colour checked, in either direction. Only resetColorBtn chooses
    // the default again, so a caller that wants it must ask for it.
    QCOMPARE(checkedCount(), 0);
    panel.resetColorBtn();
    QVERIFY(child<QPushButton>(&panel, "defBtn")->isChecked());
    QCOMPARE(checkedCount(), 1);
}

void TestImageBgChangeWd::colourClicks()
{
    image_bg_change_wd panel;
    showPanel(panel);
    QSignalSpy colours(&panel, &image_bg_change_wd::sBgColorChange);
    QPushButton* blue = nullptr;
    // The buttons are told apart by their "color" property, which is also the text the signal
    // sends.
    for (QPushButton* b : child<QWidget>(&panel, "colorsWd")->findChildren<QPushButton*>()) {
        if (b->property("color").toString() == "#2196F3")
            blue = b;
    }
    QVERIFY(blue);
    QTest::mouseClick(blue, Qt::LeftButton);
    QTest::mouseClick(blue, Qt::LeftButton); // the current colour is sent again
    QVERIFY(blue->isChecked());
    QVERIFY(!child<QPushButton>(&panel, "defBtn")->isChecked());
    QTest::mouseClick(child<QPushButton>(&panel, "cusBtn"), Qt::LeftButton);
    QCOMPARE(colours.count(), 3);
    QCOMPARE(colours.at(0).first().toString(), QString("#2196F3"));
    QCOMPARE(colours.at(1).first().toString(), QString("#2196F3"));
    // The custom button sends this marker and not a real colour, so a receiver has to test for it
    // before using the text as one.
    QCOMPARE(colours.at(2).first().toString(), QString("#custom"));
    QVERIFY(!blue->isChecked());
    QCOMPARE(panel.eventName, QString("default")); // a colour leaves the photo choice alone
}

void TestImageBgChangeWd::samplesAndEventNames()
{
    image_bg_change_wd panel;
    // Checked before the panel is shown: the samples and the upload button are ready as soon as it
    // is built.
    QCOMPARE(panel.eventName, QString("default"));
    auto* samples = child<QListWidget>(&panel, "listWidget");
    // One upload cell in row 0 and 15 photos after it, so the row number is also the number in the
    // file name: row 7 is 7.jpg.
    QCOMPARE(samples->count(), 16);
    QVERIFY(panel.getUploadBtn());
    QCOMPARE(panel.getUploadBtn(), cellAt(samples, 0)->getUploadBtn());
    showPanel(panel);
    child<QTabWidget>(&panel, "tabWidget")->setCurrentIndex(1);
    settle();

    QSignalSpy clicked(&panel, &image_bg_change_wd::sItemClicked);
    QSignalSpy upload(panel.getUploadBtn(), &QPushButton::clicked);
    QTest::qWait(550);
    QTest::mouseClick(panel.getUploadBtn(), Qt::LeftButton);
    QCOMPARE(upload.count(), 1);
    // The upload cell reports only through its button. It has no photo to choose, so it must not
    // send sItemClicked.
    QCOMPARE(clicked.count(), 0);

    panel.singleMode = false;
    PhotoListItem* wood = cellAt(samples, 7);
    QTest::mouseClick(child<QLabel>(wood, "photoLab"), Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);
    auto* record = clicked.first().first().value<PhotoData*>();
    QVERIFY(record->local);
    QCOMPARE(record->localFile, QCoreApplication::applicationDirPath() + "/defaultPhoto/7.jpg");
    QCOMPARE(panel.eventName, QString("batch_cutout_BG_module_wood"));
    panel.singleMode = true;
    QTest::mouseClick(child<QLabel>(cellAt(samples, 14), "photoLab"), Qt::LeftButton);
    QCOMPARE(panel.eventName, QString("cutout_BG_module_shadow"));
    // Only one sample is selected at a time: choosing row 14 takes the mark off row 7.
    QVERIFY(!wood->isSelected());
    panel.grab().save(QDir::temp().filePath("vantorix_bg_change_photos.png"));

    // Clears all three traces of a choice together: the event name, the pointer and the mark on
    // the cell.
    panel.clearPhotoSelection();
    QCOMPARE(panel.eventName, QString("default"));
    QVERIFY(!panel.selectedItem);
    QVERIFY(!cellAt(samples, 14)->isSelected());
}

void TestImageBgChangeWd::ratingFreezesUntilReset()
{
    image_bg_change_wd panel;
    showPanel(panel);
    auto* smile = child<QPushButton>(&panel, "smileBtn");
    auto* sad = child<QPushButton>(&panel, "sadBtn");
    QTest::mouseClick(smile, Qt::LeftButton);
    QVERIFY(smile->isChecked());
    // The chosen face grows from 32 to 40 px, and the reset must bring it back to 32.
    QCOMPARE(smile->iconSize(), QSize(40, 40));
    // After the first rating neither the other button nor the chosen one reacts, so a second click
    // cannot take the rating back.
    QTest::mouseClick(sad, Qt::LeftButton);
    QTest::mouseClick(smile, Qt::LeftButton);
    QVERIFY(!sad->isChecked());
    QVERIFY(smile->isChecked());

    panel.resetRateBtns();
    QVERIFY(!smile->isChecked());
    QVERIFY(!sad->isChecked());
    QCOMPARE(smile->iconSize(), QSize(32, 32));
    QCOMPARE(sad->iconSize(), QSize(32, 32));
    // The reset also lifts the freeze, not only the marks.
    QTest::mouseClick(smile, Qt::LeftButton);
    QVERIFY(smile->isChecked());
}

void TestImageBgChangeWd::sadOpensFeedback()
{
    image_bg_change_wd panel;
    showPanel(panel);
    bool opened = false;
    QTimer closer;
    // The click below does not return while the modal dialog is open, so the dialog has to be
    // closed from a timer. A tick that comes before the dialog is up finds no such widget and does
    // nothing; the timer keeps repeating until one does.
    connect(&closer, &QTimer::timeout, this, [&] {
        if (auto* dialog = qobject_cast<ImageOneFeedbackDialog*>(QApplication::activeModalWidget())) {
            opened = true;
            dialog->reject();
        }
    });
    closer.start(20);
    QTest::mouseClick(child<QPushButton>(&panel, "sadBtn"), Qt::LeftButton);
    QVERIFY(opened);
    // Closing the dialog without sending anything still leaves the sad rating chosen.
    QVERIFY(child<QPushButton>(&panel, "sadBtn")->isChecked());
    QCOMPARE(child<QPushButton>(&panel, "sadBtn")->iconSize(), QSize(40, 40));
}

// QTEST_MAIN would need a constructor without arguments, and this class takes a ShellTestEnv.
WINDOW_TEST_MAIN(TestImageBgChangeWd)
#include "tst_image_bg_change_wd.moc"
