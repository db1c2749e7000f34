// The pictures of the downloader's rows (thumbnail and site icon) land in
// the data folder's snapshot cache. Whatever way a picture's download ends
// (whole, refused, cut off by its row going, by the user deleting the row or
// by the program quitting), the cache afterwards holds whole pictures only:
// nothing of a transfer stays beside them. Each row runs the whole program
// in a process of its own (this test again with --run), pastes a page of the
// local page host with the site icon's answer varied, and ends the program
// through its ordered quit; the cache is read once the process is gone.

#include "child_run.h"
#include "e2e_harness.h"

#include "shell/windows/detailwindow.h"
#include "shell/windows/programquit.h"

#include "engine/downloaderstoragepath.h"
#include "ui/downloadedoperatewd.h"
#include "ui/downloadedwd.h"
#include "ui/downloaderwd.h"
#include "ui/downloadingoperatewd.h"
#include "ui/downloadingwd.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>

#include <iterator>

using namespace e2e;

namespace {

constexpr int kEndBoundMs = 30000;
// A run starts the program and its services, has its page read and its
// downloads made, each step bounded by the harness's hang bound.
constexpr int kReadyBoundMs = 4 * kHangBoundMs;
const char kIcon[] = "/favicon.ico";
const char kClip[] = "/media/clip.mp4";

// How the site icon is answered and how its row's life ends.
struct IconCase {
    const char* name;
    int iconStatus;   // 0: the host's own icon, else this status (200: a larger icon, no ranges offered)
    int iconDelayMs;  // each icon answer waits this long
    int clipDelayMs;  // the video's answer waits this long (its row stays meanwhile)
    int pages;        // pages of the one site pasted together
    enum End { Downloaded, RowDeleted, QuitMidFetch } end;
    bool earlierCopies = false; // a run killed mid-download left its copies
};

const IconCase kCases[] = {
    {"icon as served", 0, 0, 0, 1, IconCase::Downloaded},
    {"icon refused", 404, 0, 0, 1, IconCase::Downloaded},
    {"icon answered after its row went", 0, 900, 300, 1, IconCase::Downloaded},
    {"two rows of one site at once", 0, 300, 0, 2, IconCase::Downloaded},
    {"larger icon without ranges", 200, 0, 0, 1, IconCase::Downloaded},
    {"quit while a larger icon comes", 200, 700, 120000, 1, IconCase::QuitMidFetch},
    {"row deleted while its icon comes", 0, 700, 120000, 1, IconCase::RowDeleted},
    {"quit while the icon comes", 0, 700, 120000, 1, IconCase::QuitMidFetch},
    {"copies an earlier run left", 0, 0, 0, 1, IconCase::Downloaded, true},
};

// What a run killed mid-download leaves beside the cache: a copy and its
// resume record for a thumbnail, a record for a site icon.
void plantEarlierCopies()
{
    const QDir folder = QFileInfo(DownloaderStoragePath::getSnapshotPath(QStringLiteral("x"))).absoluteDir();
    const QString stem = QStringLiteral("0f343b0931126a20f133d67c2b018a3b.png");
    const QString uuid = QStringLiteral("3f2a7c1e9d8b4a6f8e5d4c3b2a190817");
    const QList<QPair<QString, QByteArray>> files{
        {stem + QLatin1Char('.') + uuid + QStringLiteral(".part"), QByteArray(900, 'x')},
        {stem + QLatin1Char('.') + uuid + QStringLiteral(".part.resume"), "7531\n\n\n"},
        {stem + QStringLiteral(".ico.") + uuid + QStringLiteral(".part.resume"), "1132\n\n\n"},
    };
    int planted = 0;
    for (const auto& file : files) {
        QFile out(folder.filePath(file.first));
        planted += out.open(QIODevice::WriteOnly) && out.write(file.second) == file.second.size();
    }
    say("planted " + QByteArray::number(planted));
}

// A site icon of some kilobytes, as PNG.
QByteArray largerIcon()
{
    QImage icon(96, 96, QImage::Format_ARGB32);
    for (int y = 0; y < icon.height(); ++y)
        for (int x = 0; x < icon.width(); ++x)
            icon.setPixel(x, y, qRgba(x * 37 % 256, y * 53 % 256, (x * y) % 256, 255));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    icon.save(&buffer, "PNG");
    return bytes;
}

const IconCase* caseNamed(const QString& name)
{
    for (const IconCase& c : kCases) {
        if (name == QLatin1String(c.name))
            return &c;
    }
    return nullptr;
}

// ---------------------------------------------------------------------------
// The program's side.

class Driver
{
public:
    explicit Driver(Program& program) : m_program(program) {}

    bool drive(const IconCase& c)
    {
        say("snapshot " + QFileInfo(DownloaderStoragePath::getSnapshotPath(QStringLiteral("x"))).absolutePath().toUtf8());
        ServicesFixture& services = m_program.services();
        if (c.iconStatus != 0 || c.iconDelayMs != 0) {
            const QByteArray body = c.iconStatus == 200 ? largerIcon() : QByteArray();
            if (!services.fail(QLatin1String(kIcon), c.iconStatus, c.iconDelayMs, 0, body))
                return fail("the icon takes no fault");
        }
        if (c.clipDelayMs != 0 && !services.fail(QLatin1String(kClip), 0, c.clipDelayMs, 0, {}, QStringLiteral("GET")))
            return fail("the clip takes no delay");
        if (!m_program.openTool(QStringLiteral("Tiktok Logo Remover")))
            return fail(m_program.errorString());
        DownloaderWd* page = m_program.work()->downloaderPage();
        QStringList addresses;
        for (int i = 0; i < c.pages; ++i)
            addresses << services.baseUrl() + QStringLiteral("/www.tiktok.com/@e2e/video/%1").arg(7100 + i);
        if (!paste(page, addresses.join(QLatin1Char('\n'))))
            return false;

        switch (c.end) {
        case IconCase::Downloaded:
            if (!waitFor([page, &c] { return page->downloadedList()->rows().size() == c.pages; }, kHangBoundMs))
                return fail("the downloads did not end");
            if ((c.iconStatus == 0 || c.iconStatus == 200) && !waitFor([page] { return showsIcons(page->downloadedList()); }))
                return fail("the site icon is not shown");
            return true;
        case IconCase::RowDeleted:
        case IconCase::QuitMidFetch:
            // The icon's answer is on its way while the video is held back.
            if (!services.waitForRequests(QLatin1String(kIcon), 1) || page->downloadingList()->rows().size() != 1)
                return fail("the icon was not asked for while its row downloads");
            if (c.end == IconCase::RowDeleted) {
                m_program.dialogs().answerQuestions(true);
                DownloadingOperateWd* row = page->downloadingList()->rows().first();
                if (!click(row->findChild<QPushButton*>(QStringLiteral("download_erase_btn")))
                    || !waitFor([page] { return page->downloadingList()->rows().isEmpty(); }))
                    return fail("the row was not deleted");
            }
            return true;
        }
        return fail("no such end");
    }

    QString error() const { return m_error; }

private:
    bool fail(const QString& why)
    {
        m_error = why;
        return false;
    }

    static bool showsIcons(DownloadedWd* list)
    {
        for (DownloadedOperateWd* row : list->rows()) {
            auto* icon = row->findChild<QLabel*>(QStringLiteral("downloadedFavicon"));
            if (!icon || icon->pixmap(Qt::ReturnByValue).isNull())
                return false;
        }
        return true;
    }

    // The addresses copied from a browser, pasted, and the download confirmed.
    bool paste(DownloaderWd* page, const QString& text)
    {
        QApplication::clipboard()->setText(text);
        m_program.dialogs().handle(QStringLiteral("ParseUrlWithoutFormatDialog"), [](QDialog* dialog) {
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("button_download")), Qt::LeftButton);
        });
        if (!click(page->findChild<QPushButton*>(QStringLiteral("pushbutton_pasteLink"))))
            return fail("no paste button");
        if (!m_program.dialogs().classes().contains(QStringLiteral("ParseUrlWithoutFormatDialog")))
            return fail("no download dialog");
        return true;
    }

    Program& m_program;
    QString m_error;
};

int runProgram(int argc, char** argv, const QString& row, const QString& folder)
{
    const IconCase* c = caseNamed(row);
    if (!c) {
        say("failed no such row");
        return 2;
    }
    Environment environment(folder);
    prepareApplication();
    QApplication app(argc, argv);
    int result = 0;
    {
        Program program(environment);
        if (c->earlierCopies)
            program.setBeforeWindows(plantEarlierCopies);
        if (!program.start()) {
            say("failed " + program.errorString().toUtf8());
            return 3;
        }
        Driver driver(program);
        // From inside the event loop, as a user's clicks come; then the
        // ordered quit, as the window's close or a session's end starts it.
        QTimer::singleShot(0, &app, [&driver, c] {
            if (driver.drive(*c)) {
                say("ready");
                quit_program();
            } else {
                say("failed " + driver.error().toUtf8());
                QCoreApplication::exit(4);
            }
        });
        result = app.exec();
        program.stop();
        say("quit");
    }
    return result;
}

} // namespace

class TestE2eRowPictures : public QObject
{
    Q_OBJECT

private slots:
    void cacheHoldsOnlyPictures_data();
    void cacheHoldsOnlyPictures();
};

void TestE2eRowPictures::cacheHoldsOnlyPictures_data()
{
    QTest::addColumn<QString>("row");
    for (const IconCase& c : kCases)
        QTest::newRow(c.name) << QString::fromLatin1(c.name);
}

void TestE2eRowPictures::cacheHoldsOnlyPictures()
{
    QFETCH(QString, row);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QString snapshots;
    {
        Run run(row, folder.path());
        QVERIFY2(run.waitFor("ready", kReadyBoundMs), run.said().constData());
        QVERIFY2(run.process().waitForFinished(kEndBoundMs), "the program did not end");
        QVERIFY(run.waitFor("quit") || run.said().contains("quit"));
        QCOMPARE(run.process().exitStatus(), QProcess::NormalExit);
        QCOMPARE(run.process().exitCode(), 0);
        snapshots = QString::fromUtf8(run.lineStartingWith("snapshot ").mid(9));
        if (caseNamed(row)->earlierCopies)
            QCOMPARE(run.lineStartingWith("planted "), QByteArray("planted 3"));
    }
    QVERIFY(!snapshots.isEmpty());
    // Once the program is gone: whole pictures, nothing beside them.
    const QFileInfoList files = QDir(snapshots).entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
    QStringList strays;
    for (const QFileInfo& file : files) {
        QImageReader reader(file.filePath());
        if (reader.read().isNull())
            strays << QStringLiteral("%1 (%2 bytes)").arg(file.fileName()).arg(file.size());
    }
    QVERIFY2(strays.isEmpty(), qPrintable(strays.join(QLatin1String(", "))));
}

int main(int argc, char** argv)
{
    if (argc == 4 && qstrcmp(argv[1], "--run") == 0) {
        int programArgc = 1;
        return runProgram(programArgc, argv, QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    }
    // The rows are one test function: bounded by every row's bounds together.
    if (!qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT"))
        qputenv("QTEST_FUNCTION_TIMEOUT",
                QByteArray::number(int(std::size(kCases)) * (kReadyBoundMs + kEndBoundMs)));
    QCoreApplication app(argc, argv);
    TestE2eRowPictures test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_e2e_row_pictures.moc"
