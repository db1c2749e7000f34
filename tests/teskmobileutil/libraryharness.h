#ifndef TESTS_TESKMOBILEUTIL_LIBRARYHARNESS_H
#define TESTS_TESKMOBILEUTIL_LIBRARYHARNESS_H

#include "teskmobileutil_api.h"

#include <QList>
#include <QString>

// One report of the library, as a callback delivered it.
struct Report {
    enum Kind { Downloading, Begin, Done, OperateState, ParseUtubedl, RemoteAnswer, ConvertProgress, Lyrics, Mp3 };
    Kind kind;
    int id;
    qint64 a = 0; // code, threadIdx, filetype
    qint64 b = 0; // total, progress
    qint64 c = 0; // downloaded
    QString text;
};

// The library loaded with dlopen like the bridge loads it, every callback
// registered and every report recorded (the callbacks run on the library's
// threads; the record is locked).
class LibraryHarness
{
public:
    // Loads once per process; false with a message when it fails.
    static bool load(QString* error);

    static QList<Report> reports(int id);
    static QList<Report> reports(int id, Report::Kind kind);
    // Spins the event loop until a report of that kind for id arrives.
    static bool waitFor(int id, Report::Kind kind, int timeoutMs = 60000);
    static void clear();

    // Resolved entry points.
    static TmuDownloadFile downloadFile;
    static TmuPauseDownload pauseDownload;
    static TmuGoonDownload goonDownload;
    static TmuCancelDownoad cancelDownoad;
    static TmuStopDownload stopDownload;
    static TmuTerminationAll terminationAll;
    static TmuParseUrl parseUrl;
    static TmuParseUtubedlUrl parseUtubedlUrl;
    static TmuRequestFromRemoteWwebServer requestFromRemoteWwebServer;
    static TmuSetDownloadTask setDownloadTask;
    static TmuGetMediaDuration getMediaDuration;
    static TmuConvertSubtitleToLyrics convertSubtitleToLyrics;
    static TmuConvertVideoToMp3 convertVideoToMp3;
    static TmuIsLoginCookiesTagMatched isLoginCookiesTagMatched;
    static TmuSearch search;
};

// downloadFile with a path copied into the zero-filled buffer the bridge uses.
int startDownload(const QString& url, const QString& path, bool flag = false, int flags = 0, int quality = 0,
                  const QString& standby = QString());

#endif // TESTS_TESKMOBILEUTIL_LIBRARYHARNESS_H
