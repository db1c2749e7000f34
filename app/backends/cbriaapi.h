#ifndef BACKENDS_CBRIAAPI_H
#define BACKENDS_CBRIAAPI_H

#include "backends/cpublicapi.h"

#include <QByteArray>
#include <QNetworkReply>
#include <QPointer>

class DownloadControl;
class QFile;

// Client of the Bria service for cut-outs ("/v1/background/remove", the
// image uploaded as the multipart part "file") and erases ("/v1/eraser",
// image and mask as Base64 PNG texts). The service answers {"result_url"},
// which is fetched in 4 byte ranges into the cache folder:
//   cut-out  briaRemoveBg/<base name of "filename">bria_matting_res.png
//   erase    briaEeaser/<base name of srcImgfile>bria_eraser_res.png
// A cut-out whose result is already cached answers 66666666 without a
// request; an interrupted cut-out download leaves a resume file, and the
// next cut-out of the same base name continues it. A resume file that cannot
// be used is dropped with its partial file and the cut-out asks the service
// afresh.
class CBriaApi : public CPublicApi
{
    Q_OBJECT
public:
    static constexpr int kReadTimeoutMs = 120000;
    static constexpr int kDownloadParts = 4;

    explicit CBriaApi(const QString &baseUrl);

    // params: "filename" = the image file to cut out.
    void sendHttpRemoveBackground(QVariantMap params, QString srcImgfile) override;
    // params: "srcFileName" = Base64 PNG of the image, "maskFileName" =
    // Base64 PNG of the mask (white = fill).
    void sendHttpEraser(QVariantMap params, QString srcImgfile) override;

    // {"file": image, "mask_file": mask} as indented JSON.
    static QByteArray eraserBody(const QString &image, const QString &mask);

    // Inactivity limit of the result download (ms).
    void setDownloadTimeout(int milliseconds) { m_downloadTimeout = milliseconds; }

private:
    void sendRemoveBackground(const QString &fileName, const QString &resultFileName);
    void postRemoveBackground(QFile *file, const QString &fileName, const QString &resultFileName);
    void postEraser(const QString &image, const QString &mask, const QString &resultFileName);
    void onReply(HttpReply *reply, const QString &srcFileName, const QString &resultFileName);
    void startResultDownload(bool resume, const QString &source, const QString &srcFileName,
                             const QString &resultFileName);
    void onResultDownloaded(int index);
    void onResultDownloadError(int index, QNetworkReply::NetworkError errorCode, QString errorString);
    // Drops an unusable resume file with its partial result and asks the
    // service again.
    void fallBackToFreshRequest();

    bool m_resumableDownload = false;
    bool m_resumedDownload = false;
    QPointer<DownloadControl> m_download;
    QString m_srcFileName;
    QString m_resultFileName;
    int m_downloadTimeout = 30000;
};

#endif // BACKENDS_CBRIAAPI_H
