/*
 * Declares an about box whose update request can be taken either from a signal or from a flag.
 */
#ifndef TESK_WIDGETS_STDABOUTDIALOG_H
#define TESK_WIDGETS_STDABOUTDIALOG_H

#include "basedialog.h"

#include <QPixmap>
#include <QString>

namespace Ui {
class StdAboutDialog;
}

// The restyled about box; same behaviour as AboutDialog.
class TESK_WIDGETS_EXPORT StdAboutDialog : public BaseDialog
{
    Q_OBJECT
public:
    explicit StdAboutDialog(QWidget* parent = nullptr);
    ~StdAboutDialog() override;

    void setAppLogo(const QPixmap& logo);
    void setAppName(const QString& name);
    void setAppVersion(const QString& version);
    void setUpgradeDate(const QString& date);

    // Set by the update button and not reset by the dialog, so it can be read after exec()
    // returns.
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
    // Owned here and deleted in the destructor.
    Ui::StdAboutDialog* ui = nullptr;
};

#endif // TESK_WIDGETS_STDABOUTDIALOG_H
