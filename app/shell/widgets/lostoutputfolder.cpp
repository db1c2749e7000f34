/*
 * Deals with a custom output folder that has gone missing, just before an export. It looks up the
 * lost path, stores the standard folder in its place and then tells the user both paths.
 * ExportOutput selects the setting, the replacement and the wording in three separate switches, so
 * a new value needs a case in each.
 */
#include "shell/widgets/lostoutputfolder.h"

#include "shell/settings/imagesetting.h"
#include "shell/settings/storagepath.h"
#include "shell/settings/videosetting.h"

#include "dialogs/messagedialog.h"

#include <QCoreApplication>
#include <QDir>

namespace {

// The lost custom folder of the output, else empty.
QString lostFolder(ExportOutput output)
{
    // A custom folder counts only with location type 1; with another type nothing is reported. The
    // two video outputs share that type but have separate folders.
    switch (output) {
    case ExportOutput::Picture:
    case ExportOutput::Pictures:
        return ImageSetting::instance()->getLocationType() == 1 ? ImageSetting::instance()->lostLocation() : QString();
    case ExportOutput::RemovedVideo:
        return VideoSetting::instance()->getLocationType() == 1 ? VideoSetting::instance()->lostLocation() : QString();
    case ExportOutput::AddedVideo:
        return VideoSetting::instance()->getLocationType() == 1 ? VideoSetting::instance()->lostAddVideoLocation()
                                                                : QString();
    }
    // The switch has no default label, so compilers can warn when an enumerator is left out.
    return QString();
}

// Makes the folder the export goes to instead the output folder; returns it.
QString fallBack(ExportOutput output)
{
    StoragePath* paths = StoragePath::instance();
    switch (output) {
    case ExportOutput::Picture:
    case ExportOutput::Pictures:
        ImageSetting::instance()->setLocation(paths->picturesPath());
        return paths->picturesPath();
    case ExportOutput::RemovedVideo:
        VideoSetting::instance()->setLocation(paths->moviesPath());
        return paths->moviesPath();
    case ExportOutput::AddedVideo:
        VideoSetting::instance()->setAddVideoLocation(paths->moviesPath());
        return paths->moviesPath();
    }
    return QString();
}

QString words(ExportOutput output)
{
    // Whole literal sentences, because lupdate collects only literals for translation.
    switch (output) {
    case ExportOutput::Picture:
        return QCoreApplication::translate(
            "LostOutputFolder", "The output folder \"%1\" no longer exists. The picture is saved in \"%2\" instead.");
    case ExportOutput::Pictures:
        return QCoreApplication::translate(
            "LostOutputFolder", "The output folder \"%1\" no longer exists. The pictures are saved in \"%2\" instead.");
    case ExportOutput::RemovedVideo:
    case ExportOutput::AddedVideo:
        break;
    }
    return QCoreApplication::translate(
        "LostOutputFolder", "The output folder \"%1\" no longer exists. The video is saved in \"%2\" instead.");
}

QString shown(const QString& folder)
{
    return QDir::toNativeSeparators(QDir::cleanPath(folder));
}

} // namespace

void report_lost_output_folder(ExportOutput output, QWidget* parent)
{
    // Must be read before fallBack(), which overwrites the setting this path comes from.
    const QString lost = lostFolder(output);
    if (lost.isEmpty())
        return;
    const QString instead = fallBack(output);
    // Both paths go into one arg() call, so a "%2" inside the first path is not taken for a
    // placeholder.
    MessageDialog::information(words(output).arg(shown(lost), shown(instead)), parent);
}
