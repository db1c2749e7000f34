/*
 * Checks which theme object the manager hands out, and the colours and icon paths of the blue and
 * purple themes. The larger tables sit in _data slots, and the slot of the same name runs once per
 * row. The tests that go through ThemeManager::instance() share one manager, so those that switch
 * the style set it back to blue at the end. The transparency and icon path tests build their own
 * themes and leave the manager alone.
 */
#include <QtTest>

#include "theme/theme.h"
#include "theme/themeblue.h"
#include "theme/thememanager.h"
#include "theme/themepurple.h"

class TestTheme : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs slots in the order they are declared. This one must stay first, because it
    // checks the style before any other slot has set one.
    void freshManagerIsBlue();
    void colours_data();
    void colours();
    void stylesGiveStableObjects();
    void transparency_data();
    void transparency();
    void iconPaths_data();
    void iconPaths();
};

void TestTheme::freshManagerIsBlue()
{
    ThemeManager* manager = ThemeManager::instance();
    QCOMPARE(manager, ThemeManager::instance_);
    QCOMPARE(manager->currentThemeStyle(), ThemeStyleBlue);
    QCOMPARE(manager->currentTheme()->getThemeColor(), QStringLiteral("#ff128cf1"));
}

using Getter = QString (Theme::*)() const;
// Needed before addColumn and QFETCH can carry a member function pointer, which lets one test body
// cover all the colour getters.
Q_DECLARE_METATYPE(Getter)

void TestTheme::colours_data()
{
    QTest::addColumn<Getter>("getter");
    QTest::addColumn<QString>("blue");
    QTest::addColumn<QString>("purple");

    // Eight-digit colours put alpha first: cc is 204 of 255, or 80 percent. The values are
    // compared as text, so letter case counts.
    QTest::newRow("theme") << &Theme::getThemeColor << "#ff128cf1" << "#ff7419e3";
    QTest::newRow("main normal") << &Theme::getMainButtonNormalColor << "#ff128cf1" << "#ff7419e3";
    QTest::newRow("main hover") << &Theme::getMainButtonHoverColor << "#cc128cf1" << "#cc7419e3";
    QTest::newRow("main pressed") << &Theme::getMainButtonPressedColor << "#f2128cf1" << "#f27419e3";
    QTest::newRow("main disabled") << &Theme::getMainButtonDisabledColor << "#19128cf1" << "#197419e3";
    QTest::newRow("main text") << &Theme::getMainButtonNormalTextColor << "#FFFFFF" << "#FFFFFF";
    QTest::newRow("main hover text") << &Theme::getMainButtonHoverTextColor << "#FFFFFF" << "#FFFFFF";
    QTest::newRow("main pressed text") << &Theme::getMainButtonPressedTextColor << "#FFFFFF" << "#FFFFFF";
    // Here and in the sub pressed text row the themes differ in more than hue: blue uses its own
    // tint where purple keeps white or grey.
    QTest::newRow("main disabled text") << &Theme::getMainButtonDisabledTextColor << "#19128cf1" << "#FFFFFF";
    QTest::newRow("sub normal") << &Theme::getSubButtonNormalColor << "#FFFFFF" << "#FFFFFF";
    QTest::newRow("sub hover") << &Theme::getSubButtonHoverColor << "#0c128cf1" << "#0c7419e3";
    QTest::newRow("sub pressed") << &Theme::getSubButtonPressedColor << "#FFFFFF" << "#FFFFFF";
    QTest::newRow("sub disabled") << &Theme::getSubButtonDisabledColor << "#FFFFFF" << "#FFFFFF";
    QTest::newRow("sub text") << &Theme::getSubButtonNormalTextColor << "#9C9C9C" << "#9C9C9C";
    QTest::newRow("sub hover text") << &Theme::getSubButtonHoverTextColor << "#9C9C9C" << "#9C9C9C";
    QTest::newRow("sub pressed text") << &Theme::getSubButtonPressedTextColor << "#ff128cf1" << "#9C9C9C";
    QTest::newRow("sub disabled text") << &Theme::getSubButtonDisabledTextColor << "#EFEFEF" << "#EFEFEF";
}

void TestTheme::colours()
{
    QFETCH(Getter, getter);
    QFETCH(QString, blue);
    QFETCH(QString, purple);

    ThemeManager* manager = ThemeManager::instance();
    // A failed QCOMPARE leaves the slot at once and skips the reset at the end, so each row sets
    // its style itself.
    manager->setCurrentThemeStyle(ThemeStyleBlue);
    QCOMPARE((manager->currentTheme()->*getter)(), blue);
    manager->setCurrentThemeStyle(ThemeStylePurple);
    QCOMPARE((manager->currentTheme()->*getter)(), purple);
    manager->setCurrentThemeStyle(ThemeStyleBlue);
}

// Theme objects are kept, not rebuilt: asking again, or switching away and back, gives the same
// pointer. The style value 5 yields a ThemeBlue too, but a separate object from the one for
// ThemeStyleBlue.
void TestTheme::stylesGiveStableObjects()
{
    ThemeManager* manager = ThemeManager::instance();
    manager->setCurrentThemeStyle(ThemeStyleBlue);
    Theme* blue = manager->currentTheme();
    QCOMPARE(manager->currentTheme(), blue);

    manager->setCurrentThemeStyle(static_cast<ThemeStyle>(5));
    Theme* other = manager->currentTheme();
    QVERIFY(other != blue);
    QCOMPARE(manager->currentTheme(), other);
    QCOMPARE(other->getThemeColor(), blue->getThemeColor());
    QVERIFY(dynamic_cast<ThemeBlue*>(other));

    manager->setCurrentThemeStyle(ThemeStylePurple);
    QVERIFY(dynamic_cast<ThemePurple*>(manager->currentTheme()));
    manager->setCurrentThemeStyle(ThemeStyleBlue);
    QCOMPARE(manager->currentTheme(), blue);
}

// Alpha is on a 0 to 255 scale, cut to a whole number and written as two hex digits: 25.5 becomes
// 25, or 19, and 51 becomes 33. Values outside the range are clamped, since 400 would need three
// digits.
void TestTheme::transparency_data()
{
    QTest::addColumn<float>("alpha");
    QTest::addColumn<QString>("colour");
    QTest::newRow("25.5 truncates") << 25.5f << "#19128cf1";
    QTest::newRow("51") << 51.0f << "#33128cf1";
    QTest::newRow("255.9") << 255.9f << "#ff128cf1";
    QTest::newRow("above range") << 400.0f << "#ff128cf1";
    QTest::newRow("below range") << -3.0f << "#00128cf1";
}

void TestTheme::transparency()
{
    QFETCH(float, alpha);
    QFETCH(QString, colour);
    ThemeBlue blue;
    QCOMPARE(blue.getThemeColorWithTransparency(alpha), colour);
}

// Purple inserts theme/purple/ after a leading :/image/ and keeps the rest, subfolders included. A
// path with another prefix or other letter case comes back unchanged, as does an empty one. Blue
// returns its input in all rows.
void TestTheme::iconPaths_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("purple");
    QTest::newRow("prefix") << ":/image/arrow.png" << ":/image/theme/purple/arrow.png";
    QTest::newRow("nested") << ":/image/a/b.png" << ":/image/theme/purple/a/b.png";
    QTest::newRow("other prefix") << ":/img/arrow.png" << ":/img/arrow.png";
    QTest::newRow("case matters") << ":/IMAGE/arrow.png" << ":/IMAGE/arrow.png";
    QTest::newRow("empty") << "" << "";
}

void TestTheme::iconPaths()
{
    QFETCH(QString, path);
    QFETCH(QString, purple);
    ThemeBlue blue;
    ThemePurple violet;
    QCOMPARE(blue.getThemeIconPath(path), path);
    QCOMPARE(violet.getThemeIconPath(path), purple);
}

QTEST_MAIN(TestTheme)
#include "tst_theme.moc"
