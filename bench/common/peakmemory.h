// Peak memory of one phase of a bench: reset the process's peak resident
// size to its current size before the phase, read it after. Linux only
// (/proc/self/status and /proc/self/clear_refs); header-only, standard C++.
//
//     bench::resetPeakMemory();
//     const long long before = bench::residentKiB();
//     runPhase();
//     const long long growthKiB = bench::peakResidentKiB() - before;
#ifndef BENCH_PEAKMEMORY_H
#define BENCH_PEAKMEMORY_H

#include <cstring>
#include <fstream>
#include <string>

namespace bench {

// A "Vm...:" line of /proc/self/status in KiB, -1 when missing.
inline long long statusKiB(const char* key)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    const size_t length = std::strlen(key);
    while (std::getline(status, line)) {
        if (line.compare(0, length, key) == 0)
            return std::stoll(line.substr(length));
    }
    return -1;
}

inline long long residentKiB()
{
    return statusKiB("VmRSS:");
}

inline long long peakResidentKiB()
{
    return statusKiB("VmHWM:");
}

// Starts a fresh peak count from the current resident size; false when the
// kernel does not allow it (the peak then covers the whole process).
inline bool resetPeakMemory()
{
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    clear.flush();
    return bool(clear);
}

} // namespace bench

#endif // BENCH_PEAKMEMORY_H
