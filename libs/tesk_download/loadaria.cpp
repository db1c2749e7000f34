/*
 * Loads the aria2 engine from the folder of this library and runs its entry function. start moves
 * that work to a detached thread and keeps only a shared future, through which wait and exitCode
 * follow the run. loadLibrary does the work itself and blocks for as long as the engine's entry
 * runs.
 */
#include "loadaria.h"

#include "ariasettings.h"

#include <dlfcn.h>

#include <climits>
#include <cstdlib>
#include <iostream>
#include <vector>

namespace {

const char engineLibrary[] = "libaria2-0.so";

} // namespace

LoadAria::LoadAria() = default;

// The engine keeps running after its loader is gone; it ends on a shutdown call.
LoadAria::~LoadAria() = default;

std::string LoadAria::libraryFolder()
{
    Dl_info info{};
    if (!dladdr(reinterpret_cast<void *>(&LoadAria::libraryFolder), &info) || !info.dli_fname)
        return std::string();
    char resolved[PATH_MAX];
    // Resolving symbolic links gives the folder of the real library file; if that fails, the path
    // from the dynamic loader is used as it is.
    std::string path = realpath(info.dli_fname, resolved) ? resolved : info.dli_fname;
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

void LoadAria::start()
{
    // The thread's lambda shares ownership of the promise, so it stays alive even when this object
    // is destroyed before the engine ends.
    auto done = std::make_shared<std::promise<int>>();
    std::shared_future<int> finished = done->get_future().share();
    // Throws std::system_error (resource_unavailable_try_again) when no thread can be made.
    auto engine = std::make_shared<std::thread>([done] {
        // A separate instance does the loading, because the detached thread may outlive the object
        // that started it.
        LoadAria fresh;
        done->set_value(fresh.loadLibrary());
    });
    engine->detach();
    thread = engine;
    result = finished;
}

int LoadAria::loadLibrary()
{
    // Only the library's own folder: a library picked up from the current
    // directory could run anyone's code.
    const std::string folder = libraryFolder();
    const std::string path = folder + "/" + engineLibrary;
    module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        const char *why = dlerror();
        std::cerr << "Cannot load the aria2 engine: " << (why ? why : path.c_str()) << std::endl;
        return LibraryMissing;
    }
    entry = reinterpret_cast<Entry>(dlsym(module, "LoadAria2"));
    if (!entry) {
        std::cerr << "The aria2 engine " << path << " has no LoadAria2 entry" << std::endl;
        return EntryMissing;
    }

    std::string arguments[] = {
        "A",
        "--conf-path=" + folder + "/aria2.conf",
        "--async-dns=false",
        "--http-accept-gzip=true",
        "--enable-rpc=true",
        "--rpc-listen-all=false",
        "--rpc-listen-port=" + std::to_string(AriaSettings::rpcPort()),
        "--rpc-secret=" + AriaSettings::rpcSecret(),
    };
    // argv points into the strings of arguments, so both must stay unchanged until entry returns.
    std::vector<char *> argv;
    for (std::string &argument : arguments)
        argv.push_back(&argument[0]);
    argv.push_back(nullptr);

    std::cout << "Result " << static_cast<const void *>(argv.data()) << arguments[1] << "\n";
    std::cout.flush();
    // The closing null pointer is not counted: argv has nine elements, so the count passed is 8.
    return entry(static_cast<int>(argv.size()) - 1, argv.data());
}

bool LoadAria::wait(int timeoutMs) const
{
    if (!result.valid())
        return true;
    return result.wait_for(std::chrono::milliseconds(timeoutMs)) == std::future_status::ready;
}

int LoadAria::exitCode() const
{
    // wait(0) keeps get() from blocking. A result of 0 can therefore also mean that the engine is
    // still running or was never started.
    return result.valid() && wait(0) ? result.get() : 0;
}
