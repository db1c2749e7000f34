#ifndef TESTS_SUPPORT_CHILD_WATCH_H
#define TESTS_SUPPORT_CHILD_WATCH_H

// What a test sees of another process through /proc: whether it still runs
// and which descriptors it holds.

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

#include <algorithm>

namespace child_watch {

// True when the process no longer runs: gone, or a zombie nobody reaped yet.
inline bool isGone(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return true;
    const QByteArray line = stat.readAll();
    const int close = line.lastIndexOf(')');
    const char state = close > 0 && close + 2 < line.size() ? line.at(close + 2) : '?';
    return state == 'Z' || state == 'X';
}

// The process's open descriptors, numerically sorted.
inline QList<int> descriptors(qint64 pid)
{
    QList<int> fds;
    const QDir dir(QStringLiteral("/proc/%1/fd").arg(pid));
    for (const QString &name : dir.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot))
        fds.append(name.toInt());
    std::sort(fds.begin(), fds.end());
    return fds;
}

} // namespace child_watch

#endif // TESTS_SUPPORT_CHILD_WATCH_H
