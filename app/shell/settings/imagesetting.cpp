/*
 * Reads and writes the image tools' folders, format and location type through OutputSettingStore,
 * one text key per setting. Getter and setter must name the same key, or a saved value would not
 * be found again. The folder getters also pass StoragePath's pictures folder, looked up on each
 * call. extension() stands apart and uses no stored value.
 */
#include "shell/settings/imagesetting.h"

#include "shell/settings/outputsettingstore.h"
#include "shell/settings/storagepath.h"

#include <QStringList>

using namespace OutputSettingStore;

ImageSetting *ImageSetting::instance()
{
    static ImageSetting setting;
    return &setting;
}

QString ImageSetting::getLocation() const
{
    return folder("image_setting_location", StoragePath::instance()->picturesPath());
}

QString ImageSetting::lostLocation() const
{
    return lostFolder("image_setting_location");
}

QString ImageSetting::getOpenBgDir() const
{
    return folder("image_setting_openbgdir", StoragePath::instance()->picturesPath());
}

QString ImageSetting::getOpenDir() const
{
    return folder("image_setting_opendir", StoragePath::instance()->picturesPath());
}

int ImageSetting::getFormatType() const { return integer("image_setting_format_type"); }
int ImageSetting::getLocationType() const { return integer("image_setting_location_type"); }
void ImageSetting::setLocation(const QString &folder) { setFolder("image_setting_location", folder); }
void ImageSetting::setOpenBgDir(const QString &folder) { setFolder("image_setting_openbgdir", folder); }
void ImageSetting::setOpenDir(const QString &folder) { setFolder("image_setting_opendir", folder); }
void ImageSetting::setFormatType(int type) { setInteger("image_setting_format_type", type); }
void ImageSetting::setLocationType(int type) { setInteger("image_setting_location_type", type); }

QString ImageSetting::extension(int formatType)
{
    static const QStringList extensions{QStringLiteral(".png"), QStringLiteral(".jpg"), QStringLiteral(".svg"),
                                        QStringLiteral(".bmp"), QStringLiteral(".tiff")};
    // The position in the list is the format number, so its order must not change: 3 gives ".bmp",
    // while 5 or -1 falls outside and gives ".png".
    return extensions.value(formatType, extensions.first());
}
