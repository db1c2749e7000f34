/*
 * Declares a draggable dialog whose widgets sit behind a pointer to a Ui class that is only
 * forward-declared, so code including this header does not need that class's definition; closing
 * has its own public slot.
 */
#ifndef TESK_COMPONENT_DOWNLOADER_SMARTMODEWITHOUTFORMATDIALOG_H
#define TESK_COMPONENT_DOWNLOADER_SMARTMODEWITHOUTFORMATDIALOG_H

#include "tesk_component_downloader_global.h"

#include "ui/draggabledialog.h"

namespace Ui {
class SmartModeWithoutFormatDialog;
}

// The single-site one-click switch: on or off, nothing else.
class TESK_COMPONENT_DOWNLOADER_EXPORT SmartModeWithoutFormatDialog : public DraggableDialog
{
    Q_OBJECT
public:
    explicit SmartModeWithoutFormatDialog(QWidget *parent = nullptr);
    ~SmartModeWithoutFormatDialog() override;

public slots:
    void onCloseClicked();

private:
    Ui::SmartModeWithoutFormatDialog *ui;
};

#endif // TESK_COMPONENT_DOWNLOADER_SMARTMODEWITHOUTFORMATDIALOG_H
