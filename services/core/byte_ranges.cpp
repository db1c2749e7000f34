/*
 * Turns a parsed Range pair, where a negative number marks a missing end, into inclusive byte
 * positions.
 */
#include "byte_ranges.h"

#include <algorithm>

bool resolveByteRange(const std::pair<ssize_t, ssize_t>& range, size_t size, size_t* first, size_t* last)
{
    if (size == 0)
        return false;
    // Of 1000 bytes, (-1, 300) gives 700 to 999, and (-1, 5000) gives 0 to 999.
    if (range.first < 0) { // suffix: the last n bytes
        if (range.second <= 0)
            return false;
        *first = size - std::min(size, size_t(range.second));
        *last = size - 1;
        return true;
    }
    if (size_t(range.first) >= size)
        return false;
    *first = size_t(range.first);
    *last = range.second < 0 ? size - 1 : std::min(size - 1, size_t(range.second));
    // Refuses a reversed range such as (500, 200).
    return *last >= *first;
}
