#ifndef SHELL_STDCUSTOMFILEDIALOG_H
#define SHELL_STDCUSTOMFILEDIALOG_H

#include <QFileDialog>

// The multi-file open dialog; registers itself so that a drop on another
// window can close it (setting dropAccepted first).
class StdCustomFileDialog : public QFileDialog
{
    Q_OBJECT
public:
    StdCustomFileDialog(QWidget* parent, const QString& caption, const QString& directory, const QString& filter);
    ~StdCustomFileDialog() override;

    static StdCustomFileDialog* currentInstance();

    bool dropAccepted = false;
};

#endif // SHELL_STDCUSTOMFILEDIALOG_H
