/*
 * Serves POST /jsonrpc on the loopback address, records every request there and answers "OK" under
 * the id it was sent, or with just the configured status when that is not 200. start binds in the
 * caller's thread and listens on worker. Handlers run on pool threads, so they share the recorded
 * calls with calls and clear under the mutex.
 */
#include "fakerpcserver.h"

#include <httplib.h>

#include <QJsonDocument>
#include <QJsonObject>

#include <chrono>

FakeRpcServer::FakeRpcServer() = default;

FakeRpcServer::~FakeRpcServer()
{
    stop();
}

bool FakeRpcServer::start(int port)
{
    server = std::make_unique<httplib::Server>();
    server->set_keep_alive_max_count(1000);
    server->set_keep_alive_timeout(2);
    // Every call slot keeps its connection open, each holding one server thread.
    server->new_task_queue = [] { return new httplib::ThreadPool(32); };
    // The port is fixed: take it over from connections still in TIME_WAIT.
    server->set_socket_options([](socket_t sock) {
        int on = 1;
        setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on));
    });
    server->Post("/jsonrpc", [this](const httplib::Request &request, httplib::Response &response) {
        Call call;
        call.body = request.body;
        call.contentType = request.get_header_value("Content-Type");
        call.charsets = request.get_header_value("charsets");
        call.contentTypeCount = request.get_header_value_count("Content-Type");
        call.charsetsCount = request.get_header_value_count("charsets");
        call.remotePort = request.remote_port;
        {
            std::lock_guard<std::mutex> lock(mutex);
            // Stored before the delay and the status check, so calls() also shows requests that
            // are still unanswered or refused.
            received.push_back(call);
        }
        if (delayMs > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(delayMs.load()));
        if (status != 200) {
            response.status = status;
            return;
        }
        const QJsonObject sent = QJsonDocument::fromJson(QByteArray::fromStdString(request.body)).object();
        QJsonObject reply{{"jsonrpc", "2.0"}, {"id", sent.value("id")}, {"result", "OK"}};
        response.set_content(QJsonDocument(reply).toJson(QJsonDocument::Compact).toStdString(),
                             "application/json");
    });
    // Binding before the thread starts lets a taken port be returned as false, and requests can
    // connect once start returns true.
    if (!server->bind_to_port("127.0.0.1", port))
        return false;
    worker = std::thread([this] { server->listen_after_bind(); });
    return true;
}

void FakeRpcServer::stop()
{
    // Not joinable after a failed start or an earlier stop, so repeated calls, including the
    // destructor's, do nothing.
    if (worker.joinable()) {
        server->stop();
        worker.join();
    }
}

std::vector<FakeRpcServer::Call> FakeRpcServer::calls()
{
    std::lock_guard<std::mutex> lock(mutex);
    return received;
}

void FakeRpcServer::clear()
{
    std::lock_guard<std::mutex> lock(mutex);
    received.clear();
}
