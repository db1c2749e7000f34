#ifndef SERVICES_BYTE_SERVING_H
#define SERVICES_BYTE_SERVING_H

#include <httplib.h>

#include <cstddef>
#include <functional>
#include <string>

class ServiceServer;

using Fill = std::function<void(size_t offset, char* out, size_t size)>;

// A query parameter as a number; 0 when absent.
size_t paramOf(const httplib::Request& request, const char* name);

// Answers size bytes made by fill, honouring one Range and the query
// parameters rate=<bytes per second> (slow delivery), drop=<bytes> (the
// connection closes mid-body: a body shorter than its Content-Length),
// stall=<bytes> (the body pauses after that many bytes, for stall_ms
// milliseconds or until the server stops) and norange (Range ignored).
void serveBytes(ServiceServer& server, const httplib::Request& request, httplib::Response& response, size_t size,
                Fill fill, const std::string& type);

#endif // SERVICES_BYTE_SERVING_H
