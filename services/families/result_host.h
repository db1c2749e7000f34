#ifndef SERVICES_RESULT_HOST_H
#define SERVICES_RESULT_HOST_H

#include <httplib.h>

#include <string>

class ServiceServer;

// Where the cut-out and erase services put their results: GET and HEAD
// /results/<name>. HEAD answers Content-Length; a GET with one Range answers
// 206 with Content-Range. Results live in memory; the oldest are dropped
// beyond a small number (their addresses then answer 404, as expired ones).
//
// Test control (never logged):
//   POST /__control/results        raw body -> {"path": "/results/<name>", "url": "..", "redirect_url": ".."}
//        ?name=<name>&type=<Content-Type>  stores under that name (suffix or none) served with that type
//   GET/HEAD /redirect/results/<name>  302 to /results/<name>
//   POST /__control/result-fault   {"mode": m, "count": n, "delay_ms": d}, m one of
//        "drop"          a GET sends half its bytes, then closes the connection
//        "ignore-range"  a GET answers 200 with the whole file
//        "no-length"     HEAD and GET answer without Content-Length
//        "stall"         a GET sends half its bytes, waits delay_ms, sends the rest
//     for the next n affected requests (0: until reset).
void registerResultHost(ServiceServer& server);

// Stores bytes and returns the absolute address of the result, built from
// the Host the request came in on.
std::string storeResult(const httplib::Request& request, std::string bytes, const std::string& suffix);

#endif // SERVICES_RESULT_HOST_H
