// bench_downloader [MiB]: one blob of the local media host (default 512 MiB)
// downloaded three ways: through the library's downloadFile, with bare curl
// and with bare aria2c. Prints each throughput and the library's ratio to
// the faster bare tool.
#include "pipelinerow.h"
#include "teskmobileutil_api.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <dlfcn.h>

#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <mutex>

namespace {

std::mutex doneMutex;
std::condition_variable doneSignal;
int doneCode = 0;
bool finished = false;

void onDone(int, int code)
{
    std::lock_guard<std::mutex> lock(doneMutex);
    doneCode = code;
    finished = true;
    doneSignal.notify_all();
}

void onOperate(int, int code)
{
    onDone(0, code);
}

void onBegin(int, int code, int64_t)
{
    if (code != 200)
        onDone(0, code);
}

double viaLibrary(const QString& url, const QString& path)
{
    void* handle = dlopen(TESKMOBILEUTIL_FILE, RTLD_NOW);
    if (!handle)
        return -1;
    auto download = reinterpret_cast<TmuDownloadFile>(dlsym(handle, "downloadFile"));
    auto setDone = reinterpret_cast<TmuSetDownloadDoneCallback>(dlsym(handle, "setDownloadDoneCallback"));
    auto setOperate = reinterpret_cast<TmuSetDownloadOperateStateCallback>(dlsym(handle, "setDownloadOperateStateCallback"));
    auto setBegin = reinterpret_cast<TmuSetDownloadBeginCallback>(dlsym(handle, "setDownloadBeginCallback"));
    if (!download || !setDone || !setOperate || !setBegin)
        return -1;
    setDone(onDone);
    setOperate(onOperate);
    setBegin(onBegin);
    char buffer[TESKMOBILEUTIL_SAVE_PATH_BUFFER] = {};
    const QByteArray local = path.toLocal8Bit();
    std::memcpy(buffer, local.constData(), size_t(local.size()));
    QElapsedTimer timer;
    timer.start();
    download(url.toLocal8Bit().constData(), buffer, true, 2, 1080, "");
    std::unique_lock<std::mutex> lock(doneMutex);
    doneSignal.wait(lock, [] { return finished; });
    return doneCode == -1 ? timer.elapsed() / 1000.0 : -1;
}

double viaProgram(const QString& program, const QStringList& arguments)
{
    if (QStandardPaths::findExecutable(program).isEmpty())
        return -1;
    QProcess process;
    QElapsedTimer timer;
    timer.start();
    process.start(program, arguments);
    if (!process.waitForFinished(-1) || process.exitCode() != 0)
        return -1;
    return timer.elapsed() / 1000.0;
}

void print(const char* name, qint64 bytes, double seconds)
{
    if (seconds <= 0)
        std::printf("%-10s failed or missing\n", name);
    else
        std::printf("%-10s %8.1f MiB/s  (%.2f s)\n", name, bytes / 1048576.0 / seconds, seconds);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Vantorix"));
    const qint64 mib = argc > 1 ? QByteArray(argv[1]).toLongLong() : 512;
    const qint64 bytes = mib * 1024 * 1024;
    QTemporaryDir dir;
    QProcess services;
    services.start(VANTORIX_SERVICES_FILE, QStringList());
    if (!dir.isValid() || !services.waitForStarted() || !services.waitForReadyRead(10000)) {
        std::fprintf(stderr, "cannot start vantorix-services\n");
        return 1;
    }
    const int port = services.readLine().trimmed().toInt();
    // A media file: the pipeline keeps only media.
    const QString url = QStringLiteral("http://127.0.0.1:%1/media/padded/%2.mp4").arg(port).arg(bytes);

    // The media host makes its clip on first use: not part of any timing.
    viaProgram("curl", {"-s", "-f", "-o", "/dev/null", QStringLiteral("http://127.0.0.1:%1/media/clip.mp4").arg(port)});
    const double library = viaLibrary(url, dir.filePath("library.bin"));
    const double curl = viaProgram("curl", {"-s", "-f", "-o", dir.filePath("curl.bin"), url});
    const double aria2 = viaProgram("aria2c", {"-q", "-x1", "-s1", "--file-allocation=none", "--allow-overwrite=true",
                                               "-d", dir.path(), "-o", "aria2.bin", url});
    std::printf("downloading %lld MiB from the local media host\n", mib);
    print("library", bytes, library);
    print("curl", bytes, curl);
    print("aria2c", bytes, aria2);
    double fastest = -1;
    for (const double seconds : {curl, aria2})
        if (seconds > 0 && (fastest < 0 || seconds < fastest))
            fastest = seconds;
    if (library > 0 && fastest > 0)
        std::printf("ratio library / faster bare tool: %.3f (goal 0.95 or more)\n", fastest / library);
    const bool sizesMatch = QFileInfo(dir.filePath("library.bin")).size() == bytes;
    std::printf("library file complete: %s\n", sizesMatch ? "yes" : "no");

    // The downloader's pipeline, with its data under the temporary folder.
    qputenv("HOME", QFile::encodeName(dir.filePath("home")));
    QStandardPaths::setTestModeEnabled(true);
    const QString storage = dir.filePath("storage/");
    const double pipeline = viaPipeline(url, storage);
    print("pipeline", bytes, pipeline);
    if (pipeline > 0 && fastest > 0)
        std::printf("ratio pipeline / faster bare tool: %.3f (goal 0.95 or more)\n", fastest / pipeline);
    const double cleanup = cleanupPass(10000, dir.filePath("library.bin"));
    std::printf("clean-up pass over 10000 finished records: %.1f ms of GUI-thread time (goal under 16)\n", cleanup);
    services.terminate();
    services.waitForFinished(3000);
    return 0;
}
