#ifndef ERASER_REMOVEIMAGEMARKOBJECT_H
#define ERASER_REMOVEIMAGEMARKOBJECT_H

#include "eraser/eraserequest.h"

#include <QList>
#include <QObject>
#include <QPointer>

class CPublicApi;

// The erase worker, living on its board's thread: encodes the request,
// sends it to the chosen inpainting client and passes the result back.
class RemoveImageMarkObject : public QObject
{
    Q_OBJECT
public:
    RemoveImageMarkObject() = default;
    ~RemoveImageMarkObject() override;

signals:
    void sCallbackId(int callbackId);
    void sSaveRemoveMarkFileSuccess(QString filePath);
    void sSaveRemoveMarkFileFailed(QString filePath);
    // A Bria rate limit without the limit flag: fresh keys are needed.
    void sNeedProviderKeys(int errorCode);
    void sEraseResult(int callbackId, int errorCode, QString resultImgfile);

public slots:
    void onRemoveMark(EraseRequest request);
    void onSaveRemoveMarkFile(QImage image, QString filePath);
    // Aborts every request in flight; nothing more is reported for them.
    void cancel();

private:
    void onEraserResult(int errorCode, QString resultImgfile, QString errorInfo, QString srcImgfile, int callbackid);

    // A newer erase does not stop an older one: its late result is ignored by id.
    QList<QPointer<CPublicApi>> m_clients;
    bool m_briaLimit = false;
    bool m_keysRefreshed = false;
};

#endif // ERASER_REMOVEIMAGEMARKOBJECT_H
