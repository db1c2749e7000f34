// bench_erase [--rounds N]: times ImageBoard::erase to sRemoveMarkOk on a
// 4000 x 3000 picture with a stroke and two rectangles, against a minimal
// client that posts the same picture and mask files to the same local
// /api/v1/inpaint and writes the answer, in rotated rounds. Prints median,
// min and max of both, the per-round ratio and the process's peak memory.
#include "../common/benchphoto.h"
#include "../common/rounds.h"
#include "eraser/erasecommands.h"
#include "eraser/imageboard.h"
#include "eraser/imagepainter.h"
#include "services_fixture.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPainter>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QUndoStack>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>

namespace {

QImage photoLike()
{
    QImage image = benchPhoto();
    QPainter painter(&image);
    painter.setPen(QPen(QColor(250, 250, 250), 60));
    painter.drawText(QRect(300, 300, 1200, 300), QStringLiteral("WATERMARK"));
    return image;
}

void markUp(ImageBoard& board)
{
    ImagePainter* layer = board.painter();
    Stroke stroke;
    for (int x = 300; x <= 1500; x += 50)
        stroke.append({QPoint(x, 450), 120});
    layer->stack()->push(new DrawLineCommand(layer, stroke));
    const QPoint origin = layer->mapToGlobal(QPoint(0, 0));
    layer->addRectArea(QRect(origin + QPoint(200, 150), QSize(80, 60)), 4000, 3000);
    layer->addRectArea(QRect(origin + QPoint(400, 250), QSize(60, 40)), 4000, 3000);
}

qint64 boardRound(ImageBoard& board, const QString& picture)
{
    board.loadImage(picture);
    markUp(board);
    QEventLoop loop;
    QObject::connect(&board, &ImageBoard::sRemoveMarkOk, &loop, &QEventLoop::quit);
    QObject::connect(&board, &ImageBoard::sCreateFailed, &loop, [&loop] { loop.exit(1); });
    QElapsedTimer timer;
    timer.start();
    board.erase(true);
    if (loop.exec() != 0)
        std::fprintf(stderr, "board erase failed\n");
    return timer.elapsed();
}

qint64 minimalRound(QNetworkAccessManager& network, const QString& url, const QString& picture, const QString& mask,
                    const QString& output)
{
    QElapsedTimer timer;
    timer.start();
    QFile source(picture);
    QFile maskFile(mask);
    source.open(QIODevice::ReadOnly);
    maskFile.open(QIODevice::ReadOnly);
    QJsonObject body;
    body.insert(QStringLiteral("image"), QString::fromLatin1(source.readAll().toBase64()));
    body.insert(QStringLiteral("mask"), QString::fromLatin1(maskFile.readAll().toBase64()));
    QNetworkRequest request{QUrl(url + QStringLiteral("/api/v1/inpaint"))};
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    QNetworkReply* reply = network.post(request, QJsonDocument(body).toJson(QJsonDocument::Compact));
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    QFile out(output);
    out.open(QIODevice::WriteOnly);
    out.write(reply->readAll());
    reply->deleteLater();
    return timer.elapsed();
}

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
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/logs"));
    int rounds = bench::roundsOption(argc, argv, 3);
    if (argc > 1) // the older positional form
        rounds = qMax(1, atoi(argv[1]));

    ServicesFixture services;
    if (!services.start()) {
        std::fprintf(stderr, "vantorix-services: %s\n", qPrintable(services.errorString()));
        return 1;
    }
    const QString picture = home.path() + QStringLiteral("/photo.png");
    photoLike().save(picture);

    ImageBoard board;
    board.resize(1024, 768);
    board.loadImage(picture);
    markUp(board);
    const QString mask = home.path() + QStringLiteral("/mask.png");
    board.painter()->buildMask(QSize(4000, 3000), mask, true);

    QNetworkAccessManager network;
    bench::describe("erase 4000x3000: ImageBoard::erase -> sRemoveMarkOk against a minimal client posting the\n"
                    "same picture and mask to the same local /api/v1/inpaint");
    const std::vector<bench::Series> s = bench::runRounds(rounds, {
        {"ImageBoard::erase", "ms", [&] {
             const double ms = double(boardRound(board, picture));
             services.reset();
             return ms;
         }},
        {"minimal client", "ms", [&] {
             const double ms = double(minimalRound(network, services.baseUrl(), picture, mask,
                                                   home.path() + QStringLiteral("/minimal.png")));
             services.reset();
             return ms;
         }},
    });
    bench::print(s[0], std::string(), 0);
    bench::print(s[1], std::string(), 0);
    bench::print(bench::ratio("ratio board / minimal", s[0], s[1]), "goal at most 1.2", 2);
    std::printf("  peak memory %ld MB\n", peakKb() / 1024);
    return 0;
}
