/*
 * Declares a dialog with a single input, the address field. The text slot keeps the download
 * button in step with that field, and the download slot builds the request from it.
 */
#ifndef TESK_COMPONENT_DOWNLOADER_PARSEURLWITHOUTFORMATDIALOG_H
#define TESK_COMPONENT_DOWNLOADER_PARSEURLWITHOUTFORMATDIALOG_H

#include "tesk_component_downloader_global.h"

#include "ui/draggabledialog.h"

namespace Ui {
class ParseUrlWithoutFormatDialog;
}

// The single-site batch dialog: addresses only, always the best video with
// English subtitles.
class TESK_COMPONENT_DOWNLOADER_EXPORT ParseUrlWithoutFormatDialog : public DraggableDialog
{
    Q_OBJECT
public:
    explicit ParseUrlWithoutFormatDialog(QWidget *parent = nullptr);
    ~ParseUrlWithoutFormatDialog() override;

    void setUrlText(const QString &text);

public slots:
    void onDownloadClicked();
    void onCloseClicked();
    void onTextEditUrlsChanged();

private:
    // Created in the constructor and deleted in the destructor.
    Ui::ParseUrlWithoutFormatDialog *ui;
};

#endif // TESK_COMPONENT_DOWNLOADER_PARSEURLWITHOUTFORMATDIALOG_H
