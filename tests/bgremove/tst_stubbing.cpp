#include "shell/windows/windowtestenv.h"
#include "toasts.h"

#include "backends/removebg.h"
#include "backends/teskimgprocessor.h"
#include "bgremove/imagebgremoveworkingpage.h"
#include "bgremove/stubbing.h"
#include "board/controller/wbboardcontroller.h"
#include "shell/settings/runningstate.h"
#include "shell/widgets/folderpicker.h"

#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <memory>

// Stands in for the working page: takes the window's pictures and reports
// on each, at once or when the test says so. A name holding "fail" fails.
class PageStandIn : public QObject
{
    Q_OBJECT
public:
    QStringList files;
    // When false, a run stands still after each hand-over until answerLast() is called, which lets
    // a test look at the window in the middle of a run.
    bool answerAtOnce = true;

    // Needs at least one hand-over before it, since last() may not be called on an empty list.
    void answerLast() { emit sStubbComplete(stateFor(files.last())); }

public slots:
    void onStubbFIle(QString file)
    {
        // Recorded before any answer, so the size of the list counts hand-overs and not reports.
        files.append(file);
        if (answerAtOnce)
            QTimer::singleShot(0, this, [this, file]() { emit sStubbComplete(stateFor(file)); });
    }

signals:
    void sStubbComplete(int state);

private:
    // The whole path is searched, with case respected: "c_fail.bmp" gives -1 and "a.jpg" gives 0,
    // but a folder name holding "fail" would fail its pictures too.
    static int stateFor(const QString& file) { return file.contains(QLatin1String("fail")) ? -1 : 0; }
};

// The stress-test window fed to a stand-in page, and the real page's
// "Stubbing" button and hand-over.
class TestStubbing : public QObject
{
    Q_OBJECT
public:
    explicit TestStubbing(ShellTestEnv& env)
        : m_env(env)
    {
    }

private:
    ShellTestEnv& m_env;
    QTemporaryDir m_tree;
    TeskImgProcessor* m_processor = nullptr;
    std::unique_ptr<stubbing> m_window;
    std::unique_ptr<PageStandIn> m_page;

    // Gives null when no child has that name and type, and the callers use the result without a
    // check, so the names must match the form's object names.
    template <typename T = QWidget>
    T* child(const char* name) const
    {
        return m_window->findChild<T*>(QString::fromLatin1(name));
    }
    QString text(const char* label) const { return child<QLabel>(label)->text(); }

    // Makes the parent folders first, because opening a file does not create them. The file stays
    // empty, so the window's totals for this tree depend on names and not on picture content.
    static bool touch(const QString& path)
    {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        return file.open(QIODevice::WriteOnly);
    }
    // Replaces the picker for the whole program until cleanup() puts an empty one back. An empty
    // folder stands for a cancelled choice.
    static void pickFolder(const QString& folder)
    {
        set_folder_picker([folder](QWidget*, const QString&, const QString&) { return folder; });
    }
    void newWindow(const QString& interval = QStringLiteral("0"))
    {
        m_window = std::make_unique<stubbing>(nullptr);
        m_page = std::make_unique<PageStandIn>();
        // These two connections close the loop of a run: path out to the page, state back to the
        // window.
        connect(m_window.get(), &stubbing::sStubbFile, m_page.get(), &PageStandIn::onStubbFIle);
        connect(m_page.get(), &PageStandIn::sStubbComplete, m_window.get(), &stubbing::onComplete);
        child<QLineEdit>("sleepEdit")->setText(interval);
        m_window->show();
    }
    void chooseTree()
    {
        pickFolder(m_tree.path());
        QTest::mouseClick(child("selectBtn"), Qt::LeftButton);
    }
    void click(const char* button) { QTest::mouseClick(child(button), Qt::LeftButton); }
    void verifyEndedIdle(const bgtest::ToastCatcher& messages)
    {
        // The end of a run is waited for by its toast and then its tip; the total and the buttons
        // must be back by then and are read without waiting.
        QTRY_VERIFY(messages.texts.contains(QStringLiteral("complete")));
        QTRY_COMPARE(text("tip"), QStringLiteral("can close"));
        QCOMPARE(text("total_lab"), QStringLiteral("0"));
        QVERIFY(child("startBtn")->isEnabled());
        QVERIFY(child("selectBtn")->isEnabled());
    }

private slots:
    void initTestCase()
    {
        // 3 pictures, 2 more in a subfolder, and files that are no pictures.
        for (const char* name : {"a.jpg", "B.PNG", "c_fail.bmp", "notes.txt", "sub/d.jpeg", "sub/e.png",
                                 "sub/deeper/readme.md"})
            QVERIFY(touch(m_tree.filePath(QString::fromLatin1(name))));
        // By its name the link would be a sixth picture, so the total of 5 expected later holds
        // only if links are left out.
        QVERIFY(QFile::link(m_tree.filePath(QStringLiteral("a.jpg")), m_tree.filePath(QStringLiteral("link.jpg"))));
        m_processor = new TeskImgProcessor();
    }

    void cleanup()
    {
        // The window goes first, so that its destructor runs while the page it is connected to
        // still exists.
        m_window.reset();
        m_page.reset();
        set_folder_picker(FolderPicker());
    }

    void cleanupTestCase() { delete m_processor; }

    void theFormAsItOpens()
    {
        newWindow(QStringLiteral("5"));
        QCOMPARE(m_window->size(), QSize(400, 300));
        QCOMPARE(child<QPushButton>("selectBtn")->text(), QStringLiteral("文件选择"));
        QVERIFY(!child<QCheckBox>("isAuto")->isChecked());
        QCOMPARE(child<QLineEdit>("sleepEdit")->text(), QStringLiteral("5"));
        for (const char* label : {"total_lab", "finish_lab", "fail_lab"})
            QCOMPARE(text(label), QStringLiteral("0"));
        // qt_metacast() gives null unless the named class is the window's own class or one of its
        // bases, so this checks the class by name alone.
        QVERIFY(m_window->qt_metacast("threadRunClass"));

        // The program's English texts follow a language change; the counts stay.
        child<QLabel>("fail_lab")->setText(QStringLiteral("7"));
        QTranslator english;
        QVERIFY(english.load(QStringLiteral(":/translations/lanague_en.qm")));
        QCoreApplication::installTranslator(&english);
        // The language change reaches the widgets through the event loop, so the first text is
        // polled for and the others are then read directly.
        QTRY_COMPARE(child<QPushButton>("selectBtn")->text(), QStringLiteral("File selection"));
        QCOMPARE(m_window->windowTitle(), QStringLiteral("Form"));
        QCOMPARE(child<QPushButton>("startBtn")->text(), QStringLiteral("start"));
        QCOMPARE(child<QCheckBox>("isAuto")->text(), QStringLiteral("Whether to loop"));
        QCOMPARE(text("label_3"), QStringLiteral("Frequency (s)"));
        // The 7 was put in by hand above; a retranslation that also set the count labels would
        // have overwritten it.
        QCOMPARE(text("fail_lab"), QStringLiteral("7"));
        QCoreApplication::removeTranslator(&english);
    }

    void choosingAFolderListsThePicturesOfItsTree()
    {
        newWindow();
        chooseTree();
        QCOMPARE(text("total_lab"), QStringLiteral("5"));
        // A cancelled choice keeps the list; a new one replaces it.
        pickFolder(QString());
        click("selectBtn");
        QCOMPARE(text("total_lab"), QStringLiteral("5"));
        // This folder holds d.jpeg and e.png besides the deeper folder, so 2 also shows that the
        // earlier 5 were dropped and not added to.
        pickFolder(m_tree.filePath(QStringLiteral("sub")));
        click("selectBtn");
        QCOMPARE(text("total_lab"), QStringLiteral("2"));
        // Only readme.md lies here: a folder without pictures empties the list.
        pickFolder(m_tree.filePath(QStringLiteral("sub/deeper")));
        click("selectBtn");
        QCOMPARE(text("total_lab"), QStringLiteral("0"));
    }

    void feedsOnePictureAtATimeAndCounts()
    {
        bgtest::ToastCatcher messages;
        newWindow();
        // Set before the start, otherwise the first picture would be answered by itself.
        m_page->answerAtOnce = false;
        chooseTree();
        click("startBtn");
        QCOMPARE(text("tip"), QStringLiteral("can not close!"));
        QVERIFY(!child("startBtn")->isEnabled());
        QVERIFY(!child("selectBtn")->isEnabled());
        for (int handed = 1; handed <= 5; ++handed) {
            QTRY_COMPARE(m_page->files.size(), handed);
            // The next picture waits for the report on this one.
            QTest::qWait(100);
            // qWait() keeps the event loop running, so a picture handed over too early would have
            // arrived by now.
            QCOMPARE(m_page->files.size(), handed);
            m_page->answerLast();
        }
        const QString root = m_tree.path();
        // Expected order: a folder's own pictures before those of its subfolder, by name without
        // regard to case. With case respected, B.PNG would come before a.jpg.
        QCOMPARE(m_page->files, QStringList({root + "/a.jpg", root + "/B.PNG", root + "/c_fail.bmp",
                                             root + "/sub/d.jpeg", root + "/sub/e.png"}));
        verifyEndedIdle(messages);
        QCOMPARE(text("finish_lab"), QStringLiteral("4"));
        QCOMPARE(text("fail_lab"), QStringLiteral("1"));
    }

    void loopsUntilStopped()
    {
        bgtest::ToastCatcher messages;
        newWindow();
        child<QCheckBox>("isAuto")->setChecked(true);
        chooseTree();
        click("startBtn");
        // Twelve hand-overs are two full rounds of five and the start of a third.
        QTRY_VERIFY_WITH_TIMEOUT(m_page->files.size() >= 12, 60000);
        QCOMPARE(m_page->files.mid(5, 5), m_page->files.mid(0, 5));
        click("stopBtn");
        verifyEndedIdle(messages);
        const int handed = m_page->files.size();
        const int counted = text("finish_lab").toInt() + text("fail_lab").toInt();
        // Stop may catch one picture that was handed over but not yet reported, so the counts may
        // lag by one and no more.
        QVERIFY2(counted >= handed - 1 && counted <= handed, qPrintable(QString("%1 of %2").arg(counted).arg(handed)));
        // c_fail.bmp is third in each round, so hand-overs 3 and 8 have both failed and been
        // counted once twelve are reached.
        QVERIFY(text("fail_lab").toInt() >= 2);
        QTest::qWait(100);
        QCOMPARE(m_page->files.size(), handed);
    }

    void stopWhileThePageWorksFreesTheNextRun()
    {
        bgtest::ToastCatcher messages;
        newWindow();
        m_page->answerAtOnce = false;
        chooseTree();
        click("startBtn");
        QTRY_COMPARE(m_page->files.size(), 1);
        click("stopBtn");
        // No report has been given yet, so the run has to end without waiting for the page.
        verifyEndedIdle(messages);
        QTest::qWait(100);
        QCOMPARE(m_page->files.size(), 1);
        // The late report is not counted; a new choice runs again at once.
        m_page->answerLast();
        QCOMPARE(text("finish_lab"), QStringLiteral("0"));
        // Stopping brought the total back to 0, so the folder is chosen again before the next
        // start.
        chooseTree();
        QCOMPARE(text("total_lab"), QStringLiteral("5"));
        click("startBtn");
        // The page's list still holds the picture of the stopped run, so 2 means one new
        // hand-over, and it begins again at a.jpg.
        QTRY_COMPARE(m_page->files.size(), 2);
        QCOMPARE(m_page->files.last(), m_tree.filePath(QStringLiteral("a.jpg")));
    }

    void closingDuringARunZeroesTheCounts()
    {
        newWindow();
        m_page->answerAtOnce = false;
        chooseTree();
        click("startBtn");
        QTRY_COMPARE(m_page->files.size(), 1);
        m_page->answerLast();
        // Both objects live in this thread, so the report is a direct call and the label can be
        // read at once.
        QCOMPARE(text("finish_lab"), QStringLiteral("1"));
        // Waits until the next picture is out, so that closing meets a run in progress with a
        // count already above zero.
        QTRY_COMPARE(m_page->files.size(), 2);
        QVERIFY(m_window->close());
        QCOMPARE(text("finish_lab"), QStringLiteral("0"));
        QCOMPARE(text("fail_lab"), QStringLiteral("0"));
        QCOMPARE(text("total_lab"), QStringLiteral("0"));
        QTRY_COMPARE(text("tip"), QStringLiteral("can close"));
    }

    void reportsOutsideARunAreIgnored()
    {
        newWindow();
        // Both states are sent without a start, so neither count may move.
        emit m_page->sStubbComplete(0);
        emit m_page->sStubbComplete(-1);
        QCOMPARE(text("finish_lab"), QStringLiteral("0"));
        QCOMPARE(text("fail_lab"), QStringLiteral("0"));
    }

    void anEmptyListEndsAtOnceEvenWhenLooping()
    {
        bgtest::ToastCatcher messages;
        newWindow();
        // No folder was chosen. With looping on, an empty round could repeat for good, so exactly
        // one "complete" is expected below.
        child<QCheckBox>("isAuto")->setChecked(true);
        click("startBtn");
        verifyEndedIdle(messages);
        QCOMPARE(messages.texts.count(QStringLiteral("complete")), 1);
        QVERIFY(m_page->files.isEmpty());
    }

    void destroyingReleasesAWaitingRunner_data()
    {
        QTest::addColumn<QString>("interval");
        QTest::addColumn<int>("handed");
        // With no interval the first picture goes out and its report never comes. With 3600
        // seconds nothing is handed over yet, because the interval is waited out before the first
        // picture.
        QTest::newRow("waiting for the report") << "0" << 1;
        QTest::newRow("waiting out the interval") << "3600" << 0;
    }

    void destroyingReleasesAWaitingRunner()
    {
        QFETCH(QString, interval);
        QFETCH(int, handed);
        newWindow(interval);
        m_page->answerAtOnce = false;
        chooseTree();
        click("startBtn");
        QTRY_COMPARE(m_page->files.size(), handed);
        QElapsedTimer timer;
        timer.start();
        // The runner is still waiting here, so the destructor has to wake it and not sit out the
        // wait.
        m_window.reset();
        // Far below the hour-long interval or a report that never comes.
        QVERIFY2(timer.elapsed() < 30000, qPrintable(QString::number(timer.elapsed())));
    }

    void theButtonShowsOnlyInStressTestMode_data()
    {
        QTest::addColumn<bool>("stressTest");
        QTest::newRow("started with stubb") << true;
        QTest::newRow("started without") << false;
    }

    void theButtonShowsOnlyInStressTestMode()
    {
        QFETCH(bool, stressTest);
        // The mode is set only while the page is constructed and put back right after, so the page
        // has to take it up in its constructor.
        RunningState::instance()->stubMode = stressTest;
        ImageBgRemoveWorkingPage page;
        RunningState::instance()->stubMode = false;
        page.show();
        auto* button = page.findChild<QPushButton*>(QStringLiteral("stubbBtn"));
        // isHidden() tells whether a widget was itself hidden. The surrounding widget carries the
        // mode, while the button in it is never hidden on its own.
        QCOMPARE(page.findChild<QWidget*>(QStringLiteral("widget_ceshi"))->isHidden(), !stressTest);
        QVERIFY(!button->isHidden());
        QVERIFY(!page.stressTestWindow());
        if (!stressTest)
            return;
        QCOMPARE(button->text(), QStringLiteral("Stubbing"));
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(page.stressTestWindow());
        QVERIFY(page.stressTestWindow()->isVisible());
        QVERIFY(page.stressTestWindow()->isWindow());
        // A second click shows the same window.
        stubbing* first = page.stressTestWindow();
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(page.stressTestWindow(), first);
    }

    // Last: the local library cuts out a real photo handed over by the window.
    void feedsAFolderToTheRealPage()
    {
        bgtest::ToastCatcher toasts;
        const QString folder = m_env.path() + QStringLiteral("/stress");
        QVERIFY(QDir().mkpath(folder));
        QImage picture(240, 180, QImage::Format_RGB32);
        picture.fill(QColor(200, 220, 240));
        {
            // The block ends the painter before the picture is saved.
            QPainter painter(&picture);
            painter.setBrush(QColor(200, 60, 40));
            painter.setPen(Qt::NoPen);
            painter.drawEllipse(QPoint(120, 90), 50, 60);
        }
        QVERIFY(picture.save(folder + QStringLiteral("/photo.png")));
        // Has a picture's name but no picture in it: the window lists it, making the total 2, and
        // the page has to report it as failed.
        QFile broken(folder + QStringLiteral("/broken.png"));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("not a picture");
        broken.close();

        RemoveBg::instance()->setHomeType(RemoveBg::General);
        RunningState::instance()->stubMode = true;
        ImageBgRemoveWorkingPage page;
        RunningState::instance()->stubMode = false;
        page.initPageType(RemovePage());
        page.show();
        QTest::mouseClick(page.findChild<QPushButton*>(QStringLiteral("stubbBtn")), Qt::LeftButton);
        stubbing* window = page.stressTestWindow();
        pickFolder(folder);
        QTest::mouseClick(window->findChild<QWidget*>(QStringLiteral("selectBtn")), Qt::LeftButton);
        auto label = [window](const char* name) {
            return window->findChild<QLabel*>(QString::fromLatin1(name))->text();
        };
        QCOMPARE(label("total_lab"), QStringLiteral("2"));
        window->findChild<QLineEdit*>(QStringLiteral("sleepEdit"))->setText(QStringLiteral("0"));
        QTest::mouseClick(window->findChild<QWidget*>(QStringLiteral("startBtn")), Qt::LeftButton);

        QTRY_VERIFY_WITH_TIMEOUT(toasts.texts.contains(QStringLiteral("complete")), 60000);
        QCOMPARE(label("fail_lab"), QStringLiteral("1"));
        QCOMPARE(label("finish_lab"), QStringLiteral("1"));
        // The broken file was refused with its toast.
        QVERIFY2(toasts.texts.contains(QStringLiteral("Invalid file.")), qPrintable(toasts.texts.join(" / ")));
        auto* board = page.findChild<WbBoardController*>(QStringLiteral("destImg_wd"));
        QVERIFY(board && board->editImage());
        QCOMPARE(board->editImage()->size(), picture.size());
        // The ellipse covers x 70 to 170 and y 30 to 150, so the point (2, 2) is background and
        // must have been cut away.
        QCOMPARE(qAlpha(board->editImage()->pixel(2, 2)), 0);
        // RunningState is shared by the whole program, so these flags would otherwise outlast the
        // page.
        RunningState::instance()->bgRemoveUnsaved = false;
        RunningState::instance()->bgRemoveProcessing = false;
    }
};

WINDOW_TEST_MAIN(TestStubbing)

#include "tst_stubbing.moc"
