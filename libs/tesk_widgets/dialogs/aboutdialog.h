#ifndef TESK_WIDGETS_ABOUTDIALOG_H
#define TESK_WIDGETS_ABOUTDIALOG_H

#include "basedialog.h"

#include <QPixmap>
#include <QString>

namespace Ui {
class AboutDialog;
}

// The about box: logo, name, version, update date and a "Check for Updates >"
// button. It only records the click; the opener starts the check afterwards.
class TESK_WIDGETS_EXPORT AboutDialog : public BaseDialog
{
    Q_OBJECT
public:
    explicit AboutDialog(QWidget* parent = nullptr);
    ~AboutDialog() override;

    void setAppLogo(const QPixmap& logo);
    void setAppName(const QString& name);
    void setAppVersion(const QString& version);
    void setUpgradeDate(const QString& date);

    bool m_bCheckUpdate = false;

signals:
    void sCheckUpdate();

public slots:
    void onCloseClicked();
    void onCheckUpdateBtnClicked();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    Ui::AboutDialog* ui = nullptr;
};

#endif // TESK_WIDGETS_ABOUTDIALOG_H
