#ifndef TESTS_SUPPORT_CHILD_WATCH_H
#define TESTS_SUPPORT_CHILD_WATCH_H

// What a test sees of another process through /proc: whether it still runs
// and which descriptors it holds.

#include <QDir>
#include <QFile>
#include <QHash>
#include <QProcess>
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

// The name the process runs under (its /proc comm); empty once it is gone.
// A child's descriptors are only its own once it has become its program.
inline QString command(qint64 pid)
{
    QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
    if (!comm.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(comm.readAll()).trimmed();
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

// The parent of a running process; 0 once it is gone.
inline qint64 parentOf(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray line = stat.readAll();
    const QList<QByteArray> rest = line.mid(line.lastIndexOf(')') + 2).split(' ');
    return rest.size() > 1 ? rest.at(1).toLongLong() : 0;
}

// The process's children, theirs and so on, as they run now.
inline QList<qint64> descendants(qint64 pid)
{
    QHash<qint64, QList<qint64>> children;
    for (const QString &name : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool number = false;
        const qint64 candidate = name.toLongLong(&number);
        if (number && !isGone(candidate))
            children[parentOf(candidate)].append(candidate);
    }
    QList<qint64> found;
    QList<qint64> parents{pid};
    while (!parents.isEmpty()) {
        const QList<qint64> next = children.value(parents.takeFirst());
        found += next;
        parents += next;
    }
    return found;
}

// Starts a helper program that holds the file held open, starts one child
// and prints "child <pid>"; the child's pid, or 0 when none was announced.
inline qint64 startHelperChild(QProcess &program, const QString &helper, const QString &held)
{
    program.start(helper, {held});
    if (!program.waitForStarted(60000))
        return 0;
    while (!program.canReadLine() && program.waitForReadyRead(60000)) {
    }
    const QByteArray line = program.readLine().trimmed();
    return line.startsWith("child ") ? line.mid(6).toLongLong() : 0;
}

} // namespace child_watch

#endif // TESTS_SUPPORT_CHILD_WATCH_H
