#ifndef TESK_WIDGETS_UPGRADEPROGRESS10DLG_H
#define TESK_WIDGETS_UPGRADEPROGRESS10DLG_H

#include "tesk_widgets_global.h"

#include "httpclient.h"

#include <QMainWindow>
#include <QPoint>
#include <QString>

namespace Ui {
class UpgradeProgress10Dlg;
}

// The optional update's installer download: a frameless window of its own
// that can go to the background while the program is used.
class TESK_WIDGETS_EXPORT UpgradeProgress10Dlg : public QMainWindow
{
    Q_OBJECT
public:
    explicit UpgradeProgress10Dlg(QWidget* parent = nullptr);
    ~UpgradeProgress10Dlg() override;

    // The percentage shown for received of total bytes: never below 5.
    static int progressPercent(qint64 received, qint64 total);

private slots:
    void onCloseClicked();
    void onClickHereDownloadClicked();
    void onRetryBtnClicked();
    void onDownloading(qint64 received, qint64 total);
    void onDownloadFinished();
    void onDownloadFailed();

protected:
    // Shown again after "Run in Background": frameless, modal and centred.
    void showEvent(QShowEvent* event) override;
    // Any close, the window manager's included, cancels like Cancel.
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void startDownload(bool deleteExisting);
    void installUpdate();
    void comeForward();

    Ui::UpgradeProgress10Dlg* ui;
    QString m_strFilePath;
    bool m_bDownloaded = false;
    bool m_bFailed = false;
    AeaQt::HttpClient m_fileDownloader;
    bool m_dragging = false;
    QPoint m_dragOffset;
};

// The open optional download window, or null.
extern TESK_WIDGETS_EXPORT UpgradeProgress10Dlg* g_upgradeProgressDlg;

#endif // TESK_WIDGETS_UPGRADEPROGRESS10DLG_H
