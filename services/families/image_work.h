#ifndef SERVICES_IMAGE_WORK_H
#define SERVICES_IMAGE_WORK_H

#include <QString>

#include <opencv2/core.hpp>

#include <string>

// The image work behind the cut-out and erase services (OpenCV).

// Decodes image file bytes; an empty Mat when they are not an image.
cv::Mat decodeImage(const std::string& bytes, int flags);
// Decodes the Base64 text of an image file; an empty Mat when it is not one.
cv::Mat decodeBase64Image(const QString& base64, int flags);

// Brings any decoded image to 8 bits with 1, 3 or 4 channels; an empty Mat
// for layouts we do not handle.
cv::Mat toEightBit(const cv::Mat& image);

// Fills the non-zero mask pixels of an 8-bit 1, 3 or 4 channel image
// (the picture library's texture-continuing fill; alpha kept; a mask of
// another size is scaled).
cv::Mat inpaintMasked(const cv::Mat& image, cv::Mat mask);

// Separates the subject from the background: GrabCut seeded with a centred
// rectangle. Returns a BGRA image of the same size whose alpha is the
// subject's mask (opaque subject, transparent background).
cv::Mat cutOut(const cv::Mat& image);

// PNG bytes of the image; empty when it cannot be encoded.
std::string encodePng(const cv::Mat& image);

#endif // SERVICES_IMAGE_WORK_H
