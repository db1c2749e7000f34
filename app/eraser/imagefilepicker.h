#ifndef ERASER_IMAGEFILEPICKER_H
#define ERASER_IMAGEFILEPICKER_H

#include <QString>

#include <functional>

class QWidget;

// Asks the user for one image file; an empty text means cancelled. The
// eraser's pages go through here so that tests can stand in for the system
// dialog.
using ImageFilePicker = std::function<QString(QWidget* parent, const QString& caption, const QString& startFolder,
                                              const QString& filter)>;

// A start folder that does not exist gives way to its nearest existing parent.
QString pick_image_file(QWidget* parent, const QString& caption, const QString& startFolder, const QString& filter);
// Replaces the picker; an empty function restores the system dialog.
void set_image_file_picker(ImageFilePicker picker);

#endif // ERASER_IMAGEFILEPICKER_H
