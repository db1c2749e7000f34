// The effects panel: defaults, the value rule between sliders and edits,
// typed text and focus-out, the switches with their usage events, and reset.
#include "cutout_panels/image_bg_effect_wd.h"
#include "shell/settings/languages.h"
#include "panelhost.h"
#include "services_fixture.h"
#include "shell/widgets/custom_switch_button.h"
#include "shell/windows/windowtestenv.h"
#include "usage_events.h"

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSlider>
#include <QTranslator>
#include <QtTest>

namespace {

// Track colours looked up as plain text in the slider's stylesheet. The search is case-sensitive,
// so the panel has to write the hex digits in this case.
const QString kBlue = QStringLiteral("#128CF1");
const QString kGrey = QStringLiteral("#C5C5C5");

// Asks for the one colour and for the absence of the other, so a stylesheet that holds both, or
// neither, passes as neither grey nor blue.
bool isGrey(QSlider* slider)
{
    return slider->styleSheet().contains(kGrey) && !slider->styleSheet().contains(kBlue);
}

bool isBlue(QSlider* slider)
{
    return slider->styleSheet().contains(kBlue) && !slider->styleSheet().contains(kGrey);
}

} // namespace

// Checks the effects panel from three sides: keys typed into the edits, slots called by name, and
// sliders or switches moved directly. In each case the value has to agree in the public field and
// the edit, and where it is looked at, in the slider. Tests that need the keyboard go through
// showPanel() and typeInto(), and those about usage events read them from the services that
// initTestCase() starts once for the class.
class TestImageBgEffectWd : public QObject
{
    Q_OBJECT
public:
    explicit TestImageBgEffectWd(ShellTestEnv&) {}

private slots:
    // QtTest runs the private slots in the order they are declared and pairs a test with its table
    // by the _data suffix, so the two names must be changed together.
    void initTestCase();
    void newPanelShowsDefaults();
    void opacityTypedAsPercent_data();
    void opacityTypedAsPercent();
    void typedPastTheRangeReachesTheBound_data();
    void typedPastTheRangeReachesTheBound();
    void typedTextThroughSlots_data();
    void typedTextThroughSlots();
    void angleKeepsDegreeSign();
    void emptiedEditRefilledOnFocusOut();
    void focusedFieldLeftAloneWhenPanelGoes();
    void valueChangeEmitsAndRecolours();
    void switchesSendEventsAndOpenNothing();
    void groupsFollowTheirSwitch();
    void resetEmitsOncePerChangedRow();
    void titlesKeepClearOfTheirSwitch_data();
    void titlesKeepClearOfTheirSwitch();

private:
    // The helpers stay out of the private slots, since QtTest would otherwise take a slot for a
    // test.
    void showPanel(Image_bg_effect_wd& panel);
    void typeInto(QLineEdit* edit, const QString& text);

    // Lives as long as the test object, so all tests share one set of running services.
    ServicesFixture m_services;
};

// The services have to be up before usage events can be enabled on them. If this function fails,
// QtTest skips the tests of the class.
void TestImageBgEffectWd::initTestCase()
{
    QVERIFY2(m_services.start(), qPrintable(m_services.errorString()));
    UsageEvents(m_services).enable();
}

// Keyboard focus and focus-out only work in an active window, so the helper waits until the panel
// is one. The fixed size keeps the layout the same from test to test.
void TestImageBgEffectWd::showPanel(Image_bg_effect_wd& panel)
{
    panel.resize(280, 829);
    panel.show();
    panel.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&panel));
    settle();
}

// Clicks for the focus, selects everything and types over it key by key, so the validator and the
// edited slots run for each digit. With an empty text no key is sent and the old text just stays
// selected, which is why callers that want an empty field press Delete afterwards.
void TestImageBgEffectWd::typeInto(QLineEdit* edit, const QString& text)
{
    QTest::mouseClick(edit, Qt::LeftButton);
    QTRY_VERIFY(edit->hasFocus());
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, text);
}

// Reads a panel that was never shown, so the defaults must be in place when the constructor
// returns.
void TestImageBgEffectWd::newPanelShowsDefaults()
{
    Image_bg_effect_wd panel;
    const QStringList edits{"distanceEdit", "angleEdit", "blurEdit", "opacityEdit",
                            "sharpenEdit", "softenEdit", "brightnessEdit", "contrastEdit"};
    // Same order as the names above. Opacity is stored from 0 to 255 and shown as a percent: 128 *
    // 100 / 255 is 50.2, shown as 50.
    const QStringList texts{"20", "315\u00B0", "30", "50", "20", "0", "0", "0"};
    for (int i = 0; i < edits.size(); ++i)
        QCOMPARE(child<QLineEdit>(&panel, qPrintable(edits[i]))->text(), texts[i]);
    // A slider is blue while its value is not 0. Distance, angle, blur, opacity and sharpen start
    // above 0, the three in the next loop start at 0 and are grey.
    const QStringList blue{"horizontalSlider", "horizontalSlider_2", "horizontalSlider_3", "horizontalSlider_4",
                           "horizontalSlider_5"};
    for (const QString& name : blue)
        QVERIFY2(isBlue(child<QSlider>(&panel, qPrintable(name))), qPrintable(name));
    for (const char* name : {"horizontalSlider_6", "horizontalSlider_7", "horizontalSlider_8"})
        QVERIFY2(isGrey(child<QSlider>(&panel, name)), name);
    // The fields stand in another order here than the edits above: opacity comes before angle. The
    // expected values follow this order.
    const int values[] = {panel.m_distance, panel.m_blur,   panel.m_opacity,    panel.m_angle,
                          panel.m_sharpen,  panel.m_soften, panel.m_brightness, panel.m_contrast};
    const int expected[] = {20, 30, 128, 315, 20, 0, 0, 0};
    for (int i = 0; i < 8; ++i)
        QCOMPARE(values[i], expected[i]);
    // 44 is the height of a closed group, of which only the title row with its switch is left.
    for (const char* box : {"contentWd", "sharpAndsoftenWd", "lightWd"})
        QCOMPARE(child<QWidget>(&panel, box)->height(), 44);
    for (const char* sw : {"switchButton", "switchSSButton", "switchLightButton"})
        QVERIFY(!child<custom_switch_button>(&panel, sw)->isChecked());
}

// A typed percent becomes an alpha value rounded to the nearest: 50 * 255 / 100 is 127.5, which
// gives 128. 150 is cut to 100 percent and so to 255.
void TestImageBgEffectWd::opacityTypedAsPercent_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("alpha");
    QTest::addColumn<QString>("shown");
    QTest::newRow("50") << "50" << 128 << "50";
    QTest::newRow("100") << "100" << 255 << "100";
    QTest::newRow("150 clamps") << "150" << 255 << "100";
}

void TestImageBgEffectWd::opacityTypedAsPercent()
{
    QFETCH(QString, typed);
    QFETCH(int, alpha);
    QFETCH(QString, shown);
    Image_bg_effect_wd panel;
    showPanel(panel);
    auto* edit = child<QLineEdit>(&panel, "opacityEdit");
    typeInto(edit, typed);
    QCOMPARE(panel.m_opacity, alpha);
    QCOMPARE(child<QSlider>(&panel, "horizontalSlider_4")->value(), alpha);
    // Compared while the field still has the focus, so 150 has to turn into 100 at once. Other
    // rows show their bound only after the field is left.
    QCOMPARE(edit->text(), shown);
}

// For "distance 250" the keys give 2, 25 and 250, and the last one puts the slider on 200. In the
// 1500 row the validator refuses the fourth digit, so 150 stays and no clamping takes place.
void TestImageBgEffectWd::typedPastTheRangeReachesTheBound_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("slider");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("shown"); // once the field is left
    QTest::newRow("distance 250") << "distanceEdit" << "horizontalSlider" << "250" << 200 << "200";
    QTest::newRow("blur 999") << "blurEdit" << "horizontalSlider_3" << "999" << 100 << "100";
    QTest::newRow("angle 400") << "angleEdit" << "horizontalSlider_2" << "400" << 360 << "360\u00B0";
    QTest::newRow("angle 999") << "angleEdit" << "horizontalSlider_2" << "999" << 360 << "360\u00B0";
    QTest::newRow("brightness -300") << "brightnessEdit" << "horizontalSlider_7" << "-300" << -100 << "-100";
    QTest::newRow("a fourth digit is refused") << "distanceEdit" << "horizontalSlider" << "1500" << 150 << "150";
}

// Typed key by key as a user does: a number past the range is typed in full
// and lands on the bound, which the field shows once it is left.
void TestImageBgEffectWd::typedPastTheRangeReachesTheBound()
{
    QFETCH(QString, edit);
    QFETCH(QString, slider);
    QFETCH(QString, typed);
    QFETCH(int, value);
    QFETCH(QString, shown);
    Image_bg_effect_wd panel;
    showPanel(panel);
    auto* field = child<QLineEdit>(&panel, qPrintable(edit));
    typeInto(field, typed);
    // The slider must be on the bound while the field still has the focus and may still show the
    // number as typed.
    QCOMPARE(child<QSlider>(&panel, qPrintable(slider))->value(), value);
    // Any other edit will do to take the focus away; the focus-out is what rewrites the text.
    child<QLineEdit>(&panel, edit == "contrastEdit" ? "opacityEdit" : "contrastEdit")->setFocus();
    QTRY_VERIFY(!field->hasFocus());
    QCOMPARE(field->text(), shown);
}

// These texts go straight to the slots. Text that is no number counts as 0, while an empty text
// changes nothing, so Blur keeps its default of 30.
void TestImageBgEffectWd::typedTextThroughSlots_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("shown");
    // The validator refuses these keystrokes; the slots still clamp them.
    QTest::newRow("distance above range") << "Distance" << "250" << 200 << "200";
    QTest::newRow("no number counts 0") << "Distance" << "abc" << 0 << "0";
    QTest::newRow("empty is ignored") << "Blur" << "" << 30 << "30";
    QTest::newRow("angle sign removed") << "Angle" << "45\u00B0" << 45 << "45\u00B0";
    // 2000000000 * 255 does not fit into 32 bits, so the percent has to be limited before it is
    // scaled with int arithmetic.
    QTest::newRow("huge opacity") << "Opacity" << "2000000000" << 255 << "100";
    QTest::newRow("brightness below range") << "Brightness" << "-300" << -100 << "-100";
}

void TestImageBgEffectWd::typedTextThroughSlots()
{
    QFETCH(QString, row);
    QFETCH(QString, text);
    QFETCH(int, value);
    QFETCH(QString, shown);
    Image_bg_effect_wd panel;
    // The slot name is put together from the row, as in onDistanceEdited. The slots must keep this
    // pattern and the QString parameter, otherwise invokeMethod returns false and the test fails
    // here.
    QVERIFY(QMetaObject::invokeMethod(&panel, qPrintable("on" + row + "Edited"), Q_ARG(QString, text)));
    // Links a row to the field and the edit it changes. A new row in the table needs an entry here
    // too: a missing key would give null pointers, and the next line dereferences the first of
    // them.
    const QHash<QString, QPair<int*, const char*>> rows{
        {"Distance", {&panel.m_distance, "distanceEdit"}},
        {"Blur", {&panel.m_blur, "blurEdit"}},
        {"Angle", {&panel.m_angle, "angleEdit"}},
        {"Opacity", {&panel.m_opacity, "opacityEdit"}},
        {"Brightness", {&panel.m_brightness, "brightnessEdit"}}};
    QCOMPARE(*rows[row].first, value);
    QCOMPARE(child<QLineEdit>(&panel, rows[row].second)->text(), shown);
}

void TestImageBgEffectWd::angleKeepsDegreeSign()
{
    Image_bg_effect_wd panel;
    showPanel(panel);
    auto* angle = child<QLineEdit>(&panel, "angleEdit");
    auto* slider = child<QSlider>(&panel, "horizontalSlider_2");
    typeInto(angle, "90");
    QCOMPARE(slider->value(), 90);
    // The sign stays behind the digits while typing.
    QCOMPARE(angle->text(), QString("90\u00B0"));
    // Position 2 is behind the 0 and before the sign, so the next digit would still land in the
    // number.
    QCOMPARE(angle->cursorPosition(), 2);

    // A slider move while the edit has the focus leaves its text.
    slider->setValue(120);
    // The value follows the slider although the text does not: the field being typed in is left to
    // the user.
    QCOMPARE(panel.m_angle, 120);
    QCOMPARE(angle->text(), QString("90\u00B0"));
    // Puts value and text back in step, because leaving the field writes the current value, which
    // would be 120 otherwise.
    slider->setValue(90);

    child<QLineEdit>(&panel, "distanceEdit")->setFocus();
    QTRY_VERIFY(!angle->hasFocus());
    QCOMPARE(angle->text(), QString("90\u00B0"));

    // A keystroke that would leave the sign in the text is refused.
    QTest::mouseClick(angle, Qt::LeftButton);
    QTRY_VERIFY(angle->hasFocus());
    QTest::keyClick(angle, Qt::Key_End);
    QTest::keyClick(angle, Qt::Key_5);
    QCOMPARE(angle->text(), QString("90\u00B0"));
    QCOMPARE(slider->value(), 90);
}

void TestImageBgEffectWd::emptiedEditRefilledOnFocusOut()
{
    Image_bg_effect_wd panel;
    showPanel(panel);
    // 7 differs from the default 0, so the refill below can be told from a return to the default.
    child<QSlider>(&panel, "horizontalSlider_8")->setValue(7);
    auto* contrast = child<QLineEdit>(&panel, "contrastEdit");
    typeInto(contrast, "");
    // Empties the field, since typeInto() with an empty text has only selected it. The value stays
    // at 7 because an empty text is no number.
    QTest::keyClick(contrast, Qt::Key_Delete);
    QCOMPARE(contrast->text(), QString());
    QCOMPARE(panel.m_contrast, 7);
    auto* opacity = child<QLineEdit>(&panel, "opacityEdit");
    opacity->setFocus();
    QTRY_VERIFY(!contrast->hasFocus());
    QCOMPARE(contrast->text(), QString("7"));

    // The opacity field already has the focus from the step before, so no click is needed before
    // the keys.
    QTest::keyClick(opacity, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(opacity, Qt::Key_Delete);
    contrast->setFocus();
    QTRY_VERIFY(!opacity->hasFocus());
    QCOMPARE(opacity->text(), QString("50")); // 128 shown as a percent
}

void TestImageBgEffectWd::focusedFieldLeftAloneWhenPanelGoes()
{
    // The emptied field would be refilled on its focus-out, which comes while
    // the panel is being deleted.
    auto* panel = new Image_bg_effect_wd;
    showPanel(*panel);
    auto* contrast = child<QLineEdit>(panel, "contrastEdit");
    typeInto(contrast, "");
    QTest::keyClick(contrast, Qt::Key_Delete);
    QCOMPARE(contrast->text(), QString());
    // Without the focus there would be no focus-out during the deletion, and the test would pass
    // without having tried anything.
    QVERIFY(contrast->hasFocus());
    // An empty list means that no edit was given a text while the panel was going down.
    QCOMPARE(textsSetWhileDeleting(panel), QStringList());
}

// A moved slider reports to its own group only, here lighting, and shadow stays silent. The colour
// follows the value in both directions: blue at 5, grey again at 0.
void TestImageBgEffectWd::valueChangeEmitsAndRecolours()
{
    Image_bg_effect_wd panel;
    QSignalSpy lighting(&panel, &Image_bg_effect_wd::sLightingClicked);
    QSignalSpy shadow(&panel, &Image_bg_effect_wd::sclicked);
    auto* brightness = child<QSlider>(&panel, "horizontalSlider_7");
    brightness->setValue(5);
    QCOMPARE(lighting.count(), 1);
    // The bool tells a change of value (false) from a click on a switch (true), as
    // switchesSendEventsAndOpenNothing() shows.
    QCOMPARE(lighting.first().first().toBool(), false);
    QCOMPARE(panel.m_brightness, 5);
    QCOMPARE(child<QLineEdit>(&panel, "brightnessEdit")->text(), QString("5"));
    QVERIFY(isBlue(brightness));
    brightness->setValue(0);
    QVERIFY(isGrey(brightness));
    QCOMPARE(lighting.count(), 2);
    QCOMPARE(shadow.count(), 0);
}

void TestImageBgEffectWd::switchesSendEventsAndOpenNothing()
{
    UsageEvents usage(m_services);
    // Throws away events left over from earlier tests. take() is called after each click below, so
    // each result holds the events of that click alone.
    usage.take();
    Image_bg_effect_wd panel;
    showPanel(panel);
    struct Case
    {
        const char* switchName;
        // Kept as SIGNAL() text because the three signals are picked from a table at run time.
        const char* signal;
        QString event;
        const char* box;
    };
    const Case cases[] = {
        {"switchButton", SIGNAL(sclicked(bool)), "effect_shadow", "contentWd"},
        {"switchSSButton", SIGNAL(sSharpenSoftenClicked(bool)), "effect_sharpen_soften", "sharpAndsoftenWd"},
        {"switchLightButton", SIGNAL(sLightingClicked(bool)), "effect_lighting_effects", "lightWd"},
    };
    for (const Case& c : cases) {
        QSignalSpy spy(&panel, c.signal);
        auto* sw = child<custom_switch_button>(&panel, c.switchName);
        QTest::mouseClick(sw, Qt::LeftButton);
        QVERIFY(sw->isChecked());
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.first().first().toBool(), true);
        QCOMPARE(usage.take(), QStringList{c.event});
        QCOMPARE(child<QWidget>(&panel, c.box)->height(), 44); // the page opens it, not the panel
        QTest::mouseClick(sw, Qt::LeftButton);
        QVERIFY(!sw->isChecked());
        QCOMPARE(spy.count(), 2);
        // Still true although the switch is now off: the argument says that the switch was
        // clicked, not which state it has.
        QCOMPARE(spy.last().first().toBool(), true);
        // Only switching on is counted as use of an effect; switching off sends no event.
        QCOMPARE(usage.take(), QStringList());
    }
}

void TestImageBgEffectWd::groupsFollowTheirSwitch()
{
    Image_bg_effect_wd panel;
    showPanel(panel);
    // This call opens and closes the shadow group directly. The other two groups have an update
    // function that reads the switch, so there the click comes first and the update second.
    panel.setShadowOpened(true);
    QCOMPARE(child<QWidget>(&panel, "contentWd")->height(), 294);
    QVERIFY(child<QWidget>(&panel, "widget_sidler")->isVisible());
    panel.setShadowOpened(false);
    QCOMPARE(child<QWidget>(&panel, "contentWd")->height(), 44);
    QVERIFY(!child<QWidget>(&panel, "widget_sidler")->isVisible());

    panel.updateSharpenSoftenWd(); // switch off: stays closed
    QCOMPARE(child<QWidget>(&panel, "sharpAndsoftenWd")->height(), 44);
    QTest::mouseClick(child<custom_switch_button>(&panel, "switchSSButton"), Qt::LeftButton);
    panel.updateSharpenSoftenWd();
    // The click alone leaves the height at 44; the group opens in updateSharpenSoftenWd(), now
    // that the switch is on.
    QCOMPARE(child<QWidget>(&panel, "sharpAndsoftenWd")->height(), 167);
    QVERIFY(child<QWidget>(&panel, "widget_sidler_ss")->isVisible());

    QTest::mouseClick(child<custom_switch_button>(&panel, "switchLightButton"), Qt::LeftButton);
    panel.updateLightingWd();
    QCOMPARE(child<QWidget>(&panel, "lightWd")->height(), 172);
    QVERIFY(child<QWidget>(&panel, "widget_sidler_lighting")->isVisible());
}

void TestImageBgEffectWd::resetEmitsOncePerChangedRow()
{
    Image_bg_effect_wd panel;
    showPanel(panel);
    // One row of the shadow group is moved and the lighting switch is turned on. The reset should
    // then report the one changed row and nothing else.
    child<QSlider>(&panel, "horizontalSlider_4")->setValue(200);
    QTest::mouseClick(child<custom_switch_button>(&panel, "switchLightButton"), Qt::LeftButton);
    panel.updateLightingWd();
    // The spies start after the preparation, so they count only what the reset emits.
    QSignalSpy shadow(&panel, &Image_bg_effect_wd::sclicked);
    QSignalSpy sharpen(&panel, &Image_bg_effect_wd::sSharpenSoftenClicked);
    QSignalSpy lighting(&panel, &Image_bg_effect_wd::sLightingClicked);
    panel.resetToDefaults();
    QCOMPARE(shadow.count(), 1);
    QCOMPARE(shadow.first().first().toBool(), false);
    QCOMPARE(sharpen.count(), 0);
    // The lighting switch goes off and its group closes without a signal, because none of the
    // lighting values had changed.
    QCOMPARE(lighting.count(), 0);
    QCOMPARE(panel.m_opacity, 128);
    QCOMPARE(child<QLineEdit>(&panel, "opacityEdit")->text(), QString("50"));
    QVERIFY(!child<custom_switch_button>(&panel, "switchLightButton")->isChecked());
    QCOMPARE(child<QWidget>(&panel, "lightWd")->height(), 44);
    // The validators of the first reset stay.
    const QValidator* validator = child<QLineEdit>(&panel, "opacityEdit")->validator();
    panel.resetToDefaults();
    // Compares the pointers: a second reset must keep the validator object and not set a new one
    // on each call.
    QCOMPARE(child<QLineEdit>(&panel, "opacityEdit")->validator(), validator);
}


// One row for each language the interface offers, so a newly added language is tested without a
// change here.
void TestImageBgEffectWd::titlesKeepClearOfTheirSwitch_data()
{
    QTest::addColumn<QString>("file");
    for (const LanguageEntry& language : interface_languages())
        QTest::newRow(qPrintable(language.code)) << language.file;
}

// Each group's title is read in full, with room between it and its switch.
void TestImageBgEffectWd::titlesKeepClearOfTheirSwitch()
{
    QFETCH(QString, file);
    QTranslator translator;
    QVERIFY(translator.load(file, QStringLiteral(":/translations")));
    // Installed before the panel is built, because the labels take their translated text while it
    // is being set up.
    QCoreApplication::installTranslator(&translator);
    {
        // The inner scope destroys the panel before the translator is removed, so the removal does
        // not retranslate a live panel.
        Image_bg_effect_wd panel;
        showPanel(panel);
        const QList<QPair<const char*, const char*>> titles{
            {"label", "switchButton"}, {"label_3", "switchSSButton"}, {"label_9", "switchLightButton"}};
        for (const auto& title : titles) {
            auto* label = child<QLabel>(&panel, title.first);
            auto* toggle = child<QWidget>(&panel, title.second);
            // Applies the stylesheet first. The font, and with it the width measured below, may
            // still change until the label is polished.
            label->ensurePolished();
            // Takes the start of the text into the coordinates of the switch's parent, since x()
            // of the switch is counted there. The full text width is added, so a title that is cut
            // off on screen is still measured to its end.
            const int textEnd = label->mapTo(toggle->parentWidget(), label->contentsRect().topLeft()).x()
                                + label->fontMetrics().horizontalAdvance(label->text());
            // At least 6 pixels must lie between them: a title that ends at 100 needs a switch at
            // 106 or further right.
            QVERIFY2(textEnd + 6 <= toggle->x(),
                     qPrintable(QStringLiteral("\"%1\" ends at %2, its switch starts at %3")
                                    .arg(label->text())
                                    .arg(textEnd)
                                    .arg(toggle->x())));
        }
    }
    QCoreApplication::removeTranslator(&translator);
}

WINDOW_TEST_MAIN(TestImageBgEffectWd)
#include "tst_image_bg_effect_wd.moc"
