#ifndef SHELL_SETTINGSWARNING_H
#define SHELL_SETTINGSWARNING_H

class DataBase;
class MessageDialog;
class QWidget;

// When the settings file could not be opened, tells the user once which
// folder cannot be written and that settings will not be kept. Returns the
// shown (self-deleting) message, or nullptr when all is well.
MessageDialog *warn_if_settings_not_kept(const DataBase &db, QWidget *parent);

#endif // SHELL_SETTINGSWARNING_H
