#ifndef FILESERVER_H
#define FILESERVER_H

#include <atomic>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

// Tiny HTTP server on 127.0.0.1 (any free port) serving files from memory.
class FileServer {
public:
    FileServer();
    ~FileServer();

    // Serves data under path (for example "/data.bin").
    void addFile(const std::string &path, std::shared_ptr<const std::string> data);
    // Serves size bytes under path, chunk bytes every intervalMs: slow enough to
    // pause or remove a running download.
    void addSlowFile(const std::string &path, size_t size, size_t chunk, int intervalMs);

    // Starts listening; false when no port could be bound.
    bool start();
    void stop();
    int port() const { return boundPort; }
    std::string url(const std::string &path) const;

private:
    std::unique_ptr<httplib::Server> server;
    std::thread worker;
    std::atomic<bool> stopping{false};
    int boundPort = -1;
};

// The same deterministic bytes for a given size, to check downloaded files.
std::string patternBytes(size_t size);

#endif // FILESERVER_H
