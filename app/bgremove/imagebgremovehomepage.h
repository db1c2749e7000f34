#ifndef BGREMOVE_IMAGEBGREMOVEHOMEPAGE_H
#define BGREMOVE_IMAGEBGREMOVEHOMEPAGE_H

#include <QFrame>
#include <QStringList>

#include <functional>

class Batch_add_images_dlg;
class QFileDialog;
class Single_remove_bg_home_page;

namespace Ui {
class ImageBgRemoveHomePage;
}

// The cut-out workspace's start screen: a top bar with Home and the batch
// button over the single-image page, both styled for RemoveBg's category.
class ImageBgRemoveHomePage : public QFrame
{
    Q_OBJECT
public:
    explicit ImageBgRemoveHomePage(QWidget* parent = nullptr);
    ~ImageBgRemoveHomePage() override;

    void updateForHomeType(int page);
    Single_remove_bg_home_page* singleHomePage() const;

    // Asks for the batch's files; tests stand in for the system dialog.
    using FilesPicker = std::function<QStringList(QWidget* parent, const QString& caption, const QString& folder,
                                                  const QString& filter)>;
    static void setFilesPicker(FilesPicker picker);

signals:
    void sSelectFiles(QStringList fileList);

public slots:
    void onHomeBtnClicked();
    void onBatchBtnClicked();
    void onCommitImages(QStringList images);

protected:
    void changeEvent(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    Ui::ImageBgRemoveHomePage* ui;
    Batch_add_images_dlg* batchDialog = nullptr;
};

#endif // BGREMOVE_IMAGEBGREMOVEHOMEPAGE_H
