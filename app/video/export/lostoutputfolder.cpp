/*
 * Checks the settings for a vanished output folder of the given tool and, if there is one,
 * switches that tool to the Movies folder and tells the user. It returns silently for a location
 * type other than 1 or when no lost folder is reported.
 */
#include "video/export/lostoutputfolder.h"

#include "shell/settings/storagepath.h"
#include "shell/settings/videosetting.h"
#include "dialogs/messagedialog.h"

#include <QCoreApplication>
#include <QDir>

void report_lost_output_folder(VideoTool tool, QWidget* parent)
{
    VideoSetting* settings = VideoSetting::instance();
    if (settings->getLocationType() != 1)
        return;
    const bool add = tool == VideoTool::Add;
    const QString lost = add ? settings->lostAddVideoLocation() : settings->lostLocation();
    if (lost.isEmpty())
        return;
    // Read once, so the folder stored and the folder shown are the same.
    const QString movies = StoragePath::instance()->moviesPath();
    if (add)
        settings->setAddVideoLocation(movies);
    else
        settings->setLocation(movies);
    MessageDialog::information(
        QCoreApplication::translate("LostOutputFolder",
                                    "The output folder \"%1\" no longer exists. The video is saved in \"%2\" instead.")
            .arg(QDir::toNativeSeparators(QDir::cleanPath(lost)), QDir::toNativeSeparators(QDir::cleanPath(movies))),
        parent);
}
