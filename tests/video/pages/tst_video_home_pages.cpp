// The two landing pages: drops as a file manager sends them, the open-file
// dialog's folder and what each page remembers.

#include "video/pages/addhomepage.h"
#include "video/pages/removehomepage.h"
#include "shell/settings/config.h"
#include "shell/settings/storagepath.h"
#include "pagetestenv.h"
#include "file_dialog_pick.h"
#include "../export/clips.h"

#include <QDropEvent>
#include <QFileDialog>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>

// Drives the two landing pages with synthetic drag events and button clicks, then checks the
// `sOpenFile` signal and the folder that ends up in `Config`. The clip files are made once and
// shared by the tests, while the remembered folders live in the `Config` singleton and are cleared
// before each test and data row. Drop tests go through one helper that sends the enter and drop
// events. Dialog tests set up a `DialogAnswerer` before clicking, because the results are read as
// soon as the click returns.
class TestVideoHomePages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void removeDrops_data();
    void removeDrops();
    void dropWithoutUrlsIgnored();
    void addPageTakesEveryDrop();
    void dialogStartsInRememberedFolder();
    void dialogFallsBackToMovies();
    void cancelledDialogChangesNothing();
    void instanceIsTheLastPage();
    void textsAndNames();

private:
    void drop(QWidget* page, const QString& path);
    QString m_clip;
    QTemporaryDir m_dir;
};

// Two fixtures set name against content: `notes.mp4` has a video suffix but holds plain text,
// while `x.mp4.txt` is a real clip under a text suffix. Refusals can thus be traced to either the
// suffix or the data.
void TestVideoHomePages::initTestCase()
{
    m_clip = m_dir.filePath("clip.mp4");
    QVERIFY(clips::boxClip(m_clip));
    QVERIFY(QFile::copy(m_clip, m_dir.filePath("upper.MKV")));
    QFile text(m_dir.filePath("notes.mp4"));
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write("just some text, not a video\n");
    text.close();
    QVERIFY(QFile::copy(m_clip, m_dir.filePath("x.mp4.txt")));
}

// Qt Test calls this before every test function and every data row, so a folder remembered by one
// case cannot satisfy or spoil the next.
void TestVideoHomePages::init()
{
    Config::instance()->setOpenVideoDir(QString());
    Config::instance()->setOpenAddVideoDir(QString());
}

// An empty path selects the payload without URLs; any other path is sent as a local file URL.
void TestVideoHomePages::drop(QWidget* page, const QString& path)
{
    QMimeData data;
    if (!path.isEmpty())
        data.setUrls({QUrl::fromLocalFile(path)});
    else
        data.setText("plain text");
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(page, &enter);
    // Acceptance is expected for every payload, even plain text, so a page refuses at the drop and
    // not at the enter. `sendEvent` would deliver the drop regardless, hence the explicit check. A
    // failure here returns from this helper only, and the calling test carries on.
    QVERIFY(enter.isAccepted());
    QDropEvent dropped(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(page, &dropped);
}

void TestVideoHomePages::removeDrops_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("toast");
    // Accepted rows leave the toast empty because that branch checks that no text was shown at
    // all.
    QTest::newRow("mp4") << "clip.mp4" << true << "";
    QTest::newRow("upper-case MKV") << "upper.MKV" << true << "";
    QTest::newRow("mp4 then txt") << "x.mp4.txt" << false << "The format is not supported.";
    QTest::newRow("text named mp4") << "notes.mp4" << false << "Invalid file.";
}

void TestVideoHomePages::removeDrops()
{
    QFETCH(QString, name);
    QFETCH(bool, accepted);
    QFETCH(QString, toast);
    QWidget window;
    // The parent window owns the page and deletes it when the test returns.
    auto* page = new RemoveHomePage(&window);
    window.show();
    QSignalSpy opened(page, &RemoveHomePage::sOpenFile);
    DialogAnswerer answerer;
    drop(page, m_dir.filePath(name));
    QCOMPARE(opened.count(), accepted ? 1 : 0);
    if (accepted) {
        // First emission, first argument: the full path of the dropped file. The remembered value
        // is its folder, so dropping `clip.mp4` from the temporary folder stores that folder's
        // path.
        QCOMPARE(opened.at(0).at(0).toString(), m_dir.filePath(name));
        QCOMPARE(Config::instance()->getOpenVideoDir(), m_dir.path());
        QVERIFY(answerer.texts.isEmpty());
    } else {
        QCOMPARE(answerer.texts, QStringList{toast});
        // A refused drop remembers nothing.
        QCOMPARE(Config::instance()->getOpenVideoDir(), QString());
    }
}

void TestVideoHomePages::dropWithoutUrlsIgnored()
{
    QWidget window;
    auto* page = new RemoveHomePage(&window);
    window.show();
    QSignalSpy opened(page, &RemoveHomePage::sOpenFile);
    drop(page, QString());
    QCOMPARE(opened.count(), 0);
}

// Uses the same `x.mp4.txt` that the remove page turns down. The last two checks show that each
// page has its own remembered folder: the add page fills one and leaves the other empty.
void TestVideoHomePages::addPageTakesEveryDrop()
{
    QWidget window;
    auto* page = new AddHomePage(&window);
    window.show();
    QSignalSpy opened(page, &AddHomePage::sOpenFile);
    drop(page, m_dir.filePath("x.mp4.txt"));
    QCOMPARE(opened.count(), 1);
    QCOMPARE(Config::instance()->getOpenAddVideoDir(), m_dir.path());
    QCOMPARE(Config::instance()->getOpenVideoDir(), QString());
}

void TestVideoHomePages::dialogStartsInRememberedFolder()
{
    Config::instance()->setOpenVideoDir(m_dir.path());
    QWidget window;
    auto* page = new RemoveHomePage(&window);
    window.show();
    QSignalSpy opened(page, &RemoveHomePage::sOpenFile);
    QString shownFolder;
    QString filter;
    DialogAnswerer answerer([&](QDialog* dialog) {
        auto* files = qobject_cast<QFileDialog*>(dialog);
        if (!files)
            return false;
        shownFolder = files->directory().absolutePath();
        // Joining the filters lets one search find the pattern whichever filter entry holds it.
        filter = files->nameFilters().join(';');
        pick_file(files, m_clip);
        return true;
    });
    QTest::mouseClick(page->findChild<QPushButton*>("pushButton"), Qt::LeftButton);
    QCOMPARE(shownFolder, m_dir.path());
    QVERIFY(filter.contains("*.rmvb"));
    QCOMPARE(opened.count(), 1);
    QCOMPARE(opened.at(0).at(0).toString(), m_clip);
}

void TestVideoHomePages::dialogFallsBackToMovies()
{
    // Nothing creates `gone`, so the remembered folder does not exist when the dialog opens.
    Config::instance()->setOpenVideoDir(m_dir.filePath("gone"));
    // The fallback folder has to exist for the dialog to open in it; `mkpath` also succeeds if it
    // is already there.
    QDir().mkpath(StoragePath::instance()->moviesPath());
    QWidget window;
    auto* page = new RemoveHomePage(&window);
    window.show();
    QString shownFolder;
    DialogAnswerer answerer([&](QDialog* dialog) {
        if (auto* files = qobject_cast<QFileDialog*>(dialog))
            shownFolder = files->directory().absolutePath();
        return false;
    });
    QTest::mouseClick(page->findChild<QPushButton*>("pushButton"), Qt::LeftButton);
    QCOMPARE(shownFolder, QDir(StoragePath::instance()->moviesPath()).absolutePath());
    // Only an accepted file changes what is remembered.
    QCOMPARE(Config::instance()->getOpenVideoDir(), m_dir.filePath("gone"));
}

void TestVideoHomePages::cancelledDialogChangesNothing()
{
    QWidget window;
    auto* page = new AddHomePage(&window);
    window.show();
    QSignalSpy opened(page, &AddHomePage::sOpenFile);
    DialogAnswerer answerer;
    QTest::mouseClick(page->findChild<QPushButton*>("pushButton"), Qt::LeftButton);
    // Proves that exactly one dialog appeared, so the zero signal count below comes from
    // cancelling and not from a click that did nothing.
    QCOMPARE(answerer.classes, QStringList{"QFileDialog"});
    QCOMPARE(opened.count(), 0);
    QCOMPARE(Config::instance()->getOpenAddVideoDir(), QString());
}

void TestVideoHomePages::instanceIsTheLastPage()
{
    RemoveHomePage first;
    QCOMPARE(RemoveHomePage::instance(), &first);
    {
        RemoveHomePage second;
        QCOMPARE(RemoveHomePage::instance(), &second);
    }
    // Destroying the second page leaves the instance null; it does not go back to `first`, which
    // is still alive here.
    QVERIFY(!RemoveHomePage::instance());
}

void TestVideoHomePages::textsAndNames()
{
    RemoveHomePage remove;
    AddHomePage add;
    // Object names matter beyond this test, since the dialog tests find their button by name
    // through `findChild`.
    QCOMPARE(remove.objectName(), QStringLiteral("RemoveHomePage"));
    QCOMPARE(add.objectName(), QStringLiteral("AddHomePage"));
    QVERIFY(remove.findChild<QWidget*>("centWd"));
    QVERIFY(add.findChild<QWidget*>("widget"));
    QCOMPARE(remove.findChild<QLabel*>("titleLabel")->text(), QStringLiteral("Erase Watermark from \nVideo in 1 Click"));
    QCOMPARE(add.findChild<QLabel*>("label_9")->text(),
             QStringLiteral("PNG, JPEG, JPG, WebP, TIFF, BMP, MP4, MOV, AVI, MKV"));
    QVERIFY(remove.acceptDrops());
}

PAGE_TEST_MAIN(TestVideoHomePages)
#include "tst_video_home_pages.moc"
