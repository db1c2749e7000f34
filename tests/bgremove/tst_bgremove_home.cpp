// The cut-out start screen: styling per category, drags and drops, Add File
// through the file dialog, the learn-more page and the batch button.
#include "backends/removebg.h"
#include "bgremove/batch_add_images_dlg.h"
#include "bgremove/imagebgremovehomepage.h"
#include "bgremove/single_remove_bg_home_page.h"
#include "file_dialog_pick.h"
#include "services_fixture.h"
#include "shell/settings/config.h"
#include "shell/settings/imagesetting.h"
#include "shell/settings/shelltestenv.h"
#include "shell/widgets/stdcustomfiledialog.h"
#include "toasts.h"
#include "usage_events.h"

#include <QDesktopServices>
#include <QDragEnterEvent>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QtTest>

// Stands in for the browser: QDesktopServices passes it each http address while it is registered
// as handler. The handler is looked up by the name "handle", so that method has to stay a slot
// taking a single QUrl.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    // Kept in order of arrival and compared as a whole list, so an extra or missing address fails
    // the test.
    QList<QUrl> urls;

public slots:
    void handle(const QUrl& url) { urls.append(url); }
};

// QTest runs the private slots in the order they are declared and calls each one once per row of
// its matching _data slot. The cases share the temporary folder and the process-wide RemoveBg,
// Config and ImageSetting instances, so a category set in one case is still set in the next unless
// it is changed.
class TestBgRemoveHome : public QObject
{
    Q_OBJECT
public:
    // The unused parameter makes it impossible to build the test object before a ShellTestEnv
    // exists.
    explicit TestBgRemoveHome(ShellTestEnv&) {}

private:
    // Removed with its contents when the test object goes. Cases use different picture names,
    // because saving under an existing name overwrites that file.
    QTemporaryDir m_dir;

    // Writes a real image file and returns its full path. QImage::save picks the format from the
    // suffix, so name needs one that Qt can write.
    QString picture(const QString& name)
    {
        // Above every cut-out category's smallest size.
        QImage image(64, 48, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        const QString file = m_dir.path() + QLatin1Char('/') + name;
        image.save(file);
        return file;
    }

    // The caller owns the result and has to delete it, since drag and drop events only point to
    // their data. Names starting with "http" become web addresses, all others local file
    // addresses.
    static QMimeData* urlData(const QStringList& paths)
    {
        auto* data = new QMimeData;
        QList<QUrl> urls;
        for (const QString& path : paths)
            urls.append(path.startsWith(QLatin1String("http")) ? QUrl(path) : QUrl::fromLocalFile(path));
        data->setUrls(urls);
        return data;
    }

    // As a user's drop arrives: the drag enters first.
    static void drop(QWidget* target, QMimeData* data)
    {
        // sendEvent delivers at once, so both events can live on the stack and data may be deleted
        // as soon as this helper returns. The drop is sent whether or not the enter was accepted.
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        QDropEvent event(QPointF(10, 10), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    }

    // Once the file dialog shows and holds path as its selection, runs act on it.
    static void whenDialogSelects(const QString& path, std::function<void(StdCustomFileDialog*)> act)
    {
        // Call this before the click that opens the dialog: it only starts a timer and returns.
        // The click then blocks in the dialog's own event loop, where the timer keeps firing. That
        // is also why act may capture the caller's locals by reference.
        auto* poll = new QTimer;
        QObject::connect(poll, &QTimer::timeout, [poll, path, act]() {
            StdCustomFileDialog* dialog = StdCustomFileDialog::currentInstance();
            if (!dialog || !dialog->isVisible())
                return;
            // A pick that has not taken effect yet is tried again at the next tick, 20 ms later.
            // An empty path skips picking, for cases that only cancel.
            if (!path.isEmpty() && !pick_file(dialog, path))
                return;
            // Stopped before act runs, because act may process events and a further tick would run
            // it a second time. The timer is inside its own signal here, so it is deleted later
            // rather than directly.
            poll->stop();
            poll->deleteLater();
            act(dialog);
        });
        poll->start(20);
    }

private slots:
    void initTestCase()
    {
        // A failure in initTestCase makes QTest skip the test functions, so none of them runs
        // without a usable folder.
        QVERIFY(m_dir.isValid());
        // File dialogs open where the pictures are.
        ImageSetting::instance()->setOpenDir(m_dir.path());
    }

    void styling_data()
    {
        QTest::addColumn<int>("homeType");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("batchShown");
        QTest::addColumn<int>("samples"); // 0 hidden, 2 or 4
        // Also tells the two looks apart in styling(): 100 stands for the grey page with white
        // panels, 24 for the white page with light blue ones.
        QTest::addColumn<int>("topMargin");
        QTest::addColumn<QString>("pageStyle");
        QTest::newRow("general") << 0 << "Remove Background from Image" << true << 4 << 24 << "background:#FFFFFF;";
        QTest::newRow("people") << 1 << "Remove Background from People" << true << 4 << 24 << "background:#FFFFFF;";
        QTest::newRow("product") << 2 << "Remove Background from Product" << true << 2 << 24 << "background:#FFFFFF;";
        QTest::newRow("logo") << 3 << "Remove Background from Logo/Stamp" << true << 4 << 24 << "background:#FFFFFF;";
        QTest::newRow("signature") << 4 << "Remove Background from Signature" << true << 4 << 24
                                   << "background:#FFFFFF;";
        QTest::newRow("id photo") << 5 << "Remove Background from Passport/ID Photo" << true << 2 << 24
                                  << "background:#FFFFFF;";
        // Shares the title of the general category, so the title alone does not tell these two
        // apart.
        QTest::newRow("car") << 10 << "Remove Background from Image" << true << 4 << 24 << "background:#FFFFFF;";
        QTest::newRow("change") << 12 << "Change Image Background" << true << 0 << 100 << "background:#F1F4F8;";
        QTest::newRow("generate") << 13 << "Generate Image Background" << false << 0 << 100 << "background:#F1F4F8;";
    }
    void styling()
    {
        QFETCH(int, homeType);
        QFETCH(QString, title);
        QFETCH(bool, batchShown);
        QFETCH(int, samples);
        QFETCH(int, topMargin);
        QFETCH(QString, pageStyle);
        // The shared instance still holds the category of the previous row. Starting from General
        // means the page is built in one look and has to be restyled by the update below.
        RemoveBg::instance()->setHomeType(RemoveBg::General);
        ImageBgRemoveHomePage page;
        // isVisible() is true only when all parents are shown too, so the visibility checks below
        // need the page on screen.
        page.show();
        RemoveBg::instance()->setHomeType(static_cast<RemoveBg::RemoveBgHomeType>(homeType));
        // The argument is 0 in every row while the expected look differs, so the category has to
        // reach the page through RemoveBg::instance().
        page.updateForHomeType(0);

        QCOMPARE(page.findChild<QLabel*>("titleLabel")->text(), title);
        QCOMPARE(page.findChild<QPushButton*>("batchBtn")->isVisible(), batchShown);
        QCOMPARE(page.findChild<QPushButton*>("batchBtn")->text(), QStringLiteral("Batch Background Remover"));
        QCOMPARE(page.styleSheet(), pageStyle);
        const QString homeStyle = page.findChild<QPushButton*>("homeBtn")->styleSheet();
        QVERIFY(homeStyle.contains(topMargin == 100 ? "background: #FFFFFF" : "background: #EFF7FF"));
        auto* stack = page.findChild<QStackedWidget*>("stackedWidget");
        QCOMPARE(stack->isVisible(), samples != 0);
        if (samples == 4) {
            QCOMPARE(stack->currentWidget()->objectName(), QStringLiteral("pageTwo"));
            // A picture that cannot be loaded leaves a null pixmap, so this notices a missing
            // sample and names its label.
            for (const char* name : {"labPngLeftNo", "labPngLeftYes", "labPngRightNo", "labPngRightYes"})
                QVERIFY2(!page.findChild<QLabel*>(name)->pixmap(Qt::ReturnByValue).isNull(), name);
        } else if (samples == 2) {
            QCOMPARE(stack->currentWidget()->objectName(), QStringLiteral("pageOne"));
            QVERIFY(!page.findChild<QLabel*>("labpageOnePngNo")->pixmap(Qt::ReturnByValue).isNull());
            QVERIFY(!page.findChild<QLabel*>("labpageOnePngYes")->pixmap(Qt::ReturnByValue).isNull());
        }
        auto* layout = page.findChild<QVBoxLayout*>("verticalLayout_2");
        QCOMPARE(layout->contentsMargins().top(), topMargin);
        // For "change" the margins are 100 above and 184 below; for "general" they are 24 and 0.
        QCOMPARE(layout->contentsMargins().bottom(), topMargin == 100 ? 184 : 0);

        // Over the zone and away again: the idle colour of the category.
        Single_remove_bg_home_page* single = page.singleHomePage();
        // Has to outlive the enter event that points to it, so it is deleted at the end of the
        // row.
        QMimeData* data = urlData({picture("zone.png")});
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(single, &enter);
        QVERIFY(page.findChild<QWidget*>("widget")->styleSheet().contains("#E9F4FD"));
        QDragLeaveEvent leave;
        QApplication::sendEvent(single, &leave);
        QVERIFY(page.findChild<QWidget*>("widget")->styleSheet().contains(topMargin == 100 ? "#FFFFFF" : "#EFF7FF"));
        delete data;
    }

    // Only "folder" is created on disk; the pictures and the text file are bare names. Acceptance
    // of the files therefore rests on the suffix, in either case, and one suitable entry is
    // enough: c.txt alone is refused, c.txt with a.png is taken.
    void dragEnter_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<bool>("textOnly");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("one picture") << QStringList{"a.png"} << false << true;
        QTest::newRow("capital suffix") << QStringList{"b.JPG"} << false << true;
        QTest::newRow("text file") << QStringList{"c.txt"} << false << false;
        QTest::newRow("text then picture") << QStringList{"c.txt", "a.png"} << false << true;
        QTest::newRow("folder") << QStringList{"folder"} << false << true;
        QTest::newRow("web address") << QStringList{"http://127.0.0.1:9/x.png"} << false << false;
        QTest::newRow("no addresses") << QStringList() << true << false;
    }
    void dragEnter()
    {
        QFETCH(QStringList, files);
        QFETCH(bool, textOnly);
        QFETCH(bool, accepted);
        // The folder row has no suffix to go by, so the directory has to exist. mkpath also
        // succeeds when an earlier row has already made it.
        QDir(m_dir.path()).mkpath("folder");
        QStringList paths;
        for (const QString& name : files)
            paths.append(name.startsWith("http") ? name : m_dir.path() + QLatin1Char('/') + name);
        QMimeData* data = textOnly ? new QMimeData : urlData(paths);
        if (textOnly)
            data->setText(QStringLiteral("just words"));
        Single_remove_bg_home_page page;
        QDragEnterEvent event(QPoint(5, 5), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&page, &event);
        QCOMPARE(event.isAccepted(), accepted);

        // A drop of data without addresses hands nothing on.
        QSignalSpy opened(&page, &Single_remove_bg_home_page::sOpenSingleFile);
        // Only the "no addresses" row sends a drop; the other rows end with the enter event.
        if (textOnly)
            drop(&page, data);
        QCOMPARE(opened.count(), 0);
        delete data;
    }

    void dropHandsOverAndRemembersFolder()
    {
        Single_remove_bg_home_page page;
        QSignalSpy opened(&page, &Single_remove_bg_home_page::sOpenSingleFile);
        const QString file = picture("dropped.png");
        // Two files are dropped but a single signal is expected, carrying the first of them. The
        // folder of the dropped files is then remembered in Config.
        QMimeData* data = urlData({file, picture("second.png")});
        drop(&page, data);
        delete data;
        QCOMPARE(opened.count(), 1);
        QCOMPARE(opened.first().at(0).toString(), file);
        QCOMPARE(opened.first().at(1).toBool(), true);
        QCOMPARE(Config::instance()->getOpenImageDir(), m_dir.path());
    }

    void addFileThroughDialog()
    {
        Single_remove_bg_home_page page;
        page.show();
        QSignalSpy opened(&page, &Single_remove_bg_home_page::sOpenSingleFile);
        const QString file = picture("chosen.png");
        QString title;
        // Starts with a value other than the expected one, so the comparison fails if the dialog
        // callback never ran.
        QFileDialog::FileMode mode = QFileDialog::AnyFile;
        // Title and mode are copied while the dialog is open, because it may be gone once the
        // click returns.
        whenDialogSelects(file, [&](StdCustomFileDialog* dialog) {
            title = dialog->windowTitle();
            mode = dialog->fileMode();
            // done() is protected in QFileDialog but public in QDialog, hence the cast. The call
            // is virtual, so the file dialog's own handling still runs.
            static_cast<QDialog*>(dialog)->done(QDialog::Accepted);
        });
        QTest::mouseClick(page.findChild<QPushButton*>("pushButton"), Qt::LeftButton);
        QCOMPARE(title, QStringLiteral("Open File"));
        QCOMPARE(mode, QFileDialog::ExistingFile);
        QCOMPARE(opened.count(), 1);
        QCOMPARE(opened.first().at(0).toString(), file);
        QCOMPARE(opened.first().at(1).toBool(), true);

        // Cancelled: nothing.
        whenDialogSelects(QString(), [](StdCustomFileDialog* dialog) { dialog->reject(); });
        QTest::mouseClick(page.findChild<QPushButton*>("pushButton"), Qt::LeftButton);
        // Still the one signal from the accepted dialog, so cancelling has added none.
        QCOMPARE(opened.count(), 1);
    }

    void dropWhileDialogOpenChooses()
    {
        Single_remove_bg_home_page page;
        page.show();
        QSignalSpy opened(&page, &Single_remove_bg_home_page::sOpenSingleFile);
        const QString inDialog = picture("in_dialog.png");
        const QString dragged = picture("dragged.png");
        // The callback never closes the dialog itself; the drop on the page has to do that, or the
        // click below would not return. The file selected in the dialog wins: with in_dialog.png
        // selected and dragged.png dropped, the one signal carries in_dialog.png.
        whenDialogSelects(inDialog, [&](StdCustomFileDialog*) {
            QMimeData* data = urlData({dragged});
            drop(&page, data);
            delete data;
        });
        QTest::mouseClick(page.findChild<QPushButton*>("pushButton"), Qt::LeftButton);
        QVERIFY(!StdCustomFileDialog::currentInstance());
        QCOMPARE(opened.count(), 1);
        QCOMPARE(opened.first().at(0).toString(), inDialog);
    }

    void learnMoreOpensRecommendations()
    {
        // Set before the page is built, so the address is in place whenever the page reads it. The
        // handler below catches the http scheme, so nothing is contacted.
        qputenv("VANTORIX_WEBSITE_URL", "http://127.0.0.1:9");
        UrlCatcher catcher;
        QDesktopServices::setUrlHandler(QStringLiteral("http"), &catcher, "handle");
        Single_remove_bg_home_page page;
        emit page.findChild<QLabel*>("labRight")->linkActivated(QStringLiteral("learnmore"));
        emit page.findChild<QLabel*>("labpageOnePngMore")->linkActivated(QStringLiteral("learnmore"));
        // A link with another name opens nothing, which is why three activations give two
        // addresses.
        emit page.findChild<QLabel*>("labRight")->linkActivated(QStringLiteral("other"));
        // The handler applies to the whole process. It is removed before the comparison, since a
        // failing QCOMPARE returns at once and would leave it registered.
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
        const QUrl expected(QStringLiteral("http://127.0.0.1:9/recommendations-for-better-cutout-result/"));
        QCOMPARE(catcher.urls, (QList<QUrl>{expected, expected}));
    }

    // Events are listed in the order expected, as the lists are compared element by element. The
    // click is counted even when choosing is cancelled, and category 12 adds an event of its own;
    // the import events appear only when files are chosen.
    void batchButton_data()
    {
        QTest::addColumn<int>("homeType");
        QTest::addColumn<bool>("choose");
        QTest::addColumn<QStringList>("events");
        QTest::newRow("general, cancelled") << 0 << false << QStringList{"batch_cutout_button"};
        QTest::newRow("change background, cancelled")
            << 12 << false << QStringList{"batch_cutout_button", "change_background_batch_remove_bg"};
        QTest::newRow("general, two files") << 0 << true
                                            << QStringList{"batch_cutout_button", "batch_cutout_import",
                                                           "batch_cutout_import_0_5"};
    }
    void batchButton()
    {
        QFETCH(int, homeType);
        QFETCH(bool, choose);
        QFETCH(QStringList, events);
        ServicesFixture services;
        QVERIFY2(services.start(), qPrintable(services.errorString()));
        UsageEvents usage(services);
        usage.enable();
        // The result is dropped on purpose, so that events recorded up to here stay out of the
        // comparison at the end.
        usage.take();
        RemoveBg::instance()->setHomeType(static_cast<RemoveBg::RemoveBgHomeType>(homeType));
        const QStringList files{picture("one.png"), picture("two.png")};
        QString caption;
        // Replaces the file dialog for the whole class. The lambda refers to locals of this
        // function, so it has to be cleared before they go, and that happens right after the
        // click, ahead of any check that could return early.
        ImageBgRemoveHomePage::setFilesPicker(
            [&](QWidget*, const QString& title, const QString&, const QString&) {
                caption = title;
                return choose ? files : QStringList();
            });
        ImageBgRemoveHomePage page;
        page.show();
        QSignalSpy selected(&page, &ImageBgRemoveHomePage::sSelectFiles);
        QTest::mouseClick(page.findChild<QPushButton*>("batchBtn"), Qt::LeftButton);
        ImageBgRemoveHomePage::setFilesPicker({});
        QCOMPARE(caption, QStringLiteral("Choose"));
        // The batch dialog is expected even after a cancelled choice; it just stays hidden. With
        // files chosen, the click returns while the dialog is still open.
        auto* dialog = page.findChild<Batch_add_images_dlg*>();
        QVERIFY(dialog);
        QCOMPARE(dialog->isVisible(), choose);
        if (choose) {
            // The thumbnails finish after the click has returned, while wait() runs the event loop
            // for up to 60 seconds. Only then is the start button pressed, which has to pass both
            // files on once and in their original order.
            QSignalSpy finished(dialog, &Batch_add_images_dlg::sFinishCreateThumbnails);
            QVERIFY(finished.wait(60000));
            QTest::mouseClick(dialog->findChild<QPushButton*>("start_btn"), Qt::LeftButton);
            QCOMPARE(selected.count(), 1);
            QCOMPARE(selected.first().first().toStringList(), files);
        }
        QCOMPARE(usage.take(), events);
        // Puts the shared category back for whatever runs next.
        RemoveBg::instance()->setHomeType(RemoveBg::General);
    }
};

int main(int argc, char** argv)
{
    // Built before the application and, as locals are destroyed in reverse order, gone only after
    // the application and the test object.
    ShellTestEnv env;
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Vantorix"));
    TestBgRemoveHome test(env);
    // qExec returns the number of failed tests, so the process exits with 0 only when all of them
    // pass.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_bgremove_home.moc"
