#ifndef TESKMOBILEUTIL_BOUNDEDNUMBERS_H
#define TESKMOBILEUTIL_BOUNDEDNUMBERS_H

#include <cmath>
#include <cstdint>

// Numbers from playlists, servers and ffmpeg may be huge, negative or not
// numbers at all. Converting such a double to an integer is undefined, so
// every conversion of an outside number goes through these.
namespace bounded {

// value within [low, high]; low when it is not a number.
inline double clamp(double value, double low, double high)
{
    if (!std::isfinite(value))
        return std::isinf(value) && value > 0 ? high : low;
    return value < low ? low : (value > high ? high : value);
}

// A whole number within [low, high], both at most 2^53 away from 0.
inline int64_t toInt64(double value, int64_t low, int64_t high)
{
    return static_cast<int64_t>(clamp(value, double(low), double(high)));
}

// done of whole in whole percent, 0..99: 100 is sent only at the real end.
inline int runningPercent(double done, double whole)
{
    if (!(whole > 0) || !std::isfinite(whole))
        return 0;
    return static_cast<int>(clamp(done * 100.0 / whole, 0.0, 99.0));
}

} // namespace bounded

#endif // TESKMOBILEUTIL_BOUNDEDNUMBERS_H
