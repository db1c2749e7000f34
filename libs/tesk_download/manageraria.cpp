/*
 * Moves engine requests from client threads to a pool of call slots and brings the replies back
 * through a callback. A push method gives the request an id and queues it; a request thread pops
 * it, claims a free slot and blocks in DoMethod until the call is over. The slot's reply goes
 * through ariaReplyCallback into a result queue, which a result thread empties into the client's
 * callback. Call InitAria before InitThread, since a request taken while there are no slots is
 * dropped. exitAria stops and joins all four threads.
 */
#include "manageraria.h"

#include "sendariarpc.h"

#include <chrono>
#include <system_error>

ManagerAria *ManagerAria::m_manager = nullptr;

namespace {

constexpr int slotCount = 10;
// One pause before each paced reply limits them to about 20 a second.
constexpr auto statusPacing = std::chrono::milliseconds(50);

void ariaReplyCallback(int method, const char *reply)
{
    // The result's id is the method number, not the call id; the call id travels inside the JSON
    // text. A null reply becomes an empty string, which resultLoop discards.
    AriaQueueData<std::string> result;
    result.id = method;
    result.data = reply ? reply : "";
    // The method alone picks the result queue: a tellStatus reply takes the paced one even if its
    // request came through the state queue.
    if (method == static_cast<int>(aridMethod::tellStatus))
        ManagerAria::Instance()->pushHighResult(std::move(result));
    else
        ManagerAria::Instance()->pushStateResult(std::move(result));
}

} // namespace

ManagerAria *ManagerAria::Instance()
{
    if (!m_manager)
        m_manager = new ManagerAria();
    return m_manager;
}

ManagerAria::ManagerAria()
    : stateResults(new AriaQueue<std::string>)
    , highResults(new AriaQueue<std::string>)
    , stateRequests(new AriaQueue<RequestMethod>)
    , highRequests(new AriaQueue<RequestMethod>)
{
}

ManagerAria::~ManagerAria()
{
    for (auto &slot : rpcSlots)
        delete slot.second;
    rpcSlots.clear();
    fullIDByCallID.clear();
    callIDsByFullID.clear();
}

void ManagerAria::InitAria()
{
    {
        // sendIndex is -1 until here, which makes takeFreeSlot give up. A repeated call resets the
        // rotation but keeps the slots that already exist.
        std::lock_guard<std::mutex> lock(indexMutex);
        sendIndex = 0;
    }
    std::lock_guard<std::mutex> lock(slotMutex);
    for (int key = 0; key < slotCount; ++key) {
        if (!rpcSlots.count(key))
            rpcSlots[key] = new SendAriaRpc(ariaReplyCallback);
    }
}

// Must not run while the threads are still joinable: assigning to a joinable std::thread calls
// std::terminate.
void ManagerAria::InitThread()
{
    // std::thread throws resource_unavailable_try_again when it cannot start one.
    stateRequestThread = std::thread(&ManagerAria::requestLoop, this, stateRequests);
    highRequestThread = std::thread(&ManagerAria::requestLoop, this, highRequests);
    stateResultThread = std::thread(&ManagerAria::resultLoop, this, stateResults, false);
    highResultThread = std::thread(&ManagerAria::resultLoop, this, highResults, true);
}

void ManagerAria::exitAria()
{
    std::thread *workers[] = {&stateRequestThread, &highRequestThread,
                              &stateResultThread, &highResultThread};
    const std::thread::id self = std::this_thread::get_id();
    // All workers are checked before anything changes, so a refused call leaves the manager
    // running. It throws before InitThread, on a second call after the join, and when called from
    // a worker, for example inside the result callback, where join would wait for itself.
    for (std::thread *worker : workers) {
        if (!worker->joinable())
            throw std::system_error(std::make_error_code(std::errc::invalid_argument));
        if (worker->get_id() == self)
            throw std::system_error(std::make_error_code(std::errc::resource_deadlock_would_occur));
    }
    // The flag must be set before the wake-ups, or a woken thread would find nothing changed and
    // sleep again. It is not cleared afterwards, and elements still queued are not processed.
    stopping = true;
    stateRequests->wakeAll();
    highRequests->wakeAll();
    stateResults->wakeAll();
    highResults->wakeAll();
    {
        // Taking slotMutex prevents a lost wake-up: a thread in takeFreeSlot has either not yet
        // checked stopping or is already waiting.
        std::lock_guard<std::mutex> lock(slotMutex);
        slotFreed.notify_all();
    }
    for (std::thread *worker : workers)
        worker->join();
}

void ManagerAria::SetOutResultCall(AriaResultCall call, void *parent)
{
    resultCall = call;
    qtParent = parent;
}

void *ManagerAria::getQtParent()
{
    return qtParent;
}

int ManagerAria::pushStateRequest(AriaQueueData<RequestMethod> request)
{
    // A caller that supplies its own rpcId keeps it; no call id is used up and -1 is returned.
    if (!request.data.rpcId.empty()) {
        stateRequests->push(std::move(request));
        return -1;
    }
    const int callID = autoIncrease();
    // Call 7 with method 2 gets the id "7:2"; with the full id "10000000" it becomes
    // "7:2!10000000".
    request.data.rpcId = std::to_string(callID) + ":" + std::to_string(request.id);
    if (!request.data.fullID.empty()) {
        request.data.rpcId += "!" + request.data.fullID;
        // Recorded before the push, so the lookup by call id already works when the reply arrives.
        addFullID(request.data.fullID, callID);
    }
    stateRequests->push(std::move(request));
    return callID;
}

int ManagerAria::pushHighRequest(AriaQueueData<RequestMethod> request)
{
    if (!request.data.rpcId.empty()) {
        highRequests->push(std::move(request));
        return -1;
    }
    const int callID = autoIncrease();
    request.data.rpcId = std::to_string(callID) + ":" + std::to_string(request.id);
    // Here the gid is the suffix: call 7, method 2 and gid "ab" give "7:2:ab". A fullID is neither
    // added nor recorded on this path.
    if (!request.data.gid.empty())
        request.data.rpcId += ":" + request.data.gid;
    highRequests->push(std::move(request));
    return callID;
}

AriaQueueData<RequestMethod> ManagerAria::popStateRequest()
{
    return stateRequests->pop();
}

AriaQueueData<RequestMethod> ManagerAria::popHighRequest()
{
    return highRequests->pop();
}

void ManagerAria::waitStateRequest()
{
    stateRequests->wait(stopping);
}

void ManagerAria::waitHighRequest()
{
    highRequests->wait(stopping);
}

void ManagerAria::pushStateResult(AriaQueueData<std::string> result)
{
    stateResults->push(std::move(result));
}

void ManagerAria::pushHighResult(AriaQueueData<std::string> result)
{
    highResults->push(std::move(result));
}

AriaQueueData<std::string> ManagerAria::popStateResult()
{
    return stateResults->pop();
}

AriaQueueData<std::string> ManagerAria::popHighResult()
{
    return highResults->pop();
}

void ManagerAria::waitStateResult()
{
    stateResults->wait(stopping);
}

void ManagerAria::waitHighResult()
{
    highResults->wait(stopping);
}

int ManagerAria::autoIncrease()
{
    std::lock_guard<std::mutex> lock(idMutex);
    return callCounter++;
}

int ManagerAria::autoIncreaseIndex()
{
    std::lock_guard<std::mutex> lock(indexMutex);
    const int index = sendIndex;
    // Index 9 is followed by (9 + 1) % 10 = 0. The value -1 stays as it is, so the rotation cannot
    // start before InitAria.
    if (sendIndex >= 0)
        sendIndex = (sendIndex + 1) % slotCount;
    return index;
}

int ManagerAria::getSendIndex()
{
    std::lock_guard<std::mutex> lock(indexMutex);
    return sendIndex;
}

int ManagerAria::autoFullID()
{
    std::lock_guard<std::mutex> lock(idMutex);
    return fullIDCounter++;
}

int ManagerAria::getFullID()
{
    // Returns the number that the next autoFullID call will hand out, without using it up.
    std::lock_guard<std::mutex> lock(idMutex);
    return fullIDCounter;
}

void ManagerAria::addFullID(const std::string &fullID, int callID)
{
    std::lock_guard<std::mutex> lock(idMutex);
    fullIDByCallID.emplace(callID, fullID);
    callIDsByFullID[fullID].push_back(callID);
}

std::string ManagerAria::getFullIDByCallID(int callID)
{
    std::lock_guard<std::mutex> lock(idMutex);
    auto it = fullIDByCallID.find(callID);
    return it == fullIDByCallID.end() ? std::string() : it->second;
}

std::list<int> ManagerAria::getCallIDByFullID(const std::string &fullID)
{
    std::lock_guard<std::mutex> lock(idMutex);
    auto it = callIDsByFullID.find(fullID);
    return it == callIDsByFullID.end() ? std::list<int>() : it->second;
}

// Claims a slot for the caller, sleeping while all are busy. Returns null when the manager is
// stopping or InitAria has not run.
SendAriaRpc *ManagerAria::takeFreeSlot()
{
    std::unique_lock<std::mutex> lock(slotMutex);
    for (;;) {
        if (stopping)
            return nullptr;
        // Walk the rpcSlots once from the next index; take the first free one.
        for (int tried = 0; tried < slotCount; ++tried) {
            const int index = autoIncreaseIndex();
            if (index < 0)
                return nullptr;
            auto it = rpcSlots.find(index);
            if (it == rpcSlots.end())
                continue;
            bool expected = false;
            // The exchange tests and claims in one step, so the two request threads cannot get the
            // same slot.
            if (it->second->busy.compare_exchange_strong(expected, true))
                return it->second;
        }
        // All busy: sleep until a call ends instead of spinning.
        slotFreed.wait(lock);
    }
}

// The slot clears its busy flag without holding slotMutex. Locking here before the notify means
// that a scanning thread either sees the free slot or is already waiting.
void ManagerAria::releaseSlot()
{
    std::lock_guard<std::mutex> lock(slotMutex);
    slotFreed.notify_all();
}

void ManagerAria::doRequest(AriaQueueData<RequestMethod> request)
{
    SendAriaRpc *slot = takeFreeSlot();
    // Without a slot the request is dropped and no reply is produced for it.
    if (!slot)
        return;
    slot->DoMethod(request.id, request.data);
    releaseSlot();
}

void ManagerAria::doResult(AriaQueueData<std::string> result)
{
    // Read once into a local, so a concurrent SetOutResultCall cannot change the pointer between
    // the check and the call. The callback runs on a result thread.
    AriaResultCall call = resultCall;
    if (call)
        call(std::move(result));
}

void ManagerAria::requestLoop(AriaQueue<RequestMethod> *queue)
{
    while (!stopping) {
        queue->wait(stopping);
        AriaQueueData<RequestMethod> request;
        // Drains the queue before waiting again. The stop flag is checked between elements, so at
        // most the current call is finished after a stop.
        while (!stopping && queue->tryPop(request))
            doRequest(std::move(request));
    }
}

void ManagerAria::resultLoop(AriaQueue<std::string> *queue, bool paced)
{
    while (!stopping) {
        queue->wait(stopping);
        AriaQueueData<std::string> result;
        while (!stopping && queue->tryPop(result)) {
            // Status replies are paced so a polling client is not flooded.
            if (paced)
                std::this_thread::sleep_for(statusPacing);
            if (!result.data.empty())
                doResult(std::move(result));
        }
    }
}
