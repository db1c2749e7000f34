#include "progressmeter.h"

#include "callbacks.h"

namespace {
constexpr int kIntervalMs = 250;
}

ProgressMeter::ProgressMeter(int id, int64_t total, int64_t done)
    : m_id(id)
    , m_total(total)
    , m_done(done)
    , m_doneAtLastReport(done)
    , m_lastReport(Clock::now())
{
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
    const int64_t speed = elapsedMs > 0 ? (m_done - m_doneAtLastReport) * 1000 / elapsedMs : 0;
    const int64_t total = m_total > 0 ? m_total : 0;
    callbacks::downloading(m_id, -1, total, total, m_done, int(speed > INT32_MAX ? INT32_MAX : speed));
    m_lastReport = now;
    m_doneAtLastReport = m_done;
}
