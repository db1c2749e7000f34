#include "cutout_panels/ai_recognition_wd.h"
#include "eraser/imageboard.h"
#include "eraser/imagefilepicker.h"
#include "eraser/imagepainter.h"
#include "eraser/imageremovepage.h"
#include "eraser/removeimagehomepage.h"
#include "eraser/removeimagemarkpage.h"
#include "pagefixture.h"
#include "shell/settings/config.h"
#include "shell/settings/imagesetting.h"
#include "shell/settings/runningstate.h"
#include "shell/settings/shelltestenv.h"

#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QStackedWidget>
#include <QUndoStack>
#include <QtTest>

using namespace pagetest;

class TestEraserPages : public QObject
{
    Q_OBJECT
public:
    explicit TestEraserPages(ShellTestEnv&) {}

private:
    QTemporaryDir m_dir;

    QString path(const QString& name) const { return m_dir.path() + QLatin1Char('/') + name; }

    static Ai_recognition_wd* aiPanel(RemoveImageMarkPage& page) { return page.findChild<Ai_recognition_wd*>("ai_wd"); }
    static ImageBoard* board(RemoveImageMarkPage& page) { return page.findChild<ImageBoard*>("imageBoard"); }

    QString realPicture(const QString& name, QSize size = QSize(200, 120))
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(QColor(30, 120, 200));
        const QString file = path(name);
        image.save(file);
        return file;
    }

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void cleanup() { set_image_file_picker({}); }

    void checkImageFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<int>("modeAfter");
        QTest::addColumn<QString>("message");
        const qint64 mb = 1048576;
        QTest::newRow("large, 8 MB, Mode I switches to II") << "a.png" << 5000 << 3000 << 8 * mb << 1 << true << 2 << "";
        QTest::newRow("large, 8 MB, Mode II stays") << "b.png" << 5000 << 3000 << 8 * mb << 2 << true << 2 << "";
        QTest::newRow("15 MB, Mode II switches to I") << "c.png" << 3000 << 2000 << 15 * mb << 2 << true << 1 << "";
        QTest::newRow("large and 15 MB refused") << "d.png" << 5000 << 3000 << 15 * mb << 1 << false << 1
                                                 << "The file size exceeds 12MB.";
        QTest::newRow("unsupported suffix") << "e.gif" << 100 << 100 << qint64(0) << 1 << false << 1
                                            << "The format is not supported.";
        QTest::newRow("too small") << "f.png" << 20 << 100 << qint64(0) << 1 << false << 1 << "Invalid file.";
        QTest::newRow("over 30 MB") << "g.png" << 1000 << 1000 << 31 * mb << 1 << false << 1
                                    << "The file size is up to 30MB.";
        QTest::newRow("over 7000 wide") << "h.png" << 8000 << 100 << qint64(0) << 1 << false << 1
                                        << "The image resolution is up to 7,000 x 7,000px.";
    }
    void checkImageFile()
    {
        QFETCH(QString, name);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(qint64, bytes);
        QFETCH(int, mode);
        QFETCH(bool, accepted);
        QFETCH(int, modeAfter);
        QFETCH(QString, message);
        RemoveImageMarkPage page;
        page.show();
        aiPanel(page)->setApiType(mode);
        QVERIFY(writeBlankPng(path(name), width, height, bytes));
        DialogAnswerer answerer(QStringLiteral("okBtn"));
        QCOMPARE(page.checkImageFile(path(name), false), accepted);
        QTest::qWait(60);
        QCOMPARE(aiPanel(page)->getApiType(), modeAfter);
        if (message.isEmpty())
            QVERIFY2(answerer.texts.isEmpty(), qPrintable(answerer.texts.join('|')));
        else
            QVERIFY2(answerer.texts.contains(message), qPrintable("seen: " + answerer.texts.join("|")));
    }

    void refusedModeClickGoesBack()
    {
        RemoveImageMarkPage page;
        page.show();
        QVERIFY(writeBlankPng(path("large.png"), 5000, 3000, 2 * 1048576));
        QVERIFY(page.checkImageFile(path("large.png"), false));
        QCOMPARE(aiPanel(page)->getApiType(), 2);
        page.findChild<ImageBoard*>("srcImg_wd")->loadImage(path("large.png"));
        // The check reads the path the compare board holds.
        DialogAnswerer answerer(QStringLiteral("okBtn"));
        QTest::mouseClick(page.findChild<QWidget*>("generalBtn"), Qt::LeftButton);
        QTest::qWait(60);
        QVERIFY2(answerer.texts.contains("The file resolution exceeds 4,000 x 4,000px."),
                 qPrintable(answerer.texts.join('|')));
        QCOMPARE(aiPanel(page)->getApiType(), 2);
    }

    void toolTiles()
    {
        RemoveImageMarkPage page;
        page.show();
        auto* pen = page.findChild<QWidget*>("pen_wd");
        auto* mark = page.findChild<QWidget*>("mark_wd");
        auto* sizeRow = page.findChild<QWidget*>("widget_PenWidth");
        auto* slider = page.findChild<QSlider*>("penWidth");
        QTest::mousePress(mark, Qt::LeftButton);
        QVERIFY(!sizeRow->isVisible());
        QVERIFY(!slider->isEnabled());
        QCOMPARE(board(page)->tool(), int(ImageBoard::RectTool));
        QTest::mouseClick(page.findChild<QPushButton*>("handBtn"), Qt::LeftButton);
        QCOMPARE(board(page)->tool(), int(ImageBoard::HandTool));
        QTest::mousePress(pen, Qt::LeftButton);
        QVERIFY(sizeRow->isVisible());
        QVERIFY(slider->isEnabled());
        QVERIFY(!page.findChild<QPushButton*>("handBtn")->isChecked());
        slider->setValue(40);
        QCOMPARE(page.findChild<QLabel*>("penLab")->text(), QString("40px"));
        QCOMPARE(board(page)->painter()->currentPenWidth(), 40);
    }

    void failureDialogsByCode_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("text");
        QTest::newRow("network") << -5 << 1 << "Network error, please try again.";
        QTest::newRow("reported code") << -10001 << 1 << "[Error -10001]";
        QTest::newRow("Mode II other") << 500 << 2 << "[Error 500]";
    }
    void failureDialogsByCode()
    {
        QFETCH(int, code);
        QFETCH(int, mode);
        QFETCH(QString, text);
        RemoveImageMarkPage page;
        page.show();
        aiPanel(page)->setApiType(mode);
        DialogAnswerer answerer(QStringLiteral("okBtn"));
        emit board(page)->sCreateFailed(code);
        QTRY_COMPARE(answerer.texts.size(), 1);
        QVERIFY2(answerer.texts.first().contains(text), qPrintable(answerer.texts.first()));
    }

    void modeOneFailureOffersTryAgain()
    {
        RemoveImageMarkPage page;
        page.show();
        aiPanel(page)->setApiType(1);
        DialogAnswerer answerer(QStringLiteral("cancelBtn"));
        emit board(page)->sCreateFailed(500);
        QTRY_COMPARE(answerer.texts.size(), 1);
        QVERIFY(answerer.texts.first().contains("[Error 500]"));
        QCOMPARE(aiPanel(page)->getApiType(), 1);
    }

    void exportNamesAFreeFileBesideTheSource()
    {
        const QString source = realPicture("photo.png");
        QFile existing(path("photo.jpg"));
        QVERIFY(existing.open(QIODevice::WriteOnly));
        existing.write("keep me");
        existing.close();
        ImageSetting::instance()->setFormatType(1);
        ImageSetting::instance()->setLocationType(0);

        RemoveImageMarkPage page;
        page.resize(1024, 632);
        page.show();
        QVERIFY(page.checkImageFile(source, false));
        page.openImage(source);
        QImage shown = board(page)->currentImage();
        const QString result = realPicture("result.png");
        QVERIFY(board(page)->painter()->applyEraseResult(shown, result));
        board(page)->setResultShown(true);
        QTRY_VERIFY(page.findChild<QPushButton*>("exportBtn")->isEnabled());

        DialogAnswerer answerer(QStringLiteral("closeBtn"));
        QSignalSpy created(board(page), &ImageBoard::sCreateSuccess);
        QTest::mouseClick(page.findChild<QPushButton*>("exportBtn"), Qt::LeftButton);
        QTRY_COMPARE(created.count(), 1);
        QCOMPARE(created.first().first().toString(), path("photo(1).jpg"));
        QVERIFY(QFile::exists(path("photo(1).jpg")));
        QFile kept(path("photo.jpg"));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("keep me"));
        QVERIFY(!RunningState::instance()->imageEraseUnsaved);
    }

    void homePageFilterAndTitle()
    {
        QCOMPARE(RemoveImageHomePage::dialogFilter(),
                 QString("Image Files(*.jpg *.jpeg *.png *.bmp *.webp *.tif *.tiff *.heic *.psd *.raw *.svg )"));
        RemoveImageHomePage home;
        RemoveMark::instance()->setHomeType(RemoveMark::People);
        QCOMPARE(home.findChild<QLabel*>("titleLabel")->text(), QString("Erase People from Image in Seconds"));
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(&home, &change);
        QCOMPARE(home.findChild<QLabel*>("titleLabel")->text(), QString("Erase People from Image in Seconds"));
        RemoveMark::instance()->setHomeType(RemoveMark::Watermark);
    }

    void homePageDragEnter_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("three images") << QStringList{"a.png", "b.jpg", "c.webp"} << true;
        QTest::newRow("image and text") << QStringList{"a.png", "notes.txt"} << false;
        QTest::newRow("a folder") << QStringList{"folder.png/"} << false;
        QTest::newRow("no urls") << QStringList{} << false;
    }
    void homePageDragEnter()
    {
        QFETCH(QStringList, files);
        QFETCH(bool, accepted);
        QDir().mkpath(path("folder.png"));
        RemoveImageHomePage home;
        QMimeData data;
        QList<QUrl> urls;
        for (const QString& f : files)
            urls.append(QUrl::fromLocalFile(path(f)));
        if (files.isEmpty())
            data.setText(QStringLiteral("just text"));
        else
            data.setUrls(urls);
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&home, &enter);
        QCOMPARE(enter.isAccepted(), accepted);
    }

    void homePageOpensChosenFile()
    {
        const QString source = realPicture("chosen.png");
        QString askedFilter;
        set_image_file_picker([&](QWidget*, const QString&, const QString&, const QString& filter) {
            askedFilter = filter;
            return source;
        });
        RemoveImageHomePage home;
        QSignalSpy opened(&home, &RemoveImageHomePage::sOpenFile);
        QTest::mouseClick(home.findChild<QPushButton*>("pushButton"), Qt::LeftButton);
        QCOMPARE(opened.count(), 1);
        QCOMPARE(opened.first().first().toString(), source);
        QCOMPARE(askedFilter, RemoveImageHomePage::dialogFilter());
        set_image_file_picker([](QWidget*, const QString&, const QString&, const QString&) { return QString(); });
        QTest::mouseClick(home.findChild<QPushButton*>("pushButton"), Qt::LeftButton);
        QCOMPARE(opened.count(), 1);
    }

    void firstAddFileStartsInAnExistingFolder()
    {
        // No Pictures folder in this home, nothing opened before.
        QVERIFY(!QFileInfo::exists(QDir::home().filePath(QStringLiteral("Pictures"))));
        Config::instance()->setOpenImageDir(QString());
        QString asked;
        set_image_file_picker([&](QWidget*, const QString&, const QString& folder, const QString&) {
            asked = folder;
            return QString();
        });
        RemoveImageHomePage home;
        QTest::mouseClick(home.findChild<QPushButton*>("pushButton"), Qt::LeftButton);
        QCOMPARE(asked, QDir::homePath());

        // A start folder that is gone: its nearest parent that is still there.
        pick_image_file(&home, QString(), path(QStringLiteral("gone/deeper")), QString());
        QCOMPARE(asked, m_dir.path());
    }

    void containerOpensAndReturns()
    {
        ImageRemovePage container;
        container.resize(1066, 700);
        container.show();
        auto* stack = container.findChild<QStackedWidget*>("stackedWidget");
        auto* home = container.findChild<RemoveImageHomePage*>("removeImageHomePage");
        auto* marking = container.findChild<RemoveImageMarkPage*>("removeImageMarkPage");

        DialogAnswerer answerer(QStringLiteral("okBtn"));
        QVERIFY(writeHeaderPng(path("wide.png"), 8000, 100));
        emit home->sOpenFile(path("wide.png"));
        QCOMPARE(stack->currentWidget(), static_cast<QWidget*>(home));

        const QString source = realPicture("open.png");
        emit home->sOpenFile(source);
        QCOMPARE(stack->currentWidget(), static_cast<QWidget*>(marking));
        QCOMPARE(marking->currentFilePath(), source);

        ImageBoard* b = board(*marking);
        QTRY_VERIFY(b->painter()->geometry().width() > 10);
        QTest::mouseClick(b->painter(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
        QVERIFY(b->hasMarks());
        QTest::keyClick(&container, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(!b->hasMarks());
        QTest::keyClick(&container, Qt::Key_Y, Qt::ControlModifier);
        QVERIFY(b->hasMarks());

        container.on_removeImageMarkPage_sReturn();
        QCOMPARE(stack->currentWidget(), static_cast<QWidget*>(home));
        QVERIFY(!b->hasMarks());
    }
};

int main(int argc, char** argv)
{
    ShellTestEnv env;
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Vantorix"));
    TestEraserPages test(env);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_eraser_pages.moc"
