/*
 * Pins the web helpers in utils.h: recognising addresses, building favicon addresses, country
 * codes and parsing JSON. The tables run a helper once per row. The JSON parsers return 0 on
 * success and -1 on failure and write through an out parameter, so separate tests fill that
 * parameter beforehand to see that a failure leaves it alone.
 */
#include <QtTest>

#include <QJsonArray>
#include <QJsonObject>

#include "utils.h"

class TestWebHelpers : public QObject
{
    Q_OBJECT
private slots:
    void urls_data();
    void urls();
    void favicon_data();
    void favicon();
    void instagram();
    void countryCode();
    void countryAllCode();
    void parseJson_data();
    void parseJson();
    void parseJsonKeepsOutOnFailure();
    void parseJsonArray();
};

void TestWebHelpers::urls_data()
{
    QTest::addColumn<QString>("text");
    // The two columns differ on purpose: contains_url needs an address at the very start but
    // allows text after it, while is_url ignores outer blanks but wants nothing besides the
    // address.
    QTest::addColumn<bool>("contains");
    QTest::addColumn<bool>("isUrl");
    QTest::newRow("https") << "https://example.com/watch?v=1" << true << true;
    QTest::newRow("http") << "http://a.b" << true << true;
    QTest::newRow("ftp") << "ftp://files.example.org/x.zip" << true << true;
    QTest::newRow("www") << "www.example.com" << true << true;
    QTest::newRow("www in capitals") << "WWW.EXAMPLE.COM" << true << true;
    QTest::newRow("followed by text") << "https://example.com and more" << true << false;
    QTest::newRow("line feed inside") << "https://example.com\nhttps://x.org" << true << false;
    QTest::newRow("outer blanks") << "  https://example.com  " << false << true;
    QTest::newRow("no scheme") << "example.com" << false << false;
    QTest::newRow("not at start") << "see https://example.com" << false << false;
    QTest::newRow("empty") << "" << false << false;
    // A scheme without a host satisfies neither helper.
    QTest::newRow("scheme only") << "https://" << false << false;
}

void TestWebHelpers::urls()
{
    QFETCH(QString, text);
    QFETCH(bool, contains);
    QFETCH(bool, isUrl);
    QCOMPARE(contains_url(text), contains);
    QCOMPARE(is_url(text), isUrl);
}

void TestWebHelpers::favicon_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("expected");
    // Path and query are dropped, while scheme and host are kept.
    QTest::newRow("page") << "https://example.com/a/b?c=1" << "https://example.com/favicon.ico";
    QTest::newRow("site") << "https://example.com" << "https://example.com/favicon.ico";
    QTest::newRow("site with slash") << "https://example.com/" << "https://example.com/favicon.ico";
    QTest::newRow("http page") << "http://example.com/x" << "http://example.com/favicon.ico";
    // No scheme is added when the input has none.
    QTest::newRow("bare www host") << "www.example.com" << "www.example.com/favicon.ico";
    QTest::newRow("not an address") << "hello world" << "";
}

void TestWebHelpers::favicon()
{
    QFETCH(QString, url);
    QFETCH(QString, expected);
    QCOMPARE(favicon_url(url), expected);
}

void TestWebHelpers::instagram()
{
    QVERIFY(is_instagram_url("https://www.instagram.com/p/abc/"));
    // The host is compared case-sensitively, unlike the www prefix in urls_data.
    QVERIFY(!is_instagram_url("https://WWW.INSTAGRAM.COM/p/abc/"));
    QVERIFY(!is_instagram_url("https://example.com/"));
}

void TestWebHelpers::countryCode()
{
    const QString name = QLocale::system().name();
    const int underscore = name.indexOf('_');
    // The expectation follows the machine's locale: "en_US" gives "us", and a name without
    // underscore, such as "C", is used whole and gives "c".
    const QString expected = (underscore < 0 ? name : name.mid(underscore + 1)).toLower();
    QCOMPARE(country_code(), expected);
    QCOMPARE(country_code(), country_code().toLower());
}

void TestWebHelpers::countryAllCode()
{
    const QString text = country_all_code();
    QVERIFY(text.startsWith("country: ['ad', 'ae', "));
    QVERIFY(text.endsWith(", 'zr', 'zw']"));
    // 'ka' stands after 'kz', so sorting the list would break this check.
    QVERIFY(text.contains("'kw', 'kz', 'ka', 'la'"));
    QCOMPARE(text.count(QStringLiteral("', '")), 184);
    // 185 codes take 4 characters each with their quotes, and 184 separators take 2: 11 + 740 +
    // 368 = 1119.
    QCOMPARE(text.size(), int(strlen("country: []")) + 185 * 4 + 184 * 2);
}

void TestWebHelpers::parseJson_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("result");
    QTest::newRow("object") << R"({"code":0,"msg":"ok","data":{"n":1}})" << 0;
    QTest::newRow("empty object") << "{}" << 0;
    // Valid JSON still fails unless its top level is an object.
    QTest::newRow("array") << "[1,2]" << -1;
    QTest::newRow("empty") << "" << -1;
    QTest::newRow("broken") << R"({"code":)" << -1;
    QTest::newRow("html error page") << "<html>502</html>" << -1;
    QTest::newRow("scalar") << "42" << -1;
    QTest::newRow("trailing garbage") << R"({"a":1} x)" << -1;
    // Parsing stops at the NUL, so the garbage behind it does no harm.
    QTest::newRow("cut at NUL") << QStringLiteral("{\"a\":1}") + QChar(0) + "garbage" << 0;
}

void TestWebHelpers::parseJson()
{
    QFETCH(QString, text);
    QFETCH(int, result);
    QJsonObject out;
    QCOMPARE(parse_json(text, &out), result);
    // Without a NUL, indexOf gives -1 and left(-1) returns the whole text; in the NUL row it keeps
    // the first 7 characters.
    if (result == 0)
        QCOMPARE(out, QJsonDocument::fromJson(text.left(text.indexOf(QChar(0))).toUtf8()).object());
}

void TestWebHelpers::parseJsonKeepsOutOnFailure()
{
    QJsonObject out{{"kept", true}};
    QCOMPARE(parse_json("[]", &out), -1);
    // The extra parentheses keep the macro from splitting its argument at the comma inside the
    // braces.
    QCOMPARE(out, (QJsonObject{{"kept", true}}));

    QCOMPARE(parse_json(QStringLiteral("{\"name\":\"\u00e9t\u00e9\"}"), &out), 0);
    QCOMPARE(out.value("name").toString(), QStringLiteral("\u00e9t\u00e9"));
}

void TestWebHelpers::parseJsonArray()
{
    QJsonArray out{QStringLiteral("kept")};
    // Here the roles are reversed: an object is a failure.
    QCOMPARE(parse_json_array("{}", &out), -1);
    QCOMPARE(parse_json_array("", &out), -1);
    QCOMPARE(out, QJsonArray{QStringLiteral("kept")});
    QCOMPARE(parse_json_array(R"([1,"two",{"three":3}])", &out), 0);
    QCOMPARE(out.size(), 3);
    QCOMPARE(out.at(1).toString(), QStringLiteral("two"));
}

QTEST_MAIN(TestWebHelpers)
#include "tst_web_helpers.moc"
