#ifndef BACKENDS_API_REQUESTS_H
#define BACKENDS_API_REQUESTS_H

// Small pieces every web-API client shares: the service log, the release of
// a request's Http object, and the file part of a multipart upload.

#include <QString>

class HttpReply;
class QElapsedTimer;
class QHttpMultiPart;
class QIODevice;

// "<application data>/" + "/logs/tarnello.log". Creates the "logs" folder
// when it is missing, so both the clients and the image-processing library
// that is handed this path can write the log.
QString api_log_path();

// Appends one line to the service log, after the local time of day
// ("2026-12-16 23:12:03.123 "). Safe from any thread; each line goes
// out in one append, so lines of concurrent writers do not interleave.
// When the file cannot be opened the line is lost and a warning is written.
void write_api_log(const QString &line);

// Elapsed seconds of timer with three decimals ("12.345"); "0.000" for a
// timer that was never started.
QString api_log_seconds(const QElapsedTimer &timer);

// What the log records in place of a Base64 image: its length only, so no
// user picture ends up in a log file.
QString api_log_image(const QString &base64Image);

// Deletes the Http object that issued reply when it is a NetworkHttpReply;
// any other reply is left alone. Call it last in every reply handler, so a
// request's Http object lives exactly until its reply has been handled.
void release_reply_http(HttpReply *reply);

// True when bytes (or the file at path) decode whole as an image. Reading
// only the header would pass a truncated or header-only answer.
bool decodes_as_image(const QByteArray &bytes);
bool file_decodes_as_image(const QString &path);
// The same answer without decoding the pixels of a PNG: its header must read
// and its last chunk must be the end chunk, which a cut-off answer lacks.
// Other formats are decoded.
bool is_whole_image(const QByteArray &bytes);

// Sets multi to form data and appends one file part named name, with the
// file name and "image/<suffix>" of filePath and the body read from device.
// The device becomes a child of multi, which deletes it.
void append_file_part(QHttpMultiPart *multi, QIODevice *device, const QString &filePath,
                      const QString &name);

// The file name as it may stand inside a quoted Content-Disposition value:
// '"' and '\' escaped, CR and LF dropped.
QString quoted_header_file_name(const QString &fileName);

#endif // BACKENDS_API_REQUESTS_H
