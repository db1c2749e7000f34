/*
 * Runs whole erases through an ImageBoard against local services and checks both the requests that
 * went out and the picture that came back. Each test gets a new board showing the same picture and
 * freshly reset services, while the processor, the services and the temporary folder are shared by
 * all tests. A typical test marks pixels with mouse events, sets up its signal spies, calls
 * erase(), waits for a signal and then reads the logged requests.
 */
#include "backends/api_requests.h"
#include "backends/teskimgprocessor.h"
#include "backends_web/eraseimages.h"
#include "boardfixture.h"
#include "sanitizer_slowdown.h"
#include "service_log.h"
#include "services_fixture.h"
#include "settings/datafolders.h"
#include "shell/settings/runningstate.h"
#include "shell/settings/storagepath.h"
#include "shell/settings/shelltestenv.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QUndoStack>
#include <QtTest>

using namespace boardtest;

namespace {

// These paths serve both to pick logged requests and to tell the services which one should fail or
// be slow.
const QString kInpaint = QStringLiteral("/api/v1/inpaint");
const QString kBriaEraser = QStringLiteral("/v1/eraser");
const QString kKeys = QStringLiteral("/v1/tarnello/api/encryptionKey");
const QString kRecord = QStringLiteral("/v1/vantorix/errorRecord");
// A large erase runs the service's own fill, which a sanitized build slows most.
const int kWaitMs = 15000 * kSanitizerSlowdown;

QJsonObject bodyOf(const QJsonObject& logged)
{
    // The log keeps the request body as text, so it is parsed a second time. A missing or
    // malformed body gives an empty object.
    return QJsonDocument::fromJson(logged.value(QStringLiteral("body")).toString().toUtf8()).object();
}

QImage decoded(const QString& base64)
{
    // One common format lets images be compared by their pixels, since QImage's comparison also
    // looks at the format.
    return QImage::fromData(QByteArray::fromBase64(base64.toLatin1())).convertToFormat(QImage::Format_RGB32);
}

} // namespace

class TestEraseServices : public QObject
{
    Q_OBJECT
public:
    explicit TestEraseServices(ShellTestEnv&) {}

private:
    ServicesFixture m_services;
    QTemporaryDir m_dir;
    TeskImgProcessor* m_processor = nullptr;
    ImageBoard* m_board = nullptr;
    QImage m_original;

    QString picturePath() const { return m_dir.path() + "/photo.png"; }

    // A stroke 24 source pixels wide over the red block (scale 5.87).
    void markBlock()
    {
        // 141 / 5.87 is about 24. The drag runs from 241 / 5.87 = 41 to 335 / 5.87 = 57 at height
        // 182 / 5.87 = 31, so its middle is source pixel (49, 31), which the tests probe.
        m_board->setPenWidth(141);
        drag(m_board->painter(), QPoint(241, 182), QPoint(335, 182));
        QVERIFY(m_board->hasMarks());
    }

    QJsonObject lastRequest(const QString& path)
    {
        const QList<QJsonObject> sent = m_services.requests(path);
        // With no request logged, the empty object makes the caller's comparison fail instead of
        // reading the last entry of an empty list.
        return sent.isEmpty() ? QJsonObject() : bodyOf(sent.last());
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(m_services.start(), qPrintable(m_services.errorString()));
        QVERIFY(QDir().mkpath(StoragePath::instance()->appDataPath() + QStringLiteral("logs")));
        // Nothing here creates a file at this library path.
        m_processor = new TeskImgProcessor(m_dir.path() + QStringLiteral("/no-such-library.so"), this);
        m_original = eraseimages::picture();
        // PNG is lossless, so what the board loads can be compared with m_original pixel by pixel.
        QVERIFY(m_original.save(picturePath()));
    }

    void init()
    {
        // Tests count requests from zero, so those of the test before must be gone.
        QVERIFY(m_services.reset());
        m_processor->setBriaApiToken(QStringLiteral("local-bria-token"));
        // The processor outlives each test, and rateLimitWithLimitFlagFails() leaves this flag
        // set.
        m_processor->setBriaLimit(false);
        m_board = new ImageBoard;
        m_board->resize(600, 400);
        m_board->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_board));
        QVERIFY(m_board->loadImage(picturePath()));
        // Mouse positions in the tests assume the scale 5.87, so wait until the layout has given
        // the layer its width: 96 * 5.87 is 563.52, cut to 563.
        QTRY_COMPARE(m_board->painter()->geometry().width(), int(96 * 5.87));
    }

    void cleanup()
    {
        delete m_board;
        // Deleting null does nothing, so cleanup() also works when init() stopped before it made a
        // new board.
        m_board = nullptr;
    }

    void changesOnlyMaskedPixels_data()
    {
        QTest::addColumn<bool>("selfBuilt");
        QTest::newRow("Mode I, self-hosted inpainting") << true;
        QTest::newRow("Mode II, Bria") << false;
    }
    void changesOnlyMaskedPixels()
    {
        QFETCH(bool, selfBuilt);
        markBlock();
        // The spies must exist before erase(), or an early signal would go uncounted.
        QSignalSpy ok(m_board, &ImageBoard::sRemoveMarkOk);
        QSignalSpy failed(m_board, &ImageBoard::sCreateFailed);
        QVERIFY(m_board->erase(selfBuilt));
        QVERIFY(RunningState::instance()->imageEraseRunning);
        QVERIFY(ok.wait(kWaitMs));
        QCOMPARE(failed.count(), 0);
        QVERIFY(!RunningState::instance()->imageEraseRunning);
        QVERIFY(RunningState::instance()->imageEraseUnsaved);

        const QJsonObject sent = lastRequest(selfBuilt ? kInpaint : kBriaEraser);
        // The two services name the mask field differently, but both carry a base64 picture.
        const QImage mask = decoded(sent.value(selfBuilt ? "mask" : "mask_file").toString());
        QCOMPARE(mask.size(), m_original.size());
        // White marks what to erase and black what to keep: (49, 31) lies in the middle of the
        // stroke, (5, 5) far outside it.
        QCOMPARE(mask.pixelColor(49, 31), QColor(Qt::white));
        QCOMPARE(mask.pixelColor(5, 5), QColor(Qt::black));

        const QImage result = m_board->currentImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(result.size(), m_original.size());
        QVERIFY(!eraseimages::isReddish(result.pixel(49, 31)));
        for (int y = 0; y < result.height(); ++y) {
            for (int x = 0; x < result.width(); ++x) {
                // Wherever the mask is black, the result must equal the source exactly. Pixels of
                // other mask values are left out, as the fill may change them.
                if (mask.pixelColor(x, y) == QColor(Qt::black))
                    QCOMPARE(result.pixel(x, y), m_original.pixel(x, y));
            }
        }
        // A finished erase uses up the marks and adds a single undo step, which must take the red
        // block away and bring it back.
        QVERIFY(!m_board->hasMarks());
        QCOMPARE(m_board->undoStack()->count(), 1);
        m_board->undoStack()->undo();
        QCOMPARE(m_board->currentImage().pixel(49, 31), m_original.pixel(49, 31));
        m_board->undoStack()->redo();
        QVERIFY(!eraseimages::isReddish(m_board->currentImage().pixel(49, 31)));
    }

    // What the board shows is the answer as it decodes, in its own format,
    // whether the answer has the picture's format (decoded into memory made
    // while the service works) or another one; and so on a second erase.
    void showsTheAnswerAsItDecodes_data()
    {
        QTest::addColumn<QImage>("picture");
        const QImage opaque = m_original;
        QImage alpha = m_original.convertToFormat(QImage::Format_ARGB32);
        // The first column gets a rising alpha so that the picture really has transparency. y * 3
        // fits in a byte for up to 86 rows.
        for (int y = 0; y < alpha.height(); ++y)
            alpha.setPixel(0, y, qRgba(20, 40, 60, y * 3));
        QTest::newRow("opaque") << opaque;
        QTest::newRow("with alpha") << alpha;
        QTest::newRow("grey") << m_original.convertToFormat(QImage::Format_Grayscale8);
        // Grain keeps its answer above a megabyte: decoded as it arrives.
        QImage large = m_original.scaled(1200, 800);
        // A fixed seed gives the same grain on each run. The XOR touches the low four bits of each
        // colour, a change of at most 15, and leaves the top byte alone.
        quint32 seed = 7;
        for (int y = 0; y < large.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(large.scanLine(y));
            for (int x = 0; x < large.width(); ++x) {
                seed = seed * 1103515245u + 12345u;
                line[x] ^= (seed >> 16) & 0x0f0f0f;
            }
        }
        QTest::newRow("large") << large;
    }
    void showsTheAnswerAsItDecodes()
    {
        QFETCH(QImage, picture);
        const QString path = m_dir.path() + "/kind.png";
        QVERIFY(picture.save(path));
        QVERIFY(m_board->loadImage(path));
        const QString answerFile = data_folders::cache() + QStringLiteral("selfEraser/self_eraser_res.png");
        QSignalSpy ok(m_board, &ImageBoard::sRemoveMarkOk);
        for (int round = 0; round < 2; ++round) {
            // The first erase clears the marks, and erase() refuses to run without any, so the
            // second round needs a new one: a dot away from the block.
            if (round == 0)
                markBlock();
            else
                click(m_board->painter(), QPoint(100, 100));
            QVERIFY(m_board->erase(true));
            QVERIFY(ok.wait(kWaitMs));
            const QImage answer(answerFile);
            QVERIFY(!answer.isNull());
            QCOMPARE(m_board->currentImage().format(), answer.format());
            QCOMPARE(m_board->currentImage(), answer);
            // Guards the row itself: an answer of 1048576 bytes or less would no longer cover
            // decoding on arrival.
            if (round == 0 && QTest::currentDataTag() == QByteArray("large"))
                QVERIFY(QFileInfo(answerFile).size() > (1 << 20));
        }
        // In the enlarged picture (49, 31) is a different spot, so the block is probed at the
        // original size alone.
        if (picture.size() == m_original.size())
            QVERIFY(!eraseimages::isReddish(m_board->currentImage().pixel(49, 31)));
    }

    // The loaded PNG goes out byte for byte; once the picture differs from
    // its file (an applied result, a file changed on disk, another format)
    // the picture itself is encoded.
    void sendsTheFileOnlyWhileItMatchesThePicture()
    {
        QFile file(picturePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray fileBytes = file.readAll();
        file.close();

        markBlock();
        QSignalSpy ok(m_board, &ImageBoard::sRemoveMarkOk);
        QVERIFY(m_board->erase(true));
        QVERIFY(ok.wait(kWaitMs));
        QCOMPARE(QByteArray::fromBase64(lastRequest(kInpaint).value("image").toString().toLatin1()), fileBytes);

        // Taken before the second erase, because that erase sends this picture and then replaces
        // it.
        const QImage erased = m_board->currentImage().convertToFormat(QImage::Format_RGB32);
        click(m_board->painter(), QPoint(100, 100));
        QVERIFY(m_board->erase(true));
        QVERIFY(ok.wait(kWaitMs));
        const QString second = lastRequest(kInpaint).value("image").toString();
        // Different bytes rule out the old file, and equal pixels then show that the first result
        // was sent.
        QVERIFY(QByteArray::fromBase64(second.toLatin1()) != fileBytes);
        QCOMPARE(decoded(second), erased);
    }

    // The service log holds the whole erase, from the request to the result
    // on screen, beside the client's own timings, each line with its time.
    void logHoldsTheWholeErase()
    {
        // Lines of earlier erases would otherwise satisfy the search below.
        QFile::remove(api_log_path());
        markBlock();
        QSignalSpy ok(m_board, &ImageBoard::sRemoveMarkOk);
        QVERIFY(m_board->erase(true));
        QVERIFY(ok.wait(kWaitMs));
        const QRegularExpression whole(QStringLiteral("^imageEraser--total time :(\\d+\\.\\d{3})$"),
                                       QRegularExpression::MultilineOption);
        // The success signal does not prove that the total has reached the log yet, so keep
        // reading until it is there.
        QTRY_VERIFY(whole.match(service_log::readServiceLog(api_log_path())).hasMatch());
        const QString log = service_log::readServiceLog(api_log_path());
        QVERIFY2(!log.contains(QStringLiteral("<no time>")), qPrintable(log));
        const QRegularExpressionMatch client =
            QRegularExpression(QStringLiteral("^selfInpainting--total time :(\\d+\\.\\d{3})$"),
                               QRegularExpression::MultilineOption)
                .match(log);
        QVERIFY(client.hasMatch());
        // The whole erase includes the client's part, so its total cannot be the smaller one.
        QVERIFY(whole.match(log).captured(1).toDouble() >= client.captured(1).toDouble());
        // indexOf() finds the first match, so no imageEraser line may come before the client's
        // total.
        QVERIFY(log.indexOf(QStringLiteral("imageEraser--")) > log.indexOf(QStringLiteral("selfInpainting--total")));
    }

    void changedFileSendsTheLoadedPicture()
    {
        const QString path = m_dir.path() + "/changing.png";
        QVERIFY(m_original.save(path));
        QVERIFY(m_board->loadImage(path));
        QImage other(m_original.size(), QImage::Format_RGB32);
        other.fill(Qt::blue);
        // The file is overwritten after loading with a blue one of the same size. If the board
        // sent the file, the request would decode to blue.
        QVERIFY(other.save(path));

        markBlock();
        QSignalSpy ok(m_board, &ImageBoard::sRemoveMarkOk);
        QVERIFY(m_board->erase(true));
        QVERIFY(ok.wait(kWaitMs));
        QCOMPARE(decoded(lastRequest(kInpaint).value("image").toString()),
                 m_original.convertToFormat(QImage::Format_RGB32));
    }

    void otherFormatsAreSentAsPng()
    {
        const QString path = m_dir.path() + "/photo.bmp";
        // BMP is lossless too, so the pixels can still be compared exactly after the change of
        // format.
        QVERIFY(m_original.save(path));
        QVERIFY(m_board->loadImage(path));
        markBlock();
        QSignalSpy ok(m_board, &ImageBoard::sRemoveMarkOk);
        QVERIFY(m_board->erase(true));
        QVERIFY(ok.wait(kWaitMs));
        const QByteArray sent = QByteArray::fromBase64(lastRequest(kInpaint).value("image").toString().toLatin1());
        QVERIFY(sent.startsWith("\x89PNG"));
        QCOMPARE(decoded(lastRequest(kInpaint).value("image").toString()),
                 m_original.convertToFormat(QImage::Format_RGB32));
    }

    void clickIsADotInTheMask()
    {
        click(m_board->painter(), QPoint(300, 200));
        QSignalSpy ok(m_board, &ImageBoard::sRemoveMarkOk);
        QVERIFY(m_board->erase(true));
        QVERIFY(ok.wait(kWaitMs));
        const QImage mask = decoded(lastRequest(kInpaint).value("mask").toString());
        // The click at (300, 200) falls on source pixel 300 / 5.87 = 51, 200 / 5.87 = 34. Five
        // pixels to the right must stay black, which bounds the dot made with the new board's own
        // pen width.
        QCOMPARE(mask.pixelColor(51, 34), QColor(Qt::white));
        QCOMPARE(mask.pixelColor(56, 34), QColor(Qt::black));
    }

    void nothingMarkedSendsNothing()
    {
        QVERIFY(!m_board->erase(true));
        // Gives a request sent by mistake time to show up in the log.
        QTest::qWait(50);
        QCOMPARE(m_services.requests(kInpaint).size(), 0);
    }

    void serverErrorKeepsMarks()
    {
        markBlock();
        QVERIFY(m_services.fail(kInpaint, 500));
        QSignalSpy failed(m_board, &ImageBoard::sCreateFailed);
        QVERIFY(m_board->erase(true));
        QVERIFY(failed.wait(kWaitMs));
        QCOMPARE(failed.first().first().toInt(), 500);
        QVERIFY(m_board->hasMarks());
        QVERIFY(!RunningState::instance()->imageEraseRunning);
        // The error report is a request of its own and may arrive after the failure signal, so it
        // is waited for separately.
        QVERIFY(m_services.waitForRequests(kRecord));
        QCOMPARE(bodyOf(m_services.requests(kRecord).first()).value("errorCode").toString(), QString("500"));
        // A second failure signal for the same erase would arrive in this pause.
        QTest::qWait(50);
        QCOMPARE(failed.count(), 1);
    }

    void rateLimitRefreshesKeysAndRetries()
    {
        markBlock();
        // One call fails one request: the first try gets 429 and the retry goes through, which
        // makes two requests with a single key refresh between them.
        QVERIFY(m_services.fail(kBriaEraser, 429));
        QSignalSpy ok(m_board, &ImageBoard::sRemoveMarkOk);
        QSignalSpy failed(m_board, &ImageBoard::sCreateFailed);
        QVERIFY(m_board->erase(false));
        QVERIFY(ok.wait(kWaitMs));
        QCOMPARE(failed.count(), 0);
        QCOMPARE(m_services.requests(kKeys).size(), 1);
        QCOMPARE(bodyOf(m_services.requests(kKeys).first()).value("invalidSecret").toString(), QString("bria"));
        QCOMPARE(m_services.requests(kBriaEraser).size(), 2);
        // Leaves time for a doubled result, which would add a second signal or undo step.
        QTest::qWait(100);
        QCOMPARE(ok.count(), 1);
        QCOMPARE(m_board->undoStack()->count(), 1);
    }

    void rateLimitWithLimitFlagFails()
    {
        // With the flag set, a 429 is final: it reaches the caller and no new keys are asked for.
        m_processor->setBriaLimit(true);
        markBlock();
        QVERIFY(m_services.fail(kBriaEraser, 429));
        QSignalSpy failed(m_board, &ImageBoard::sCreateFailed);
        QVERIFY(m_board->erase(false));
        QVERIFY(failed.wait(kWaitMs));
        QCOMPARE(failed.first().first().toInt(), 429);
        QCOMPARE(m_services.requests(kKeys).size(), 0);
    }

    void keyFailureEndsTheErase()
    {
        markBlock();
        QVERIFY(m_services.fail(kBriaEraser, 429));
        QVERIFY(m_services.fail(kKeys, 500));
        QSignalSpy failed(m_board, &ImageBoard::sCreateFailed);
        QVERIFY(m_board->erase(false));
        QVERIFY(failed.wait(kWaitMs));
        // The code reported is the 429 of the erase, not the 500 of the key request.
        QCOMPARE(failed.first().first().toInt(), 429);
        QVERIFY(m_board->hasMarks());
        QVERIFY(!RunningState::instance()->imageEraseRunning);
    }

    void staleResultIsIgnored()
    {
        markBlock();
        QVERIFY(m_services.delay(kInpaint, 800));
        QSignalSpy ok(m_board, &ImageBoard::sRemoveMarkOk);
        QVERIFY(m_board->erase(true));
        // The first request must have reached the service, and so have taken the delay, before the
        // second is sent. The marks are still there, as no result has been applied, so the second
        // erase can start.
        QVERIFY(m_services.waitForRequests(kInpaint, 1));
        QVERIFY(m_board->erase(true));
        QVERIFY(ok.wait(kWaitMs));
        QTest::qWait(1200); // the first, slower answer has come and gone
        QCOMPARE(ok.count(), 1);
        QCOMPARE(m_board->undoStack()->count(), 1);
    }

    void exportWaitsForTheNextSuccessfulErase()
    {
        markBlock();
        const QString target = m_dir.path() + "/pending.png";
        QVERIFY(m_services.fail(kInpaint, 500));
        QSignalSpy failed(m_board, &ImageBoard::sCreateFailed);
        QSignalSpy created(m_board, &ImageBoard::sCreateSuccess);
        // Marks that are not yet erased make exportTo() start an erase itself. When that fails
        // nothing is written, but the target is remembered, and the next successful erase writes
        // it without another call.
        m_board->exportTo(target);
        QVERIFY(failed.wait(kWaitMs));
        QVERIFY(!QFile::exists(target));
        QVERIFY(m_board->erase(true));
        QVERIFY(created.wait(kWaitMs));
        QCOMPARE(created.first().first().toString(), target);
        QImage written(target);
        QCOMPARE(written.size(), m_original.size());
        QVERIFY(!eraseimages::isReddish(written.pixel(49, 31)));
    }

    void exportFormatsAndFailures_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("written");
        QTest::newRow("svg") << "result.svg" << true;
        QTest::newRow("bmp") << "result.bmp" << true;
        QTest::newRow("unwritable folder") << "no/such/folder/result.png" << false;
    }
    void exportFormatsAndFailures()
    {
        QFETCH(QString, name);
        QFETCH(bool, written);
        markBlock();
        QSignalSpy ok(m_board, &ImageBoard::sRemoveMarkOk);
        QVERIFY(m_board->erase(true));
        QVERIFY(ok.wait(kWaitMs));
        m_board->setResultShown(true);
        // With just the result on the board the export needs no new erase, so the erase failure
        // signal must stay silent below.
        QVERIFY(m_board->hasResultOnly());

        const QString target = m_dir.path() + "/" + name;
        QSignalSpy created(m_board, &ImageBoard::sCreateSuccess);
        QSignalSpy exportFailed(m_board, &ImageBoard::sExportFailed);
        QSignalSpy eraseFailed(m_board, &ImageBoard::sCreateFailed);
        m_board->exportTo(target);
        // Waiting for the sum ends the wait on either outcome, and the next two lines tell which
        // it was.
        QTRY_COMPARE_WITH_TIMEOUT(created.count() + exportFailed.count(), 1, kWaitMs);
        QCOMPARE(created.count(), written ? 1 : 0);
        QCOMPARE(exportFailed.count(), written ? 0 : 1);
        QCOMPARE(eraseFailed.count(), 0);
        // QFileInfo gives size 0 for a file that does not exist, so one comparison serves both
        // outcomes.
        QCOMPARE(QFileInfo(target).size() > 0, written);
    }
};

int main(int argc, char** argv)
{
    ShellTestEnv env;
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Vantorix"));
    // Locals are destroyed in reverse order: the test with its processor goes first, then the
    // application, and the environment last.
    TestEraseServices test(env);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_erase_services.moc"
