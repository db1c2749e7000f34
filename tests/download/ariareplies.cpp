/*
 * Records the answers ManagerAria passes to its result callback and lets a test block until one
 * with a given JSON-RPC id arrives. collect stamps each answer with its thread and time, stores it
 * under the mutex and wakes waiters; call pushes a request, rebuilds its id with rpcIdFor and
 * waits. install has to run first. The list only grows, so a repeated id yields its oldest answer.
 */
#include "ariareplies.h"

#include "manageraria.h"

#include <QJsonDocument>

#include <condition_variable>
#include <mutex>

namespace {

std::mutex mutex;
std::condition_variable arrived;
std::vector<AriaReplies::Delivery> received;

void collect(AriaQueueData<std::string> result)
{
    AriaReplies::Delivery delivery;
    delivery.method = result.id;
    delivery.text = result.data;
    delivery.reply = QJsonDocument::fromJson(QByteArray::fromStdString(result.data)).object();
    delivery.thread = std::this_thread::get_id();
    delivery.at = std::chrono::steady_clock::now();
    {
        std::lock_guard<std::mutex> lock(mutex);
        received.push_back(std::move(delivery));
    }
    arrived.notify_all();
}

} // namespace

namespace AriaReplies {

void install(void *parent)
{
    ManagerAria::Instance()->SetOutResultCall(collect, parent);
}

QJsonObject waitFor(const std::string &rpcId, int timeoutMs)
{
    const QString id = QString::fromStdString(rpcId);
    QJsonObject found;
    std::unique_lock<std::mutex> lock(mutex);
    // The predicate is tested before sleeping, so an answer that arrived between the push and this
    // wait is still found.
    arrived.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] {
        for (const Delivery &delivery : received) {
            if (delivery.reply.value("id").toString() == id) {
                found = delivery.reply;
                return true;
            }
        }
        return false;
    });
    return found;
}

std::vector<Delivery> deliveries()
{
    std::lock_guard<std::mutex> lock(mutex);
    return received;
}

std::string rpcIdFor(int callID, aridMethod method, const RequestMethod &request, bool high)
{
    // With call id 7 and method 3, a high request with gid "ab" gives "7:3:ab", and a state
    // request with fullID "x" gives "7:3!x".
    std::string id = std::to_string(callID) + ":" + std::to_string(static_cast<int>(method));
    if (high && !request.gid.empty())
        id += ":" + request.gid;
    if (!high && !request.fullID.empty())
        id += "!" + request.fullID;
    return id;
}

QJsonObject call(aridMethod method, RequestMethod request, bool high, int timeoutMs)
{
    AriaQueueData<RequestMethod> element;
    element.id = static_cast<int>(method);
    element.data = request;
    ManagerAria *manager = ManagerAria::Instance();
    const int callID = high ? manager->pushHighRequest(element) : manager->pushStateRequest(element);
    return waitFor(rpcIdFor(callID, method, request, high), timeoutMs);
}

} // namespace AriaReplies
