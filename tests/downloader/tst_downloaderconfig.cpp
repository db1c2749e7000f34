// The component's settings keys, folders and subtitle language table.
#include "shell/settings/shelltestenv.h"
#include "shell/settings/sqlpeek.h"

#include "engine/downloaderconfig.h"
#include "engine/downloaderdatabase.h"
#include "engine/downloaderstoragepath.h"
#include "engine/subtitle_languages.h"

#include "utils.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QtTest>

// Checks the downloader's settings, its folders and its subtitle language table through the
// component's own singletons. Qt Test calls init() before every test function and every data row,
// and init() points the shared database at a new file, so a setting stored by one case is not
// there for the next. Tests write either through the config object or straight into the database
// under the raw key, which pins both the stored text and the way it is read back. Signal spies
// record when a change is announced. init() resets the database only; folders made on disk are
// left as they are.
class TestDownloaderConfig : public QObject
{
    Q_OBJECT
public:
    explicit TestDownloaderConfig(ShellTestEnv &env) : m_env(env) {}

private:
    // Held by reference, so the environment has to outlive the test object.
    ShellTestEnv &m_env;
    // Counts the database files opened so far; init() raises it first, so the names run
    // config-1.db, config-2.db and so on without reuse.
    int m_files = 0;

    DownloaderConfig *config() { return DownloaderConfig::Instance(); }
    DownloaderDataBase *db() { return DownloaderDataBase::Instance(); }

    // The expected fallback folder, with the closing slash that getStoragePath() puts on its
    // results. getDefaultStoragePath() comes without that slash, which is why folders() adds one
    // before comparing.
    QString movies() const
    {
        return QStandardPaths::writableLocation(QStandardPaths::MoviesLocation) + QLatin1Char('/');
    }

private slots:
    void init()
    {
        config();
        db()->open(m_env.path() + QStringLiteral("/config-%1.db").arg(++m_files));
    }

    // Crosses five keys with four stored texts, giving 20 rows. A missing value, "0" and "abc" all
    // have to yield the key's default; only "720" is taken as a number. So
    // settings_video_download_quality holding "abc" reads as 1080, and holding "720" reads as 720.
    // For settings_max_download_tasks the default is itself 0, so its "0" row cannot tell a stored
    // zero from the fallback.
    void numberDefaults_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("expected");
        const QList<QPair<QString, int>> keys = {
            {QStringLiteral("settings_video_download_quality"), 1080},
            {QStringLiteral("smart_mode_video_quality"), 1080},
            {QStringLiteral("settings_audio_download_quality"), 512},
            {QStringLiteral("smart_mode_audio_quality"), 512},
            {QStringLiteral("settings_max_download_tasks"), 0},
        };
        for (const auto &key : keys) {
            // The null string marks the row where nothing is stored; numberDefaults() tests
            // isNull(), so this entry must not become a non-null empty string.
            for (const QString &stored : {QString(), QStringLiteral("0"), QStringLiteral("abc"), QStringLiteral("720")}) {
                const int expected = stored == QLatin1String("720") ? 720 : key.second;
                QTest::newRow(qPrintable(key.first + QLatin1Char('=') + (stored.isNull() ? QStringLiteral("missing") : stored)))
                    << key.first << stored << expected;
            }
        }
    }

    void numberDefaults()
    {
        QFETCH(QString, key);
        QFETCH(QString, stored);
        QFETCH(int, expected);
        if (!stored.isNull())
            db()->setConfig(key, stored);
        // Built after the store, so each getter sees the row's value. All five getters run on each
        // row, but only the one for the row's key is compared. A key added to the data function
        // needs an entry here too: value() gives 0 for an unknown key, which would look like a
        // correct default wherever 0 is expected.
        const QMap<QString, int> read = {
            {QStringLiteral("settings_video_download_quality"), config()->getSettingsVideoDownloadQuality()},
            {QStringLiteral("smart_mode_video_quality"), config()->getSmartModeVideoQuality()},
            {QStringLiteral("settings_audio_download_quality"), config()->getSettingsAudioDownloadQuality()},
            {QStringLiteral("smart_mode_audio_quality"), config()->getSmartModeAudioQuality()},
            {QStringLiteral("settings_max_download_tasks"), config()->getSettingsMaxDownloadTasks()},
        };
        QCOMPARE(read.value(key), expected);
    }

    // Walks the settings from their unset state through a write and a read. Every setter runs
    // before the first getter and the numbers all differ, so two settings sharing one key would
    // show up as a wrong value: smart mode video quality must still be 480 after the plain one was
    // set to 2160.
    void roundTrips()
    {
        QVERIFY(!config()->isSmartMode());
        QVERIFY(!config()->isSettingsDownloadSubtitle());
        QCOMPARE(config()->getSettingsMediaFormat(), QString());

        config()->setSmartMode(true);
        config()->setSettingsDownloadSubtitle(true);
        config()->setSettingsAudioDownloadQuality(192);
        config()->setSettingsVideoDownloadQuality(2160);
        config()->setSettingsMediaFormat(QStringLiteral("mp3"));
        config()->setSmartModeAudioQuality(128);
        config()->setSmartModeVideoQuality(480);
        config()->setSmartModeMediaFormat(QStringLiteral("mp4"));
        config()->setSmartModeSubtitleLanguage(QStringLiteral("en"));

        QVERIFY(config()->isSmartMode());
        QVERIFY(config()->isSettingsDownloadSubtitle());
        QCOMPARE(config()->getSettingsAudioDownloadQuality(), 192);
        QCOMPARE(config()->getSettingsVideoDownloadQuality(), 2160);
        QCOMPARE(config()->getSettingsMediaFormat(), QStringLiteral("mp3"));
        QCOMPARE(config()->getSmartModeAudioQuality(), 128);
        QCOMPARE(config()->getSmartModeVideoQuality(), 480);
        QCOMPARE(config()->getSmartModeMediaFormat(), QStringLiteral("mp4"));
        QCOMPARE(config()->getSmartModeSubtitleLanguage(), QStringLiteral("en"));
        // Reads the raw text, because the flags are kept as "1" and "0" and existing files depend
        // on that form.
        QCOMPARE(db()->getConfig(QStringLiteral("smart_mode")), QStringLiteral("1"));
        QCOMPARE(db()->getConfig(QStringLiteral("is_settings_download_subtitle")), QStringLiteral("1"));

        config()->setSmartMode(false);
        QCOMPARE(db()->getConfig(QStringLiteral("smart_mode")), QStringLiteral("0"));
        QVERIFY(!config()->isSmartMode());
        // Only the stored form "1" is shown to count as on; the word "true" reads as off.
        db()->setConfig(QStringLiteral("smart_mode"), QStringLiteral("true"));
        QVERIFY(!config()->isSmartMode());
    }

    // The format getter answers "vtt" whether the key is absent or holds "srt", while the language
    // getter next to it does follow the stored value.
    void subtitleFormatIsAlwaysVtt()
    {
        QCOMPARE(config()->getSettingsSubtitleFormat(), QStringLiteral("vtt"));
        db()->setConfig(QStringLiteral("settings_subtitle_format"), QStringLiteral("srt"));
        QCOMPARE(config()->getSettingsSubtitleFormat(), QStringLiteral("vtt"));
        db()->setConfig(QStringLiteral("settings_subtitle_language"), QStringLiteral("de"));
        QCOMPARE(config()->getSettingsSubtitleLanguage(), QStringLiteral("de"));
    }

    // Setting the same count twice gives two signals, unlike setStoragePath(), which stays silent
    // when the value is unchanged. A listener may therefore be called with the number it already
    // has.
    void everyTaskCountWriteIsAnnounced()
    {
        QSignalSpy spy(config(), &DownloaderConfig::sSettingMaxDownloadTasksChange);
        config()->setSettingsMaxDownloadTasks(3);
        config()->setSettingsMaxDownloadTasks(3);
        QCOMPARE(spy.count(), 2);
        // The first index picks the emission, the second its argument: this is the count carried
        // by the repeated write.
        QCOMPARE(spy.at(1).at(0).toInt(), 3);
        QCOMPARE(config()->getSettingsMaxDownloadTasks(), 3);
    }

    void folders()
    {
        const QString data = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
        // Comes first because the path getters below leave real folders on disk; this makes sure
        // they land under the test's home.
        QVERIFY(data.startsWith(m_env.home));
        QCOMPARE(DownloaderStoragePath::getDataPath(), data + QStringLiteral("/.10c5d0172/dd03a29b/257bd3/ef764b/"));
        QCOMPARE(DownloaderStoragePath::getDownloadingPath(),
                 data + QStringLiteral("/.10c5d0172/5a869/58bb80/downloading/"));
        QVERIFY(QFileInfo(DownloaderStoragePath::getDataPath()).isDir());
        QVERIFY(QFileInfo(DownloaderStoragePath::getDownloadingPath()).isDir());
        QCOMPARE(DownloaderStoragePath::getCookiesPath(), data + QStringLiteral("/QtWebEngine/Default/Cookies"));
        // The cookies path is only computed: unlike the two folders above, nothing is created for
        // it.
        QVERIFY(!QFile::exists(DownloaderStoragePath::getCookiesPath()));
        QCOMPARE(DownloaderStoragePath::getDefaultStoragePath() + QLatin1Char('/'), movies());
    }

    // The file name is the MD5 of the address in UTF-8, as lower-case hex, plus ".png". The same
    // address therefore maps to the same file on each call, and its folder already exists when the
    // path is returned.
    void snapshotPathIsTheAddressDigest()
    {
        // The "ü" makes the encoding matter: it is two bytes in UTF-8 but one in Latin-1, so
        // hashing other bytes would give another name. The "?" and "&" would be awkward in a file
        // name, and the digest keeps them out.
        const QString url = QStringLiteral("https://example.com/thumb?id=1&ü");
        const QString path = DownloaderStoragePath::getSnapshotPath(url);
        QCOMPARE(QFileInfo(path).fileName(), md5(url) + QStringLiteral(".png"));
        // Computes the digest independently of md5(), so a change inside that helper cannot go
        // unnoticed by altering both sides of the comparison.
        QCOMPARE(QFileInfo(path).fileName(),
                 QString::fromLatin1(QCryptographicHash::hash(url.toUtf8(), QCryptographicHash::Md5).toHex())
                     + QStringLiteral(".png"));
        QVERIFY(path.endsWith(QStringLiteral("/.10c5d0172/5a869/58bb80/snapshot/") + md5(url) + QStringLiteral(".png")));
        QVERIFY(QFileInfo(QFileInfo(path).path()).isDir());
        QCOMPARE(DownloaderStoragePath::getSnapshotPath(url), path);
    }

    // A folder stored without a closing slash is returned with one, and this does not count as a
    // change of folder. The apostrophe in the name also has to survive the trip through the
    // database.
    void storagePathGetsASlash()
    {
        const QString folder = m_env.path() + QStringLiteral("/o'brien videos");
        QDir().mkpath(folder);
        config()->setSettingsStoragePath(folder);
        // Attached after the setting is written, so it counts only what the read itself emits.
        QSignalSpy spy(DownloaderStoragePath::Instance(), &DownloaderStoragePath::sStoragePathChanged);
        QCOMPARE(DownloaderStoragePath::getStoragePath(), folder + QLatin1Char('/'));
        QCOMPARE(spy.count(), 0);
    }

    void missingStorageFolderIsMadeAgain()
    {
        const QString folder = m_env.path() + QStringLiteral("/gone/videos/");
        // Clears the parent as well, so the read has to create two levels, "gone" and "videos".
        QDir(m_env.path() + QStringLiteral("/gone")).removeRecursively();
        config()->setSettingsStoragePath(folder);
        QCOMPARE(DownloaderStoragePath::getStoragePath(), folder);
        QVERIFY(QFileInfo(folder).isDir());
    }

    // Three ways a stored folder can be useless: nothing stored, a path under /proc where folders
    // cannot be created, and a path already taken by a plain file. "FILE" is a marker that the
    // test replaces with a real path.
    void unusableStorageFolderFallsBackToMovies_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::newRow("empty") << QString();
        QTest::newRow("cannot be made") << QStringLiteral("/proc/no-such-drive/videos");
        QTest::newRow("a file") << QStringLiteral("FILE");
    }

    // The getter does more than read here: it returns the movies folder, writes it into the
    // settings and emits the change once. After that the stored folder is valid, so a second read
    // has nothing left to repair. Creating the movies folder before that second read keeps the
    // result independent of whether the machine had one.
    void unusableStorageFolderFallsBackToMovies()
    {
        QFETCH(QString, stored);
        if (stored == QLatin1String("FILE")) {
            stored = m_env.path() + QStringLiteral("/plain-file");
            // Opening for writing creates the file, and leaving the block closes it; an empty file
            // is enough to keep a folder of that name from being made.
            QFile file(stored);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        if (!stored.isEmpty())
            config()->setSettingsStoragePath(stored);
        QSignalSpy spy(DownloaderStoragePath::Instance(), &DownloaderStoragePath::sStoragePathChanged);
        QCOMPARE(DownloaderStoragePath::getStoragePath(), movies());
        QCOMPARE(config()->getSettingsStoragePath(), movies());
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toString(), movies());
        // Repaired once; the next read announces nothing.
        QDir().mkpath(movies());
        QCOMPARE(DownloaderStoragePath::getStoragePath(), movies());
        QCOMPARE(spy.count(), 1);
    }

    // Announced only when the path differs from the stored one, so two identical calls give one
    // signal. The folder "/a/b/" need not exist: the setter stores the text as given, and the
    // check for a usable folder shows up in getStoragePath().
    void setStoragePathAnnouncesChangesOnly()
    {
        QSignalSpy spy(DownloaderStoragePath::Instance(), &DownloaderStoragePath::sStoragePathChanged);
        DownloaderStoragePath::setStoragePath(QStringLiteral("/a/b/"));
        DownloaderStoragePath::setStoragePath(QStringLiteral("/a/b/"));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("/a/b/"));
        QCOMPARE(config()->getSettingsStoragePath(), QStringLiteral("/a/b/"));
    }

    void subtitleLanguages()
    {
        // One "None" entry with an empty code, followed by 184 languages.
        QCOMPARE(subtitle_languages.size(), 185);
        QCOMPARE(subtitle_languages.at(0), qMakePair(QStringLiteral("None"), QString()));
        QCOMPARE(subtitle_languages.at(1), qMakePair(QStringLiteral("Abkhazian"), QStringLiteral("ab")));
        QCOMPARE(subtitle_languages.last(), qMakePair(QStringLiteral("Zulu"), QStringLiteral("zu")));
        QSet<QString> codes;
        QStringList names;
        // Starts at 1 because "None" has no code and stands outside the alphabetical order;
        // including it would fail both checks.
        for (int i = 1; i < subtitle_languages.size(); ++i) {
            const QString code = subtitle_languages.at(i).second;
            QVERIFY2(code.size() == 2 && code == code.toLower(), qPrintable(code));
            codes << code;
            names << subtitle_languages.at(i).first;
        }
        // The set drops duplicates, so 184 distinct codes out of 184 entries means that no code
        // occurs twice.
        QCOMPARE(codes.size(), 184);
        QStringList sorted = names;
        // Sorts by QString's own comparison, which goes by character code and not by locale. A new
        // language has to be inserted where that order puts it.
        std::sort(sorted.begin(), sorted.end());
        QCOMPARE(names, sorted);
        // Names with commas, brackets, digits and a non-ASCII letter, which are the easiest to
        // damage when the table is edited.
        for (const auto &quoted : {qMakePair(QStringLiteral("Catalan, Valencian"), QStringLiteral("ca")),
                                   qMakePair(QStringLiteral("Greek, Modern (1453-)"), QStringLiteral("el")),
                                   qMakePair(QStringLiteral("Norwegian Bokmål"), QStringLiteral("nb")),
                                   qMakePair(QStringLiteral("English"), QStringLiteral("en"))})
            QVERIFY2(subtitle_languages.contains(quoted), qPrintable(quoted.first));
    }
};

SHELL_TEST_MAIN(TestDownloaderConfig)
#include "tst_downloaderconfig.moc"
