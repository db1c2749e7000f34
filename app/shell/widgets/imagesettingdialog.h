#ifndef SHELL_IMAGESETTINGDIALOG_H
#define SHELL_IMAGESETTINGDIALOG_H

#include <QDialog>
#include <QPoint>
#include <QSize>
#include <QString>

namespace Ui {
class ImageSettingDialog;
}

// Output format and folder of image exports. Every change is stored at once
// through ImageSetting; there is only a close button.
class ImageSettingDialog : public QDialog
{
    Q_OBJECT
public:
    explicit ImageSettingDialog(QWidget* parent = nullptr);
    ~ImageSettingDialog() override;

    // Refills the format list with the stored format selected (size unused).
    void initFormatList(QSize imageSize = QSize());
    // The folder of the current source file; empty when none is loaded.
    void setSourcePath(QString sourceFolder);
    void showPath(QString folder);

    QString sourceFolder() const { return m_sourceFolder; }
    QString shownFolder() const { return m_shownFolder; }

public slots:
    void onOpenBtnClicked();
    void onChangeBtnClicked();
    void onFormatIndexChange(int index);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void fillFormats();

    Ui::ImageSettingDialog* ui = nullptr;
    QPoint m_dragOffset;
    QString m_sourceFolder;
    QString m_shownFolder;
    bool m_dragging = false;
};

#endif // SHELL_IMAGESETTINGDIALOG_H
