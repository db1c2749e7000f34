/*
 * Checks how documents keep their metadata, page count, scene and thumbnails, and which object
 * deletes which. A document proxy holds the metadata and reports real changes through the document
 * manager; the persistence manager creates documents together with a scene, and a container takes
 * over the document it is given. Both managers are shared instances that outlast a single test,
 * while proxies and containers are made anew in each one. A document from createDocument is
 * deleted by the test itself, and one handed to a container is not.
 */
#include "board/document/wbdocumentcontainer.h"
#include "board/document/wbdocumentmanager.h"
#include "board/document/wbdocumentproxy.h"
#include "board/document/wbpersistencemanager.h"
#include "board/scene/wbgraphicsscene.h"

#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

class TstBoardDocuments : public QObject
{
    Q_OBJECT
private slots:
    void newDocumentMetadata();
    void setMetaDataEqualValue();
    void absentKeyIsEmptyString();
    void defaultDocumentSize();
    void incPageCount();
    void sceneOfDocument();
    void deletePages();
    void thumbnailFileNames();
    void pageThumbnails();
    void setDocumentForceReload();
    void replacingDocumentDeletesPrevious();
    void documentGoesWithItsContainer();
};

void TstBoardDocuments::newDocumentMetadata()
{
    WbDocumentProxy* document = WbPersistenceManager::instance()->createDocument();
    const auto meta = document->metaDatas();
    QVERIFY(meta.contains(QStringLiteral("Subject")));
    // The key has to exist with an empty value, which differs from a missing key even though both
    // read as empty text.
    QCOMPARE(meta.value(QStringLiteral("Subject")), QVariant(QString()));
    QVERIFY(!meta.value(QStringLiteral("Lesson")).toString().isEmpty());
    const QString id = meta.value(QStringLiteral("ID")).toString();
    QVERIFY(id.startsWith(QStringLiteral("Qel/")));
    // Four characters for "Qel/" and 36 for a UUID with its hyphens but without braces; with
    // braces it would be 38.
    QCOMPARE(id.size(), 4 + 36);
    QVERIFY(!id.contains(QLatin1Char('{')) && !id.contains(QLatin1Char('}')));
    const QString updated = meta.value(QStringLiteral("UpdatedAt")).toString();
    QVERIFY(updated.endsWith(QLatin1Char('Z')));
    // endsWith alone would also accept a suffix that was added twice.
    QCOMPARE(updated.count(QLatin1Char('Z')), 1);
    QCOMPARE(meta.value(QStringLiteral("date")).toString(), updated);
    QVERIFY(QDateTime::fromString(updated, Qt::ISODate).isValid());
    QVERIFY(!meta.contains(QStringLiteral("Size")));
    QCOMPARE(document->pageCount(), 1);
    // No container took this document, so the test owns it.
    delete document;
}

void TstBoardDocuments::setMetaDataEqualValue()
{
    WbDocumentProxy document;
    // The spy listens to the shared manager, so it counts updates for every document, not just
    // this one.
    QSignalSpy updated(WbDocumentManager::instance(), &WbDocumentManager::documentUpdated);
    // Subject already reads as empty here, so writing an empty string is no change and must not
    // mark the document modified.
    document.setMetaData(QStringLiteral("Subject"), QString());
    QVERIFY(!document.isModified());
    document.setMetaData(QStringLiteral("UpdatedAt"), QStringLiteral("2026-01-01T00:00:00Z"));
    QVERIFY(document.isModified());
    QCOMPARE(updated.count(), 1);
    // Writing the stored value again must be silent: the count stays at 1.
    document.setMetaData(QStringLiteral("UpdatedAt"), QStringLiteral("2026-01-01T00:00:00Z"));
    QCOMPARE(updated.count(), 1);
}

void TstBoardDocuments::absentKeyIsEmptyString()
{
    WbDocumentProxy document;
    const QVariant value = document.metaData(QStringLiteral("nothing"));
    // An invalid QVariant would also turn into an empty string, so only the type shows that a real
    // string comes back.
    QCOMPARE(value.type(), QVariant::String);
    QVERIFY(value.toString().isEmpty());
}

void TstBoardDocuments::defaultDocumentSize()
{
    WbDocumentProxy document;
    // 800 x 600 counts as the size already in force: nothing is stored and the document stays
    // unmodified. Only a different size creates the Size entry.
    document.setDefaultDocumentSize(QSize(800, 600));
    QVERIFY(!document.metaDatas().contains(QStringLiteral("Size")));
    QVERIFY(!document.isModified());
    document.setDefaultDocumentSize(QSize(1024, 768));
    QCOMPARE(document.metaData(QStringLiteral("Size")).toSize(), QSize(1024, 768));
    QVERIFY(document.isModified());
}

void TstBoardDocuments::incPageCount()
{
    WbDocumentProxy document;
    QCOMPARE(document.incPageCount(), 1);
    QCOMPARE(document.incPageCount(), 2);
    // A negative count is treated as zero: the next increment gives 1, where plain arithmetic
    // would give -3.
    document.setPageCount(-4);
    QCOMPARE(document.incPageCount(), 1);
}

void TstBoardDocuments::sceneOfDocument()
{
    WbPersistenceManager* manager = WbPersistenceManager::instance();
    QSignalSpy created(manager, &WbPersistenceManager::documentSceneCreated);
    WbDocumentProxy* document = manager->createDocument(QStringLiteral("s"), QStringLiteral("l"));
    QCOMPARE(created.count(), 1);
    QCOMPARE(document->metaData(QStringLiteral("Subject")).toString(), QStringLiteral("s"));
    WbGraphicsScene* scene = manager->loadDocumentScene(document, 0);
    QVERIFY(scene);
    // Being the scene's QObject parent, the document deletes the scene along with itself, as the
    // guard below confirms.
    QCOMPARE(scene->parent(), document);
    // With no document given, the manager returns the scene it already holds, whatever the index:
    // 5 is no page of this document.
    QCOMPARE(manager->loadDocumentScene(nullptr, 5), scene);
    QVERIFY(!scene->isModified());
    QCOMPARE(scene->pageBackground(), ZpPageBackgroundPlain);
    QVERIFY(!scene->isDarkBackground());
    QPointer<WbGraphicsScene> guard(scene);
    delete document;
    QVERIFY(guard.isNull());
    // The manager must have let go of the deleted scene, or it would return a dangling pointer
    // here.
    QVERIFY(!manager->loadDocumentScene(nullptr, 0));
}

void TstBoardDocuments::deletePages()
{
    WbDocumentContainer container;
    container.setDocument(new WbDocumentProxy());
    for (int i = 0; i < 3; ++i)
        container.insertThumbPage(i);
    QCOMPARE(container.thumbnailCount(), 3);
    QSignalSpy removed(&container, &WbDocumentContainer::documentPageRemoved);
    QSignalSpy removeThumb(&container, &WbDocumentContainer::removeThumbnailRequired);
    // Page numbers refer to the state before the call, but each signal carries the index at the
    // moment of removal. Once page 1 is gone, old page 2 sits at index 1, so both signals say 1.
    container.deletePages({1, 2});
    QCOMPARE(container.thumbnailCount(), 1);
    QCOMPARE(removed.count(), 2);
    QCOMPARE(removed.at(0).first().toInt(), 1);
    QCOMPARE(removed.at(1).first().toInt(), 1);
    QCOMPARE(removeThumb.count(), 2);

    // Indexes past the end remove no thumbnail, yet a signal is still sent for each, taking the
    // count from 2 to 4.
    container.deletePages({5, 9});
    QCOMPARE(container.thumbnailCount(), 1);
    QCOMPARE(removed.count(), 4);
}

void TstBoardDocuments::thumbnailFileNames()
{
    // Numbers are padded to three digits, and longer ones are kept whole, so 1234 is not cut.
    QCOMPARE(WbDocumentContainer::thumbnailFileName(7), QStringLiteral("page007.thumbnail.jpg"));
    QCOMPARE(WbDocumentContainer::thumbnailFileName(1234), QStringLiteral("page1234.thumbnail.jpg"));
}

void TstBoardDocuments::pageThumbnails()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QVERIFY(image.save(dir.filePath(QStringLiteral("page007.thumbnail.jpg"))));
    WbDocumentProxy document;
    document.setPersistencePath(dir.path());
    // Only the size is compared, because JPEG does not keep exact colours.
    QCOMPARE(WbDocumentContainer::pageThumbnail(&document, 7).size(), QSize(8, 6));
    // A missing file and a null document both give a null image rather than an error.
    QVERIFY(WbDocumentContainer::pageThumbnail(&document, 1234).isNull());
    QVERIFY(WbDocumentContainer::pageThumbnail(nullptr, 7).isNull());
}

void TstBoardDocuments::setDocumentForceReload()
{
    WbDocumentContainer container;
    auto* document = new WbDocumentProxy();
    QPointer<WbDocumentProxy> guard(document);
    container.setDocument(document);
    container.insertThumbPage(0);
    QSignalSpy set(&container, &WbDocumentContainer::documentSet);
    // Setting the current document again without force does nothing, so documentSet is not sent.
    container.setDocument(document);
    QCOMPARE(set.count(), 0);
    // Forcing a reload sends documentSet and empties the thumbnail list, but must not delete the
    // document as replacing it with another would.
    container.setDocument(document, true);
    QCOMPARE(set.count(), 1);
    QVERIFY(!guard.isNull());
    QCOMPARE(container.thumbnailCount(), 0);
}

void TstBoardDocuments::replacingDocumentDeletesPrevious()
{
    WbDocumentContainer container;
    auto* first = new WbDocumentProxy();
    QPointer<WbDocumentProxy> guard(first);
    container.setDocument(first);
    // The container owns its document, so the first one is deleted when the second takes its
    // place.
    container.setDocument(new WbDocumentProxy());
    QVERIFY(guard.isNull());
}

void TstBoardDocuments::documentGoesWithItsContainer()
{
    QPointer<WbDocumentProxy> guard;
    {
        WbDocumentContainer container;
        auto* document = new WbDocumentProxy();
        guard = document;
        container.setDocument(document);
        QCOMPARE(container.selectedDocument(), document);
    }
    // The container was destroyed at the end of the inner block and took its document with it.
    QVERIFY(guard.isNull());
}

QTEST_MAIN(TstBoardDocuments)
#include "tst_board_documents.moc"
