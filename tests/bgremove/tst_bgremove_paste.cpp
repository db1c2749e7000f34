// Pasting an image address on the cut-out start screen, against the local
// services' result host.
#include "bgremove/single_remove_bg_home_page.h"
#include "services_fixture.h"
#include "shell/settings/shelltestenv.h"
#include "toasts.h"

#include <QBuffer>
#include <QClipboard>
#include <QCryptographicHash>
#include <QJsonObject>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QtTest>

namespace {
// The tests compare whole toast texts with these two, so a change of wording on the page has to be
// repeated here.
const char kFailed[] = "Failed to download image from URL, please retry or use another one.";
const char kInvalid[] = "Invalid image URL, please use a valid URL.";
}

// Each test puts a picture on the local services with serve(), pastes text into a fresh page, and
// then waits for sOpenSingleFile or a toast. The saved file is named after the MD5 of the address
// plus a suffix, so the tests work out the expected path themselves. State shared between tests,
// namely the pictures folder, the services and the static time-out, is put back by init().
class TestBgRemovePaste : public QObject
{
    Q_OBJECT
public:
    explicit TestBgRemovePaste(ShellTestEnv&) {}

private:
    ServicesFixture m_services;
    // Encoded once in initTestCase(). serve() uploads these bytes, and pngAddressLandsInPictures()
    // expects the saved file to equal them byte for byte.
    QByteArray m_png;

    // The trailing slash lets callers append a file name directly. init() deletes this folder with
    // everything in it.
    static QString pictures()
    {
        return QStandardPaths::standardLocations(QStandardPaths::PicturesLocation).first() + QLatin1Char('/');
    }

    // Gives the base name expected for a download: 32 lower-case hex digits over the UTF-8 bytes
    // of the address.
    static QString md5(const QString& text)
    {
        return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex());
    }

    // Serves the picture under name with that Content-Type; returns its address.
    QString serve(const QString& name, const QString& type)
    {
        // The type is percent-encoded because of its slash: "image/png" travels as "image%2Fpng".
        // Both values go into one arg() call, which fills the markers in a single pass, so the
        // "%2" of that escape is not taken for a marker. The name goes in unescaped and must
        // already suit a URL.
        const QString query = QStringLiteral("results?name=%1&type=%2")
                                  .arg(name, QString::fromLatin1(QUrl::toPercentEncoding(type)));
        // An empty string tells the caller that the services did not accept the picture.
        if (!m_services.control(query, m_png))
            return QString();
        return m_services.baseUrl() + QStringLiteral("/results/") + name;
    }

    // The count says how many requests the fault acts on. The call fault("no-length", 2, 3000)
    // posts {"mode":"no-length","count":2,"delay_ms":3000}. The mode is inserted without JSON
    // escaping, so it must contain no quotes or backslashes.
    bool fault(const QString& mode, int count, int delayMs)
    {
        const QByteArray body = QStringLiteral("{\"mode\":\"%1\",\"count\":%2,\"delay_ms\":%3}")
                                    .arg(mode)
                                    .arg(count)
                                    .arg(delayMs)
                                    .toUtf8();
        return m_services.control(QStringLiteral("result-fault"), body);
    }

    int requestsTo(const QString& path) const { return m_services.requests(path).size(); }

    // Pastes text with Ctrl+V into a shown page; returns the toasts seen.
    static QStringList paste(Single_remove_bg_home_page& page, const QString& text)
    {
        // The catcher has to exist before the key press, or a toast raised at once would be
        // missed.
        bgtest::ToastCatcher toasts;
        QApplication::clipboard()->setText(text);
        page.setFocus();
        QTest::keyClick(&page, Qt::Key_V, Qt::ControlModifier);
        // Only toasts raised within these 50 ms are returned. An empty list therefore means "not
        // refused straight away"; failures that follow a download need a catcher that lives
        // longer, as in brokenDownloads().
        QTest::qWait(50);
        return toasts.texts;
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(m_services.start(), qPrintable(m_services.errorString()));
        QImage image(24, 16, QImage::Format_RGB32);
        image.fill(Qt::magenta);
        QBuffer buffer(&m_png);
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(image.save(&buffer, "PNG"));
    }

    // Qt calls this before every test function and every data row. Emptying the folder makes the
    // file counts meaningful, and refusedTexts() needs the reset to be able to expect zero
    // requests. The time-out is static, so the 400 ms set by one row of brokenDownloads() would
    // otherwise carry over.
    void init()
    {
        QDir(pictures()).removeRecursively();
        QVERIFY(m_services.reset());
        Single_remove_bg_home_page::setFetchTimeout(30000);
    }

    void pngAddressLandsInPictures()
    {
        const QString url = serve(QStringLiteral("shot.png"), QStringLiteral("image/png"));
        QVERIFY(!url.isEmpty());
        Single_remove_bg_home_page page;
        page.show();
        QSignalSpy opened(&page, &Single_remove_bg_home_page::sOpenSingleFile);
        QCOMPARE(paste(page, url), QStringList());
        // The download is asynchronous, so the signal is polled for instead of being checked at
        // once.
        QTRY_COMPARE(opened.count(), 1);
        const QString expected = pictures() + md5(url) + QStringLiteral(".png");
        QCOMPARE(opened.first().at(0).toString(), expected);
        QCOMPARE(opened.first().at(1).toBool(), false);
        QFile file(expected);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), m_png);
        QCOMPARE(QDir(pictures()).entryList(QDir::Files).size(), 1); // no temporary left over

        // Taken after the first download. Pasting the same address again must open the file
        // already on disk, so the count has to stay the same and the second signal has to arrive
        // within the short wait of paste().
        const int before = requestsTo(QStringLiteral("/results/shot.png"));
        QCOMPARE(paste(page, url), QStringList());
        QCOMPARE(opened.count(), 2);
        QCOMPARE(opened.last().at(0).toString(), expected);
        QCOMPARE(requestsTo(QStringLiteral("/results/shot.png")), before);
    }

    // The served names have no suffix, so the address cannot supply one. Only a short, plain image
    // subtype is used: "image/webp" gives webp, while "image/..", the eight-letter "abcdefgh" and
    // a type that is not an image fall back to jpeg.
    void suffixFromContentType_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("headFault");
        QTest::newRow("webp") << "plainwebp" << "image/webp" << "webp" << "";
        QTest::newRow("octet-stream") << "plainbin" << "application/octet-stream" << "jpeg" << "";
        QTest::newRow("hostile type") << "hostile" << "image/.." << "jpeg" << "";
        QTest::newRow("long type") << "longtype" << "image/abcdefgh" << "jpeg" << "";
        QTest::newRow("no length on HEAD") << "nolength" << "image/webp" << "webp" << "no-length";
    }
    void suffixFromContentType()
    {
        QFETCH(QString, name);
        QFETCH(QString, type);
        QFETCH(QString, suffix);
        QFETCH(QString, headFault);
        const QString url = serve(name, type);
        // One faulty request is used up by the HEAD, so the GET that follows still has its length
        // and the download succeeds.
        if (!headFault.isEmpty())
            QVERIFY(fault(headFault, 1, 0));
        Single_remove_bg_home_page page;
        page.show();
        QSignalSpy opened(&page, &Single_remove_bg_home_page::sOpenSingleFile);
        QCOMPARE(paste(page, url), QStringList());
        QTRY_COMPARE(opened.count(), 1);
        QCOMPARE(opened.first().at(0).toString(), pictures() + md5(url) + QLatin1Char('.') + suffix);
        QVERIFY(QFileInfo::exists(opened.first().at(0).toString()));
    }

    // The picture is served as image/webp, yet .jpeg is expected: a failed HEAD costs only the
    // suffix, not the download.
    void failedHeadGivesJpeg()
    {
        const QString url = serve(QStringLiteral("headless"), QStringLiteral("image/webp"));
        // The first request is the HEAD (the services answer HEAD as a GET).
        QVERIFY(m_services.fail(QStringLiteral("/results/headless"), 500, 0, 1));
        Single_remove_bg_home_page page;
        page.show();
        QSignalSpy opened(&page, &Single_remove_bg_home_page::sOpenSingleFile);
        QCOMPARE(paste(page, url), QStringList());
        QTRY_COMPARE(opened.count(), 1);
        QCOMPARE(opened.first().at(0).toString(), pictures() + md5(url) + QStringLiteral(".jpeg"));
    }

    // The file is named after the address the redirect leads to, not the pasted one, so the
    // expected hash is taken over target.
    void redirectIsFollowed()
    {
        serve(QStringLiteral("moved.png"), QStringLiteral("image/png"));
        const QString url = m_services.baseUrl() + QStringLiteral("/redirect/results/moved.png");
        const QString target = m_services.baseUrl() + QStringLiteral("/results/moved.png");
        Single_remove_bg_home_page page;
        page.show();
        QSignalSpy opened(&page, &Single_remove_bg_home_page::sOpenSingleFile);
        QCOMPARE(paste(page, url), QStringList());
        QTRY_COMPARE(opened.count(), 1);
        QCOMPARE(opened.first().at(0).toString(), pictures() + md5(target) + QStringLiteral(".png"));
    }

    // Text with no http address in it gets kInvalid, and so does ftp. Text that contains an http
    // address but is not just that one address gets kFailed.
    void refusedTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("toast");
        QTest::newRow("plain words") << "a picture of a cat" << kInvalid;
        QTest::newRow("two addresses") << "http://127.0.0.1:9/a.png http://127.0.0.1:9/b.png" << kFailed;
        QTest::newRow("words around") << "see http://127.0.0.1:9/a.png here" << kFailed;
        QTest::newRow("ftp") << "ftp://127.0.0.1:9/a.png" << kInvalid;
    }
    void refusedTexts()
    {
        QFETCH(QString, text);
        QFETCH(QString, toast);
        Single_remove_bg_home_page page;
        page.show();
        QSignalSpy opened(&page, &Single_remove_bg_home_page::sOpenSingleFile);
        // The toast has to come within the short wait of paste(), and it has to be the only one.
        QCOMPARE(paste(page, text), QStringList{toast});
        QCOMPARE(opened.count(), 0);
        QCOMPARE(m_services.requests().size(), 0);
    }

    void brokenDownloads_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("timeoutMs");
        QTest::newRow("no length") << "no-length" << 30000;
        QTest::newRow("short body") << "drop" << 30000;
        // The services hold the answer for 3000 ms, so the 400 ms time-out runs out first.
        QTest::newRow("stall past the time-out") << "stall" << 400;
    }
    void brokenDownloads()
    {
        QFETCH(QString, mode);
        QFETCH(int, timeoutMs);
        const QString url = serve(QStringLiteral("broken.png"), QStringLiteral("image/png"));
        Single_remove_bg_home_page::setFetchTimeout(timeoutMs);
        // "no-length" acts on the HEAD as well as on the GET.
        QVERIFY(fault(mode, mode == QLatin1String("no-length") ? 2 : 1, 3000));
        Single_remove_bg_home_page page;
        page.show();
        QSignalSpy opened(&page, &Single_remove_bg_home_page::sOpenSingleFile);
        // paste() stops listening after 50 ms, while these toasts come only once the download has
        // failed. This catcher stays alive through the long wait below.
        bgtest::ToastCatcher toasts;
        QApplication::clipboard()->setText(url);
        QTest::keyClick(&page, Qt::Key_V, Qt::ControlModifier);
        QTRY_COMPARE_WITH_TIMEOUT(toasts.texts, QStringList{kFailed}, 60000);
        QCOMPARE(opened.count(), 0);
        // A broken download must leave neither a finished nor a partial file behind.
        QCOMPARE(QDir(pictures()).entryList(QDir::Files), QStringList());
    }
};

int main(int argc, char** argv)
{
    // Created before the QApplication, so the environment is in place when Qt starts; as the first
    // local it is also destroyed last.
    ShellTestEnv env;
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Vantorix"));
    TestBgRemovePaste test(env);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_bgremove_paste.moc"
