/*
 * Turns a posted image and its mask into a filled-in PNG in one pass: parse, decode, bring to
 * eight bits, fill, encode. The first step that fails sends its reply and ends the request.
 * Unusable input answers 400, while a failure in the picture library or the encoder answers 500,
 * so a caller can tell the two apart.
 */
#include "inpaint_service.h"

#include "core/json_http.h"
#include "core/service_server.h"

#include "image_work.h"

#include <opencv2/imgcodecs.hpp>

#include <string>

namespace {

void handleInpaint(const httplib::Request& request, httplib::Response& response)
{
    QJsonObject body;
    if (!parseJsonObject(request, &body)) {
        replyError(response, 400, QStringLiteral("body is not a JSON object"));
        return;
    }
    // IMREAD_UNCHANGED keeps an alpha channel and the original bit depth for toEightBit to sort
    // out. The mask is read as a single grey channel because only zero or non-zero counts there.
    const cv::Mat image = decodeBase64Image(body.value(QLatin1String("image")).toString(), cv::IMREAD_UNCHANGED);
    const cv::Mat mask = decodeBase64Image(body.value(QLatin1String("mask")).toString(), cv::IMREAD_GRAYSCALE);
    if (image.empty() || mask.empty()) {
        replyError(response, 400, QStringLiteral("\"image\" and \"mask\" must be Base64 images"));
        return;
    }

    const cv::Mat work = toEightBit(image);
    if (work.empty()) {
        replyError(response, 400, QStringLiteral("unsupported image layout"));
        return;
    }

    std::string png;
    try {
        png = encodePng(inpaintMasked(work, mask));
    } catch (const cv::Exception& e) {
        replyError(response, 500, QString::fromUtf8(e.what()));
        return;
    }
    if (png.empty()) {
        replyError(response, 500, QStringLiteral("cannot encode the result"));
        return;
    }
    response.status = 200;
    response.set_content(png, "image/png");
}

} // namespace

void registerInpaintService(ServiceServer& server)
{
    server.post("/api/v1/inpaint", handleInpaint);
}
