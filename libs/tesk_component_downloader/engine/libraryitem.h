#ifndef TESK_COMPONENT_DOWNLOADER_LIBRARYITEM_H
#define TESK_COMPONENT_DOWNLOADER_LIBRARYITEM_H

#include "tesk_component_downloader_global.h"

#include <QMetaType>
#include <QSharedPointer>
#include <QString>
#include <QVector>

#include <array>
#include <cstddef>
#include <memory>

namespace TeskComponent {

// The library's operate codes use the same numbers.
enum ProgressState {
    Initial = 0,      // also after completion
    Downloading = 1,
    Paused = 2,
    Waiting = 8,      // created, parsing, or started and not yet reported
    ConvertingMusic = 16,
    MergingVideo = 32,
    Failed = 64,
    LibraryActive = 1024,
    Reparsing = 4096,
};

// Bits of LibraryItem::filetype.
enum FileTypeBit : quint32 {
    FileTypeMusic = 0x1,
    FileTypeVideo = 0x2,
    FileTypePhoto = 0x4,
    FileTypeSubtitle = 0x8,
    FileTypeStream = 0x20, // "m3u8" or "mpd"
    FileTypeDash = 0x40,   // "mpd"
};

// Each bit selects one column of DownloaderDataBase::updateLibraryItem.
enum LibraryColumn : int {
    ColumnDuration = 0x1,
    ColumnDownloadUrl = 0x2,
    ColumnTitle = 0x4,
    ColumnFilesize = 0x8,
    ColumnSnapshot = 0x10,
    ColumnShowSnapshot = 0x20,
    ColumnFavicon = 0x40,
    ColumnQuality = 0x80,
    ColumnSpecQuality = 0x100,
    ColumnHasCc = 0x200,
    ColumnFiletype = 0x400,
    ColumnDisplayState = 0x800,
    ColumnDownloadState = 0x1000,
    ColumnDownloadedPath = 0x2000,
};

// The masks in use.
const int kMaskParseAnswer = 0x6FF;
const int kMaskDownloadBegin = 0x8;
const int kMaskCompletion = 0x308D;
const int kMaskNewMark = 0x800;

const int kThreadSlots = 64;

// Why a finished download could not reach the storage folder, stored as the
// task's failure code; the first two share the library's numbers.
enum MoveFailure : int {
    MoveNoSpace = 23,       // the library's write error
    MoveNoPermission = 98,  // the library's "cannot open the file"
    MoveFolderGone = 10020, // the storage folder is gone and cannot be made
};

// Figures per download-thread slot, zero until a thread reports. Most tasks
// are finished ones read back from the history and never report, so the
// slots take memory only from the first report on.
template <typename T>
class ThreadSlots
{
public:
    using Values = std::array<T, kThreadSlots>;

    ThreadSlots() = default;
    ThreadSlots(const ThreadSlots &other)
        : m_values(other.m_values ? std::make_unique<Values>(*other.m_values) : nullptr)
    {
    }
    ThreadSlots &operator=(const ThreadSlots &other)
    {
        if (this != &other)
            m_values = other.m_values ? std::make_unique<Values>(*other.m_values) : nullptr;
        return *this;
    }
    ThreadSlots(ThreadSlots &&) noexcept = default;
    ThreadSlots &operator=(ThreadSlots &&) noexcept = default;

    T operator[](std::size_t slot) const { return values()[slot]; }
    T &operator[](std::size_t slot)
    {
        if (!m_values)
            m_values = std::make_unique<Values>();
        return (*m_values)[slot];
    }
    typename Values::const_iterator begin() const { return values().begin(); }
    typename Values::const_iterator end() const { return values().end(); }

private:
    const Values &values() const
    {
        static const Values none{};
        return m_values ? *m_values : none;
    }

    std::unique_ptr<Values> m_values;
};

} // namespace TeskComponent

// One download task: its row of the library table and the run-time state of
// its download.
class TESK_COMPONENT_DOWNLOADER_EXPORT LibraryItem
{
public:
    // A new task, made today.
    LibraryItem();
    // A task read back: its day comes from the table, so today's date (a
    // time-zone look-up under a process-wide lock) is not asked per row.
    explicit LibraryItem(QString creationDay);

    bool linksRefreshed = false;
    bool isHttpLive = false;
    qint32 quality = 0;
    qint32 spec_quality = 320;
    qint32 has_cc = 0;
    qint32 show_snapshot = 1;
    qint32 is_batch = 0;
    QString snapshot;
    QString favicon;
    qint32 fileId = -1;
    qint64 filesize = 0;
    quint32 filetype = 0;
    QString duration;
    QString createtm;
    QString title;
    QString download_url;
    QString source_url;
    QString redirectUrl;
    QString format;
    QString downloaded_path;
    QString downloading_path;
    QString standbyUrls;
    QString metaJson;
    qint32 progressState = TeskComponent::Initial;
    qint32 download_state = 0;
    qint32 display_state = 1;
    qint32 threadbits = 0;
    qint32 convertProgress = -1;
    qint32 requestId = -1;
    qint64 downloadedSize = 0;
    qint32 downloadSpeed = 0;
    qint64 totalSize = 0;
    qint32 httpCode = 200;
    qint32 callbackId = -1;
    TeskComponent::ThreadSlots<quint32> threadActive;
    TeskComponent::ThreadSlots<quint64> threadBlockSize;
    TeskComponent::ThreadSlots<quint64> threadDownloaded;

    void setCallbackId(int id) { callbackId = id; }
    void setRequestId(int id) { requestId = id; }
    bool hasRequestId() const { return requestId != -1; }
    void setLinksRefreshed(bool refreshed = true) { linksRefreshed = refreshed; }
    bool isLinksUnrefreshed() const { return !linksRefreshed; }
    void setConvertProgress(int percent) { convertProgress = percent; }
    void setDownloadSpeed(int speed) { downloadSpeed = speed; }
    void setDownloadedSize(qint64 size) { downloadedSize = size; }
    void setTotalSize(qint64 size);
    void setHttpCode(int code) { httpCode = code; }
    bool isHttpSuccess() const { return httpCode == 200 || httpCode == 206; }
    void setThreadBits(int bits) { threadbits = bits; }
    void setThreadProgress(int id, qint64 block, qint64 downloaded);

    bool isDownloading() const { return download_state == 0; }
    bool isDownloadingMusic() const { return isDownloading() && isMusic(); }
    bool isDownloadingSubtitle() const { return isDownloading() && isSubtitle(); }
    bool isMusic() const { return filetype & TeskComponent::FileTypeMusic; }
    bool isVideo() const { return filetype & TeskComponent::FileTypeVideo; }
    bool isSubtitle() const { return filetype & TeskComponent::FileTypeSubtitle; }
    bool isStream() const { return filetype & TeskComponent::FileTypeStream; }
    bool isDash() const { return filetype & TeskComponent::FileTypeDash; }
    bool isNew() const { return display_state == 1; }
    bool isFileExists() const;

    int progress() const;
    QString speedText() const;
    QString sizeText() const;
    QString errorText() const;
    // Quality and duration from the finished file; nothing changes when the
    // probe fails (false).
    bool probeMediaInfo();
    // Marks the finished task as seen and stores that.
    void clearNewMark();
};

using LibraryItemPtr = QSharedPointer<LibraryItem>;
Q_DECLARE_METATYPE(LibraryItemPtr)

// "mm:ss", or "hh:mm:ss" from one hour on.
TESK_COMPONENT_DOWNLOADER_EXPORT QString format_duration_text(qint64 seconds);

#endif // TESK_COMPONENT_DOWNLOADER_LIBRARYITEM_H
