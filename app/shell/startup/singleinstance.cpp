#include "shell/startup/singleinstance.h"

#include "platform/child_process.h"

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

} // namespace

bool check_single_instance(QSharedMemory *&memory)
{
    if (!memory)
        return false;
    if (createAndMark(memory))
        return true;
    if (!memory->attach(QSharedMemory::ReadWrite))
        return false;
    memory->lock();
    *static_cast<char *>(memory->data()) = kInstanceAsked;
    memory->unlock();
    // On Linux a block outlives a crashed owner. Detaching the last
    // attachment removes it, so a create that now succeeds means nobody was
    // running.
    memory->detach();
    return createAndMark(memory);
}

QString single_instance_failure(const QSharedMemory *memory)
{
    if (!memory)
        return QStringLiteral("Vantorix cannot start: no single-instance block.");
    if (memory->error() == QSharedMemory::AlreadyExists)
        return {};
    return QStringLiteral("Vantorix cannot start: its single-instance block could not be made in the temporary "
                          "folder %1 (%2).")
        .arg(QDir::toNativeSeparators(QDir::tempPath()), memory->errorString());
}
