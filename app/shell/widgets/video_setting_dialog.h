#ifndef SHELL_VIDEO_SETTING_DIALOG_H
#define SHELL_VIDEO_SETTING_DIALOG_H

#include <QDialog>
#include <QPoint>
#include <QString>

class QButtonGroup;

namespace Ui {
class video_setting_dialog;
}

// Output format and folder of video exports: "Source File" or "Custom".
// Kind 1 edits the add-watermark tool's folder, any other kind the video
// eraser's. Every change is stored at once through VideoSetting.
class video_setting_dialog : public QDialog
{
    Q_OBJECT
public:
    explicit video_setting_dialog(QWidget* parent = nullptr);
    ~video_setting_dialog() override;

    void setSettingType(int kind);
    void setSourcePath(QString sourceFolder);
    void showPath(QString folder);

    int settingType() const { return m_kind; }
    QString shownFolder() const { return m_shownFolder; }

public slots:
    void onSourceBtnClicked();
    void onSourceIconBtnToggled(bool flag);
    void onCustomBtnClicked();
    void onCustomIconBtnToggled(bool flag);
    void onOpenBtnClicked();
    void onChangeBtnClicked();
    void onFormatIndexChange(int index);
    void onCloseBtnClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QString kindFolder() const;
    void fillFormats();

    Ui::video_setting_dialog* ui = nullptr;
    QPoint m_dragOffset;
    QButtonGroup* m_group = nullptr;
    QString m_sourceFolder;
    QString m_shownFolder;
    bool m_dragging = false;
    int m_kind = 1;
};

#endif // SHELL_VIDEO_SETTING_DIALOG_H
