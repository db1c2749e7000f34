#ifndef SERVICES_BYTE_RANGES_H
#define SERVICES_BYTE_RANGES_H

#include <sys/types.h>

#include <cstddef>
#include <utility>

// First and last byte of the one range asked for in a file of size bytes;
// false when it lies outside the file.
bool resolveByteRange(const std::pair<ssize_t, ssize_t>& range, size_t size, size_t* first, size_t* last);

#endif // SERVICES_BYTE_RANGES_H
