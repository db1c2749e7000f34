/*
 * Gives the video tools their export settings without holding copies, passing each read and write
 * on to OutputSettingStore. The two output folders differ only in their keys. A folder getter and
 * its lost counterpart have to use the same key, or they would answer for different paths.
 */
#include "shell/settings/videosetting.h"

#include "shell/settings/outputsettingstore.h"
#include "shell/settings/storagepath.h"

#include <QStringList>

using namespace OutputSettingStore;

VideoSetting *VideoSetting::instance()
{
    // Used on the GUI thread only; lives until the process ends.
    static VideoSetting *setting = new VideoSetting;
    return setting;
}

QString VideoSetting::getAddVideoLocation() const
{
    return folder("add_video_setting_location", StoragePath::instance()->moviesPath());
}

QString VideoSetting::getLocation() const
{
    return folder("video_setting_location", StoragePath::instance()->moviesPath());
}

QString VideoSetting::lostAddVideoLocation() const
{
    return lostFolder("add_video_setting_location");
}

QString VideoSetting::lostLocation() const
{
    return lostFolder("video_setting_location");
}

// Nothing stored reads as 0, which extension turns into ".mp4".
int VideoSetting::getFormatType() const { return integer("video_setting_format_type"); }
int VideoSetting::getLocationType() const { return integer("video_setting_location_type"); }
// The parameter hides the store's folder function, so the folder setters cannot call it by its
// bare name.
void VideoSetting::setAddVideoLocation(const QString &folder) { setFolder("add_video_setting_location", folder); }
void VideoSetting::setLocation(const QString &folder) { setFolder("video_setting_location", folder); }
void VideoSetting::setFormatType(int type) { setInteger("video_setting_format_type", type); }
void VideoSetting::setLocationType(int type) { setInteger("video_setting_location_type", type); }

QString VideoSetting::extension(int formatType)
{
    static const QStringList extensions{QStringLiteral(".mp4"), QStringLiteral(".mov")};
    // The number is the list index: 1 gives ".mov", while 2 or -1 lies outside and gives the first
    // entry. Reordering the list would change the meaning of numbers already stored.
    return extensions.value(formatType, extensions.first());
}
