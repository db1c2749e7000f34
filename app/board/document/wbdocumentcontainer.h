#ifndef WBDOCUMENTCONTAINER_H
#define WBDOCUMENTCONTAINER_H

#include <QList>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QSharedPointer>

class WbDocumentProxy;

// Holds the current document of a board and its page thumbnails. The
// container owns the document it is given: it goes with the container, or
// when another one replaces it.
class WbDocumentContainer : public QObject
{
    Q_OBJECT
public:
    explicit WbDocumentContainer(QObject* parent = nullptr);
    ~WbDocumentContainer() override;

    WbDocumentProxy* selectedDocument() const;
    void setDocument(WbDocumentProxy* document, bool forceReload = false);
    virtual void reloadThumbnails();
    static QPixmap pageThumbnail(WbDocumentProxy* document, int page);
    static QString thumbnailFileName(int page);
    void insertThumbPage(int index);
    void updatePage(int index);
    void deletePages(const QList<int>& pages);
    int thumbnailCount() const { return m_thumbnails.size(); }
    QPixmap thumbnailAt(int index) const;

signals:
    void documentSet(WbDocumentProxy* document);
    void documentPageInserted(int index);
    void documentPageUpdated(int index);
    void documentPageRemoved(int index);
    void documentPageMoved(int from, int to);
    void documentThumbnailsUpdated(WbDocumentContainer* source);
    void initThumbnailsRequired(WbDocumentContainer* source);
    void addThumbnailRequired(WbDocumentContainer* source, int index);
    void removeThumbnailRequired(int index);
    void moveThumbnailRequired(int from, int to);
    void updateThumbnailsRequired();

protected:
    // Deletes the document now, for a subclass that must see it go before
    // its own members do.
    void deleteDocument();

private:
    // Guarded: the document manager may delete a document on its own.
    QPointer<WbDocumentProxy> m_currentDocument;
    QList<QSharedPointer<QPixmap>> m_thumbnails;
};

Q_DECLARE_METATYPE(WbDocumentContainer*)

#endif // WBDOCUMENTCONTAINER_H
