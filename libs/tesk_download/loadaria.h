#ifndef LOADARIA_H
#define LOADARIA_H

#include "tesk_download_global.h"

#include <future>
#include <memory>
#include <string>
#include <thread>

// Runs the aria2 engine library inside this process. The engine then serves
// JSON-RPC on 127.0.0.1 for ManagerAria, with the secret of AriaSettings.
class TESK_DOWNLOAD_EXPORT LoadAria {
public:
    // Results of loadLibrary besides the engine's own exit code.
    enum LoadFailure { LibraryMissing = -100, EntryMissing = -101 };

    LoadAria();
    ~LoadAria();
    LoadAria(const LoadAria &) = default;
    LoadAria &operator=(const LoadAria &) = default;

    // Starts the engine on a thread of its own and returns at once.
    void start();
    // Runs the engine on the calling thread; returns its exit code when it ends,
    // or a LoadFailure. The engine refuses a second session in one process.
    int loadLibrary();

    // Waits up to timeoutMs for the engine thread of the latest start to end;
    // true once it has ended (or none was started).
    bool wait(int timeoutMs) const;
    // Exit code of the engine thread of the latest start, valid once wait() is true.
    int exitCode() const;

    // Folder of the tesk_download library: the engine and "aria2.conf" live there.
    static std::string libraryFolder();

private:
    using Entry = int (*)(int, char **);

    std::shared_ptr<std::thread> thread;
    void *module = nullptr;
    Entry entry = nullptr;
    std::shared_future<int> result;
};

#endif // LOADARIA_H
