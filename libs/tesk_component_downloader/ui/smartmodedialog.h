/*
 * Declares a settings dialog whose controls hold the edits until onYesClicked stores them. The two
 * change slots keep the controls consistent with each other while the user edits.
 */
#ifndef TESK_COMPONENT_DOWNLOADER_SMARTMODEDIALOG_H
#define TESK_COMPONENT_DOWNLOADER_SMARTMODEDIALOG_H

#include "tesk_component_downloader_global.h"

#include "ui/draggabledialog.h"

namespace Ui {
class SmartModeDialog;
}

// Switches one-click downloading and keeps its format, quality and subtitles.
class TESK_COMPONENT_DOWNLOADER_EXPORT SmartModeDialog : public DraggableDialog
{
    Q_OBJECT
public:
    explicit SmartModeDialog(QWidget *parent = nullptr);
    ~SmartModeDialog() override;

public slots:
    void onYesClicked();
    void onCancelClicked();
    void onSmartModeChanged(int state);
    void onComboBoxMediaFormatIndexChanged(int index);

protected:
    // Treats Escape apart from the other keys, which go to DraggableDialog.
    void keyPressEvent(QKeyEvent *event) override;

private:
    // Owned by the dialog and deleted in its destructor.
    Ui::SmartModeDialog *ui;
};

#endif // TESK_COMPONENT_DOWNLOADER_SMARTMODEDIALOG_H
