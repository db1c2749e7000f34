#ifndef SHELL_FOLDERPICKER_H
#define SHELL_FOLDERPICKER_H

#include <QString>

#include <functional>

class QWidget;

// Asks the user for a folder; an empty text means cancelled. The settings
// dialogs go through here so that tests can stand in for the system dialog.
using FolderPicker = std::function<QString(QWidget* parent, const QString& title, const QString& startFolder)>;

// A non-empty nameFilter is shown in the system dialog's type list.
QString pick_folder(QWidget* parent, const QString& title, const QString& startFolder,
                    const QString& nameFilter = QString());
// Replaces the picker; an empty function restores the system dialog.
void set_folder_picker(FolderPicker picker);

#endif // SHELL_FOLDERPICKER_H
