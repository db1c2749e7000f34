#ifndef TESKMOBILEUTIL_LYRICS_H
#define TESKMOBILEUTIL_LYRICS_H

#include <string>
#include <vector>

// WebVTT subtitles to LRC lyrics: one "[mm:ss.xx]text" line per cue, cue
// markup and settings removed, several text lines joined by a blank. Cues
// that do not parse are skipped.
std::vector<std::string> lyricsFromVtt(const std::string& vtt);

// Reads the VTT file and writes the LRC file; false when the file cannot be
// read or written or holds no cue at all.
bool convertVttFileToLyrics(const std::string& vttPath, const std::string& lrcPath);

#endif // TESKMOBILEUTIL_LYRICS_H
