#ifndef SERVICES_BRIA_SERVICE_H
#define SERVICES_BRIA_SERVICE_H

class ServiceServer;

// Bria: cut-out and erase. Both need the header "api_token" to be the Bria
// provider key, and answer {"result_url": ".."} pointing at the result host.
//   POST /v1/background/remove  multipart part "file": the image; the result
//                               is a PNG with the subject kept in its alpha
//   POST /v1/eraser             {"file": <Base64 image>, "mask_file": <Base64 image>};
//                               the mask's non-black pixels are filled in
void registerBriaService(ServiceServer& server);

#endif // SERVICES_BRIA_SERVICE_H
