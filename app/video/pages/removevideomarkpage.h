#ifndef VIDEO_PAGES_REMOVEVIDEOMARKPAGE_H
#define VIDEO_PAGES_REMOVEVIDEOMARKPAGE_H

#include <QFile>
#include <QFrame>

namespace Ui {
class RemoveVideoMarkPage;
}

// The video eraser's editing page: the player panel, on whose overlay the
// user draws rectangles over the watermark, the mark tool, the output
// settings and the export through ffmpeg with its progress.
class RemoveVideoMarkPage : public QFrame
{
    Q_OBJECT
public:
    explicit RemoveVideoMarkPage(QWidget* parent = nullptr);
    ~RemoveVideoMarkPage() override;

    void openFile(const QString& fileName);
    void clearRegions();
    void pausePlayer();
    // ffmpeg has read the open video.
    void confirmReadable();
    void stopPlayer();
    void focusPlayer();
    void resetExportState();

    bool exporting() const { return isExporting; }
    QString loadedFile() const { return filePath; }

    Ui::RemoveVideoMarkPage* ui;

signals:
    void sCanStart(bool);
    void sPlayFile(QString fileName);
    void sOpenFile(QString fileName);
    void sCancelProcess();

private slots:
    void on_undoBtn_clicked();
    void on_markBtn_clicked();
    void on_playerWd_sWidgetCount(int count);
    void onRegionsEdited();
    void on_playerWd_sPlayFile(QString fileName);
    void onHomeBtnClicked();
    void onAddfileBtnClicked();
    void onSettingBtnClicked();
    void onSetttingHoverSlot(bool isHover);
    void on_exportBtn_clicked();
    void onRemoveProcesssFinish(int retCode, bool bCancel, QString destPath);
    void onRemoveProcesssProcess(int process);
    void on_cancelBtn_clicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void showExported(const QString& destPath, const QString& message);
    void setExportEnabled(bool enabled);
    QString outputPathFor(const QString& source) const;
    void reopenSource(const QString& fileName);

    QString filePath;
    bool isExporting = false;
    bool isUserCancelled = false;
    QFile sourceFile;
    bool isExportStarted = false;
};

#endif // VIDEO_PAGES_REMOVEVIDEOMARKPAGE_H
