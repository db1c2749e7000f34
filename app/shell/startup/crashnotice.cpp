/*
 * Compares the newest dump file in a folder with the name kept in a note file beside it, and shows
 * a message when the two differ. The name is noted before the message is created.
 */
#include "shell/startup/crashnotice.h"

#include "crash/minidump.h"
#include "dialogs/messagedialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QUrl>

namespace {

// Names the report the user was last told of, so each is told once.
const char kNoticedFile[] = ".noticed";

QString newest_report(const QDir &folder)
{
    // QDir::Time puts the newest first, so older reports the user was never told of are passed
    // over.
    const QFileInfoList reports =
        folder.entryInfoList({QStringLiteral("*.dmp")}, QDir::Files | QDir::NoSymLinks, QDir::Time);
    return reports.isEmpty() ? QString() : reports.first().fileName();
}

QString noticed_report(const QDir &folder)
{
    QFile file(folder.filePath(QLatin1String(kNoticedFile)));
    // A missing note gives empty text, which matches no report, since notice_last_crash has
    // already ruled out an empty name.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).trimmed();
}

bool remember_noticed(const QDir &folder, const QString &report)
{
    QSaveFile file(folder.filePath(QLatin1String(kNoticedFile)));
    // QSaveFile replaces the note only at commit, so a failed write leaves the earlier one whole.
    return file.open(QIODevice::WriteOnly) && file.write(report.toUtf8()) >= 0 && file.commit();
}

} // namespace

MessageDialog *notice_last_crash(const QString &folder, QWidget *parent)
{
    const QDir dir(folder);
    const QString report = newest_report(dir);
    if (report.isEmpty() || report == noticed_report(dir))
        return nullptr;
    // Told once even when the note cannot be kept: better than every start.
    if (!remember_noticed(dir, report))
        qWarning("[notice_last_crash] cannot note the crash report as told");
    const QString path = QDir::toNativeSeparators(dir.absoluteFilePath(report));
    // The crash handler's words, told in the user's language.
    const QStringList lines = {
        QCoreApplication::translate("CrashNotice", "I'm so sorry, but the program crashed."),
        QCoreApplication::translate("CrashNotice", "dump file path: %1").arg(path),
        QCoreApplication::translate("CrashNotice", "You can Email it to us."),
    };
    // The lines are joined into rich text, so each is escaped first; a path containing "<" would
    // otherwise be read as markup.
    QStringList escaped;
    for (const QString &line : lines)
        escaped << line.toHtmlEscaped();
    return MessageDialog::information(escaped.join(QStringLiteral("<br>")), QUrl(), parent);
}
