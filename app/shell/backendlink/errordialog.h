#ifndef SHELL_ERRORDIALOG_H
#define SHELL_ERRORDIALOG_H

#include <QString>

class BaseDialog;
class MessageDialog;
class QWidget;

// The processing-failure dialog: shows the code with a link to technical
// support and posts an error record. Returns the (non-blocking) dialog.
MessageDialog *show_error_dialog(const QString &errorCode, QWidget *parent);

// A failure dialog the caller shows itself: a MessageDialog when messageOnly,
// else a QuestionDialog. No error record is sent.
BaseDialog *create_failure_dialog(const QString &errorCode, QWidget *parent, bool messageOnly,
                                  const QString &yesText, const QString &noText,
                                  const QString &errorInfo, bool infoOnly);

// The "mailto:" address of technical support with its subject and body.
QString support_mail_url();

#endif // SHELL_ERRORDIALOG_H
