#ifndef BACKENDS_CSELFBUILDAPI_H
#define BACKENDS_CSELFBUILDAPI_H

#include "backends/cpublicapi.h"

#include <QByteArray>

// Erase client of the self-hosted inpainting server: posts the image and the
// mask as Base64 PNG texts in one JSON object to "/api/v1/inpaint" and
// writes the image the server answers to the cache folder
// ("selfEraser/<base name>self_eraser_res.png"). Erase jobs only.
class CSelfBuildApi : public CPublicApi
{
    Q_OBJECT
public:
    static constexpr int kReadTimeoutMs = 180000;

    explicit CSelfBuildApi(const QString &baseUrl);

    // params: "srcFileName" = Base64 PNG of the image, "maskFileName" =
    // Base64 PNG of the mask (white = fill). srcImgfile names the result
    // file and comes back in the result.
    void sendHttpEraser(QVariantMap params, QString srcImgfile) override;

    // {"image": ..., "mask": ...} as indented JSON.
    static QByteArray inpaintBody(const QString &image, const QString &mask);
    // The same into body, reusing its memory when no one else holds it.
    static void fillInpaintBody(QByteArray &body, const QString &image, const QString &mask);

private:
    void postInpaint(const QString &image, const QString &mask, const QString &resultFileName);
    void onReply(HttpReply *reply, const QString &srcFileName, const QString &resultFileName);
};

#endif // BACKENDS_CSELFBUILDAPI_H
