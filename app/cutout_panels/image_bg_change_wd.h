#ifndef CUTOUT_PANELS_IMAGE_BG_CHANGE_WD_H
#define CUTOUT_PANELS_IMAGE_BG_CHANGE_WD_H

#include <QList>
#include <QStringList>
#include <QMutex>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QWidget>

class DownloadTask;
class PhotoListItem;
class QelEventFilter;
class QLabel;
class QListWidget;
class QPushButton;
class QThreadPool;
class QTimer;
class StdLoading;
class UnsplashApi;
struct PhotoData;

namespace Ui {
class image_bg_change_wd;
}

// The "Background" side panel of the cut-out working page: a palette of plain
// colours, sample photos and a web photo search whose thumbnails come in on a
// private pool. It only reports choices; applying them is the page's work.
class image_bg_change_wd : public QWidget
{
    Q_OBJECT
public:
    explicit image_bg_change_wd(QWidget* parent = nullptr);
    ~image_bg_change_wd() override;

    void stopSearch(bool leave);
    QPushButton* getUploadBtn();
    void resetRateBtns();
    void resetColorBtn();
    void setIdPhotoColors(bool idPhoto);
    // The pending event name back to "default" and the selected photo let go.
    void clearPhotoSelection();
    // How long a page of thumbnails may take before "Retry" shows.
    void setSearchWatchInterval(int ms);

    // Usage event of the chosen photo background; "default" when none is pending.
    QString eventName;
    // Set by the working page: true for one image, false in batch mode.
    bool singleMode = true;
    PhotoListItem* selectedItem = nullptr;

signals:
    void sBgColorChange(QString color);
    void sItemClicked(QVariant var);
    void sReStart();

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void onColorsBtn();
    void onItemSelected(PhotoListItem* item);
    void onGetImageListResult(bool ret);
    void onTaskCompleted(QString url, QString fileName);
    void onRetryBtnTask();
    void onSadBtnToggled(bool checked);
    void onSmileBtnToggled(bool checked);

private:
    void initColorButtons();
    void initListView(QListWidget* list);
    void addSamplePhotos();
    void initConnections();
    void addPhotoItem(QListWidget* list, PhotoData* record);
    void clearPhotoList(QListWidget* list);
    void deselect();
    void startSearch();
    void leaveSearch();
    void updateSearchButtons();
    void showSearchList(bool show);
    void hideSearchState();
    void showLoading();
    QPoint loadingPosition() const;
    void placeSearchMessages();
    void updateSearchMessageTexts();
    void onScrollAction();
    void onSearchTimeout();
    void onRateHover(QObject* watched, bool entered);
    void setRateLook(QPushButton* button, bool highlighted);
    void retranslateExtra();
    void updateNoRelatedText();
    void freeUnshownRecords();

    Ui::image_bg_change_wd* ui;
    QList<QPushButton*> colorButtons;
    QPushButton* currentColorBtn = nullptr;
    QStringList colorNames;
    QStringList disabledFills;
    QStringList borderColors;
    QStringList disabledBorders;
    StdLoading* loading = nullptr;
    int tabIndex = 0;
    UnsplashApi* searchApi = nullptr;
    QList<QPointer<DownloadTask>> pendingTasks;
    QMutex mutex;
    QThreadPool* threadPool = nullptr;
    int completedCount = 0;
    QTimer* searchTimer = nullptr;
    QPushButton* retryBtn = nullptr;
    QLabel* noResultLab = nullptr;
    int retryCount = 0;
    bool searchFailed = false; // the last search got no answer to show
    QelEventFilter* rateFilter = nullptr;
};

#endif // CUTOUT_PANELS_IMAGE_BG_CHANGE_WD_H
