#ifndef VANTORIX_TESTS_USAGE_EVENTS_H
#define VANTORIX_TESTS_USAGE_EVENTS_H

#include <QStringList>

class ServicesFixture;

// Usage events as the local collector of a running ServicesFixture received
// them. take() sends a marker, waits for it, and returns the names that came
// before it, in order, then clears the log: events still queued in
// GAnalytics always arrive before the marker, so nothing leaks into the
// next take().
class UsageEvents
{
public:
    explicit UsageEvents(ServicesFixture& services);

    // Points GAnalytics at the fixture with a short send interval.
    void enable();
    QStringList take(int timeoutMs = 10000);
    // Every event name received so far, in order; the log is kept.
    QStringList received() const;

private:
    ServicesFixture& m_services;
};

#endif // VANTORIX_TESTS_USAGE_EVENTS_H
