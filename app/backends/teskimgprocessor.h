#ifndef TESKIMGPROCESSOR_H
#define TESKIMGPROCESSOR_H

#include "picturemill_api.h"

#include <QLibrary>
#include <QMutex>
#include <QObject>
#include <QString>

// Binding of the local image-processing library. One process-wide instance;
// the library's callbacks arrive on its own threads and are re-emitted as
// signals, so receivers get them queued on their own threads.
class TeskImgProcessor : public QObject
{
    Q_OBJECT
public:
    // Loads libpicturemill.so from the program's own folder.
    explicit TeskImgProcessor(QObject* parent = nullptr);
    // Loads the library from the given file (tests, alternative builds).
    explicit TeskImgProcessor(const QString& libraryFile, QObject* parent = nullptr);
    ~TeskImgProcessor() override;

    static TeskImgProcessor* instance();
    static QString defaultLibraryFile();

    // True when the library loaded; callbacksRegistered when every entry was found.
    bool isLoaded() const { return m_library.isLoaded(); }
    bool callbacksRegistered() const { return m_callbacksRegistered; }

    int mattingByAliApi(const QString& imageFile, int modelId);
    int fullSegmentationByAliApi(const QString& imageFile);
    int scribbleSegmentationByAliApi(const QString& imageFile, const QString& maskFile, bool flag);
    int removeWatermarkBymask(const QString& sourceFile, const QString& maskFile);
    void initAliSDK(const QString& accessKey, const QString& accessKeySecret);
    void closeAliSDK();

    void setServiceKey(const QString& key);
    void setDeepApiKey(const QString& key);
    void setBriaApiToken(const QString& token);
    void setBriaLimit(bool limit);

    // Copies, so a worker never reads a string the GUI thread is replacing.
    QString serviceKey() const;
    QString deepApiKey() const;
    QString briaApiToken() const;
    bool briaLimit() const;

signals:
    void sUpdateRemoveWatermarkResult(int callbackId, int errorCode, QString resultImgfile);
    void sUpdateImageMattingResult(int callbackId, int errorCode, QString resultImgfile, QString errorInfo);
    void sUpdateFullSegmentationResult(int callbackId, int errorCode, QString resultImgfile, QString errorInfo);
    void sUpdateScribbleSegmentationResult(int callbackId, int errorCode, QString resultImgfile, QString errorInfo);

private:
    void load(const QString& libraryFile);

    QLibrary m_library;
    bool m_callbacksRegistered = false;

    PmSetRemoveWatermarkResultCallback m_setRemoveWatermarkResultCallback = nullptr;
    PmSetImageMattingResultCallback m_setImageMattingResultCallback = nullptr;
    PmSetFullSegmentationResultCallback m_setFullSegmentationResultCallback = nullptr;
    PmSetScribbleSegmentationResultCallback m_setScribbleSegmentationResultCallback = nullptr;

    PmRemoveWatermarkBymask m_removeWatermarkBymask = nullptr;
    PmRemoveWatermarkByGdapi m_removeWatermarkByGdapi = nullptr;
    PmRemoveWatermarkByAli m_removeWatermarkByAli = nullptr;
    PmMattingByGdapi m_mattingByGdapi = nullptr;
    PmMpersonByGdapi m_mpersonByGdapi = nullptr;
    PmMproductByGdapi m_mproductByGdapi = nullptr;
    PmMgraphsByGdapi m_mgraphsByGdapi = nullptr;
    PmMheadByGdapi m_mheadByGdapi = nullptr;
    PmMpassportByGdapi m_mpassportByGdapi = nullptr;
    PmMattingByAliApi m_mattingByAliApi = nullptr;
    PmInitLogPath m_initLogPath = nullptr;
    PmInitCachePath m_initCachePath = nullptr;
    PmInitAliSDK m_initAliSDK = nullptr;
    PmCloseAliSDK m_closeAliSDK = nullptr;
    PmFullSegmentationByAliApi m_fullSegmentationByAliApi = nullptr;
    PmScribbleSegmentationByAliApi m_scribbleSegmentationByAliApi = nullptr;

    mutable QMutex m_keyMutex;
    QString m_serviceKey;
    QString m_deepApiKey;
    QString m_briaApiToken;
    bool m_briaLimit = false;
};

#endif // TESKIMGPROCESSOR_H
