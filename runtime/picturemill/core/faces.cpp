/*
 * Finds faces with a cascade detector on a contrast-equalised grey copy of the picture, one call
 * at a time.
 */
#include "faces.h"

#include <opencv2/imgproc.hpp>
#include <opencv2/objdetect.hpp>

#include <algorithm>
#include <mutex>

namespace picturemill {

std::vector<cv::Rect> findFaces(const cv::Mat& bgr)
{
    // Loaded once; the detector keeps scratch state, so calls take turns.
    static std::mutex lock;
    static cv::CascadeClassifier detector(VANTORIX_FACE_CASCADE);
    std::lock_guard<std::mutex> guard(lock);
    std::vector<cv::Rect> faces;
    if (detector.empty())
        return faces;
    cv::Mat gray;
    cv::cvtColor(bgr, gray, cv::COLOR_BGR2GRAY);
    cv::equalizeHist(gray, gray);
    // Scales with the shorter side: 800 pixels give 66, while anything under 204 stays at 16.
    const int smallest = std::max(16, std::min(gray.cols, gray.rows) / 12);
    detector.detectMultiScale(gray, faces, 1.1, 5, 0, cv::Size(smallest, smallest));
    return faces;
}

} // namespace picturemill
