// bench_erase [--rounds N]: one Mode I erase on the marking page, timed from
// the click on Erase to the result painted on screen, against the bare
// request: the same JSON body (Base64 PNG picture and mask) posted straight
// to the same local /api/v1/inpaint, timed from the post to the whole
// answer read. Both sides run the same round: the page opens the picture
// and the square is marked, 3 s pass, then either the click or the post.
// So the bare request meets the service in the state the click does: a new
// connection (the service closes one after 2 s unused) and whatever the
// opening left behind. Two pictures: a 4000 x 3000 JPEG with a 400 x 400 rectangle
// and a 512 x 512 JPEG with a 52 x 52 one. Rounds are rotated; prints
// median, min and max of each side, the per-round ratio and the process's
// peak memory. Run under `xvfb-run -a -s "-screen 0 1920x1080x24"`, so the
// paint reaches a real X server.
#include "../common/benchphoto.h"
#include "../common/rounds.h"
#include "eraser/imageboard.h"
#include "eraser/imagepainter.h"
#include "eraser/removeimagemarkpage.h"
#include "services_fixture.h"
#include "shell/settings/storagepath.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <sys/resource.h>

#include <cstdio>

namespace {

// How long a user takes to mark the picture before clicking Erase; the
// picture is encoded meanwhile.
constexpr int kMarkingMs = 3000;
// After the paint the worker keeps the answer's text for the next erase;
// waiting this long after a round keeps that work out of the next timing.
constexpr int kSettleMs = 2000;

struct Case
{
    const char* name;
    QSize size;
    int hole; // side of the marked square, in picture pixels
};

QImage pictureOf(QSize size)
{
    return benchPhoto().scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QByteArray pngBase64(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG", 80);
    return bytes.toBase64();
}

// The body the program sends for this picture and hole, built beforehand.
QByteArray bareBody(const QString& picture, QSize size, int hole)
{
    QImage mask(size, QImage::Format_Grayscale8);
    mask.fill(Qt::black);
    const QPoint centre(size.width() / 2, size.height() / 3);
    for (int y = centre.y() - hole / 2; y < centre.y() + hole / 2; ++y)
        std::fill_n(mask.scanLine(y) + centre.x() - hole / 2, hole, uchar(255));
    QByteArray body("{\n    \"image\": \"");
    body += pngBase64(QImage(picture));
    body += "\",\n    \"mask\": \"";
    body += pngBase64(mask);
    body += "\"\n}\n";
    return body;
}

double bareRequest(QNetworkAccessManager& network, const QString& url, const QByteArray& body)
{
    network.clearConnectionCache();
    QNetworkRequest request{QUrl(url + QStringLiteral("/api/v1/inpaint"))};
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    QElapsedTimer timer;
    timer.start();
    QNetworkReply* reply = network.post(request, body);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    const QByteArray answer = reply->readAll();
    const double ms = double(timer.elapsed());
    const bool ok = reply->error() == QNetworkReply::NoError && answer.startsWith("\x89PNG");
    reply->deleteLater();
    return ok ? ms : -1;
}

// Ends the loop once the board painted after the result came: the zero
// timer runs after the paint's flush to the screen.
class PaintWatch : public QObject
{
public:
    PaintWatch(QWidget* board, QEventLoop* loop)
        : m_loop(loop)
    {
        board->installEventFilter(this);
    }
    bool resultIn = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && resultIn && !m_done) {
            m_done = true;
            QEventLoop* loop = m_loop;
            QTimer::singleShot(0, loop, [loop] { loop->exit(0); });
        }
        return false;
    }

private:
    QEventLoop* m_loop;
    bool m_done = false;
};

class PageRounds
{
public:
    PageRounds(const QString& picture, const Case& c)
        : m_picture(picture)
        , m_case(c)
    {
        m_page.resize(1440, 900);
        m_page.show();
        if (!QTest::qWaitForWindowExposed(&m_page))
            std::fprintf(stderr, "the page did not show\n");
    }

    ImageBoard* board() { return m_page.findChild<ImageBoard*>(QStringLiteral("imageBoard")); }

    // Opens the picture, marks the square as a user drags it, waits as a
    // user takes a moment to draw, clicks Erase: ms to the painted result.
    double round()
    {
        QPushButton* erase = openAndMark();
        if (!erase)
            return -1;
        ImageBoard* b = board();
        QEventLoop loop;
        PaintWatch watch(b, &loop);
        QObject::connect(b, &ImageBoard::sRemoveMarkOk, &loop, [&watch] { watch.resultIn = true; });
        QObject::connect(b, &ImageBoard::sCreateFailed, &loop, [&loop] { loop.exit(1); });
        QTimer::singleShot(120000, &loop, [&loop] { loop.exit(2); });
        QElapsedTimer timer;
        timer.start();
        QTest::mouseClick(erase, Qt::LeftButton);
        const int code = loop.exec();
        const double ms = double(timer.elapsed());
        QObject::disconnect(b, nullptr, &loop, nullptr);
        if (code != 0)
            std::fprintf(stderr, "%s: erase ended with %d\n", m_case.name, code);
        QTest::qWait(kSettleMs);
        return code == 0 ? ms : -1;
    }

    // The same round with the body posted straight to the service where
    // the click would come.
    double bareRound(QNetworkAccessManager& network, const QString& url, const QByteArray& body)
    {
        if (!openAndMark())
            return -1;
        const double ms = bareRequest(network, url, body);
        QTest::qWait(kSettleMs);
        return ms;
    }

private:
    // The Erase button once the square is marked and the marking time has
    // passed; null when the page cannot erase.
    QPushButton* openAndMark()
    {
        if (!m_page.checkImageFile(m_picture, false))
            return nullptr;
        m_page.openImage(m_picture);
        QTest::qWait(100);
        ImageBoard* b = board();
        const double scale = b->zoom();
        const QPoint centre(m_case.size.width() / 2, m_case.size.height() / 3);
        const QPoint topLeft = b->painter()->mapToGlobal(
            QPoint(int((centre.x() - m_case.hole / 2) * scale), int((centre.y() - m_case.hole / 2) * scale)));
        const int side = qMax(1, int(m_case.hole * scale));
        b->setRectMode();
        b->painter()->addRectArea(QRect(topLeft, QSize(side, side)), m_case.size.width(), m_case.size.height());
        QTest::qWait(kMarkingMs);
        auto* erase = m_page.findChild<QPushButton*>(QStringLiteral("removeBtn"));
        return erase && erase->isEnabled() ? erase : nullptr;
    }

    RemoveImageMarkPage m_page;
    QString m_picture;
    Case m_case;
};

long peakKb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    qputenv("HOME", QFile::encodeName(home.path()));
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    QDir().mkpath(StoragePath::instance()->appDataPath() + QStringLiteral("logs"));
    const int rounds = bench::roundsOption(argc, argv, 5);

    ServicesFixture services;
    if (!services.start()) {
        std::fprintf(stderr, "vantorix-services: %s\n", qPrintable(services.errorString()));
        return 1;
    }
    QNetworkAccessManager network;
    bench::describe("erase on the marking page, Mode I: click on Erase -> result painted on screen, against the\n"
                    "bare request (the same JSON body posted straight to the local /api/v1/inpaint, post ->\n"
                    "answer read); the click comes 3 s after the picture opened, as a user marks it");
    std::printf("# platform %s\n", qPrintable(QGuiApplication::platformName()));

    const Case cases[] = {{"12 MP (4000x3000 JPEG, 400x400 hole)", QSize(4000, 3000), 400},
                          {"512 px (512x512 JPEG, 52x52 hole)", QSize(512, 512), 52}};
    for (const Case& c : cases) {
        const QString picture = home.path() + QStringLiteral("/photo_%1.jpg").arg(c.size.width());
        pictureOf(c.size).save(picture, "JPEG", 92);
        const QByteArray body = bareBody(picture, c.size, c.hole);
        PageRounds page(picture, c);
        const std::vector<bench::Series> s = bench::runRounds(rounds, {
            {"click -> painted", "ms", [&] {
                 const double ms = page.round();
                 services.reset();
                 return ms;
             }},
            {"bare request", "ms", [&] {
                 const double ms = page.bareRound(network, services.baseUrl(), body);
                 services.reset();
                 return ms;
             }},
        });
        std::printf("%s\n", c.name);
        bench::print(s[0], std::string(), 0);
        bench::print(s[1], std::string(), 0);
        const bool large = c.size.width() > 1000;
        bench::print(bench::ratio("ratio page / bare", s[0], s[1]), large ? "goal at most 1.2" : "goal at most 1.5",
                     2);
    }
    std::printf("  peak memory %ld MB\n", peakKb() / 1024);
    return 0;
}
