/*
 * Turns a picture file and a category's limits into one cut-out request, sent to a web service or
 * to the local image library. Both ways in meet in startRequest, which prepares the input and
 * branches on useClip. The web branch picks its client by category, and the local branch picks a
 * model by picture and file size. The id that comes back ties the later result to its request, so
 * onRemoveBgFile hands it to the page straight after the start.
 */
#include "backends/removeimagebgobject.h"

#include "backends/cacheimagefile.h"
#include "backends/cbriaapi.h"
#include "backends/cdeepapi.h"
#include "backends/cutoutpagelink.h"
#include "backends/removebg.h"
#include "backends/teskimgprocessor.h"
#include "backends/toollimits.h"
#include "http/http.h"
#include "media/image_utils.h"
#include "service_endpoints.h"

#include <QFileInfo>
#include <QTimer>
#include <QVariantMap>

namespace {

// Signature pictures go to DeepAI, everything else to Bria.
constexpr int kSignatureHomeType = RemoveBg::Signature;

// Without a processor the key is empty, but a client still comes back, so the caller needs no null
// test.
CPublicApi* newClient(int homeType, TeskImgProcessor* processor)
{
    CPublicApi* client = nullptr;
    QString key;
    if (homeType == kSignatureHomeType) {
        client = new CDeepApi(service_base_url(TeskService::DeepAI));
        key = processor ? processor->deepApiKey() : QString();
    } else {
        client = new CBriaApi(service_base_url(TeskService::Bria));
        key = processor ? processor->briaApiToken() : QString();
    }
    client->setToken(key);
    return client;
}

// The services ignore the orientation tag: they get the picture as shown,
// upright, as the local engine reads it.
QString uploadFile(const QString& input)
{
    const QFileInfo info(input);
    const QString suffix = info.suffix().toLower();
    const bool jpeg = suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg");
    // completeBaseName() drops only the last suffix: /c/a.b.JPEG becomes /c/a.b_upright.jpg and
    // /c/a.webp becomes /c/a_upright.png. JPEG stays JPEG, while other types go to PNG, which can
    // keep transparency.
    const QString target = info.path() + QLatin1Char('/') + info.completeBaseName()
                           + (jpeg ? QStringLiteral("_upright.jpg") : QStringLiteral("_upright.png"));
    const QString upright = upright_image_file(input, target);
    // An empty name means there is no upright copy to send, so the input goes up as it is.
    return upright.isEmpty() ? input : upright;
}

int startWebRequest(const QString& file, const QString& input, int homeType, CutoutPageLink* page)
{
    QVariantMap params;
    params.insert(QStringLiteral("filename"), uploadFile(input));
    // Owned by nobody: it deletes itself after its one result.
    CPublicApi* client = newClient(homeType, TeskImgProcessor::instance());
    const int id = client->createRequestId(input);
    // The page learns of the client and the result signal is connected before anything is sent, so
    // a quick answer cannot slip past.
    if (page) {
        page->addApiRequest(input, client);
        // The receiver is known only as a QObject, so the slot is found by its text at run time. A
        // changed signature on either side still compiles but breaks the connection.
        if (QObject* receiver = page->cutoutResultReceiver())
            QObject::connect(client, SIGNAL(sClipImageMattingResult(int, QString, QString, QString, int)), receiver,
                             SLOT(DecidingImageMattingResult(int, QString, QString, QString, int)));
    }
    // The client is the timer's context, so destroying it first cancels the call. Sending waits
    // for this thread's event loop, which lets the caller have the id beforehand; the lambda
    // copies its values because this frame is gone by then.
    QTimer::singleShot(10, client, [client, params, file] { client->sendHttpRemoveBackground(params, file); });
    return id;
}

int startRequest(const QString& file, const ToolLimits& limits, bool useClip, CutoutPageLink* page)
{
    const QString input = to_cache_image_file(file, true);
    if (useClip)
        return startWebRequest(file, input, limits.homeType, page);
    TeskImgProcessor* processor = TeskImgProcessor::instance();
    // With no processor object nothing is started, and -1 takes the place of an id.
    if (!processor)
        return -1;
    return processor->mattingByAliApi(input, RemoveImageBgObject::chooseModel(file, input, limits));
}

} // namespace

RemoveImageBgObject::RemoveImageBgObject(QObject* parent)
    : QObject(parent)
{
}

RemoveImageBgObject::~RemoveImageBgObject()
{
    Http::releaseNetworkAccessManager();
}

int RemoveImageBgObject::chooseModel(const QString& original, const QString& input, const ToolLimits& limits)
{
    // Pixels are measured on the prepared input, bytes on the original file. A value equal to its
    // limit still fits: with modelMaxWidth 2000, a width of 2000 can keep modelId, while 2001
    // takes largeModelId.
    const QSize size = image_size(input);
    if (size.width() < 1 || size.height() < 1 || size.width() > limits.modelMaxWidth
        || size.height() > limits.modelMaxHeight)
        return limits.largeModelId;
    if (QFileInfo(original).size() > limits.modelMaxFileSize)
        return limits.largeModelId;
    return limits.modelId;
}

int RemoveImageBgObject::removeBgFile(QString file, int maxWidth, int maxHeight, int maxFileSize, bool useClip)
{
    // This is a private copy: the overrides below affect this request alone, while the category
    // and model ids still come from the current row.
    ToolLimits limits = RemoveBg::instance()->limits();
    limits.modelMaxWidth = maxWidth;
    limits.modelMaxHeight = maxHeight;
    limits.modelMaxFileSize = maxFileSize;
    return startRequest(file, limits, useClip, m_page);
}

void RemoveImageBgObject::onRemoveBgFile(QString file, bool useClip)
{
    // One row for the whole request, even if the page switches category meanwhile.
    const ToolLimits limits = RemoveBg::instance()->limits();
    const int id = startRequest(file, limits, useClip, m_page);
    if (!m_page)
        return;
    m_page->setCurrentCallbackId(id);
    if (!m_page->isSingleMode())
        m_page->batchRemoveInit(id, file, true);
    // A web request was already registered through addApiRequest, so only ids from the local
    // branch are added here.
    if (!useClip)
        m_page->appendCallbackId(id);
}

void RemoveImageBgObject::onSaveRemoveBgFile(QString resultImageFilePath, QString fileName)
{
    // The slot only passes fileName back through the signal; no file is touched here.
    Q_UNUSED(resultImageFilePath);
    emit sSaveRemoveBgFileSuccess(fileName);
}
