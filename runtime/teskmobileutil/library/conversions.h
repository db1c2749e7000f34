#ifndef TESKMOBILEUTIL_CONVERSIONS_H
#define TESKMOBILEUTIL_CONVERSIONS_H

#include <atomic>
#include <string>

// Conversions of files already on disk. Each returns the path it wrote, or
// "" when it failed.

// The subtitles at path as lyrics beside them (same name, ".lrc").
std::string convertSubtitles(const std::string& path);

// The sound of a media file as MP3 beside it (same name, ".mp3"; a source
// that is itself ".mp3" gets "-converted.mp3"). kbps is the bit rate when
// above 0; convert progress goes out under id with file type 1.
std::string convertToMp3(int id, const std::string& path, int unused, int kbps, const std::atomic<bool>& stop);

#endif // TESKMOBILEUTIL_CONVERSIONS_H
