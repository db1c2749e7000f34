/*
 * Runs the local services server as a child process for a test and redirects this process's
 * service addresses to it through environment variables. start() reads the port from the server's
 * first output line and then sets the variables; stop() ends the server and puts the old values
 * back, and the destructor calls it too. What the server received is read from its log file, which
 * requests() parses anew on each call. fail(), delay() and reset() steer the server over HTTP
 * through control() and request(), which give up at once when no server is running.
 */
#include "services_fixture.h"

#include "sanitizer_slowdown.h"

#include <service_endpoints.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFile>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTest>
#include <QTextCodec>
#include <QTimer>

namespace {
// A busy machine (a parallel build, a 2-core runner) can take seconds just to
// map the server's libraries; only a server that never answers should fail.
constexpr int kStartTimeoutMs = 45000;
// stop() may spend this budget twice, once after terminate() and once more after kill().
constexpr int kStopTimeoutMs = 10000 * kSanitizerSlowdown;
// Seeding an account hashes its password twice and writes the store: in a
// sanitized build on a busy machine that alone has taken over 10 s.
constexpr int kControlTimeoutMs = 10000 * kSanitizerSlowdown;
} // namespace

ServicesFixture::ServicesFixture()
{
    // Standard output carries the port line that start() parses, so the server's errors go to the
    // test's own stderr and cannot mix into it.
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
}

ServicesFixture::~ServicesFixture()
{
    // Covers a test that returns early on a failed check: the variables are restored while
    // m_savedEnv still exists.
    stop();
}

QString ServicesFixture::programPath()
{
    return QStringLiteral(VANTORIX_BIN_DIR "/vantorix-services");
}

QString ServicesFixture::logFilePath() const
{
    return m_dir.filePath(QStringLiteral("requests.jsonl"));
}

QString ServicesFixture::accountsDatabasePath() const
{
    return m_dir.filePath(QStringLiteral("accounts.db"));
}

QString ServicesFixture::baseUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(m_port);
}

QUrl ServicesFixture::url(const QString& pathAndQuery) const
{
    return QUrl(baseUrl() + pathAndQuery);
}

bool ServicesFixture::isRunning() const
{
    // A started process is not enough: until its port is known there is no address to send a
    // request to.
    return m_process.state() == QProcess::Running && m_port != 0;
}

bool ServicesFixture::start()
{
    if (isRunning())
        return true;
    m_error.clear();
    if (!m_dir.isValid()) {
        m_error = QStringLiteral("no temporary folder for the request log");
        return false;
    }
    // The server ends with this process, even one killed on its deadline.
    m_process.start(programPath(), {QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--log"), logFilePath(),
                                    QStringLiteral("--accounts"), accountsDatabasePath(), QStringLiteral("--parent"),
                                    QString::number(QCoreApplication::applicationPid())});
    if (!m_process.waitForStarted(kStartTimeoutMs)) {
        m_error = QStringLiteral("cannot start %1: %2").arg(programPath(), m_process.errorString());
        return false;
    }
    QDeadlineTimer deadline(kStartTimeoutMs);
    // waitForReadyRead() can return with only part of a line, so the loop goes on until a newline
    // has come, the process has ended or the deadline has passed. Each wait gets just the time
    // that is left.
    while (!m_process.canReadLine() && m_process.state() == QProcess::Running && !deadline.hasExpired())
        m_process.waitForReadyRead(int(deadline.remainingTime()));
    bool ok = false;
    const uint port = QString::fromLatin1(m_process.readLine()).trimmed().toUInt(&ok);
    // No output or other text makes toUInt() clear ok. The upper bound matters because the cast to
    // quint16 below keeps only 16 bits: 65616 would quietly become port 80.
    if (!ok || port == 0 || port > 65535) {
        m_error = QStringLiteral("vantorix-services printed no port");
        m_process.kill();
        m_process.waitForFinished(kStopTimeoutMs);
        return false;
    }
    m_port = quint16(port);
    pointServicesAt(baseUrl());
    return true;
}

bool ServicesFixture::stop()
{
    if (m_process.state() == QProcess::NotRunning) {
        // The server may have ended by itself, so the variables and the port still have to be put
        // back here.
        restoreEnvironment();
        m_port = 0;
        return true;
    }
    m_process.terminate();
    bool clean = m_process.waitForFinished(kStopTimeoutMs);
    if (!clean) {
        m_process.kill();
        m_process.waitForFinished(kStopTimeoutMs);
    }
    // A server that had to be killed stays unclean whatever its exit status says.
    clean = clean && m_process.exitStatus() == QProcess::NormalExit && m_process.exitCode() == 0;
    restoreEnvironment();
    m_port = 0;
    return clean;
}

void ServicesFixture::pointServicesAt(const QString& base)
{
    for (TeskService service : all_services()) {
        const QByteArray name = service_url_variable(service).toLatin1();
        // Only the first value seen is kept. If the server dies and start() runs again before
        // stop(), the variable already holds this fixture's address, and saving that would lose
        // the original.
        if (!m_savedEnv.contains(name))
            m_savedEnv.insert(name, qEnvironmentVariableIsSet(name.constData()) ? qgetenv(name.constData()) : QByteArray());
        qputenv(name.constData(), base.toLatin1());
    }
}

void ServicesFixture::restoreEnvironment()
{
    for (auto it = m_savedEnv.constBegin(); it != m_savedEnv.constEnd(); ++it) {
        if (it.value().isNull())
            qunsetenv(it.key().constData());
        else
            qputenv(it.key().constData(), it.value());
    }
    m_savedEnv.clear();
}

QList<QJsonObject> ServicesFixture::requests() const
{
    QList<QJsonObject> list;
    QFile file(logFilePath());
    if (!file.open(QIODevice::ReadOnly))
        return list;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        if (line.isEmpty())
            continue;
        const QJsonDocument doc = QJsonDocument::fromJson(line);
        // A line that is still being written does not parse as an object and is skipped; a later
        // call reads the file from the start and picks it up.
        if (doc.isObject())
            list.append(doc.object());
    }
    return list;
}

QList<QJsonObject> ServicesFixture::requests(const QString& path) const
{
    QList<QJsonObject> matching;
    for (const QJsonObject& entry : requests()) {
        if (entry.value(QStringLiteral("path")).toString() == path)
            matching.append(entry);
    }
    return matching;
}

bool ServicesFixture::waitForRequests(const QString& path, int count, int timeoutMs) const
{
    // Requests logged before the call count too, so a test that waits for new ones has to call
    // reset() first or raise count.
    return QTest::qWaitFor([&] { return requests(path).size() >= count; }, timeoutMs);
}

bool ServicesFixture::fail(const QString& path, int status, int delayMs, int count, const QByteArray& body,
                           const QString& method)
{
    QJsonObject order{{QStringLiteral("path"), path},
                      {QStringLiteral("status"), status},
                      {QStringLiteral("delay_ms"), delayMs},
                      {QStringLiteral("count"), count}};
    // Bytes that are not UTF-8 (a picture) travel as Base64.
    QTextCodec::ConverterState state;
    const QString text = QTextCodec::codecForName("UTF-8")->toUnicode(body.constData(), body.size(), &state);
    if (state.invalidChars == 0)
        order.insert(QStringLiteral("body"), text);
    else
        order.insert(QStringLiteral("body_base64"), QString::fromLatin1(body.toBase64()));
    if (!method.isEmpty())
        order.insert(QStringLiteral("method"), method);
    return control(QStringLiteral("fail"), QJsonDocument(order).toJson(QJsonDocument::Compact));
}

bool ServicesFixture::delay(const QString& path, int delayMs, int count)
{
    const QJsonObject order{{QStringLiteral("path"), path},
                            {QStringLiteral("delay_ms"), delayMs},
                            {QStringLiteral("count"), count}};
    // Uses the same control call as fail(), but the order has no status and no body.
    return control(QStringLiteral("fail"), QJsonDocument(order).toJson(QJsonDocument::Compact));
}

bool ServicesFixture::control(const QString& name, const QByteArray& body)
{
    return request("POST", QStringLiteral("/__control/") + name, body, nullptr);
}

bool ServicesFixture::reset()
{
    return control(QStringLiteral("reset"), QByteArray());
}

bool ServicesFixture::request(const QByteArray& method, const QString& path, const QByteArray& body,
                              QByteArray* reply)
{
    if (!isRunning())
        return false;
    if (!m_network) {
        m_network = std::make_unique<QNetworkAccessManager>();
        // The server listens on loopback, so a proxy set for the application must not be used.
        m_network->setProxy(QNetworkProxy::NoProxy);
    }
    QNetworkRequest req(url(path));
    req.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    QNetworkReply* answer = m_network->sendCustomRequest(req, method, body);
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(answer, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    timer.start(kControlTimeoutMs);
    // Blocks the caller while events are still handled. The reply's end or the timer quits the
    // loop, whichever comes first, and isFinished() then tells them apart.
    loop.exec();
    const bool done = answer->isFinished();
    // Without an HTTP response, as on a refused connection, the attribute is invalid and toInt()
    // gives 0, which counts as a failure below.
    const int status = answer->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply)
        *reply = answer->readAll();
    if (!done)
        answer->abort();
    delete answer;
    // Says which way a step of a test's set-up failed.
    if (!done)
        qWarning("services: %s %s had no answer within %d ms", method.constData(), qPrintable(path), kControlTimeoutMs);
    else if (status < 200 || status >= 300)
        qWarning("services: %s %s answered %d", method.constData(), qPrintable(path), status);
    return done && status >= 200 && status < 300;
}

QString ServicesFixture::requestHeader(const QJsonObject& request, const QString& name)
{
    const QJsonObject headers = request.value(QStringLiteral("headers")).toObject();
    // HTTP header names ignore case but a QJsonObject lookup does not, so the keys are compared
    // one by one: "range" finds "Range".
    for (auto it = headers.begin(); it != headers.end(); ++it) {
        if (it.key().compare(name, Qt::CaseInsensitive) == 0)
            return it.value().toString();
    }
    return QString();
}
