// The marking page against the local services: erase-count events, the
// leave questions by state, where an export lands and its usage event.
#include "eraser/imageboard.h"
#include "eraser/imagefilepicker.h"
#include "eraser/imagepainter.h"
#include "eraser/removeimagemarkpage.h"
#include "pagefixture.h"
#include "picture_files.h"
#include "sanitizer_slowdown.h"
#include "services_fixture.h"
#include "shell/settings/imagesetting.h"
#include "shell/settings/runningstate.h"
#include "shell/settings/shelltestenv.h"
#include "shell/settings/storagepath.h"
#include "shell/widgets/loadingwd.h"
#include "usage_events.h"

#include <QDir>
#include <QUndoStack>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QtTest>

using namespace pagetest;

namespace {

// A large erase runs the service's own fill, which a sanitized build slows most.
const int kWaitMs = 15000 * kSanitizerSlowdown;
const QString kHomeQuestion = QStringLiteral("You have unsaved changes. Are you sure you want to leave?");
const QString kAddFileQuestion =
    QStringLiteral("You have unsaved changes that will be lost if you decide to continue.");

QStringList countEvents(const QStringList& events)
{
    return events.filter(QRegularExpression(QStringLiteral("^erase_count_")));
}

} // namespace

class TestEraserPageFlows : public QObject
{
    Q_OBJECT
public:
    explicit TestEraserPageFlows(ShellTestEnv&) {}

private:
    ServicesFixture m_services;
    UsageEvents m_events{m_services};
    QTemporaryDir m_dir;

    QString picture(const QString& name)
    {
        QImage image(200, 120, QImage::Format_RGB32);
        image.fill(QColor(30, 120, 200));
        const QString file = m_dir.filePath(name);
        QDir().mkpath(QFileInfo(file).absolutePath());
        return image.save(file) ? file : QString();
    }

    static ImageBoard* board(RemoveImageMarkPage& page) { return page.findChild<ImageBoard*>("imageBoard"); }
    static QPushButton* button(RemoveImageMarkPage& page, const char* name)
    {
        return page.findChild<QPushButton*>(name);
    }

    void open(RemoveImageMarkPage& page, const QString& file)
    {
        QVERIFY(page.checkImageFile(file, false));
        page.openImage(file);
        QTRY_VERIFY(board(page)->painter()->geometry().width() > 10);
    }

    // A click on the picture, then Erase, through the local inpainting server.
    void markAndErase(RemoveImageMarkPage& page)
    {
        QTest::mouseClick(board(page)->painter(), Qt::LeftButton, Qt::NoModifier, QPoint(30, 30));
        QTRY_VERIFY(button(page, "removeBtn")->isEnabled());
        QSignalSpy ok(board(page), &ImageBoard::sRemoveMarkOk);
        QTest::mouseClick(button(page, "removeBtn"), Qt::LeftButton);
        QVERIFY(ok.wait(kWaitMs));
    }

    // Opens a photo, marks a spot and starts an erase the local server holds
    // for heldMs; returns the working cover once it shows, else null.
    LoadingWd* startHeldErase(RemoveImageMarkPage& page, const QString& photo, int heldMs)
    {
        open(page, picture(photo));
        QTest::mouseClick(board(page)->painter(), Qt::LeftButton, Qt::NoModifier, QPoint(30, 30));
        if (!QTest::qWaitFor([&] { return button(page, "removeBtn")->isEnabled(); }, kWaitMs)
            || !m_services.delay(QStringLiteral("/api/v1/inpaint"), heldMs))
            return nullptr;
        QTest::mouseClick(button(page, "removeBtn"), Qt::LeftButton);
        const auto shown = [&] {
            LoadingWd* cover = page.findChild<LoadingWd*>();
            return cover && cover->isVisible() ? cover : nullptr;
        };
        QTest::qWaitFor([&] { return shown() != nullptr; }, kWaitMs);
        return shown();
    }

    // Clicks Export and closes the dialogs it shows; returns their texts.
    QStringList exportAs(RemoveImageMarkPage& page, QString* written, int dialogs = 1)
    {
        QSignalSpy created(board(page), &ImageBoard::sCreateSuccess);
        DialogAnswerer answerer(QStringLiteral("closeBtn"));
        [&] {
            QTRY_VERIFY(button(page, "exportBtn")->isEnabled());
            QTest::mouseClick(button(page, "exportBtn"), Qt::LeftButton);
            QTRY_COMPARE_WITH_TIMEOUT(created.count(), 1, kWaitMs);
            QTRY_COMPARE(answerer.texts.size(), dialogs);
            *written = created.first().first().toString();
        }();
        return answerer.texts;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY2(m_services.start(), qPrintable(m_services.errorString()));
        QVERIFY(QDir().mkpath(StoragePath::instance()->appDataPath() + QStringLiteral("logs")));
        m_events.enable();
    }

    void init()
    {
        ImageSetting::instance()->setFormatType(1);
        ImageSetting::instance()->setLocationType(0);
        m_events.take();
    }

    void cleanup() { set_image_file_picker({}); }

    void eraseCountGoesOutWhenTheNextImageOpens()
    {
        RemoveImageMarkPage page;
        page.resize(1024, 632);
        page.show();
        open(page, picture("count/first.png"));
        for (int i = 0; i < 7; ++i)
            markAndErase(page);
        QCOMPARE(countEvents(m_events.take()), QStringList());

        open(page, picture("count/second.png"));
        QCOMPARE(countEvents(m_events.take()), QStringList{"erase_count_5_10"});

        // Nothing erased since: Home asks nothing and counts nothing.
        DialogAnswerer answerer(QStringLiteral("cancelBtn"));
        QTest::mouseClick(button(page, "homeBtn"), Qt::LeftButton);
        QTest::qWait(100);
        QCOMPARE(answerer.texts, QStringList());
        QCOMPARE(countEvents(m_events.take()), QStringList());
    }

    // While an erase runs, its working box sits on the canvas, not in the
    // middle of the page with its side panel.
    void workingBoxSitsOnTheCanvas()
    {
        RemoveImageMarkPage page;
        page.resize(1024, 632);
        page.show();
        QSignalSpy ok(board(page), &ImageBoard::sRemoveMarkOk);
        LoadingWd* cover = startHeldErase(page, "box/photo.png", 3000);
        QVERIFY(cover);
        QWidget* box = cover->backgroundWidget();
        QWidget* canvas = board(page);
        const auto offset = [box, canvas] {
            return box->mapToGlobal(box->rect().center()) - canvas->mapToGlobal(canvas->rect().center());
        };
        QTRY_VERIFY2(offset().manhattanLength() <= 2,
                     qPrintable(QStringLiteral("%1,%2 off the canvas centre").arg(offset().x()).arg(offset().y())));
        QVERIFY(ok.wait(kWaitMs));
    }

    // Home while an erase runs: the page empties and its cover, which lies
    // on the window in the program, goes with the work at once.
    void homeMidEraseTakesTheCover()
    {
        RemoveImageMarkPage page;
        page.resize(1024, 632);
        page.show();
        QVERIFY(startHeldErase(page, "home/photo.png", 5000));

        DialogAnswerer answerer(QStringLiteral("yesBtn"));
        QPushButton* home = button(page, "homeBtn");
        home->setFocus(Qt::TabFocusReason);
        QTest::keyClick(home, Qt::Key_Space);
        // Well before the held answer comes.
        QTRY_VERIFY_WITH_TIMEOUT(!page.findChild<LoadingWd*>() || !page.findChild<LoadingWd*>()->isVisible(), 3000);
        QTest::qWait(3000); // the erase's answer comes for a page that let it go
        QVERIFY(!page.findChild<LoadingWd*>() || !page.findChild<LoadingWd*>()->isVisible());
    }

    void questionsFollowTheState()
    {
        RemoveImageMarkPage page;
        page.resize(1024, 632);
        page.show();
        open(page, picture("ask/photo.png"));
        markAndErase(page);

        int picked = 0;
        set_image_file_picker([&](QWidget*, const QString&, const QString&, const QString&) {
            ++picked;
            return QString();
        });
        {
            DialogAnswerer answerer(QStringLiteral("cancelBtn"));
            QTest::mouseClick(button(page, "homeBtn"), Qt::LeftButton);
            QTRY_COMPARE(answerer.texts, QStringList{kHomeQuestion});
        }
        {
            DialogAnswerer answerer(QStringLiteral("cancelBtn"));
            QTest::mouseClick(page.findChild<QWidget*>("addfileBtn"), Qt::LeftButton);
            QTRY_COMPARE(answerer.texts, QStringList{kAddFileQuestion});
        }
        QCOMPARE(picked, 0);
        QCOMPARE(page.currentFilePath(), m_dir.filePath("ask/photo.png"));

        QString written;
        exportAs(page, &written);
        QCOMPARE(written, m_dir.filePath("ask/photo.jpg"));
        QVERIFY(m_events.take().contains(QStringLiteral("G_export_JPG")));
        DialogAnswerer answerer(QStringLiteral("cancelBtn"));
        QTest::mouseClick(page.findChild<QWidget*>("addfileBtn"), Qt::LeftButton);
        QCOMPARE(picked, 1);
        QTest::mouseClick(button(page, "homeBtn"), Qt::LeftButton);
        QTest::qWait(100);
        QCOMPARE(answerer.texts, QStringList());
    }

    void damagedFileLeavesTheOpenPicture_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        for (const picture_files::DamagedPicture& damaged : picture_files::damagedPictures()) {
            const bool bomb = QByteArray(damaged.name).startsWith("bomb");
            QTest::newRow(damaged.name) << QString::fromLatin1(damaged.name) << damaged.bytes
                                        << (bomb ? QStringLiteral("The image resolution is up to 7,000 x 7,000px.")
                                                 : QStringLiteral("Invalid file."));
        }
    }
    void damagedFileLeavesTheOpenPicture()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        const QString folder = QStringLiteral("damaged_%1/").arg(name);
        const QString damaged = m_dir.filePath(folder + name);
        QVERIFY(QDir().mkpath(QFileInfo(damaged).absolutePath()));
        QFile file(damaged);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), qint64(bytes.size()));
        file.close();

        RemoveImageMarkPage page;
        page.resize(1024, 632);
        page.show();
        const QString photo = picture(folder + "photo.png");
        open(page, photo);
        markAndErase(page);
        const int steps = board(page)->undoStack()->count();
        QVERIFY(steps > 0);

        set_image_file_picker([&](QWidget*, const QString&, const QString&, const QString&) { return damaged; });
        DialogAnswerer question(QStringLiteral("yesBtn"));
        DialogAnswerer refusal(QStringLiteral("okBtn"));
        QTest::mouseClick(page.findChild<QWidget*>("addfileBtn"), Qt::LeftButton);
        QTRY_VERIFY2(refusal.texts.contains(message), qPrintable(refusal.texts.join('|')));

        QCOMPARE(page.currentFilePath(), photo);
        QCOMPARE(board(page)->undoStack()->count(), steps);
        QVERIFY(page.findChild<QWidget*>("undoBtn")->isEnabled());
        QString written;
        exportAs(page, &written);
        QCOMPARE(written, m_dir.filePath(folder + "photo.jpg"));
        QCOMPARE(QImage(written).size(), QSize(200, 120));
    }

    void exportFallsBackToPicturesWhenTheSourceFolderIsGone()
    {
        RemoveImageMarkPage page;
        page.resize(1024, 632);
        page.show();
        const QString source = picture("gone/holiday.png");
        open(page, source);
        markAndErase(page);
        QVERIFY(QDir(m_dir.filePath("gone")).removeRecursively());

        const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
        QVERIFY(pictures.startsWith(QDir::homePath()));
        QString written;
        exportAs(page, &written);
        QCOMPARE(written, pictures + QStringLiteral("/holiday.jpg"));
        QVERIFY(QFileInfo(written).size() > 0);
        QVERIFY(!QFileInfo::exists(m_dir.filePath("gone")));
    }

    // The output folder chosen in Settings was deleted since: Export says
    // where the picture goes instead, as the other tools do, and it lands there.
    void exportToADeletedOutputFolderSaysWhere()
    {
        const QString gone = m_dir.filePath("deleted_out");
        QVERIFY(QDir().mkpath(gone));
        ImageSetting::instance()->setLocationType(1);
        ImageSetting::instance()->setLocation(gone);
        QVERIFY(QDir(gone).removeRecursively());
        RemoveImageMarkPage page;
        page.resize(1024, 632);
        page.show();
        open(page, picture("kept/beach.png"));
        markAndErase(page);

        const QString pictures = StoragePath::instance()->picturesPath();
        QString written;
        const QStringList texts = exportAs(page, &written, 2);
        QVERIFY(!QTest::currentTestFailed());
        QCOMPARE(texts.first(),
                 QStringLiteral("The output folder \"%1\" no longer exists. The picture is saved in \"%2\" instead.")
                     .arg(QDir::toNativeSeparators(gone), QDir::toNativeSeparators(QDir::cleanPath(pictures))));
        QCOMPARE(QFileInfo(written).absolutePath(), QDir::cleanPath(pictures));
        QVERIFY(QFileInfo(written).size() > 0);
        QVERIFY(!QFileInfo::exists(gone));
    }
};

int main(int argc, char** argv)
{
    ShellTestEnv env;
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Vantorix"));
    TestEraserPageFlows test(env);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_eraser_page_flows.moc"
