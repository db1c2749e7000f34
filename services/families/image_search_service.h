#ifndef SERVICES_IMAGE_SEARCH_SERVICE_H
#define SERVICES_IMAGE_SEARCH_SERVICE_H

class ServiceServer;

// Photo search: GET /search/photos?client_id=&query=&page=&per_page=&lang=
// (client_id must be the configured image-search key, else 401) answers
// {"total", "total_pages", "results": [{"id", "urls": {"raw", "full",
// "regular", "small", "thumb"}, ...}]} with an RFC 8288 "Link" header
// (first, prev, next, last). Words such as "sky", "sea" or "forest" pick
// themes of a fixed catalogue, each several pages long.
//
// GET and HEAD /photos/<id> serve the photo as a JPEG made from its id
// (always the same picture): about 2400 x 1600, or exactly w x h with
// "w", "h" and "fit=clamp". Content-Type and exact Content-Length.
//
// Test control (never logged):
//   POST /__control/photo-fault  {"mode": m, "count": n, "delay_ms": d}, m one of
//        "no-length"  the photo is sent without Content-Length
//        "stall"      half the photo is sent, then d ms of silence, then the rest
//        "none"
//     for the next n photo GETs (0: until reset).
// Status answers and delays come from the server's general failure control.
void registerImageSearchService(ServiceServer& server);

#endif // SERVICES_IMAGE_SEARCH_SERVICE_H
