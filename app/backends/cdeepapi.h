#ifndef BACKENDS_CDEEPAPI_H
#define BACKENDS_CDEEPAPI_H

#include "backends/cpublicapi.h"

#include <QSize>

// Cut-out client of the DeepAI background remover: uploads the image as the
// multipart part "image" to "/api/background-remover" (header "api-key"),
// fetches the "output_url" of the answer, scales the image to the pixel
// size of the uploaded file and saves it as
// deepRemoveBg/<base name of "filename">deep_matting_res.png in the cache
// folder. A cached result answers 66666666 without a request.
class CDeepApi : public CPublicApi
{
    Q_OBJECT
public:
    static constexpr int kReadTimeoutMs = 120000;
    static constexpr int kDownloadTimeoutMs = 30000;

    explicit CDeepApi(const QString &baseUrl);

    // params: "filename" = the image file to cut out.
    void sendHttpRemoveBackground(QVariantMap params, QString srcImgfile) override;
    void downloadResult(QString resultUrl, QString resultFileName, QString srcFileName) override;


private:
    void onUploadReply(HttpReply *reply, const QString &srcFileName, const QString &resultFileName);
    void onResultReply(HttpReply *reply, const QString &resultFileName, const QString &srcFileName);
};

#endif // BACKENDS_CDEEPAPI_H
