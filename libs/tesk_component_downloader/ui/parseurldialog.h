#ifndef TESK_COMPONENT_DOWNLOADER_PARSEURLDIALOG_H
#define TESK_COMPONENT_DOWNLOADER_PARSEURLDIALOG_H

#include "tesk_component_downloader_global.h"

#include "ui/draggabledialog.h"

namespace Ui {
class ParseUrlDialog;
}

// Pasted addresses, one a line, with format, quality and subtitles; the
// choices are kept for the next time.
class TESK_COMPONENT_DOWNLOADER_EXPORT ParseUrlDialog : public DraggableDialog
{
    Q_OBJECT
public:
    explicit ParseUrlDialog(QWidget *parent = nullptr);
    ~ParseUrlDialog() override;

    void setUrlText(const QString &text);

public slots:
    void onDownloadClicked();
    void onCloseClicked();
    void onTextEditUrlsChanged();
    void onComboBoxMediaFormatIndexChanged(int index);

private:
    Ui::ParseUrlDialog *ui;
};

#endif // TESK_COMPONENT_DOWNLOADER_PARSEURLDIALOG_H
