/*
 * Serves in-memory files over loopback HTTP, so a download can be compared with the bytes that
 * were sent. Paths are registered with a handler each, then start binds a free port and runs the
 * accept loop on a worker thread; url is useful only after that. stop raises the flag that slow
 * transfers poll before it ends the loop and joins the worker.
 */
#include "fileserver.h"

#include <httplib.h>

#include <chrono>

std::string patternBytes(size_t size)
{
    std::string bytes(size, '\0');
    // The state must not be zero: shifts and xors of zero stay zero, and each byte would be 0.
    uint32_t state = 2463534242u;
    for (char &byte : bytes) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        byte = static_cast<char>(state & 0xff);
    }
    return bytes;
}

FileServer::FileServer()
    : server(std::make_unique<httplib::Server>())
{
}

FileServer::~FileServer()
{
    stop();
}

void FileServer::addFile(const std::string &path, std::shared_ptr<const std::string> data)
{
    server->Get(path, [data](const httplib::Request &, httplib::Response &response) {
        response.set_content_provider(
            data->size(), "application/octet-stream",
            [data](size_t offset, size_t length, httplib::DataSink &sink) {
                return sink.write(data->data() + offset, length);
            });
    });
}

void FileServer::addSlowFile(const std::string &path, size_t size, size_t chunk, int intervalMs)
{
    server->Get(path, [this, size, chunk, intervalMs](const httplib::Request &,
                                                      httplib::Response &response) {
        auto data = std::make_shared<std::string>(patternBytes(size));
        response.set_content_provider(
            size, "application/octet-stream",
            [this, data, chunk, intervalMs](size_t offset, size_t length, httplib::DataSink &sink) {
                // Returning false aborts the transfer, so stop need not wait for the rest of a
                // slow file.
                if (stopping)
                    return false;
                std::this_thread::sleep_for(std::chrono::milliseconds(intervalMs));
                // min keeps the last chunk inside the data.
                return sink.write(data->data() + offset, std::min(length, chunk));
            });
    });
}

bool FileServer::start()
{
    boundPort = server->bind_to_any_port("127.0.0.1");
    if (boundPort <= 0)
        return false;
    worker = std::thread([this] { server->listen_after_bind(); });
    return true;
}

void FileServer::stop()
{
    stopping = true;
    if (worker.joinable()) {
        server->stop();
        worker.join();
    }
}

std::string FileServer::url(const std::string &path) const
{
    return "http://127.0.0.1:" + std::to_string(boundPort) + path;
}
