// Stands in for the working page: records every call the cut-out worker
// makes, with the thread it came from.
#pragma once

#include "backends/cutoutpagelink.h"

#include <QCoreApplication>
#include <QMutex>
#include <QMutexLocker>
#include <QObject>
#include <QString>
#include <QThread>

// One delivered result. The slot below fills it by position, so the fields must keep the order of
// the slot's arguments, with the thread flag last.
struct WebResult
{
    int errorCode = 0;
    QString resultFile;
    QString errorInfo;
    QString source;
    int callbackId = 0;
    bool onGuiThread = false;
};

class FakeCutoutPage : public QObject, public CutoutPageLink
{
    Q_OBJECT
public:
    bool isSingleMode() const override { return singleMode; }
    void batchRemoveInit(int callbackId, const QString& srcPath, bool isInit) override
    {
        // The worker may call from its own thread while the test reads, so the recording methods
        // of the interface take this mutex.
        QMutexLocker locker(&mutex);
        batchInits.append({callbackId, srcPath, isInit});
    }
    void appendCallbackId(int callbackId) override
    {
        QMutexLocker locker(&mutex);
        // Ids outside 1 to 946656000 are dropped silently, so such an id shows up in a test as a
        // missing entry.
        if (callbackId >= 1 && callbackId <= 946656000)
            appendedIds.append(callbackId);
    }
    void addApiRequest(const QString& sourcePath, CPublicApi* request) override
    {
        QMutexLocker locker(&mutex);
        // The pointer is only recorded, neither used nor deleted here.
        apiRequests.append({sourcePath, request});
    }
    // The fake is its own receiver, so results arrive in DecidingImageMattingResult() below.
    QObject* cutoutResultReceiver() override { return this; }

    struct BatchInit
    {
        int id;
        QString source;
        bool isInit;
    };
    struct ApiRequest
    {
        QString source;
        CPublicApi* request;
    };

    bool singleMode = true;
    QMutex mutex;
    QList<BatchInit> batchInits;
    QList<int> appendedIds;
    QList<ApiRequest> apiRequests;
    QList<WebResult> webResults;

public slots:
    void DecidingImageMattingResult(int errorCode, QString resultImgfile, QString errorInfo, QString srcImgfile,
                                    int callbackid)
    {
        // Compares with the application's thread at the moment of the call, so a test can tell on
        // which side the result was delivered.
        webResults.append({errorCode, resultImgfile, errorInfo, srcImgfile, callbackid,
                           QThread::currentThread() == qApp->thread()});
    }
};
