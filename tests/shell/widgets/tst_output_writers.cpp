// Every writer of a file the user keeps, against the names it meets on disk:
// an output name as long as names get, another writer taking the name while
// this one works, a link planted at each name the writer makes, the output
// folder renamed under it. What lands on disk, what the writer reports, and
// what is left behind.

#include "engine/downloaderdatabase.h"
#include "engine/subtitledownloader.h"
#include "shell/settings/runningstate.h"
#include "shell/settings/shelltestenv.h"
#include "shell/widgets/shell_utils.h"
#include "video/export/addprocess.h"
#include "video/export/removeprocess.h"
#include "../../video/export/clips.h"
#include "hang_bound.h"
#include "utils.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <functional>
#include <thread>

namespace {

enum class Writer { EraseVideo, AddVideo, PicturePng, PictureBmp, Subtitle };
enum class Fault { LongName, TakenMeanwhile, LinkAtOutput, LinkAtSideFile, FolderRenamed };

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeText(const QString& path, const QByteArray& text)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(text), qint64(text.size()));
}

QImage filled(const QColor& colour)
{
    QImage image(24, 16, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

bool isVideo(Writer writer)
{
    return writer == Writer::EraseVideo || writer == Writer::AddVideo;
}

bool isPicture(Writer writer)
{
    return writer == Writer::PicturePng || writer == Writer::PictureBmp;
}

QString suffixOf(Writer writer)
{
    switch (writer) {
    case Writer::PicturePng:
        return QStringLiteral("png");
    case Writer::PictureBmp:
        return QStringLiteral("bmp");
    case Writer::Subtitle:
        return QStringLiteral("vtt");
    default:
        return QStringLiteral("mp4");
    }
}

// What one write ended with.
struct Outcome
{
    bool ok = false;
    int code = 0;
    QString path;
};

// A write that never reported its end (the bound only ends a hang).
constexpr int kNoEnd = -1000;
constexpr int kExportBoundMs = 3 * VANTORIX_HANG_BOUND_MS;

} // namespace

Q_DECLARE_METATYPE(Writer)
Q_DECLARE_METATYPE(Fault)

class TestOutputWriters : public QObject
{
    Q_OBJECT
public:
    TestOutputWriters() = default;

private slots:
    void initTestCase();
    void writerMeetsTheNamesOnDisk_data();
    void writerMeetsTheNamesOnDisk();

private:
    Outcome writeVideo(Writer writer, const QString& source, const QString& dest, const std::function<void()>& during);
    Outcome writeSubtitle(const QString& parked, const QString& media);
    QString makeFolder(const QString& name) const;

    QTemporaryDir m_dir;
    QString m_box;
    QString m_long;
    int m_nextFileId = 1000;
};

void TestOutputWriters::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_box = m_dir.filePath("box.mp4");
    QVERIFY(clips::boxClip(m_box));
    m_long = m_dir.filePath("long.ts");
    QVERIFY(clips::patternClip(m_long, 20, "160x120"));
}

QString TestOutputWriters::makeFolder(const QString& name) const
{
    const QString folder = m_dir.filePath(name);
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    return QFileInfo(folder).absoluteFilePath();
}

// An export as the video pages start it: the lock beside the output, the
// process left to end by itself; during runs once ffmpeg writes.
Outcome TestOutputWriters::writeVideo(Writer writer, const QString& source, const QString& dest,
                                      const std::function<void()>& during)
{
    const QString stamp = QString::number(QDateTime::currentMSecsSinceEpoch());
    const QString sourceLock = m_dir.filePath("temp" + stamp);
    const QString destLock = QFileInfo(dest).absolutePath() + "/temp" + stamp;
    VideoExportProcess* process = nullptr;
    if (writer == Writer::EraseVideo)
        process = new RemoveProcess(dest, source, {QRect(10, 10, 40, 30)}, sourceLock, destLock);
    else
        process = new AddProcess(dest, source, {}, sourceLock, destLock);
    QPointer<VideoExportProcess> guard(process);
    QSignalSpy finished(process, &VideoExportProcess::sFinish);
    Outcome outcome;
    outcome.code = kNoEnd;
    if (during) {
        const QString side = VideoExportProcess::sideFileFor(dest);
        if (!QTest::qWaitFor([&] { return QFileInfo(side).size() > 0 || !finished.isEmpty(); }, kExportBoundMs))
            return outcome;
        during();
    }
    if (finished.isEmpty() && !finished.wait(kExportBoundMs))
        return outcome;
    outcome.code = finished.at(0).at(0).toInt();
    outcome.ok = outcome.code == 0;
    outcome.path = finished.at(0).at(2).toString();
    if (writer == Writer::AddVideo)
        delete guard.data();
    // The erase process goes by itself once it has reported.
    if (!QTest::qWaitFor([&] { return guard.isNull(); }, VANTORIX_HANG_BOUND_MS))
        outcome.code = kNoEnd;
    return outcome;
}

// A finished media file takes its parked subtitle beside it.
Outcome TestOutputWriters::writeSubtitle(const QString& parked, const QString& media)
{
    const int fileId = ++m_nextFileId;
    DownloaderDataBase::Instance()->insertSubtitlePath(fileId, parked);
    SubtitleDownloader::Instance()->setMediaPath(fileId, media);
    const QVector<QString> recorded = DownloaderDataBase::Instance()->getSubtitlePaths(fileId);
    Outcome outcome;
    outcome.path = recorded.size() == 1 ? recorded.first() : QString();
    outcome.ok = outcome.path != parked && QFileInfo(outcome.path).isFile();
    return outcome;
}

void TestOutputWriters::writerMeetsTheNamesOnDisk_data()
{
    QTest::addColumn<Writer>("writer");
    QTest::addColumn<Fault>("fault");
    const QList<QPair<const char*, Writer>> writers = {{"erase video", Writer::EraseVideo},
                                                       {"add video", Writer::AddVideo},
                                                       {"picture", Writer::PicturePng},
                                                       {"picture through MagickWand", Writer::PictureBmp},
                                                       {"subtitle beside its video", Writer::Subtitle}};
    const QList<QPair<const char*, Fault>> faults = {{"255-byte name", Fault::LongName},
                                                     {"name taken meanwhile", Fault::TakenMeanwhile},
                                                     {"link at the output's name", Fault::LinkAtOutput},
                                                     {"link at the side file's name", Fault::LinkAtSideFile},
                                                     {"folder renamed mid-write", Fault::FolderRenamed}};
    for (const auto& writer : writers) {
        for (const auto& fault : faults) {
            // A subtitle is moved in one step, from a file already written;
            // a picture is written in one step too: only a video is written
            // long enough for its folder to be renamed meanwhile.
            if (fault.second == Fault::LinkAtSideFile && writer.second == Writer::Subtitle)
                continue;
            if (fault.second == Fault::FolderRenamed && !isVideo(writer.second))
                continue;
            QTest::addRow("%s, %s", writer.first, fault.first) << writer.second << fault.second;
        }
    }
}

void TestOutputWriters::writerMeetsTheNamesOnDisk()
{
    QFETCH(Writer, writer);
    QFETCH(Fault, fault);
    const QString folder = makeFolder(QStringLiteral("out"));
    const QString outside = makeFolder(QStringLiteral("outside"));
    const QString victim = outside + "/victim";
    const QString stem = fault == Fault::LongName ? QString(251, QLatin1Char('a')) : QStringLiteral("clip");
    const QString dest = folder + "/" + stem + "." + suffixOf(writer);
    QCOMPARE(QFile::encodeName(QFileInfo(dest).fileName()).size(), fault == Fault::LongName ? 255 : 8);

    // What stands at the names before or while the writer works.
    QString planted;
    if (fault == Fault::LinkAtOutput)
        planted = dest;
    if (fault == Fault::LinkAtSideFile)
        planted = side_filename(dest, QStringLiteral("part"), 0);
    if (!planted.isEmpty())
        QVERIFY(QFile::link(victim, planted));
    const QByteArray theirs("someone else's");
    const QString movedTo = m_dir.filePath("moved");
    QDir(movedTo).removeRecursively();

    Outcome outcome;
    Outcome second;
    if (isVideo(writer)) {
        std::function<void()> during;
        if (fault == Fault::TakenMeanwhile)
            during = [&] { writeText(dest, theirs); };
        if (fault == Fault::FolderRenamed)
            during = [&] { QVERIFY(QDir().rename(folder, movedTo)); };
        clips::SlowSource slow(m_dir.filePath("slow.ts"));
        QString source = m_box;
        if (fault == Fault::FolderRenamed) {
            QVERIFY(slow.start(m_long));
            source = slow.path();
        }
        outcome = writeVideo(writer, source, dest, during);
    } else if (isPicture(writer)) {
        const QString suffix = suffixOf(writer);
        if (fault == Fault::TakenMeanwhile) {
            // Two writers (two windows, two instances) at once on one name.
            std::thread other([&] { second.ok = save_image_to_file(suffix, filled(Qt::blue), dest, &second.path) == 0; });
            outcome.ok = save_image_to_file(suffix, filled(Qt::red), dest, &outcome.path) == 0;
            other.join();
        } else {
            outcome.ok = save_image_to_file(suffix, filled(Qt::red), dest, &outcome.path) == 0;
        }
    } else {
        const QString parked = makeFolder(QStringLiteral("downloading")) + "/parked_temp.vtt";
        writeText(parked, "WEBVTT\n\n00:00.000 --> 00:01.000\nours\n");
        if (fault == Fault::TakenMeanwhile)
            writeText(dest, theirs);
        const QString media = folder + "/" + stem + ".mp4";
        writeText(media, "media");
        outcome = writeSubtitle(parked, media);
        QVERIFY(!QFileInfo::exists(parked));
        QVERIFY(QFile::remove(media));
    }

    // What the writer reports, and what is on disk under that name.
    if (fault == Fault::FolderRenamed) {
        QCOMPARE(outcome.code, int(VideoExportProcess::kOutputFolderRemoved));
        QVERIFY(!QFileInfo::exists(folder));
        const QStringList left = QDir(movedTo).entryList(QDir::Files | QDir::Hidden | QDir::System);
        QVERIFY2(left.isEmpty(), qPrintable(left.join(", ")));
        QVERIFY(QDir(m_dir.path()).entryList({"temp*"}).isEmpty());
        return;
    }
    QVERIFY2(outcome.ok && outcome.code == 0, qPrintable(QString::number(outcome.code)));
    const bool nameTaken = fault == Fault::TakenMeanwhile || fault == Fault::LinkAtOutput;
    QStringList results{outcome.path};
    if (nameTaken && !second.path.isEmpty())
        results.append(second.path);
    QStringList expected{dest};
    if (nameTaken)
        expected.append(numbered_filename(dest, 1));
    if (nameTaken && isPicture(writer) && fault == Fault::TakenMeanwhile) {
        // Each picture under a name of its own, neither over the other.
        QVERIFY(second.ok);
        std::sort(results.begin(), results.end());
        std::sort(expected.begin(), expected.end());
        QCOMPARE(results, expected);
        const QImage a(outcome.path), b(second.path);
        QCOMPARE(a.pixelColor(3, 3), QColor(Qt::red));
        QCOMPARE(b.pixelColor(3, 3), QColor(Qt::blue));
    } else {
        QCOMPARE(outcome.path, nameTaken ? numbered_filename(dest, 1) : dest);
        const QFileInfo result(outcome.path);
        QVERIFY2(result.isFile() && !result.isSymLink(), qPrintable(outcome.path));
        QCOMPARE(result.absolutePath(), folder);
        if (isVideo(writer))
            QCOMPARE(clips::firstFrame(outcome.path, m_dir.filePath("frame.png")).size(), QSize(160, 120));
        else if (isPicture(writer))
            QCOMPARE(QImage(outcome.path).pixelColor(3, 3), QColor(Qt::red));
        else
            QVERIFY(contentOf(outcome.path).contains("ours"));
    }

    // Nothing written through a link, nothing of anyone else's replaced.
    QVERIFY(QDir(outside).entryList(QDir::Files | QDir::Hidden | QDir::System).isEmpty());
    if (!planted.isEmpty())
        QCOMPARE(QFileInfo(planted).symLinkTarget(), victim);
    if (fault == Fault::TakenMeanwhile && !isPicture(writer))
        QCOMPARE(contentOf(dest), theirs);

    // Nothing left behind beside the results: no side file, no lock.
    QStringList left = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& path : results + QStringList{dest, planted})
        left.removeAll(QFileInfo(path).fileName());
    QVERIFY2(left.isEmpty(), qPrintable(left.join(", ")));
    QVERIFY(QDir(m_dir.path()).entryList({"temp*"}).isEmpty());
}

int main(int argc, char** argv)
{
    // The table's rows run as one test function: its watchdog covers every
    // export of the table, each bounded on its own above.
    if (!qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT"))
        qputenv("QTEST_FUNCTION_TIMEOUT", "3600000");
    ShellTestEnv env;
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Vantorix"));
    TestOutputWriters test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_output_writers.moc"
