#ifndef SHELL_DETAILWINDOW_H
#define SHELL_DETAILWINDOW_H

#include "backends/removebg.h"
#include "backends/removemark.h"
#include "bgremove/removepage.h"

#include "dialogs/basedialog.h"

class DownloaderWd;
class ImageBgRemoveWorkingPage;
class ImageRemovePage;
class QSharedMemory;
class QStackedWidget;
class TitleBar;
class VideoAddPage;
class VideoRemovePage;

namespace Ui {
class DetailWindow;
}

// The work window: title bar over the stack of tool pages. The home window
// picks the page through the page slots and then hands the screen over.
// A tool page is built the first time it is asked for; until then the stack
// holds an empty stand-in with the page's name, so start-up stays short.
class DetailWindow : public BaseDialog
{
    Q_OBJECT
public:
    enum PageIndex {
        VideoRemoveIndex,
        VideoAddIndex,
        ImageRemoveIndex,
        ImageBgRemoveIndex,
        DownloaderIndex,
    };

    // Start-up shows the home window first and has the title bar and the
    // page stack built right after it.
    enum Contents { ContentsNow, ContentsLater };

    explicit DetailWindow(QWidget *parent = nullptr, Contents contents = ContentsNow);
    ~DetailWindow() override;

    static DetailWindow *instance();

    // Builds the title bar and the page stack when they were left for later.
    // False while they are being built: the title bar runs the event loop
    // then, so whoever asked in that moment has to ask again afterwards.
    bool ensureContents();

    // Both build the contents when they were left for later.
    TitleBar *titleBar() const;
    QStackedWidget *pageStack() const;
    // Each builds its page on the first call.
    DownloaderWd *downloaderPage();
    VideoRemovePage *videoRemovePage();
    VideoAddPage *videoAddPage();
    ImageRemovePage *imageRemovePage();
    ImageBgRemoveWorkingPage *imageBgRemovePage();
    bool isPageBuilt(PageIndex index) const;
    // The downloader page watches the clipboard and picks up unfinished
    // downloads, so it is built soon after start-up rather than on first use.
    void prepareDownloaderPage();

    // Back home from the video eraser or the downloader: the video eraser
    // page becomes current, cleaned when it exists.
    void returnToVideoRemovePage();
    void setSharedMemory(QSharedMemory *memory) { m_sharedMemory = memory; }

public slots:
    void gotoVideoRemovePage();
    void gotoVideoAddMarkPage(bool bVideo);
    void gotoImageRemovePage(RemoveMark::RemoveMarkHomeType type);
    void gotoImageRemoveBgPage(RemoveBg::RemoveBgHomeType type, RemovePage page = RemovePageDefault);
    void gotoTiktokDownloaderPage();
    void on_minBtn_clicked();
    void on_maxBtn_clicked();
    void on_resBtn_clicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    enum ContentsState { ContentsMissing, ContentsBuilding, ContentsBuilt };

    void buildContents();
    void onGotoDownloaderPage();
    void addPageStandIn(PageIndex index, const QString &name);
    template <typename Page>
    Page *builtPage(PageIndex index) const;
    // setUp runs once on the page this call built (not on one an event
    // handled meanwhile built).
    template <typename Page>
    Page *page(PageIndex index, void (DetailWindow::*setUp)(Page *) = nullptr);
    void setUpDownloaderPage(DownloaderWd *downloader);

    Ui::DetailWindow *ui;
    ContentsState m_contents = ContentsMissing;
    QSharedMemory *m_sharedMemory = nullptr;
};

#endif // SHELL_DETAILWINDOW_H
