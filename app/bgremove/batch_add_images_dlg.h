#ifndef BGREMOVE_BATCH_ADD_IMAGES_DLG_H
#define BGREMOVE_BATCH_ADD_IMAGES_DLG_H

#include "dialogs/basedialog.h"
#include "shell/widgets/stdthread.h"

#include <QSize>
#include <QStringList>

#include <atomic>
#include <memory>

class LoadingWd;
class QImage;
class std_icon_txt_wd;

namespace Ui {
class Batch_add_images_dlg;
}

// Gathers the images of one batch cut-out: a worker checks each file and
// makes its preview, the dialog shows one tile per image, at most 50 valid.
// "Start" commits the valid paths in list order; "Cancel" empties it.
class Batch_add_images_dlg : public BaseDialog, public threadRunClass
{
    Q_OBJECT
public:
    static constexpr int maxImages = 50;

    explicit Batch_add_images_dlg(QWidget* parent = nullptr);
    ~Batch_add_images_dlg() override;

    void addImages(QStringList paths);
    void reset();
    int validCount() const { return m_validCount.load(); }

    void threadCallbackFunc() override;
    void threadStop() override {}

signals:
    void sCreateThumbnail(QImage* image);
    void sFinishCreateThumbnails();
    void sCommitImages(QStringList files);
    void sShowLimit();
    void sCancle();

private slots:
    void onAddImages();
    void onCreateThumbnail(QImage* image);
    void onFinishCreateThumbnails();
    void onCloseThumbnail(int nIndex);
    void onCancle();
    void onStart();
    void onShowLimit();
    void onClear();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void updateTexts();
    void showLoading();
    void startRun();
    void collectFolderImages();
    void sendSizeBucketEvent(int count);
    QImage* checkImage(const QString& path);
    static QImage* invalidImage(const QString& error);
    void showValidCount();

    Ui::Batch_add_images_dlg* ui;
    std_icon_txt_wd* m_addTile = nullptr;
    LoadingWd* m_loading = nullptr;
    std::unique_ptr<Stdthread> m_thread;
    QStringList m_chosenPaths;
    QStringList m_folders;
    QStringList m_folderImages;
    const QSize m_thumbSize{108, 108};
    // Raised by the worker, lowered by the GUI thread.
    std::atomic<int> m_validCount{0};
    bool m_validAdded = false;
    bool m_busy = false; // from a choice until its run has finished
};

#endif // BGREMOVE_BATCH_ADD_IMAGES_DLG_H
