#ifndef SHELL_FILELOGGER_H
#define SHELL_FILELOGGER_H

#include <QString>
#include <QtGlobal>

// Copies every Qt message of the process into <folder>/<name>_yyyy-MM-dd.log.
// The folder defaults to "debug" in the program folder; start-up calls this
// only when that folder exists.
void install_file_logger(const QString &name, const QString &folder = QString());

void file_message_handler(QtMsgType type, const QMessageLogContext &context, const QString &message);

#endif // SHELL_FILELOGGER_H
