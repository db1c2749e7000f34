/*
 * Counts busy answers in a row and turns each into a single-shot pause that ends in retryDue.
 */
#include "backends/busyserviceretry.h"

BusyServiceRetry::BusyServiceRetry(QObject* parent)
    : QObject(parent)
{
    m_pause.setSingleShot(true);
    connect(&m_pause, &QTimer::timeout, this, &BusyServiceRetry::retryDue);
}

bool BusyServiceRetry::waitBeforeRetry()
{
    if (m_tries >= kMaxTries) {
        reset();
        return false;
    }
    // The shift doubles the pause: 500, 1000, then 2000 ms.
    m_pause.start(kFirstPauseMs << m_tries);
    ++m_tries;
    return true;
}

void BusyServiceRetry::reset()
{
    m_pause.stop();
    m_tries = 0;
}
