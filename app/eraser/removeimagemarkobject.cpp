#include "eraser/removeimagemarkobject.h"

#include "analytics/ganalytics.h"
#include "backends/cbriaapi.h"
#include "backends/cselfbuildapi.h"
#include "eraser/eraseevents.h"
#include "shell/widgets/shell_utils.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QFuture>
#include <QtConcurrent>
#include <QVariantMap>

namespace {

// Base64 PNG at zlib level 1: a large photo encodes several times faster
// than at the default level, and the service decodes it just as well.
QString fastBase64Png(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG", 80))
        return QString();
    return QString::fromLatin1(bytes.toBase64());
}

// The picture's own PNG file when it is still the one loaded, else the
// picture encoded.
QString sourceBase64Png(const EraseRequest& request)
{
    if (!request.pngFile.isEmpty()) {
        QFile file(request.pngFile);
        if (file.open(QIODevice::ReadOnly)) {
            const QByteArray bytes = file.readAll();
            if (bytes.size() == request.pngFileSize)
                return QString::fromLatin1(bytes.toBase64());
        }
    }
    return fastBase64Png(request.image);
}

} // namespace

RemoveImageMarkObject::~RemoveImageMarkObject()
{
    cancel();
}

void RemoveImageMarkObject::cancel()
{
    // Deleting an unfinished client aborts its requests silently.
    const QList<QPointer<CPublicApi>> clients = m_clients;
    m_clients.clear();
    for (const QPointer<CPublicApi>& client : clients)
        delete client.data();
}

void RemoveImageMarkObject::onRemoveMark(EraseRequest request)
{
    // The mask encodes on the pool while this thread encodes the picture.
    QFuture<QString> maskText = QtConcurrent::run(fastBase64Png, request.mask);
    const QString source = sourceBase64Png(request);
    const QString mask = maskText.result();
    m_clients.removeAll(nullptr);
    CPublicApi* client = request.useSelfBuilt ? static_cast<CPublicApi*>(new CSelfBuildApi(request.inpaintUrl))
                                              : static_cast<CPublicApi*>(new CBriaApi(request.briaUrl));
    m_clients.append(client);
    m_briaLimit = request.briaLimit;
    m_keysRefreshed = request.keysRefreshed;
    const int id = client->createRequestId(source);
    client->setToken(request.briaToken);

    GAnalytics* ga = GAnalytics::instance();
    const QString resolution = EraseEvents::resolution(request.image.width(), request.image.height());
    if (!resolution.isEmpty())
        ga->sendEvent(resolution);
    ga->sendEvent(EraseEvents::fileSize(request.fileSize));

    // The id goes out first and the result is connected before the request
    // starts, so even an immediate answer is heard and arrives after its id.
    emit sCallbackId(id);
    connect(client, &CPublicApi::sClipImageEraserResult, this, &RemoveImageMarkObject::onEraserResult);
    QVariantMap params;
    params.insert(QStringLiteral("srcFileName"), source);
    params.insert(QStringLiteral("maskFileName"), mask);
    client->sendHttpEraser(params, QString());
}

void RemoveImageMarkObject::onEraserResult(int errorCode, QString resultImgfile, QString errorInfo,
                                           QString srcImgfile, int callbackid)
{
    Q_UNUSED(errorInfo)
    Q_UNUSED(srcImgfile)
    // A busy key (429) is fetched again until the backend says limit; a
    // refused one (401) once.
    const bool refreshKeys = (errorCode == 429 && !m_briaLimit) || (errorCode == 401 && !m_keysRefreshed);
    if (qobject_cast<CBriaApi*>(sender()) && refreshKeys) {
        emit sNeedProviderKeys(errorCode);
        return;
    }
    emit sEraseResult(callbackid, errorCode, resultImgfile);
}

void RemoveImageMarkObject::onSaveRemoveMarkFile(QImage image, QString filePath)
{
    const QString suffix = QFileInfo(filePath).suffix().toLower();
    if (save_image_to_file(suffix, image, filePath) == 0)
        emit sSaveRemoveMarkFileSuccess(filePath);
    else
        emit sSaveRemoveMarkFileFailed(filePath);
}
