#include "eraser/removeimagemarkobject.h"

#include "analytics/ganalytics.h"
#include "backends/cbriaapi.h"
#include "backends/cselfbuildapi.h"
#include "eraser/eraseevents.h"
#include "media/png_reader.h"
#include "shell/widgets/shell_utils.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QFuture>
#include <QImageReader>
#include <QMutex>
#include <QtConcurrent>
#include <QVariantMap>

#include <algorithm>
#include <utility>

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
        // Most rows of a mask are black throughout and stay zero.
        if (std::all_of(in, in + mask.width(), [](uchar v) { return v < 128; }))
            continue;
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

// From this size on an answer is decoded on the pool as soon as it arrives.
constexpr int kDecodeAheadBytes = 1 << 20;

bool isPng(const QByteArray& bytes)
{
    return bytes.startsWith("\x89PNG\r\n\x1a\n");
}

} // namespace

// Memory for the next answer with every page already touched: the picture
// and room for its compressed stream. Made on the pool ahead of the answer,
// it spares the decode of a large answer the cost of fresh memory, which on
// some systems is most of the decode's time.
class SparePicture
{
public:
    void make(QSize size, QImage::Format format)
    {
        QImage picture(size, format);
        if (!picture.isNull())
            picture.fill(0);
        // An opaque photo's answer compresses to well under half its RGB
        // bytes; only such an answer takes the reader that uses this room.
        QByteArray stream;
        if (format == QImage::Format_RGB32)
            stream.fill('\0', int(qMin<qint64>(qint64(size.width()) * size.height() * 3 / 2, 1 << 30)));
        QMutexLocker locker(&m_mutex);
        m_picture = std::move(picture);
        m_stream = std::move(stream);
    }
    // Unshared, so the reader can fill it in place.
    QImage takePicture()
    {
        QMutexLocker locker(&m_mutex);
        return std::exchange(m_picture, QImage());
    }
    QByteArray takeStream()
    {
        QMutexLocker locker(&m_mutex);
        return std::exchange(m_stream, QByteArray());
    }

private:
    QMutex m_mutex;
    QImage m_picture;
    QByteArray m_stream;
};

namespace {

// The answer decoded, into the spare picture when the answer has its size
// and format (the reader then fills it in place). A photo's answer takes the
// fast reader; any other PNG, or one it finds damaged, Qt's.
RemoveImageMarkObject::DecodedAnswer decodeAnswer(const QByteArray& bytes, std::shared_ptr<SparePicture> spare,
                                                  QFuture<void> spareMade)
{
    RemoveImageMarkObject::DecodedAnswer answer;
    answer.bytes = bytes;
    spareMade.waitForFinished();
    QImage target = spare ? spare->takePicture() : QImage();
    QByteArray stream = spare ? spare->takeStream() : QByteArray();
    if (read_plain_rgb_png(bytes, &target, &stream)) {
        answer.image = target;
        return answer;
    }
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    if (!reader.read(&target))
        return answer;
    answer.image = target;
    return answer;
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
    if (image.isNull())
        return;
    sourceText(image, pngFile, pngFileSize);
    makeSpare(image);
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
    connect(client, &CPublicApi::sAnswerArrived, this, &RemoveImageMarkObject::onAnswerArrived);
    QVariantMap params;
    params.insert(QStringLiteral("srcFileName"), source);
    params.insert(QStringLiteral("maskFileName"), mask);
    client->sendHttpEraser(params, QString());
    prepareForAnswer(request.image);
}

void RemoveImageMarkObject::prepareForAnswer(const QImage& picture)
{
    m_answer = QFuture<DecodedAnswer>();
    m_answerClient = nullptr;
    m_answerBytes.clear();
    m_decodingAhead = false;
    makeSpare(picture);
}

void RemoveImageMarkObject::makeSpare(const QImage& picture)
{
    // An answer to an opaque picture reads as RGB32, one with alpha as ARGB32.
    const QImage::Format format = picture.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32;
    if (m_spare && m_spareSize == picture.size() && m_spareFormat == format)
        return;
    m_spareSize = picture.size();
    m_spareFormat = format;
    m_spare = std::make_shared<SparePicture>();
    m_spareMade = QtConcurrent::run([spare = m_spare, size = m_spareSize, format] { spare->make(size, format); });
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

void RemoveImageMarkObject::onAnswerArrived(QByteArray bytes)
{
    m_answerClient = sender();
    m_answerBytes = bytes;
    // A large answer decodes on the pool while the client writes it to its
    // file; a small one decodes here, where a hop to the pool costs more
    // than it saves.
    m_decodingAhead = bytes.size() >= kDecodeAheadBytes;
    if (m_decodingAhead)
        m_answer = QtConcurrent::run(decodeAnswer, bytes, std::exchange(m_spare, nullptr), m_spareMade);
}

// Decoding and scaling here keeps both off the GUI thread; the answer's own
// PNG bytes are the next erase's picture, as they decode to what is shown.
void RemoveImageMarkObject::reportResult(int callbackId, const QString& resultImgfile)
{
    DecodedAnswer answer;
    const bool heard = m_answerClient && m_answerClient == sender();
    if (heard && m_decodingAhead) {
        answer = m_answer.result();
    } else {
        QByteArray bytes = m_answerBytes;
        if (!heard) {
            QFile file(resultImgfile);
            bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }
        answer = decodeAnswer(bytes, std::exchange(m_spare, nullptr), m_spareMade);
    }
    m_answerBytes.clear();
    m_decodingAhead = false;
    m_answer = QFuture<DecodedAnswer>();
    m_answerClient = nullptr;
    // Scaled on this thread: inside the decode task it measured slower.
    const QImage& image = answer.image;
    QImage shown;
    if (!image.isNull() && m_shownSize.isValid() && !m_shownSize.isEmpty() && m_shownSize != image.size())
        shown = image.scaled(m_shownSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    emit sEraseResult(callbackId, 0, resultImgfile, image, shown);
    if (!answer.image.isNull() && isPng(answer.bytes))
        m_encoded = {answer.image.cacheKey(), QString::fromLatin1(answer.bytes.toBase64())};
    // The next erase starts from this answer: its spare is made now, while
    // the user looks at the result.
    if (!image.isNull())
        makeSpare(image);
}

void RemoveImageMarkObject::onSaveRemoveMarkFile(QImage image, QString filePath)
{
    const QString suffix = QFileInfo(filePath).suffix().toLower();
    QString saved;
    if (save_image_to_file(suffix, image, filePath, &saved) == 0)
        emit sSaveRemoveMarkFileSuccess(saved);
    else
        emit sSaveRemoveMarkFileFailed(filePath);
}
