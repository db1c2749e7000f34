#ifndef TESKMOBILEUTIL_FILETRANSFER_H
#define TESKMOBILEUTIL_FILETRANSFER_H

#include <cstdint>
#include <functional>
#include <string>

// The head of the final answer (after redirects).
struct TransferHead {
    int status = 0;
    int64_t total = -1;      // the whole size, -1 unknown
    bool restarted = false;  // an offset was asked and the whole body (200) comes instead
    bool acceptsRanges = false;
    std::string etag;
    std::string lastModified;
};

// One HTTP GET of an address into the caller's hands, from a byte offset.
// The caller decides at the answer's head whether to go on, and takes each
// block of the body; returning false from either ends the transfer.
struct TransferHooks {
    std::function<bool(const TransferHead& head)> onHead;
    std::function<bool(const char* data, size_t size)> onData;
    std::function<bool()> shouldStop;
    // Called now and then while the body runs, also when nothing arrives.
    std::function<void()> onTick;
};

struct TransferOutcome {
    int curlCode = 0;      // CURLE_OK on a complete body
    int status = 0;        // HTTP status, 0 when no answer came
    bool headAccepted = false;
};

TransferOutcome runTransfer(const std::string& url, int64_t offset, const TransferHooks& hooks);

#endif // TESKMOBILEUTIL_FILETRANSFER_H
