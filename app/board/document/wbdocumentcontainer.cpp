/*
 * Keeps one current document and a list of page pixmaps, and reports changes by signal so that
 * views can follow. Replacing the document empties the list; reloadThumbnails() just announces
 * this, and pixmaps come in through insertThumbPage() and updatePage().
 */
#include "board/document/wbdocumentcontainer.h"

#include "board/document/wbdocumentproxy.h"

#include <QFileInfo>

WbDocumentContainer::WbDocumentContainer(QObject* parent)
    : QObject(parent)
{
    // Registration by name lets signals carry this pointer type through queued connections.
    qRegisterMetaType<WbDocumentContainer*>("WbDocumentContainer*");
}

WbDocumentContainer::~WbDocumentContainer() = default;

WbDocumentProxy* WbDocumentContainer::selectedDocument() const
{
    return m_currentDocument;
}

void WbDocumentContainer::setDocument(WbDocumentProxy* document, bool forceReload)
{
    if (document == m_currentDocument && !forceReload)
        return;
    // A forced reload of the same document must not delete it, hence the second test.
    if (m_currentDocument && m_currentDocument != document)
        deleteDocument();
    m_currentDocument = document;
    if (document)
        document->setParent(this);
    m_thumbnails.clear();
    reloadThumbnails();
    emit documentSet(document);
}

void WbDocumentContainer::deleteDocument()
{
    delete m_currentDocument.data();
    m_currentDocument = nullptr;
}

void WbDocumentContainer::reloadThumbnails()
{
    emit documentThumbnailsUpdated(this);
}

QString WbDocumentContainer::thumbnailFileName(int page)
{
    // Pads the number to three digits: page 7 gives "page007.thumbnail.jpg".
    return QStringLiteral("page%1.thumbnail.jpg").arg(page, 3, 10, QLatin1Char('0'));
}

QPixmap WbDocumentContainer::pageThumbnail(WbDocumentProxy* document, int page)
{
    if (!document)
        return QPixmap();
    const QString file = document->persistencePath() + QLatin1Char('/') + thumbnailFileName(page);
    if (!QFileInfo::exists(file))
        return QPixmap();
    return QPixmap(file);
}

void WbDocumentContainer::insertThumbPage(int index)
{
    auto thumb = QSharedPointer<QPixmap>::create(pageThumbnail(m_currentDocument, index));
    // An index beyond the end appends: with two entries, index 9 is stored at 2.
    const int at = qBound(0, index, m_thumbnails.size());
    m_thumbnails.insert(at, thumb);
    emit documentPageInserted(index);
    emit addThumbnailRequired(this, index);
}

void WbDocumentContainer::updatePage(int index)
{
    if (index < 0 || index >= m_thumbnails.size())
        return;
    m_thumbnails[index] = QSharedPointer<QPixmap>::create(pageThumbnail(m_currentDocument, index));
    emit documentPageUpdated(index);
}

void WbDocumentContainer::deletePages(const QList<int>& pages)
{
    for (int k = 0; k < pages.size(); ++k) {
        // Earlier removals shift later pages down by one each, so the pages must come in ascending
        // order. For 1 and 3, the second removal uses index 2.
        const int index = pages.at(k) - k;
        if (index >= 0 && index < m_thumbnails.size())
            m_thumbnails.removeAt(index);
        emit documentPageRemoved(index);
        emit removeThumbnailRequired(index);
    }
}

QPixmap WbDocumentContainer::thumbnailAt(int index) const
{
    if (index < 0 || index >= m_thumbnails.size() || !m_thumbnails.at(index))
        return QPixmap();
    return *m_thumbnails.at(index);
}
