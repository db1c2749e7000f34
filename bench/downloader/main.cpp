// bench_downloader [--rounds N] [MiB]: one blob of the local media host
// (default 512 MiB) downloaded four ways in rotated rounds: through the
// library's downloadFile, through the downloader's pipeline, with bare curl
// and with bare aria2c. Prints each time, the ratios of the library and of
// the pipeline to the faster bare tool of the same round, and one clean-up
// pass of the pipeline.
#include "../common/rounds.h"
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
#include <sys/resource.h>

#include <cmath>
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

// The library as the bench calls it directly. Loaded from a copy of its
// file: one loaded image has one set of callbacks, and the pipeline's
// bridge sets its own on the program's copy.
class DirectLibrary
{
public:
    bool load(const QString& copy)
    {
        QFile::remove(copy);
        if (!QFile::copy(QStringLiteral(TESKMOBILEUTIL_FILE), copy))
            return false;
        void* handle = dlopen(QFile::encodeName(copy).constData(), RTLD_NOW | RTLD_LOCAL);
        if (!handle)
            return false;
        m_download = reinterpret_cast<TmuDownloadFile>(dlsym(handle, "downloadFile"));
        auto setDone = reinterpret_cast<TmuSetDownloadDoneCallback>(dlsym(handle, "setDownloadDoneCallback"));
        auto setOperate = reinterpret_cast<TmuSetDownloadOperateStateCallback>(dlsym(handle, "setDownloadOperateStateCallback"));
        auto setBegin = reinterpret_cast<TmuSetDownloadBeginCallback>(dlsym(handle, "setDownloadBeginCallback"));
        if (!m_download || !setDone || !setOperate || !setBegin)
            return false;
        setDone(onDone);
        setOperate(onOperate);
        setBegin(onBegin);
        return true;
    }

    // Seconds until the library reports the file done; -1 on failure.
    double download(const QString& url, const QString& path, qint64 bytes) const
    {
        if (!m_download)
            return -1;
        {
            std::lock_guard<std::mutex> lock(doneMutex);
            finished = false;
        }
        char buffer[TESKMOBILEUTIL_SAVE_PATH_BUFFER] = {};
        const QByteArray local = path.toLocal8Bit();
        std::memcpy(buffer, local.constData(), size_t(local.size()));
        QElapsedTimer timer;
        timer.start();
        m_download(url.toLocal8Bit().constData(), buffer, true, 2, 1080, "");
        std::unique_lock<std::mutex> lock(doneMutex);
        doneSignal.wait(lock, [] { return finished; });
        const double seconds = timer.nsecsElapsed() / 1e9;
        const bool whole = doneCode == -1 && QFileInfo(path).size() == bytes;
        QFile::remove(path);
        return whole ? seconds : -1;
    }

private:
    TmuDownloadFile m_download = nullptr;
};

// Seconds a tool takes, its process start included; -1 on failure or a short file.
double viaProgram(const QString& program, const QStringList& arguments, const QString& file, qint64 bytes)
{
    if (QStandardPaths::findExecutable(program).isEmpty())
        return -1;
    QFile::remove(file);
    QProcess process;
    QElapsedTimer timer;
    timer.start();
    process.start(program, arguments);
    if (!process.waitForFinished(300000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return -1;
    const double seconds = timer.nsecsElapsed() / 1e9;
    const bool whole = QFileInfo(file).size() == bytes;
    QFile::remove(file);
    return whole ? seconds : -1;
}

// Per round, the faster of the two bare tools.
bench::Series fasterOf(const bench::Series& a, const bench::Series& b)
{
    auto faster = [](double x, double y) { return std::isnan(x) ? y : std::isnan(y) ? x : std::min(x, y); };
    bench::Series out("faster bare tool", "s");
    out.add(0, faster(a.first, b.first));
    for (size_t i = 0; i < a.counted.size() && i < b.counted.size(); ++i)
        out.add(int(i) + 1, faster(a.counted[i], b.counted[i]));
    return out;
}

} // namespace

int main(int argc, char** argv)
{
    const int rounds = bench::roundsOption(argc, argv, 5);
    // The program's progress lines would bury the figures.
    qputenv("QT_LOGGING_RULES", "*.debug=false;*.info=false");
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Vantorix"));
    const qint64 mib = argc > 1 ? QByteArray(argv[1]).toLongLong() : 512;
    if (argc > 2 || mib <= 0) {
        std::fprintf(stderr, "usage: bench_downloader [--rounds N] [MiB]\n");
        return 2;
    }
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

    DirectLibrary library;
    if (!library.load(dir.filePath(QStringLiteral("libteskmobileutil-direct.so"))))
        std::fprintf(stderr, "cannot load a copy of the library\n");
    // The downloader's pipeline, with its data under the temporary folder.
    qputenv("HOME", QFile::encodeName(dir.filePath("home")));
    QStandardPaths::setTestModeEnabled(true);
    const QString storage = dir.filePath("storage/");

    bench::describe(QStringLiteral(
        "Downloads of one %1 MiB media blob from the local media host (vantorix-services, 127.0.0.1):\n"
        "  library:  downloadFile of libteskmobileutil, called in this process, until its done callback;\n"
        "  pipeline: the link pasted into the downloader (add_download_urls: parse, download, library\n"
        "            record) until sDownloadComplete;\n"
        "  curl:     curl -s -f -o FILE URL;\n"
        "  aria2c:   aria2c -q -x1 -s1 --file-allocation=none --disk-cache=0 (one connection, no cache);\n"
        "the bare tools with their process start (a few ms), all writing under %2.\n"
        "ratio = faster bare tool of the same round / side (throughput against the better bare tool; goal >= 0.95).\n"
        "The media host makes its clip before the first round; every side runs at nice %3;\n"
        "the order rotates from round to round; each file is checked for its size and removed.")
                        .arg(mib)
                        .arg(dir.path())
                        .arg(getpriority(PRIO_PROCESS, 0))
                        .toStdString());

    // The media host makes its clip on first use: not part of any timing.
    QProcess::execute(QStringLiteral("curl"), {"-s", "-f", "-o", "/dev/null", QStringLiteral("http://127.0.0.1:%1/media/clip.mp4").arg(port)});
    const QString curlFile = dir.filePath("curl.bin");
    const std::vector<bench::Series> s = bench::runRounds(rounds, {
        {"library ", "s", [&] { return library.download(url, dir.filePath("library.bin"), bytes); }},
        {"pipeline", "s", [&] { return viaPipeline(url, storage); }},
        {"curl    ", "s", [&] { return viaProgram("curl", {"-s", "-f", "-o", curlFile, url}, curlFile, bytes); }},
        {"aria2c  ", "s",
         [&] {
             return viaProgram("aria2c", {"-q", "-x1", "-s1", "--file-allocation=none", "--disk-cache=0",
                                          "--allow-overwrite=true", "-d", dir.path(), "-o", "aria2.bin", url},
                               dir.filePath("aria2.bin"), bytes);
         }},
    });
    for (const bench::Series& series : s)
        bench::print(series);
    const bench::Series bare = fasterOf(s[2], s[3]);
    bench::print(bench::ratio("ratio library / faster bare tool ", bare, s[0]), "(goal >= 0.95)");
    bench::print(bench::ratio("ratio pipeline / faster bare tool", bare, s[1]), "(goal >= 0.95)");

    // A finished file for the records to point at.
    QFile existing(dir.filePath("existing.bin"));
    if (existing.open(QIODevice::WriteOnly))
        existing.write("x");
    existing.close();
    const double cleanup = cleanupPass(10000, existing.fileName());
    std::printf("clean-up pass over 10000 finished records: %.1f ms of GUI-thread time (goal under 16)\n", cleanup);
    services.terminate();
    services.waitForFinished(3000);
    return 0;
}
