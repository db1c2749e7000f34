/*
 * Cuts the subject out of an uploaded picture and answers with a job id and the address of a
 * half-size PNG. The key is checked first, then the upload, and the id is drawn after encoding has
 * succeeded, so refused requests use up no number. Errors are written here directly because the
 * 401 answer carries "status" while the others carry "err".
 */
#include "deepai_service.h"

#include "core/json_http.h"
#include "core/provider_keys.h"
#include "core/service_server.h"
#include "image_work.h"
#include "result_host.h"

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <atomic>

namespace {

std::atomic<int> g_jobs{0};

void handleBackgroundRemover(const httplib::Request& request, httplib::Response& response)
{
    const QString expected = ProviderKeys::instance().secret(ProviderKeys::DeepAI);
    // An unset key refuses everyone; otherwise a request without the header would compare equal to
    // it.
    if (expected.isEmpty() || fromStd(request.get_header_value("api-key")) != expected) {
        replyJson(response, QJsonObject{{QStringLiteral("status"), QStringLiteral("Please pass a valid api-key")}},
                  401);
        return;
    }
    if (!request.has_file("image")) {
        replyJson(response, QJsonObject{{QStringLiteral("err"), QStringLiteral("multipart part \"image\" missing")}},
                  400);
        return;
    }
    const cv::Mat image = toEightBit(decodeImage(request.get_file_value("image").content, cv::IMREAD_UNCHANGED));
    if (image.empty()) {
        replyJson(response, QJsonObject{{QStringLiteral("err"), QStringLiteral("\"image\" is not an image")}}, 400);
        return;
    }
    cv::Mat result = cutOut(image);
    // Integer halves round down, so 301 x 200 becomes 150 x 100. The lower bound of 1 keeps a
    // one-pixel side from becoming 0, which resize rejects.
    cv::resize(result, result, cv::Size(std::max(1, result.cols / 2), std::max(1, result.rows / 2)), 0, 0,
               cv::INTER_AREA);
    std::string png = encodePng(result);
    if (png.empty()) {
        replyJson(response, QJsonObject{{QStringLiteral("err"), QStringLiteral("cannot encode the result")}}, 500);
        return;
    }
    replyJson(response, QJsonObject{{QStringLiteral("id"), QString::number(++g_jobs)},
                                    {QStringLiteral("output_url"),
                                     fromStd(storeResult(request, std::move(png), ".png"))}});
}

} // namespace

void registerDeepAiService(ServiceServer& server)
{
    server.post("/api/background-remover", handleBackgroundRemover);
}
