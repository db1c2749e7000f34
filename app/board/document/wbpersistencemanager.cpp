/*
 * Builds documents with a first page and keeps their scenes in memory. createDocument() fills in
 * the metadata, then createDocumentSceneAt() makes the scene, raises the page count, marks the
 * scene clean and announces it. The repository folder is scanned once, when the single instance is
 * constructed.
 */
#include "board/document/wbpersistencemanager.h"

#include "board/document/wbdocumentproxy.h"
#include "board/scene/wbgraphicsscene.h"


#include <QDir>
#include <QStandardPaths>
#include <QFileInfo>
#include <QtConcurrent>

namespace {
WbDocumentProxy* documentFromFolder(const QString& folder)
{
    Q_UNUSED(folder)
    return nullptr;
}
}

WbPersistenceManager* WbPersistenceManager::instance()
{
    static WbPersistenceManager manager;
    return &manager;
}

WbPersistenceManager::WbPersistenceManager()
    : QObject(nullptr)
    , m_foldersIndexPath(m_repositoryPath + QStringLiteral("/folders.xml"))
{
    scanRepository();
}

void WbPersistenceManager::scanRepository()
{
    // Documents are never stored on disk here, so every folder maps to none.
    // Without a repository path the data folder is listed: the current
    // folder is the user's, wherever the program was started.
    QDir repository(m_repositoryPath.isEmpty()
                        ? QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)
                        : m_repositoryPath);
    // QDir::Time puts the newest first, so Reversed lists the oldest folder first.
    const QStringList folders = repository.entryList(
        QDir::Dirs | QDir::NoDotAndDotDot, QDir::Time | QDir::Reversed);
    m_watcher.setFuture(QtConcurrent::mapped(folders, &documentFromFolder));
    // The mapping runs on pool threads; waiting here means it has finished before the signal goes
    // out.
    m_watcher.waitForFinished();
    const bool hasIndex = QFileInfo::exists(m_foldersIndexPath);
    Q_UNUSED(hasIndex)
    emit proxyListChanged();
}

// Empty arguments leave the defaults set by the WbDocumentProxy constructor. The new document has
// no parent, so the caller must give it an owner, as WbDocumentContainer::setDocument() does.
WbDocumentProxy* WbPersistenceManager::createDocument(const QString& subject, const QString& lesson)
{
    auto* document = new WbDocumentProxy();
    if (!subject.isEmpty())
        document->setMetaData(QStringLiteral("Subject"), subject);
    if (!lesson.isEmpty())
        document->setMetaData(QStringLiteral("Lesson"), lesson);
    const QString now = WbDocumentProxy::utcTimestamp();
    // This entry triggers documentUpdated(), so its listeners see the document before it has a
    // page.
    document->setMetaData(QStringLiteral("UpdatedAt"), now);
    document->setMetaData(QStringLiteral("date"), now);
    createDocumentSceneAt(document, 0);
    emit proxyListChanged();
    return document;
}

WbGraphicsScene* WbPersistenceManager::createDocumentSceneAt(WbDocumentProxy* document, int index)
{
    auto* scene = new WbGraphicsScene(document, false, m_board);
    scene->setBackground(false, ZpPageBackgroundPlain);
    scene->setBackgroundGridSize(24);
    // Counted before documentSceneCreated() is emitted, so that listeners read a page count which
    // includes this page.
    if (document)
        document->incPageCount();
    persistDocumentScene(document, scene, index, false);
    m_lastCreatedScene = scene;
    emit documentSceneCreated(document, index);
    return scene;
}

void WbPersistenceManager::persistDocumentScene(WbDocumentProxy* document, WbGraphicsScene* scene,
                                                int index, bool keepSelection)
{
    Q_UNUSED(index)
    if (!scene)
        return;
    if (!keepSelection)
        scene->deselectAllItems();
    if (document && !document->persistencePath().isEmpty())
        QDir().mkpath(document->persistencePath());
    // Pages are kept in memory only; persisting just marks them clean.
    if (scene->isModified())
        scene->setModified(false);
}

WbGraphicsScene* WbPersistenceManager::loadDocumentScene(WbDocumentProxy* document, int index)
{
    Q_UNUSED(document)
    Q_UNUSED(index)
    return m_lastCreatedScene;
}

void WbPersistenceManager::deleteDocument(WbDocumentProxy* document)
{
    // Listeners are told first, and deleteLater() postpones the deletion to the event loop, so
    // directly connected slots can still use the document.
    emit documentWillBeDeleted(document);
    if (document)
        document->deleteLater();
}

void WbPersistenceManager::deleteAllDocuments() {}

void WbPersistenceManager::documentRepositoryChanged(const QString& path)
{
    Q_UNUSED(path)
}
