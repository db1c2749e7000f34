#include "support/sanitizer_slowdown.h"
#include "textfitcheck.h"
#include "windowtestenv.h"

#include "backends/removebg.h"
#include "backends/removemark.h"
#include "bgremove/batch_add_images_dlg.h"
#include "bgremove/imagebgremoveworkingpage.h"
#include "cutout_panels/collapsiblesection.h"
#include "cutout_panels/keyboard_wd.h"
#include "shell/home/homepage.h"
#include "shell/home/imagenewfunctiondialog.h"
#include "shell/home/imageonefeedbackdialog.h"
#include "shell/settings/config.h"
#include "shell/settings/languages.h"
#include "shell/widgets/imagesettingdialog.h"
#include "shell/widgets/video_setting_dialog.h"
#include "shell/windows/detailwindow.h"
#include "shell/windows/mainwindow.h"
#include "shell/windows/titlebar.h"

#include "backends/teskimgprocessor.h"
#include "bgremove/batch_result_preview.h"
#include "bgremove/imagebgremovehomepage.h"
#include "engine/downloaderdatabase.h"
#include "engine/libraryitem.h"
#include "eraser/imageremovepage.h"
#include "eraser/removeimagehomepage.h"
#include "eraser/removeimagemarkpage.h"
#include "ui/downloaderwd.h"
#include "board/controller/wbboardcontroller.h"
#include "video/pages/addvideomarkpage.h"
#include "video/player/mpvplayer.h"
#include "video/player/playerwd.h"
#include "video/videoaddpage.h"
#include "video/videoremovepage.h"
#include "../../downloader/ui/historyrows.h"
#include "../../video/export/clips.h"

#include "account/changepasswordwindow.h"
#include "account/forgetpwdwindow.h"
#include "account/loginwindow.h"
#include "account/signupwindow.h"
#include "account/ucwindow.h"
#include "dialogs/aboutdialog.h"
#include "dialogs/stddeletefilequestiondialog.h"
#include "upgrade/upgrade10dlg.h"
#include "upgrade/upgradeforce10dlg.h"
#include "upgrade/upgradelatestversion.h"
#include "upgrade/upgradenetfaildlg.h"
#include "upgrade/upgradeprogress10dlg.h"
#include "upgrade/upgradeprogressforce10closedlg.h"
#include "upgrade/upgradeprogressforce10dlg.h"
#include "dialogs/messagedialog.h"
#include "dialogs/openfolderorfiledialog.h"
#include "dialogs/questiondialog.h"

#include <QMimeData>
#include <QSet>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <memory>

// Every text of every page fits where it is drawn, in every language: the
// home window, each tool page of the work window with every page of its
// stacks, and the dialogs the tools open, all built in that language. Both
// windows stand at their smallest size, where the room is least.
class TestTextFit : public QObject
{
    Q_OBJECT
public:
    explicit TestTextFit(ShellTestEnv &) {}

private:
    MainWindow *m_home = nullptr;
    DetailWindow *m_work = nullptr;
    TextFitCheck m_check;
    QString m_shots;
    // Made once: a clip, pictures, and a download history with a failed task.
    QTemporaryDir m_media;
    QString m_clip;
    QStringList m_pictures;
    QString m_damaged;
    std::unique_ptr<TeskImgProcessor> m_processor;

    // With TEXTFIT_SHOTS set, a picture of each window as it was checked.
    void picture(QWidget *window, const QString &name)
    {
        if (m_shots.isEmpty())
            return;
        QDir().mkpath(m_shots);
        window->grab().save(QStringLiteral("%1/page-%2.png").arg(m_shots, name));
    }

    static void settle()
    {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
    }

    // A stack whose page follows a mode set elsewhere (with sizes to match):
    // each of its pages is checked where its mode is used, not forced here.
    static bool pageFollowsMode(const QStackedWidget *stack)
    {
        return stack->parentWidget() && stack->parentWidget()->inherits("Ai_recognition_wd");
    }

    // The stacks directly below root, not those inside another stack.
    static QList<QStackedWidget *> outerStacks(QWidget *root)
    {
        QList<QStackedWidget *> stacks;
        for (QStackedWidget *stack : root->findChildren<QStackedWidget *>()) {
            if (pageFollowsMode(stack))
                continue;
            bool nested = false;
            for (QWidget *w = stack->parentWidget(); w && w != root; w = w->parentWidget())
                nested = nested || qobject_cast<QStackedWidget *>(w);
            if (!nested && stack->isVisible())
                stacks.append(stack);
        }
        return stacks;
    }

    // Checks root as shown, then shows each page of each stack in turn.
    void walk(QWidget *root, QSet<QString> *faults)
    {
        settle();
        for (const QString &fault : m_check.check(root))
            faults->insert(fault);
        for (QStackedWidget *stack : outerStacks(root)) {
            const int current = stack->currentIndex();
            for (int i = 0; i < stack->count(); ++i) {
                stack->setCurrentIndex(i);
                walk(stack->widget(i), faults);
            }
            stack->setCurrentIndex(current);
        }
    }

    void checkDialog(QWidget *dialog, QSet<QString> *faults)
    {
        dialog->show();
        // Some forms finish their rows a turn or two after they are shown (walk settles first).
        walk(dialog, faults);
        picture(dialog, dialog->metaObject()->className());
        dialog->hide();
    }

    void checkDialogs(QSet<QString> *faults)
    {
        const std::function<QWidget *()> makers[] = {
            [this] { return new ImageNewFunctionDialog(m_home); },
            [this] { return new ImageOneFeedbackDialog(m_work, QStringLiteral("good")); },
            [this] { return new ImageSettingDialog(m_work); },
            [this] { return new video_setting_dialog(m_work); },
            [this] { return new Keyboard_wd(m_work); },
            [this] { return new Batch_add_images_dlg(m_work); },
            [this] {
                auto *about = new AboutDialog(m_home);
                about->setAppName(QStringLiteral("Vantorix"));
                about->setAppVersion(QStringLiteral("1.2.1"));
                about->setUpgradeDate(QStringLiteral("2025/03/21"));
                return about;
            },
            [this] { return new OpenFolderOrFileDialog(QDir::tempPath(), m_work, 0); },
            [this] { return new MessageDialog(QStringLiteral("The process failed due to insufficient disk space."), m_work); },
            [this] { return new QuestionDialog(QStringLiteral("?"), m_work, true); },
            [this] { return new StdDeleteFileQuestionDialog(m_work); },
            // The account windows and the update dialogs (the checking one
            // starts a check whose failure opens a modal dialog: that one is here).
            [this] { return new LoginWindow(m_home); },
            [this] { return new SignupWindow(m_home); },
            [this] { return new ForgetpwdWindow(m_home); },
            [this] { return new ChangePasswordWindow(m_home); },
            [this] { return new UcWindow(m_home); },
            [this] { return new Upgrade10Dlg(m_home); },
            [this] { return new UpgradeForce10Dlg(m_home); },
            [this] { return new UpgradeLatestVersion(m_home); },
            [this] { return new UpgradeNetFailDlg(m_home); },
            [this] { return new UpgradeProgress10Dlg(m_home); },
            [this] { return new UpgradeProgressForce10CloseDlg(m_home); },
            [this] { return new UpgradeProgressForce10Dlg(m_home); },
        };
        for (const auto &make : makers) {
            std::unique_ptr<QWidget> dialog(make());
            dialog->setAttribute(Qt::WA_DeleteOnClose, false);
            checkDialog(dialog.get(), faults);
            // A window is named for the task bar and window lists, never after its form's default.
            const QString title = dialog->windowTitle();
            if (title == QLatin1String("Dialog") || title == QLatin1String("Form"))
                faults->insert(QStringLiteral("%1 is titled \"%2\"").arg(dialog->metaObject()->className(), title));
        }
    }

    // The cut-out workspace as a user works in it: every tab of the edit
    // column with each of its collapsible sections open (one at a time, as
    // the column keeps them), and the erase section with each of its tools
    // chosen (each shows rows of its own).
    void checkCutoutWorkspace(QSet<QString> *faults)
    {
        m_home->gotoImageRemoveBgPage(RemoveBg::General);
        m_work->resize(m_work->minimumSize());
        ImageBgRemoveWorkingPage *page = m_work->imageBgRemovePage();
        auto *stack = page->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
        stack->setCurrentWidget(page->findChild<QWidget *>(QStringLiteral("page_removeBgWorking")));
        const auto checkPage = [this, page, faults](const QString &shot) {
            settle();
            for (const QString &fault : m_check.check(page))
                faults->insert(fault);
            picture(m_work, shot);
        };
        auto *tools = page->findChild<QStackedWidget *>(QStringLiteral("toolStacked_wd"));
        for (int i = 0; i < tools->count(); ++i) {
            tools->setCurrentIndex(i);
            checkPage(QStringLiteral("cutout-tab%1").arg(i));
            int shot = 0;
            for (CollapsibleSection *section : tools->widget(i)->findChildren<CollapsibleSection *>()) {
                section->open();
                checkPage(QStringLiteral("cutout-tab%1-section%2").arg(i).arg(++shot));
                QWidget *panel = section->arrow()->parentWidget();
                while (panel && !panel->inherits("Manually_edit_wd"))
                    panel = panel->parentWidget();
                if (!panel)
                    continue;
                for (const char *tool : {"brushBtn", "frameBtn", "circleBtn", "selectBtn"}) {
                    panel->findChild<QAbstractButton *>(QLatin1String(tool))->click();
                    checkPage(QStringLiteral("cutout-tab%1-%2").arg(i).arg(QLatin1String(tool)));
                }
            }
        }
        m_home->gotoHome();
    }

    void checkWorkPages(QSet<QString> *faults)
    {
        const std::function<void()> tools[] = {
            [this] { m_home->gotoVideoRemovePage(); },
            [this] { m_home->gotoVideoAddMarkPage(false); },
            [this] { m_home->gotoVideoAddMarkPage(true); },
            [this] { m_home->gotoImageRemovePage(RemoveMark::Watermark); },
            [this] { m_home->gotoImageRemoveBgPage(RemoveBg::General); },
            [this] { m_home->gotoTiktokDownloaderPage(); },
        };
        int tool = 0;
        for (const auto &go : tools) {
            go();
            m_work->resize(m_work->minimumSize());
            walk(m_work, faults);
            picture(m_work, QStringLiteral("tool%1").arg(++tool));
            m_home->gotoHome();
        }
    }

    // What a user drops on a landing page.
    static void dropFile(QWidget *landing, const QString &path)
    {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(landing, &enter);
        QDropEvent dropped(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(landing, &dropped);
    }

    // One page with its content open: checked with each page of its stacks.
    void checkOpened(QWidget *page, const QString &shot, QSet<QString> *faults)
    {
        m_work->resize(m_work->minimumSize());
        walk(page, faults);
        picture(m_work, shot);
    }

    void checkVideoPages(QSet<QString> *faults)
    {
        const auto openIn = [](QWidget *page, const char *landing, const QString &file) {
            dropFile(page->findChild<QWidget *>(QLatin1String(landing)), file);
        };
        m_home->gotoVideoRemovePage();
        VideoRemovePage *remove = m_work->videoRemovePage();
        openIn(remove, "removeHomePage", m_clip);
        auto *player = remove->findChild<PlayerWd *>(QStringLiteral("playerWd"));
        QTRY_VERIFY_WITH_TIMEOUT(player->probedVideoSize().width() > 0, 30000 * kSanitizerSlowdown);
        checkOpened(remove->findChild<QWidget *>(QStringLiteral("removeVideoMarkPage")), QStringLiteral("video-remove"), faults);
        remove->cleanPage();

        m_home->gotoVideoAddMarkPage(true);
        VideoAddPage *add = m_work->videoAddPage();
        auto *mark = add->findChild<AddVideoMarkPage *>(QStringLiteral("addVideoMarkPage"));
        openIn(add, "addHomePage", m_clip);
        player = mark->findChild<PlayerWd *>(QStringLiteral("playerWd"));
        QTRY_VERIFY_WITH_TIMEOUT(player->probedVideoSize().width() > 0, 30000 * kSanitizerSlowdown);
        checkOpened(mark, QStringLiteral("video-add"), faults);
        add->cleanPage();

        m_home->gotoVideoAddMarkPage(false);
        openIn(add, "addHomePage", m_pictures.first());
        QTRY_VERIFY_WITH_TIMEOUT(mark->boardController()->mainItem(), 30000 * kSanitizerSlowdown);
        QTRY_VERIFY(!mark->busyCover());
        checkOpened(mark, QStringLiteral("image-add"), faults);
        add->cleanPage();
        m_home->gotoHome();
    }

    void checkEraserWithPicture(QSet<QString> *faults)
    {
        m_home->gotoImageRemovePage(RemoveMark::Watermark);
        ImageRemovePage *eraser = m_work->imageRemovePage();
        emit eraser->findChild<RemoveImageHomePage *>(QStringLiteral("removeImageHomePage"))->sOpenFile(m_pictures.first());
        QWidget *marking = eraser->findChild<RemoveImageMarkPage *>(QStringLiteral("removeImageMarkPage"));
        QTRY_VERIFY(marking->isVisible());
        checkOpened(marking, QStringLiteral("eraser-picture"), faults);
        eraser->cleanPage();
        m_home->gotoHome();
    }

    // The batch grid while its cells are cut out and once they all are.
    void checkBatchGrid(QSet<QString> *faults)
    {
        m_home->gotoImageRemoveBgPage(RemoveBg::General);
        ImageBgRemoveWorkingPage *page = m_work->imageBgRemovePage();
        auto *grid = page->findChild<Batch_result_preview *>(QStringLiteral("batch_result_wd"));
        QSignalSpy done(grid, &Batch_result_preview::sAllComplete);
        emit page->homePage()->sSelectFiles(m_pictures + QStringList{m_damaged});
        QTRY_VERIFY(grid->isVisible());
        checkOpened(page, QStringLiteral("batch-loading"), faults);
        QVERIFY(done.count() > 0 || done.wait(kStepWaitMs));
        checkOpened(page, QStringLiteral("batch-done"), faults);
        m_home->gotoHome();
    }

    // Both lists of the downloader with the rows of the history made once.
    void checkDownloaderRows(QSet<QString> *faults)
    {
        m_home->gotoTiktokDownloaderPage();
        DownloaderWd *downloader = m_work->downloaderPage();
        QTRY_VERIFY(!downloader->findChildren<QWidget *>(QStringLiteral("report_lab")).isEmpty());
        for (const char *list : {"mid_downloadingbtn", "mid_downloadedbtn"}) {
            QTest::mouseClick(downloader->findChild<QAbstractButton *>(QLatin1String(list)), Qt::LeftButton);
            checkOpened(downloader, QLatin1String(list), faults);
        }
        m_home->gotoHome();
    }

    void makeMedia()
    {
        m_clip = m_media.filePath(QStringLiteral("clip.mp4"));
        QVERIFY(clips::boxClip(m_clip, 1.0, QStringLiteral("320x240")));
        for (int i = 0; i < 2; ++i) {
            // A subject on a plain ground, for the cut-out to find.
            QImage image(320, 240, QImage::Format_RGB32);
            image.fill(QColor(220, 225, 235));
            QPainter painter(&image);
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(60 + 80 * i, 70, 40));
            painter.drawRoundedRect(QRect(100, 40, 120, 170), 50, 50);
            painter.end();
            m_pictures << m_media.filePath(QStringLiteral("picture%1.png").arg(i));
            QVERIFY(image.save(m_pictures.last()));
        }
        // A picture whose data is damaged: its batch cell fails and offers to try again.
        QFile broken(m_media.filePath(QStringLiteral("damaged.png")));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        QFile good(m_pictures.first());
        QVERIFY(good.open(QIODevice::ReadOnly));
        broken.write(good.read(good.size() / 2));
        m_damaged = broken.fileName();
        QVERIFY(uitest::insertHistory(3, m_media.filePath(QStringLiteral("movies/")), true));
        // Stored as an earlier run left them: one stopped, one failed (the server stopped sending).
        LibraryItem task;
        task.title = QStringLiteral("A stopped download whose title is much longer than the row it is listed in, "
                                    "as titles of online videos often are");
        task.source_url = QStringLiteral("http://127.0.0.1:9/none");
        task.filetype = TeskComponent::FileTypeVideo;
        task.format = QStringLiteral("mp4");
        task.quality = 720;
        task.duration = QStringLiteral("05:09");
        QVERIFY(DownloaderDataBase::Instance()->insertLibraryItem(task) > 0);
        task.title = QStringLiteral("A failed download");
        const int failed = DownloaderDataBase::Instance()->insertLibraryItem(task);
        QVERIFY(failed > 0);
        DownloaderDataBase::Instance()->setFailureCode(failed, 28);
    }

private slots:
    void initTestCase()
    {
        MPVPlayer::setNullOutputForTests(true);
        m_processor = std::make_unique<TeskImgProcessor>();
        makeMedia();
    }

    void cleanupTestCase() { m_processor.reset(); }
    // The windows are built anew in each language, as a user who starts
    // the program in it gets them.
    void init()
    {
        QFETCH(QString, file);
        Config::instance()->setLanguageFile(file);
        m_work = new DetailWindow;
        m_home = new MainWindow;
        m_home->show();
        QTRY_VERIFY(m_home->findChild<HomePage *>(QStringLiteral("homePage")));
        m_home->resize(m_home->minimumSize());
        settle();
    }

    void cleanup()
    {
        delete m_home;
        delete m_work;
        m_home = nullptr;
        m_work = nullptr;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void everyTextFits_data()
    {
        QTest::addColumn<QString>("file");
        for (const LanguageEntry &language : interface_languages())
            QTest::newRow(qPrintable(language.code)) << language.file;
    }

    void everyTextFits()
    {
        // TEXTFIT_SHOTS=<folder> leaves a picture of each fault there, by language.
        const QString shots = qEnvironmentVariable("TEXTFIT_SHOTS");
        if (!shots.isEmpty()) {
            m_shots = shots + QLatin1Char('/') + QLatin1String(QTest::currentDataTag());
            m_check.setShotFolder(m_shots);
        }
        QSet<QString> faults;
        m_home->gotoHome();
        walk(m_home, &faults);
        picture(m_home, QStringLiteral("home"));
        checkWorkPages(&faults);
        checkCutoutWorkspace(&faults);
        checkEraserWithPicture(&faults);
        checkVideoPages(&faults);
        checkBatchGrid(&faults);
        checkDownloaderRows(&faults);
        checkDialogs(&faults);
        QStringList sorted = faults.values();
        sorted.sort();
        // One line each: the message of a failed check is cut short.
        for (const QString &fault : qAsConst(sorted))
            qWarning().noquote() << fault;
        QVERIFY2(sorted.isEmpty(), qPrintable(QStringLiteral("%1 texts do not fit").arg(sorted.size())));
    }
};

WINDOW_TEST_MAIN(TestTextFit)
#include "tst_textfit.moc"
