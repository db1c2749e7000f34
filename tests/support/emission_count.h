#ifndef TESTS_SUPPORT_EMISSION_COUNT_H
#define TESTS_SUPPORT_EMISSION_COUNT_H

#include "sanitizer_slowdown.h"

#include <QObject>
#include <QtTest/qtestsystem.h>

// Counts a signal's emissions on the test's own thread, whichever thread
// sends it. QSignalSpy::wait() only counts what arrives after it begins: an
// emission a worker thread makes just before the wait is missed, and the
// wait runs out although the work is done. This count misses none.
class EmissionCount : public QObject
{
public:
    template <typename Sender, typename Signal>
    EmissionCount(const Sender* sender, Signal signal)
    {
        connect(sender, signal, this, [this] { ++m_count; }, Qt::QueuedConnection);
    }

    int count() const { return m_count; }

    // True once `atLeast` emissions in all have arrived; false after the
    // step bound.
    bool waitFor(int atLeast = 1)
    {
        return m_count >= atLeast || QTest::qWaitFor([&] { return m_count >= atLeast; }, kStepWaitMs);
    }

private:
    int m_count = 0;
};

#endif // TESTS_SUPPORT_EMISSION_COUNT_H
