#ifndef VIDEO_PAGES_ADDVIDEOMARKPAGE_H
#define VIDEO_PAGES_ADDVIDEOMARKPAGE_H

#include "video/properties/editpropertyhost.h"
#include "shell/settings/shapetype.h"

#include <QColor>
#include <QFile>
#include <QFont>
#include <QFrame>
#include <QString>
#include <QStringList>

class LoadingWd;
class VideoFileCheck;
class WbBoardController;

namespace Ui {
class AddVideoMarkPage;
}

// The add-watermark tool's marking page. A video plays in the player panel
// with its texts and images as overlay items and is exported by the side
// panel through ffmpeg; an image is the main picture of an overlay board
// whose text and image items the board itself exports.
class AddVideoMarkPage : public QFrame, public EditPropertyHost
{
    Q_OBJECT
public:
    explicit AddVideoMarkPage(QWidget* parent = nullptr);
    ~AddVideoMarkPage() override;

    // The file test; true (after sResetState) when the file can be opened.
    bool acceptFile(QString path);
    // An accepted file from the landing page: a picture is ready at once, a
    // video once ffmpeg has read it (sFileReady); a video it refuses gets
    // the toast and opens nothing.
    void checkThenLoad(const QString& path);
    void loadFile(QString path);
    void resetPage();
    void stopVideo();
    void clearItems();
    void focusPlayer();
    void recreateBoard();

    bool isImageMode() const { return imageMode; }
    bool holdsFile() const { return sourceFile.isOpen(); }
    WbBoardController* boardController() const { return board; }
    LoadingWd* busyCover() const { return loadingCover; }

    QWidget* addFileButton() const override;
    PlayerWd* playerPanel() const override;
    bool hasUnsavedWork() const override;

    Ui::AddVideoMarkPage* ui;

signals:
    void sReturnToHome();
    void sCanStart(bool bCanStart);
    void sCanStartNew(bool bCanStart);
    void sOpenFile(QString fileName);
    void sResetState();
    void sExport();
    void parentSizeChange();
    // ffmpeg called the opened video invalid: the page has let it go.
    void sFileRefused();
    // The file checkThenLoad was given can be loaded.
    void sFileReady(QString fileName);

public slots:
    void on_playerWd_sWidgetCount(int count);
    void on_playerWd_sPlayFile(QString fileName);
    void on_editWd_sNewImage(QString fileName);
    void on_editWd_sNewText();
    void onControlssWidgetValue(int nId, ShapeType nType, double scaled, int opacity);
    void onControlssTextValueChange(int nId, QString text, QFont font, int nFontSize, QColor color, int nOpacity);
    void onControlssWidgetDelete();
    void onOpenFile(QString fileName);
    void onHomeBtnClicked();
    void onAddfileBtnClicked();
    void onExport(QString destFile);
    void onChangeOpacity(int nOpacity);
    void onChangeFont(QFont font);
    void onChangeFontSize(int nFontSize);
    void onChangeFontColor(QColor color);
    void onChangeAlign(int nAlign);
    void onActiveTextItemChange();
    void onActiveImageItemChange();
    void onActiveNull();
    void onchangeExportState(int retCode, bool bCancel, QString destPath);
    void onexportProgress(int val);
    void onExportCancel();
    void onitemClose();
    void onhideLoading();

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    bool passesFileTest(const QString& path);
    // Asks before open watermarks are dropped; true to go on.
    bool mayReplaceWork();
    void openChosenFile(const QString& path);
    bool fitsFromHeader(const QString& path);
    void toast(const QString& text);
    bool atItemLimit();
    void createBoard();
    void holdSource(const QString& path);
    void replaceWith(const QString& path);
    void showBusyCover();
    void dropBusyCover();
    QWidget* coverHost() const;
    void connectPanel();
    void onFileChecked(const QString& path, bool readable);
    void noteBoardEdits();
    QStringList boardMarks() const;

    bool imageMode = false;
    QFile sourceFile;
    WbBoardController* board = nullptr;
    LoadingWd* loadingCover = nullptr;
    VideoFileCheck* fileCheck = nullptr;
    // A video waiting for ffmpeg's verdict before it replaces what is open.
    QString pendingFile;
    // A video from the landing page waiting for ffmpeg's verdict.
    QString landingFile;
    // The video ffmpeg has just read: loading it asks no second time.
    QString readFile;
    // The board's watermarks as the last image export wrote them.
    QStringList exportedMarks;
};

#endif // VIDEO_PAGES_ADDVIDEOMARKPAGE_H
