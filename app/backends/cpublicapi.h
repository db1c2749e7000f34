#ifndef BACKENDS_CPUBLICAPI_H
#define BACKENDS_CPUBLICAPI_H

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantMap>

class Http;
class HttpReply;

// Base of the one-shot clients of the AI web services (cut-out and erase).
//
// One object carries one job. Use it on one thread, in this order:
//   construct (no parent) -> setToken -> createRequestId -> connect the
//   result signal -> call the one entry point the subclass overrides.
// The job ends with exactly one result signal carrying the request id, after
// which the object deletes itself (deleteLater). Deleting an unfinished client
// on its own thread cancels it: its running requests are aborted and nothing
// more is emitted.
//
// Result codes (errorCode of both signals):
//   0         success; resultImgfile is the result in the cache folder
//   66666666  cut-out result already in the cache (kResultCached)
//   400       required input missing
//   -1        the source file cannot be read
//   an HTTP status  the service answered outside 200..299, or a 2xx answer
//             whose body is unusable (bad JSON, not an image)
//   407       the request failed without an HTTP status (no connection,
//             read time-out)
//   -1018     fetching or writing the result failed
//   -1028     the cut-out has no pixel that is not fully transparent: no subject
// Every code but 0, 66666666, 400 and -1 passes through requestFailed(),
// which sends the error document (errorDocument()) as errorInfo and writes
// the "CPublicApi--download fail:" line to the service log.
//
// A subclass sets m_name, calls createCacheDirs() in its constructor, sets
// m_mode (1 for an erase) in its entry point, sends its requests through
// newHttp() and track(), and ends with emitResult() or requestFailed().
class CPublicApi : public QObject
{
    Q_OBJECT
public:
    enum ResultCode {
        kSuccess = 0,
        kResultCached = 66666666,
        kInputMissing = 400,
        kSourceUnreadable = -1,
        kNoHttpStatus = 407,
        kResultFetchFailed = -1018,
        kNoSubject = -1028,
    };

    explicit CPublicApi(const QString &baseUrl);
    ~CPublicApi() override;

    // Stored without CR and LF.
    void setToken(const QString &token);
    QString token() const { return m_token; }

    // A new id for this job from path and a fresh UUID; never positive.
    // An empty path returns -1 and keeps the stored id.
    int createRequestId(const QString &path);
    int requestId() const { return m_requestId; }

    // True once the service's reply arrived, a cached result was reported,
    // or the job failed through requestFailed().
    bool isFinished() const { return m_finished; }

    QString name() const { return m_name; }
    QString baseUrl() const { return m_baseUrl; }
    int mode() const { return m_mode; }

    // Replaces the client's own read time-out for its requests (ms); 0 or
    // less keeps the client's own.
    void setReadTimeout(int milliseconds) { m_readTimeoutOverride = milliseconds; }

    // Entry points. The base versions do nothing at all (no request, no
    // result, no deletion); call only the one the subclass overrides.
    virtual void sendHttpRemoveBackground(QVariantMap params, QString srcImgfile);
    virtual void sendHttpEraser(QVariantMap params, QString srcImgfile);

    // Steps of a running job, called by the client itself.
    virtual void downloadResult(QString resultUrl, QString resultFileName, QString srcFileName);
    // The common failure path: finished flag, error document, log line,
    // the mode's result signal, deletion.
    virtual void requestFailed(int errorCode, QString errorMessage, QString resultFileName);

    // The error document sent as errorInfo on failures. message is
    // XML-escaped; the template is fixed.
    static QString errorDocument(const QString &name, int errorCode, const QString &message);

signals:
    void sClipImageMattingResult(int errorCode, QString resultImgfile, QString errorInfo, QString srcImgfile,
                                 int callbackid);
    void sClipImageEraserResult(int errorCode, QString resultImgfile, QString errorInfo, QString srcImgfile,
                                int callbackid);
    // A whole image answered, before it is written to the result file; the
    // result signal follows. Lets a caller decode while the file is written.
    void sAnswerArrived(QByteArray bytes);

protected:
    // Creates cache folder + name for each name when missing.
    void createCacheDirs(const QStringList &names);
    // cache folder + subFolder + separator + base name of source + ending.
    static QString resultFilePath(const QString &subFolder, const QString &source, const QString &ending);

    // The cached-result rule: a result already in the cache that decodes is
    // reported as cached (true); one that does not is removed, so the job
    // asks the service again (false).
    bool reportCachedResult(const QString &resultFileName);

    // Emits the result signal of m_mode (only the first call of a job emits)
    // and schedules deletion.
    void emitResult(int errorCode, const QString &resultImgfile, const QString &errorInfo);

    // A request object for one request: read time-out defaultTimeoutMs
    // (unless setReadTimeout() replaced it), no retries. Owned by this
    // client; release_reply_http() deletes it after the reply.
    Http *newHttp(int defaultTimeoutMs);
    // Remembers reply so that deleting an unfinished client aborts it.
    HttpReply *track(HttpReply *reply);

    int m_mode = 0;                   // 0 cut-out, 1 erase: picks the result signal
    QString m_name = QStringLiteral("PublicApi");
    QString m_baseUrl;                // request paths are appended as text
    QString m_token;
    bool m_finished = false;
    int m_requestId = -1;
    QString m_srcImgfile;             // carried back in every result
    QElapsedTimer m_totalTimer;       // started when the request is sent
    QElapsedTimer m_secondTimer;      // per client: analysis/download timings

private:
    bool m_resultEmitted = false;
    int m_readTimeoutOverride = 0;
    QList<QPointer<HttpReply>> m_replies;
};

#endif // BACKENDS_CPUBLICAPI_H
