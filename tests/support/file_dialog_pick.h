#ifndef TESTS_SUPPORT_FILE_DIALOG_PICK_H
#define TESTS_SUPPORT_FILE_DIALOG_PICK_H

#include <QFileDialog>
#include <QLineEdit>

// Picks path in an open file dialog as a user typing it would. selectFile()
// alone leaves a focused name field untouched (the second dialog of a run
// gets that focus), and the dialog then accepts nothing.
inline bool pick_file(QFileDialog* dialog, const QString& path)
{
    dialog->selectFile(path);
    if (!dialog->selectedFiles().contains(path)) {
        if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
            name->setText(path);
    }
    return dialog->selectedFiles().contains(path);
}

#endif // TESTS_SUPPORT_FILE_DIALOG_PICK_H
