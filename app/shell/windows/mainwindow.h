#ifndef SHELL_MAINWINDOW_H
#define SHELL_MAINWINDOW_H

#include "backends/removebg.h"
#include "backends/removemark.h"
#include "bgremove/removepage.h"

#include "dialogs/basedialog.h"

#include <QTimer>

#include <functional>

class HomePage;
class QSharedMemory;

namespace Ui {
class MainWindow;
}

// The home window: title bar over the home page, and the navigator that
// hands the screen over to the work window and back.
class MainWindow : public BaseDialog
{
    Q_OBJECT
public:
    enum PageKind {
        KindVideoRemove = 0,
        KindVideoAddMark = 1,
        KindImageRemove = 2,
        KindImageRemoveBg = 3,
        KindDownloader = 4,
        KindHome = 5,
    };
    Q_ENUM(PageKind)

    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    static MainWindow *instance();

    PageKind pageKind() const { return m_pageKind; }
    void setSharedMemory(QSharedMemory *memory) { m_sharedMemory = memory; }
    class TitleBar *titleBar() const;

    void showDetailWindow();
    void setupHomePage();
    void initAfterShow();
    void setUpgradeParams();
    void setUserCenterParams();

public slots:
    void gotoHome();
    void gotoVideoRemovePage();
    void gotoVideoAddMarkPage(bool bVideo);
    void gotoImageRemovePage(RemoveMark::RemoveMarkHomeType type);
    void gotoImageRemoveBgPage(RemoveBg::RemoveBgHomeType type);
    void setRemoveBgPageType(RemovePage page);
    void gotoTiktokDownloaderPage();
    void onInit();
    void initMacMeun();
    void on_minBtn_clicked();
    void on_maxBtn_clicked();
    void on_resBtn_clicked();
    void onActivateTimerTimeout();
    void onOneSecondTimerTimeout();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    QWidget *lastingWindow();
    // False while the work window builds its contents (its title bar runs the
    // event loop then): `again` is queued to ask once more.
    bool workWindowReady(const std::function<void()> &again);
    void onLoginSuccessful(const QString &email);
    void startTimers();

    Ui::MainWindow *ui;
    QSharedMemory *m_sharedMemory = nullptr;
    QTimer m_activateTimer;
    QTimer m_oneSecondTimer;
    RemoveBg::RemoveBgHomeType m_removeBgType = RemoveBg::General;
    RemoveMark::RemoveMarkHomeType m_removeMarkType = RemoveMark::Watermark;
    PageKind m_pageKind = KindHome;
    HomePage *m_homePage = nullptr;
};

#endif // SHELL_MAINWINDOW_H
