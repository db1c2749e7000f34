/*
 * Checks the folders the program uses, the language hint file and the image and video output
 * settings, including what happens when a stored folder has vanished. The tests share the
 * singletons and one database, so a value set by one is still there for the next; those that
 * expect defaults must run before anything is stored under their keys. Values are set through the
 * public methods or put into the database directly, then compared with the getters, the stored
 * text and the signals.
 */
#include "shelltestenv.h"
#include "sqlpeek.h"

#include "shell/settings/database.h"
#include "shell/settings/imagesetting.h"
#include "shell/settings/storagepath.h"
#include "shell/settings/videosetting.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QtTest>

// Runs with LC_ALL=nl_NL.UTF-8, so the system language is Dutch.
class TestStoragePath : public QObject
{
    Q_OBJECT
public:
    explicit TestStoragePath(ShellTestEnv &env) : m_env(env) {}

private:
    ShellTestEnv &m_env;
    StoragePath *paths() { return StoragePath::instance(); }
    DataBase *db() { return DataBase::instance(); }

    void writeHint(const QByteArray &content)
    {
        // Truncating makes the file hold exactly the given bytes. It is closed when the helper
        // returns, so the content is on disk before languageCode() reads it.
        QFile hint(paths()->languageHintFile());
        QVERIFY(hint.open(QIODevice::WriteOnly | QIODevice::Truncate));
        hint.write(content);
    }

    // The folder is returned without a trailing slash. The image and video settings add one, which
    // is why their tests expect out + '/'.
    QString newFolder(const QString &name)
    {
        const QString folder = m_env.path() + QLatin1Char('/') + name;
        QDir().mkpath(folder);
        return folder;
    }

private slots:
    void foldersAreCreated()
    {
        const QString data = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
        // Guards the user's real data: the paths must lie in the test's own home before the other
        // checks rely on them.
        QVERIFY(data.startsWith(m_env.home));
        QCOMPARE(paths()->appDataPath(), data + QLatin1Char('/'));
        QCOMPARE(paths()->cachePath(), data + QStringLiteral("/.10c5d0172/cache/"));
        QCOMPARE(paths()->databaseDir(), data + QStringLiteral("/.10c5d0172/dd03a29b/257bd3/ef764b/"));
        QCOMPARE(paths()->databasePath(), paths()->databaseDir() + QStringLiteral(".tesk.db"));
        QCOMPARE(paths()->downloadingPath(), data + QStringLiteral("/.10c5d0172/5a869/58bb80/downloading/"));
        for (const QString &dir : {paths()->appDataPath(), paths()->cachePath(), paths()->databaseDir(),
                                   paths()->downloadingPath()})
            QVERIFY2(QFileInfo(dir).isDir(), qPrintable(dir));
        // The hint lies in the movies folder and not among the program's data.
        QCOMPARE(paths()->languageHintFile(), paths()->moviesPath() + QStringLiteral(".lan"));
    }

    void cacheIsCreatedAgain()
    {
        const QString cache = paths()->cachePath();
        QVERIFY(QDir(cache).removeRecursively());
        // Uses the saved text, because asking cachePath() again would already bring the folder
        // back.
        QVERIFY(!QFileInfo::exists(cache));
        QVERIFY(QFileInfo(paths()->cachePath()).isDir());
    }

    void languageHint_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("code");
        // Only the first line counts, and its line ending must not become part of the name:
        // "German\r\n" gives "de".
        QTest::newRow("German CRLF") << QByteArray("German\r\nsecond line") << "de";
        QTest::newRow("Netherlands") << QByteArray("Netherlands\n") << "nl";
        // English is expressed as an empty code, the same result as for an empty file.
        QTest::newRow("English") << QByteArray("English") << "";
        // Text that is already a code passes through unchanged.
        QTest::newRow("code") << QByteArray("pt") << "pt";
        QTest::newRow("empty") << QByteArray() << "";
    }

    void languageHint()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, code);
        writeHint(content);
        QCOMPARE(paths()->languageCode(), code);
        // A hint left behind would override the system language in the next test.
        QFile::remove(paths()->languageHintFile());
    }

    void noHintUsesSystemLanguage()
    {
        // A missing file differs from an empty one: missing means the system language, here "nl",
        // while empty means English.
        QFile::remove(paths()->languageHintFile());
        QCOMPARE(QLocale::system().language(), QLocale::Dutch);
        QCOMPARE(paths()->languageCode(), QStringLiteral("nl"));
    }

    void writeLanguageHint()
    {
        // With an argument the call writes the hint and returns the code; without one it reads the
        // file back.
        QCOMPARE(paths()->languageCode(QStringLiteral("fr")), QStringLiteral("fr"));
        QCOMPARE(paths()->languageCode(), QStringLiteral("fr"));
        QCOMPARE(paths()->languageCode(QStringLiteral("en")), QStringLiteral("en"));
        // English is written as a file of zero bytes. It has to exist all the same, or the system
        // language would take over.
        QCOMPARE(QFileInfo(paths()->languageHintFile()).size(), 0);
        QFile::remove(paths()->languageHintFile());
    }

    void removeImageSourceFlag()
    {
        QVERIFY(paths()->isRemoveImageUseSourcePath());
        QSignalSpy spy(paths(), &StoragePath::sUseRemoveImageSourcePath);
        paths()->setRemoveImageUseSourcePath(false);
        // The stored key has the opposite sense of the method: not using the source path is stored
        // as "1" for a custom path.
        QCOMPARE(db()->getValue(QStringLiteral("is_remove_image_use_custom_path")), QStringLiteral("1"));
        QVERIFY(!paths()->isRemoveImageUseSourcePath());
        paths()->setRemoveImageUseSourcePath(true);
        QCOMPARE(db()->getValue(QStringLiteral("is_remove_image_use_custom_path")), QStringLiteral("0"));
        QVERIFY(paths()->isRemoveImageUseSourcePath());
        QCOMPARE(spy.size(), 2);
        // The signal carries the sense of the method, not that of the stored key.
        QCOMPARE(spy.at(0).at(0).toBool(), false);
        QCOMPARE(spy.at(1).at(0).toBool(), true);
    }

    void rememberedImageFolder()
    {
        // Nothing stored yet: Pictures, written under the key.
        QDir().mkpath(paths()->picturesPath());
        QSignalSpy location(paths(), &StoragePath::sUseRemoveImageLocation);
        QSignalSpy source(paths(), &StoragePath::sUseRemoveImageSourcePath);
        QCOMPARE(paths()->getRemoveImageUsePath(true), paths()->picturesPath());
        QCOMPARE(db()->getValue(QStringLiteral("remove_image_use_path")), paths()->picturesPath());
        QCOMPARE(location.last().at(0).toString(), paths()->picturesPath());
        // The first call also announces the source path flag, once.
        QCOMPARE(source.size(), 1);

        // Later calls of this run: announced only when asked.
        location.clear();
        // With false the getter only returns the folder, so listeners are not told again about
        // something that did not change.
        paths()->getRemoveImageUsePath(false);
        QCOMPARE(location.size(), 0);
        paths()->getRemoveImageUsePath(true);
        QCOMPARE(location.size(), 1);

        const QString chosen = newFolder(QStringLiteral("chosen"));
        paths()->setRemoveImageUsePath(chosen);
        QCOMPARE(location.last().at(0).toString(), chosen);
        QCOMPARE(db()->getValue(QStringLiteral("remove_image_use_path")), chosen);
        QCOMPARE(paths()->getRemoveImageUsePath(false), chosen);
    }

    void rememberedVideoFolders()
    {
        // A folder kept from an earlier run is used while it exists.
        const QString kept = newFolder(QStringLiteral("kept video"));
        // Put into the database before the getter is first called, as an earlier run would have
        // left it.
        db()->setValue(QStringLiteral("remove_video_use_path"), kept);
        db()->setValue(QStringLiteral("is_remove_video_use_custom_path"), QStringLiteral("1"));
        QSignalSpy location(paths(), &StoragePath::sUseRemoveVideoLocation);
        QSignalSpy source(paths(), &StoragePath::sUseRemoveVideoSourcePath);
        QCOMPARE(paths()->getRemoveVideoUsePath(true), kept);
        QCOMPARE(location.last().at(0).toString(), kept);
        // The stored "1" means a custom path, so the announced source flag is false.
        QCOMPARE(source.last().at(0).toBool(), false);

        // A stored folder that is gone falls back to Movies; the key stays.
        const QString gone = m_env.path() + QStringLiteral("/gone video");
        db()->setValue(QStringLiteral("add_video_use_path"), gone);
        QSignalSpy addLocation(paths(), &StoragePath::sUseAddVideoLocation);
        QSignalSpy addSource(paths(), &StoragePath::sUseAddVideoSourcePath);
        // The getter falls back without touching the key, so the choice works again if the folder
        // returns, for instance on a drive that was unplugged.
        QCOMPARE(paths()->getAddVideoUsePath(true), paths()->moviesPath());
        QCOMPARE(addLocation.last().at(0).toString(), paths()->moviesPath());
        // No custom flag was stored for added videos, so the source path counts as in use.
        QCOMPARE(addSource.last().at(0).toBool(), true);
        QCOMPARE(db()->getValue(QStringLiteral("add_video_use_path")), gone);
    }

    void imageSetting()
    {
        ImageSetting *s = ImageSetting::instance();
        QCOMPARE(s->getLocation(), paths()->picturesPath());
        QCOMPARE(s->getFormatType(), 0);
        QCOMPARE(s->getLocationType(), 0);

        s->setLocation(QString());
        // Empty stays empty: adding the slash here would turn "no folder" into the root folder.
        QCOMPARE(db()->getValue(QStringLiteral("image_setting_location")), QString());
        s->setLocation(QStringLiteral("C:\\out"));
        // Backslashes become slashes and a closing slash is added, so "C:\out" is stored as
        // "C:/out/".
        QCOMPARE(db()->getValue(QStringLiteral("image_setting_location")), QStringLiteral("C:/out/"));
        // Stored but not there: Pictures, and the stored text is kept.
        QCOMPARE(s->getLocation(), paths()->picturesPath());

        const QString out = newFolder(QStringLiteral("image out"));
        s->setLocation(out);
        QCOMPARE(s->getLocation(), out + QLatin1Char('/'));
        s->setOpenDir(out + QLatin1Char('/'));
        QCOMPARE(s->getOpenDir(), out + QLatin1Char('/'));
        // Given without a slash, unlike setOpenDir() above; both read back with exactly one.
        s->setOpenBgDir(out);
        QCOMPARE(s->getOpenBgDir(), out + QLatin1Char('/'));
        QVERIFY(QDir(out).removeRecursively());
        // The folder is tested when it is read, so one deleted after being set is noticed at the
        // next call.
        QCOMPARE(s->getOpenBgDir(), paths()->picturesPath());

        s->setFormatType(3);
        s->setLocationType(1);
        QCOMPARE(db()->getValue(QStringLiteral("image_setting_format_type")), QStringLiteral("3"));
        QCOMPARE(s->getFormatType(), 3);
        QCOMPARE(s->getLocationType(), 1);
    }

    void formatExtensions_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("image");
        QTest::addColumn<QString>("video");
        QTest::newRow("0") << 0 << ".png" << ".mp4";
        QTest::newRow("1") << 1 << ".jpg" << ".mov";
        // The two tables differ in length: 4 is a known image type, while for video it already
        // falls back to the default.
        QTest::newRow("4") << 4 << ".tiff" << ".mp4";
        QTest::newRow("7") << 7 << ".png" << ".mp4";
        // Types outside the table, 7 as well as -1, give the default extension instead of an empty
        // one.
        QTest::newRow("-1") << -1 << ".png" << ".mp4";
    }

    void formatExtensions()
    {
        QFETCH(int, type);
        QFETCH(QString, image);
        QFETCH(QString, video);
        QCOMPARE(ImageSetting::extension(type), image);
        QCOMPARE(VideoSetting::extension(type), video);
    }

    void videoSetting()
    {
        VideoSetting *s = VideoSetting::instance();
        QCOMPARE(s, VideoSetting::instance());
        QCOMPARE(s->getLocation(), paths()->moviesPath());
        QCOMPARE(s->getAddVideoLocation(), paths()->moviesPath());
        const QString out = newFolder(QStringLiteral("video out"));
        s->setLocation(out);
        // Both video folders have their own key: emptying this one returns it to Movies and leaves
        // the first at the chosen folder.
        s->setAddVideoLocation(QString());
        QCOMPARE(s->getLocation(), out + QLatin1Char('/'));
        QCOMPARE(s->getAddVideoLocation(), paths()->moviesPath());
        // A stored value that is not a number reads as type 0 and does not fail.
        db()->setValue(QStringLiteral("video_setting_format_type"), QStringLiteral("abc"));
        QCOMPARE(s->getFormatType(), 0);
        s->setFormatType(1);
        s->setLocationType(1);
        QCOMPARE(s->getFormatType(), 1);
        QCOMPARE(db()->getValue(QStringLiteral("video_setting_location_type")), QStringLiteral("1"));
    }

    void locationIsCheckedAgainLater()
    {
        const QString folder = newFolder(QStringLiteral("short lived"));
        // Shortened before setLocation(), so that the check which follows that call comes soon
        // enough for the test.
        paths()->setLocationRecheckDelay(10);
        paths()->setLocation(3, folder);
        QCOMPARE(paths()->locationPath(), folder);
        // Removed only after the location was accepted, so the later check and not setLocation()
        // has to notice the loss.
        QVERIFY(QDir(folder).removeRecursively());
        // Waits with the event loop running, which a delayed check needs in order to fire.
        QTRY_COMPARE(paths()->locationPath(), paths()->moviesPath());
        SqlInspect check(db()->filePath());
        // Read from the database file itself, to prove that the fallback was saved and not only
        // changed in memory.
        QCOMPARE(check.config(QStringLiteral("CurLocationId")), QString::number(paths()->locationId()));
    }
};

SHELL_TEST_MAIN(TestStoragePath)
#include "tst_storagepath.moc"
