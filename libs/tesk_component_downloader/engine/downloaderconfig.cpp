/*
 * Maps typed getters and setters onto text values in the database's config entries. No setting is
 * cached here: getters parse the stored text when called, and setters write straight through
 * setText. Flags are stored as "1" or "0" and numbers as decimal text, with fallbacks applied on
 * reading and never written back. Changing the task limit also emits a signal, so listeners need
 * not poll for it.
 */
#include "engine/downloaderconfig.h"

#include "engine/downloaderdatabase.h"

namespace {

// These two stand in when no usable quality is stored. The general settings and the smart mode
// settings share them, so a change here moves both.
const int kBestAudio = 512;
const int kDefaultVideo = 1080;

QString flagText(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

DownloaderConfig *DownloaderConfig::Instance()
{
    // The first call also creates and opens the database through its own Instance(). The object is
    // never deleted, so the pointer stays valid until the process ends.
    static DownloaderConfig *config = new DownloaderConfig(DownloaderDataBase::Instance());
    return config;
}

DownloaderConfig::DownloaderConfig(DownloaderDataBase *database)
    : QObject(nullptr)
    , m_database(database)
{
}

QString DownloaderConfig::text(const char *key) const
{
    return m_database->getConfig(QLatin1String(key));
}

bool DownloaderConfig::flag(const char *key) const
{
    // Only the exact text "1" counts as on; a missing entry reads as off.
    return text(key) == QLatin1String("1");
}

// Missing, zero or not a number: the fallback.
int DownloaderConfig::number(const char *key, int fallback) const
{
    // toInt gives 0 for text it cannot parse. A stored quality of 0 therefore reads back as the
    // fallback, for instance 512 for audio.
    const int value = text(key).toInt();
    return value == 0 ? fallback : value;
}

void DownloaderConfig::setText(const char *key, const QString &value)
{
    m_database->setConfig(QLatin1String(key), value);
}

bool DownloaderConfig::isSmartMode() const { return flag("smart_mode"); }
void DownloaderConfig::setSmartMode(bool on) { setText("smart_mode", flagText(on)); }

bool DownloaderConfig::isSettingsDownloadSubtitle() const { return flag("is_settings_download_subtitle"); }
void DownloaderConfig::setSettingsDownloadSubtitle(bool on)
{
    setText("is_settings_download_subtitle", flagText(on));
}

int DownloaderConfig::getSettingsAudioDownloadQuality() const
{
    return number("settings_audio_download_quality", kBestAudio);
}
void DownloaderConfig::setSettingsAudioDownloadQuality(int quality)
{
    setText("settings_audio_download_quality", QString::number(quality));
}

int DownloaderConfig::getSettingsVideoDownloadQuality() const
{
    return number("settings_video_download_quality", kDefaultVideo);
}
void DownloaderConfig::setSettingsVideoDownloadQuality(int quality)
{
    setText("settings_video_download_quality", QString::number(quality));
}

// With a fallback of 0, a caller sees 0 both when nothing is stored and when 0 was stored.
int DownloaderConfig::getSettingsMaxDownloadTasks() const { return number("settings_max_download_tasks", 0); }
void DownloaderConfig::setSettingsMaxDownloadTasks(int count)
{
    setText("settings_max_download_tasks", QString::number(count));
    // Emitted after the write, so a directly connected slot that calls the getter already reads
    // the new count. It fires even when the count is unchanged.
    emit sSettingMaxDownloadTasksChange(count);
}

QString DownloaderConfig::getSettingsMediaFormat() const { return text("settings_media_format"); }
void DownloaderConfig::setSettingsMediaFormat(const QString &format) { setText("settings_media_format", format); }

QString DownloaderConfig::getSettingsStoragePath() const { return text("settings_storage_path"); }
void DownloaderConfig::setSettingsStoragePath(const QString &path) { setText("settings_storage_path", path); }

QString DownloaderConfig::getSettingsSubtitleFormat() const
{
    return QStringLiteral("vtt");
}

QString DownloaderConfig::getSettingsSubtitleLanguage() const { return text("settings_subtitle_language"); }

int DownloaderConfig::getSmartModeAudioQuality() const { return number("smart_mode_audio_quality", kBestAudio); }
void DownloaderConfig::setSmartModeAudioQuality(int quality)
{
    setText("smart_mode_audio_quality", QString::number(quality));
}

int DownloaderConfig::getSmartModeVideoQuality() const { return number("smart_mode_video_quality", kDefaultVideo); }
void DownloaderConfig::setSmartModeVideoQuality(int quality)
{
    setText("smart_mode_video_quality", QString::number(quality));
}

QString DownloaderConfig::getSmartModeMediaFormat() const { return text("smart_mode_media_format"); }
void DownloaderConfig::setSmartModeMediaFormat(const QString &format) { setText("smart_mode_media_format", format); }

QString DownloaderConfig::getSmartModeSubtitleLanguage() const { return text("smart_mode_subtitle_language"); }
void DownloaderConfig::setSmartModeSubtitleLanguage(const QString &language)
{
    setText("smart_mode_subtitle_language", language);
}
