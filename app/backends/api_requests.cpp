/*
 * Helpers for the stages of a web request: append_file_part builds the upload, the log functions
 * record its course, the image checks judge the bytes that come back, and release_reply_http frees
 * the Http object at the end. They share no state except the log file, which write_api_log opens
 * and closes for each line under its own mutex.
 */
#include "backends/api_requests.h"

#include "settings/datafolders.h"

#include <http/http.h>
#include <http/networkhttpreply.h>

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHttpMultiPart>
#include <QImageReader>
#include <QMutex>
#include <QMutexLocker>

namespace {

// A CR or LF inside a file name or suffix would end the part's header line early.
QString withoutLineBreaks(QString text)
{
    text.remove(QLatin1Char('\r'));
    text.remove(QLatin1Char('\n'));
    return text;
}

} // namespace

QString api_log_path()
{
    const QString folder = data_folders::appData() + QStringLiteral("/logs");
    QDir().mkpath(folder);
    return folder + QStringLiteral("/tarnello.log");
}

void write_api_log(const QString &line)
{
    // Our own threads queue up here; the image-processing library writes
    // the same file, which the single O_APPEND write below keeps whole.
    static QMutex mutex;
    QMutexLocker locker(&mutex);

    QFile file(api_log_path());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text | QIODevice::Unbuffered)) {
        qWarning("无法打开日志文件：%s", qUtf8Printable(file.errorString()));
        return;
    }
    // The time of day lets a line be matched with what the user did then.
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz "));
    // Stamp, text and newline are joined first so that the unbuffered file gets them in a single
    // write.
    file.write((stamp + line).toUtf8() + '\n');
    file.close();
}

QString api_log_seconds(const QElapsedTimer &timer)
{
    // elapsed() is undefined for a timer that was never started, hence the check. 12345 ms becomes
    // "12.345".
    const qint64 ms = timer.isValid() ? timer.elapsed() : 0;
    return QString::number(double(ms) / 1000.0, 'f', 3);
}

QString api_log_image(const QString &base64Image)
{
    return QStringLiteral("<Base64 image, %1 characters>").arg(base64Image.size());
}

void release_reply_http(HttpReply *reply)
{
    auto *networkReply = qobject_cast<NetworkHttpReply *>(reply);
    if (networkReply)
        delete networkReply->http();
}

QString quoted_header_file_name(const QString &fileName)
{
    QString quoted = withoutLineBreaks(fileName);
    // Backslashes go first, or those added for quotes would be doubled: a"b must become a\"b, not
    // a\\"b.
    quoted.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    quoted.replace(QLatin1Char('"'), QLatin1String("\\\""));
    return quoted;
}

bool decodes_as_image(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return false;
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return !QImageReader(&buffer).read().isNull();
}

bool is_whole_image(const QByteArray &bytes)
{
    static const QByteArray pngSignature("\x89PNG\r\n\x1a\n", 8);
    // The length is given because the data begins with zero bytes, where a plain C string would
    // end.
    static const QByteArray pngEnd("\0\0\0\0IEND\xae\x42\x60\x82", 12);
    if (!bytes.startsWith(pngSignature))
        return decodes_as_image(bytes);
    if (!bytes.endsWith(pngEnd))
        return false;
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "png");
    return reader.canRead() && reader.size().isValid() && !reader.size().isEmpty();
}

bool file_decodes_as_image(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isFile() || info.size() == 0)
        return false;
    return !QImageReader(path).read().isNull();
}

void append_file_part(QHttpMultiPart *multi, QIODevice *device, const QString &filePath,
                      const QString &name)
{
    multi->setContentType(QHttpMultiPart::FormDataType);
    const QFileInfo info(filePath);
    QHttpPart part;
    // Raw UTF-8, so file names beyond Latin-1 reach the server intact.
    part.setRawHeader("Content-Disposition",
                      QStringLiteral("form-data; name=\"%1\";filename=\"%2\"")
                          .arg(name, quoted_header_file_name(info.fileName()))
                          .toUtf8());
    // The suffix is used as it stands: photo.jpg is sent as image/jpg.
    part.setHeader(QNetworkRequest::ContentTypeHeader,
                   QStringLiteral("image/%1").arg(withoutLineBreaks(info.suffix())));
    // The part keeps only a pointer and reads it during the upload, so the device must already be
    // open and live as long as multi.
    part.setBodyDevice(device);
    device->setParent(multi);
    multi->append(part);
}
