/*
 * Writes Qt's messages to a dated file through one file pointer guarded by a mutex.
 * install_file_logger opens the file and puts it in place before it registers the handler, which
 * then writes one line per message. The date is taken at installation, so a process running past
 * midnight stays with the first day's file.
 */
#include "shell/startup/filelogger.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QMutex>
#include <QTextCodec>
#include <QTextStream>

namespace {

QFile *g_logFile = nullptr;

QMutex &logMutex()
{
    static QMutex mutex;
    return mutex;
}

// The names are padded to eight characters so that the columns line up.
const char *levelName(QtMsgType type)
{
    switch (type) {
    case QtDebugMsg:
        return "Debug   ";
    case QtWarningMsg:
        return "Warning ";
    case QtCriticalMsg:
        return "Critical";
    case QtFatalMsg:
        return "Fatal   ";
    case QtInfoMsg:
        return "Info    ";
    }
    return "Debug   ";
}

} // namespace

void install_file_logger(const QString &name, const QString &folder)
{
    const QString dir = folder.isEmpty() ? QCoreApplication::applicationDirPath() + QStringLiteral("/debug")
                                         : folder;
    const QString fileName = name + QLatin1Char('_') + QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"))
        + QStringLiteral(".log");

    // Lives until the process ends: other threads may log at any time.
    auto *file = new QFile(dir + QLatin1Char('/') + fileName);
    // On failure the handler and any earlier log stay as they were.
    if (!file->open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) {
        delete file;
        return;
    }
    QFile *previous = nullptr;
    {
        // Once the pointer is swapped under the lock, no thread can still be writing to the old
        // file, so it can be deleted after the lock is released.
        QMutexLocker lock(&logMutex());
        previous = g_logFile;
        g_logFile = file;
    }
    delete previous; // a second start of the log replaces the first file
    qInstallMessageHandler(file_message_handler);
}

void file_message_handler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // Keeps lines from different threads whole and the file in place until the line is written.
    QMutexLocker lock(&logMutex());
    if (!g_logFile)
        return;

    const QString time = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss:zzz ddd"));
    // Plain concatenation: "%1" in any field must stay as it is.
    const QString line = QLatin1String(levelName(type)) + QStringLiteral(" | ") + time + QStringLiteral(" | ")
        + QString::fromUtf8(context.file) + QLatin1Char(':') + QString::number(context.line)
        + QStringLiteral(", ") + QString::fromUtf8(context.function) + QStringLiteral(" | ") + message
        + QLatin1Char('\n');

    QTextStream stream(g_logFile);
    stream.setCodec(QTextCodec::codecForLocale());
    stream << line;
    // Flushing each message gets the line out to the file even if the program crashes right after
    // it.
    stream.flush();
}
