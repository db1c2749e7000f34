/*
 * Checks the helpers for paths, text files, output names, free disk space and desktop opening, for
 * the most part against real files in temporary folders. Table-driven tests come in pairs: the
 * slot ending in _data fills rows, and Qt Test runs its partner once for each row. One temporary
 * folder lives as long as the test object, so what one test leaves there is visible to later ones;
 * the naming tests make a fresh folder for each row instead. The free-space tests swap in a fake
 * probe that talks to them through two globals, and they put the previous probe back before they
 * compare.
 */
#include <QtTest>

#include "start_folder.h"
#include "url_recorder.h"
#include "utils.h"
#include "volume_space.h"

namespace {

// Volume figures handed to check_disk_has_free_space instead of the real disk.
VolumeSpace g_fakeVolume;
// Folder the fake probe was last asked about. It outlives a test row, so a test that reads it
// clears it first.
QString g_probedDir;

// The probe is installed as a plain function and can carry no state of its own, so its answer and
// the folder it was asked for pass through the globals.
VolumeSpace fake_volume(const QString& dir)
{
    g_probedDir = dir;
    return g_fakeVolume;
}

// Creates an empty file and empties one that is already there. A failing QVERIFY leaves just this
// helper: the failure is recorded, but the calling test runs on.
void touch(const QString& path)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
}

} // namespace

class TestFileHelpers : public QObject
{
    Q_OBJECT
private slots:
    // Test mode moves the standard locations to separate test folders, away from the user's own
    // settings and data.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void existence();
    void fileDir_data();
    void fileDir();
    void fileSeperatorIsPlatformSeparator();
    void fileText();
    void makeDir();
    void formatDirPath_data();
    void formatDirPath();
    void formatWindowsDirPath();
    void formatPathNameString_data();
    void formatPathNameString();
    void notDuplicationFilename_data();
    void notDuplicationFilename();
    void sideFilename_data();
    void sideFilename();
    void freeSpaceThreshold_data();
    void freeSpaceThreshold();
    void freeSpaceAsksForTheHoldingFolder_data();
    void freeSpaceAsksForTheHoldingFolder();
    void freeSpaceOnRealVolumes();
    void openFileAndFolderUseLocalFileUrls();
    void selectFileOutsideBmpOpensFolder();
    void openUrlIsTolerant();
    void chooserStartFolder_data();
    void chooserStartFolder();

private:
    // Shared by the slots and removed with the test object. Names must not clash between tests:
    // "missing.txt" and "gone", for example, have to stay absent.
    QTemporaryDir m_tmp;
};

void TestFileHelpers::existence()
{
    const QString file = m_tmp.filePath("exists.txt");
    touch(file);
    QVERIFY(file_exists(file));
    // A folder satisfies file_exists as well, so a true result does not mean that the path can be
    // read as a file.
    QVERIFY(file_exists(m_tmp.path()));
    QVERIFY(!file_exists(m_tmp.filePath("missing.txt")));
    QVERIFY(dir_exists(m_tmp.path()));
    QVERIFY(dir_exists(file)); // any entry counts
    QVERIFY(!dir_exists(m_tmp.filePath("missing")));
}

void TestFileHelpers::fileDir_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("dir");
    QTest::newRow("file") << "/out/photo.png" << "/out";
    // After a final slash there is no file name left to cut off, so just the slash goes and the
    // folder itself comes back.
    QTest::newRow("folder with slash") << "/out/sub/" << "/out/sub";
    QTest::newRow("bare name") << "photo.png" << ".";
}

void TestFileHelpers::fileDir()
{
    QFETCH(QString, path);
    QFETCH(QString, dir);
    QCOMPARE(file_dir(path), dir);
}

void TestFileHelpers::fileSeperatorIsPlatformSeparator()
{
    QCOMPARE(file_seperator(), QStringLiteral("/"));
}

void TestFileHelpers::fileText()
{
    const QString path = m_tmp.filePath("lines.txt");
    {
        // The inner block closes the file, which writes out buffered bytes before file_text opens
        // the same path.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("a\nb\r\nc\n");
    }
    QString text = "untouched";
    QCOMPARE(file_text(path, &text), 0);
    // Both kinds of line end are dropped and nothing takes their place, so "a", "b" and "c" run
    // together. The old content is replaced, not extended.
    QCOMPARE(text, QStringLiteral("abc"));

    const QString utf8 = m_tmp.filePath("utf8.txt");
    {
        QFile file(utf8);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Letters of two and three bytes show that the file is decoded as UTF-8. The last line has
        // no line end and must still be read.
        file.write(QStringLiteral("gr\u00fc\u00dfe\n\u6587\u5b57").toUtf8());
    }
    QCOMPARE(file_text(utf8, &text), 0);
    QCOMPARE(text, QStringLiteral("gr\u00fc\u00dfe\u6587\u5b57"));

    text = "untouched";
    // A failed read returns -1 and leaves the output string alone, so callers must look at the
    // return value and not at the text.
    QCOMPARE(file_text(m_tmp.filePath("missing.txt"), &text), -1);
    QCOMPARE(text, QStringLiteral("untouched"));
}

void TestFileHelpers::makeDir()
{
    const QString deep = m_tmp.filePath("a/b/c");
    QCOMPARE(check_and_makedir(deep), deep);
    QVERIFY(QFileInfo(deep).isDir());
    QCOMPARE(check_and_makedir(deep), deep); // already there

    // The two parts are joined as they stand.
    const QString base = m_tmp.filePath("data");
    QCOMPARE(check_and_makedir_with_subdir(base, "cache"), base + "cache");
    QVERIFY(QFileInfo(base + "cache").isDir());
    // The folder made is "datacache", beside where "data" would be. A caller who wants a real
    // subfolder has to end the base with a slash.
    QVERIFY(!QFileInfo::exists(base));

    // A file blocking the way is not reported: the path still comes back.
    const QString blocker = m_tmp.filePath("blocker");
    touch(blocker);
    QCOMPARE(check_and_makedir(blocker + "/sub"), blocker + "/sub");
    // The returned path is no proof that the folder exists; a caller who depends on it has to
    // check.
    QVERIFY(!dir_exists(blocker + "/sub"));
}

void TestFileHelpers::formatDirPath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");
    // An empty path must stay empty: adding the final slash would turn it into the root folder.
    QTest::newRow("empty") << "" << "";
    QTest::newRow("backslashes") << "C:\\a\\b" << "C:/a/b/";
    QTest::newRow("already formed") << "/home/a/" << "/home/a/";
    QTest::newRow("no final slash") << "/home/a" << "/home/a/";
    QTest::newRow("mixed") << "/home\\a" << "/home/a/";
}

void TestFileHelpers::formatDirPath()
{
    QFETCH(QString, path);
    QFETCH(QString, expected);
    QCOMPARE(format_dir_path(path), expected);
}

void TestFileHelpers::formatWindowsDirPath()
{
    QCOMPARE(format_windows_dir_path("C:/a/b/"), QStringLiteral("C:\\a\\b\\"));
    // Unlike format_dir_path, this direction swaps separators and adds no final one.
    QCOMPARE(format_windows_dir_path("a"), QStringLiteral("a"));
}

void TestFileHelpers::formatPathNameString_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("expected");
    QTest::newRow("outer blanks, slash, colon") << "  a/b:c \t" << "a b c";
    QTest::newRow("inner runs collapse first") << "a \n  b" << "a b";
    // Blanks are collapsed before forbidden characters are replaced. Each of the two characters
    // here then becomes a blank of its own, and nothing merges them afterwards.
    QTest::newRow("two in a row leave two blanks") << "a?*b" << "a  b";
    // Thirteen characters stand between the digits and each turns into one blank, among them the
    // underscore, apostrophe, percent sign and hash, which Linux would accept in a name.
    QTest::newRow("every replaced character")
        << "1\\2/3:4*5?6\"7<8>9|0'1%2_3#4" << "1 2 3 4 5 6 7 8 9 0 1 2 3 4";
    QTest::newRow("others kept") << "Clip (2024) - part.1!" << "Clip (2024) - part.1!";
    // Titles are cut to 128 characters: 200 become 128, while the next row with exactly 128 must
    // come back whole.
    QTest::newRow("long title cut") << QString(200, 'x') << QString(128, 'x');
    QTest::newRow("exactly 128") << QString(128, 'y') << QString(128, 'y');
}

void TestFileHelpers::formatPathNameString()
{
    QFETCH(QString, title);
    QFETCH(QString, expected);
    QCOMPARE(format_path_name_string(title), expected);
}

void TestFileHelpers::notDuplicationFilename_data()
{
    QTest::addColumn<QString>("wanted");
    // A final "/" asks for a folder of that name and a final "@" for a link to a missing target;
    // other entries become empty files.
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QString>("expected");
    QTest::newRow("free") << "a.png" << QStringList{} << "a.png";
    QTest::newRow("taken once") << "photo.png" << QStringList{"photo.png"} << "photo(1).png";
    QTest::newRow("taken twice") << "photo.png" << QStringList{"photo.png", "photo(1).png"} << "photo(2).png";
    // Counting starts at 1 and stops at the first free number. 1 is taken and 2 is free, so 2 is
    // the result although 3 exists.
    QTest::newRow("gap is not filled")
        << "photo.png" << QStringList{"photo.png", "photo(1).png", "photo(3).png"} << "photo(2).png";
    // The stem ends at the first dot, so the name splits into "clip" and "final.mp4" and the
    // counter goes between them.
    QTest::newRow("counter before the first dot")
        << "clip.final.mp4" << QStringList{"clip.final.mp4"} << "clip(1).final.mp4";
    // Nothing stands before the first dot, so "unknown" takes the place of the empty stem.
    QTest::newRow("name starting with a dot") << ".png" << QStringList{} << "unknown.png";
    // The dot is added even when no suffix follows. The name tested for being taken is therefore
    // "noext.", as the next row shows, and not "noext".
    QTest::newRow("no suffix keeps the dot") << "noext" << QStringList{} << "noext.";
    QTest::newRow("no suffix, taken") << "noext" << QStringList{"noext."} << "noext(1).";
    QTest::newRow("folder of that name counts") << "out.d" << QStringList{"out.d/"} << "out(1).d";
    // Writing at a link's name would write wherever it leads.
    QTest::newRow("link leading nowhere counts") << "clip.mp4" << QStringList{"clip.mp4@"} << "clip(1).mp4";

    // File systems take names of at most 255 bytes: the stem gives way,
    // never the counter or the suffix.
    const auto stem = [](const QString& unit, int count) { return unit.repeated(count); };
    // Units of one to four bytes tell a limit counted in bytes from one counted in characters.
    const QString a = QStringLiteral("a");
    const QString e = QString::fromUtf8("\u00e9");         // 2 bytes
    const QString han = QString::fromUtf8("\u6f22");       // 3 bytes
    const QString smile = QString::fromUtf8("\U0001F600"); // 4 bytes, a surrogate pair
    QTest::newRow("250-byte stem fits") << stem(a, 250) + ".svg" << QStringList{} << stem(a, 250) + ".svg";
    // 250 + 3 for "(1)" + 4 for ".svg" would be 257 bytes, so the stem shrinks to 248 and the name
    // is exactly 255.
    QTest::newRow("250-byte stem, taken")
        << stem(a, 250) + ".svg" << QStringList{stem(a, 250) + ".svg"} << stem(a, 248) + "(1).svg";
    // "(10)" is one byte longer than "(9)", so the stem has to be cut anew for the longer counter:
    // 247 + 4 + 4 = 255.
    QTest::newRow("250-byte stem, taken 10 times")
        << stem(a, 250) + ".svg"
        << QStringList{stem(a, 250) + ".svg", stem(a, 248) + "(1).svg", stem(a, 248) + "(2).svg",
                       stem(a, 248) + "(3).svg", stem(a, 248) + "(4).svg", stem(a, 248) + "(5).svg",
                       stem(a, 248) + "(6).svg", stem(a, 248) + "(7).svg", stem(a, 248) + "(8).svg",
                       stem(a, 248) + "(9).svg"}
        << stem(a, 247) + "(10).svg";
    // The cut applies without a counter too: 255 - 4 leaves 251 bytes for the stem. The next row
    // then finds that shortened name taken.
    QTest::newRow("255-byte stem") << stem(a, 255) + ".svg" << QStringList{} << stem(a, 251) + ".svg";
    QTest::newRow("255-byte stem, taken")
        << stem(a, 255) + ".svg" << QStringList{stem(a, 251) + ".svg"} << stem(a, 248) + "(1).svg";
    // 125 letters are 250 bytes. With the counter 248 bytes remain, which is 124 whole letters.
    QTest::newRow("250 bytes of 2-byte letters, taken")
        << stem(e, 125) + ".svg" << QStringList{stem(e, 125) + ".svg"} << stem(e, 124) + "(1).svg";
    // 251 bytes are left for the stem. 83 letters take 249 and an 84th would need 252, so the name
    // ends short of the limit instead of splitting a letter.
    QTest::newRow("255 bytes of 3-byte letters") << stem(han, 85) + ".svg" << QStringList{} << stem(han, 83) + ".svg";
    QTest::newRow("255 bytes of 3-byte letters, taken")
        << stem(han, 85) + ".svg" << QStringList{stem(han, 83) + ".svg"} << stem(han, 82) + "(1).svg";
    // 62 pairs take 248 bytes and a 63rd would pass 251. The counter also leaves 248 bytes, so the
    // next row keeps the same stem.
    QTest::newRow("surrogate pairs stay whole")
        << stem(smile, 63) + ".svg" << QStringList{} << stem(smile, 62) + ".svg";
    QTest::newRow("surrogate pairs stay whole, taken")
        << stem(smile, 63) + ".svg" << QStringList{stem(smile, 62) + ".svg"} << stem(smile, 62) + "(1).svg";
}

void TestFileHelpers::notDuplicationFilename()
{
    QFETCH(QString, wanted);
    QFETCH(QStringList, existing);
    QFETCH(QString, expected);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    for (const QString& name : existing) {
        if (name.endsWith('/'))
            QVERIFY(QDir(dir.path()).mkdir(name.chopped(1)));
        else if (name.endsWith('@'))
            QVERIFY(QFile::link(dir.filePath("missing"), dir.filePath(name.chopped(1))));
        else
            touch(dir.filePath(name));
    }
    // The helper answers with an absolute path, so the expected one is built from the absolute
    // folder as well.
    const QString folder = QFileInfo(dir.path()).absoluteFilePath();
    QCOMPARE(generate_not_duplication_filename(dir.filePath(wanted)), folder + "/" + expected);
}

void TestFileHelpers::sideFilename_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("expected");
    const auto stem = [](const QString& unit, int count) { return unit.repeated(count); };
    const QString a = QStringLiteral("a");
    const QString han = QString::fromUtf8("\u6f22"); // 3 bytes
    // The side name is a dot, the full output name, the tag and then the suffix once more, so the
    // file still ends like its output.
    QTest::newRow("short") << "clip.mp4" << 0 << ".clip.mp4.part.mp4";
    // The number follows the tag directly, and zero means no number.
    QTest::newRow("short, numbered") << "clip.mp4" << 2 << ".clip.mp4.part2.mp4";
    QTest::newRow("no suffix") << "clip" << 0 << ".clip.part";
    // The side file of an output whose own name is as long as names get.
    QTest::newRow("255-byte name") << stem(a, 251) + ".mp4" << 0 << "." + stem(a, 245) + ".part.mp4";
    // The leading dot takes 1 byte and ".part12.mp4" takes 11, which leaves 243 of 255 for the
    // output's name. Without the number it is 245.
    QTest::newRow("255-byte name, numbered") << stem(a, 251) + ".mp4" << 12 << "." + stem(a, 243) + ".part12.mp4";
    // 245 bytes remain for a 246-byte name, so the cut falls inside its suffix and leaves ".pn";
    // the complete suffix still closes the side name.
    QTest::newRow("246-byte name") << stem(a, 242) + ".png" << 0 << "." + stem(a, 242) + ".pn.part.png";
    // 245 bytes hold 81 letters of three bytes, 243 in all; an 82nd would need 246.
    QTest::newRow("255 bytes of 3-byte letters")
        << stem(han, 83) + ".png" << 0 << "." + stem(han, 81) + ".part.png";
}

// Every side file fits where its output fits, and keeps what marks it as
// one: the leading dot, the tag and the output's suffix.
void TestFileHelpers::sideFilename()
{
    QFETCH(QString, target);
    QFETCH(int, n);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString folder = QFileInfo(dir.path()).absoluteFilePath();
    const QString side = side_filename(dir.filePath(target), QStringLiteral("part"), n);
    QCOMPARE(side, folder + "/" + expected);
    // The limit applies to the encoded bytes, so the length of the QString would prove nothing for
    // the three-byte letters.
    QVERIFY(QFile::encodeName(QFileInfo(side).fileName()).size() <= 255);
    // The name is one the file system takes.
    touch(side);
    QVERIFY(QFileInfo::exists(side));
}

void TestFileHelpers::freeSpaceThreshold_data()
{
    QTest::addColumn<bool>("valid");
    QTest::addColumn<qint64>("available");
    QTest::addColumn<bool>("expected");
    // The limit is decimal and inclusive: 100,000,000 bytes pass, one byte less does not.
    QTest::newRow("exactly 100,000,000") << true << qint64(100000000) << true;
    QTest::newRow("one byte short") << true << qint64(99999999) << false;
    QTest::newRow("100 MiB is plenty") << true << qint64(104857600) << true;
    QTest::newRow("full disk") << true << qint64(0) << false;
    // Figures marked invalid mean that the space is unknown, and unknown counts as enough; the
    // zero beside them is ignored.
    QTest::newRow("unknown volume allows the export") << false << qint64(0) << true;
}

void TestFileHelpers::freeSpaceThreshold()
{
    QFETCH(bool, valid);
    QFETCH(qint64, available);
    QFETCH(bool, expected);

    g_fakeVolume = VolumeSpace{valid, available * 2, available, QStringLiteral("fake")};
    const VolumeSpaceProbe previous = set_volume_space_probe(fake_volume);
    const bool result = check_disk_has_free_space(m_tmp.filePath("out.png"));
    // The probe goes back before the comparison, because a failing QCOMPARE returns at once and
    // would leave the fake in place for later tests.
    set_volume_space_probe(previous);
    QCOMPARE(result, expected);
}

void TestFileHelpers::freeSpaceAsksForTheHoldingFolder_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("folder");
    QTest::newRow("file") << "/srv/out/photo.png" << "/srv/out";
    // The part after the last slash is taken for a file name, even when the caller means a folder.
    QTest::newRow("folder without slash gives its parent") << "/srv/out/sub" << "/srv/out";
}

void TestFileHelpers::freeSpaceAsksForTheHoldingFolder()
{
    QFETCH(QString, path);
    QFETCH(QString, folder);
    g_fakeVolume = VolumeSpace{true, 1, 1, QString()};
    // Without this, the folder left by the row before could satisfy the comparison although the
    // probe was not called.
    g_probedDir.clear();
    const VolumeSpaceProbe previous = set_volume_space_probe(fake_volume);
    check_disk_has_free_space(path);
    set_volume_space_probe(previous);
    QCOMPARE(g_probedDir, folder);
}

void TestFileHelpers::freeSpaceOnRealVolumes()
{
    const VolumeSpace tmp = volume_space(m_tmp.path());
    QVERIFY(tmp.valid);
    QVERIFY(tmp.bytesTotal > 0);
    // The expected answer comes from the figure just read, so the test also holds on a nearly full
    // disk.
    QCOMPARE(check_disk_has_free_space(m_tmp.filePath("x.png")), tmp.bytesAvailable >= 100000000);

    QVERIFY(!volume_space(m_tmp.filePath("no/such/folder")).valid);
    // The invalid result for a missing folder leads to a yes here too, this time through the real
    // probe.
    QVERIFY(check_disk_has_free_space(m_tmp.filePath("no/such/folder/x.png")));
}

void TestFileHelpers::openFileAndFolderUseLocalFileUrls()
{
    UrlRecorder desktop;
    const QString file = m_tmp.filePath("my photo #1.png");
    QVERIFY(open_file(file));
    open_file_folder(m_tmp.path());
    QCOMPARE(desktop.urls.size(), 2);
    QCOMPARE(desktop.urls.at(0), QUrl::fromLocalFile(file));
    QCOMPARE(desktop.urls.at(0).toLocalFile(), file); // "#" is not taken for a fragment
    QCOMPARE(desktop.urls.at(1), QUrl::fromLocalFile(m_tmp.path()));
}

void TestFileHelpers::selectFileOutsideBmpOpensFolder()
{
    UrlRecorder desktop;
    const QString folder = m_tmp.filePath(QStringLiteral("party \U0001F389"));
    // The folder name lies outside the 16-bit character range and is stored as a surrogate pair.
    // One address is expected, the folder's, with no selection of the file.
    open_file_folder_and_select_file(folder + "/a.png");
    QCOMPARE(desktop.urls, QList<QUrl>{QUrl::fromLocalFile(folder)});
}

void TestFileHelpers::openUrlIsTolerant()
{
    UrlRecorder desktop;
    open_url("https://example.com/a b?q=1");
    QCOMPARE(desktop.urls.size(), 1);
    // The blank is encoded as %20 while the query keeps its form.
    QCOMPARE(desktop.urls.at(0).toString(QUrl::FullyEncoded), QStringLiteral("https://example.com/a%20b?q=1"));
}

void TestFileHelpers::chooserStartFolder_data()
{
    // Relative to the temporary folder; "~" is the home folder.
    QTest::addColumn<QString>("remembered");
    QTest::addColumn<QString>("fallback");
    QTest::addColumn<QString>("opensIn");
    QTest::newRow("remembered folder there") << "shots" << "videos" << "shots";
    QTest::newRow("remembered folder gone") << "gone" << "videos" << "videos";
    QTest::newRow("nothing remembered") << "" << "videos" << "videos";
    // A missing fallback is climbed until a folder exists: "deeper" and "new" are absent, so
    // "videos" opens.
    QTest::newRow("fallback not made yet") << "gone" << "videos/new/deeper" << "videos";
    // A remembered file does not lead to its parent "shots"; it counts as unusable and the
    // fallback is used.
    QTest::newRow("remembered file, not folder") << "shots/a.png" << "videos" << "videos";
    QTest::newRow("no fallback either") << "" << "" << "~";
}

void TestFileHelpers::chooserStartFolder()
{
    QFETCH(QString, remembered);
    QFETCH(QString, fallback);
    QFETCH(QString, opensIn);
    // This runs for each row, which works because mkpath also succeeds when the folder is already
    // there.
    QVERIFY(QDir(m_tmp.path()).mkpath(QStringLiteral("shots")) && QDir(m_tmp.path()).mkpath(QStringLiteral("videos")));
    touch(m_tmp.filePath(QStringLiteral("shots/a.png")));
    // An empty name has to stay empty. Joined to the temporary folder it would name an existing
    // folder, and the rows with nothing remembered would test something else.
    const auto inTmp = [this](const QString& name) { return name.isEmpty() ? name : m_tmp.filePath(name); };
    const QString expected = opensIn == QLatin1String("~") ? QDir::homePath() : m_tmp.filePath(opensIn);
    // Both sides go through absolutePath, so a final slash makes no difference.
    QCOMPARE(QDir(start_folder(inTmp(remembered), inTmp(fallback))).absolutePath(), QDir(expected).absolutePath());
}

QTEST_MAIN(TestFileHelpers)
#include "tst_file_helpers.moc"
