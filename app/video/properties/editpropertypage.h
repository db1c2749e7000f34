#ifndef VIDEO_PROPERTIES_EDITPROPERTYPAGE_H
#define VIDEO_PROPERTIES_EDITPROPERTYPAGE_H

#include <QColor>
#include <QFont>
#include <QPointer>
#include <QTimer>
#include <QWidget>

class AddProcess;
class EditPropertyHost;
class ImagePropertyPage;
class TextPropertyPage;
struct WbTextStyle;

namespace Ui {
class EditPropertyPage;
}

// The add-watermark tool's side panel: "Add text" and "Add image", the
// property page of the item being edited, the output settings and the
// export. A video is exported here through ffmpeg with the player panel's
// overlays; an image export is announced with sExport and run by the host's
// board, which reports its progress and end back.
class EditPropertyPage : public QWidget
{
    Q_OBJECT
public:
    explicit EditPropertyPage(QWidget* parent = nullptr);
    ~EditPropertyPage() override;

    void setHostPage(EditPropertyHost* host);
    TextPropertyPage* textPage() const;
    ImagePropertyPage* imagePage() const;
    void setFilePath(QString path);
    QString filePath() const { return sourcePath; }

    void selectTextPage();
    void selectImagePage();
    void setTextStyle(const WbTextStyle& style);
    void setImageOpacity(int value);
    void showTextItem(int nId, QString text, QFont font, QColor color, int nFontSize, int nOpacity);
    void showImageItem(int nId, int nOpacity);
    void resetSelection();

    void setExportEnabled(bool enabled);
    // Watermarks were added or removed: unsaved work again.
    void markChanged();
    void finishExport(int retCode, bool bCancel, QString destPath);
    // The progress view is up: an export of the picture or the video runs.
    bool exporting() const;

    int currentItemId = 0;
    bool bExported = false;

signals:
    void sNewImage(QString fileName);
    void sNewText();
    void sCancelProcess();
    void sExport(QString destFile);

public slots:
    void onAddVideoMarkPagesCanStart(bool bCanStart);
    void onAddVideoMarkPagesResetState();
    void onAddProcesssFinish(int retCode, bool bCancel, QString destPath);
    void onAddProcesssProcess(int process);
    void onAddImageMarkProgressTimerTimeout();
    void on_cancelBtn_clicked();

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void on_addTextBtn_clicked();
    void on_addImageBtn_clicked();
    void on_imagePage_sOpacity(int nOpacity);
    void on_textPage_sOpacity(int nOpacity);
    void on_textPage_sText(QString text);
    void on_textPage_sFont(QFont font);
    void on_textPage_sFontColor(QColor color);
    void on_textPage_sFontSize(int nFontSize);
    void on_SetttingHoverSlot(bool isHover);
    void on_SettingBtnClicked();
    void on_exportBtn_clicked();

private:
    void showExported(const QString& destPath, const QString& message);
    enum class Tile { None, Text, Image };

    void showTiles(Tile active);
    void paintExportButton(bool enabled);
    void setBusy(bool busy);
    void setHostAddFileEnabled(bool enabled);
    void showProgressPage();
    void startVideoExport(const QString& output, const QString& sourceLock, const QString& outputLock);
    void releaseProcess();

    Ui::EditPropertyPage* ui;
    EditPropertyHost* host = nullptr;
    QString sourcePath;
    QPointer<AddProcess> process;
    QTimer progressTimer;
};

#endif // VIDEO_PROPERTIES_EDITPROPERTYPAGE_H
