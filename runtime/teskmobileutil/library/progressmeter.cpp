/*
 * Counts the bytes of a task and reports total, progress and speed through a callback, at most
 * once per interval unless forced. Reports leave timestamped samples, and the speed is measured
 * against the oldest one kept. There is no lock, so calls must not overlap.
 */
#include "progressmeter.h"

#include "callbacks.h"

namespace {
constexpr int kIntervalMs = 250;
}

ProgressMeter::ProgressMeter(int id, int64_t total, int64_t done)
    : m_id(id)
    , m_total(total)
    , m_done(done)
    , m_lastReport(Clock::now())
{
    // Seeded with the bytes already there, so resumed data does not count as speed.
    m_samples.emplace_back(m_lastReport, done);
}

void ProgressMeter::add(int64_t bytes)
{
    m_done += bytes;
    report();
}

void ProgressMeter::report(bool force)
{
    const Clock::time_point now = Clock::now();
    const auto elapsedMs = std::chrono::duration_cast<std::chrono::milliseconds>(now - m_lastReport).count();
    if (!force && elapsedMs < kIntervalMs)
        return;
    // The base is the newest report at least a window old (or the oldest kept).
    while (m_samples.size() >= 2 && now - m_samples[1].first >= m_speedWindow)
        m_samples.pop_front();
    const auto spanMs = std::chrono::duration_cast<std::chrono::milliseconds>(now - m_samples.front().first).count();
    const int64_t gained = m_done - m_samples.front().second;
    // 500000 bytes in 250 ms give 2000000 per second. No elapsed time, or a count lowered by
    // setDone, gives 0.
    const int64_t speed = spanMs > 0 && gained > 0 ? gained * 1000 / spanMs : 0;
    const int64_t total = m_total > 0 ? m_total : 0;
    callbacks::downloading(m_id, -1, total, total, m_done, int(speed > INT32_MAX ? INT32_MAX : speed));
    m_lastReport = now;
    m_samples.emplace_back(now, m_done);
}
