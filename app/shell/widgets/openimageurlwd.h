#ifndef SHELL_OPENIMAGEURLWD_H
#define SHELL_OPENIMAGEURLWD_H

#include "upgrade/ugbasedialog.h"

namespace Ui {
class OpenImageUrlWd;
}

// Asks for the web address of one image. Submit (or Return) hands on an
// http or https address through sDownloadUrl and closes; anything else
// gets a hint and the dialog stays open.
class OpenImageUrlWd : public ugBaseDialog
{
    Q_OBJECT
public:
    explicit OpenImageUrlWd(QWidget* parent = nullptr);
    ~OpenImageUrlWd() override;

    // The address in text when it is one http or https address, else empty.
    static QString imageAddress(const QString& text);

signals:
    void sDownloadUrl(QString url);

public slots:
    void onSubmitBtnClicked();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    Ui::OpenImageUrlWd* ui = nullptr;
};

#endif // SHELL_OPENIMAGEURLWD_H
