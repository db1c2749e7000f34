#ifndef TESK_CORE_GANALYTICS_H
#define TESK_CORE_GANALYTICS_H

#include "tesk_core_global.h"

#include <QObject>
#include <QString>

class GAnalyticsWorker;
class QNetworkAccessManager;

// Usage events, queued from any thread and posted one at a time to the
// collector by a worker on the main thread. A file "ga" in the program folder
// switches them off.
class TESK_CORE_EXPORT GAnalytics : public QObject
{
    Q_OBJECT
public:
    enum LogLevel { Debug = 0, Info = 1, Error = 2 };
    Q_ENUM(LogLevel)

    static GAnalytics* instance();
    ~GAnalytics() override;

    void enable(bool state = true);
    bool isEnabled();

    void setSendInterval(int msecs);
    int sendInterval() const;

    void setMeasurementId(const QString& measurementId);
    void setApiSecret(const QString& apiSecret);
    void setClientID(const QString& clientId);

    void setLogLevel(LogLevel level);
    LogLevel logLevel() const;

    void setLanguage(const QString& language);
    QString language() const;
    void setViewportSize(const QString& viewportSize);
    QString viewportSize() const;
    void setAnonymizeIPs(bool anonymize);
    bool anonymizeIPs();
    void setVertion(int version);
    int version();

    void setNetworkAccessManager(QNetworkAccessManager* manager);
    QNetworkAccessManager* networkAccessManager() const;

public slots:
    void sendEvent(const QString& category, const QString& eventName,
                   const QString& eventParamName = QString(), const QString& eventParamValue = QString());
    void sendEvent(const QString& eventName);

private:
    explicit GAnalytics(QObject* parent = nullptr);

    GAnalyticsWorker* d;
};

#endif // TESK_CORE_GANALYTICS_H
