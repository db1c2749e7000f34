/*
 * Serves two image edits that share one frame: check the token, decode the input, run the edit
 * from image_work, then store the PNG and answer with its address. The token check comes first, so
 * a caller without the key gets 401 whatever the body holds. Decoding failures surface as empty
 * matrices, which the handlers must test before editing.
 */
#include "bria_service.h"

#include "core/json_http.h"
#include "core/provider_keys.h"
#include "core/service_server.h"
#include "image_work.h"
#include "result_host.h"

#include <opencv2/imgcodecs.hpp>

namespace {

// On false the 401 answer is already written, so the caller must return without touching the
// response.
bool tokenAccepted(const httplib::Request& request, httplib::Response& response)
{
    const QString expected = ProviderKeys::instance().secret(ProviderKeys::Bria);
    // A missing header reads as an empty string. Without the emptiness test it would match an
    // unset key.
    if (!expected.isEmpty() && fromStd(request.get_header_value("api_token")) == expected)
        return true;
    replyError(response, 401, QStringLiteral("invalid api_token"));
    return false;
}

void answerResult(const httplib::Request& request, httplib::Response& response, const cv::Mat& result)
{
    std::string png = encodePng(result);
    if (png.empty()) {
        replyError(response, 500, QStringLiteral("cannot encode the result"));
        return;
    }
    replyJson(response,
              QJsonObject{{QStringLiteral("result_url"), fromStd(storeResult(request, std::move(png), ".png"))}});
}

void handleRemoveBackground(const httplib::Request& request, httplib::Response& response)
{
    if (!tokenAccepted(request, response))
        return;
    if (!request.has_file("file")) {
        replyError(response, 400, QStringLiteral("multipart part \"file\" missing"));
        return;
    }
    // Unchanged decoding keeps an alpha channel or 16-bit depth, which toEightBit then reduces. It
    // passes an empty matrix through, so one check below covers both steps.
    const cv::Mat image = toEightBit(decodeImage(request.get_file_value("file").content, cv::IMREAD_UNCHANGED));
    if (image.empty()) {
        replyError(response, 415, QStringLiteral("\"file\" is not an image"));
        return;
    }
    answerResult(request, response, cutOut(image));
}

void handleEraser(const httplib::Request& request, httplib::Response& response)
{
    if (!tokenAccepted(request, response))
        return;
    QJsonObject body;
    if (!parseJsonObject(request, &body)) {
        replyError(response, 400, QStringLiteral("body is not a JSON object"));
        return;
    }
    const cv::Mat image = toEightBit(
        decodeBase64Image(body.value(QLatin1String("file")).toString(), cv::IMREAD_UNCHANGED));
    // Read as grey, the mask has the single channel that thresholding in inpaintMasked works on.
    const cv::Mat mask =
        decodeBase64Image(body.value(QLatin1String("mask_file")).toString(), cv::IMREAD_GRAYSCALE);
    if (image.empty() || mask.empty()) {
        replyError(response, 400, QStringLiteral("\"file\" and \"mask_file\" must be Base64 images"));
        return;
    }
    answerResult(request, response, inpaintMasked(image, mask));
}

} // namespace

void registerBriaService(ServiceServer& server)
{
    server.post("/v1/background/remove", handleRemoveBackground);
    server.post("/v1/eraser", handleEraser);
}
