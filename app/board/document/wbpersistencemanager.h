/*
 * Declares the single manager that builds documents, adds scenes to them and reports both by
 * signal. Its constructor is private, so instance() is the way to reach it.
 */
#ifndef WBPERSISTENCEMANAGER_H
#define WBPERSISTENCEMANAGER_H

#include <QFutureWatcher>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QStringList>

class WbBoardController;
class WbDocumentProxy;
class WbGraphicsScene;

// Creates board documents and their page scenes. Nothing is written to
// disk: documents live in memory for as long as their board.
class WbPersistenceManager : public QObject
{
    Q_OBJECT
public:
    static WbPersistenceManager* instance();

    // New scenes get this pointer in their constructor, so it should be set before documents are
    // created. The manager does not own the controller.
    void setBoardController(WbBoardController* board) { m_board = board; }
    WbBoardController* boardController() const { return m_board; }
    WbDocumentProxy* createDocument(const QString& subject = QString(),
                                    const QString& lesson = QString());
    WbGraphicsScene* createDocumentSceneAt(WbDocumentProxy* document, int index);
    // Unless keepSelection is true, the scene's items are deselected first.
    void persistDocumentScene(WbDocumentProxy* document, WbGraphicsScene* scene, int index,
                              bool keepSelection = false);
    WbGraphicsScene* loadDocumentScene(WbDocumentProxy* document, int index);
    void deleteDocument(WbDocumentProxy* document);
    void deleteAllDocuments();

signals:
    void proxyListChanged();
    void documentCreated(WbDocumentProxy* pDocumentProxy);
    void documentMetadataChanged(WbDocumentProxy* pDocumentProxy);
    void documentWillBeDeleted(WbDocumentProxy* pDocumentProxy);
    void documentSceneCreated(WbDocumentProxy* pDocumentProxy, int pIndex);

private slots:
    void documentRepositoryChanged(const QString& path);

private:
    WbPersistenceManager();
    void scanRepository();

    QString m_documentType = QStringLiteral("model");
    QStringList m_documentSubFolders{QStringLiteral("images"), QStringLiteral("objects"),
                                     QStringLiteral("files")};
    QMutex m_mutex;
    // Must stay declared before m_foldersIndexPath, whose initialiser reads it. Members are
    // initialised in declaration order, so swapping them would read an unconstructed string.
    QString m_repositoryPath;
    QString m_foldersIndexPath;
    QFutureWatcher<WbDocumentProxy*> m_watcher;
    // Guarded, so it turns null when the scene is deleted elsewhere.
    QPointer<WbGraphicsScene> m_lastCreatedScene;
    WbBoardController* m_board = nullptr;
};

#endif // WBPERSISTENCEMANAGER_H
