#ifndef SHELL_CRASHNOTICE_H
#define SHELL_CRASHNOTICE_H

class MessageDialog;
class QString;
class QWidget;

// A crashing process cannot open a window safely, so the start after a
// crash tells the user where its report is: once per report, naming the
// newest one in folder. Returns the shown (self-deleting) message, or
// nullptr when there is no report the user has not been told of.
MessageDialog *notice_last_crash(const QString &folder, QWidget *parent);

#endif // SHELL_CRASHNOTICE_H
