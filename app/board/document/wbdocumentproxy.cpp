/*
 * Stores a document's metadata and tracks whether it has changed. Setters compare with the stored
 * value first, so repeating a value neither marks the document modified nor sends a signal. A
 * change of "UpdatedAt" is also announced through the shared WbDocumentManager.
 */
#include "board/document/wbdocumentproxy.h"

#include "board/document/wbdocumentmanager.h"

#include <QDateTime>
#include <QLocale>
#include <QUuid>

namespace {
const QSize kDefaultDocumentSize(800, 600);
}

WbDocumentProxy::WbDocumentProxy()
    : QObject(nullptr)
{
    // Direct inserts bypass setMetaData(), so a new document starts out unmodified.
    m_metaData.insert(QStringLiteral("Subject"), QString());
    m_metaData.insert(QStringLiteral("Lesson"),
                      QLocale::system().toString(QDateTime::currentDateTime(), QLocale::ShortFormat));
    m_metaData.insert(QStringLiteral("ID"), newDocumentId());
    setDefaultDocumentSize(kDefaultDocumentSize);
}

QString WbDocumentProxy::newDocumentId()
{
    QString id = QUuid::createUuid().toString();
    // QUuid writes its text in braces, which the id leaves out.
    id.remove(QLatin1Char('{')).remove(QLatin1Char('}'));
    return QStringLiteral("Qel/") + id;
}

QString WbDocumentProxy::utcTimestamp()
{
    return QDateTime::currentDateTimeUtc().toString(Qt::ISODate);
}

QVariant WbDocumentProxy::metaData(const QString& key) const
{
    return m_metaData.value(key, QVariant(QString()));
}

void WbDocumentProxy::setMetaData(const QString& key, const QVariant& value)
{
    const auto it = m_metaData.constFind(key);
    if (it != m_metaData.constEnd() && it.value() == value)
        return;
    m_modified = true;
    m_metaData.insert(key, value);
    if (key == QLatin1String("UpdatedAt"))
        emit WbDocumentManager::instance()->documentUpdated(this);
}

void WbDocumentProxy::setPersistencePath(const QString& path)
{
    if (path == m_persistencePath)
        return;
    m_persistencePath = path;
    m_modified = true;
}

int WbDocumentProxy::incPageCount()
{
    // A zero or negative count restarts at 1, so the first page added gives a count of one.
    m_pageCount = m_pageCount <= 0 ? 1 : m_pageCount + 1;
    return m_pageCount;
}

void WbDocumentProxy::setDefaultDocumentSize(const QSize& size)
{
    if (size == kDefaultDocumentSize)
        return;
    setMetaData(QStringLiteral("Size"), size);
    m_modified = true;
}
