// Link parsing of the online-video library against the local media and page
// host: direct links are probed, pages go through yt-dlp, batch addresses
// carry their own request; every parse ends with exactly one answer.
#include "libraryharness.h"
#include "services_fixture.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

namespace {

// Text that is no JSON object gives an empty object, which answers() checks for before it compares
// fields.
QJsonObject answerOf(const Report& report)
{
    return QJsonDocument::fromJson(report.text.toUtf8()).object();
}

// A dotted path into an answer ("downloadInfo.video.link").
QJsonValue field(const QJsonObject& object, const QString& path)
{
    // A missing key does not stop the walk: the rest of the path runs through empty objects and
    // ends in an undefined value.
    QJsonValue value = object;
    for (const QString& key : path.split('.'))
        value = value.toObject().value(key);
    return value;
}

// Makes texts and numbers comparable with the table, so a bit of 2 becomes "2". A missing field is
// not a text and becomes "0", not "", so a row that expects "" also demands that the field is
// there as an empty text.
QString text(const QJsonValue& value)
{
    return value.isString() ? value.toString() : QString::number(value.toDouble(), 'g', 12);
}

} // namespace

// answers() runs the table of addresses through both ways of asking. The other two slots cover
// what does not fit the table: the list of forms, which arrives as another kind of report, and a
// page reader that cannot be started.
class TestParse : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void answers_data();
    void answers();
    void pageFormats();
    void missingPageReader();

private:
    ServicesFixture m_services;
};

void TestParse::initTestCase()
{
    QString error;
    QVERIFY2(LibraryHarness::load(&error), qPrintable(error));
    QVERIFY2(m_services.start(), qPrintable(m_services.errorString()));
}

void TestParse::answers_data()
{
    // How the parse is asked: "parse" (parseUrl with type and quality) or
    // "batch" (the batch address form); %1 is the host.
    QTest::addColumn<QString>("how");
    // Counts only for "parse", where the rows use 2 for video and 1 for music. Batch rows put 0
    // because their address names the type itself.
    QTest::addColumn<int>("fileType");
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("httpCode");
    QTest::addColumn<QVariantMap>("expected"); // field path -> text ("%1" the host); "*x" ends with x

    // The site's name is only a path on the fixture's host, so the page is served locally while
    // its address still contains that name.
    const QString page = QStringLiteral("%1/www.tiktok.com/@demo/video/1");
    // The same file answers differently by the type asked for: as video it has bit 2 and a video
    // link, in the next row as music it has bit 1 and an audio link.
    QTest::newRow("direct clip as video")
        << "parse" << 2 << "%1/media/clip.mp4" << 200
        << QVariantMap{{"param", "41"}, {"ext", "mp4"}, {"name", "clip"}, {"downloadUrl", "%1/media/clip.mp4"},
                       {"downloadInfo.bit", "2"}, {"downloadInfo.video.link", "%1/media/clip.mp4"},
                       {"subtitles", ""}};
    QTest::newRow("direct clip as music")
        << "parse" << 1 << "%1/media/clip.mp4" << 200
        << QVariantMap{{"param", "41"}, {"downloadInfo.bit", "1"}, {"downloadInfo.audio.link", "%1/media/clip.mp4"}};
    // Asked for as video, but a file with sound only is answered as audio: bit 1 and an audio
    // link.
    QTest::newRow("direct audio")
        << "parse" << 2 << "%1/media/clip-audio.m4a" << 200
        << QVariantMap{{"ext", "m4a"}, {"downloadInfo.bit", "1"}, {"downloadInfo.audio.link", "%1/media/clip-audio.m4a"}};
    // downloadUrl stays the address that was asked for, while the link inside downloadInfo points
    // at the media found on the page.
    QTest::newRow("page as video")
        << "parse" << 2 << page << 200
        << QVariantMap{{"param", "41"}, {"ext", "mp4"}, {"downloadUrl", page}, {"downloadInfo.bit", "2"},
                       {"downloadInfo.video.link", "%1/media/clip.mp4"}, {"thumbnail", "%1/media/thumb.jpg"},
                       {"subtitles", "%1/media/subs/en.vtt"}, {"downloadInfo.meta.extractor", "*html5"}};
    // After the address come key*value parts, each opened by a double quote. The 42 must come back
    // as param, which shows that the request was read from the address, since no other argument
    // carries it.
    QTest::newRow("page as batch address")
        << "batch" << 0 << page + "\"quality*720p\"type*video\"subtitleLan*auto\"param*42" << 200
        << QVariantMap{{"param", "42"}, {"ext", "mp4"}, {"downloadUrl", page}, {"downloadInfo.bit", "2"},
                       {"subtitles", ""}};
    QTest::newRow("page as music")
        << "batch" << 0 << page + "\"quality*128k\"type*music\"subtitleLan*\"param*43" << 200
        << QVariantMap{{"param", "43"}, {"downloadInfo.bit", "1"}, {"downloadInfo.audio.link", "%1/media/clip.mp4"}};
    // A parse that was carried out but found nothing still reports 200; the failure is the code
    // inside the JSON. The last two rows differ: they report another number and no JSON.
    QTest::newRow("page without media")
        << "parse" << 2 << "%1/www.example.com/nomedia" << 200
        << QVariantMap{{"param", "41"}, {"ext", ""}, {"downloadInfo.code.error", "10002"}};
    // Schemes other than http and https, here ftp and file, are answered with 10001, unlike the
    // 10002 of a page without media.
    QTest::newRow("ftp address")
        << "parse" << 2 << "ftp://127.0.0.1/clip.mp4" << 200
        << QVariantMap{{"param", "41"}, {"ext", ""}, {"downloadInfo.code.error", "10001"}};
    QTest::newRow("file address")
        << "parse" << 2 << "file:///etc/hostname" << 200 << QVariantMap{{"downloadInfo.code.error", "10001"}};
    // The map stays empty because answers() returns before the comparison when the code is not
    // 200.
    QTest::newRow("missing address") << "parse" << 2 << "%1/media/none.mp4" << 404 << QVariantMap();
    QTest::newRow("unreachable host") << "parse" << 2 << "http://127.0.0.1:1/a.mp4" << 7 << QVariantMap();
}

void TestParse::answers()
{
    QFETCH(QString, how);
    QFETCH(int, fileType);
    QFETCH(QString, address);
    QFETCH(int, httpCode);
    QFETCH(QVariantMap, expected);
    const QString host = m_services.baseUrl();
    // Done by replacement, not arg(), so that addresses without %1, such as the ftp one, pass
    // through unchanged.
    address.replace(QLatin1String("%1"), host);

    // The temporary byte arrays live until the end of the full expression, so the pointers stay
    // valid for the length of the call.
    const int id = how == QLatin1String("parse")
                       ? LibraryHarness::parseUrl(fileType, address.toUtf8().constData(), 1080, "vtt", "en",
                                                  "/tmp/x.mp4", "", false, "41")
                       : LibraryHarness::requestFromRemoteWwebServer(address.toUtf8().constData(), "");
    QVERIFY(id > 0);
    QVERIFY(LibraryHarness::waitFor(id, Report::RemoteAnswer, 60000));
    // waitFor returns at the first answer. The short pause gives a second one time to arrive, so
    // that the count below would catch it.
    QTest::qWait(100);
    const QList<Report> answers = LibraryHarness::reports(id, Report::RemoteAnswer);
    QCOMPARE(answers.size(), 1); // exactly one answer
    QCOMPARE(answers.first().a, qint64(httpCode));
    if (httpCode != 200) {
        QCOMPARE(answers.first().text, QStringLiteral("41")); // the param as text
        return;
    }
    const QJsonObject answer = answerOf(answers.first());
    QVERIFY2(!answer.isEmpty(), qPrintable(answers.first().text));
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        // A leading * compares only the end: "*html5" accepts any text that ends in html5. Other
        // values must match in full once %1 is replaced.
        QString want = it.value().toString();
        want.replace(QLatin1String("%1"), host);
        const QString got = text(field(answer, it.key()));
        if (want.startsWith('*'))
            QVERIFY2(got.endsWith(want.mid(1)), qPrintable(it.key() + ": " + got));
        else
            QVERIFY2(got == want, qPrintable(it.key() + ": " + got + " != " + want));
    }
}

// Asks for the forms of a page instead of one media answer. The outcome lies in code.error and
// data.videos and arrives as a ParseUtubedl report.
void TestParse::pageFormats()
{
    const QString page = m_services.baseUrl() + "/www.tiktok.com/@demo/video/2";
    const int id = LibraryHarness::parseUtubedlUrl(page.toUtf8().constData(), "");
    QVERIFY(LibraryHarness::waitFor(id, Report::ParseUtubedl, 60000));
    const Report report = LibraryHarness::reports(id, Report::ParseUtubedl).first();
    QCOMPARE(report.a, 200);
    const QJsonObject answer = answerOf(report);
    QCOMPARE(field(answer, "code.error").toString(), QStringLiteral("0000"));
    const QJsonArray videos = field(answer, "data.videos").toArray();
    QCOMPARE(videos.size(), 1);
    QCOMPARE(videos.first().toObject().value("url").toString(), m_services.baseUrl() + "/media/clip.mp4");
    QVERIFY(videos.first().toObject().value("formatNote").toString().endsWith('p'));
    // No report of another kind for a page parse.
    QVERIFY(LibraryHarness::reports(id, Report::RemoteAnswer).isEmpty());
}

void TestParse::missingPageReader()
{
    qputenv("TESKMOBILEUTIL_YTDLP", "/nonexistent/yt-dlp");
    const QString page = m_services.baseUrl() + "/www.tiktok.com/@demo/video/3";
    const int id = LibraryHarness::parseUrl(2, page.toUtf8().constData(), 1080, "", "", "", "", false, "44");
    const bool answered = LibraryHarness::waitFor(id, Report::RemoteAnswer, 60000);
    // Removed before the result is checked: QVERIFY leaves the function on failure, and the
    // variable would then stay set for the rest of the process.
    qunsetenv("TESKMOBILEUTIL_YTDLP");
    QVERIFY(answered);
    const QJsonObject answer = answerOf(LibraryHarness::reports(id, Report::RemoteAnswer).first());
    QCOMPARE(field(answer, "ext").toString(), QString());
    // A reader that cannot be started has its own code, apart from 10002 for a page without usable
    // media.
    QCOMPARE(field(answer, "downloadInfo.code.error").toString(), QStringLiteral("10004"));
}

QTEST_GUILESS_MAIN(TestParse)
#include "tst_parse.moc"
