/*
 * Decides which answers to cut-out requests still count. Local ids are kept per image under its
 * base name: abandonLocal opens the record that appendLocalId and acceptLocalResult then work on.
 * Web requests are kept under their full path, one entry each. The public functions lock m_lock
 * themselves and do not call one another, because a plain QMutex would deadlock on a second lock
 * by the same thread.
 */
#include "backends/cutoutrequestbook.h"

#include "backends/cpublicapi.h"

#include <QFileInfo>
#include <QMutexLocker>

namespace {

bool isLocalJobId(int id)
{
    return id >= 2 && id <= 946656000;
}

} // namespace

QString CutoutRequestBook::imageKey(const QString& path)
{
    // Folder and last suffix drop out, so "/a/cat.png" and "/b/cat.jpg" share the key "cat".
    return QFileInfo(path).completeBaseName();
}

void CutoutRequestBook::setWorkFile(const QString& path)
{
    QMutexLocker lock(&m_lock);
    m_workKey = imageKey(path);
}

void CutoutRequestBook::forgetImage(const QString& path)
{
    QMutexLocker lock(&m_lock);
    m_localIds.remove(imageKey(path));
}

void CutoutRequestBook::appendLocalId(int id)
{
    if (id < 1 || id > 946656000)
        return;
    QMutexLocker lock(&m_lock);
    // Every record goes stale first, then only the work file's is revived. Without a record for it
    // the id is not kept, as only abandonLocal creates one.
    for (CallbackIdRecord& record : m_localIds)
        record.stale = true;
    auto found = m_localIds.find(m_workKey);
    if (found != m_localIds.end()) {
        found->stale = false;
        found->ids.append(id);
    }
}

bool CutoutRequestBook::abandonLocal(const QString& path, int current, int lastAccepted)
{
    // Equal ids mean the current request was answered already: a local job then leaves nothing to
    // abandon, while an id outside the local range still gives true.
    if (current == lastAccepted)
        return !isLocalJobId(current);
    if (!isLocalJobId(current))
        return true;
    QMutexLocker lock(&m_lock);
    // The lookup creates a missing record. firstId keeps the id that opened it, which
    // acceptLocalResult compares with the result's id.
    CallbackIdRecord& record = m_localIds[imageKey(path)];
    if (record.ids.isEmpty() && record.firstId < 0)
        record.firstId = current;
    if (!record.ids.contains(current))
        record.ids.append(current);
    record.stale = true;
    return true;
}

bool CutoutRequestBook::acceptLocalResult(int callbackId, const QString& resultFile, int current)
{
    // The local engine names its result after the work file: "<base>_...".
    const QString key = QFileInfo(resultFile).fileName().section(QLatin1Char('_'), 0, 0);
    QMutexLocker lock(&m_lock);
    auto found = m_localIds.find(key);
    // Only a recorded id can be refused; a result without a record counts.
    if (found == m_localIds.end() || !found->ids.contains(callbackId))
        return true;
    found->ids.removeAll(callbackId);
    // Copied out because erase invalidates the iterator. Example: job 5 was abandoned and its
    // result arrives while 7 is current; first is 5 but stale is true, so it is refused.
    const int first = found->firstId;
    const bool stale = found->stale;
    if (found->ids.isEmpty() || first == callbackId)
        m_localIds.erase(found);
    // A result carrying the current request's id always counts.
    return (first == callbackId && !stale) || callbackId == current;
}

void CutoutRequestBook::addWebRequest(const QString& path, CPublicApi* client)
{
    QMutexLocker lock(&m_lock);
    // Replaces an earlier entry for the same path; without a client the id is -1.
    m_webRequests.insert(path, WebRequestEntry {client ? client->requestId() : -1, QPointer<CPublicApi>(client)});
}

bool CutoutRequestBook::isWebRequest(const QString& path, int id) const
{
    QMutexLocker lock(&m_lock);
    const auto found = m_webRequests.constFind(path);
    return found != m_webRequests.constEnd() && found->id == id;
}

QPointer<CPublicApi> CutoutRequestBook::takeWebRequest(const QString& path)
{
    QMutexLocker lock(&m_lock);
    // An unknown path yields a default entry, so the caller gets a null pointer.
    return m_webRequests.take(path).client;
}

QList<QPointer<CPublicApi>> CutoutRequestBook::takeAllWebRequests()
{
    QMutexLocker lock(&m_lock);
    QList<QPointer<CPublicApi>> clients;
    for (const WebRequestEntry& entry : qAsConst(m_webRequests))
        clients.append(entry.client);
    m_webRequests.clear();
    return clients;
}

void CutoutRequestBook::finishWebRequest(const QString& path, int id)
{
    QMutexLocker lock(&m_lock);
    const auto found = m_webRequests.find(path);
    // A late answer of a replaced request carries another id and must not drop the newer entry.
    if (found != m_webRequests.end() && found->id == id)
        m_webRequests.erase(found);
}

CutoutRequestBook::KeyWait CutoutRequestBook::keyWait() const
{
    QMutexLocker lock(&m_lock);
    return m_keyWait;
}

void CutoutRequestBook::setKeyWait(const KeyWait& wait)
{
    QMutexLocker lock(&m_lock);
    m_keyWait = wait;
}

void CutoutRequestBook::clear()
{
    QMutexLocker lock(&m_lock);
    m_localIds.clear();
    m_webRequests.clear();
    m_keyWait = KeyWait();
}
