// bench_aria2 [MiB]: downloads one file from a local HTTP server through
// ManagerAria (the in-process engine) and through a bare aria2c process, and
// prints both throughputs and their ratio.
#include "fileserver.h"
#include "loadaria.h"
#include "manageraria.h"

#include <json/reader.h>
#include <json/value.h>

#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <mutex>

extern char **environ;

namespace {

using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

std::mutex repliesMutex;
std::condition_variable replied;
std::map<std::string, Json::Value> replies;

void collect(AriaQueueData<std::string> result)
{
    Json::Value reply;
    Json::CharReaderBuilder builder;
    std::string errors;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    if (!reader->parse(result.data.data(), result.data.data() + result.data.size(), &reply, &errors))
        return;
    {
        std::lock_guard<std::mutex> lock(repliesMutex);
        replies[reply["id"].asString()] = reply;
    }
    replied.notify_all();
}

Json::Value call(aridMethod method, RequestMethod request, bool high = false)
{
    AriaQueueData<RequestMethod> element{static_cast<int>(method), request};
    ManagerAria *manager = ManagerAria::Instance();
    const int callID = high ? manager->pushHighRequest(element) : manager->pushStateRequest(element);
    std::string id = std::to_string(callID) + ":" + std::to_string(element.id);
    if (high && !request.gid.empty())
        id += ":" + request.gid;
    std::unique_lock<std::mutex> lock(repliesMutex);
    replied.wait_for(lock, std::chrono::seconds(30), [&] { return replies.count(id) != 0; });
    return replies.count(id) ? replies[id] : Json::Value();
}

double viaManager(const std::string &url, const fs::path &dir, uintmax_t size)
{
    RequestMethod add;
    add.uri = url;
    add.dir = dir.string();
    add.out = "big.bin";
    const auto begin = Clock::now();
    const std::string gid = call(aridMethod::addUri, add)["result"].asString();
    if (gid.empty())
        return -1;
    RequestMethod status;
    status.gid = gid;
    for (;;) {
        const Json::Value reply = call(aridMethod::tellStatus, status, true);
        const std::string state = reply["result"]["status"].asString();
        if (state == "complete")
            break;
        if (state != "active" && state != "waiting")
            return -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - begin).count();
    return fs::file_size(dir / "big.bin") == size ? seconds : -1;
}

double viaAria2c(const std::string &url, const fs::path &dir, uintmax_t size)
{
    const std::string conf = "--conf-path=" + LoadAria::libraryFolder() + "/aria2.conf";
    const std::string out = "--dir=" + dir.string();
    std::vector<std::string> arguments = {"aria2c", conf, "--async-dns=false", out,
                                          "--out=big.bin", "--quiet=true", url};
    std::vector<char *> argv;
    for (std::string &argument : arguments)
        argv.push_back(&argument[0]);
    argv.push_back(nullptr);

    const auto begin = Clock::now();
    pid_t child = 0;
    if (posix_spawnp(&child, "aria2c", nullptr, nullptr, argv.data(), environ) != 0)
        return -1;
    int status = 0;
    waitpid(child, &status, 0);
    const double seconds = std::chrono::duration<double>(Clock::now() - begin).count();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return fs::file_size(dir / "big.bin") == size ? seconds : -1;
}

} // namespace

int main(int argc, char **argv)
{
    const uintmax_t mebibytes = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 256;
    const uintmax_t size = (mebibytes ? mebibytes : 256) * 1024 * 1024;

    char pattern[] = "/tmp/bench_aria2_XXXXXX";
    if (!mkdtemp(pattern)) {
        std::cerr << "cannot make a temporary folder" << std::endl;
        return 1;
    }
    const fs::path work = pattern;
    fs::create_directories(work / "manager");
    fs::create_directories(work / "aria2c");

    FileServer server;
    server.addFile("/big.bin", std::make_shared<const std::string>(patternBytes(size)));
    if (!server.start()) {
        std::cerr << "cannot start the local HTTP server" << std::endl;
        return 1;
    }
    const std::string url = server.url("/big.bin");

    LoadAria engine;
    engine.start();
    ManagerAria *manager = ManagerAria::Instance();
    manager->SetOutResultCall(collect, nullptr);
    manager->InitAria();
    manager->InitThread();
    bool up = false;
    for (int i = 0; i < 100 && !up && !engine.wait(0); ++i) {
        up = call(aridMethod::listMethods, RequestMethod())["result"].isArray();
        if (!up)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }

    const double managerSeconds = up ? viaManager(url, work / "manager", size) : -1;
    if (up) {
        call(aridMethod::forceShutdown, RequestMethod());
        engine.wait(20000);
    }
    manager->exitAria();
    const double aria2cSeconds = viaAria2c(url, work / "aria2c", size);
    server.stop();
    fs::remove_all(work);

    const double mib = static_cast<double>(size) / (1024.0 * 1024.0);
    std::printf("file: %.0f MiB over HTTP on 127.0.0.1\n", mib);
    if (managerSeconds > 0)
        std::printf("ManagerAria (in-process engine): %8.3f s  %9.1f MiB/s\n", managerSeconds, mib / managerSeconds);
    else
        std::printf("ManagerAria (in-process engine): failed\n");
    if (aria2cSeconds > 0)
        std::printf("aria2c (separate process):       %8.3f s  %9.1f MiB/s\n", aria2cSeconds, mib / aria2cSeconds);
    else
        std::printf("aria2c (separate process):       failed or not installed\n");
    if (managerSeconds > 0 && aria2cSeconds > 0)
        std::printf("ratio ManagerAria / aria2c throughput: %.3f\n", aria2cSeconds / managerSeconds);
    return 0;
}
