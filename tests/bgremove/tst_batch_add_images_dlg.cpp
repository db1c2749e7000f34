// The batch import dialog on real folder trees: tiles, the 50 limit, checks,
// removing, clearing, committing and the keys.
#include "bgremove/batch_add_images_dlg.h"
#include "bgremove/thumbnail_wd.h"
#include "bgremove/thumbnailinfo_wd.h"
#include "dialogs/messagedialog.h"
#include "eraser/pagefixture.h"
#include "picture_files.h"
#include "shell/settings/shelltestenv.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextBrowser>
#include <QtTest>

// The cases on the dialog build their own one, fill it through run() or addImages() and read the
// outcome from child widgets found by object name, so renaming one of those gives a null pointer
// here. The files share one temporary folder, which is why cases use their own names or
// subfolders.
class TestBatchAddImagesDlg : public QObject
{
    Q_OBJECT
public:
    explicit TestBatchAddImagesDlg(ShellTestEnv&) {}

private:
    QTemporaryDir m_dir;

    // Writes PNG data whatever the extension says, so nested/deeper/c.jpg is a PNG under a .jpg
    // name. Missing folders are made first because QImage::save does not create them.
    QString picture(const QString& relative, QColor colour = Qt::darkGreen)
    {
        const QString file = m_dir.path() + QLatin1Char('/') + relative;
        QDir().mkpath(QFileInfo(file).path());
        // Above every cut-out category's smallest size.
        QImage image(64, 48, QImage::Format_RGB32);
        image.fill(colour);
        image.save(file, "PNG");
        return file;
    }

    QString rawFile(const QString& relative, const QByteArray& bytes)
    {
        const QString file = m_dir.path() + QLatin1Char('/') + relative;
        QDir().mkpath(QFileInfo(file).path());
        QFile out(file);
        out.open(QIODevice::WriteOnly);
        out.write(bytes);
        return file;
    }

    static QListWidget* list(Batch_add_images_dlg& dialog) { return dialog.findChild<QListWidget*>("thums_list"); }

    // Starts at row 1: row 0 is not a thumbnail and stays when the list is emptied, which is why
    // an empty dialog is checked as count() == 1.
    static QList<Thumbnail_wd*> tiles(Batch_add_images_dlg& dialog)
    {
        QList<Thumbnail_wd*> result;
        QListWidget* l = list(dialog);
        for (int row = 1; row < l->count(); ++row)
            result.append(qobject_cast<Thumbnail_wd*>(l->itemWidget(l->item(row))));
        return result;
    }

    static QString countText(Batch_add_images_dlg& dialog)
    {
        return dialog.findChild<QLabel*>("count_lab")->text();
    }

    // Shows the dialog, adds the paths and waits for the thumbnails. QSignalSpy::wait counts just
    // the signals that arrive while it waits, so this relies on sFinishCreateThumbnails coming
    // later from the event loop; one emitted inside addImages would leave it false after a minute.
    static bool run(Batch_add_images_dlg& dialog, const QStringList& paths)
    {
        QSignalSpy finished(&dialog, &Batch_add_images_dlg::sFinishCreateThumbnails);
        dialog.reset();
        dialog.show();
        dialog.addImages(paths);
        return finished.wait(60000);
    }

    // The messages are children of the dialog and stay countable until deleted, so a second
    // message makes the size 2.
    static QList<MessageDialog*> limitMessages(Batch_add_images_dlg& dialog)
    {
        return dialog.findChildren<MessageDialog*>();
    }

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void folderTreeWithBadFiles()
    {
        // Chosen files first, then each folder's images, folder by folder, by name.
        const QString direct = picture("direct.png");
        picture("tree/b.png");
        picture("tree/A.PNG");
        picture("tree/nested/deeper/c.jpg");
        rawFile("tree/notes.txt", "text");
        rawFile("tree/empty.png", QByteArray());
        // 10000 pixels is one past the limit of 9999, and 41 * 1048576 bytes is one megabyte past
        // 40. The second picture measures 100 x 100, so its size in bytes alone can be what
        // rejects it.
        QVERIFY(pagetest::writeHeaderPng(m_dir.path() + "/tree/wide.png", 10000, 1));
        QVERIFY(pagetest::writeHeaderPng(m_dir.path() + "/tree/huge.png", 100, 100, 41 * 1048576));
        // Begins like a PNG but has nothing to decode, so the rejection must come from reading the
        // contents, not from the name.
        rawFile("tree/broken.png", QByteArray("\x89PNG not really", 15));

        Batch_add_images_dlg dialog;
        QSignalSpy committed(&dialog, &Batch_add_images_dlg::sCommitImages);
        QVERIFY(run(dialog, {direct, m_dir.path() + "/tree"}));

        QStringList shown;
        // A valid tile keeps the file's path here, an invalid one its message; fileName() leaves a
        // message whole as long as it has no slash.
        for (Thumbnail_wd* tile : tiles(dialog))
            shown.append(QString::number(tile->info().valid) + ":" + QFileInfo(tile->info().path).fileName());
        // Within tree the names sort as A, b, broken, empty, huge, wide, and the nested folder
        // follows. notes.txt gets no tile, while the four rejected pictures do, which leaves four
        // valid tiles to count.
        QCOMPARE(shown, (QStringList{"0:direct.png", "0:A.PNG", "0:b.png", "-1:Invalid file.", "-1:Invalid file.",
                                     "-1:The file size exceeds 40MB.", "-1:The image resolution is up to 9999 x 9999 px.",
                                     "0:c.jpg"}));
        QCOMPARE(countText(dialog), QStringLiteral("4"));
        QVERIFY(dialog.findChild<QPushButton*>("start_btn")->isEnabled());
        QVERIFY(limitMessages(dialog).isEmpty());

        // An invalid tile always shows its message.
        auto* info = tiles(dialog).at(3)->infoWidget();
        QVERIFY(info->findChild<QTextBrowser*>("info_bw")->isVisible());
        QVERIFY(info->findChild<QTextBrowser*>("info_bw")->toPlainText().contains("Invalid file."));

        QTest::mouseClick(dialog.findChild<QPushButton*>("start_btn"), Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(committed.count(), 1);
        const QStringList files = committed.first().first().toStringList();
        QCOMPARE(files.size(), 4);
        QCOMPARE(files.first(), direct);
        QVERIFY(files.last().endsWith("/tree/nested/deeper/c.jpg"));
        QCOMPARE(countText(dialog), QStringLiteral("0"));
        QCOMPARE(list(dialog)->count(), 1);
    }

    void damagedPictures_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("tile");
        // Lists the damaged pictures rejected for another reason than an invalid file; a name not
        // found here falls back to that message.
        const QMap<QString, QString> tiles{
            {"bomb.png", "-1:The image resolution is up to 9999 x 9999 px."},
        };
        // A picture that does not decode whole says so on its tile, as one that does not decode at all.
        for (const picture_files::DamagedPicture& damaged : picture_files::damagedPictures())
            QTest::newRow(damaged.name) << QString::fromLatin1(damaged.name) << damaged.bytes
                                        << tiles.value(QString::fromLatin1(damaged.name), "-1:Invalid file.");
        QTest::newRow("text named .jpg") << "notes.jpg" << QByteArray("Dear diary,\nnothing to see.\n")
                                         << "-1:Invalid file.";
    }
    void damagedPictures()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, tile);
        // A good picture goes in beside the damaged one, to show that a rejected file neither
        // stops the import nor reaches the committed list.
        const QString good = picture("damaged/good.png");
        const QString damaged = rawFile("damaged/" + name, bytes);
        Batch_add_images_dlg dialog;
        QSignalSpy committed(&dialog, &Batch_add_images_dlg::sCommitImages);
        QVERIFY(run(dialog, {good, damaged}));

        QStringList shown;
        for (Thumbnail_wd* t : tiles(dialog))
            shown.append(QString::number(t->info().valid) + ":" + QFileInfo(t->info().path).fileName());
        QStringList expected{"0:good.png"};
        if (!tile.isEmpty())
            expected.append(tile);
        QCOMPARE(shown, expected);
        QCOMPARE(countText(dialog), QStringLiteral("1"));
        QTest::mouseClick(dialog.findChild<QPushButton*>("start_btn"), Qt::LeftButton);
        QCOMPARE(committed.count(), 1);
        QCOMPARE(committed.first().first().toStringList(), QStringList{good});
    }

    void sixtyImagesStopAtFifty()
    {
        // Two digits with a leading zero make the order by name the order of numbers, img00 to
        // img59. The red value ends at 59 * 4 = 236, within the 255 that QColor accepts.
        for (int i = 0; i < 60; ++i)
            picture(QStringLiteral("sixty/img%1.png").arg(i, 2, 10, QLatin1Char('0')), QColor(i * 4, 90, 200));
        Batch_add_images_dlg dialog;
        QVERIFY(run(dialog, {m_dir.path() + "/sixty"}));
        QCOMPARE(tiles(dialog).size(), 50);
        QCOMPARE(countText(dialog), QStringLiteral("50"));
        QTRY_COMPARE(limitMessages(dialog).size(), 1);
        QVERIFY(limitMessages(dialog).first()->findChild<QLabel*>("msgLabel")->text().contains(
            "You can process up to 50 files simultaneously."));

        // Full: a further choice adds nothing and says so again.
        QSignalSpy finished(&dialog, &Batch_add_images_dlg::sFinishCreateThumbnails);
        // Nothing can be added now, yet sFinishCreateThumbnails has to come again, or the wait
        // below fails.
        dialog.addImages({picture("one_more.png")});
        QVERIFY(finished.wait(60000));
        QCOMPARE(tiles(dialog).size(), 50);
        QTRY_COMPARE(limitMessages(dialog).size(), 2);
        qDeleteAll(limitMessages(dialog));
    }

    void removingLastValidTileKeepsClear()
    {
        Batch_add_images_dlg dialog;
        QVERIFY(run(dialog, {picture("only.png"), rawFile("zero.png", QByteArray())}));
        QCOMPARE(tiles(dialog).size(), 2);
        ThumbnailInfo_wd* overlay = tiles(dialog).first()->infoWidget();
        // The close button shows while the pointer is over the tile; a sent Enter event brings it
        // up without moving a pointer.
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(overlay, &enter);
        auto* close = overlay->findChild<QPushButton*>("close_btn");
        QTRY_VERIFY(close->isVisible());
        QTest::mouseClick(close, Qt::LeftButton);
        QCOMPARE(tiles(dialog).size(), 1);
        // The remaining tile moved up from row 2 to row 1, and its index has to follow.
        QCOMPARE(tiles(dialog).first()->index(), 1);
        QCOMPARE(countText(dialog), QStringLiteral("0"));
        // Start needs a valid tile, Clear any tile at all: the empty file left here can be cleared
        // but not processed.
        QVERIFY(!dialog.findChild<QPushButton*>("start_btn")->isEnabled());
        QVERIFY(dialog.findChild<QPushButton*>("clearBtn")->isEnabled());

        QTest::mouseClick(dialog.findChild<QPushButton*>("clearBtn"), Qt::LeftButton);
        QCOMPARE(list(dialog)->count(), 1);
        QVERIFY(!dialog.findChild<QPushButton*>("clearBtn")->isEnabled());
    }

    void escapeKeepsDialogAndCancelEmpties()
    {
        Batch_add_images_dlg dialog;
        QVERIFY(run(dialog, {picture("kept.png"), picture("kept.png")}));
        QCOMPARE(tiles(dialog).size(), 2); // the same file twice: two tiles
        // QDialog rejects and hides itself on Escape by default, so staying visible is something
        // the dialog has to see to itself.
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QVERIFY(dialog.isVisible());
        QSignalSpy cancelled(&dialog, &Batch_add_images_dlg::sCancle);
        QSignalSpy committed(&dialog, &Batch_add_images_dlg::sCommitImages);
        QTest::mouseClick(dialog.findChild<QPushButton*>("cancle_btn"), Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(cancelled.count(), 1);
        QCOMPARE(committed.count(), 0);
        QCOMPARE(list(dialog)->count(), 1);
    }

    void longNamesAreShortened_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown");
        const QString sixty = QStringLiteral("abcdefghijklmnopqrstuvwxyz0123456789ABCDEFGHIJKLMNOPQRS.png");
        // Cut to the first 28 characters, six asterisks and the last 22, 56 together; the next
        // row's 52 + 4 = 56 characters stay as they are.
        QTest::newRow("60 characters") << sixty << sixty.left(28) + QStringLiteral("******") + sixty.right(22);
        QTest::newRow("56 characters") << QString(52, QLatin1Char('n')) + ".png" << QString(52, QLatin1Char('n')) + ".png";
    }
    void longNamesAreShortened()
    {
        QFETCH(QString, name);
        QFETCH(QString, shown);
        QCOMPARE(name.size() >= 56, true);
        QCOMPARE(ThumbnailInfo_wd::shortName(name), shown);
        ThumbnailInfo_wd overlay;
        overlay.setInfo({QStringLiteral("/some/folder/") + name, QString(), 0});
        QCOMPARE(overlay.findChild<QTextBrowser*>("info_bw")->toPlainText(), shown);
    }
};

int main(int argc, char** argv)
{
    // Built before the application and destroyed after it, so its setup covers the application's
    // whole life.
    ShellTestEnv env;
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Vantorix"));
    TestBatchAddImagesDlg test(env);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_batch_add_images_dlg.moc"
