#ifndef ERASER_REMOVEIMAGEMARKOBJECT_H
#define ERASER_REMOVEIMAGEMARKOBJECT_H

#include "eraser/eraserequest.h"

#include <QFuture>
#include <QImage>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSize>

#include <memory>

class CPublicApi;
class SparePicture;

// The erase worker, living on its board's thread: encodes the request,
// sends it to the chosen inpainting client and passes the result back,
// decoded and scaled for the screen. The encoded picture is kept while the
// board shows it, so an erase encodes only what changed.
class RemoveImageMarkObject : public QObject
{
    Q_OBJECT
public:
    RemoveImageMarkObject() = default;
    ~RemoveImageMarkObject() override;

    // An answer decoded off the worker's thread, with its bytes as they came.
    struct DecodedAnswer
    {
        QByteArray bytes;
        QImage image;
    };

signals:
    void sCallbackId(int callbackId);
    void sSaveRemoveMarkFileSuccess(QString filePath);
    void sSaveRemoveMarkFileFailed(QString filePath);
    // A Bria rate limit without the limit flag: fresh keys are needed.
    void sNeedProviderKeys(int errorCode);
    // result is the decoded answer (null on failure or when it cannot be
    // read); shown is result at the request's shown size.
    void sEraseResult(int callbackId, int errorCode, QString resultImgfile, QImage result, QImage shown);

public slots:
    void onRemoveMark(EraseRequest request);
    // Encodes a newly shown picture ahead of its first erase; pngFile, when
    // set, holds exactly its pixels and is sent as it is.
    void onPrepareSource(QImage image, QString pngFile, qint64 pngFileSize);
    void onSaveRemoveMarkFile(QImage image, QString filePath);
    // Aborts every request in flight; nothing more is reported for them.
    void cancel();

private:
    void onAnswerArrived(QByteArray bytes);
    // Forgets the answer of an earlier request and makes sure memory for the
    // answer about this picture is on its way.
    void prepareForAnswer(const QImage& picture);
    // Memory for an answer about this picture, made on the pool unless the
    // spare in hand already fits.
    void makeSpare(const QImage& picture);
    void onEraserResult(int errorCode, QString resultImgfile, QString errorInfo, QString srcImgfile, int callbackid);
    QString sourceText(const QImage& image, const QString& pngFile, qint64 pngFileSize);
    void reportResult(int callbackId, const QString& resultImgfile);

    // The Base64 PNG of the picture with this cache key.
    struct EncodedPicture
    {
        qint64 key = 0;
        QString text;
    };
    EncodedPicture m_encoded;
    QSize m_shownSize;
    // The memory the next answer is decoded into, made while the picture is
    // marked (or, failing that, while the service works).
    std::shared_ptr<SparePicture> m_spare;
    QFuture<void> m_spareMade;
    QSize m_spareSize;
    QImage::Format m_spareFormat = QImage::Format_Invalid;
    // The answer of the client in m_answerClient, decoding on the pool when
    // m_decodingAhead is set.
    QFuture<DecodedAnswer> m_answer;
    QObject* m_answerClient = nullptr;
    QByteArray m_answerBytes;
    bool m_decodingAhead = false;

    // A newer erase does not stop an older one: its late result is ignored by id.
    QList<QPointer<CPublicApi>> m_clients;
    bool m_briaLimit = false;
    bool m_keysRefreshed = false;
};

#endif // ERASER_REMOVEIMAGEMARKOBJECT_H
