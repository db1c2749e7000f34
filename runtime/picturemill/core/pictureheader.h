// What a picture file's header says before any pixel is decoded: its stored
// size and the orientation tag the program's image reader applies. Free of
// OpenCV, so a picture too large to decode is refused without touching it.
#pragma once

#include <string>

namespace picturemill {

struct PictureHeader
{
    int width = 0;  // stored width, 0 when the format is not known here
    int height = 0; // stored height
    int orientation = 1; // EXIF orientation 1..8; 1 when there is none
};

// The largest side any page of the program accepts.
constexpr int kMaxPictureSide = 9999;

// Reads the header of path (PNG, JPEG, BMP, WebP, TIFF, GIF, PNM). Formats
// not known here answer a size of 0 x 0 and orientation 1.
PictureHeader readPictureHeader(const std::string& path);

// Throws RequestError when the header names a side above kMaxPictureSide.
void refuseOversizedPicture(const PictureHeader& header);

} // namespace picturemill
