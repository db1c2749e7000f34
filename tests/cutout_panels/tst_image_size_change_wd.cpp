// The resize panel: unit conversion, limits and messages per category,
// applying typed sizes with their event names, the aspect lock, reset in
// single and batch mode, preset tiles, pages and collapsible groups.
#include "backends/removebg.h"
#include "cutout_panels/default_image_size_wd.h"
#include "cutout_panels/image_size_change_wd.h"
#include "panelhost.h"
#include "services_fixture.h"
#include "shell/windows/windowtestenv.h"
#include "usage_events.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QtTest>

namespace {

// One emission of sExportSizeChange in typed form, with the fields in the order of the signal's
// arguments. In the sequences tested here defaultSize is set only by the last step of a reset in
// single mode, and useLocked by that step and by a preset tile.
struct Emitted
{
    QSize size;
    bool defaultSize;
    bool useLocked;
    bool operator==(const Emitted& o) const
    {
        return size == o.size && defaultSize == o.defaultSize && useLocked == o.useLocked;
    }
};

// Turns the recorded variants into Emitted values, oldest first, so a test can compare a whole
// sequence, or just the last one when typing has sent sizes in between.
QList<Emitted> emitted(const QSignalSpy& spy)
{
    QList<Emitted> out;
    for (const QList<QVariant>& args : spy)
        out.append({args.at(0).toSize(), args.at(1).toBool(), args.at(2).toBool()});
    return out;
}

// The message of the general category, whose lower limit is 32 pixels. ID photos start at 50 and
// have messages of their own for each unit.
const QString kPxMessage = QStringLiteral("Dimension must be within 32px to 9,999px.");

// Puts a category in force for one test and the general one back after it.
class HomeType
{
public:
    explicit HomeType(int type) { RemoveBg::instance()->setHomeType(static_cast<RemoveBg::RemoveBgHomeType>(type)); }
    // Also runs when a failing QVERIFY or QCOMPARE leaves the test early, so the next test still
    // starts in the general category. It sets General and not the category found before, so two of
    // these objects should not be nested.
    ~HomeType() { RemoveBg::instance()->setHomeType(RemoveBg::General); }
};

} // namespace

// Needed to use QList<Emitted> as a column in a data table. The macro has to stand outside any
// namespace.
Q_DECLARE_METATYPE(Emitted)

namespace QTest {
// Lets a failed comparison print the values, for example "(2000x2000, 0, 1)". It has to come
// before the first QCOMPARE of this type.
template <>
char* toString(const Emitted& e)
{
    // QtTest releases the text with delete[], so it must be a copy made by qstrdup and not a
    // pointer into the temporary byte array.
    return qstrdup(QString("(%1x%2, %3, %4)")
                       .arg(e.size.width())
                       .arg(e.size.height())
                       .arg(e.defaultSize)
                       .arg(e.useLocked)
                       .toLatin1()
                       .constData());
}
} // namespace QTest

// A size can reach the panel by typing, by a change of unit, by a preset tile or by the reset
// button. Whichever way it comes, the tests look at the same results: the sequence of
// sExportSizeChange, the texts of the two edits and resizeEventName. The category decides on
// limits, pages and the unit row, so a test that needs one creates its HomeType before the panel.
class TestImageSizeChangeWd : public QObject
{
    Q_OBJECT
public:
    explicit TestImageSizeChangeWd(ShellTestEnv&) {}

private slots:
    // Found and run by QtTest in this order, with the _data slots supplying the rows for the test
    // of the same name.
    void initTestCase();
    void convertUnit_data();
    void convertUnit();
    void limitsAndMessages_data();
    void limitsAndMessages();
    void eventBuckets_data();
    void eventBuckets();
    void lockKeepsProportion_data();
    void lockKeepsProportion();
    void lockWithoutImageSizeRecomputesNothing();
    void unitChangesConvertTheEdits();
    void typingRules();
    void focusedFieldLeftAloneWhenPanelGoes();
    void resetSingleAndBatch_data();
    void resetSingleAndBatch();
    void resetAfterPresetClearsButton();
    void tileClickedTwice();
    void tileWhileInMillimetres();
    void pagesPerHomeType();
    void groupsAndBodyHeight();
    void usageEvents();

private:
    void showPanel(image_size_change_wd& panel);
    void typeInto(QLineEdit* edit, const QString& text);
    default_image_size_wd* tile(image_size_change_wd& panel, const char* container, int index);

    ServicesFixture m_services;
};

// Runs once before the tests. The services must be running before events are enabled, and
// usageEvents() reads them from there.
void TestImageSizeChangeWd::initTestCase()
{
    QVERIFY2(m_services.start(), qPrintable(m_services.errorString()));
    UsageEvents(m_services).enable();
}

// Waits for the window to become active, since the edits get no focus and send no focus-out before
// that.
void TestImageSizeChangeWd::showPanel(image_size_change_wd& panel)
{
    panel.resize(280, 600);
    panel.show();
    panel.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&panel));
    settle();
}

// Clears the field before typing, so the panel sees an empty text and then every partial number.
// Typing 500 passes through 5 and 50, and 50 is already a valid size in pixels. Tests therefore
// look at the last emission, or start their spy after the typing.
void TestImageSizeChangeWd::typeInto(QLineEdit* edit, const QString& text)
{
    // A field that already has the focus is not clicked again, so repeated typing into it goes on
    // without another mouse event.
    if (!edit->hasFocus()) {
        QTest::mouseClick(edit, Qt::LeftButton);
        QTRY_VERIFY(edit->hasFocus());
    }
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

default_image_size_wd* TestImageSizeChangeWd::tile(image_size_change_wd& panel, const char* container, int index)
{
    const QList<default_image_size_wd*> tiles =
        child<QWidget>(&panel, container)->findChildren<default_image_size_wd*>(QString(), Qt::FindDirectChildrenOnly);
    return tiles.value(index);
}

// The units are 0 for px, 1 for mm and 2 for inch, and the figures fit 300 pixels to the inch. 600
// px is 2 inches or 50.8 mm, rounded to 51; back from 51 mm it is 2.008 inches, which is kept with
// one decimal as 2.0.
void TestImageSizeChangeWd::convertUnit_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<float>("result");
    QTest::newRow("600 px to mm") << 600.0f << 0 << 1 << 51.0f;
    QTest::newRow("51 mm to inch") << 51.0f << 1 << 2 << 2.0f;
    QTest::newRow("2 inch to px") << 2.0f << 2 << 0 << 600.0f;
    QTest::newRow("px to px rounds half up") << 600.5f << 0 << 0 << 601.0f;
    QTest::newRow("px to px at least 50") << 20.0f << 0 << 0 << 50.0f;
    QTest::newRow("px to px at most 9999") << 12000.0f << 0 << 0 << 9999.0f;
    // 10000 px would be about 847 mm and is cut to 846. Likewise 10 px is less than 1 mm and is
    // raised to 4, so each target unit has its own pair of bounds.
    QTest::newRow("mm at most 846") << 10000.0f << 0 << 1 << 846.0f;
    QTest::newRow("mm at least 4") << 10.0f << 0 << 1 << 4.0f;
    QTest::newRow("inch at most 33") << 20000.0f << 0 << 2 << 33.0f;
    QTest::newRow("inch at least 0.2") << 10.0f << 0 << 2 << 0.2f;
    QTest::newRow("inch one decimal") << 390.0f << 0 << 2 << 1.3f;
}

void TestImageSizeChangeWd::convertUnit()
{
    QFETCH(float, value);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(float, result);
    // A static function, so no panel is needed. QCOMPARE allows for rounding in floats, which
    // matters for 0.2 and 1.3.
    QCOMPARE(image_size_change_wd::convertUnit(value, from, to), result);
}

// The rows come in pairs, one value just below the lower limit and one exactly on it, to show that
// the limit itself is accepted.
void TestImageSizeChangeWd::limitsAndMessages_data()
{
    QTest::addColumn<int>("homeType");
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("message"); // empty: hidden, and the size applied
    const QString id = QStringLiteral("Dimension must be within 50px to 9,999px.");
    const QString mm = QStringLiteral("Dimension must be within 4mm to 846mm.");
    const QString inch = QStringLiteral("Dimension must be within 0.2inch to 33inch.");
    QTest::newRow("general 31 px") << 0 << 0 << "31" << kPxMessage;
    QTest::newRow("general 32 px") << 0 << 0 << "32" << QString();
    QTest::newRow("ID photo 49 px") << 5 << 0 << "49" << id;
    QTest::newRow("ID photo 50 px") << 5 << 0 << "50" << QString();
    QTest::newRow("ID photo 3 mm") << 5 << 1 << "3" << mm;
    QTest::newRow("ID photo 4 mm") << 5 << 1 << "4" << QString();
    QTest::newRow("ID photo 0.1 inch") << 5 << 2 << "0.1" << inch;
    QTest::newRow("ID photo 0.2 inch") << 5 << 2 << "0.2" << QString();
}

void TestImageSizeChangeWd::limitsAndMessages()
{
    QFETCH(int, homeType);
    QFETCH(int, unit);
    QFETCH(QString, width);
    QFETCH(QString, message);
    // Declared before the panel and so destroyed after it: the category does not change while the
    // panel is alive.
    HomeType type(homeType);
    image_size_change_wd panel;
    panel.setImageSize(QSize(800, 800), true);
    showPanel(panel);
    // The unit is chosen before the spy exists, because the change of unit converts the edits and
    // may send a size of its own.
    child<QComboBox>(&panel, "comboBox")->setCurrentIndex(unit);
    QSignalSpy spy(&panel, &image_size_change_wd::sExportSizeChange);
    typeInto(child<QLineEdit>(&panel, "width_edit"), width);
    auto* tip = child<QLabel>(&panel, "sizetip_lab");
    if (message.isEmpty()) {
        QVERIFY(!tip->isVisible());
        QVERIFY(!spy.isEmpty());
    } else {
        QVERIFY(tip->isVisible());
        QCOMPARE(tip->text().replace('\n', ' '), message); // wrapped at the label's width
        // A size outside the limits must not be sent at all, not even for the partial numbers
        // typed on the way.
        QVERIFY(spy.isEmpty());
    }
    // The full result is checked for the general 32 px row only. The height keeps its 800, and the
    // lowest size group is used for 32 as well, although its name starts at 40.
    if (homeType == 0 && message.isEmpty()) {
        QCOMPARE(emitted(spy).last(), (Emitted{QSize(32, 800), false, false}));
        QCOMPARE(panel.resizeEventName, QString("cutout_resize_custom_40_999"));
    }
}

// Each group is tested at its borders: 999 and 1000, 1999 and 2000, 4999 and 5000. 12000 is over
// the limit and is cut to 9999 before the group is chosen.
void TestImageSizeChangeWd::eventBuckets_data()
{
    QTest::addColumn<QString>("width");
    QTest::addColumn<int>("applied");
    QTest::addColumn<QString>("event");
    QTest::newRow("999") << "999" << 999 << "cutout_resize_custom_40_999";
    QTest::newRow("1000") << "1000" << 1000 << "cutout_resize_custom_1000_1999";
    QTest::newRow("1999") << "1999" << 1999 << "cutout_resize_custom_1000_1999";
    QTest::newRow("2000") << "2000" << 2000 << "cutout_resize_custom_2000_4999";
    QTest::newRow("4999") << "4999" << 4999 << "cutout_resize_custom_2000_4999";
    QTest::newRow("5000") << "5000" << 5000 << "cutout_resize_custom_5000_9999";
    QTest::newRow("12000 becomes 9999") << "12000" << 9999 << "cutout_resize_custom_5000_9999";
}

void TestImageSizeChangeWd::eventBuckets()
{
    QFETCH(QString, width);
    QFETCH(int, applied);
    QFETCH(QString, event);
    image_size_change_wd panel;
    panel.setImageSize(QSize(800, 800), true);
    showPanel(panel);
    QSignalSpy spy(&panel, &image_size_change_wd::sExportSizeChange);
    auto* edit = child<QLineEdit>(&panel, "width_edit");
    typeInto(edit, width);
    // The field itself is rewritten: after 12000 has been typed it shows 9999 while it still has
    // the focus.
    QCOMPARE(edit->text(), QString::number(applied));
    QCOMPARE(emitted(spy).last(), (Emitted{QSize(applied, 800), false, false}));
    QCOMPARE(panel.resizeEventName, event);
    QCOMPARE(panel.appliedSize, QSize(applied, 800));
    // A checked reset button means that the size differs from the image's own and can be reset.
    QVERIFY(child<QPushButton>(&panel, "resetBtn")->isChecked());
}

// The height follows from the image's proportion: 2000 * 3000 / 4000 is 1500. 1000 * 200 / 300 is
// 666.67 and is cut to 666, not rounded to 667.
void TestImageSizeChangeWd::lockKeepsProportion_data()
{
    QTest::addColumn<QSize>("image");
    QTest::addColumn<QString>("width");
    QTest::addColumn<QSize>("applied");
    QTest::newRow("4000 x 3000") << QSize(4000, 3000) << "2000" << QSize(2000, 1500);
    QTest::newRow("300 x 200 truncates") << QSize(300, 200) << "1000" << QSize(1000, 666);
}

void TestImageSizeChangeWd::lockKeepsProportion()
{
    QFETCH(QSize, image);
    QFETCH(QString, width);
    QFETCH(QSize, applied);
    image_size_change_wd panel;
    panel.setImageSize(image, true);
    showPanel(panel);
    auto* lock = child<QPushButton>(&panel, "lockBtn");
    QVERIFY(lock->isEnabled());
    // The lock has to be on before the width is typed, as the other edit is recomputed while
    // typing.
    QTest::mouseClick(lock, Qt::LeftButton);
    QVERIFY(lock->isChecked());
    // The tooltip names what the next click will do, so it says "Unlock" while the lock is on.
    QCOMPARE(lock->toolTip(), QString("Unlock aspect ratio"));
    QSignalSpy spy(&panel, &image_size_change_wd::sExportSizeChange);
    typeInto(child<QLineEdit>(&panel, "width_edit"), width);
    QCOMPARE(child<QLineEdit>(&panel, "height_edit")->text(), QString::number(applied.height()));
    // useLocked stays false even with the lock on, because the size was typed and not taken from a
    // preset.
    QCOMPARE(emitted(spy).last(), (Emitted{applied, false, false}));
}

void TestImageSizeChangeWd::lockWithoutImageSizeRecomputesNothing()
{
    image_size_change_wd panel;
    // An empty image size has no proportion to divide by. The lock can still be clicked, but the
    // height must stay empty, and the size message shows.
    panel.setImageSize(QSize(0, 0), true);
    showPanel(panel);
    QTest::mouseClick(child<QPushButton>(&panel, "lockBtn"), Qt::LeftButton);
    typeInto(child<QLineEdit>(&panel, "width_edit"), "500");
    QCOMPARE(child<QLineEdit>(&panel, "height_edit")->text(), QString());
    QVERIFY(child<QLabel>(&panel, "sizetip_lab")->isVisible());
}

// Goes through px, mm, inch and back to px. Each step converts what the last one left: 600 becomes
// 51, then 2.0, then 600 again.
void TestImageSizeChangeWd::unitChangesConvertTheEdits()
{
    HomeType type(RemoveBg::IdPhoto);
    image_size_change_wd panel;
    panel.setImageSize(QSize(600, 600), true);
    showPanel(panel);
    QVERIFY(child<QWidget>(&panel, "widget_unit")->isVisible());
    auto* combo = child<QComboBox>(&panel, "comboBox");
    auto* width = child<QLineEdit>(&panel, "width_edit");
    auto* height = child<QLineEdit>(&panel, "height_edit");
    QSignalSpy spy(&panel, &image_size_change_wd::sExportSizeChange);
    const struct
    {
        int index;
        QString text;
        // The order of the steps matters. Going from 51 mm straight back to px would give about
        // 602 by the same arithmetic; the rounding to 2.0 inches is what brings back 600.
        QString label;
    } steps[] = {{1, "51", "mm"}, {2, "2.0", "inch"}, {0, "600", "px"}};
    for (const auto& step : steps) {
        combo->setCurrentIndex(step.index);
        QCOMPARE(width->text(), step.text);
        QCOMPARE(height->text(), step.text);
        QCOMPARE(child<QLabel>(&panel, "labWidthUnit")->text(), step.label);
    }
    // After the round trip the last size sent is again the one of the image, in pixels.
    QCOMPARE(emitted(spy).last(), (Emitted{QSize(600, 600), false, false}));
}

// Shows what the edits accept: whole numbers without a leading zero in px, one decimal in inch. An
// unfinished "12." may stand while typing and is completed only when the field is left.
void TestImageSizeChangeWd::typingRules()
{
    HomeType type(RemoveBg::IdPhoto);
    image_size_change_wd panel;
    panel.setImageSize(QSize(600, 600), true);
    showPanel(panel);
    auto* width = child<QLineEdit>(&panel, "width_edit");
    auto* height = child<QLineEdit>(&panel, "height_edit");
    // px accepts no leading zero.
    typeInto(width, "0");
    QCOMPARE(width->text(), QString());
    child<QComboBox>(&panel, "comboBox")->setCurrentIndex(2);
    typeInto(width, "05");
    // The leading zero does not survive in front of another digit, so only the 5 is left.
    QCOMPARE(width->text(), QString("5"));
    typeInto(width, "12.");
    QCOMPARE(width->text(), QString("12."));
    typeInto(width, "12.55");
    QCOMPARE(width->text(), QString("12.5")); // one decimal at most
    typeInto(width, "12.");
    // Moving the focus to the other edit triggers the completion to "12.0".
    height->setFocus();
    QTRY_VERIFY(!width->hasFocus());
    QCOMPARE(width->text(), QString("12.0"));
}

void TestImageSizeChangeWd::focusedFieldLeftAloneWhenPanelGoes()
{
    // "12." would become "12.0" on its focus-out, which comes while the panel
    // is being deleted.
    HomeType type(RemoveBg::IdPhoto);
    // On the heap, so that it can be deleted inside the test while its field still has the focus.
    auto* panel = new image_size_change_wd;
    panel->setImageSize(QSize(600, 600), true);
    showPanel(*panel);
    // Inch is chosen because "12." is accepted there as an unfinished number; without it the
    // focus-out would have nothing to complete.
    child<QComboBox>(panel, "comboBox")->setCurrentIndex(2);
    auto* width = child<QLineEdit>(panel, "width_edit");
    typeInto(width, "12.");
    QCOMPARE(width->text(), QString("12."));
    QCOMPARE(textsSetWhileDeleting(panel), QStringList());
}

// The sequences hold what the click on reset sends, not what the typing sent. Both start with the
// typed 500 x 800. Single mode then sends the width put back to 1000 and closes with the image
// size and both flags set. Batch mode ends with a size of 0 x 0 and the event name "default".
void TestImageSizeChangeWd::resetSingleAndBatch_data()
{
    QTest::addColumn<bool>("single");
    QTest::addColumn<QList<Emitted>>("sequence");
    QTest::addColumn<QString>("event");
    QTest::newRow("single") << true
                            << QList<Emitted>{{QSize(500, 800), false, false},
                                              {QSize(1000, 800), false, false},
                                              {QSize(1000, 800), true, true}}
                            << "cutout_resize_custom_1000_1999";
    QTest::newRow("batch") << false
                           << QList<Emitted>{{QSize(500, 800), false, false}, {QSize(0, 0), false, false}}
                           << "default";
}

void TestImageSizeChangeWd::resetSingleAndBatch()
{
    QFETCH(bool, single);
    QFETCH(QList<Emitted>, sequence);
    QFETCH(QString, event);
    image_size_change_wd panel;
    panel.singleMode = single;
    // singleMode is a plain field, so the lock button learns of the change only through this call.
    // In batch mode the button must be disabled.
    panel.updateLockBtn();
    panel.setImageSize(QSize(1000, 800), true);
    showPanel(panel);
    QCOMPARE(child<QPushButton>(&panel, "lockBtn")->isEnabled(), single);
    typeInto(child<QLineEdit>(&panel, "width_edit"), "500");
    auto* reset = child<QPushButton>(&panel, "resetBtn");
    QVERIFY(reset->isChecked());
    // Created after the typing so that the partial numbers of 500 are not in the list.
    QSignalSpy spy(&panel, &image_size_change_wd::sExportSizeChange);
    QTest::mouseClick(reset, Qt::LeftButton);
    // Compares the whole list, so an extra, missing or swapped emission fails as well.
    QCOMPARE(emitted(spy), sequence);
    QVERIFY(!reset->isChecked());
    QCOMPARE(panel.resizeEventName, event);
    QCOMPARE(child<QLineEdit>(&panel, "width_edit")->text(), QString("1000"));
    QCOMPARE(child<QLineEdit>(&panel, "height_edit")->text(), QString("800"));
}

void TestImageSizeChangeWd::resetAfterPresetClearsButton()
{
    image_size_change_wd panel;
    panel.setImageSize(QSize(1000, 800), true);
    showPanel(panel);
    // The tile can only be clicked once it is on show, so the preset page comes first and then its
    // group.
    QTest::mouseClick(child<QPushButton>(&panel, "presetBtn"), Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>(&panel, "commerceBtn"), Qt::LeftButton);
    QTest::mouseClick(tile(panel, "second_wd", 0), Qt::LeftButton);
    QCOMPARE(panel.appliedSize, QSize(2000, 2000));
    auto* reset = child<QPushButton>(&panel, "resetBtn");
    QTest::mouseClick(reset, Qt::LeftButton);
    QVERIFY(!reset->isChecked());
    // The reset goes back to the image size and not to a size that was set before the tile.
    QCOMPARE(panel.appliedSize, QSize(1000, 800));
}

// A second click on the same tile must send the size again and not count as no change. The test
// then follows the highlight from tile to tile.
void TestImageSizeChangeWd::tileClickedTwice()
{
    HomeType type(RemoveBg::Product);
    image_size_change_wd panel;
    panel.setImageSize(QSize(1000, 800), true);
    panel.showPageForHomeType();
    showPanel(panel);
    auto* header = child<QWidget>(&panel, "widget_commerce");
    // The header reacts to the mouse as the arrow button does, and opens the group so that the
    // tiles can be reached.
    QTest::mousePress(header, Qt::LeftButton);
    QTest::mouseRelease(header, Qt::LeftButton);
    QVERIFY(child<QWidget>(&panel, "second_wd")->isVisible());
    default_image_size_wd* amazon = tile(panel, "second_wd", 0);
    QSignalSpy spy(&panel, &image_size_change_wd::sExportSizeChange);
    // The lock is turned on first to show that a preset turns it off. Otherwise the height would
    // be computed from the width and the preset's proportion would be lost.
    QTest::mouseClick(child<QPushButton>(&panel, "lockBtn"), Qt::LeftButton);
    // Drops whatever the lock click sent, so the list below holds the two tile clicks alone.
    spy.clear();
    QTest::mouseClick(amazon, Qt::LeftButton);
    QTest::mouseClick(amazon, Qt::LeftButton);
    const Emitted preset{QSize(2000, 2000), false, true};
    // One emission for each click, although a tile fills both edits: the intermediate state of one
    // changed edit must not be sent.
    QCOMPARE(emitted(spy), (QList<Emitted>{preset, preset}));
    QVERIFY(!child<QPushButton>(&panel, "lockBtn")->isChecked());
    QCOMPARE(panel.resizeEventName, QString("cutout_resize_Amazon"));
    // The selected tile is known by its stylesheet; an empty one means not selected, which the
    // checks below rely on.
    QVERIFY(amazon->styleSheet().contains("#FFFFFF"));
    QCOMPARE(child<QLineEdit>(&panel, "width_edit")->text(), QString("2000"));

    // Another tile takes the highlight; clearing drops it.
    default_image_size_wd* ebay = tile(panel, "second_wd", 1);
    QTest::mouseClick(ebay, Qt::LeftButton);
    QVERIFY(amazon->styleSheet().isEmpty());
    panel.clearPresetSelection();
    QVERIFY(ebay->styleSheet().isEmpty());
    // Only the left button selects.
    spy.clear();
    QTest::mouseClick(ebay, Qt::RightButton);
    QVERIFY(spy.isEmpty());
}

// A preset is given in pixels, so clicking a tile while the panel is in mm also puts the unit back
// to px.
void TestImageSizeChangeWd::tileWhileInMillimetres()
{
    HomeType type(RemoveBg::IdPhoto);
    image_size_change_wd panel;
    panel.setImageSize(QSize(800, 800), true);
    panel.showPageForHomeType();
    showPanel(panel);
    child<QComboBox>(&panel, "comboBox")->setCurrentIndex(1);
    QTest::mouseClick(child<QPushButton>(&panel, "idphotoBtn"), Qt::LeftButton);
    QSignalSpy spy(&panel, &image_size_change_wd::sExportSizeChange);
    QTest::mouseClick(tile(panel, "three_wd", 2), Qt::LeftButton); // "Visa (American)", 600 x 600
    // Two emissions: the first is the preset with its flag, the second comes from the change of
    // unit and looks like a typed size. That second one also sets the event name, so the name is
    // the custom one for 600.
    QCOMPARE(emitted(spy), (QList<Emitted>{{QSize(600, 600), false, true}, {QSize(600, 600), false, false}}));
    QCOMPARE(panel.resizeEventName, QString("cutout_resize_custom_40_999"));
    QCOMPARE(child<QLabel>(&panel, "labWidthUnit")->text(), QString("px"));

    // In px an ID-photo tile leaves an empty event name.
    QTest::mouseClick(tile(panel, "three_wd", 0), Qt::LeftButton);
    QCOMPARE(emitted(spy).last(), (Emitted{QSize(295, 413), false, true}));
    QCOMPARE(panel.resizeEventName, QString());
}

// Each block has its own HomeType and panel, so the category is back to general before the next
// block starts. The last block has none and depends on that.
void TestImageSizeChangeWd::pagesPerHomeType()
{
    {
        HomeType type(RemoveBg::Product);
        image_size_change_wd panel;
        showPanel(panel);
        panel.showPageForHomeType();
        QVERIFY(child<QPushButton>(&panel, "presetBtn")->isChecked());
        QCOMPARE(child<QStackedWidget>(&panel, "stackedWidget")->currentWidget()->objectName(),
                 QString("page_preset"));
        // For a product all four group headers are on show while the containers with the tiles
        // start collapsed.
        for (const char* group : {"a_wd", "b_wd", "c_wd", "d_wd"})
            QVERIFY(child<QWidget>(&panel, group)->isVisible());
        for (const char* container : {"first_wd", "second_wd", "three_wd", "four_wd"})
            QVERIFY(!child<QWidget>(&panel, container)->isVisible());
        // The number of presets in each group. Adding or removing a preset means changing the
        // number here.
        QCOMPARE(child<QWidget>(&panel, "second_wd")->findChildren<default_image_size_wd*>().size(), 10);
        QCOMPARE(child<QWidget>(&panel, "first_wd")->findChildren<default_image_size_wd*>().size(), 15);
        QCOMPARE(child<QWidget>(&panel, "three_wd")->findChildren<default_image_size_wd*>().size(), 12);
        QCOMPARE(child<QWidget>(&panel, "four_wd")->findChildren<default_image_size_wd*>().size(), 2);
        // A new image goes back to Custom.
        panel.setImageSize(QSize(640, 480), true);
        QCOMPARE(child<QStackedWidget>(&panel, "stackedWidget")->currentWidget()->objectName(),
                 QString("page_custom"));
        QVERIFY(child<QPushButton>(&panel, "cutstomBtn")->isChecked());
    }
    {
        HomeType type(RemoveBg::IdPhoto);
        image_size_change_wd panel;
        showPanel(panel);
        panel.showPageForHomeType();
        // For an ID photo only its own group is offered; the other three are hidden with their
        // headers.
        QVERIFY(child<QWidget>(&panel, "c_wd")->isVisible());
        for (const char* group : {"a_wd", "b_wd", "d_wd"})
            QVERIFY(!child<QWidget>(&panel, group)->isVisible());
        QTest::mouseClick(child<QPushButton>(&panel, "cutstomBtn"), Qt::LeftButton);
        QVERIFY(child<QWidget>(&panel, "widget_unit")->isVisible());
        // 36 more than the 174 of the general category in the last block, where the row for the
        // unit is hidden.
        QCOMPARE(child<QWidget>(&panel, "all_wd")->height(), 210);
    }
    {
        image_size_change_wd panel;
        showPanel(panel);
        panel.showPageForHomeType();
        QCOMPARE(child<QStackedWidget>(&panel, "stackedWidget")->currentWidget()->objectName(),
                 QString("page_custom"));
        QVERIFY(!child<QWidget>(&panel, "widget_unit")->isVisible());
        QCOMPARE(child<QWidget>(&panel, "all_wd")->height(), 174);
    }
}

// The body grows with each group that opens, up to a fixed height of 552.
void TestImageSizeChangeWd::groupsAndBodyHeight()
{
    HomeType type(RemoveBg::Product);
    image_size_change_wd panel;
    panel.showPageForHomeType();
    showPanel(panel);
    auto* body = child<QWidget>(&panel, "all_wd");
    const int collapsed = body->height();
    QTest::mouseClick(child<QPushButton>(&panel, "signatureBtn"), Qt::LeftButton);
    QVERIFY(child<QWidget>(&panel, "four_wd")->isVisible());
    QVERIFY(body->height() > collapsed);
    // One open group must stay below the limit, so the exact 552 further down shows the limit at
    // work and not the height of a single group.
    QVERIFY(body->height() < 552);
    for (const char* arrow : {"socialMediaBtn", "commerceBtn", "idphotoBtn"})
        QTest::mouseClick(child<QPushButton>(&panel, arrow), Qt::LeftButton);
    QCOMPARE(body->height(), 552);

    // A double click on a header counts as two presses: open, then closed again.
    auto* header = child<QWidget>(&panel, "widget_media");
    // Sends the events of a real double click one by one, including the release after each press,
    // so a header that handles only single presses would miss half of it.
    auto doubleClick = [header] {
        QTest::mousePress(header, Qt::LeftButton);
        QTest::mouseRelease(header, Qt::LeftButton);
        QTest::mouseDClick(header, Qt::LeftButton);
        QTest::mouseRelease(header, Qt::LeftButton);
    };
    // The group is open at this point from the loop above, so the two presses close and reopen it.
    // The second call starts from closed and must end closed, which covers both starting states.
    doubleClick();
    QVERIFY(child<QWidget>(&panel, "first_wd")->isVisible());
    QTest::mouseClick(child<QPushButton>(&panel, "socialMediaBtn"), Qt::LeftButton);
    QVERIFY(!child<QWidget>(&panel, "first_wd")->isVisible());
    doubleClick();
    QVERIFY(!child<QWidget>(&panel, "first_wd")->isVisible());
    QVERIFY(!child<QPushButton>(&panel, "socialMediaBtn")->isChecked());

    // A new image with reset collapses every group.
    panel.setImageSize(QSize(100, 100), true);
    // isHidden() is used because the new image also goes back to the Custom page. There the
    // containers are not visible anyway, and only the hidden flag proves that they were collapsed.
    for (const char* container : {"first_wd", "second_wd", "three_wd", "four_wd"})
        QVERIFY(child<QWidget>(&panel, container)->isHidden());
}

void TestImageSizeChangeWd::usageEvents()
{
    HomeType type(RemoveBg::IdPhoto);
    UsageEvents usage(m_services);
    image_size_change_wd panel;
    panel.setImageSize(QSize(600, 600), true);
    showPanel(panel);
    // Clears what building and showing the panel may have recorded, so the list below holds just
    // the three actions.
    usage.take();
    QTest::mouseClick(child<QPushButton>(&panel, "presetBtn"), Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>(&panel, "cutstomBtn"), Qt::LeftButton);
    child<QComboBox>(&panel, "comboBox")->setCurrentIndex(1);
    // The order has to match the order of the clicks: preset page, custom page, then the unit.
    QCOMPARE(usage.take(), (QStringList{"resize_fixed", "resize_custom", "resize_idphoto_unit_mm"}));

    // In batch mode the event names for a size get a prefix. The unit is still mm from the step
    // above, and the result below depends on that.
    panel.singleMode = false;
    panel.updateLockBtn();
    QTest::mouseClick(child<QPushButton>(&panel, "presetBtn"), Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>(&panel, "idphotoBtn"), Qt::LeftButton);
    // Drops the events from opening the page and the group, which are not what is tested here.
    usage.take();
    QTest::mouseClick(tile(panel, "three_wd", 4), Qt::LeftButton);
    // One click gives three events: the preset, the unit going back to px, and the size sent by
    // that change, which counts as custom. This matches the two emissions in
    // tileWhileInMillimetres().
    QCOMPARE(usage.take(), (QStringList{"batch_cutout_resize_preset", "resize_idphoto_unit_px",
                                        "batch_cutout_resize_custom"}));
}

WINDOW_TEST_MAIN(TestImageSizeChangeWd)
#include "tst_image_size_change_wd.moc"
