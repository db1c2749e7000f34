#include "inpaint_service.h"

#include "core/json_http.h"
#include "core/service_server.h"

#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/photo.hpp>

#include <vector>

namespace {

constexpr double kInpaintRadius = 5.0;
// Context around the marked area that the fill may draw from; the rest of
// the picture is left alone, which keeps big photos fast.
constexpr int kContextMargin = 24;

cv::Mat decodeBase64Image(const QJsonObject& body, const char* key, int flags)
{
    const QByteArray bytes = QByteArray::fromBase64(body.value(QLatin1String(key)).toString().toLatin1());
    if (bytes.isEmpty())
        return cv::Mat();
    const cv::Mat raw(1, bytes.size(), CV_8UC1, const_cast<char*>(bytes.constData()));
    try {
        return cv::imdecode(raw, flags);
    } catch (const cv::Exception&) {
        return cv::Mat();
    }
}

// Fills the non-zero mask pixels of an 8-bit 1, 3 or 4 channel image.
cv::Mat inpaint(const cv::Mat& image, cv::Mat mask)
{
    if (mask.size() != image.size())
        cv::resize(mask, mask, image.size(), 0, 0, cv::INTER_NEAREST);
    cv::threshold(mask, mask, 0, 255, cv::THRESH_BINARY);

    cv::Mat result = image.clone();
    const cv::Rect marked = cv::boundingRect(mask);
    if (marked.empty())
        return result;
    const cv::Rect area = (marked + cv::Size(2 * kContextMargin, 2 * kContextMargin)
                           - cv::Point(kContextMargin, kContextMargin))
        & cv::Rect(0, 0, image.cols, image.rows);

    cv::Mat colour = image(area);
    cv::Mat alpha;
    if (image.channels() == 4) {
        std::vector<cv::Mat> planes;
        cv::split(colour, planes);
        alpha = planes[3];
        planes.pop_back();
        cv::merge(planes, colour);
    }
    cv::Mat filled;
    cv::inpaint(colour, mask(area), filled, kInpaintRadius, cv::INPAINT_TELEA);
    if (!alpha.empty()) {
        std::vector<cv::Mat> planes;
        cv::split(filled, planes);
        planes.push_back(alpha);
        cv::merge(planes, filled);
    }
    filled.copyTo(result(area));
    return result;
}

void handleInpaint(const httplib::Request& request, httplib::Response& response)
{
    QJsonObject body;
    if (!parseJsonObject(request, &body)) {
        replyError(response, 400, QStringLiteral("body is not a JSON object"));
        return;
    }
    const cv::Mat image = decodeBase64Image(body, "image", cv::IMREAD_UNCHANGED);
    const cv::Mat mask = decodeBase64Image(body, "mask", cv::IMREAD_GRAYSCALE);
    if (image.empty() || mask.empty()) {
        replyError(response, 400, QStringLiteral("\"image\" and \"mask\" must be Base64 images"));
        return;
    }

    cv::Mat work = image;
    if (work.depth() != CV_8U)
        work.convertTo(work, CV_8U, work.depth() == CV_16U ? 1.0 / 257.0 : 1.0);
    if (work.channels() != 1 && work.channels() != 3 && work.channels() != 4) {
        replyError(response, 400, QStringLiteral("unsupported image layout"));
        return;
    }

    std::vector<uchar> png;
    try {
        if (!cv::imencode(".png", inpaint(work, mask), png)) {
            replyError(response, 500, QStringLiteral("cannot encode the result"));
            return;
        }
    } catch (const cv::Exception& e) {
        replyError(response, 500, QString::fromUtf8(e.what()));
        return;
    }
    response.status = 200;
    response.set_content(std::string(png.begin(), png.end()), "image/png");
}

} // namespace

void registerInpaintService(ServiceServer& server)
{
    server.post("/api/v1/inpaint", handleInpaint);
}
