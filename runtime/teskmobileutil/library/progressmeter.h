#ifndef TESKMOBILEUTIL_PROGRESSMETER_H
#define TESKMOBILEUTIL_PROGRESSMETER_H

#include <chrono>
#include <cstdint>

// Whole-task progress reports a few times a second, with the speed over the
// last interval.
class ProgressMeter
{
public:
    ProgressMeter(int id, int64_t total, int64_t done);

    void setTotal(int64_t total) { m_total = total; }
    void add(int64_t bytes);
    void setDone(int64_t done) { m_done = done; }
    int64_t done() const { return m_done; }
    int64_t total() const { return m_total; }
    // Reports now when the interval has passed (or always with force).
    void report(bool force = false);

private:
    using Clock = std::chrono::steady_clock;

    int m_id;
    int64_t m_total;
    int64_t m_done;
    int64_t m_doneAtLastReport;
    Clock::time_point m_lastReport;
};

#endif // TESKMOBILEUTIL_PROGRESSMETER_H
