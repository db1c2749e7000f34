#ifndef TESKMOBILEUTIL_PROGRESSMETER_H
#define TESKMOBILEUTIL_PROGRESSMETER_H

#include <chrono>
#include <cstdint>
#include <deque>
#include <utility>

// Whole-task progress reports a few times a second, with the speed since the
// last report, or over a longer window where data comes in bursts.
class ProgressMeter
{
public:
    ProgressMeter(int id, int64_t total, int64_t done);

    void setTotal(int64_t total) { m_total = total; }
    void add(int64_t bytes);
    void setDone(int64_t done) { m_done = done; }
    void setSpeedWindow(std::chrono::milliseconds window) { m_speedWindow = window; }
    int64_t done() const { return m_done; }
    int64_t total() const { return m_total; }
    // Reports now when the interval has passed (or always with force).
    void report(bool force = false);

private:
    using Clock = std::chrono::steady_clock;

    int m_id;
    int64_t m_total;
    int64_t m_done;
    Clock::time_point m_lastReport;
    std::chrono::milliseconds m_speedWindow{0};
    std::deque<std::pair<Clock::time_point, int64_t>> m_samples; // reports within the speed window
};

#endif // TESKMOBILEUTIL_PROGRESSMETER_H
