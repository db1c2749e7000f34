/*
 * Turns the exit codes of a video export into dialogs. Two codes of VideoExportProcess concern the
 * output folder and get a sentence naming it; other codes reach the general error dialog as a
 * number.
 */
#include "video/export/exportmessages.h"

#include "video/export/videoexportprocess.h"
#include "shell/backendlink/errordialog.h"
#include "dialogs/messagedialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

QString folderShown(const QString& destPath)
{
    // The file name is dropped, so /v/out/a.mp4 shows /v/out. Escaping keeps a folder name with an
    // ampersand or angle bracket from being read as HTML.
    return QDir::toNativeSeparators(QDir::cleanPath(QFileInfo(destPath).absolutePath())).toHtmlEscaped();
}

} // namespace

void report_export_failure(int exitCode, const QString& destPath, QWidget* parent)
{
    switch (exitCode) {
    case VideoExportProcess::kOutputFolderUnwritable:
        MessageDialog::information(
            QCoreApplication::translate("VideoExportFailure",
                                        "The video cannot be saved: the output folder \"%1\" cannot be written to.")
                .arg(folderShown(destPath)),
            parent);
        return;
    case VideoExportProcess::kOutputFolderRemoved:
        MessageDialog::information(
            QCoreApplication::translate("VideoExportFailure",
                                        "The output folder \"%1\" was moved or removed, so the export was stopped.")
                .arg(folderShown(destPath)),
            parent);
        return;
    default:
        show_error_dialog(QString::number(exitCode), parent);
    }
}

QString leave_during_export_text()
{
    // Context and literal together are the key for the translation, so changing either one loses
    // the translated text.
    return QCoreApplication::translate("VideoExportLeave",
                                       "An export is running. Leaving stops the export, and your unsaved changes "
                                       "will be lost. Are you sure you want to leave?");
}
