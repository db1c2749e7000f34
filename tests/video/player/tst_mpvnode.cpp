// Our QVariant <-> mpv_node glue: nested round trips, errors, and values that
// libmpv itself allocated.

#include "video/player/mpvnode.h"
#include "video/player/mpvlibrary.h"

#include <QTest>

using namespace mpv::qt;

// Converts QVariants to mpv_node trees with NodeBuilder and back with node_to_variant, and checks
// both the node formats in between and the values that return. Error codes travel the same way,
// wrapped in an ErrorReturn inside a QVariant. The last test runs the glue against a real libmpv
// handle, so that options, properties and commands carry nodes that the library reads and fills
// itself.
class TestMpvNode : public QObject
{
    Q_OBJECT

private slots:
    void scalars_data();
    void scalars();
    void nestedRoundTrip();
    void errorValues();
    void realCoreAnswers();
};

void TestMpvNode::scalars_data()
{
    QTest::addColumn<QVariant>("in");
    QTest::addColumn<int>("format");
    QTest::addColumn<QVariant>("out");
    QTest::newRow("string") << QVariant(QString("héllo")) << int(MPV_FORMAT_STRING) << QVariant(QString("héllo"));
    QTest::newRow("bool") << QVariant(true) << int(MPV_FORMAT_FLAG) << QVariant(true);
    // Whole numbers have one node format, 64 bits wide, so an int comes back as a long long.
    QTest::newRow("int") << QVariant(42) << int(MPV_FORMAT_INT64) << QVariant(42LL);
    QTest::newRow("long long") << QVariant(-7LL) << int(MPV_FORMAT_INT64) << QVariant(-7LL);
    QTest::newRow("double") << QVariant(2.5) << int(MPV_FORMAT_DOUBLE) << QVariant(2.5);
}

void TestMpvNode::scalars()
{
    QFETCH(QVariant, in);
    QFETCH(int, format);
    QFETCH(QVariant, out);
    NodeBuilder node(in);
    QCOMPARE(int(node.node()->format), format);
    const QVariant back = node_to_variant(node.node());
    QCOMPARE(back, out);
    // Comparing variants converts between number types, so 42 equals 42LL; only the type id shows
    // which one came back.
    QCOMPARE(back.userType(), out.userType());
}

void TestMpvNode::nestedRoundTrip()
{
    const QVariantMap inner{{"a", 1LL}, {"b", QVariantList{true, "x", 0.25}}};
    const QVariantList outer{"loadfile", inner, QVariantList{QVariantMap{{"deep", "yes"}}, QVariantList()}};
    NodeBuilder node(outer);
    QCOMPARE(int(node.node()->format), int(MPV_FORMAT_NODE_ARRAY));
    QCOMPARE(node.node()->u.list->num, 3);
    QCOMPARE(int(node.node()->u.list->values[1].format), int(MPV_FORMAT_NODE_MAP));
    QCOMPARE(node_to_variant(node.node()), QVariant(outer));
    // A string list goes as an array of strings.
    NodeBuilder strings(QStringList{"seek", "10"});
    // The node keeps no trace of QStringList: the way back gives a QVariantList of strings.
    QCOMPARE(node_to_variant(strings.node()), QVariant(QVariantList{"seek", "10"}));
}

void TestMpvNode::errorValues()
{
    const QVariant error = QVariant::fromValue(ErrorReturn(MPV_ERROR_PROPERTY_UNAVAILABLE));
    QCOMPARE(get_error(error), int(MPV_ERROR_PROPERTY_UNAVAILABLE));
    QVERIFY(is_error(error));
    // An ordinary value and an empty variant both read as 0, so a call without a result does not
    // count as failed.
    QCOMPARE(get_error(QVariant(5)), 0);
    QCOMPARE(get_error(QVariant()), 0);
    // The lookup by name works because fromValue above has already registered the type.
    QCOMPARE(QMetaType::type("mpv::qt::ErrorReturn"), qMetaTypeId<ErrorReturn>());
}

void TestMpvNode::realCoreAnswers()
{
    // The program maps libmpv on first use; the glue runs on that library.
    const MpvLibrary* api = MpvLibrary::get();
    QVERIFY(api);
    mpv_handle* ctx = api->create();
    QVERIFY(ctx);
    // The outputs are chosen between create and initialize; with null ones no window or sound
    // device is opened.
    QCOMPARE(api->set_option_string(ctx, "vo", "null"), 0);
    QCOMPARE(api->set_option_string(ctx, "ao", "null"), 0);
    QCOMPARE(set_option_variant(ctx, "volume", 55LL), 0);
    QCOMPARE(api->initialize(ctx), 0);

    // A map that libmpv built (and that the glue frees again).
    const QVariant info = get_property_variant(ctx, "option-info/volume");
    QCOMPARE(info.userType(), int(QMetaType::QVariantMap));
    QCOMPARE(info.toMap().value("name").toString(), QStringLiteral("volume"));
    QCOMPARE(set_property_variant(ctx, "volume", 80LL), 0);
    // Written as an integer, the volume is read back as a floating-point number.
    QCOMPARE(get_property_variant(ctx, "volume").toDouble(), 80.0);
    QCOMPARE(set_property_variant(ctx, "pause", true), 0);
    QCOMPARE(get_property_variant(ctx, "pause"), QVariant(true));
    QVERIFY(is_error(get_property_variant(ctx, "no-such-property")));
    const QVariant expanded = command_variant(ctx, QVariantList{"expand-text", "${volume}"});
    QVERIFY(!is_error(expanded));
    // Only the start is compared, since the expanded text may carry decimals.
    QVERIFY(expanded.toString().startsWith("80"));
    QVERIFY(is_error(command_variant(ctx, QVariantList{"no-such-command"})));
    api->terminate_destroy(ctx);
}

QTEST_MAIN(TestMpvNode)
#include "tst_mpvnode.moc"
