#ifndef SERVICES_INPAINT_SERVICE_H
#define SERVICES_INPAINT_SERVICE_H

class ServiceServer;

// Self-hosted inpainting server: POST /api/v1/inpaint with the JSON object
// {"image": <Base64 image>, "mask": <Base64 image>}; answers the filled-in
// image as PNG bytes. White (non-zero) mask pixels are filled.
void registerInpaintService(ServiceServer& server);

#endif // SERVICES_INPAINT_SERVICE_H
