// Every top-level window on a 1920 x 1080 screen at scale factor 2 (a
// desktop of 960 x 540): its size and minimum size at most the screen's
// available area, and the window placed inside it, title bar included.
#include "windowtestenv.h"

#include "hang_bound.h"

#include "backends/removemark.h"
#include "bgremove/batch_add_images_dlg.h"
#include "shell/home/homepage.h"
#include "shell/home/imagenewfunctiondialog.h"
#include "shell/home/imageonefeedbackdialog.h"
#include "shell/startup/startup.h"
#include "shell/widgets/imagesettingdialog.h"
#include "shell/widgets/video_setting_dialog.h"
#include "shell/windows/detailwindow.h"
#include "shell/windows/mainwindow.h"

#include "account/changepasswordwindow.h"
#include "account/forgetpwdwindow.h"
#include "account/loginwindow.h"
#include "account/signupwindow.h"
#include "dialogs/aboutdialog.h"
#include "dialogs/basedialog.h"
#include "dialogs/messagedialog.h"
#include "dialogs/openfolderorfiledialog.h"
#include "dialogs/questiondialog.h"
#include "dialogs/stddeletefilequestiondialog.h"
#include "upgrade/upgrade10dlg.h"
#include "upgrade/upgradeforce10dlg.h"
#include "upgrade/upgradelatestversion.h"
#include "upgrade/upgradenetfaildlg.h"
#include "upgrade/upgradeprogress10dlg.h"
#include "upgrade/upgradeprogressforce10closedlg.h"
#include "upgrade/upgradeprogressforce10dlg.h"

#include <QAbstractButton>
#include <QScreen>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// One row of the table: the name labels the data row, and make builds the dialog. Both windows are
// passed in so that an entry can pick which one is its parent, and the caller owns the widget
// returned.
struct Window
{
    const char *name;
    std::function<QWidget *(QWidget *home, QWidget *work)> make;
};

// Gives the message dialog far more text than a short notice: i runs from 1 to 45, so the names go
// from holiday_photo_1_final.png to holiday_photo_45_final.png, joined by commas after the line
// break.
QString exportFailures()
{
    QStringList names;
    for (int i = 1; i <= 45; ++i)
        names << QStringLiteral("holiday_photo_%1_final.png").arg(i);
    return QStringLiteral("45 of 45 images could not be exported.<br/>") + names.join(QStringLiteral(", "));
}

// The list is a function-local static, built on the first call and constant afterwards. The data
// slot and the test slot both read it, so an index stored in a data row still means the same entry
// when the row runs.
const QList<Window> &windows()
{
    static const QList<Window> all = {
        {"AboutDialog", [](QWidget *home, QWidget *) { return new AboutDialog(home); }},
        {"MessageDialog", [](QWidget *, QWidget *work) { return new MessageDialog(QStringLiteral("Disk full"), work); }},
        {"MessageDialog with 45 names", [](QWidget *, QWidget *work) { return new MessageDialog(exportFailures(), work); }},
        {"QuestionDialog", [](QWidget *, QWidget *work) { return new QuestionDialog(QStringLiteral("?"), work, true); }},
        {"OpenFolderOrFileDialog",
         [](QWidget *, QWidget *work) { return new OpenFolderOrFileDialog(QDir::tempPath(), work, 0); }},
        {"StdDeleteFileQuestionDialog", [](QWidget *, QWidget *work) { return new StdDeleteFileQuestionDialog(work); }},
        {"ImageSettingDialog", [](QWidget *, QWidget *work) { return new ImageSettingDialog(work); }},
        {"video_setting_dialog", [](QWidget *, QWidget *work) { return new video_setting_dialog(work); }},
        {"Batch_add_images_dlg", [](QWidget *, QWidget *work) { return new Batch_add_images_dlg(work); }},
        {"ImageNewFunctionDialog", [](QWidget *home, QWidget *) { return new ImageNewFunctionDialog(home); }},
        {"ImageOneFeedbackDialog",
         [](QWidget *, QWidget *work) { return new ImageOneFeedbackDialog(work, QStringLiteral("good")); }},
        {"LoginWindow", [](QWidget *home, QWidget *) { return new LoginWindow(home); }},
        {"SignupWindow", [](QWidget *home, QWidget *) { return new SignupWindow(home); }},
        {"ForgetpwdWindow", [](QWidget *home, QWidget *) { return new ForgetpwdWindow(home); }},
        {"ChangePasswordWindow", [](QWidget *home, QWidget *) { return new ChangePasswordWindow(home); }},
        {"Upgrade10Dlg", [](QWidget *home, QWidget *) { return new Upgrade10Dlg(home); }},
        {"UpgradeForce10Dlg", [](QWidget *home, QWidget *) { return new UpgradeForce10Dlg(home); }},
        {"UpgradeLatestVersion", [](QWidget *home, QWidget *) { return new UpgradeLatestVersion(home); }},
        {"UpgradeNetFailDlg", [](QWidget *home, QWidget *) { return new UpgradeNetFailDlg(home); }},
        {"UpgradeProgress10Dlg", [](QWidget *home, QWidget *) { return new UpgradeProgress10Dlg(home); }},
        {"UpgradeProgressForce10CloseDlg",
         [](QWidget *home, QWidget *) { return new UpgradeProgressForce10CloseDlg(home); }},
        {"UpgradeProgressForce10Dlg", [](QWidget *home, QWidget *) { return new UpgradeProgressForce10Dlg(home); }},
    };
    return all;
}

} // namespace

class TestFitScreen : public QObject
{
    Q_OBJECT
public:
    explicit TestFitScreen(ShellTestEnv &) {}

private:
    // Created in initTestCase() and deleted in cleanupTestCase(). The dialogs take one of these
    // two as parent, so both must outlive the rows of dialogs().
    MainWindow *m_home = nullptr;
    DetailWindow *m_work = nullptr;

    // What does not fit, empty when the window does; its buttons must be
    // inside it too, or the user cannot answer it.
    static QString misfit(QWidget *window)
    {
        // The available area leaves out space the system reserves, such as the taskbar, and is in
        // scaled units like the widget sizes it is compared with.
        const QRect area = window->screen()->availableGeometry();
        QStringList faults;
        // The test uses the frame, title bar included, but the text prints x and y with the frame
        // and width and height without it. A window can therefore be reported although its printed
        // size looks small enough.
        if (!area.contains(window->frameGeometry()))
            faults << QStringLiteral("geometry %1,%2 %3x%4 outside %5x%6")
                          .arg(window->x())
                          .arg(window->y())
                          .arg(window->width())
                          .arg(window->height())
                          .arg(area.width())
                          .arg(area.height());
        // Equal is still a fit: on an area 960 wide a minimum width of 960 passes and 961 is
        // reported.
        if (window->minimumWidth() > area.width() || window->minimumHeight() > area.height())
            faults << QStringLiteral("minimum %1x%2").arg(window->minimumWidth()).arg(window->minimumHeight());
        // Buttons are examined for a top-level QDialog that has a parent; other widgets stop at
        // the geometry and minimum checks.
        if (window == window->window() && qobject_cast<QDialog *>(window) && window->parentWidget()) {
            for (QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
                // A hidden button cannot be clicked, and its position may be stale or never laid
                // out, so it is not counted.
                if (!button->isVisible())
                    continue;
                // A button's own position is relative to its direct parent, so it is mapped up
                // through the nesting. A button at 300,20 in a panel at 0,200 is judged at 300,220
                // of the window.
                const QRect placed(button->mapTo(window, QPoint(0, 0)), button->size());
                if (!window->rect().contains(placed))
                    faults << QStringLiteral("button %1 cut off").arg(button->objectName());
            }
        }
        return faults.join(QStringLiteral("; "));
    }

private slots:
    void initTestCase()
    {
        // The sizes below rest on this factor, so a run started without it stops here instead of
        // passing on a roomier desktop.
        QCOMPARE(qgetenv("QT_SCALE_FACTOR"), QByteArray("2"));
        m_work = new DetailWindow;
        m_home = new MainWindow;
        m_home->show();
        QTRY_VERIFY(m_home->findChild<HomePage *>(QStringLiteral("homePage")));
        QVERIFY(QTest::qWaitForWindowExposed(m_home));
        // The full screen, not the available area: 1920 / 2 = 960 and 1080 / 2 = 540.
        QCOMPARE(m_home->screen()->size(), QSize(960, 540));
    }

    void cleanupTestCase()
    {
        delete m_home;
        delete m_work;
    }

    void homeAndWorkWindows()
    {
        // The home window centres itself once shown.
        QTRY_VERIFY2(misfit(m_home).isEmpty(), qPrintable(misfit(m_home)));
        m_home->gotoImageRemovePage(RemoveMark::Watermark);
        QVERIFY(QTest::qWaitForWindowExposed(m_work));
        QTRY_VERIFY2(misfit(m_work).isEmpty(), qPrintable(misfit(m_work)));
        // Brings the home window back, since Qt Test runs slots in declaration order and the
        // dialogs that follow use it as a parent.
        m_home->gotoHome();
        QTRY_VERIFY(m_home->isVisible());
    }

    void dialogs_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < windows().size(); ++i)
            QTest::newRow(windows().at(i).name) << i;
    }

    void dialogs()
    {
        QFETCH(int, index);
        // The pointer deletes the dialog at the end of the row, also when a failed check returns
        // early, and so before its parent goes.
        std::unique_ptr<QWidget> window(windows().at(index).make(m_home, m_work));
        // With this attribute left on, closing the dialog would delete it and the smart pointer
        // would then delete it a second time.
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        // show() returns at once, whereas exec() would block in a modal loop and the checks below
        // would not be reached.
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // Polled rather than checked once, which leaves time for moves and resizes that arrive
        // after the window is exposed.
        QTRY_VERIFY2(misfit(window.get()).isEmpty(), qPrintable(misfit(window.get())));
    }
};

// As the program's main(): its high-DPI set-up before the application object,
// every window fitted to the screen after it.
int main(int argc, char **argv)
{
    // Declared before the application, so it is set up first and, as locals are destroyed in
    // reverse order, torn down after it.
    ShellTestEnv env;
    setup_high_dpi();
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Vantorix"));
    BaseDialog::keepWindowsOnScreen();
    GAnalytics::instance()->enable(false);
    TestFitScreen test(env);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_fit_screen.moc"
