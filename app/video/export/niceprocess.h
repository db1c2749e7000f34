#ifndef VIDEO_EXPORT_NICEPROCESS_H
#define VIDEO_EXPORT_NICEPROCESS_H

#include <QProcess>

// A child that runs below normal priority from its first instruction: set
// between fork and exec, so every thread it starts inherits it.
class NiceProcess : public QProcess
{
    Q_OBJECT
public:
    using QProcess::QProcess;

protected:
    void setupChildProcess() override;
};

#endif // VIDEO_EXPORT_NICEPROCESS_H
