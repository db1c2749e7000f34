/*
 * Decodes, edits and encodes pictures for the image services. Handlers decode first, bring the
 * picture to 8 bits, run cutOut or inpaintMasked, and encode the result as PNG. Unreadable input
 * and failed encoding come back as an empty matrix or string instead of an exception, so callers
 * must test for emptiness between the steps.
 */
#include "image_work.h"

#include "core/eraser.h"

#include <QByteArray>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <vector>

namespace {

// GrabCut runs on a copy no larger than this; the mask is scaled back up.
constexpr int kCutOutWorkSide = 256;
constexpr int kGrabCutIterations = 4;

// Expects 1, 3 or 4 channels, as toEightBit ensures. A 3-channel picture is returned sharing its
// pixels with the input, so the result must not be written to.
cv::Mat toBgr(const cv::Mat& image)
{
    cv::Mat bgr;
    if (image.channels() == 1)
        cv::cvtColor(image, bgr, cv::COLOR_GRAY2BGR);
    else if (image.channels() == 4)
        cv::cvtColor(image, bgr, cv::COLOR_BGRA2BGR);
    else
        bgr = image;
    return bgr;
}

// The seed: everything outside a centred rectangle is background. A picture
// too small for a border keeps all of itself.
cv::Rect seedRect(const cv::Size& size)
{
    const cv::Rect whole(0, 0, size.width, size.height);
    // An eighth is left on each side: 256 x 168 gives a 192 x 126 rectangle at (32, 21). At 2 x 2
    // the inner width is 0, so the whole picture is used.
    const int dx = std::max(1, size.width / 8);
    const int dy = std::max(1, size.height / 8);
    const cv::Rect inner = cv::Rect(dx, dy, size.width - 2 * dx, size.height - 2 * dy) & whole;
    return inner.empty() ? whole : inner;
}

} // namespace

cv::Mat decodeImage(const std::string& bytes, int flags)
{
    if (bytes.empty())
        return cv::Mat();
    // Wraps the bytes without copying them. The cast is needed because the constructor takes a
    // non-const pointer; imdecode only reads.
    const cv::Mat raw(1, int(bytes.size()), CV_8UC1, const_cast<char*>(bytes.data()));
    try {
        return cv::imdecode(raw, flags);
    } catch (const cv::Exception&) {
        return cv::Mat();
    }
}

cv::Mat decodeBase64Image(const QString& base64, int flags)
{
    const QByteArray bytes = QByteArray::fromBase64(base64.toLatin1());
    return decodeImage(bytes.toStdString(), flags);
}

cv::Mat toEightBit(const cv::Mat& image)
{
    if (image.empty())
        return cv::Mat();
    cv::Mat work = image;
    // 65535 / 257 is 255, so the 16-bit range maps exactly onto 8 bits. Other depths are not
    // scaled, just rounded and clipped to 0..255.
    if (work.depth() != CV_8U)
        work.convertTo(work, CV_8U, work.depth() == CV_16U ? 1.0 / 257.0 : 1.0);
    if (work.channels() != 1 && work.channels() != 3 && work.channels() != 4)
        return cv::Mat();
    return work;
}

cv::Mat inpaintMasked(const cv::Mat& image, cv::Mat mask)
{
    // Nearest-neighbour scaling invents no in-between greys, which the threshold below would count
    // as marked.
    if (mask.size() != image.size())
        cv::resize(mask, mask, image.size(), 0, 0, cv::INTER_NEAREST);
    // Any value above 0 becomes 255, so even a mask pixel of 1 is filled.
    cv::threshold(mask, mask, 0, 255, cv::THRESH_BINARY);
    if (image.channels() != 4)
        return picturemill::eraseMarked(image, mask);

    // The colour is filled, the alpha stays as it was.
    cv::Mat colour, alpha;
    cv::cvtColor(image, colour, cv::COLOR_BGRA2BGR);
    cv::extractChannel(image, alpha, 3);
    const cv::Mat filled = picturemill::eraseMarked(colour, mask);
    cv::Mat result;
    const cv::Mat planes[] = {filled, alpha};
    cv::merge(planes, 2, result);
    return result;
}

cv::Mat cutOut(const cv::Mat& image)
{
    const cv::Mat bgr = toBgr(image);
    // Never above 1, so small pictures are not enlarged; 2400 wide gives about 0.107. The picture
    // must not be empty, as its longer side is the divisor.
    const double scale =
        std::min(1.0, double(kCutOutWorkSide) / double(std::max(bgr.cols, bgr.rows)));
    cv::Mat small;
    if (scale < 1.0)
        cv::resize(bgr, small, cv::Size(), scale, scale, cv::INTER_AREA);
    else
        small = bgr;

    const cv::Rect rect = seedRect(small.size());
    cv::Mat labels(small.size(), CV_8UC1, cv::Scalar(cv::GC_BGD));
    bool segmented = false;
    // Tiny pictures skip GrabCut, and a failure inside it is caught; both fall back to the plain
    // seed rectangle as the subject.
    if (small.cols >= 8 && small.rows >= 8) {
        try {
            cv::Mat background, foreground;
            cv::grabCut(small, labels, rect, background, foreground, kGrabCutIterations, cv::GC_INIT_WITH_RECT);
            segmented = true;
        } catch (const cv::Exception&) {
            segmented = false;
        }
    }
    cv::Mat alpha;
    if (segmented) {
        // Certain and probable foreground both count. The comparisons yield 255 or 0, which serves
        // directly as alpha.
        alpha = (labels == cv::GC_FGD) | (labels == cv::GC_PR_FGD);
    } else {
        alpha = cv::Mat(small.size(), CV_8UC1, cv::Scalar(0));
        alpha(rect).setTo(255);
    }
    if (alpha.size() != bgr.size())
        cv::resize(alpha, alpha, bgr.size(), 0, 0, cv::INTER_LINEAR); // soft edges

    // The planes come from the BGR copy, so an alpha channel in the input is replaced, not
    // combined.
    std::vector<cv::Mat> planes;
    cv::split(bgr, planes);
    planes.push_back(alpha);
    cv::Mat result;
    cv::merge(planes, result);
    return result;
}

std::string encodePng(const cv::Mat& image)
{
    std::vector<uchar> png;
    try {
        // A false return and an exception both become an empty string, the one failure sign the
        // handlers test for.
        if (!cv::imencode(".png", image, png))
            return std::string();
    } catch (const cv::Exception&) {
        return std::string();
    }
    return std::string(png.begin(), png.end());
}
