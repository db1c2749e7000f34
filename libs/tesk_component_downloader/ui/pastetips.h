#ifndef TESK_COMPONENT_DOWNLOADER_PASTETIPS_H
#define TESK_COMPONENT_DOWNLOADER_PASTETIPS_H

#include "tesk_component_downloader_global.h"

#include "dialogs/basedialog.h"

namespace Ui {
class PasteTips;
}

// The bubble under "+ Paste Link" when a paste finds no valid link; it stays
// until it loses focus.
class TESK_COMPONENT_DOWNLOADER_EXPORT PasteTips : public BaseDialog
{
    Q_OBJECT
public:
    explicit PasteTips(QWidget *parent = nullptr);
    ~PasteTips() override;

    QString hintText() const;

protected:
    void changeEvent(QEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void applyModeText();

    Ui::PasteTips *ui;
};

#endif // TESK_COMPONENT_DOWNLOADER_PASTETIPS_H
