#ifndef TESK_WIDGETS_OPENFOLDERORFILEDIALOG_H
#define TESK_WIDGETS_OPENFOLDERORFILEDIALOG_H

#include "basedialog.h"

namespace Ui {
class OpenFolderOrFileDialog;
}

// Shown after a successful export. Page 0 offers "Open Folder" and "Open
// File", page 1 only "Open Folder". Every way out leaves exec() rejected.
class TESK_WIDGETS_EXPORT OpenFolderOrFileDialog : public BaseDialog
{
    Q_OBJECT
public:
    OpenFolderOrFileDialog(const QString& filePath, QWidget* parent, int page);
    ~OpenFolderOrFileDialog() override;

    void setMessage(const QString& message);
    // The outlined look of the one-button page (batch exports).
    void setFolderStyleSheet();

public slots:
    void on_folderBtn_clicked();
    void on_fileBtn_clicked();

protected:
    void changeEvent(QEvent* event) override;

private:
    Ui::OpenFolderOrFileDialog* ui = nullptr;
    QString m_filePath;
};

#endif // TESK_WIDGETS_OPENFOLDERORFILEDIALOG_H
