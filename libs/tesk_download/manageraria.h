/*
 * Declares the manager that queues engine requests, sends them over a pool of call slots and
 * delivers the replies on its own threads. Normal use is InitAria, SetOutResultCall, InitThread,
 * then the push methods, and exitAria at the end. The queues do their own locking, while separate
 * mutexes guard the slots, the rotation index and the id tables.
 */
#ifndef MANAGERARIA_H
#define MANAGERARIA_H

#include "ariamethod.h"
#include "ariaqueue.h"
#include "tesk_download_global.h"

#include <atomic>
#include <condition_variable>
#include <list>
#include <map>
#include <mutex>
#include <string>
#include <thread>

class SendAriaRpc;

// Called from both result threads, so an implementation must cope with two calls at once.
typedef void (*AriaResultCall)(AriaQueueData<std::string> result);

// Process-wide request manager: two request queues ("state" and "high") served
// by two request threads over ten call rpcSlots, two result queues handed to the
// client's callback by two result threads.
class TESK_DOWNLOAD_EXPORT ManagerAria {
public:
    static ManagerAria *Instance();
    ~ManagerAria();

    void InitAria();
    void InitThread();
    void exitAria();

    // The parent pointer is only stored and handed back by getQtParent; the manager does not use
    // or delete it.
    void SetOutResultCall(AriaResultCall call, void *parent);
    void *getQtParent();

    // Both push methods return the new call id, or -1 when the request already carries an rpcId.
    int pushStateRequest(AriaQueueData<RequestMethod> request);
    int pushHighRequest(AriaQueueData<RequestMethod> request);
    AriaQueueData<RequestMethod> popStateRequest();
    AriaQueueData<RequestMethod> popHighRequest();
    void waitStateRequest();
    void waitHighRequest();

    void pushStateResult(AriaQueueData<std::string> result);
    void pushHighResult(AriaQueueData<std::string> result);
    AriaQueueData<std::string> popStateResult();
    AriaQueueData<std::string> popHighResult();
    void waitStateResult();
    void waitHighResult();

    int autoIncrease();
    int autoIncreaseIndex();
    int getSendIndex();
    int autoFullID();
    int getFullID();
    void addFullID(const std::string &fullID, int callID);
    std::string getFullIDByCallID(int callID);
    std::list<int> getCallIDByFullID(const std::string &fullID);

    static ManagerAria *m_manager;

private:
    ManagerAria();
    ManagerAria(const ManagerAria &) = delete;
    ManagerAria &operator=(const ManagerAria &) = delete;

    void doRequest(AriaQueueData<RequestMethod> request);
    void doResult(AriaQueueData<std::string> result);
    void requestLoop(AriaQueue<RequestMethod> *queue);
    void resultLoop(AriaQueue<std::string> *queue, bool paced);
    SendAriaRpc *takeFreeSlot();
    void releaseSlot();

    AriaQueue<std::string> *stateResults;
    AriaQueue<std::string> *highResults;
    AriaQueue<RequestMethod> *stateRequests;
    AriaQueue<RequestMethod> *highRequests;
    // Not "slots": that word is a macro for every Qt client of this header.
    std::map<int, SendAriaRpc *> rpcSlots;
    int sendIndex = -1;
    // Guards sendIndex. takeFreeSlot locks it while holding slotMutex, so code that holds
    // indexMutex must not lock slotMutex.
    std::mutex indexMutex;
    std::mutex slotMutex;
    std::condition_variable slotFreed;
    std::thread stateResultThread;
    std::thread highResultThread;
    std::thread stateRequestThread;
    std::thread highRequestThread;
    std::atomic<bool> stopping{false};
    // Atomic because a client thread may set it while the result threads read it.
    std::atomic<AriaResultCall> resultCall{nullptr};
    std::atomic<void *> qtParent{nullptr};
    int callCounter = 0;
    // Guards both counters and both id maps. It is not recursive, so code holding it must not call
    // another method that locks it.
    std::mutex idMutex;
    int fullIDCounter = 10000000;
    std::map<int, std::string> fullIDByCallID;
    std::map<std::string, std::list<int>> callIDsByFullID;
};

#endif // MANAGERARIA_H
