#ifndef CUTOUTREQUESTBOOK_H
#define CUTOUTREQUESTBOOK_H

#include <QList>
#include <QMap>
#include <QMutex>
#include <QPointer>
#include <QString>

class CPublicApi;

// Local request ids issued for one image.
struct CallbackIdRecord {
    QList<int> ids;
    bool stale = false;
    int firstId = -1;
};

// A web request waiting for its result: its id and its client. The id says
// whether a result is this request's answer, however soon the client is gone.
struct WebRequestEntry {
    int id = -1;
    QPointer<CPublicApi> client;
};

// What the cut-out working page knows of its requests in flight: the file
// they process, the local ids of each image, the web requests by path and the
// wait for fresh provider keys. The cut-out worker's thread writes it through
// the page; every member function takes the book's own lock, so no caller
// holds another lock while it runs.
class CutoutRequestBook
{
public:
    // The work file the next local requests belong to.
    void setWorkFile(const QString& path);
    // Forgets the local requests recorded for path's image.
    void forgetImage(const QString& path);
    // Records a local request id for the current work file; earlier images' ids go stale.
    void appendLocalId(int id);
    // Marks the current local job (current) of path's image abandoned;
    // false when no job can be abandoned (lastAccepted already answered it).
    bool abandonLocal(const QString& path, int current, int lastAccepted);
    // Whether a local result (its id and file) still counts; its record goes
    // once it is answered.
    bool acceptLocalResult(int callbackId, const QString& resultFile, int current);

    void addWebRequest(const QString& path, CPublicApi* client);
    // True when path's registered web request carries id.
    bool isWebRequest(const QString& path, int id) const;
    // The client of path's web request, taken out of the book.
    QPointer<CPublicApi> takeWebRequest(const QString& path);
    // Every web client, taken out of the book.
    QList<QPointer<CPublicApi>> takeAllWebRequests();
    // Drops path's entry once the request with id has answered.
    void finishWebRequest(const QString& path, int id);

    // The wait for provider keys after a 429 or 401.
    struct KeyWait {
        bool waiting = false;
        bool refetchedAfter401 = false;
        int id = -1;
        QString source;
        QString info;
    };
    KeyWait keyWait() const;
    void setKeyWait(const KeyWait& wait);

    void clear();

private:
    static QString imageKey(const QString& path);

    mutable QMutex m_lock;
    QString m_workKey;
    QMap<QString, CallbackIdRecord> m_localIds;
    QMap<QString, WebRequestEntry> m_webRequests;
    KeyWait m_keyWait;
};

#endif // CUTOUTREQUESTBOOK_H
