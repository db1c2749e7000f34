#include "shell/startup/singleinstance.h"

#include "platform/child_process.h"
#include "platform/file_lock.h"

#include <QDir>
#include <QSharedMemory>

#include <unistd.h>

const char kSingleInstanceKey[] = "Vantorix";
const char kAlreadyRunningMessage[] = "Vantorix is already running; its window has been brought to the front.";

QString single_instance_key(uint userId)
{
    return QLatin1String(kSingleInstanceKey) + QLatin1Char('-') + QString::number(userId);
}

QString single_instance_key()
{
    return single_instance_key(::getuid());
}

namespace {

// The block's system key comes from its key file's inode, cut to 16 bits,
// so blocks of different keys can meet. Who runs is therefore decided by a
// lock on a file named after the key; the block is only the bell, under the
// first of these keys that is free.
constexpr int kBlockKeyTries = 8;

// Held for as long as the block lives: deleting the block lets the next
// instance start.
class InstanceLock : public QObject
{
public:
    InstanceLock(QSharedMemory *block, const QString &key) : QObject(block), m_key(key) {}

    platform::FileLock::Result take() { return m_lock.take(path(m_key)); }
    bool setBlockKey(const QString &key) { return m_lock.setText(key.toUtf8()); }
    QString errorString() const { return m_lock.errorString(); }
    bool anotherRuns() const { return m_anotherRuns; }
    void setAnotherRuns() { m_anotherRuns = true; }

    static QString path(const QString &key) { return QDir::temp().filePath(key + QStringLiteral(".lock")); }

private:
    QString m_key;
    platform::FileLock m_lock;
    bool m_anotherRuns = false;
};

InstanceLock *lockOf(const QSharedMemory *memory)
{
    return memory ? memory->findChild<InstanceLock *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

bool createAndMark(QSharedMemory *memory)
{
    if (!memory->create(1, QSharedMemory::ReadWrite))
        return false;
    platform::keep_from_children(memory->data(), size_t(memory->size()));
    memory->lock();
    *static_cast<char *>(memory->data()) = kInstanceAnswered;
    memory->unlock();
    return true;
}

// A block under this key is either left over from an instance that died
// (detaching the last attachment removes it) or another user's or folder's
// whose system key happens to be ours (left alone).
bool createUnderKey(QSharedMemory *memory, const QString &key)
{
    memory->setKey(key);
    if (createAndMark(memory))
        return true;
    if (memory->error() != QSharedMemory::AlreadyExists)
        return false;
    if (memory->attach(QSharedMemory::ReadOnly))
        memory->detach();
    return createAndMark(memory);
}

// Asks the instance that holds the lock to come to the front.
void ringRunningInstance(QSharedMemory *memory, const QString &key)
{
    const QString blockKey = QString::fromUtf8(platform::FileLock::text(InstanceLock::path(key)));
    if (blockKey.isEmpty())
        return; // still starting: it shows by itself
    memory->setKey(blockKey);
    if (!memory->attach(QSharedMemory::ReadWrite))
        return;
    memory->lock();
    *static_cast<char *>(memory->data()) = kInstanceAsked;
    memory->unlock();
    memory->detach();
}

} // namespace

bool check_single_instance(QSharedMemory *&memory)
{
    if (!memory)
        return false;
    const QString key = memory->key();
    delete lockOf(memory);
    auto *lock = new InstanceLock(memory, key);
    switch (lock->take()) {
    case platform::FileLock::Failed:
        return false;
    case platform::FileLock::HeldElsewhere:
        lock->setAnotherRuns();
        ringRunningInstance(memory, key);
        return false;
    case platform::FileLock::Taken:
        break;
    }
    for (int attempt = 0; attempt < kBlockKeyTries; ++attempt) {
        const QString blockKey = attempt == 0 ? key : key + QLatin1Char('-') + QString::number(attempt + 1);
        if (createUnderKey(memory, blockKey)) {
            // Without it a later start cannot ring: this one still runs.
            lock->setBlockKey(blockKey);
            return true;
        }
    }
    return false;
}

QString single_instance_failure(const QSharedMemory *memory)
{
    if (!memory)
        return QStringLiteral("Vantorix cannot start: no single-instance block.");
    const InstanceLock *lock = lockOf(memory);
    if (lock && lock->anotherRuns())
        return {};
    const QString why = lock && !lock->errorString().isEmpty() ? lock->errorString() : memory->errorString();
    return QStringLiteral("Vantorix cannot start: its single-instance block could not be made in the temporary "
                          "folder %1 (%2).")
        .arg(QDir::toNativeSeparators(QDir::tempPath()), why);
}
