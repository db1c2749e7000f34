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

// The mask as a one-bit PNG: the same black and white picture, which
// encodes many times faster than its eight-bit form.
QString maskBase64Png(const QImage& mask)
{
    if (mask.format() != QImage::Format_Grayscale8)
        return fastBase64Png(mask);
    QImage bits(mask.size(), QImage::Format_Mono);
    if (bits.isNull())
        return QString();
    bits.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    bits.fill(0);
    for (int y = 0; y < mask.height(); ++y) {
        const uchar* in = mask.constScanLine(y);
        uchar* out = bits.scanLine(y);
        for (int x = 0; x < mask.width(); ++x) {
            if (in[x] >= 128)
                out[x >> 3] |= uchar(0x80 >> (x & 7));
        }
    }
    return fastBase64Png(bits);
}

// The picture's own PNG file when it is still the one loaded, else the
// picture encoded.
QString sourceBase64Png(const QImage& image, const QString& pngFile, qint64 pngFileSize)
{
    if (!pngFile.isEmpty()) {
        QFile file(pngFile);
        if (file.open(QIODevice::ReadOnly)) {
            const QByteArray bytes = file.readAll();
            if (bytes.size() == pngFileSize)
                return QString::fromLatin1(bytes.toBase64());
        }
    }
    return fastBase64Png(image);
}

bool isPng(const QByteArray& bytes)
{
    return bytes.startsWith("\x89PNG\r\n\x1a\n");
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

QString RemoveImageMarkObject::sourceText(const QImage& image, const QString& pngFile, qint64 pngFileSize)
{
    if (m_encoded.key == image.cacheKey() && !m_encoded.text.isEmpty())
        return m_encoded.text;
    m_encoded = {image.cacheKey(), sourceBase64Png(image, pngFile, pngFileSize)};
    return m_encoded.text;
}

void RemoveImageMarkObject::onPrepareSource(QImage image, QString pngFile, qint64 pngFileSize)
{
    if (!image.isNull())
        sourceText(image, pngFile, pngFileSize);
}

void RemoveImageMarkObject::onRemoveMark(EraseRequest request)
{
    // The mask encodes on the pool while this thread encodes the picture,
    // unless it was encoded before.
    QFuture<QString> maskText = QtConcurrent::run(maskBase64Png, request.mask);
    const QString source = sourceText(request.image, request.pngFile, request.pngFileSize);
    const QString mask = maskText.result();
    m_shownSize = request.shownSize;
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
    if (errorCode != 0) {
        emit sEraseResult(callbackid, errorCode, resultImgfile, QImage(), QImage());
        return;
    }
    reportResult(callbackid, resultImgfile);
}

// Decoding and scaling here keeps both off the GUI thread; the answer's own
// PNG bytes are the next erase's picture, as they decode to what is shown.
void RemoveImageMarkObject::reportResult(int callbackId, const QString& resultImgfile)
{
    QFile file(resultImgfile);
    const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    QImage result;
    result.loadFromData(bytes);
    QImage shown;
    if (!result.isNull() && m_shownSize.isValid() && !m_shownSize.isEmpty() && m_shownSize != result.size())
        shown = result.scaled(m_shownSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    emit sEraseResult(callbackId, 0, resultImgfile, result, shown);
    if (!result.isNull() && isPng(bytes))
        m_encoded = {result.cacheKey(), QString::fromLatin1(bytes.toBase64())};
}

void RemoveImageMarkObject::onSaveRemoveMarkFile(QImage image, QString filePath)
{
    const QString suffix = QFileInfo(filePath).suffix().toLower();
    if (save_image_to_file(suffix, image, filePath) == 0)
        emit sSaveRemoveMarkFileSuccess(filePath);
    else
        emit sSaveRemoveMarkFileFailed(filePath);
}
