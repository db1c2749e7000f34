#ifndef TESK_WIDGETS_UPGRADEPROGRESSFORCE10DLG_H
#define TESK_WIDGETS_UPGRADEPROGRESSFORCE10DLG_H

#include "ugbasedialog.h"

#include "httpclient.h"

#include <QString>

namespace Ui {
class UpgradeProgressForce10Dlg;
}

// The forced update's installer download: modal over the forced-update
// dialog; the user can wait, retry or leave the program.
class UpgradeProgressForce10Dlg : public ugBaseDialog
{
    Q_OBJECT
public:
    explicit UpgradeProgressForce10Dlg(QWidget* parent = nullptr);
    ~UpgradeProgressForce10Dlg() override;

private slots:
    void onRetryBtnClicked();
    void onClickHereDownloadClicked();
    void onCloseClicked();
    void onDownloading(qint64 received, qint64 total);
    void onDownloadFinished();
    void onDownloadFailed();

protected:
    // Only its own buttons end it.
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void startDownload(bool deleteExisting);
    void installUpdate();

    Ui::UpgradeProgressForce10Dlg* ui;
    QString m_strFilePath;
    bool m_bDownloaded = false;
    AeaQt::HttpClient m_fileDownloader;
};

#endif // TESK_WIDGETS_UPGRADEPROGRESSFORCE10DLG_H
