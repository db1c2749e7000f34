#ifndef ERASER_REMOVEIMAGEMARKPAGE_H
#define ERASER_REMOVEIMAGEMARKPAGE_H

#include <QFrame>
#include <QPointer>
#include <QTimer>

class BubbleTipsWidget;
class LoadingWd;

namespace Ui {
class RemoveImageMarkPage;
}

// The eraser's working page: the marking board with its tool strip, the AI
// mode, the marking tools, Undo/Redo/Reset, Erase and Export. It decides
// which images may open, which engine erases, what a failure tells the user
// and where a result is written; the board draws, erases and writes.
class RemoveImageMarkPage : public QFrame
{
    Q_OBJECT
public:
    explicit RemoveImageMarkPage(QWidget* parent = nullptr);
    ~RemoveImageMarkPage() override;

    // May switch the AI mode to one that can take the image; shows its own
    // message when it refuses.
    bool checkImageFile(const QString& path, bool interactive);
    void openImage(const QString& path);
    void clearPage();
    void clearMarks();
    QString currentFilePath() const;

    static QString eraseCountEvent(int clicks);

signals:
    void sReturn();

public slots:
    void onFullScreenBtnClicked();
    void onImageBoardRateString(QString text);
    void onZoomInBtnClicked();
    void onZoomOutBtnClicked();
    void onHandBtnClicked();
    void onCompareBtnClicked();
    void onMarkBtnClicked();
    void onPenBtnClicked();
    void onResetBtnClicked();
    void onPenWidthValueChanged(int value);
    void onRemoveBtnClicked();
    void onCreateSuccess(QString filePath);
    void onCreateFailed(int errorCode);
    void onExportFailed(QString filePath);
    void onRemoveMarkOk();
    void onHomeBtnClicked();
    void onAddfileBtnClicked();
    void onExportBtnClicked();
    void onSettingBtnClicked();
    void onButtonStateTimerOut();
    void on_SetttingHoverSlot(bool isHover);
    void onAiWdClicked();
    void onCustomSwitchBtnClicked();

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void initUi();
    void retranslateExtras();
    void selectTool(int tool);
    void showLoading();
    void hideLoading();
    bool hasUnsavedWork() const;
    bool askToLeave(const QString& question, const QString& yesText);
    void emptyPage();
    void sendEraseCount();
    void setWindowMovable(bool movable);
    QWidget* container() const;
    void openChosenFile(const QString& path);

    Ui::RemoveImageMarkPage* ui;
    QPointer<LoadingWd> loading;
    QTimer buttonStateTimer;
    bool wasMaximized = false;
    int eraseClickCount = 0;
    BubbleTipsWidget* toolTipBubble = nullptr;
    BubbleTipsWidget* aiTipBubble = nullptr;
};

#endif // ERASER_REMOVEIMAGEMARKPAGE_H
