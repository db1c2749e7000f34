// A host program that ends while the picture library still has jobs running:
// loads the library given as the first argument, works in the folder given as
// the second, and calls exit() as soon as the first large job has answered.
// Exit code 0 means the library let the program end cleanly.
#include "picturemill_api.h"
#include "testpictures.h"

#include <QByteArray>
#include <QDir>
#include <QImage>
#include <QPainter>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <mutex>

namespace {

std::mutex answerMutex;
std::condition_variable answered;
int answerCount = 0;

void onErase(int, int code, const char*)
{
    std::lock_guard<std::mutex> lock(answerMutex);
    if (code != 0)
        std::fprintf(stderr, "an erase failed with %d\n", code);
    ++answerCount;
    answered.notify_all();
}

bool waitForAnswers(int count)
{
    std::unique_lock<std::mutex> lock(answerMutex);
    return answered.wait_for(lock, std::chrono::minutes(2), [count] { return answerCount >= count; });
}

QByteArray saveMask(const QDir& dir, const QString& name, QSize size)
{
    QImage mask(size, QImage::Format_RGB32);
    mask.fill(Qt::black);
    QPainter(&mask).fillRect(QRect(QPoint(), size / 4).translated(size.width() / 3, size.height() / 3), Qt::white);
    mask.save(dir.filePath(name));
    return dir.filePath(name).toLocal8Bit();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
        return 2;
    const QDir dir(QString::fromLocal8Bit(argv[2]));
    testpictures::disc().save(dir.filePath("small.png"));
    testpictures::disc(2000, 1500).save(dir.filePath("large.png"));
    const QByteArray small = dir.filePath("small.png").toLocal8Bit();
    const QByteArray large = dir.filePath("large.png").toLocal8Bit();
    const QByteArray smallMask = saveMask(dir, "small_mask.png", QSize(320, 240));
    const QByteArray largeMask = saveMask(dir, "large_mask.png", QSize(2000, 1500));

    void* lib = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
    if (!lib) {
        std::fprintf(stderr, "%s\n", dlerror());
        return 2;
    }
    reinterpret_cast<PmInitCachePath>(dlsym(lib, "initCachePath"))(dir.filePath("cache").toUtf8().constData());
    reinterpret_cast<PmSetRemoveWatermarkResultCallback>(dlsym(lib, "setRemoveWatermarkResultCallback"))(&onErase);
    const auto erase = reinterpret_cast<PmRemoveWatermarkBymask>(dlsym(lib, "removeWatermarkBymask"));

    // One small job first, so the steps are loaded and have run once.
    erase(small.constData(), smallMask.constData());
    if (!waitForAnswers(1))
        return 3;
    for (int i = 0; i < 6; ++i)
        erase(large.constData(), largeMask.constData());
    if (!waitForAnswers(2))
        return 3;
    std::exit(0); // the other large jobs are still running
}
