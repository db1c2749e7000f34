// The finished-files list with stored records, real files, the real pipeline and bridge.
#include "uitestsupport.h"
#include "historyrows.h"
#include "services_fixture.h"

#include "engine/downloaderdatabase.h"
#include "engine/downloaderstoragepath.h"
#include "engine/teskmobileutil.h"
#include "ui/downloadedmenu.h"
#include "ui/downloadedoperatewd.h"
#include "ui/downloadedwd.h"
#include "ui/downloadingwd.h"

#include <utils.h>

#include <QClipboard>
#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSet>
#include <QStackedWidget>
#include <QWindow>

using namespace uitest;

// Drives the finished-files list with records in the real database and files on disk, and looks at
// the rows, labels and pages that result. A typical test stores records with finished(), builds a
// list, fills it with load() and then acts through signals, keys, clicks or menus. Database,
// storage folder, picture cache and local services are shared by all tests, so init() clears the
// tasks before each one. The small catcher class takes the web addresses the list would open, so
// that a test can read them.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    // QDesktopServices calls its handler by name, so this has to stay a slot that takes one QUrl.
    void open(const QUrl &url) { opened << url; }
};

class TestDownloadedList : public QObject
{
    Q_OBJECT
public:
    explicit TestDownloadedList(ShellTestEnv &env) : m_env(env) {}

private:
    ShellTestEnv &m_env;
    ServicesFixture m_services;
    // Goes up with each record and is not reset between tests, so no two records made by
    // finished() share a source address.
    int m_counter = 0;

    // A finished record with a real file (or a path that is gone).
    LibraryItemPtr finished(const QString &title, bool withFile = true, const QString &duration = QStringLiteral("00:02"))
    {
        LibraryItem task;
        task.title = title;
        task.filetype = TeskComponent::FileTypeVideo;
        task.format = QStringLiteral("mp4");
        task.quality = 1080;
        task.has_cc = 1;
        task.duration = duration;
        task.source_url = QStringLiteral("https://www.tiktok.com/@demo/video/%1").arg(++m_counter);
        task.download_state = 1;
        // Marks the record as new, which gives its title a colour until the first interaction sets
        // the stored value to 0.
        task.display_state = 1;
        // The second folder is not created, so such a record lacks its folder as well as its file.
        // The list treats that as a drive that is away and keeps the row, while a file missing
        // from an existing folder costs the row.
        const QString folder = withFile ? m_env.path() + QStringLiteral("/Movies/") : m_env.path() + QStringLiteral("/gone/");
        task.downloaded_path = folder + title + QStringLiteral(".mp4");
        if (withFile) {
            QDir().mkpath(folder);
            // Closed at the end of this block, so the four bytes are on disk before the record
            // that names them is stored.
            QFile file(task.downloaded_path);
            file.open(QIODevice::WriteOnly);
            file.write("data");
        }
        task.filesize = 4;
        task.fileId = DownloaderDataBase::Instance()->insertLibraryItem(task);
        DownloaderDataBase::Instance()->updateLibraryItem(task, TeskComponent::kMaskCompletion | TeskComponent::ColumnHasCc
                                                                    | TeskComponent::ColumnDisplayState);
        // Hands out the data manager's item and not the local copy, so tests work on the object
        // the pipeline knows.
        return DownloaderDataManage::Instance()->getLibraryItem(task.fileId);
    }

    // Covers just the rows that have been made, which in a long list are those in and near the
    // view, and leaves out those a search has hidden.
    static QStringList shownTitles(DownloadedWd &list)
    {
        QStringList titles;
        for (DownloadedOperateWd *row : list.rows())
            if (!row->listEntry()->isHidden())
                titles << row->listEntry()->data(DownloadedWd::TitleRole).toString();
        return titles;
    }
    // Unlike shownTitles() this includes the numbers of hidden rows.
    static QStringList numbers(DownloadedWd &list)
    {
        QStringList result;
        for (DownloadedOperateWd *row : list.rows())
            result << row->indexText();
        return result;
    }
    // The history is read off the GUI thread and listed in turns.
    static void load(DownloadedWd &list)
    {
        // The spy has to exist before the loading starts, or a completion could be missed.
        QSignalSpy complete(&list, &DownloadedWd::sListComplete);
        list.loadItems();
        QVERIFY(complete.wait(10000));
        QTRY_VERIFY(!list.isLoading());
    }
    // Where the thumbnails of the made rows start; -1 when they differ.
    static int pictureColumn(DownloadedWd &list)
    {
        // One value in the set means that the pictures line up. No visible row gives -1 too, so a
        // caller should also check that the column is a real one.
        QSet<int> columns;
        for (DownloadedOperateWd *row : list.rows()) {
            if (row->isVisible())
                columns.insert(label(row, "downloadedSnapshot")->x());
        }
        return columns.size() == 1 ? *columns.begin() : -1;
    }
    static QString page(DownloadedWd &list)
    {
        return list.findChild<QStackedWidget *>(QStringLiteral("stackedWidget"))->currentWidget()->objectName();
    }
    static QLabel *label(QWidget *widget, const char *name) { return widget->findChild<QLabel *>(QLatin1String(name)); }

private slots:
    void initTestCase()
    {
        QVERIFY2(m_services.start(), qPrintable(m_services.errorString()));
        // The pointer is not kept: the test object owns the bridge as its parent, and the bridge
        // serves every test from here on.
        new Teskmobileutil(this);
        // The same folder finished() puts its files in. The "Open folder" case relies on the two
        // being equal.
        DownloaderStoragePath::setStoragePath(m_env.path() + QStringLiteral("/Movies/"));
    }

    // Qt Test calls this before each test function and again before each data row, so no record
    // leaks from one case into the next.
    void init() { removeAllTasks(); }

    void noRecordsShowOnlyTheGuide()
    {
        DownloadedWd list;
        load(list);
        QVERIFY(!list.findChild<QWidget *>(QStringLiteral("downloaded_guide_widget"))->isHidden());
        QVERIFY(list.findChild<QWidget *>(QStringLiteral("downloaded_widget"))->isHidden());
        QVERIFY(list.findChild<QWidget *>(QStringLiteral("downloaded_bottom"))->isHidden());
    }

    void newestFirstAndNewOnTop()
    {
        for (int i = 1; i <= 5; ++i)
            finished(QStringLiteral("clip %1").arg(i));
        DownloadedWd list;
        load(list);
        QCOMPARE(shownTitles(list).first(), QStringLiteral("clip 5"));
        QCOMPARE(shownTitles(list).last(), QStringLiteral("clip 1"));
        // Numbers follow the place in the list and not the age of the record: "01" belongs to clip
        // 5, the newest.
        QCOMPARE(numbers(list), (QStringList{"01", "02", "03", "04", "05"}));
        QCOMPARE(label(&list, "label_itemCount")->text(), QStringLiteral("5"));

        const LibraryItemPtr sixth = finished(QStringLiteral("clip 6"));
        // Sent by hand in place of a download that ends. The checks follow without a wait, so the
        // list has to take the row in while the signal is delivered, and every older row moves
        // down by one number.
        emit DownloaderDataManage::Instance()->sArchivesLibraryItem(sixth);
        QCOMPARE(shownTitles(list).first(), QStringLiteral("clip 6"));
        QCOMPARE(numbers(list).first(), QStringLiteral("01"));
        QCOMPARE(numbers(list).last(), QStringLiteral("06"));
        QCOMPARE(label(&list, "label_itemCount")->text(), QStringLiteral("6"));
        DownloadedOperateWd *top = list.rows().first();
        QCOMPARE(label(top, "downloadedQuality")->text(), QStringLiteral("1080P"));
        QVERIFY(!label(top, "downloadedSubtitle")->isHidden());
        QVERIFY(label(top, "downloadedTitle")->styleSheet().contains(QStringLiteral("color:")));

        // A language change keeps the numbers.
        QEvent change(QEvent::LanguageChange);
        QApplication::sendEvent(&list, &change);
        for (DownloadedOperateWd *row : list.rows())
            row->onLanguageChangedNotify();
        QCOMPARE(numbers(list).last(), QStringLiteral("06"));
    }

    // A missing length and both spellings of zero have to hide the label, since a finished video
    // of no length would only puzzle the user.
    void durationShownOnlyWhenKnown_data()
    {
        QTest::addColumn<QString>("duration");
        QTest::addColumn<bool>("shown");
        QTest::newRow("known") << QStringLiteral("00:02") << true;
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("zero") << QStringLiteral("0:00") << false;
        QTest::newRow("zero of an earlier version") << QStringLiteral("00:00") << false;
    }

    void durationShownOnlyWhenKnown()
    {
        QFETCH(QString, duration);
        QFETCH(bool, shown);
        finished(QStringLiteral("timed"), true, duration);
        DownloadedWd list;
        load(list);
        QCOMPARE(!label(list.rows().first(), "downloadedDuration")->isHidden(), shown);
    }

    // Quality and duration are read from the file after it joined the list.
    void lateFactsReachTheRow()
    {
        const LibraryItemPtr record = finished(QStringLiteral("direct link"), true, QString());
        DownloadedWd list;
        load(list);
        DownloadedOperateWd *row = list.rows().first();
        QVERIFY(label(row, "downloadedDuration")->isHidden());
        record->duration = QStringLiteral("00:02");
        record->quality = 240;
        // The database is not written here, so the new texts can come only from the record that
        // travels with the signal. The quality goes from 1080 to 240 and the hidden duration label
        // appears.
        emit DownloaderDataManage::Instance()->sUpdateLibraryItem(record);
        QVERIFY(!label(row, "downloadedDuration")->isHidden());
        QCOMPARE(label(row, "downloadedDuration")->text(), QStringLiteral("00:02"));
        QCOMPARE(label(row, "downloadedQuality")->text(), QStringLiteral("240P"));
    }

    // The clean-up pass runs off the GUI thread; what it finds still leaves
    // the list within about a second.
    void deletedFileLeavesTheList()
    {
        const LibraryItemPtr deleted = finished(QStringLiteral("deleted"));
        const LibraryItemPtr away = finished(QStringLiteral("on a drive that is away"), false);
        const LibraryItemPtr kept = finished(QStringLiteral("kept"));
        DownloadedWd list;
        load(list);
        QCOMPARE(list.rows().size(), 3);
        // Nothing tells the list about this. The row can go only because the clean-up pass looks
        // at the disk and finds the folder there but the file gone.
        QVERIFY(QFile::remove(deleted->downloaded_path));
        QTRY_COMPARE(shownTitles(list), (QStringList{QStringLiteral("kept"), QStringLiteral("on a drive that is away")}));
        QVERIFY(!DownloaderDataBase::Instance()->getLibraryItem(deleted->fileId));
        QVERIFY(DownloaderDataBase::Instance()->getLibraryItem(away->fileId));
        QVERIFY(QFile::exists(kept->downloaded_path));
    }

    // Years of downloads: the page answers while the history is listed, lists
    // every row, searches it and numbers the last one.
    void longHistory()
    {
        const int count = 10000;
        // The folder is not made, so all ten thousand rows count as lying on a drive that is away
        // and the clean-up pass leaves them alone during the test.
        QVERIFY(insertHistory(count, m_env.path() + QStringLiteral("/away/")));
        DownloadedWd list;
        list.resize(900, 600);
        list.show();
        QSignalSpy complete(&list, &DownloadedWd::sListComplete);
        list.loadItems();
        // A click is answered while the history is read and listed.
        auto *search = list.findChild<QLineEdit *>(QStringLiteral("downloadedSearchEdit"));
        QTest::mouseClick(search, Qt::LeftButton);
        // Ten thousand rows read on a sanitized build beside a busy machine
        // take their time: the bound only catches a list that never completes.
        QVERIFY(complete.wait(120000));
        QTRY_VERIFY_WITH_TIMEOUT(!list.isLoading(), 60000);
        QCOMPARE(list.downloadedTable()->count(), count);
        QCOMPARE(label(&list, "label_itemCount")->text(), QString::number(count));
        QCOMPARE(numbers(list).first(), QStringLiteral("01"));
        QCOMPARE(shownTitles(list).first(), QStringLiteral("clip %1").arg(count));
        // Ten thousand entries exist in the table, but row widgets are far fewer, so code that
        // walks rows() must not take them for the whole history.
        QVERIFY2(list.rows().size() < 200, "rows are made only in and near the view");

        QTest::keyClicks(search, QStringLiteral("clip 999"));
        // The text is matched with its "clip " in front, so a title such as "clip 1999" stays out:
        // one match for 999 and ten for 9990 to 9999 make eleven.
        QCOMPARE(list.downloadedTable()->count(), 11); // 999, 9990..9999
        QCOMPARE(shownTitles(list).first(), QStringLiteral("clip 9999"));
        QCOMPARE(page(list), QStringLiteral("downloaded_page"));
        list.clearSearchText();
        // Filling the table again with the whole history may take several turns of the event loop,
        // so the count is waited for.
        QTRY_COMPARE(list.downloadedTable()->count(), count);

        // Taken at the top, where the numbers are short, to compare with the bottom, where they
        // have up to five digits.
        const int column = pictureColumn(list);
        list.downloadedTable()->scrollToBottom();
        QTRY_VERIFY(!list.isLoading());
        QTRY_COMPARE(numbers(list).last(), QString::number(count));
        QCOMPARE(shownTitles(list).last(), QStringLiteral("clip 1"));
        QVERIFY(list.rows().size() < 200);
        // Numbers of two to five digits leave the pictures in one column.
        QTRY_COMPARE(pictureColumn(list), column);
        QVERIFY(column > 0);
        for (DownloadedOperateWd *row : list.rows()) {
            QLabel *number = label(row, "id_lab");
            // A label narrower than its text would cut digits off, which equal picture columns
            // alone would not show.
            QVERIFY2(number->width() >= number->fontMetrics().horizontalAdvance(number->text()), qPrintable(number->text()));
        }
        // The rows were written by SQL past the data manager, so they are deleted from the table
        // the same way before the next test.
        QVERIFY(removeHistory());
    }

    void search_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("capitals") << "ABC" << QStringList{"xabcx"};
        QTest::newRow("blanks around") << "  abc  " << QStringList{"xabcx"};
        // A text of blanks counts as no search: both rows stay, newest first, so "other" comes
        // before "xabcx".
        QTest::newRow("blanks only") << "   " << QStringList{"other", "xabcx"};
        QTest::newRow("no match") << "zzz" << QStringList{};
    }

    void search()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, shown);
        finished(QStringLiteral("xabcx"));
        finished(QStringLiteral("other"));
        DownloadedWd list;
        load(list);
        list.setSearchText(text);
        QCOMPARE(shownTitles(list), shown);
        // A search without a match has a page of its own. The guide is kept for a list that holds
        // no records at all.
        QCOMPARE(page(list), shown.isEmpty() ? QStringLiteral("nofilesPage") : QStringLiteral("downloaded_page"));
        list.clearSearchText();
        QCOMPARE(shownTitles(list).size(), 2);
        QCOMPARE(page(list), QStringLiteral("downloaded_page"));
    }

    void noMatchTextIsEscapedAndElided()
    {
        finished(QStringLiteral("something"));
        DownloadedWd list;
        load(list);
        // The label shows rich text, so an unescaped search text would be taken as markup and
        // vanish from the message.
        list.setSearchText(QStringLiteral("<b>"));
        const QString text = label(&list, "could_not_find_label")->text();
        QVERIFY2(text.contains(QStringLiteral("&lt;b&gt;")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("<span style=\"color: #128CF1\">"), Qt::CaseInsensitive), qPrintable(text));
        // Far too long for the label: the text has to be shortened with an ellipsis, U+2026, and
        // not widen the page.
        const QString longText(400, QLatin1Char('q'));
        list.setSearchText(longText);
        QVERIFY(!label(&list, "could_not_find_label")->text().contains(longText));
        QVERIFY(label(&list, "could_not_find_label")->text().contains(QChar(0x2026)));
    }

    void searchWhileRowsComeAndGo()
    {
        const LibraryItemPtr match = finished(QStringLiteral("match one"));
        finished(QStringLiteral("else"));
        DownloadedWd list;
        load(list);
        list.setSearchText(QStringLiteral("match"));
        // A new row under an active search is filtered too.
        emit DownloaderDataManage::Instance()->sArchivesLibraryItem(finished(QStringLiteral("unrelated")));
        QCOMPARE(shownTitles(list), QStringList{"match one"});
        QCOMPARE(page(list), QStringLiteral("downloaded_page"));
        // Deleting the last visible row under the search: the no-match page.
        DownloaderDataManage::Instance()->removeLibraryItem(match->fileId, true);
        // "else" and "unrelated" are still in the list but hidden by the search, so this is the
        // no-match page and not yet the guide.
        QCOMPARE(page(list), QStringLiteral("nofilesPage"));
        // Deleting every row: the guide.
        removeAllTasks();
        QVERIFY(!list.findChild<QWidget *>(QStringLiteral("downloaded_guide_widget"))->isHidden());
    }

    void deleteKeyRemovesRecordAndFile()
    {
        const LibraryItemPtr item = finished(QStringLiteral("to delete"));
        DownloadedWd list;
        list.show();
        load(list);
        DownloadedOperateWd *row = list.rows().first();
        row->setFocus();
        QTest::keyClick(row, Qt::Key_Delete);
        // Checked without a wait: the row, the file and the record are gone by the time the key
        // press has been handled.
        QCOMPARE(list.downloadedTable()->count(), 0);
        QVERIFY(!QFile::exists(item->downloaded_path));
        QVERIFY(!DownloaderDataBase::Instance()->getLibraryItem(item->fileId));
    }

    void menuActionsReachThePipeline()
    {
        const LibraryItemPtr item = finished(QStringLiteral("menu"));
        DownloadedWd list;
        list.show();
        load(list);
        DownloadedOperateWd *row = list.rows().first();
        // Opens the row's context menu as a right click does and presses one entry, found by its
        // object name.
        auto runEntry = [&](const char *entry) {
            QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), row->mapToGlobal(QPoint(5, 5)));
            QApplication::sendEvent(row, &event);
            // Menus opened before may still be children of the row. New children are appended, so
            // the last one is the menu just opened.
            DownloadedMenu *menu = row->findChildren<DownloadedMenu *>().last();
            QTest::mouseClick(menu->findChild<QPushButton *>(QLatin1String(entry)), Qt::LeftButton);
        };
        runEntry("downloadedMenuCopyLinkBtn");
        QCOMPARE(QApplication::clipboard()->text(), item->source_url);
        // The first interaction ends the "new" colour, stored.
        QVERIFY2(label(row, "downloadedTitle")->styleSheet().isEmpty(), qPrintable(label(row, "downloadedTitle")->styleSheet()));
        QCOMPARE(DownloaderDataBase::Instance()->getLibraryItem(item->fileId)->display_state, 0);

        UrlCatcher catcher;
        // Keeps a real browser from starting. The handler has to be unset again before the catcher
        // goes out of scope.
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
        runEntry("downloadedMenuOpenLinkBtn");
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QCOMPARE(catcher.opened, QList<QUrl>{QUrl(item->source_url)});

        // Kept for last, since it takes away the row the other entries were run on.
        runEntry("downloadedMenuDeleteBtn");
        QCOMPARE(list.downloadedTable()->count(), 0);
    }

    void playingAMissingFileShowsTheToast()
    {
        finished(QStringLiteral("vanished"), false);
        DownloadedWd list;
        list.show();
        load(list);
        DownloadedOperateWd *row = list.rows().first();
        QVERIFY(label(row, "downloadedTitle")->styleSheet().contains(QStringLiteral("#9C9C9C")));
        // A press is a first interaction and would end the "new" colour. The grey of a missing
        // file has to outlast it.
        QTest::mousePress(row, Qt::LeftButton);
        QVERIFY(label(row, "downloadedTitle")->styleSheet().contains(QStringLiteral("#9C9C9C")));
        QStringList toasts;
        QTimer probe;
        // The toast is gone again by the time the double-click returns, so its text is collected
        // by a timer that fires from the event loop running meanwhile.
        connect(&probe, &QTimer::timeout, [&] { toasts << toastTexts(); });
        probe.start(50);
        QTest::mouseDClick(row, Qt::LeftButton);
        QVERIFY(toasts.contains(QStringLiteral("The file has been deleted!")));
    }

    void playingAFileThatGoesMeanwhile_data()
    {
        QTest::addColumn<bool>("fromMenu");
        QTest::newRow("double-click") << false;
        QTest::newRow("menu Play") << true;
    }

    // The file is deleted while the list shows it and played before the
    // clean-up pass takes its row: the pass takes it while the toast shows.
    void playingAFileThatGoesMeanwhile()
    {
        QFETCH(bool, fromMenu);
        const LibraryItemPtr item = finished(QStringLiteral("goes meanwhile"));
        DownloadedWd list;
        list.show();
        load(list);
        // Turns null by itself when the row is destroyed, which is how the end of the test learns
        // that the pass has taken it.
        QPointer<DownloadedOperateWd> row = list.rows().first();
        QStringList toasts;
        QTimer probe;
        connect(&probe, &QTimer::timeout, [&] { toasts << toastTexts(); });
        probe.start(50);
        // Removed after the list was loaded, while the folder stays, so the row is still on show
        // when it is clicked but is due to be taken by the next pass.
        QVERIFY(QFile::remove(item->downloaded_path));
        // Through the window, as the desktop delivers a click: the row may be
        // gone before the button is released.
        auto clickAt = [](QWidget *target, bool twice) {
            // Uses the target's own top-level window, so the same helper serves a row in the list
            // and a button in the menu.
            QWindow *window = target->window()->windowHandle();
            const QPoint at = target->mapTo(target->window(), target->rect().center());
            if (twice)
                QTest::mouseDClick(window, Qt::LeftButton, Qt::NoModifier, at);
            else
                QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, at);
        };
        if (fromMenu) {
            QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), row->mapToGlobal(QPoint(5, 5)));
            QApplication::sendEvent(row, &event);
            DownloadedMenu *menu = row->findChildren<DownloadedMenu *>().last();
            clickAt(menu->findChild<QPushButton *>(QStringLiteral("downloadedMenuPlayBtn")), false);
        } else {
            clickAt(row, true);
        }
        QVERIFY(toasts.contains(QStringLiteral("The file has been deleted!")));
        // The row may go during the click or only afterwards, so this waits for either.
        QTRY_VERIFY(row.isNull());
        QCOMPARE(list.downloadedTable()->count(), 0);
    }

    void nothingOnTheDesktopOpensIt_data()
    {
        // Either "double-click" or the object name of the button to press. The start of the name
        // also decides below where the button is looked for.
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("words");
        const QString file = QStringLiteral("No program could be started to open the file. Please open %1 by hand.");
        const QString folder = QStringLiteral("No file manager could be started. Please open the folder %1 by hand.");
        QTest::newRow("double-click") << "double-click" << file;
        QTest::newRow("menu Play") << "downloadedMenuPlayBtn" << file;
        QTest::newRow("folder button") << "downloadedLocationBtn" << folder;
        QTest::newRow("menu Open File Location") << "downloadedMenuFileLocationBtn" << folder;
        QTest::newRow("Downloading page: Open folder") << "downloading_openfolderBtn" << folder;
    }

    // No program for the file and no file manager: the user is told, with
    // the path to open by hand, instead of the click doing nothing.
    void nothingOnTheDesktopOpensIt()
    {
        QFETCH(QString, how);
        QFETCH(QString, words);
        const LibraryItemPtr item = finished(QStringLiteral("no handler"));
        DownloadedWd list;
        list.show();
        load(list);
        DownloadedOperateWd *row = list.rows().first();
        QStringList toasts;
        QTimer probe;
        connect(&probe, &QTimer::timeout, [&] { toasts << toastTexts(); });
        probe.start(20);
        // Declared outside the branch so that the page stays alive until its toast has been seen.
        QScopedPointer<DownloadingWd> running;
        // absolutePath() gives the folder without a slash at the end. The storage path was set
        // with one, hence the cleanPath() in the comparison below.
        const QString storage = QFileInfo(item->downloaded_path).absolutePath();
        if (how.startsWith(QLatin1String("downloading_"))) {
            // The download folder, where the finished file lies.
            QCOMPARE(QDir::cleanPath(DownloaderStoragePath::getStoragePath()), storage);
            running.reset(new DownloadingWd);
            running->show();
            QTest::mouseClick(running->findChild<QPushButton *>(how), Qt::LeftButton);
        } else if (how == QLatin1String("double-click")) {
            QTest::mouseDClick(row, Qt::LeftButton);
        } else if (how.startsWith(QLatin1String("downloadedMenu"))) {
            QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), row->mapToGlobal(QPoint(5, 5)));
            QApplication::sendEvent(row, &event);
            DownloadedMenu *menu = row->findChildren<DownloadedMenu *>().last();
            QTest::mouseClick(menu->findChild<QPushButton *>(how), Qt::LeftButton);
        } else {
            QTest::mouseClick(row->findChild<QPushButton *>(how), Qt::LeftButton);
        }
        // Only the folder message has the word "folder" in it, and %1 is not filled in yet, so the
        // path itself cannot sway the choice.
        const QString path = words.contains(QLatin1String("folder")) ? storage : item->downloaded_path;
        const QString said = words.arg(QDir::toNativeSeparators(path));
        // A file manager asked on the session bus may take its time to fail.
        QTRY_VERIFY_WITH_TIMEOUT(toasts.contains(said), 30000);
        // Failing to open a file must not be treated like finding it deleted.
        QVERIFY(QFile::exists(item->downloaded_path));
    }

    void thumbnails()
    {
        const QString wide = m_services.baseUrl() + QStringLiteral("/pictures/wide.png");
        const QString tall = m_services.baseUrl() + QStringLiteral("/pictures/tall.png?v=2");
        // Put into the cache beforehand, under the name the row will look for, so the picture
        // counts as loaded without a download.
        QImage(248, 140, QImage::Format_RGB32).save(DownloaderStoragePath::getSnapshotPath(wide));
        QImage tallImage(124, 100, QImage::Format_RGB32);
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 124; ++x)
                tallImage.setPixel(x, y, qRgb(0, y, 0));
        // Worked out without the "?v=2" of the address the row gets, yet the row has to find this
        // file: the query is not part of the cache name.
        const QString tallFile = DownloaderStoragePath::getSnapshotPath(m_services.baseUrl() + QStringLiteral("/pictures/tall.png"));
        tallImage.save(tallFile);

        DownloadedOperateWd row(1, nullptr, nullptr);
        row.setThumbnail(wide);
        QVERIFY(row.thumbnailFetch().isLoaded());
        // 248 by 140 already has the proportions of 124 by 70, so this picture has to stay as it
        // is.
        QCOMPARE(QImage(DownloaderStoragePath::getSnapshotPath(wide)).size(), QSize(248, 140));
        DownloadedOperateWd other(2, nullptr, nullptr);
        other.setThumbnail(tall);
        const QImage cropped(tallFile);
        QCOMPARE(cropped.size(), QSize(124, 70));
        // Cropping 100 lines to 70 drops 30, half of them at the top, so the first line left is
        // number 15.
        QCOMPARE(qGreen(cropped.pixel(0, 0)), 15);

        // Broken addresses stop; refused icon addresses request nothing.
        DownloadedOperateWd broken(3, nullptr, nullptr);
        // A fresh id makes an address that cannot be in the cache, so the row really has to ask
        // for it.
        broken.setThumbnail(m_services.baseUrl() + QStringLiteral("/__nothing/%1.jpg").arg(QUuid::createUuid().toString(QUuid::Id128)));
        // The callback id is -1 when no request is under way. The attempts are bounded, so a
        // broken address does not keep the row asking for ever.
        QTRY_VERIFY_WITH_TIMEOUT(broken.thumbnailFetch().callbackId() == -1, 60000);
        QVERIFY(broken.thumbnailFetch().attempts() <= 3);
        broken.setFavicon(QStringLiteral(" not an address"));
        QCOMPARE(broken.faviconFetch().attempts(), 0);

        // The site icon through the bridge, under its ".ico" cache name.
        const QString icon = m_services.baseUrl() + QStringLiteral("/media/favicon.ico");
        broken.setFavicon(icon);
        QTRY_VERIFY_WITH_TIMEOUT(broken.faviconFetch().isLoaded(), 60000);
        QVERIFY(QFile::exists(DownloaderStoragePath::getSnapshotPath(icon) + QStringLiteral(".ico")));
    }

    // A thumbnail download of a row that went and copies of earlier runs
    // leave nothing beside the finished picture in the cache.
    void thumbnailCacheKeepsNoCopies()
    {
        const QString path = QStringLiteral("/media/thumb.jpg");
        // Both rows ask for the same picture under addresses that differ only in the query, so
        // they share one cache file.
        const QString url = m_services.baseUrl() + path + QStringLiteral("?row=%1");
        const QString cache = DownloaderStoragePath::getSnapshotPath(m_services.baseUrl() + path);
        QFile::remove(cache);
        const QFileInfo cacheInfo(cache);
        // Lists files named like the cached picture with a further suffix. The finished picture
        // has none and is not counted.
        const auto copies = [&cacheInfo] {
            return cacheInfo.absoluteDir().entryList({cacheInfo.fileName() + QStringLiteral(".*")}, QDir::Files | QDir::Hidden);
        };
        for (const QString &stale : {QStringLiteral(".0badc0de.part"), QStringLiteral(".0badc0de.part.resume")}) {
            QFile file(cache + stale);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        // Earlier tests may have asked for this path too, so the wait below is for one request
        // more than there were.
        const int asked = m_services.requests(path).size();
        // Set before the first row asks, so that its request is still open when the row is
        // deleted.
        QVERIFY(m_services.delay(path, 3000, 1));
        auto *gone = new DownloadedOperateWd(1, nullptr, nullptr);
        gone->setThumbnail(url.arg(1));
        // Without this the row might go before its download had reached the server, and nothing
        // would be left half done.
        QVERIFY(m_services.waitForRequests(path, asked + 1));
        delete gone;

        DownloadedOperateWd kept(2, nullptr, nullptr);
        kept.setThumbnail(url.arg(2));
        QTRY_VERIFY_WITH_TIMEOUT(kept.thumbnailFetch().isLoaded(), 60000);
        QVERIFY(!QImage(cache).isNull());
        // The planted files and whatever the deleted row left have to go, though perhaps a little
        // after the picture is loaded.
        QTRY_COMPARE(copies(), QStringList());
        // Takes the delay back so that it does not slow down other tests.
        QVERIFY(m_services.reset());
    }

    void menuPlacement()
    {
        finished(QStringLiteral("corner"));
        QWidget window;
        auto *list = new DownloadedWd(&window);
        window.resize(900, 500);
        window.show();
        load(*list);
        DownloadedOperateWd *row = list->rows().first();
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        // The pointer is in the very corner of the screen, where a menu opened at that point would
        // run off it. It has to be moved back inside on both axes.
        QContextMenuEvent corner(QContextMenuEvent::Mouse, QPoint(1, 1), area.bottomRight());
        QApplication::sendEvent(row, &corner);
        DownloadedMenu *menu = row->findChildren<DownloadedMenu *>().last();
        QVERIFY(menu->x() + menu->width() <= area.right());
        QVERIFY(menu->y() + menu->height() <= area.bottom());
        menu->close();

        // The middle of the screen, so that the two positions compared below are not shifted by a
        // screen edge.
        const QPoint middle = area.center();
        QContextMenuEvent normal(QContextMenuEvent::Mouse, QPoint(1, 1), middle);
        QApplication::sendEvent(row, &normal);
        const int normalX = row->findChildren<DownloadedMenu *>().last()->x();
        window.showMaximized();
        // The window manager may maximise the window only later, and the menu's place depends on
        // that state.
        QTRY_VERIFY(window.isMaximized());
        QContextMenuEvent maximised(QContextMenuEvent::Mouse, QPoint(1, 1), middle);
        QApplication::sendEvent(row, &maximised);
        // At the same pointer position the menu opens 186 pixels further left once the window is
        // maximised.
        QCOMPARE(row->findChildren<DownloadedMenu *>().last()->x(), normalX - 186);
    }
};

DOWNLOADER_UI_TEST_MAIN(TestDownloadedList)
#include "tst_downloaded_list.moc"
