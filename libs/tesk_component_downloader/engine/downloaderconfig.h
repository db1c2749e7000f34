/*
 * Declares the single settings object that the rest of the component reads and writes through.
 * Public getters and setters come in a general group and a smart mode group, and both rest on the
 * private text, flag, number and setText helpers. Those helpers are the only members that touch
 * the database, so a new setting needs just a key and a pair of thin wrappers.
 */
#ifndef TESK_COMPONENT_DOWNLOADER_DOWNLOADERCONFIG_H
#define TESK_COMPONENT_DOWNLOADER_DOWNLOADERCONFIG_H

#include "tesk_component_downloader_global.h"

#include <QObject>
#include <QString>

class DownloaderDataBase;

// Typed access to the component's settings in the downloader database.
class TESK_COMPONENT_DOWNLOADER_EXPORT DownloaderConfig : public QObject
{
    Q_OBJECT
public:
    static DownloaderConfig *Instance();

    bool isSmartMode() const;
    void setSmartMode(bool on);
    bool isSettingsDownloadSubtitle() const;
    void setSettingsDownloadSubtitle(bool on);
    int getSettingsAudioDownloadQuality() const;
    void setSettingsAudioDownloadQuality(int quality);
    int getSettingsVideoDownloadQuality() const;
    void setSettingsVideoDownloadQuality(int quality);
    int getSettingsMaxDownloadTasks() const;
    void setSettingsMaxDownloadTasks(int count);
    QString getSettingsMediaFormat() const;
    void setSettingsMediaFormat(const QString &format);
    QString getSettingsStoragePath() const;
    void setSettingsStoragePath(const QString &path);
    // Subtitles are always asked for as "vtt".
    QString getSettingsSubtitleFormat() const;
    QString getSettingsSubtitleLanguage() const;
    int getSmartModeAudioQuality() const;
    void setSmartModeAudioQuality(int quality);
    int getSmartModeVideoQuality() const;
    void setSmartModeVideoQuality(int quality);
    QString getSmartModeMediaFormat() const;
    void setSmartModeMediaFormat(const QString &format);
    QString getSmartModeSubtitleLanguage() const;
    void setSmartModeSubtitleLanguage(const QString &language);

signals:
    // Carries the count exactly as it was passed to setSettingsMaxDownloadTasks, with no range
    // applied.
    void sSettingMaxDownloadTasksChange(int nCount);

private:
    explicit DownloaderConfig(DownloaderDataBase *database);

    QString text(const char *key) const;
    bool flag(const char *key) const;
    // A fallback must be given because 0 is treated as not set.
    int number(const char *key, int fallback) const;
    void setText(const char *key, const QString &value);

    // Obtained from DownloaderDataBase::Instance() and not deleted by this class.
    DownloaderDataBase *m_database;
};

#endif // TESK_COMPONENT_DOWNLOADER_DOWNLOADERCONFIG_H
