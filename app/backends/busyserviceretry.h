#ifndef BACKENDS_BUSYSERVICERETRY_H
#define BACKENDS_BUSYSERVICERETRY_H

#include <QObject>
#include <QTimer>

// The pauses of a tool that fetches fresh provider keys after a web service
// answered 429 (busy) and then sends its job again. Each busy answer in a row
// waits longer; after kMaxTries the busy answer is the job's result, so a
// service that stays busy cannot keep a tool uploading for good.
class BusyServiceRetry : public QObject
{
    Q_OBJECT
public:
    static constexpr int kMaxTries = 3;
    static constexpr int kFirstPauseMs = 500;

    explicit BusyServiceRetry(QObject* parent = nullptr);

    // Starts the pause before the next try, at whose end retryDue comes.
    // False once the tries are used up; the count then starts afresh.
    bool waitBeforeRetry();
    // Ends a pause without retryDue and starts the count afresh: the job
    // ended some other way or was given up.
    void reset();
    bool isWaiting() const { return m_pause.isActive(); }
    int triesMade() const { return m_tries; }

signals:
    void retryDue();

private:
    QTimer m_pause;
    int m_tries = 0;
};

#endif // BACKENDS_BUSYSERVICERETRY_H
