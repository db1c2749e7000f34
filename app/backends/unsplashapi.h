#ifndef UNSPLASHAPI_H
#define UNSPLASHAPI_H

#include "backends/unsplashsearchparam.h"

#include <QAtomicInt>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include "http/httpreply.h"
struct PhotoData;

// The web photo search: sends the search, follows the service's paging
// through the "Link" header and keeps one PhotoData record per photo found.
// Runs on the GUI thread through the HTTP kit's process-wide instance.
class UnsplashApi : public QObject
{
    Q_OBJECT
public:
    // searchUrl: the service's "/search/photos" address.
    explicit UnsplashApi(const QString& searchUrl, QObject* parent = nullptr);

    void searchImages(const UnsplashSearchParam& param);
    // Asks for the next page when one is known; otherwise nothing.
    void nextPage();

    QStringList imageUrls() const { return m_imageUrls; }
    // The first record whose address occurs in downloadUrl gets file; null when none.
    PhotoData* setPhotoFile(const QString& downloadUrl, const QString& file);
    // Empties both lists; the records are not deleted (their holders own them).
    void clearResults();

    QList<PhotoData*> photos() const { return m_photos; }
    QString nextPageUrl() const { return m_nextPageUrl; }

    // What the background panel touches to cancel a search.
    bool isCancelled() const { return m_cancelled.loadAcquire() != 0; }
    void setCancelled(bool cancelled) { m_cancelled.storeRelease(cancelled ? 1 : 0); }
    HttpReply* pendingReply() const { return m_pendingReply; }
    void forgetPendingReply() { m_pendingReply = nullptr; }
    void clearImageUrls() { m_imageUrls.clear(); }
    // All of the above at once: the flag, the reply's connection, the reply, the addresses.
    void cancel();

    // The next-page address of an RFC 8288 "Link" value; empty without one.
    static QString nextLink(const QByteArray& linkHeader);

public slots:
    void onRequestFinished(HttpReply* reply);

signals:
    void sGetImageListResult(bool ret);

private:
    void send(const QUrl& url);
    void readResults(const QByteArray& body);

    QString m_searchUrl;
    QString m_nextPageUrl;
    QString m_accessKey;
    QList<PhotoData*> m_photos;
    QStringList m_imageUrls;
    QAtomicInt m_cancelled {0};
    QPointer<HttpReply> m_pendingReply;
};

#endif // UNSPLASHAPI_H
