/*
 * Writes a small text note per export, with the process id on its first line and then one tagged
 * path per line. record() creates or replaces the note, and clear() or the destructor deletes it,
 * so a note that outlives its run marks one that ended without cleaning up. removeLeftovers()
 * judges each note by the process id in its file name, skips those of runs still alive, and passes
 * the others to removeNamedFiles(), which checks every path's name before deleting.
 */
#include "video/export/exportjournal.h"

#include "shell/settings/storagepath.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTextStream>

namespace {

const char kSideTag[] = "side ";
const char kLockTag[] = "lock ";

// Keeps notes of one run apart: process 4321 writes 4321-0.txt, then 4321-1.txt.
QAtomicInt g_serial;

// Only names an export makes are ever removed, whatever a note says.
bool isSideFileName(const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    return name.startsWith(QLatin1Char('.')) && name.contains(QLatin1String(".part"));
}

bool isLockFileName(const QString& path)
{
    static const QRegularExpression pattern(QStringLiteral("^temp\\d+$"));
    return pattern.match(QFileInfo(path).fileName()).hasMatch();
}

// Whether the process that wrote a note still runs as this program.
bool isRunningProgram(qint64 pid)
{
    if (pid <= 0 || pid == QCoreApplication::applicationPid())
        return false; // at start no export of this run exists yet
    // Process ids are reused, so a live id is not enough: its executable must be this program's
    // too.
    const QString exe = QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget();
    return !exe.isEmpty() && exe == QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath();
}

// A lock is taken over only when its holder is gone; taking it then removes it.
bool removeStaleLock(const QString& path)
{
    if (!QFileInfo::exists(path))
        return false;
    QLockFile lock(path);
    if (!lock.tryLock(0))
        return false;
    lock.unlock();
    return true;
}

int removeNamedFiles(const QString& notePath)
{
    QFile note(notePath);
    if (!note.open(QIODevice::ReadOnly | QIODevice::Text))
        return 0;
    int removed = 0;
    QTextStream in(&note);
    in.setCodec("UTF-8");
    // Must be consumed here, or it would be taken for a tagged line.
    in.readLine(); // the writer's process id
    while (!in.atEnd()) {
        const QString line = in.readLine();
        // sizeof counts the terminating null, hence the minus 1: 5 characters are cut. Both tags
        // have that length, so one cut serves both; a tag of another length would need its own.
        const QString path = line.mid(int(sizeof kSideTag) - 1);
        if (line.startsWith(QLatin1String(kSideTag)) && isSideFileName(path) && QFile::remove(path))
            ++removed;
        else if (line.startsWith(QLatin1String(kLockTag)) && isLockFileName(path) && removeStaleLock(path))
            ++removed;
    }
    return removed;
}

} // namespace

ExportJournal::~ExportJournal()
{
    clear();
}

QString ExportJournal::folder()
{
    return StoragePath::instance()->appDataPath() + QStringLiteral("exports");
}

void ExportJournal::record(const QStringList& sideFiles, const QStringList& lockFiles)
{
    const QString dir = folder();
    if (!QDir().mkpath(dir))
        return;
    // The name is chosen once and kept until clear(), so a second call overwrites the same note.
    if (m_path.isEmpty()) {
        m_path = QStringLiteral("%1/%2-%3.txt")
                     .arg(dir)
                     .arg(QCoreApplication::applicationPid())
                     .arg(g_serial.fetchAndAddRelaxed(1));
    }
    // The content replaces the old note only at commit(), so a failed write leaves no half-written
    // list behind.
    QSaveFile note(m_path);
    if (!note.open(QIODevice::WriteOnly | QIODevice::Text))
        return;
    QTextStream out(&note);
    out.setCodec("UTF-8");
    out << QCoreApplication::applicationPid() << '\n';
    for (const QString& file : sideFiles)
        out << kSideTag << file << '\n';
    for (const QString& file : lockFiles)
        out << kLockTag << file << '\n';
    out.flush();
    note.commit();
}

void ExportJournal::clear()
{
    if (m_path.isEmpty())
        return;
    QFile::remove(m_path);
    m_path.clear();
}

int ExportJournal::removeLeftovers()
{
    const QDir dir(folder());
    int removed = 0;
    for (const QFileInfo& entry : dir.entryInfoList({QStringLiteral("*.txt")}, QDir::Files)) {
        // 4321-0.txt gives 4321. A name without a leading number gives 0, which counts as not
        // running.
        const qint64 pid = entry.fileName().section(QLatin1Char('-'), 0, 0).toLongLong();
        if (isRunningProgram(pid))
            continue;
        removed += removeNamedFiles(entry.absoluteFilePath());
        QFile::remove(entry.absoluteFilePath());
    }
    return removed;
}
