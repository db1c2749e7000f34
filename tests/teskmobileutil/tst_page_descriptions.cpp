// Page descriptions of every shape, as a page reader may print them: each
// parse ends with one answer, a description the library cannot use fails
// that request with 10002, and nothing ends the host program. The first
// table holds the descriptions that once did; the second part throws
// generated ones at the readers (a fixed seed, so a failure repeats).
#include "libraryharness.h"
#include "services_fixture.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Follows a dotted path one key at a time. A missing key, or a step through something that is no
// object, turns into an empty object, so the walk ends in an undefined value instead of failing;
// toString() then gives an empty text and toInt(-1) gives -1.
QJsonValue field(const QJsonObject& object, const QString& path)
{
    QJsonValue value = object;
    for (const QString& key : path.split('.'))
        value = value.toObject().value(key);
    return value;
}

// A media answer with a link, or a failure the downloader shows as such.
bool answered(const QJsonObject& answer)
{
    // A non-empty ext alone marks a media answer; the link itself is compared only in
    // onceFatalDescriptions.
    if (!answer.value(QStringLiteral("ext")).toString().isEmpty())
        return true;
    const QString code = field(answer, "downloadInfo.code.error").toString();
    return code == QStringLiteral("10002") || code == QStringLiteral("10006");
}

// Any JSON value, deeper values becoming rarer; numbers include the ones
// that overflow an integer.
QJsonValue anyValue(QRandomGenerator& random, int depth)
{
    // 9.3e18 lies just above the largest signed 64-bit integer (about 9.22e18) and 2147483648 is
    // one above the largest signed 32-bit one, so both sit right at the edge of a conversion.
    static const double numbers[] = {0, -1, 1, 720, 1e300, -1e300, 1.7976931348623157e308, 9.3e18, 2147483648.0, 0.5};
    // Cases 5 and 6 build containers and call this function again. Beyond depth 2 only 0 to 4 can
    // be drawn, which ends the recursion: a call at depth 1 can nest containers at depths 1 and 2,
    // and depth 3 holds plain values.
    switch (random.bounded(depth > 2 ? 5 : 7)) {
    case 0: return QJsonValue();
    case 1: return random.bounded(2) == 1;
    case 2: return numbers[random.bounded(int(sizeof numbers / sizeof numbers[0]))];
    case 3: return QStringLiteral("http://127.0.0.1:1/x.mp4");
    case 4: return QStringLiteral("none");
    case 5: {
        QJsonArray array;
        for (int i = random.bounded(4); i > 0; --i)
            array.append(anyValue(random, depth + 1));
        return array;
    }
    default: {
        static const char* keys[] = {"url", "ext", "height", "tbr", "abr", "filesize", "filesize_approx", "vcodec",
                                     "acodec", "protocol", "manifest_url", "en", "formats", "duration"};
        QJsonObject object;
        // Up to four insertions, but a key drawn twice replaces its earlier value, so the object
        // may end up with fewer members.
        for (int i = random.bounded(5); i > 0; --i)
            object.insert(QLatin1String(keys[random.bounded(int(sizeof keys / sizeof keys[0]))]), anyValue(random, depth + 1));
        return object;
    }
    }
}

// A description of roughly the right shape with wrong parts here and there.
QJsonObject anyDescription(QRandomGenerator& random)
{
    QJsonObject description;
    // Rolls 0 to 3 for a key: 0 leaves it out, 1 gives it a random value, 2 and 3 keep the usual
    // one. About half the keys thus stay well formed, and the readers get past the first check
    // often enough to meet the odd parts.
    const auto maybe = [&](const char* key, const QJsonValue& usual) {
        const int dice = random.bounded(4);
        if (dice == 0)
            return;
        description.insert(QLatin1String(key), dice == 1 ? anyValue(random, 1) : usual);
    };
    QJsonArray formats;
    for (int i = random.bounded(5); i > 0; --i) {
        QJsonObject format{{"url", "http://127.0.0.1:1/f.mp4"}, {"ext", "mp4"}, {"height", 720}, {"tbr", 900.5},
                           {"vcodec", "avc1"}, {"acodec", random.bounded(2) ? "none" : "mp4a"}};
        // Inserting replaces the 720 from above, so about half the forms carry a height of random
        // type and size.
        if (random.bounded(2))
            format.insert(QStringLiteral("height"), anyValue(random, 2));
        if (random.bounded(2))
            format.insert(QStringLiteral("filesize"), anyValue(random, 2));
        if (random.bounded(3) == 0)
            format.insert(QStringLiteral("protocol"), anyValue(random, 2));
        // One entry in four is swapped whole for a random value, so the list can mix forms with
        // numbers, texts, lists and nulls.
        formats.append(random.bounded(4) == 0 ? anyValue(random, 1) : QJsonValue(format));
    }
    maybe("formats", formats);
    maybe("title", QStringLiteral("A title"));
    maybe("thumbnail", QStringLiteral("http://127.0.0.1:1/t.jpg"));
    maybe("duration", 12.5);
    maybe("subtitles", QJsonObject{{"en", QJsonArray{QJsonObject{{"url", "http://127.0.0.1:1/en.vtt"}, {"ext", "vtt"}}}}});
    // The random caption is built before maybe() rolls, so it uses up random numbers even when the
    // key is left out. Adding, removing or moving a draw changes the descriptions that follow for
    // the same seed.
    maybe("automatic_captions", QJsonObject{{"en", QJsonArray{anyValue(random, 2)}}});
    maybe("url", QStringLiteral("http://127.0.0.1:1/single.mp4"));
    return description;
}

} // namespace

// The tests replace the page reader with a script that prints description.json. parseWith rewrites
// that file, starts three requests on it and collects their answers, which the two test slots then
// judge.
class TestPageDescriptions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void onceFatalDescriptions_data();
    void onceFatalDescriptions();
    void generatedDescriptions();

private:
    // Parses the page as video with English subtitles and as music, and for
    // its list of forms, with description as the page reader's output;
    // returns the two media answers and the forms answer.
    QList<QJsonObject> parseWith(const QByteArray& description);

    ServicesFixture m_services;
    QTemporaryDir m_dir;
};

void TestPageDescriptions::initTestCase()
{
    QString error;
    QVERIFY2(LibraryHarness::load(&error), qPrintable(error));
    QVERIFY2(m_services.start(), qPrintable(m_services.errorString()));
    QVERIFY(m_dir.isValid());
    // A page reader that prints whatever the test put in its file.
    const QString reader = m_dir.filePath(QStringLiteral("page-reader"));
    QFile script(reader);
    QVERIFY(script.open(QIODevice::WriteOnly));
    // The script ignores its arguments and names a fixed file, so it is written once and later
    // descriptions only change description.json. The quotes keep a directory name with spaces in
    // one piece.
    script.write("#!/bin/sh\ncat \"" + QFile::encodeName(m_dir.filePath(QStringLiteral("description.json"))) + "\"\n");
    // Closing flushes the text and ends the write access; Linux refuses to execute a file that is
    // still open for writing.
    script.close();
    QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    // The environment belongs to the whole process, so this holds for each parse until
    // cleanupTestCase removes it.
    qputenv("TESKMOBILEUTIL_YTDLP", QFile::encodeName(reader));
}

void TestPageDescriptions::cleanupTestCase()
{
    qunsetenv("TESKMOBILEUTIL_YTDLP");
}

QList<QJsonObject> TestPageDescriptions::parseWith(const QByteArray& description)
{
    QFile file(m_dir.filePath(QStringLiteral("description.json")));
    // Truncating matters because a shorter description would otherwise keep the tail of the one
    // before. A short write counts as a failure too.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(description) != description.size())
        return {};
    // The reader runs as another process and sees only what has been flushed, so the file is
    // closed before the first request starts.
    file.close();
    const QByteArray page = (m_services.baseUrl() + QStringLiteral("/www.tiktok.com/@demo/video/5")).toUtf8();
    // All three requests start before the first wait and read the same file. It must stay
    // unchanged until they have answered, which the loop below waits for.
    const int video = LibraryHarness::parseUrl(2, page.constData(), 1080, "vtt", "en", "", "", false, "7");
    const int music = LibraryHarness::parseUrl(1, page.constData(), 128, "", "", "", "", false, "8");
    const int forms = LibraryHarness::parseUtubedlUrl(page.constData(), "");
    QList<QJsonObject> answers;
    // The order here is the order of the result: callers take 0 as video, 1 as music and 2 as the
    // list of forms.
    for (const auto& request : {qMakePair(video, Report::RemoteAnswer), qMakePair(music, Report::RemoteAnswer),
                                qMakePair(forms, Report::ParseUtubedl)}) {
        if (!LibraryHarness::waitFor(request.first, request.second, 60000))
            return {};
        const QList<Report> reports = LibraryHarness::reports(request.first, request.second);
        // A second answer to one request is as wrong as none. Either way the caller gets an empty
        // list and fails on its check for three answers.
        if (reports.size() != 1 || reports.first().a != 200)
            return {};
        answers << QJsonDocument::fromJson(reports.first().text.toUtf8()).object();
    }
    return answers;
}

void TestPageDescriptions::onceFatalDescriptions_data()
{
    QTest::addColumn<QByteArray>("description");
    QTest::addColumn<bool>("videoFound");
    // A list that holds no usable form must end in 10002, just like a description without media.
    QTest::newRow("number in formats") << QByteArray(R"({"title":"t","formats":[1]})") << false;
    QTest::newRow("text in formats") << QByteArray(R"({"title":"t","formats":["http://127.0.0.1:1/a.mp4"]})") << false;
    QTest::newRow("list in formats") << QByteArray(R"({"formats":[[{"url":"http://127.0.0.1:1/a.mp4"}]]})") << false;
    QTest::newRow("number as subtitle track") << QByteArray(R"({"formats":[1],"subtitles":{"en":[1]}})") << false;
    QTest::newRow("text as subtitle list")
        << QByteArray(R"({"formats":[1],"subtitles":{"en":"http://127.0.0.1:1/en.vtt"}})") << false;
    QTest::newRow("huge duration") << QByteArray(R"({"duration":1e300,"formats":[1]})") << false;
    // A huge number counts as unknown; the form itself stays usable.
    QTest::newRow("huge height")
        << QByteArray(R"({"duration":1e300,"formats":[{"url":"http://127.0.0.1:1/a.mp4","height":1e300,"filesize":1e300}]})")
        << true;
    // Without a picture stream the video request has nothing to offer, hence false; the music
    // request only has to pass answered().
    QTest::newRow("huge bit rate and size")
        << QByteArray(R"({"formats":[{"url":"http://127.0.0.1:1/a.mp3","vcodec":"none","tbr":1e300,"abr":-1e300,"filesize":1e300}]})")
        << false;
}

void TestPageDescriptions::onceFatalDescriptions()
{
    QFETCH(QByteArray, description);
    QFETCH(bool, videoFound);
    const QList<QJsonObject> answers = parseWith(description);
    QCOMPARE(answers.size(), 3);
    QVERIFY(answered(answers.at(0)));
    QVERIFY(answered(answers.at(1)));
    const QJsonObject video = answers.first();
    if (videoFound) {
        QCOMPARE(field(video, "downloadInfo.video.link").toString(), QStringLiteral("http://127.0.0.1:1/a.mp4"));
        // The defaults of -1 tell a real 0 from a missing field: an absent quality or totalSize
        // would give -1 and fail.
        QCOMPARE(field(video, "downloadInfo.video.quality").toInt(-1), 0);
        QCOMPARE(video.value(QStringLiteral("totalSize")).toDouble(-1), 0.0);
        QCOMPARE(video.value(QStringLiteral("duration")).toString(), QString());
    } else {
        QCOMPARE(field(video, "downloadInfo.code.error").toString(), QStringLiteral("10002"));
    }
    // The table says nothing about the forms list, so either a list (0000) or the refusal (10002)
    // passes.
    const QString formsCode = field(answers.at(2), "code.error").toString();
    QVERIFY2(formsCode == QStringLiteral("0000") || formsCode == QStringLiteral("10002"), qPrintable(formsCode));
}

void TestPageDescriptions::generatedDescriptions()
{
    QRandomGenerator random(20261216);
    for (int round = 0; round < 120; ++round) {
        // The compact form keeps the description on one line, and the checks below print it when a
        // round fails.
        const QByteArray description = QJsonDocument(anyDescription(random)).toJson(QJsonDocument::Compact);
        const QList<QJsonObject> answers = parseWith(description);
        QVERIFY2(answers.size() == 3, description.constData());
        QVERIFY2(answered(answers.at(0)) && answered(answers.at(1)), description.constData());
        // Called only now because parseWith has already copied the answers of this round out of
        // the harness.
        LibraryHarness::clear();
    }
}

QTEST_GUILESS_MAIN(TestPageDescriptions)
#include "tst_page_descriptions.moc"
