/*
 * Turns HTTP requests into JSON entries and keeps them in memory and, when a path is given, in a
 * file with one entry per line. append calls describe, which gathers query, headers, body and
 * uploaded parts and leaves the form of a body to putBody. Only then does append take the mutex to
 * number, store and write the entry; entries and clear use the same mutex. Memory holds the latest
 * 500 entries, while the file grows until clear truncates it.
 */
#include "request_log.h"

#include "json_http.h"

#include <httplib.h>

#include <QCryptographicHash>
#include <QDateTime>
#include <QJsonDocument>
#include <QTextCodec>
#include <QUrl>
#include <QUrlQuery>

namespace {

// A long ./run.sh must stay small: big bodies (uploaded pictures) are kept as
// size and checksum only, and only the latest entries stay in memory.
constexpr size_t kMaxLoggedBody = 64 * 1024;
constexpr int kMaxKeptEntries = 500;

// Passwords never reach the log: JSON members and form fields of these
// names are logged masked.
bool isSecretName(const QString& name)
{
    return name == QLatin1String("password") || name == QLatin1String("new_password");
}

// Tries the bytes as a JSON object first, then as a form. Bytes in which nothing needs masking
// come back exactly as received, not reformatted.
std::string maskedSecrets(const std::string& bytes)
{
    // fromRawData does not copy, so the array is valid only as long as bytes is.
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromRawData(bytes.data(), int(bytes.size())));
    if (doc.isObject()) {
        QJsonObject object = doc.object();
        bool masked = false;
        for (auto it = object.begin(); it != object.end(); ++it) {
            if (isSecretName(it.key())) {
                it.value() = QStringLiteral("***");
                masked = true;
            }
        }
        return masked ? QJsonDocument(object).toJson(QJsonDocument::Indented).toStdString() : bytes;
    }
    // This also finds "new_password=", which ends in the same text. Other bodies skip the form
    // parser, which could rewrite their encoding.
    if (bytes.find("password=") == std::string::npos)
        return bytes;
    QUrlQuery form(QString::fromUtf8(bytes.data(), int(bytes.size())));
    // queryItems returns a separate list, so form may change inside the loop. A masked field moves
    // to the end, and a repeated one ends up there once: "password=a&x=1&password=b" becomes
    // "x=1&password=***".
    for (const auto& item : form.queryItems()) {
        if (isSecretName(item.first)) {
            form.removeAllQueryItems(item.first);
            form.addQueryItem(item.first, QStringLiteral("***"));
        }
    }
    return form.toString(QUrl::FullyEncoded).toStdString();
}

// Text bodies are logged as text, anything else as Base64.
void putBody(QJsonObject& object, const char* key, const std::string& bytes)
{
    // Exactly 65536 bytes are still logged in full; one more leaves only the "_size" and "_md5"
    // members.
    if (bytes.size() > kMaxLoggedBody) {
        const QByteArray content = QByteArray::fromRawData(bytes.data(), int(bytes.size()));
        object.insert(QLatin1String(key) + QLatin1String("_size"), double(bytes.size()));
        object.insert(QLatin1String(key) + QLatin1String("_md5"),
                      QString::fromLatin1(QCryptographicHash::hash(content, QCryptographicHash::Md5).toHex()));
        return;
    }
    QTextCodec::ConverterState state;
    QTextCodec* codec = QTextCodec::codecForName("UTF-8");
    const QString text = codec->toUnicode(bytes.data(), int(bytes.size()), &state);
    // The member name tells readers the form: valid UTF-8 goes under key itself, while a PNG,
    // whose first byte 0x89 cannot start a UTF-8 character, goes under key with "_base64" added.
    if (state.invalidChars == 0) {
        object.insert(QLatin1String(key), text);
    } else {
        object.insert(QLatin1String(key) + QLatin1String("_base64"),
                      QString::fromLatin1(QByteArray(bytes.data(), int(bytes.size())).toBase64()));
    }
}

// httplib files the peer's and its own address among the headers.
bool isConnectionPseudoHeader(const std::string& name)
{
    return name == "REMOTE_ADDR" || name == "REMOTE_PORT" || name == "LOCAL_ADDR" || name == "LOCAL_PORT";
}

} // namespace

RequestLog::RequestLog(const QString& filePath)
    : m_filePath(filePath)
{
    // Append mode keeps entries of earlier runs.
    if (!filePath.isEmpty())
        m_file = std::fopen(filePath.toLocal8Bit().constData(), "ab");
}

RequestLog::~RequestLog()
{
    if (m_file)
        std::fclose(m_file);
}

bool RequestLog::isOpen() const
{
    // A log without a path counts as open, so false means that the file could not be opened.
    return m_filePath.isEmpty() || m_file != nullptr;
}

QJsonObject RequestLog::describe(const httplib::Request& request)
{
    QJsonObject entry;
    entry.insert(QStringLiteral("method"), fromStd(request.method));
    entry.insert(QStringLiteral("path"), fromStd(request.path));
    entry.insert(QStringLiteral("target"), fromStd(request.target));

    // From the request line only: httplib also files form bodies as params.
    QJsonObject query;
    const std::string::size_type mark = request.target.find('?');
    if (mark != std::string::npos) {
        const QUrlQuery items(fromStd(request.target.substr(mark + 1)));
        // Inserting an existing name replaces its value, so "?x=1&x=2" is logged with x as "2".
        for (const auto& item : items.queryItems(QUrl::FullyDecoded))
            query.insert(item.first, item.second);
    }
    entry.insert(QStringLiteral("query"), query);

    QJsonObject headers;
    for (const auto& header : request.headers) {
        if (isConnectionPseudoHeader(header.first))
            continue;
        // Repeated headers are joined the way HTTP allows.
        const QString name = fromStd(header.first);
        const QString value = fromStd(header.second);
        // Two Accept headers "a" and "b" become "a, b"; a plain insert would keep just the last.
        headers.insert(name, headers.contains(name) ? headers.value(name).toString() + QStringLiteral(", ") + value
                                                    : value);
    }
    entry.insert(QStringLiteral("headers"), headers);

    // Masking comes before putBody, so a size or checksum describes the masked text when something
    // was masked.
    putBody(entry, "body", maskedSecrets(request.body));

    if (!request.files.empty()) {
        QJsonArray files;
        for (const auto& item : request.files) {
            const httplib::MultipartFormData& part = item.second;
            QJsonObject file;
            file.insert(QStringLiteral("name"), fromStd(part.name));
            file.insert(QStringLiteral("filename"), fromStd(part.filename));
            file.insert(QStringLiteral("content_type"), fromStd(part.content_type));
            file.insert(QStringLiteral("size"), double(part.content.size()));
            const QByteArray content(part.content.data(), int(part.content.size()));
            // The checksum lets a reader compare an uploaded file without its content being in the
            // log.
            file.insert(QStringLiteral("md5"),
                        QString::fromLatin1(QCryptographicHash::hash(content, QCryptographicHash::Md5).toHex()));
            // Plain form fields are short; keep their value for assertions.
            if (part.filename.empty())
                putBody(file, "content", part.content);
            files.append(file);
        }
        entry.insert(QStringLiteral("files"), files);
    }
    return entry;
}

void RequestLog::append(const httplib::Request& request)
{
    // Parsing and hashing happen before the lock, so a large upload does not hold up other
    // requests.
    QJsonObject entry = describe(request);
    entry.insert(QStringLiteral("time_ms"), double(QDateTime::currentMSecsSinceEpoch()));

    std::lock_guard<std::mutex> lock(m_mutex);
    // Numbered under the lock, so seq order matches the order in memory and in the file. time_ms
    // was read earlier and may differ slightly from that order.
    entry.insert(QStringLiteral("seq"), double(++m_sequence));
    m_entries.append(entry);
    while (m_entries.size() > kMaxKeptEntries)
        m_entries.removeFirst();
    if (m_file) {
        // Compact JSON escapes line breaks inside strings, so each entry stays on one line.
        const QByteArray line = QJsonDocument(entry).toJson(QJsonDocument::Compact) + '\n';
        std::fwrite(line.constData(), 1, size_t(line.size()), m_file);
        // Flushed at once, so that another process reading the file sees the entry without waiting
        // for the buffer to fill.
        std::fflush(m_file);
    }
}

QJsonArray RequestLog::entries() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_entries;
}

// The sequence number is not reset, so entries logged afterwards continue the old count.
void RequestLog::clear()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_entries = QJsonArray();
    if (m_file) {
        std::fclose(m_file);
        // Opening with "wb" empties the file; later entries are written from its start.
        m_file = std::fopen(m_filePath.toLocal8Bit().constData(), "wb");
    }
}
