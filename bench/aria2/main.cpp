// bench_aria2 [--rounds N] [--sizes 256,1024,4x1024] [--disk-cache SIZE]:
// downloads from a local HTTP server through ManagerAria (the in-process
// engine), through a bare aria2c and through the in-process engine without
// the manager, all long-running engines started once with the same options and
// driven over JSON-RPC, and prints the times and ratios per set of files, over
// rotated rounds.
#include "../common/rounds.h"
#include "ariasettings.h"
#include "fileserver.h"
#include "loadaria.h"
#include "manageraria.h"

#include <httplib.h>
#include <json/reader.h>
#include <json/value.h>
#include <json/writer.h>

#include <arpa/inet.h>
#include <dlfcn.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <iostream>
#include <map>
#include <mutex>
#include <sstream>
#include <thread>

// Passed to posix_spawnp, so the aria2c child starts with this process's environment.
extern char **environ;

namespace {

using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

// Both sides ask for the status this often; the manager adds its own hold.
constexpr auto pollInterval = std::chrono::milliseconds(10);

// A port nobody listens on right now, on the loopback interface.
int freePort()
{
    // Returns -1 when no port could be bound. The port field stays zero in the bind call, which
    // asks the system to pick a free port; getsockname then reads back which one it was.
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    int port = -1;
    if (bind(probe, reinterpret_cast<sockaddr *>(&address), sizeof(address)) == 0
        && getsockname(probe, reinterpret_cast<sockaddr *>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    // Closing the probe gives the port up again, so that an engine can bind it.
    close(probe);
    return port;
}

// Waits until something accepts connections on the loopback port.
bool waitForPort(int port)
{
    // 500 tries with 20 ms pauses give a starting engine about 10 seconds before the answer is
    // false.
    for (int i = 0; i < 500; ++i) {
        // Each try takes a new socket, because a socket whose connect has failed is not portably
        // usable for another attempt.
        const int probe = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        const bool open = connect(probe, reinterpret_cast<sockaddr *>(&address), sizeof(address)) == 0;
        close(probe);
        if (open)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

// Reports no parse error to the caller. Callers look at the shape of the value instead, with
// isObject, isArray or an empty string, so a bad reply ends up like a missing one.
Json::Value parse(const std::string &text)
{
    Json::Value value;
    Json::CharReaderBuilder builder;
    std::string errors;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    reader->parse(text.data(), text.data() + text.size(), &value, &errors);
    return value;
}

// The program's engine settings.
std::string confPath()
{
    return LoadAria::libraryFolder() + "/aria2.conf";
}

// The engine options both sides start with besides the conf file and the
// secret; only the RPC port differs.
std::vector<std::string> engineOptions(const std::string &diskCache, int port)
{
    // Kept in one place so that both engines get the same list: a setting given to one side alone
    // would distort the ratios. A disk cache of "0" makes aria2 write without holding data back in
    // memory.
    return {"--async-dns=false",
            "--http-accept-gzip=true",
            "--disk-cache=" + diskCache,
            "--enable-rpc=true",
            "--rpc-listen-all=false",
            "--rpc-listen-port=" + std::to_string(port)};
}

// One way to drive an engine: add a download, read its state.
struct Driver
{
    // Returns the gid of the new download, or an empty string when the engine gave none.
    std::function<std::string(const std::string &url, const fs::path &dir, const std::string &out)> add;
    // Returns aria2's status word, such as "active" or "complete", or an empty string when no
    // usable reply came.
    std::function<std::string(const std::string &gid)> state;
};

// --- The program's side: ManagerAria over the in-process engine -------------

std::mutex repliesMutex;
// Signalled after a reply is stored; managerCall waits on it together with repliesMutex.
std::condition_variable replied;
// Replies not yet picked up, keyed by request id and guarded by repliesMutex. collect puts them in
// and managerCall takes them out.
std::map<std::string, Json::Value> replies;

// The callback given to the manager. It may run on another thread than the waiting caller, so it
// only files the reply under its id and wakes the waiters; parsing is done before the lock is
// taken, to keep the lock short.
void collect(AriaQueueData<std::string> result)
{
    Json::Value reply = parse(result.data);
    if (!reply.isObject())
        return;
    {
        std::lock_guard<std::mutex> lock(repliesMutex);
        replies[reply["id"].asString()] = reply;
    }
    replied.notify_all();
}

// Makes the manager's queued requests look like a plain call: push the request, work out the id
// its reply will carry, and sleep until collect has stored that reply. Returns a null value after
// 30 seconds without one, which callers then read as an empty result.
Json::Value managerCall(aridMethod method, RequestMethod request, bool high = false)
{
    AriaQueueData<RequestMethod> element{static_cast<int>(method), request};
    ManagerAria *manager = ManagerAria::Instance();
    const int callID = high ? manager->pushHighRequest(element) : manager->pushStateRequest(element);
    // The id must match the one in the reply exactly. With call number 7 and element id 3 it is
    // "7:3", and a high request for gid "abc" waits for "7:3:abc".
    std::string id = std::to_string(callID) + ":" + std::to_string(element.id);
    if (high && !request.gid.empty())
        id += ":" + request.gid;
    // The lock is taken after the push, so the reply may already be there. The predicate is tested
    // before sleeping, so such an early reply is found at once.
    std::unique_lock<std::mutex> lock(repliesMutex);
    replied.wait_for(lock, std::chrono::seconds(30), [&] { return replies.count(id) != 0; });
    Json::Value reply = replies.count(id) ? replies[id] : Json::Value();
    // Removed once read, or the map would grow by one entry for every status poll.
    replies.erase(id);
    return reply;
}

// Starts the engine library the program loads, in this process, with the
// given options (the program's loader takes its options from the conf file
// only, which cannot switch the disk cache off).
std::future<int> startEngine(const std::vector<std::string> &options, int port)
{
    // RTLD_NOW makes an unresolved symbol fail here instead of in the middle of a run, and
    // RTLD_LOCAL keeps the engine's symbols from serving other libraries.
    void *module = dlopen((LoadAria::libraryFolder() + "/libaria2-0.so").c_str(), RTLD_NOW | RTLD_LOCAL);
    // A library that did not load gives a null entry too, so one test covers both failures.
    auto entry = module ? reinterpret_cast<int (*)(int, char **)>(dlsym(module, "LoadAria2")) : nullptr;
    if (!entry) {
        std::cerr << "cannot load the aria2 engine library" << std::endl;
        // An empty future is the failure sign: main tests it with valid().
        return {};
    }
    // The options are copied into the task, because the engine's thread goes on long after this
    // function has returned.
    std::packaged_task<int()> run([entry, options] {
        std::vector<std::string> arguments = options;
        // "A" only fills the program name slot, argv[0]; real options start after it.
        arguments.insert(arguments.begin(), {"A", "--conf-path=" + confPath()});
        arguments.push_back("--rpc-secret=" + AriaSettings::rpcSecret());
        std::vector<char *> argv;
        // These pointers lead into the strings of arguments, so the vector must be complete before
        // this loop and stay untouched until the engine returns.
        for (std::string &argument : arguments)
            argv.push_back(&argument[0]);
        argv.push_back(nullptr);
        return entry(static_cast<int>(arguments.size()), argv.data());
    });
    // The future has to be taken before the task is moved into its thread.
    std::future<int> ended = run.get_future();
    // The thread is detached, and a future from a packaged_task does not block when destroyed, so
    // the program can still exit if the engine never ends.
    std::thread(std::move(run)).detach();
    if (!waitForPort(port))
        return {};

    ManagerAria *manager = ManagerAria::Instance();
    // The callback is set before the manager's threads start, so that no reply can arrive without
    // a receiver.
    manager->SetOutResultCall(collect, nullptr);
    manager->InitAria();
    manager->InitThread();
    // An open port does not yet prove that requests get through the manager and back, so a
    // harmless call is repeated until it returns a list.
    for (int i = 0; i < 300; ++i) {
        if (managerCall(aridMethod::listMethods, RequestMethod())["result"].isArray())
            return ended;
        // Serves as the 20 ms pause between tries and also notices an engine that has already
        // ended, for which further tries are pointless.
        if (ended.wait_for(std::chrono::milliseconds(20)) == std::future_status::ready)
            break;
    }
    return {};
}

// Adds go through the state queue and status calls through the high queue. That last argument,
// true, also makes managerCall expect the gid at the end of the reply's id.
Driver managerDriver()
{
    return {[](const std::string &url, const fs::path &dir, const std::string &out) {
                RequestMethod add;
                add.uri = url;
                add.dir = dir.string();
                add.out = out;
                return managerCall(aridMethod::addUri, add)["result"].asString();
            },
            [](const std::string &gid) {
                RequestMethod status;
                status.gid = gid;
                return managerCall(aridMethod::tellStatus, status, true)["result"]["status"].asString();
            }};
}

// --- The bare side: an aria2c process serving JSON-RPC ----------------------

struct Aria2c
{
    // Zero means there is no child process, as for a client that only borrows an engine started
    // elsewhere.
    pid_t pid = 0;
    int port = 0;
    std::unique_ptr<httplib::Client> client;

    // Sends one request and blocks for its answer. A failed connection or a status other than 200
    // gives a null value, so the fields read from it come out empty.
    Json::Value call(const std::string &method, Json::Value params)
    {
        Json::Value request(Json::objectValue);
        request["jsonrpc"] = "2.0";
        // The id can be constant, since each reply comes back on the HTTP request that asked for
        // it and nothing has to be matched.
        request["id"] = "b";
        request["method"] = "aria2." + method;
        Json::Value all(Json::arrayValue);
        // aria2 expects the secret as the first parameter, ahead of the method's own.
        all.append("token:" + AriaSettings::rpcSecret());
        for (const Json::Value &param : params)
            all.append(param);
        request["params"] = all;
        auto reply = client->Post("/jsonrpc", Json::writeString(Json::StreamWriterBuilder(), request),
                                  "application/json");
        return reply && reply->status == 200 ? parse(reply->body) : Json::Value();
    }

    // The secret goes in a private copy of the program's conf file, not on a
    // command line every local user can read.
    bool start(const std::vector<std::string> &options, int rpcPort, const fs::path &folder)
    {
        port = rpcPort;
        const fs::path conf = folder / "aria2c.conf";
        {
            // The inner block closes the stream, which flushes the file to disk before aria2c is
            // started and reads it.
            std::ofstream out(conf);
            // The rights are narrowed while the file is still empty, before the secret is written.
            fs::permissions(conf, fs::perms::owner_read | fs::perms::owner_write);
            // The temporary input stream lives to the end of this statement, long enough for the
            // copy. If the conf file is missing or empty, nothing is inserted, the output stream
            // is marked as failed, and the test below returns false.
            out << std::ifstream(confPath()).rdbuf() << "\nrpc-secret=" << AriaSettings::rpcSecret() << "\n";
            if (!out)
                return false;
        }
        std::vector<std::string> arguments = options;
        arguments.insert(arguments.begin(), {"aria2c", "--conf-path=" + conf.string()});
        // Keeps aria2c's console output out of the printed results.
        arguments.push_back("--quiet=true");
        std::vector<char *> argv;
        for (std::string &argument : arguments)
            argv.push_back(&argument[0]);
        argv.push_back(nullptr);
        // aria2c is looked up through PATH. The port is waited for only after a successful spawn,
        // and the client is made only once something accepts connections.
        if (posix_spawnp(&pid, "aria2c", nullptr, nullptr, argv.data(), environ) != 0 || !waitForPort(port))
            return false;
        client = std::make_unique<httplib::Client>("127.0.0.1", port);
        // getVersion needs the secret, so an object in reply shows that the server answers and
        // that aria2c has read the private conf file. The pauses alone add up to 6 seconds.
        for (int i = 0; i < 300; ++i) {
            if (call("getVersion", Json::Value(Json::arrayValue))["result"].isObject())
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }

    // Only asks the engine to end; the reply is not looked at, and wait() collects the process.
    void shutDown()
    {
        call("forceShutdown", Json::Value(Json::arrayValue));
    }

    // Blocks until the child has ended, so shutDown has to come first. The test of pid matters:
    // waitpid with 0 would wait for any child in the process group.
    void wait()
    {
        int status = 0;
        if (pid && waitpid(pid, &status, 0) < 0)
            kill(pid, SIGKILL);
        pid = 0;
    }

    // Both functions keep a pointer to this object, so it must stay in place for as long as the
    // driver is used.
    Driver driver()
    {
        return {[this](const std::string &url, const fs::path &dir, const std::string &out) {
                    Json::Value params(Json::arrayValue);
                    Json::Value uris(Json::arrayValue);
                    // addUri takes a list of sources for one file, so even a single address is
                    // wrapped in an array.
                    uris.append(url);
                    Json::Value options(Json::objectValue);
                    options["dir"] = dir.string();
                    options["out"] = out;
                    params.append(uris);
                    params.append(options);
                    return call("addUri", params)["result"].asString();
                },
                [this](const std::string &gid) {
                    Json::Value params(Json::arrayValue);
                    params.append(gid);
                    return call("tellStatus", params)["result"]["status"].asString();
                }};
    }
};

// --- One round of one side ---------------------------------------------------

// What one round of one side measured.
struct RoundTimes
{
    double heard = -1;      // first add until the client has heard every file is complete
    double transfer = NAN;  // first add until the last byte was written (the files' write times)
    double statusMs = NAN;  // one more status call after the end
};

// Wall clock time, because file modification times are on that clock; steady_clock readings cannot
// be compared with them.
double realNow()
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

// Gives NAN when the file cannot be examined. The fraction from tv_nsec is kept, since whole
// seconds would be too coarse for short transfers.
double writtenAt(const fs::path &file)
{
    struct stat info{};
    if (stat(file.c_str(), &info) != 0)
        return NAN;
    return double(info.st_mtim.tv_sec) + double(info.st_mtim.tv_nsec) * 1e-9;
}

// One side downloads every file into dir; heard stays -1 on failure.
RoundTimes download(const Driver &driver, const std::vector<std::string> &urls, const fs::path &dir, uintmax_t size)
{
    RoundTimes times;
    // Leftovers of a broken round are cleared, or the engine would meet files that already carry
    // the requested names.
    fs::remove_all(dir);
    fs::create_directories(dir);
    // Two clocks are read at the start: the wall clock for the transfer time, the steady one for
    // the heard time.
    const double wallBegin = realNow();
    const auto begin = Clock::now();
    std::vector<std::string> gids;
    for (size_t i = 0; i < urls.size(); ++i) {
        gids.push_back(driver.add(urls[i], dir, "file" + std::to_string(i) + ".bin"));
        // An empty gid means the add failed; the early return leaves heard at -1.
        if (gids.back().empty())
            return times;
    }
    std::vector<bool> done(gids.size(), false);
    // Polls the files that are still open, one after another, until none is left; a finished file
    // is not asked about again, so later passes cost fewer calls.
    for (size_t left = gids.size(); left > 0;) {
        for (size_t i = 0; i < gids.size(); ++i) {
            if (done[i])
                continue;
            const std::string state = driver.state(gids[i]);
            if (state == "complete") {
                done[i] = true;
                --left;
            } else if (state != "active" && state != "waiting") {
                // Any other word ends the round: "error", "paused" or "removed", and also the
                // empty string of a lost reply.
                std::cerr << "download ended as \"" << state << "\"" << std::endl;
                return times;
            }
        }
        // No pause after the last file, as it would add 10 ms to the heard time.
        if (left)
            std::this_thread::sleep_for(pollInterval);
    }
    const auto end = Clock::now();
    // The answer is thrown away; only its duration counts, measured when no download is left to
    // compete with the call.
    driver.state(gids.front());
    times.statusMs = std::chrono::duration<double, std::milli>(Clock::now() - end).count();
    double lastWrite = wallBegin;
    for (size_t i = 0; i < urls.size(); ++i) {
        const fs::path file = dir / ("file" + std::to_string(i) + ".bin");
        // A file of the wrong size spoils the round: heard and transfer keep their failure values,
        // though statusMs is already filled in.
        if (fs::file_size(file) != size)
            return times;
        // The latest write among the files decides. With files last written 1.2 s and 1.5 s after
        // the start, the transfer took 1.5 s.
        lastWrite = std::max(lastWrite, writtenAt(file));
    }
    // Deleted right after measuring, which also frees the memory of a memory-backed folder before
    // the next side runs.
    fs::remove_all(dir);
    times.heard = std::chrono::duration<double>(end - begin).count();
    times.transfer = lastWrite - wallBegin;
    return times;
}

// Bytes that differ along the file, made quickly: nothing on the way compresses.
std::shared_ptr<const std::string> fileBytes(uintmax_t size)
{
    auto bytes = std::make_shared<std::string>(size, '\0');
    // The start value must not be zero, because shifts and xors alone would keep a zero state at
    // zero for the whole file. Being fixed, it gives the same bytes in every run.
    uint64_t state = 0x9e3779b97f4a7c15ull;
    for (uintmax_t offset = 0; offset < size; offset += sizeof state) {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        // The last copy is cut to what is left: for a size of 10, eight bytes are written at
        // offset 0 and two at offset 8.
        std::memcpy(&(*bytes)[offset], &state, std::min<uintmax_t>(sizeof state, size - offset));
    }
    return bytes;
}

// The server's first send of a body costs far more than later ones (seconds
// for 1 GiB): paid here for every body, before any side is timed.
void warmUp(const std::string &url)
{
    httplib::Client client(url.substr(0, url.find('/', 7)));
    // The receiver drops each piece and returns true to go on, so the whole body is sent but never
    // stored here.
    client.Get(url.substr(url.find('/', 7)).c_str(), [](const char *, size_t) { return true; });
}

struct FileSet
{
    int count = 1;
    uintmax_t mebibytes = 256;
    // Gives "4 x 1024 MiB" for several files and just "256 MiB" for one.
    std::string label() const
    {
        return (count > 1 ? std::to_string(count) + " x " : std::string()) + std::to_string(mebibytes) + " MiB";
    }
};

// Reads a comma-separated list in which an item is a size or a count and a size: "256,4x1024"
// becomes one file of 256 MiB and four files of 1024 MiB.
std::vector<FileSet> parseSets(const std::string &text)
{
    std::vector<FileSet> sets;
    std::stringstream list(text);
    std::string item;
    while (std::getline(list, item, ',')) {
        FileSet set;
        const auto x = item.find('x');
        if (x != std::string::npos) {
            // A count that is zero, negative or not a number becomes 1.
            set.count = std::max(1, std::atoi(item.substr(0, x).c_str()));
            item = item.substr(x + 1);
        }
        // Text without leading digits reads as 0 and the item is dropped, so a list with no usable
        // item comes back empty and main prints the usage line.
        set.mebibytes = std::strtoul(item.c_str(), nullptr, 10);
        if (set.mebibytes > 0)
            sets.push_back(set);
    }
    return sets;
}

// Takes the first match of an option and its value out of argv. Whatever remains after all the
// options are read is unknown to the program, which is how main detects a wrong command line.
std::string option(int &argc, char **argv, const std::string &name, const std::string &fallback)
{
    // Stops one short of the end, since a name in last place has no value to read.
    for (int i = 1; i + 1 < argc; ++i) {
        if (argv[i] == name) {
            const std::string value = argv[i + 1];
            // Moves the rest down by two, including the null pointer at argv[argc]. With argc 5
            // and the name at 1, entries 3, 4 and 5 move to 1, 2 and 3.
            for (int j = i; j + 2 <= argc; ++j)
                argv[j] = argv[j + 2];
            argc -= 2;
            return value;
        }
    }
    return fallback;
}

} // namespace

int main(int argc, char **argv)
{
    const int rounds = bench::roundsOption(argc, argv, 5);
    const std::vector<FileSet> sets = parseSets(option(argc, argv, "--sizes", "256,1024,4x1024"));
    const std::string diskCache = option(argc, argv, "--disk-cache", "0");
    // Memory-backed by default: the disk is the same for both sides and only adds noise.
    const std::string folder = option(argc, argv, "--dir", fs::is_directory("/dev/shm") ? "/dev/shm" : "/tmp");
    if (argc > 1 || sets.empty()) {
        std::cerr << "usage: bench_aria2 [--rounds N] [--sizes 256,1024,4x1024] [--disk-cache SIZE] [--dir FOLDER]" << std::endl;
        return 2;
    }

    bench::describe(
        "Downloads over HTTP from a local in-memory server on 127.0.0.1, per set of files, three sides:\n"
        "  manager: ManagerAria (request queues, call slots, paced status replies) driving the\n"
        "           aria2 engine library inside this process;\n"
        "  aria2c:  a bare aria2c process driven by a plain JSON-RPC client;\n"
        "  engine:  the same in-process engine driven by that plain client, without the manager.\n"
        "Both engines are started once before timing (start-up counted on neither side) with the same\n"
        "options: the program's aria2.conf, --disk-cache=" + diskCache + ", RPC on a private free port;\n"
        "aria2c inherits this process's priority and processor set. A round adds every file\n"
        "(addUri) and polls tellStatus every 10 ms until all are complete, then checks the sizes.\n"
        "  transfer = first addUri until the last byte is written (the files' modification times);\n"
        "  heard    = first addUri until the client has read \"complete\" for every file; the manager\n"
        "             holds every status reply 50 ms on purpose, so it hears up to a poll later;\n"
        "  status reply = one more tellStatus call after the end.\n"
        "The server sends every body once before the first round; the order of the sides rotates\n"
        "from round to round.\n"
        "ratio throughput = aria2c transfer / manager transfer (goal >= 0.95); the engine alone against\n"
        "aria2c shows how far two equal engines differ on this machine.\n"
        "Files land under " + folder + " and are deleted after each round.\n"
        "Priority: nice " + std::to_string(getpriority(PRIO_PROCESS, 0)) + " on both sides.");

    // mkdtemp replaces the six X characters in place, so it needs the string's own writable buffer
    // and pattern holds the real name afterwards.
    std::string pattern = folder + "/bench_aria2_XXXXXX";
    if (!mkdtemp(&pattern[0])) {
        std::cerr << "cannot make a temporary folder" << std::endl;
        return 1;
    }
    const fs::path work = pattern;

    // The program's client reads its port from here.
    const int managerPort = freePort();
    // Set before startEngine, where ManagerAria is first used. The final 1 replaces a value
    // inherited from the shell.
    setenv("VANTORIX_ARIA2_RPC_PORT", std::to_string(managerPort).c_str(), 1);
    std::future<int> engineRun = startEngine(engineOptions(diskCache, managerPort), managerPort);
    if (!engineRun.valid()) {
        std::cerr << "the in-process engine did not answer" << std::endl;
        return 1;
    }
    Aria2c bare;
    // Asked for only now, when the first engine already listens, so the two engines cannot be
    // given the same port.
    const int barePort = freePort();
    if (!bare.start(engineOptions(diskCache, barePort), barePort, work)) {
        std::cerr << "aria2c did not start or answer" << std::endl;
        return 1;
    }
    const Driver manager = managerDriver();
    const Driver aria2c = bare.driver();
    // The in-process engine again, driven like aria2c: the manager's own share shows.
    Aria2c plainClient;
    // start() is never called on this object: it has no process of its own and only talks to the
    // engine already running here, which was given the same secret.
    plainClient.port = managerPort;
    plainClient.client = std::make_unique<httplib::Client>("127.0.0.1", managerPort);
    const Driver engine = plainClient.driver();

    // One server for every set; files of one size share one body.
    FileServer server;
    // Keyed by size in MiB. The default sets need two bodies, 256 and 1024, for six files, as the
    // four files of the last set share the body of the second.
    std::map<uintmax_t, std::shared_ptr<const std::string>> bodies;
    std::vector<std::vector<std::string>> pathsOfSet;
    std::vector<std::string> firstPaths;
    for (size_t k = 0; k < sets.size(); ++k) {
        auto &data = bodies[sets[k].mebibytes];
        // Noted before the body is filled in: only the first set of a size contributes a path to
        // warm up, so no body is sent early twice.
        const bool fresh = !data;
        if (fresh)
            data = fileBytes(sets[k].mebibytes * 1024 * 1024);
        pathsOfSet.emplace_back();
        for (int i = 0; i < sets[k].count; ++i) {
            // The set number keeps the paths apart: file 3 of set 2 is "/set2/file3.bin".
            pathsOfSet[k].push_back("/set" + std::to_string(k) + "/file" + std::to_string(i) + ".bin");
            server.addFile(pathsOfSet[k].back(), data);
        }
        if (fresh)
            firstPaths.push_back(pathsOfSet[k].front());
    }
    if (!server.start()) {
        std::cerr << "cannot start the local HTTP server" << std::endl;
        return 1;
    }
    for (const std::string &path : firstPaths)
        warmUp(server.url(path));

    for (size_t k = 0; k < sets.size(); ++k) {
        const FileSet &set = sets[k];
        const uintmax_t size = set.mebibytes * 1024 * 1024;
        std::vector<std::string> urls;
        for (const std::string &path : pathsOfSet[k])
            urls.push_back(server.url(path));
        const std::string label = set.label();
        bench::Series managerStatus{"status reply, manager " + label, "ms"};
        bench::Series aria2cStatus{"status reply, aria2c  " + label, "ms"};
        bench::Series managerTransfer{"transfer, manager " + label, "s"};
        bench::Series aria2cTransfer{"transfer, aria2c  " + label, "s"};
        bench::Series engineTransfer{"transfer, engine  " + label, "s"};
        // Wraps one side as a function that runs a single round. The result is mostly references
        // to locals of this loop pass, which is enough because runRounds calls it within the same
        // pass. The status series is a pointer, so the engine side can leave it out with nullptr.
        auto side = [&](const Driver &driver, const char *folder, bench::Series &transfer, bench::Series *status) {
            return [&driver, folder, &transfer, status, &urls, &work, size] {
                const RoundTimes times = download(driver, urls, work / folder, size);
                // Recorded for failed rounds as well, where it is NAN, so the series keeps one
                // entry per round.
                transfer.next(times.transfer);
                if (status)
                    status->next(times.statusMs);
                return times.heard;
            };
        };
        // The order of this list fixes the indices used further down: heard[0] is the manager and
        // heard[1] is aria2c.
        std::vector<bench::Series> heard = bench::runRounds(rounds, {
            {"heard, manager " + label, "s", side(manager, "manager", managerTransfer, &managerStatus)},
            {"heard, aria2c  " + label, "s", side(aria2c, "aria2c", aria2cTransfer, &aria2cStatus)},
            {"heard, engine  " + label, "s", side(engine, "engine", engineTransfer, nullptr)},
        });
        for (const bench::Series *series : {&managerTransfer, &aria2cTransfer, &engineTransfer})
            bench::print(*series);
        for (const bench::Series &series : heard)
            bench::print(series);
        bench::print(managerStatus, std::string(), 1);
        bench::print(aria2cStatus, std::string(), 1);
        // Every side moves the same bytes, so throughput ratios are time ratios turned over: 2.0 s
        // for aria2c against 2.5 s for the engine means 0.8.
        bench::print(bench::ratio("ratio engine alone / aria2c throughput, " + label, aria2cTransfer, engineTransfer));
        bench::print(bench::ratio("ratio manager / engine alone throughput, " + label, engineTransfer, managerTransfer),
                     "(the manager's own cost, same engine)");
        bench::print(bench::ratio("ratio manager / aria2c, heard complete, " + label, heard[1], heard[0]),
                     "(the manager's status hold included)");
        bench::print(bench::ratio("ratio manager / aria2c throughput, " + label, aria2cTransfer, managerTransfer),
                     "(goal >= 0.95)");
    }

    // Both engines end together; their connections closed, the server stops at once.
    managerCall(aridMethod::forceShutdown, RequestMethod());
    // Sent before either engine is waited for, so that both wind down at the same time.
    bare.shutDown();
    // Limited to 30 seconds, since the engine's thread is detached and must not hold up the exit.
    engineRun.wait_for(std::chrono::seconds(30));
    bare.wait();
    ManagerAria::Instance()->exitAria();
    server.stop();
    // Takes the private conf file with the secret away too, now that aria2c has ended.
    fs::remove_all(work);
    return 0;
}
