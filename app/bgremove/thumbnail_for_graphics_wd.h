/*
 * Holds the state of one picture in the batch: two result slots of path, code and request id, plus
 * flags shared by both modes. The "current" accessors follow m_clipMode, while those taking a clip
 * argument read a fixed slot without switching the cell. Callers supply the board and the file
 * path, then report each outcome through setCurrentResultPath or showFailure. Requests, exports
 * and closing leave the cell as signals; it does none of that work itself.
 */
#ifndef BGREMOVE_THUMBNAIL_FOR_GRAPHICS_WD_H
#define BGREMOVE_THUMBNAIL_FOR_GRAPHICS_WD_H

#include <QSize>
#include <QString>
#include <QWidget>

namespace Ui {
class Thumbnail_for_graphics_wd;
}
class QCheckBox;
class StdButton;
class StdLoading;
class Thumbnail_tools_wd;
class Thumbnailinfo_for_graphics_wd;
class WbBoardController;

// One 120 x 120 tile of the batch results: a board with the picture and its
// cut-out, and one result slot per cut-out mode (Mode I local, Mode II web).
class Thumbnail_for_graphics_wd : public QWidget
{
    Q_OBJECT
public:
    explicit Thumbnail_for_graphics_wd(QWidget* parent = nullptr);
    ~Thumbnail_for_graphics_wd() override;

    WbBoardController* getBoard() const { return m_board; }
    // The cell takes over the board and deletes it in its destructor. Until one is set, getBoard()
    // returns null and the board actions do nothing.
    void setBoard(WbBoardController* board) { m_board = board; }
    QString getFilePath() const { return m_filePath; }
    void setFilePath(const QString& path) { m_filePath = path; }
    void setBoardName(const QString& name);
    QString boardName() const;

    bool isClipMode() const { return m_clipMode; }
    void setClipMode(bool clip);
    void setCheckVisible(bool visible);
    bool isCheckVisible() const;

    int currentCallbackId() const { return m_clipMode ? m_callbackIdII : m_callbackIdI; }
    void setCurrentCallbackId(int id);
    QString currentResultPath() const { return m_clipMode ? m_resultPathII : m_resultPathI; }
    void setCurrentResultPath(const QString& path);
    int currentResultCode() const { return m_clipMode ? m_resultCodeII : m_resultCodeI; }
    void setCurrentResultCode(int code);
    // One mode's slot: Mode II when clip is true.
    int resultCode(bool clip) const { return clip ? m_resultCodeII : m_resultCodeI; }
    QString resultPath(bool clip) const { return clip ? m_resultPathII : m_resultPathI; }
    int callbackId(bool clip) const { return clip ? m_callbackIdII : m_callbackIdI; }

    QString errorInfo() const { return m_errorInfo; }
    bool isChecked() const;
    bool isCompleted() const { return m_completed; }
    bool isExporting() const { return m_exporting; }
    void setExporting(bool exporting) { m_exporting = exporting; }
    bool isValid() const { return m_valid; }
    void setValid(bool valid) { m_valid = valid; }
    bool isLoadingVisible() const;

    // Sizes and places the children only; the cell's own size is up to the caller.
    void setCellSize(QSize size);
    void setLoadingVisible(bool visible);
    void showFailure(int code, QString errorInfo);
    // Back to the failure the last Try again or Start left, when its request
    // never went out; false when the cell had none.
    bool restoreFailure();
    bool showLocalResult(bool clearClipCode);

    Thumbnailinfo_for_graphics_wd* infoWidget() const { return m_info; }
    Thumbnail_tools_wd* toolsWidget() const { return m_tools; }
    StdButton* closeButton() const { return m_closeBtn; }
    QCheckBox* checkBox() const;

signals:
    void sCloseThumbnail();
    void sExportImage(QString srcpath, QString destpath);
    // Sent only when a Mode II retry finds no stored cut-out and the caller asked for the signal.
    // The cell goes along so that the answer can be written back to it.
    void sTryAgain(QString srcpath, Thumbnail_for_graphics_wd* cell);
    void schangeExportState(int retCode, bool bCancel, QString destPath);
    void sReloadComplete();
    void sChecked(bool bChecked);
    void sReport();
    void sReUpload();

public slots:
    void onhideLoading();
    void onCloseClicked();
    void onExport();
    void onchangeExportState(int retCode, bool bCancel, QString destPath);
    bool onTryAgain(bool isClipMode, bool isStart, bool bSendSig);
    void onExportProgress(int value);
    void onReloadEditImg();
    void onZoomfit();

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void reloadResult(const QString& path);
    void showFrame(bool shown);
    int failureLayout(int code) const;

    Ui::Thumbnail_for_graphics_wd* ui;
    Thumbnailinfo_for_graphics_wd* m_info = nullptr;
    StdButton* m_closeBtn = nullptr;
    StdLoading* m_spinner = nullptr;
    Thumbnail_tools_wd* m_tools = nullptr;
    WbBoardController* m_board = nullptr;
    QString m_filePath;
    QString m_resultPathI;
    QString m_resultPathII;
    // One text for both modes, that of the latest failure; a later success does not clear it.
    QString m_errorInfo;
    bool m_hovered = false;
    // -2 is the value before any request, and a retry that needs a new run sets it again.
    int m_callbackIdI = -2;
    int m_callbackIdII = -2;
    bool m_exporting = false;
    // 0 stands for both "not run" and "succeeded"; a non-empty path tells that there is a cut-out.
    int m_resultCodeI = 0;
    int m_resultCodeII = 0;
    // True once a run has ended, well or badly. It drops back to false only when a slot is emptied
    // for a new run.
    bool m_completed = false;
    bool m_clipMode = false;
    // Kept for callers; the cell's own logic does not read it.
    bool m_valid = true;
    // What onTryAgain saves of the failure on show. The layout is stored too, because the retry
    // resets codes that failureLayout would need to work it out again.
    struct LeftFailure
    {
        bool valid = false;
        bool clip = false;
        int code = 0;
        int layout = 0;
        QString info;
    };
    LeftFailure m_leftFailure;
};

#endif // BGREMOVE_THUMBNAIL_FOR_GRAPHICS_WD_H
