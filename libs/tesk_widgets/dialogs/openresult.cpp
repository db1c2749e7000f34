/*
 * Asks the desktop to open a path and prepares a notice naming that path in case it fails.
 * tellOver() packs window and text into a callback, which is either handed to the folder helper or
 * called on the spot. No state is kept between calls.
 */
#include "openresult.h"

#include "autoclosefloattip.h"

#include <utils.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QWidget>

namespace {

const int kNoticeMsecs = 5000;

std::function<void()> tellOver(QWidget* over, const QString& text)
{
    // The answer of a file manager may come after the asking window went.
    const QPointer<QWidget> window(over ? over->window() : nullptr);
    return [window, text] {
        QWidget* parent = window ? window.data() : QApplication::activeWindow();
        AutoCloseFloatTip::message(parent, text, false, kNoticeMsecs);
    };
}

QString nothingOpensFile(const QString& path)
{
    return QCoreApplication::translate("OpenResult",
                                       "No program could be started to open the file. Please open %1 by hand.")
        .arg(QDir::toNativeSeparators(path));
}

QString nothingOpensFolder(const QString& folder)
{
    // cleanPath() resolves detours first, so out/tmp/../a is shown as out/a.
    return QCoreApplication::translate("OpenResult",
                                       "No file manager could be started. Please open the folder %1 by hand.")
        .arg(QDir::toNativeSeparators(QDir::cleanPath(folder)));
}

} // namespace

namespace open_result {

void openFile(const QString& path, QWidget* over)
{
    // A failure here leads to the folder, but the notice still names the file.
    if (!open_file(path))
        open_file_folder_and_select_file(path, tellOver(over, nothingOpensFile(path)));
}

void showInFolder(const QString& path, QWidget* over)
{
    // The notice names the folder: for /out/a.pdf it says /out.
    open_file_folder_and_select_file(path, tellOver(over, nothingOpensFolder(QFileInfo(path).absolutePath())));
}

void openFolder(const QString& folder, QWidget* over)
{
    // The trailing parentheses call the notice at once, as the result is already known here.
    if (!open_file_folder(folder))
        tellOver(over, nothingOpensFolder(folder))();
}

} // namespace open_result
