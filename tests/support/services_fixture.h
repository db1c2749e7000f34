#ifndef VANTORIX_TESTS_SERVICES_FIXTURE_H
#define VANTORIX_TESTS_SERVICES_FIXTURE_H

#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <QUrl>

#include <memory>

class QNetworkAccessManager;

// Runs build/bin/vantorix-services on a free loopback port for one test and
// points every VANTORIX_<SERVICE>_URL of this process at it, so the
// program's clients reach it through service_base_url(). The previous
// variables come back on stop(). Typical use:
//
//     ServicesFixture services;
//     QVERIFY2(services.start(), qPrintable(services.errorString()));
//     ... run the client ...
//     QVERIFY(services.waitForRequests("/v1/vantorix/errorRecord", 1));
//     const QJsonObject sent = services.requests("/v1/vantorix/errorRecord").first();
class ServicesFixture
{
public:
    ServicesFixture();
    ~ServicesFixture();
    ServicesFixture(const ServicesFixture&) = delete;
    ServicesFixture& operator=(const ServicesFixture&) = delete;

    bool start();
    // SIGTERM and wait; true when the server exited cleanly with code 0.
    bool stop();
    bool isRunning() const;

    quint16 port() const { return m_port; }
    // The server's process id (0 when not running).
    qint64 processId() const { return m_process.processId(); }
    QString baseUrl() const;                 // "http://127.0.0.1:<port>"
    QUrl url(const QString& pathAndQuery) const;
    QString logFilePath() const;
    QString accountsDatabasePath() const;
    QString errorString() const { return m_error; }

    // Logged requests, in arrival order: objects with "method", "path",
    // "target", "query", "headers", "body" (or "body_base64"), "files", "seq".
    QList<QJsonObject> requests() const;
    QList<QJsonObject> requests(const QString& path) const;
    // Spins the event loop until at least count requests for path are logged.
    bool waitForRequests(const QString& path, int count = 1, int timeoutMs = 60000) const;

    // The next count requests to path (0: all until reset) wait delayMs and
    // are answered with status and body instead of the service.
    bool fail(const QString& path, int status, int delayMs = 0, int count = 1,
              const QByteArray& body = QByteArray(), const QString& method = QString());
    // The next count requests to path wait delayMs, then the service answers.
    bool delay(const QString& path, int delayMs, int count = 1);
    // POST body to /__control/<name>; true on a 2xx answer.
    bool control(const QString& name, const QByteArray& body);
    // Clears the request log, the failures and any state a test changed.
    bool reset();

    static QString programPath();
    // A header of a logged request, its name matched case-insensitively; empty when absent.
    static QString requestHeader(const QJsonObject& request, const QString& name);

private:
    bool request(const QByteArray& method, const QString& path, const QByteArray& body, QByteArray* reply);
    void pointServicesAt(const QString& base);
    void restoreEnvironment();

    QProcess m_process;
    // One for the fixture's life: a manager ended right after its reply
    // may end its HTTP thread before that thread hears of the reply's end,
    // and the thread's objects for the request are never freed.
    std::unique_ptr<QNetworkAccessManager> m_network;
    QTemporaryDir m_dir;
    quint16 m_port = 0;
    QString m_error;
    QHash<QByteArray, QByteArray> m_savedEnv; // value, or a null array when unset
};

#endif // VANTORIX_TESTS_SERVICES_FIXTURE_H
