#ifndef TESTS_SUPPORT_FILE_DIALOG_PICK_H
#define TESTS_SUPPORT_FILE_DIALOG_PICK_H

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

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

// What a user sees of a chooser when it opens: the folder it shows and the
// text already in its name field.
struct ChooserView
{
    bool opened = false;
    QString folder;
    QString typed;
};

// Clicks button, reads the modal file dialog the click opens and cancels it.
inline ChooserView chooser_opened_by(QAbstractButton* button)
{
    ChooserView view;
    QTimer poll;
    QElapsedTimer waited;
    waited.start();
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            if (waited.elapsed() > 10000)
                poll.stop();
            return;
        }
        poll.stop();
        view.opened = true;
        view.folder = dialog->directory().absolutePath();
        if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
            view.typed = name->text();
        dialog->reject();
    });
    poll.start(20);
    QTest::mouseClick(button, Qt::LeftButton);
    return view;
}

#endif // TESTS_SUPPORT_FILE_DIALOG_PICK_H
