// File decoding and PNG encoding, kept in a library of their own: OpenCV's
// codecs module pulls in a long chain of shared libraries, and loading that
// at program start-up would hold every other library load up behind it.
// picture.cpp loads this on the first read or write.
#pragma once

#include <opencv2/core.hpp>

#include <vector>

extern "C" {

// Decodes path unchanged (depth, channels, stored orientation). False when
// the file cannot be read as a picture.
bool picturemill_codecs_read(const char* path, cv::Mat* out);

// Encodes img as PNG with OpenCV's write parameters (pairs, count entries).
bool picturemill_codecs_encode_png(const cv::Mat* img, const int* params, int count,
                                   std::vector<unsigned char>* out);
}
