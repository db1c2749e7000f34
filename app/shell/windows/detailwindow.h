#ifndef SHELL_DETAILWINDOW_H
#define SHELL_DETAILWINDOW_H

#include "backends/removebg.h"
#include "backends/removemark.h"
#include "bgremove/removepage.h"

#include "dialogs/basedialog.h"

class DownloaderWd;
class QSharedMemory;
class QStackedWidget;
class TitleBar;

namespace Ui {
class DetailWindow;
}

// The work window: title bar over the stack of tool pages. The home window
// picks the page through the page slots and then hands the screen over.
class DetailWindow : public BaseDialog
{
    Q_OBJECT
public:
    explicit DetailWindow(QWidget *parent = nullptr);
    ~DetailWindow() override;

    static DetailWindow *instance();

    TitleBar *titleBar() const;
    QStackedWidget *pageStack() const;
    DownloaderWd *downloaderPage() const { return m_downloader; }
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
    void onGotoDownloaderPage();

    Ui::DetailWindow *ui;
    DownloaderWd *m_downloader = nullptr;
    QSharedMemory *m_sharedMemory = nullptr;
};

#endif // SHELL_DETAILWINDOW_H
