/*
 * Drives DownloadControl and DownloadThread against a local HTTP fixture and compares the bytes,
 * signals, requests and files they leave behind. A test stores a result on the fixture, may arm a
 * fault there, starts a download in parts, then lets the event loop run until a signal or state
 * appears. Signal index 0 speaks for the whole download and indexes from 1 for its parts. The
 * tests share one fixture and one target path, so init() must wipe both before each test. The last
 * test works on a single DownloadThread with a server of its own.
 */
#include <QtTest>

#include "resulthost.h"
#include "services_fixture.h"

#include "backends/downloadcontrol.h"
#include "backends/downloadthread.h"

#include <QFile>
#include <QSettings>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>


namespace {

// Upper limit for a wait, not a delay: the QTRY macros poll while running the event loop and go on
// as soon as the condition holds.
constexpr int kWaitMs = 15000;

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Filters the fixture's request log by the path of the URL alone, so host and port play no part.
// HEAD requests are left out because they ask for the size and not for bytes. The order is that of
// the log, which varies between parallel parts, so callers sort before comparing.
QStringList rangesAsked(const ServicesFixture &services, const QString &url)
{
    QStringList ranges;
    for (const QJsonObject &request : services.requests(QUrl(url).path())) {
        if (request.value(QStringLiteral("method")).toString() == QLatin1String("GET"))
            ranges << resulthost::header(request, QStringLiteral("Range"));
    }
    return ranges;
}

int headCount(const ServicesFixture &services, const QString &url)
{
    int count = 0;
    // The comparison yields a bool, which adds 1 for a HEAD and 0 for another method.
    for (const QJsonObject &request : services.requests(QUrl(url).path()))
        count += request.value(QStringLiteral("method")).toString() == QLatin1String("HEAD");
    return count;
}

// Reduces a spy to the first argument of each emission, in the order received. For finished, a
// list such as 2, 1, 3, 0, 4 means that three parts ended, then the whole download, then the last
// part.
QList<int> indexes(const QSignalSpy &spy)
{
    QList<int> list;
    for (const QList<QVariant> &args : spy)
        list << args.at(0).toInt();
    return list;
}

// Port 0 lets the system pick a free port. The server is destroyed on return, so the number
// belongs to a port where nobody listens and a connection to it is refused.
quint16 closedPort()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost, 0);
    return server.serverPort();
}

// Writes a resume file for the 10-byte download in 4 parts.
void writeSetting(const QString &path, const QString &url, const QString &saveFile)
{
    // The settings object must go out of scope before resume() reads the file, since its
    // destructor writes pending values to disk. Returning from this function does that.
    QSettings settings(path, QSettings::IniFormat);
    settings.setValue(QStringLiteral("URL"), url);
    settings.setValue(QStringLiteral("SAVEFILE"), saveFile);
    settings.setValue(QStringLiteral("COUNT"), 4);
    settings.setValue(QStringLiteral("TOTALSIZE"), 10);
    settings.setValue(QStringLiteral("READYSIZE"), 0);
    // Bounds are i * 10 / 4 in integer division: 0, 2, 5, 7, 10. Neighbours share their boundary
    // byte, and the last end equals the file size, one past the last byte.
    const int points[4][2] = {{0, 2}, {2, 5}, {5, 7}, {7, 10}};
    for (int i = 0; i < 4; ++i) {
        settings.setValue(QStringLiteral("STARTPOINT%1").arg(i + 1), points[i][0]);
        settings.setValue(QStringLiteral("ENDPOINT%1").arg(i + 1), points[i][1]);
        settings.setValue(QStringLiteral("READYSIZE%1").arg(i + 1), 0);
    }
}

// Answers every request "404" with the first half of its body, and holds the
// rest until told: the refusal sits read but unfinished at the client.
class HalfRefusal : public QTcpServer
{
public:
    // An even size, so the two halves of 32 bytes add up exactly to the announced Content-Length
    // and the answer ends with the second half.
    static constexpr int kBodySize = 64;

    HalfRefusal()
    {
        connect(this, &QTcpServer::newConnection, this, [this] {
            // One newConnection signal may stand for several waiting connections, so the loop
            // takes them until none is left.
            while (QTcpSocket *socket = nextPendingConnection()) {
                m_sockets << socket;
                connect(socket, &QTcpSocket::readyRead, socket, [socket] {
                    // Waits for the blank line that ends the request headers. The property lives
                    // on the socket and keeps later data on the same connection from drawing a
                    // second answer, which would break the announced length.
                    if (!socket->readAll().contains("\r\n\r\n") || socket->property("answered").toBool())
                        return;
                    socket->setProperty("answered", true);
                    socket->write("HTTP/1.1 404 Not Found\r\nContent-Type: text/plain\r\nContent-Length: "
                                  + QByteArray::number(kBodySize) + "\r\n\r\n" + QByteArray(kBodySize / 2, 'x'));
                });
            }
        });
        listen(QHostAddress::LocalHost, 0);
    }
    QString url() const { return QStringLiteral("http://127.0.0.1:%1/result.png").arg(serverPort()); }
    // Completes the body on each connection accepted so far. From the client's side the reply
    // finishes only now, which lets a test choose what happens before that moment.
    void finishAnswers()
    {
        for (QTcpSocket *socket : qAsConst(m_sockets))
            socket->write(QByteArray(kBodySize / 2, 'x'));
    }

private:
    // The sockets are children of the server, as nextPendingConnection() returns them, so they go
    // with it and the list owns nothing.
    QList<QTcpSocket *> m_sockets;
};

} // namespace

// Qt Test runs the private slots: initTestCase() once, init() before each test and each data row,
// and a _data slot to supply the rows of the test it is named after. The fixture keeps running
// throughout, while a DownloadControl is created anew in each test, so only files and the
// fixture's state could leak from one test to the next.
class TestDownloadControl : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void tenBytesInFourRanges();
    void largeFileIsByteIdentical();
    void immediateFailures();
    void failures_data();
    void failures();
    void stopAndResumeFromResumeFile();
    void stopWithoutResumeFileLeavesNothing();
    void pauseAndRestart();
    void partErrorStopsThenResumeCompletes();
    void unusableResumeFile_data();
    void unusableResumeFile();
    void refusedAnswerHalfReadEndsWithTheFile_data();
    void refusedAnswerHalfReadEndsWithTheFile();

private:
    QString target() const { return m_dir.filePath(QStringLiteral("result.png")); }

    ServicesFixture m_services;
    QTemporaryDir m_dir;
};

void TestDownloadControl::initTestCase()
{
    // QSignalSpy can record only arguments of a registered type. Without this, the error code that
    // failures() reads from the second argument would be lost.
    qRegisterMetaType<QNetworkReply::NetworkError>();
    QVERIFY(m_dir.isValid());
    QVERIFY2(m_services.start(), qPrintable(m_services.errorString()));
}

void TestDownloadControl::init()
{
    QVERIFY(m_services.reset());
    QFile::remove(target());
    // A resume file or partial file left by a failed test would otherwise decide the outcome of
    // the next one, as several tests check that neither exists.
    QFile::remove(DownloadControl::resumeFilePath(target()));
}

void TestDownloadControl::tenBytesInFourRanges()
{
    const QByteArray data("0123456789");
    const QString url = resulthost::put(m_services, data);
    QVERIFY(!url.isEmpty());

    // The second constructor argument decides what a stopped download leaves: with true a resume
    // file and the partial file stay, with false neither does. A download that completes removes
    // the resume file in either case tested here.
    DownloadControl control(nullptr, true);
    QSignalSpy finished(&control, &DownloadControl::finished);
    QSignalSpy errors(&control, &DownloadControl::error);
    QSignalSpy progress(&control, &DownloadControl::progressChange);
    QVERIFY(control.start(url, target(), 4));
    QTRY_VERIFY_WITH_TIMEOUT(indexes(finished).contains(0), kWaitMs);
    // finished(0) comes before the last part's own signal, so the loop must run a little longer
    // for the count of five below to be reached. Late errors would show up here too.
    QTest::qWait(50);

    QCOMPARE(errors.count(), 0);
    QCOMPARE(readFile(target()), data);
    QCOMPARE(control.state(), int(DownloadControl::Finished));
    // finished(0) once, just before the last part's own finished.
    const QList<int> order = indexes(finished);
    QCOMPARE(order.size(), 5);
    QCOMPARE(order.count(0), 1);
    QCOMPARE(order.indexOf(0), 3);
    QVERIFY(!QFile::exists(DownloadControl::resumeFilePath(target())));

    QStringList ranges = rangesAsked(m_services, url);
    ranges.sort();
    // The last range ends at 10 although the last byte is number 9. HTTP lets a range end lie past
    // the content, and the server then sends up to the last byte.
    QCOMPARE(ranges, QStringList({"bytes=0-2", "bytes=2-5", "bytes=5-7", "bytes=7-10"}));
    QCOMPARE(headCount(m_services, url), 1);

    const QList<QVariant> last = progress.last();
    QCOMPARE(last.at(0).toInt(), 0);
    QCOMPARE(last.at(2).toLongLong(), 10);
    // The parts deliver 3, 4, 3 and 3 bytes: 0-2, 2-5, 5-7 and 7-9. That makes 13 for a file of
    // 10, so ready size may exceed total size.
    QCOMPARE(last.at(3).toLongLong(), 13); // the shared boundary bytes count in both parts
}

void TestDownloadControl::largeFileIsByteIdentical()
{
    // The size is not divisible by 4, so the bounds are rounded down to 175000, 350000 and 525000.
    // A slip of one byte at a seam would show in the comparison.
    const QByteArray data = resulthost::randomBytes(700001);
    const QString url = resulthost::put(m_services, data);
    DownloadControl control(nullptr, false);
    QSignalSpy finished(&control, &DownloadControl::finished);
    QSignalSpy errors(&control, &DownloadControl::error);
    QVERIFY(control.start(url, target(), 4));
    QTRY_VERIFY_WITH_TIMEOUT(indexes(finished).contains(0) || !errors.isEmpty(), kWaitMs);
    QCOMPARE(errors.count(), 0);
    QVERIFY(readFile(target()) == data);
    // Expected is 700001 + 3 = 700004: four parts have three seams, and the byte at each seam is
    // fetched twice.
    QCOMPARE(control.readySize(), qint64(data.size()) + 3); // three shared boundary bytes
}

void TestDownloadControl::immediateFailures()
{
    const QString url = resulthost::put(m_services, resulthost::randomBytes(1000));
    DownloadControl control(nullptr, false);
    QSignalSpy errors(&control, &DownloadControl::error);
    // A refused call returns false and also emits error, here before any state is taken, so the
    // same control can start properly right after.
    QVERIFY(!control.start(url, target(), 0));
    QCOMPARE(errors.last().at(2).toString(), QStringLiteral("to few threads"));

    QVERIFY(control.start(url, target(), 2));
    // The first download is still under way, because the event loop has not run in this test since
    // start(). Both start() and resume() must refuse without disturbing it, which the wait for
    // finished(0) below confirms.
    QVERIFY(!control.start(url, target(), 2));
    QCOMPARE(errors.last().at(0).toInt(), 0);
    QCOMPARE(errors.last().at(2).toString(), QStringLiteral("is downloading a file"));
    QVERIFY(!control.resume(DownloadControl::resumeFilePath(target())));
    QCOMPARE(errors.last().at(2).toString(), QStringLiteral("is downloading a file"));

    QSignalSpy finished(&control, &DownloadControl::finished);
    QTRY_VERIFY_WITH_TIMEOUT(indexes(finished).contains(0), kWaitMs);
    // After completion each of the three commands is refused with its own text. The spy's last
    // entry is read after each call, so the order of calls and checks matters.
    control.pause();
    QCOMPARE(errors.last().at(2).toString(), QStringLiteral("is not downloading"));
    control.restart();
    QCOMPARE(errors.last().at(2).toString(), QStringLiteral("is not paused"));
    control.stop();
    QCOMPARE(errors.last().at(2).toString(), QStringLiteral("can not stop"));
}

void TestDownloadControl::failures_data()
{
    QTest::addColumn<QString>("mode");      // result-host fault, or "expired" / "no server"
    QTest::addColumn<bool>("partFails");    // a part reports it, else the control (index 0)
    QTest::addColumn<QString>("text");      // control's text; empty: any
    QTest::addColumn<int>("heads");

    QTest::newRow("connection dropped mid-body") << "drop" << true << QString() << 1;
    QTest::newRow("Range ignored") << "ignore-range" << true << QString() << 1;
    QTest::newRow("no Content-Length") << "no-length" << false << "is download fail " << 1;
    QTest::newRow("absurd Content-Length") << "huge-length" << false << QString() << 1;
    // An address that is gone costs three HEAD requests before the control gives up, against one
    // in the rows where the HEAD is answered.
    QTest::newRow("expired address") << "expired" << false << QString() << 3;
    QTest::newRow("no server") << "no server" << false << QString() << 0;
}

void TestDownloadControl::failures()
{
    QFETCH(QString, mode);
    QFETCH(bool, partFails);
    QFETCH(QString, text);
    QFETCH(int, heads);

    QString url = resulthost::put(m_services, resulthost::randomBytes(50000));
    if (mode == QLatin1String("expired"))
        url.replace(QRegularExpression(QStringLiteral("/results/.*$")), QStringLiteral("/results/gone.png"));
    else if (mode == QLatin1String("no server"))
        url = QStringLiteral("http://127.0.0.1:%1/results/x.png").arg(closedPort());
    else
        QVERIFY(resulthost::fault(m_services, mode, 1));

    DownloadControl control(nullptr, false);
    QSignalSpy finished(&control, &DownloadControl::finished);
    QSignalSpy errors(&control, &DownloadControl::error);
    // start() returns true even for a dead address: these failures arrive later, through the error
    // signal.
    QVERIFY(control.start(url, target(), 4));
    QTRY_VERIFY_WITH_TIMEOUT(!errors.isEmpty(), kWaitMs);
    QTRY_VERIFY(control.state() == DownloadControl::Stopped || control.state() == DownloadControl::Finished);
    // Gives the other parts time to report. Without it, the checks for a single error and for no
    // finished(0) could pass merely because they came too early.
    QTest::qWait(100);

    QVERIFY(!indexes(finished).contains(0));
    const QList<QVariant> first = errors.first();
    // A part passes on the network error of its reply along with its index. The control's own
    // errors carry index 0, the code NoError and a text, so a receiver must not take NoError here
    // for success.
    if (partFails) {
        QVERIFY(first.at(0).toInt() >= 1);
        QVERIFY(first.at(1).value<QNetworkReply::NetworkError>() != QNetworkReply::NoError);
    } else {
        QCOMPARE(first.at(0).toInt(), 0);
        QCOMPARE(first.at(1).value<QNetworkReply::NetworkError>(), QNetworkReply::NoError);
        QVERIFY(!first.at(2).toString().isEmpty());
        if (!text.isEmpty())
            QCOMPARE(first.at(2).toString(), text);
        // Exactly one report is demanded only when the control itself fails. After a part's
        // failure the others may add their own, as partErrorStopsThenResumeCompletes() shows.
        QCOMPARE(errors.count(), 1);
    }
    QVERIFY(!QFile::exists(target()));
    QVERIFY(!QFile::exists(DownloadControl::resumeFilePath(target())));
    if (mode != QLatin1String("no server"))
        QCOMPARE(headCount(m_services, url), heads);
}

void TestDownloadControl::stopAndResumeFromResumeFile()
{
    const QByteArray data = resulthost::randomBytes(120000);
    const QString url = resulthost::put(m_services, data);
    // Every range sends half its bytes, then stalls.
    QVERIFY(resulthost::fault(m_services, QStringLiteral("stall"), 0, 4000));

    // Allocated on the heap so it can be destroyed before the resume. The second control then has
    // nothing to go on but the files on disk.
    auto *control = new DownloadControl(nullptr, true);
    QVERIFY(control->start(url, target(), 4));
    // Each part gets about 15000 of its 30001 bytes, so four parts come to about 60000. The 4
    // allows one byte per part for halves that are rounded down.
    QTRY_VERIFY_WITH_TIMEOUT(control->readySize() >= data.size() / 2 - 4, kWaitMs);
    control->stop();
    QCOMPARE(control->state(), int(DownloadControl::Stopped));
    delete control;

    // The partial file and the points to go on from.
    QCOMPARE(QFileInfo(target()).size(), qint64(data.size()));
    const QString setting = DownloadControl::resumeFilePath(target());
    QVERIFY(QFile::exists(setting));
    QStringList expectedRanges;
    {
        QSettings settings(setting, QSettings::IniFormat);
        QCOMPARE(settings.value("URL").toString(), url);
        QCOMPARE(settings.value("SAVEFILE").toString(), target());
        QCOMPARE(settings.value("COUNT").toInt(), 4);
        QCOMPARE(settings.value("TOTALSIZE").toLongLong(), qint64(data.size()));
        qint64 sum = 0;
        for (int i = 1; i <= 4; ++i) {
            const qint64 start = settings.value(QStringLiteral("STARTPOINT%1").arg(i)).toLongLong();
            const qint64 end = settings.value(QStringLiteral("ENDPOINT%1").arg(i)).toLongLong();
            const qint64 ready = settings.value(QStringLiteral("READYSIZE%1").arg(i)).toLongLong();
            QCOMPARE(start, (i - 1) * qint64(data.size()) / 4);
            // Both limits are strict: each part must have begun and none may be complete, or the
            // resume would not exercise all four ranges.
            QVERIFY(ready > 0 && ready < DownloadThread::rangeLength(start, end, data.size()));
            QCOMPARE(readFile(target()).mid(int(start), int(ready)), data.mid(int(start), int(ready)));
            // A resumed part goes on at its start plus what it has. With 15000 bytes ready, the
            // part 30000-60000 asks for bytes=45000-60000, and the end stays as it was.
            expectedRanges << QStringLiteral("bytes=%1-%2").arg(start + ready).arg(end);
            sum += ready;
        }
        QCOMPARE(settings.value("READYSIZE").toLongLong(), sum);
    }

    QVERIFY(m_services.reset()); // clears the stall, keeps nothing else we need...
    // ...but also the stored result, so put it back under the same bytes.
    const QString again = resulthost::put(m_services, data);
    {
        QSettings settings(setting, QSettings::IniFormat);
        settings.setValue("URL", again);
    }

    DownloadControl resumed(nullptr, true);
    QSignalSpy finished(&resumed, &DownloadControl::finished);
    QSignalSpy errors(&resumed, &DownloadControl::error);
    QVERIFY(resumed.resume(setting));
    QTRY_VERIFY_WITH_TIMEOUT(indexes(finished).contains(0) || !errors.isEmpty(), kWaitMs);
    QCOMPARE(errors.count(), 0);
    QVERIFY(readFile(target()) == data);
    QVERIFY(!QFile::exists(setting));
    QStringList asked = rangesAsked(m_services, again);
    asked.sort();
    expectedRanges.sort();
    QCOMPARE(asked, expectedRanges);
    // The resume asks for no size: TOTALSIZE from the resume file takes the place of the HEAD
    // request.
    QCOMPARE(headCount(m_services, again), 0);
}

void TestDownloadControl::stopWithoutResumeFileLeavesNothing()
{
    const QByteArray data = resulthost::randomBytes(60000);
    const QString url = resulthost::put(m_services, data);
    QVERIFY(resulthost::fault(m_services, QStringLiteral("stall"), 0, 3000));
    DownloadControl control(nullptr, false);
    QVERIFY(control.start(url, target(), 4));
    // Stopping only after some bytes have arrived makes sure there was a partial file to remove.
    QTRY_VERIFY_WITH_TIMEOUT(control.readySize() > 0, kWaitMs);
    control.stop();
    QCOMPARE(control.state(), int(DownloadControl::Stopped));
    QVERIFY(!QFile::exists(DownloadControl::resumeFilePath(target())));
    QVERIFY(!QFile::exists(target())); // a partial file alone could pass for a result
}

void TestDownloadControl::pauseAndRestart()
{
    const QByteArray data = resulthost::randomBytes(80000);
    const QString url = resulthost::put(m_services, data);
    // The count of 4 is used up by the first round, so the ranges asked for after restart() run
    // through without a stall.
    QVERIFY(resulthost::fault(m_services, QStringLiteral("stall"), 4, 4000)); // the first four ranges stall

    DownloadControl control(nullptr, false);
    QSignalSpy finished(&control, &DownloadControl::finished);
    QSignalSpy errors(&control, &DownloadControl::error);
    QVERIFY(control.start(url, target(), 4));
    QTRY_VERIFY_WITH_TIMEOUT(control.readySize() >= data.size() / 2 - 4, kWaitMs);
    control.pause();
    QCOMPARE(control.state(), int(DownloadControl::Paused));
    const qint64 paused = control.readySize();
    // The stalled connections would have time to deliver more here. An unchanged ready size shows
    // that pause() really cut the parts off.
    QTest::qWait(100);
    QCOMPARE(control.readySize(), paused);

    control.restart();
    QTRY_VERIFY_WITH_TIMEOUT(indexes(finished).contains(0) || !errors.isEmpty(), kWaitMs);
    QCOMPARE(errors.count(), 0);
    QVERIFY(readFile(target()) == data);
    // Four ranges before the pause and four after it: a restart sends new requests for the rest
    // instead of reading on from the old replies.
    QCOMPARE(rangesAsked(m_services, url).size(), 8);
}

void TestDownloadControl::partErrorStopsThenResumeCompletes()
{
    const QByteArray data = resulthost::randomBytes(90000);
    const QString url = resulthost::put(m_services, data);
    // Only one answer is cut short. The failing part makes the control stop the others, and the
    // later resume meets no fault.
    QVERIFY(resulthost::fault(m_services, QStringLiteral("drop"), 1));

    DownloadControl control(nullptr, true);
    QSignalSpy errors(&control, &DownloadControl::error);
    QVERIFY(control.start(url, target(), 4));
    QTRY_VERIFY_WITH_TIMEOUT(control.state() == DownloadControl::Stopped, kWaitMs);
    QVERIFY(errors.first().at(0).toInt() >= 1);
    // After the first, only "is not downloading" from parts that had stopped.
    for (int i = 1; i < errors.count(); ++i)
        QCOMPARE(errors.at(i).at(2).toString(), QStringLiteral("is not downloading"));
    const QString setting = DownloadControl::resumeFilePath(target());
    QVERIFY(QFile::exists(setting));
    QVERIFY(QFile::exists(target()));

    DownloadControl resumed(nullptr, true);
    QSignalSpy finished(&resumed, &DownloadControl::finished);
    QSignalSpy resumeErrors(&resumed, &DownloadControl::error);
    QVERIFY(resumed.resume(setting));
    QTRY_VERIFY_WITH_TIMEOUT(indexes(finished).contains(0) || !resumeErrors.isEmpty(), kWaitMs);
    QCOMPARE(resumeErrors.count(), 0);
    QVERIFY(readFile(target()) == data);
    QVERIFY(!QFile::exists(setting));
    // Parts that had all their bytes asked for nothing more: no range ever
    // began past its end.
    for (const QString &range : rangesAsked(m_services, url)) {
        // Skips the six characters of "bytes=". A part 0-22500 with all 22501 bytes ready would,
        // if asked again, give bytes=22501-22500, which is the reversed range this check rules
        // out.
        const QStringList points = range.mid(6).split(QLatin1Char('-'));
        QVERIFY2(points.size() == 2 && points[0].toLongLong() <= points[1].toLongLong(), qPrintable(range));
    }
}

void TestDownloadControl::unusableResumeFile_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("value"); // invalid: remove the key
    QTest::addColumn<qint64>("partialSize");

    // Each row breaks one thing in the file from writeSetting(), whose parts are 0-2, 2-5, 5-7 and
    // 7-10. The partial size of 10 matches TOTALSIZE, so in these rows the file on disk is not the
    // reason for refusal.
    QTest::newRow("no TOTALSIZE") << "TOTALSIZE" << QVariant() << qint64(10);
    QTest::newRow("no STARTPOINT2") << "STARTPOINT2" << QVariant() << qint64(10);
    QTest::newRow("no ENDPOINT4") << "ENDPOINT4" << QVariant() << qint64(10);
    QTest::newRow("no READYSIZE3") << "READYSIZE3" << QVariant() << qint64(10);
    QTest::newRow("no COUNT") << "COUNT" << QVariant() << qint64(10);
    QTest::newRow("COUNT not a number") << "COUNT" << QVariant("four") << qint64(10);
    QTest::newRow("too many parts") << "COUNT" << QVariant(99) << qint64(10);
    QTest::newRow("start after end") << "STARTPOINT2" << QVariant(6) << qint64(10);
    QTest::newRow("end past the file") << "ENDPOINT4" << QVariant(11) << qint64(10);
    // Part 1 covers bytes 0, 1 and 2, so it can hold 3 at most and 4 is impossible.
    QTest::newRow("ready past its range") << "READYSIZE1" << QVariant(4) << qint64(10);
    QTest::newRow("negative ready") << "READYSIZE2" << QVariant(-3) << qint64(10);
    // Part 2 ends at byte 5 and part 3 would begin at 7, so byte 6 would belong to no part and
    // stay unwritten.
    QTest::newRow("gap between parts") << "STARTPOINT3" << QVariant(7) << qint64(10);
    QTest::newRow("no URL") << "URL" << QVariant() << qint64(10);
    // The last two rows leave the keys alone and vary the partial file: -1 means it is not
    // created, and 4 disagrees with the TOTALSIZE of 10.
    QTest::newRow("partial file missing") << QString() << QVariant() << qint64(-1);
    QTest::newRow("partial file of another size") << QString() << QVariant() << qint64(4);
}

void TestDownloadControl::unusableResumeFile()
{
    QFETCH(QString, key);
    QFETCH(QVariant, value);
    QFETCH(qint64, partialSize);

    const QString url = resulthost::put(m_services, QByteArray("0123456789"));
    const QString setting = DownloadControl::resumeFilePath(target());
    writeSetting(setting, url, target());
    if (!key.isEmpty()) {
        QSettings settings(setting, QSettings::IniFormat);
        if (value.isValid())
            settings.setValue(key, value);
        else
            settings.remove(key);
    }
    if (partialSize >= 0) {
        QFile partial(target());
        QVERIFY(partial.open(QIODevice::WriteOnly));
        // Only the size matters here, so the content is whatever resize() fills in.
        QVERIFY(partial.resize(partialSize));
    }

    DownloadControl control(nullptr, true);
    QSignalSpy errors(&control, &DownloadControl::error);
    // The refusal is immediate: false is returned and the one error has been emitted before the
    // event loop runs again.
    QVERIFY(!control.resume(setting));
    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors.first().at(0).toInt(), 0);
    QCOMPARE(errors.first().at(2).toString(), QStringLiteral("wrong setting file"));
    QVERIFY(control.state() != DownloadControl::Downloading);
    // A range request sent by mistake would reach the fixture only through the event loop, so the
    // log is read after a short run.
    QTest::qWait(50);
    QVERIFY(rangesAsked(m_services, url).isEmpty());

    // The control holds nothing, so a fresh start still works.
    QSignalSpy finished(&control, &DownloadControl::finished);
    QVERIFY(control.start(url, target(), 4));
    QTRY_VERIFY_WITH_TIMEOUT(indexes(finished).contains(0), kWaitMs);
    QCOMPARE(readFile(target()), QByteArray("0123456789"));
}

void TestDownloadControl::refusedAnswerHalfReadEndsWithTheFile_data()
{
    QTest::addColumn<bool>("pause"); // else let go of the file

    // Two ways for a part to let go of its file: pause(), which reports success, and abandon().
    // Both must leave the later end of the reply without effect.
    QTest::newRow("paused on another part's error") << true;
    QTest::newRow("file closing") << false;
}

void TestDownloadControl::refusedAnswerHalfReadEndsWithTheFile()
{
    QFETCH(bool, pause);

    HalfRefusal server;
    QVERIFY(server.isListening());
    const QByteArray before("0123456789");
    auto *file = new QFile(target());
    QVERIFY(file->open(QIODevice::ReadWrite));
    QCOMPARE(file->write(before), before.size());

    DownloadThread part;
    QSignalSpy errors(&part, &DownloadThread::error);
    // Part 1 asks for bytes 0 to 9 with nothing ready yet. It borrows the file, which the test
    // goes on to delete itself.
    part.start(1, server.url(), file, 0, 9, 0);
    QNetworkReply *reply = part.findChild<QNetworkReply *>();
    QVERIFY(reply);
    // At this point the first half of the refusal is buffered in the reply, yet the reply is not
    // finished. That is the state in which the part is told to end.
    QTRY_VERIFY_WITH_TIMEOUT(reply->bytesAvailable() > 0, kWaitMs);

    // The control stops every part on one part's error, then closes the file:
    // this part must end there, not when its refusal finishes later.
    if (pause)
        QVERIFY(part.pause());
    else
        part.abandon();
    // Closes the file and flushes the ten bytes. A part that still held the pointer would touch a
    // deleted object once the reply finishes.
    delete file;
    server.finishAnswers();
    QTest::qWait(200);
    QCOMPARE(errors.count(), 0);
    // The body of the refusal consists of x characters, so a part that saved it as download data
    // would change these digits.
    QCOMPARE(readFile(target()), before);
}

// Runs with a QCoreApplication, which gives the event loop that sockets and timers need without
// requiring a display.
QTEST_GUILESS_MAIN(TestDownloadControl)

#include "tst_downloadcontrol.moc"
