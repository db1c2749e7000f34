#include "shell/windows/windowtestenv.h"
#include "workingpage_harness.h"
#include "services_fixture.h"
#include "toasts.h"
#include "usage_events.h"

#include "backends/removebg.h"
#include "backends/removemark.h"
#include "backends/teskimgprocessor.h"
#include "bgremove/batch_result_preview.h"
#include "bgremove/cutoutexportpath.h"
#include "bgremove/imagebgremovehomepage.h"
#include "bgremove/imagebgremoveworkingpage.h"
#include "bgremove/single_remove_bg_home_page.h"
#include "bgremove/thumbnail_for_graphics_wd.h"
#include "board/controller/wbboardcontroller.h"
#include "board/tools/wbdrawingcontroller.h"
#include "board/items/wbgraphicspixmapitem.h"
#include "board/view/wbboardview.h"
#include "cutout_panels/image_bg_change_wd.h"
#include "cutout_panels/image_size_change_wd.h"
#include "cutout_panels/photolistitem.h"
#include "cutout_panels/stdplaintxtsearchwd.h"
#include "backends/photodata.h"
#include "volume_space.h"
#include "dialogs/messagedialog.h"
#include "dialogs/openfolderorfiledialog.h"
#include "dialogs/questiondialog.h"
#include "shell/home/imageonefeedbackdialog.h"
#include "shell/settings/firstrun.h"
#include "shell/settings/imagesetting.h"
#include "shell/settings/runningstate.h"
#include "shell/settings/storagepath.h"
#include "shell/widgets/loadingwd.h"
#include "shell/widgets/newloadingwd.h"
#include "shell/windows/detailwindow.h"
#include "shell/windows/mainwindow.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QToolButton>
#include <QScreen>
#include <QUrl>
#include <QtTest>
#include <utility>

namespace {

quint32 crc32Of(const QByteArray& data)
{
    quint32 crc = 0xffffffffu;
    for (char byte : data) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// A PNG that holds only its header: the size can be read, no pixels.
bool writeHeaderOnlyPng(const QString& path, quint32 width, quint32 height)
{
    QByteArray ihdr;
    QDataStream fields(&ihdr, QIODevice::WriteOnly);
    fields << width << height << quint8(8) << quint8(6) << quint8(0) << quint8(0) << quint8(0);
    const QByteArray typed = QByteArrayLiteral("IHDR") + ihdr;
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    QDataStream out(&png, QIODevice::Append);
    out << quint32(ihdr.size());
    out.writeRawData(typed.constData(), typed.size());
    out << crc32Of(typed);
    // The reader stops at the first data chunk; an empty stream is enough.
    for (const QByteArray& chunk : {QByteArrayLiteral("IDAT") + QByteArray("\x78\x9c\x03\x00\x00\x00\x00\x01", 8),
                                    QByteArrayLiteral("IEND")}) {
        out << quint32(chunk.size() - 4);
        out.writeRawData(chunk.constData(), chunk.size());
        out << crc32Of(chunk);
    }
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(png) == png.size();
}

QImage subjectPicture(QSize size, QColor subject)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(QColor(200, 220, 240));
    QPainter painter(&picture);
    painter.setBrush(subject);
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QRect(QPoint(0, 0), size).center(), size.width() / 5, size.height() / 3);
    return picture;
}

// Answers the dialogs of an export as "No" or "Close": the rating question,
// the feedback dialog, the after-export dialog and failure boxes. Keeps their
// class names and texts in the order they showed.
class ExportDialogs : public QObject
{
public:
    ExportDialogs()
    {
        connect(&m_timer, &QTimer::timeout, this, &ExportDialogs::sweep);
        m_timer.start(20);
    }
    QStringList classes;
    QStringList texts;

private:
    void sweep()
    {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<QDialog*>(window);
            if (!dialog || !dialog->isVisible() || m_seen.contains(dialog))
                continue;
            if (!qobject_cast<QuestionDialog*>(dialog) && !qobject_cast<MessageDialog*>(dialog)
                && !qobject_cast<OpenFolderOrFileDialog*>(dialog) && !qobject_cast<ImageOneFeedbackDialog*>(dialog))
                continue;
            m_seen.append(dialog);
            classes << QString::fromLatin1(dialog->metaObject()->className());
            static bool shot = false;
            if (qobject_cast<OpenFolderOrFileDialog*>(dialog) && qEnvironmentVariableIsSet("VANTORIX_SCREENSHOTS")
                && !std::exchange(shot, true)) {
                QTest::qWait(200);
                QGuiApplication::primaryScreen()->grabWindow(0).save(
                    QDir::temp().filePath(QStringLiteral("vantorix_cutout_exported.png")));
            }
            for (QLabel* label : dialog->findChildren<QLabel*>()) {
                if (!label->text().isEmpty())
                    texts << label->text();
            }
            QMetaObject::invokeMethod(dialog, "reject", Qt::QueuedConnection);
        }
    }
    QTimer m_timer;
    QList<QPointer<QDialog>> m_seen;
};

} // namespace

// Background, effects, output size and export of the cut-out working page,
// single and batch, with the local library and the local services.
class TestWorkingPageBackground : public QObject, protected bgtest::WorkingPageHarness
{
    Q_OBJECT
public:
    explicit TestWorkingPageBackground(ShellTestEnv& env)
        : m_env(env)
    {
    }

private:
    ShellTestEnv& m_env;
    ServicesFixture m_services;
    QString m_sourceDir;
    QList<QColor> m_pickerOpenedOn;
    QStringList m_pickerTitles;
    QColor m_pickerAnswer;

    Batch_result_preview* grid() const { return child<Batch_result_preview>("batch_result_wd"); }
    bool spinnerShown() const
    {
        for (LoadingWd* spinner : m_work->findChildren<LoadingWd*>()) {
            if (spinner->isVisible())
                return true;
        }
        return false;
    }
    NewLoadingWd* progressOverlay() const
    {
        for (NewLoadingWd* overlay : m_work->findChildren<NewLoadingWd*>()) {
            if (overlay->isVisible())
                return overlay;
        }
        return nullptr;
    }
    QAbstractButton* colourButton(const QString& color) const
    {
        for (QAbstractButton* button : child("bg_change_wd")->findChildren<QAbstractButton*>()) {
            if (button->property("color").toString() == color)
                return button;
        }
        return nullptr;
    }
    QString toolPage() const { return child<QStackedWidget>("toolStacked_wd")->currentWidget()->objectName(); }

    QString writeSource(const QString& folder, const QString& name, QSize size = QSize(240, 180))
    {
        QDir().mkpath(folder);
        const QString path = folder + QLatin1Char('/') + name;
        subjectPicture(size, QColor(200, 60, 40)).save(path);
        return path;
    }

    // Opens path as the start screen does and waits for the local cut-out.
    bool cutOut(const QString& path)
    {
        m_home->gotoImageRemoveBgPage(RemoveBg::General);
        QCoreApplication::processEvents();
        m_work->show();
        emit page()->homePage()->singleHomePage()->sOpenSingleFile(path, false);
        return QTest::qWaitFor([this]() {
            return !RunningState::instance()->bgRemoveProcessing && !spinnerShown() && !progressOverlay()
                   && resultBoard()->editImage() && child<QToolButton>("editBtn")->isChecked();
        }, 30000);
    }

    // Searches the background panel for text and returns the result cell at index.
    PhotoListItem* searchResult(const QString& text, int index)
    {
        m_work->activateWindow();
        if (!QTest::qWaitForWindowActive(m_work))
            return nullptr;
        QTest::mouseClick(child("changeBgBtn"), Qt::LeftButton);
        auto* panel = child<image_bg_change_wd>("bg_change_wd");
        auto* field = panel->findChild<QLineEdit*>(QStringLiteral("lineEdit"));
        QTest::mouseClick(field, Qt::LeftButton);
        if (!QTest::qWaitFor([field]() { return field->hasFocus(); }, 60000))
            return nullptr;
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Return);
        auto* results = panel->findChild<QListWidget*>(QStringLiteral("searchListWidget"));
        if (!QTest::qWaitFor([results, index]() { return results->count() > index; }, 60000))
            return nullptr;
        QTest::qWait(550); // a cell ignores presses in its first half second
        return qobject_cast<PhotoListItem*>(results->itemWidget(results->item(index)));
    }

    void leave()
    {
        RunningState::instance()->bgRemoveUnsaved = false;
        RunningState::instance()->bgRemoveProcessing = false;
        page()->resetPage();
        m_home->gotoHome();
        ImageSetting::instance()->setLocationType(0);
        ImageSetting::instance()->setFormatType(0);
    }

    // Clicks Export and waits until the after-export dialog or a failure box shows.
    QStringList exportAndAnswer()
    {
        ExportDialogs dialogs;
        QTest::mouseClick(child("exportBtn"), Qt::LeftButton);
        const bool ended = QTest::qWaitFor([&dialogs]() {
            return dialogs.classes.contains(QStringLiteral("OpenFolderOrFileDialog"))
                   || dialogs.classes.contains(QStringLiteral("MessageDialog"));
        }, 30000);
        if (!ended)
            return {QStringLiteral("<no dialog>")};
        if (!QTest::qWaitFor([this]() { return !spinnerShown(); }, 60000))
            return {QStringLiteral("<spinner stayed>")};
        return dialogs.classes + dialogs.texts;
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(m_services.start(), qPrintable(m_services.errorString()));
        UsageEvents(m_services).enable();
        QVERIFY(openWindows());
        m_sourceDir = m_env.path() + QStringLiteral("/sources");
        g_firstRun = false;
        ImageBgRemoveWorkingPage::setColorPicker([this](QWidget*, const QColor& initial, const QString& title) {
            m_pickerOpenedOn.append(initial);
            m_pickerTitles.append(title);
            return m_pickerAnswer;
        });
    }

    void cleanupTestCase()
    {
        ImageBgRemoveWorkingPage::setColorPicker({});
        ImageBgRemoveWorkingPage::setFilePicker({});
        closeWindows();
        m_services.stop();
    }

    void init() { QVERIFY(m_services.reset()); }

    // Custom colours: a cancelled dialog changes nothing, the alpha of a
    // choice is dropped, and the dialog opens on blue every time.
    void customColour()
    {
        QVERIFY(cutOut(writeSource(m_sourceDir, QStringLiteral("colour.png"))));
        WbBoardController* board = resultBoard();
        QTest::mouseClick(child("changeBgBtn"), Qt::LeftButton);
        QCOMPARE(toolPage(), QStringLiteral("pageColor"));
        QAbstractButton* custom = colourButton(QStringLiteral("#custom"));
        QVERIFY(custom);
        m_pickerOpenedOn.clear();
        m_pickerTitles.clear();

        colourButton(QStringLiteral("#FF3131"))->click();
        QCOMPARE(board->backgroundColorName(), QStringLiteral("#FF3131"));
        QVERIFY(board->isColourBackground());

        m_pickerAnswer = QColor();
        custom->click();
        QCOMPARE(board->backgroundColorName(), QStringLiteral("#FF3131"));

        m_pickerAnswer = QColor(10, 20, 30, 77);
        custom->click();
        QCOMPARE(board->backgroundColorName(), QStringLiteral("#0a141e"));
        QVERIFY(board->backgroundImage());
        QCOMPARE(board->backgroundImage()->pixel(0, 0), qRgba(10, 20, 30, 255));

        m_pickerAnswer = QColor(Qt::green);
        custom->click();
        QCOMPARE(m_pickerOpenedOn, (QList<QColor> {Qt::blue, Qt::blue, Qt::blue}));
        QCOMPARE(m_pickerTitles.first(), QStringLiteral("Select color"));

        // The export shows the last choice where the cut-out is transparent.
        const QStringList shown = exportAndAnswer();
        QVERIFY2(shown.contains(QStringLiteral("OpenFolderOrFileDialog")), qPrintable(shown.join('|')));
        const QImage written(m_sourceDir + QStringLiteral("/colour(1).png"));
        QCOMPARE(written.size(), QSize(240, 180));
        QCOMPARE(written.pixel(1, 1), qRgba(0, 255, 0, 255));
        QVERIFY(written.pixel(120, 90) != qRgba(0, 255, 0, 255));
        leave();
    }

    // Own photos go through the size checks before the board sees them.
    void ownPhotoChecks_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<QString>("toast");
        QTest::newRow("too wide") << 10000 << 200 << "The image resolution is up to 9999 x 9999 px.";
        QTest::newRow("too high") << 300 << 10000 << "The image resolution is up to 9999 x 9999 px.";
        QTest::newRow("empty file") << 0 << 0 << "Invalid file.";
        QTest::newRow("largest allowed") << 9999 << 9999 << "";
    }

    void ownPhotoChecks()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QString, toast);
        QVERIFY(cutOut(writeSource(m_sourceDir, QStringLiteral("photo.png"))));
        WbBoardController* board = resultBoard();
        colourButton(QStringLiteral("#2196F3"))->click();
        const QString folder = m_env.path() + QStringLiteral("/backgrounds %1").arg(width);
        QDir().mkpath(folder);
        const QString photo = folder + QStringLiteral("/bg.png");
        if (width > 0) {
            QVERIFY(writeHeaderOnlyPng(photo, quint32(width), quint32(height)));
        } else {
            QFile empty(photo);
            QVERIFY(empty.open(QIODevice::WriteOnly));
        }
        ImageSetting::instance()->setOpenBgDir(m_env.path());
        QStringList askedIn;
        ImageBgRemoveWorkingPage::setFilePicker(
            [&askedIn, photo](QWidget*, const QString&, const QString& start, const QString&, bool) {
                askedIn.append(start);
                return QStringList {photo};
            });
        bgtest::ToastCatcher toasts;
        child<image_bg_change_wd>("bg_change_wd")->getUploadBtn()->click();
        ImageBgRemoveWorkingPage::setFilePicker({});
        QCOMPARE(askedIn.size(), 1);
        QCOMPARE(QDir(askedIn.first()).absolutePath(), QDir(m_env.path()).absolutePath());
        if (toast.isEmpty()) {
            QVERIFY(!board->isColourBackground());
            QCOMPARE(QDir(ImageSetting::instance()->getOpenBgDir()).absolutePath(), QDir(folder).absolutePath());
            QTRY_VERIFY_WITH_TIMEOUT(!spinnerShown(), 60000);
            QVERIFY(toasts.texts.isEmpty());
        } else {
            QTRY_VERIFY(!toasts.texts.isEmpty());
            QCOMPARE(toasts.texts.first(), toast);
            QVERIFY(!spinnerShown());
            QVERIFY(board->isColourBackground());
            QCOMPARE(board->backgroundColorName(), QStringLiteral("#2196F3"));
            QCOMPARE(QDir(ImageSetting::instance()->getOpenBgDir()).absolutePath(),
                     QDir(m_env.path()).absolutePath());
        }
        leave();
    }

    // A photo found through the local image search is downloaded and put
    // behind the cut-out; the export then counts a photo background.
    void searchedPhotoBecomesTheBackground()
    {
        UsageEvents events(m_services);
        QVERIFY(cutOut(writeSource(m_sourceDir, QStringLiteral("searched.jpg"))));
        WbBoardController* board = resultBoard();
        auto* panel = child<image_bg_change_wd>("bg_change_wd");
        PhotoListItem* cell = searchResult(QStringLiteral("mountain"), 2);
        QVERIFY(cell);
        events.take();
        QTest::mouseClick(cell->findChild<QLabel*>(QStringLiteral("photoLab")), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(board->backgroundImage() && board->backgroundImage()->size() == QSize(2400, 1600),
                                 30000);
        QTRY_VERIFY_WITH_TIMEOUT(!spinnerShown(), 60000);
        QVERIFY(!board->isColourBackground());
        if (qEnvironmentVariableIsSet("VANTORIX_SCREENSHOTS"))
        {
            QTest::qWait(300);
            QGuiApplication::primaryScreen()->grabWindow(0).save(
                QDir::temp().filePath(QStringLiteral("vantorix_cutout_photo_background.png")));
        }

        const QStringList shown = exportAndAnswer();
        QVERIFY2(shown.contains(QStringLiteral("OpenFolderOrFileDialog")), qPrintable(shown.join('|')));
        const QStringList sent = events.take();
        for (const char* name : {"cutout_BG_photo", "G_export_PNG", "cutout_search_backgrounds"})
            QVERIFY2(sent.contains(QLatin1String(name)), qPrintable(name + QStringLiteral(": ") + sent.join(',')));
        QCOMPARE(panel->eventName, QStringLiteral("default"));
        leave();
    }

    // A searched photo that cannot be downloaded: "Invalid file." and the
    // background stays as it was.
    void failedPhotoDownload()
    {
        QVERIFY(cutOut(writeSource(m_sourceDir, QStringLiteral("download.png"))));
        WbBoardController* board = resultBoard();
        QTest::mouseClick(child("changeBgBtn"), Qt::LeftButton);
        colourButton(QStringLiteral("#FF5757"))->click();
        PhotoListItem* cell = searchResult(QStringLiteral("forest"), 1);
        QVERIFY(cell && cell->photoData());
        const QString photoPath = QUrl(cell->photoData()->url).path();
        QVERIFY(m_services.fail(photoPath, 500, 0, 0, QByteArray(), QStringLiteral("GET")));
        bgtest::ToastCatcher toasts;
        QTest::mouseClick(cell->findChild<QLabel*>(QStringLiteral("photoLab")), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!toasts.texts.isEmpty(), 60000);
        QCOMPARE(toasts.texts.first(), QStringLiteral("Invalid file."));
        QTRY_VERIFY(!spinnerShown());
        QVERIFY(board->isColourBackground());
        QCOMPARE(board->backgroundColorName(), QStringLiteral("#FF5757"));
        leave();
    }

    // Home while a searched photo still downloads: the work goes, and its
    // cover with it; the next tool opens uncovered and stays so when the
    // photo arrives.
    void homeMidPhotoDownloadTakesTheCover()
    {
        QVERIFY(cutOut(writeSource(m_sourceDir, QStringLiteral("leaving.png"))));
        PhotoListItem* cell = searchResult(QStringLiteral("mountain"), 2);
        QVERIFY(cell && cell->photoData());
        QVERIFY(m_services.delay(QUrl(cell->photoData()->url).path(), 2000));
        QTest::mouseClick(cell->findChild<QLabel*>(QStringLiteral("photoLab")), Qt::LeftButton);
        QTRY_VERIFY(spinnerShown());

        RunningState::instance()->bgRemoveUnsaved = false;
        QPushButton* home = nullptr;
        for (QPushButton* button : page()->findChildren<QPushButton*>(QStringLiteral("homeBtn"))) {
            if (button->isVisible())
                home = button;
        }
        QVERIFY(home);
        home->setFocus(Qt::TabFocusReason);
        QTest::keyClick(home, Qt::Key_Space);
        QTRY_VERIFY(m_home->isVisible());
        m_home->gotoImageRemovePage(RemoveMark::Watermark);
        QTRY_VERIFY(m_work->isVisible());
        QVERIFY(!spinnerShown());
        QTest::qWait(2500); // the photo arrives for a page that let it go
        QVERIFY(!spinnerShown());
        if (qEnvironmentVariableIsSet("VANTORIX_SCREENSHOTS"))
            QGuiApplication::primaryScreen()->grabWindow(0).save(
                QDir::temp().filePath(QStringLiteral("vantorix_next_tool_after_leaving_cutout.png")));
        m_home->gotoHome();
    }

    // A text-prompt picture goes behind the cut-out unchecked and does not
    // count as a photo background.
    void textPromptPhoto()
    {
        QVERIFY(cutOut(writeSource(m_sourceDir, QStringLiteral("prompt.jpg"))));
        WbBoardController* board = resultBoard();
        colourButton(QStringLiteral("#FF3131"))->click();
        QImage generated(300, 200, QImage::Format_RGB32);
        generated.fill(Qt::darkCyan);
        PhotoData record;
        record.localFile = m_env.path() + QStringLiteral("/generated.png");
        record.local = true;
        QVERIFY(generated.save(record.localFile));
        emit child<StdPlainTxtSearchWd>("bg_repalce_wd")->sPlainTxtItemClicked(QVariant::fromValue(&record));
        QTRY_VERIFY_WITH_TIMEOUT(board->backgroundImage() && board->backgroundImage()->size() == QSize(300, 200),
                                 60000);
        QTRY_VERIFY_WITH_TIMEOUT(!spinnerShown(), 60000);
        QVERIFY(!board->isColourBackground());

        UsageEvents events(m_services);
        events.take();
        const QStringList shown = exportAndAnswer();
        QVERIFY2(shown.contains(QStringLiteral("OpenFolderOrFileDialog")), qPrintable(shown.join('|')));
        const QStringList sent = events.take();
        QVERIFY2(sent.contains(QStringLiteral("cutout_BG_color")) && !sent.contains(QStringLiteral("cutout_BG_photo")),
                 qPrintable(sent.join(',')));
        const QImage written(m_sourceDir + QStringLiteral("/prompt.png"));
        QCOMPARE(written.pixel(1, 1), QColor(Qt::darkCyan).rgb());
        leave();
    }

    // The Background and Resize tabs bring the boards back to the state kept
    // when the Cutout tab was entered.
    void tabsReturnToTheSavedState()
    {
        QVERIFY(cutOut(writeSource(m_sourceDir, QStringLiteral("tabs.png"))));
        WbBoardController* board = resultBoard();
        QTest::mouseClick(child("changeSizeBtn"), Qt::LeftButton);
        QCOMPARE(toolPage(), QStringLiteral("pageSize"));
        QCOMPARE(page()->sidePanelKind(), 2);
        const qreal scale = board->view()->transform().m11();
        board->saveEditState();
        board->zoomIn();
        QVERIFY(!qFuzzyCompare(board->view()->transform().m11(), scale));
        WbDrawingController::instance()->setStylusTool(WbDrawingController::Pen);
        QTest::mouseClick(child("changeBgBtn"), Qt::LeftButton);
        QCOMPARE(toolPage(), QStringLiteral("pageColor"));
        QCOMPARE(page()->sidePanelKind(), 1);
        QVERIFY(qFuzzyCompare(board->view()->transform().m11(), scale));
        QVERIFY(!board->isEditStateSaved());
        QCOMPARE(WbDrawingController::instance()->currentStylusTool(), int(WbDrawingController::Selector));
        leave();
    }

    // Too little free space: the message, no file, the result still unsaved.
    void tooLittleDiskSpace()
    {
        const QString folder = m_env.path() + QStringLiteral("/full disk");
        QVERIFY(cutOut(writeSource(folder, QStringLiteral("full.jpg"))));
        const VolumeSpaceProbe before = set_volume_space_probe([](const QString&) {
            VolumeSpace space;
            space.valid = true;
            space.bytesTotal = qint64(1) << 30;
            space.bytesAvailable = 1024;
            return space;
        });
        const QStringList shown = exportAndAnswer();
        set_volume_space_probe(before);
        QVERIFY2(shown.contains(QStringLiteral("The process failed due to insufficient disk space.")),
                 qPrintable(shown.join('|')));
        QVERIFY(!shown.contains(QStringLiteral("OpenFolderOrFileDialog")));
        QVERIFY(!QFile::exists(folder + QStringLiteral("/full.png")));
        QVERIFY(RunningState::instance()->bgRemoveUnsaved);
        leave();
    }

    // The effect switches and values, as the panel reports them, with the
    // code and the floats the result board receives.
    void effectCodes()
    {
        QVERIFY(cutOut(writeSource(m_sourceDir, QStringLiteral("effects.png"))));
        WbBoardController* board = resultBoard();
        UsageEvents events(m_services);
        events.take();
        QTest::mouseClick(child("effectBtn"), Qt::LeftButton);
        QCOMPARE(toolPage(), QStringLiteral("pageEffect"));
        QVERIFY2(events.take().contains(QStringLiteral("cutout_tab_background")), "the Effect tab's event");
        QWidget* effects = child("bg_effect_wd");
        auto* sharpenSwitch = effects->findChild<QWidget*>(QStringLiteral("switchSSButton"));
        auto* lightSwitch = effects->findChild<QWidget*>(QStringLiteral("switchLightButton"));
        auto* brightness = effects->findChild<QSlider*>(QStringLiteral("horizontalSlider_7"));
        auto* contrast = effects->findChild<QSlider*>(QStringLiteral("horizontalSlider_8"));
        auto* soften = effects->findChild<QSlider*>(QStringLiteral("horizontalSlider_6"));
        QVERIFY(sharpenSwitch && lightSwitch && brightness && contrast && soften);
        brightness->setValue(40);
        contrast->setValue(-30);
        soften->setValue(10);
        auto expect = [board](int code, bool sharpen, bool lighting) {
            QCOMPARE(board->imageEffectFlags(), code);
            QCOMPARE(board->getUseSharpen(), sharpen);
            QCOMPARE(board->getUseLighting(), lighting);
            QCOMPARE(board->imageEffectValue(0), 0.20f);
            QCOMPARE(board->imageEffectValue(1), 0.10f);
            QCOMPARE(board->imageEffectValue(2), 0.40f);
            QCOMPARE(board->imageEffectValue(3), -0.30f);
        };
        QTest::mouseClick(lightSwitch, Qt::LeftButton); // lighting on, sharpen off
        expect(12, false, true);
        QTest::mouseClick(sharpenSwitch, Qt::LeftButton); // sharpen on, lighting on
        expect(15, true, true);
        QTest::mouseClick(lightSwitch, Qt::LeftButton); // lighting off, sharpen on
        expect(3, true, false);
        QTest::mouseClick(lightSwitch, Qt::LeftButton); // lighting on again
        expect(15, true, true);
        QTest::mouseClick(sharpenSwitch, Qt::LeftButton); // sharpen off, lighting on
        expect(12, false, true);
        QTest::mouseClick(lightSwitch, Qt::LeftButton); // both off
        expect(12, false, false);
        QTest::mouseClick(sharpenSwitch, Qt::LeftButton); // sharpen on alone
        expect(3, true, false);
        leave();
    }

    // Where an export goes and under which extension.
    void exportExtensions_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<QString>("extension");
        QTest::newRow("JPG, large both ways") << 1 << 6000 << 6000 << ".png";
        QTest::newRow("JPG, one side large") << 1 << 6000 << 4000 << ".jpg";
        QTest::newRow("JPG, just above") << 1 << 5001 << 5001 << ".png";
        QTest::newRow("JPG, just at") << 1 << 5000 << 6000 << ".jpg";
        QTest::newRow("PNG") << 0 << 6000 << 6000 << ".png";
        QTest::newRow("SVG") << 2 << 10 << 10 << ".svg";
        QTest::newRow("BMP") << 3 << 10 << 10 << ".bmp";
        QTest::newRow("TIFF") << 4 << 10 << 10 << ".tiff";
        QTest::newRow("unknown") << 9 << 10 << 10 << ".png";
    }

    void exportExtensions()
    {
        QFETCH(int, format);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QString, extension);
        const QString result = m_env.path() + QStringLiteral("/result_%1x%2.png").arg(width).arg(height);
        QVERIFY(writeHeaderOnlyPng(result, quint32(width), quint32(height)));
        QCOMPARE(cutout_export_extension(format, result), extension);
        ImageSetting::instance()->setFormatType(format);
        QCOMPARE(cutout_export_path(m_sourceDir + QStringLiteral("/a.b.heic"), result),
                 m_sourceDir + QStringLiteral("/a.b") + extension);
        ImageSetting::instance()->setFormatType(0);
    }

    // A source whose name is as long as a name may be still exports: the
    // stem gives way to ".tiff" and to the counter of the next free name.
    void longNameExportsUnderAShorterName()
    {
        const QString folder = m_env.path() + QStringLiteral("/long");
        QVERIFY(cutOut(writeSource(folder, QString(251, QLatin1Char('n')) + QStringLiteral(".png"))));
        ImageSetting::instance()->setFormatType(4);
        QStringList shown = exportAndAnswer();
        shown += exportAndAnswer();
        ImageSetting::instance()->setFormatType(0);
        QCOMPARE(shown.count(QStringLiteral("OpenFolderOrFileDialog")), 2);
        QVERIFY(QFile::exists(folder + QLatin1Char('/') + QString(250, QLatin1Char('n')) + QStringLiteral(".tiff")));
        QVERIFY(QFile::exists(folder + QLatin1Char('/') + QString(247, QLatin1Char('n')) + QStringLiteral("(1).tiff")));
        QVERIFY(!RunningState::instance()->bgRemoveUnsaved);
        leave();
    }

    // A folder that cannot be written is named and keeps the result unsaved.
    void failedExportKeepsTheResultUnsaved()
    {
        const QString folder = m_env.path() + QStringLiteral("/unwritable");
        QVERIFY(cutOut(writeSource(folder, QStringLiteral("kept.png"))));
        ImageSetting::instance()->setLocationType(1);
        ImageSetting::instance()->setLocation(QStringLiteral("/proc"));
        const QStringList shown = exportAndAnswer();
        ImageSetting::instance()->setLocationType(0);
        QVERIFY2(shown.contains(QStringLiteral("MessageDialog")), qPrintable(shown.join('|')));
        QVERIFY2(shown.join('|').contains(QStringLiteral("/proc")), qPrintable(shown.join('|')));
        QVERIFY(!shown.contains(QStringLiteral("OpenFolderOrFileDialog")));
        QVERIFY(RunningState::instance()->bgRemoveUnsaved);
        leave();
    }

    // Exports beside the source, numbered when the name is taken, then into
    // Pictures once the source folder is gone; a link at the name is never
    // written through.
    void singleExports()
    {
        const QString folder = m_env.path() + QStringLiteral("/single");
        QVERIFY(cutOut(writeSource(folder, QStringLiteral("portrait.jpg"))));
        UsageEvents events(m_services);
        events.take();

        // The name is taken by a link into nowhere: the export takes the next name.
        const QString nowhere = m_env.path() + QStringLiteral("/missing/x.png");
        QVERIFY(QFile::link(nowhere, folder + QStringLiteral("/portrait.png")));
        QStringList shown = exportAndAnswer();
        QVERIFY2(shown.contains(QStringLiteral("OpenFolderOrFileDialog")), qPrintable(shown.join('|')));
        QVERIFY(QFileInfo(folder + QStringLiteral("/portrait.png")).isSymLink());
        QVERIFY(!QFile::exists(nowhere));
        const QFileInfo numbered(folder + QStringLiteral("/portrait(1).png"));
        QVERIFY(numbered.isFile() && !numbered.isSymLink());
        QVERIFY(QFile::remove(folder + QStringLiteral("/portrait.png")));
        QVERIFY(QFile::remove(numbered.filePath()));
        events.take();
        RunningState::instance()->bgRemoveUnsaved = true;

        shown = exportAndAnswer();
        QVERIFY2(shown.contains(QStringLiteral("OpenFolderOrFileDialog")), qPrintable(shown.join('|')));
        QVERIFY(shown.contains(QStringLiteral("Congratulations! The file has been successfully exported.")));
        QVERIFY(QFile::exists(folder + QStringLiteral("/portrait.png")));
        QVERIFY(!RunningState::instance()->bgRemoveUnsaved);
        QStringList sent = events.take();
        QVERIFY2(sent.contains(QStringLiteral("G_export_PNG")), qPrintable(sent.join(',')));
        QVERIFY2(!sent.contains(QStringLiteral("cutout_BG_color")), qPrintable(sent.join(',')));

        colourButton(QStringLiteral("#FFFFFF"))->click();
        RunningState::instance()->bgRemoveUnsaved = true;
        shown = exportAndAnswer();
        QVERIFY(QFile::exists(folder + QStringLiteral("/portrait(1).png")));
        sent = events.take();
        QVERIFY2(sent.contains(QStringLiteral("cutout_BG_color")) && sent.contains(QStringLiteral("G_export_PNG")),
                 qPrintable(sent.join(',')));

        QVERIFY(QDir(folder).removeRecursively());
        shown = exportAndAnswer();
        const QString pictures = StoragePath::instance()->picturesPath();
        QVERIFY2(QFile::exists(pictures + QStringLiteral("/portrait.png")), qPrintable(pictures));
        leave();
    }

    // Export pressed again while the first export waits for a new size to
    // settle: one export, one file, one answer.
    void exportPressedTwiceExportsOnce()
    {
        const QString folder = m_env.path() + QStringLiteral("/twice");
        QVERIFY(cutOut(writeSource(folder, QStringLiteral("twice.jpg"))));
        emit child<image_size_change_wd>("bg_size_wd")->sExportSizeChange(QSize(300, 200));
        ExportDialogs dialogs;
        auto* button = child<QPushButton>("exportBtn");
        QTest::keyClick(button, Qt::Key_Space);
        QTest::keyClick(button, Qt::Key_Space);
        QTRY_VERIFY_WITH_TIMEOUT(dialogs.classes.contains(QStringLiteral("OpenFolderOrFileDialog"))
                                     || dialogs.classes.contains(QStringLiteral("MessageDialog")),
                                 30000);
        QTRY_VERIFY_WITH_TIMEOUT(!spinnerShown(), 60000);
        QTest::qWait(500); // a second export would have ended by now
        QVERIFY2(dialogs.classes == QStringList{QStringLiteral("OpenFolderOrFileDialog")},
                 qPrintable(dialogs.classes.join('|') + dialogs.texts.join('|')));
        QCOMPARE(QDir(folder).entryList(QDir::Files, QDir::Name),
                 (QStringList{QStringLiteral("twice.jpg"), QStringLiteral("twice.png")}));
        QCOMPARE(QImage(folder + QStringLiteral("/twice.png")).size(), QSize(300, 200));
        leave();
    }

    // On a first run the first export asks once; "No" opens the feedback
    // dialog and the export still happens.
    void ratingQuestionOnFirstRun()
    {
        const QString folder = m_env.path() + QStringLiteral("/rating");
        QVERIFY(cutOut(writeSource(folder, QStringLiteral("rate.jpg"))));
        g_firstRun = true;
        QStringList shown = exportAndAnswer();
        QCOMPARE(shown.mid(0, 3), (QStringList {QStringLiteral("QuestionDialog"), QStringLiteral("ImageOneFeedbackDialog"),
                                                QStringLiteral("OpenFolderOrFileDialog")}));
        QVERIFY(shown.contains(QStringLiteral("Is the current process working as well as you expected?")));
        QVERIFY(QFile::exists(folder + QStringLiteral("/rate.png")));

        shown = exportAndAnswer();
        QVERIFY2(!shown.contains(QStringLiteral("QuestionDialog")), qPrintable(shown.join('|')));
        QVERIFY(QFile::exists(folder + QStringLiteral("/rate(1).png")));
        g_firstRun = false;
        leave();
    }

    // Batch mode: colour, photo and size reach every cell; Export All shows
    // its progress from four finished cells.
    void batchForwardsAndExportsAll()
    {
        m_home->gotoImageRemoveBgPage(RemoveBg::General);
        QCoreApplication::processEvents();
        m_work->show();
        QStringList files;
        for (int i = 0; i < 4; ++i)
            files << writeSource(m_env.path() + QStringLiteral("/batch"), QStringLiteral("cell%1.png").arg(i),
                                 QSize(160, 120));
        QSignalSpy done(grid(), &Batch_result_preview::sAllComplete);
        emit page()->homePage()->sSelectFiles(files);
        QVERIFY(!page()->isSingleMode());
        QVERIFY(done.wait(120000));
        const QList<Thumbnail_for_graphics_wd*> cells = grid()->cells();
        QCOMPARE(cells.size(), 4);

        UsageEvents events(m_services);
        events.take();
        colourButton(QStringLiteral("#5BB1FF"))->click();
        for (Thumbnail_for_graphics_wd* cell : cells)
            QTRY_COMPARE_WITH_TIMEOUT(cell->getBoard()->backgroundColorName(), QStringLiteral("#5BB1FF"), 60000);
        QVERIFY2(events.take().contains(QStringLiteral("batch_cutout_BG_color")), "batch colour event");

        const QString photo = m_env.path() + QStringLiteral("/batch_bg.jpg");
        QImage(320, 200, QImage::Format_RGB32).save(photo);
        ImageBgRemoveWorkingPage::setFilePicker(
            [photo](QWidget*, const QString&, const QString&, const QString&, bool) { return QStringList {photo}; });
        child<image_bg_change_wd>("bg_change_wd")->getUploadBtn()->click();
        ImageBgRemoveWorkingPage::setFilePicker({});
        for (Thumbnail_for_graphics_wd* cell : cells) {
            QTRY_VERIFY_WITH_TIMEOUT(cell->getBoard()->backgroundImage()
                                         && cell->getBoard()->backgroundImage()->size() == QSize(320, 200),
                                     60000);
            QVERIFY(!cell->getBoard()->isColourBackground());
        }
        QTRY_VERIFY_WITH_TIMEOUT(!spinnerShown(), 60000);

        emit child<image_size_change_wd>("bg_size_wd")->sExportSizeChange(QSize(300, 200));
        QVERIFY(spinnerShown());
        for (Thumbnail_for_graphics_wd* cell : cells)
            QTRY_COMPARE_WITH_TIMEOUT(cell->getBoard()->targetSize(), QSize(300, 200), 60000);
        QTRY_VERIFY_WITH_TIMEOUT(!spinnerShown(), 60000);

        const QString out = m_env.path() + QStringLiteral("/batch_out");
        QDir().mkpath(out);
        ImageSetting::instance()->setLocationType(1);
        ImageSetting::instance()->setLocation(out);
        QSignalSpy progress(grid(), &Batch_result_preview::sExportCompleteProgress);
        QSignalSpy exported(grid(), &Batch_result_preview::sExportComplete);
        ExportDialogs dialogs;
        QTest::mouseClick(child("exportBtn"), Qt::LeftButton);
        QVERIFY(progressOverlay());
        QVERIFY(exported.wait(60000));
        QVERIFY(!progressOverlay());
        QList<int> values;
        for (const QList<QVariant>& args : progress)
            values << args.first().toInt();
        QCOMPARE(values, (QList<int> {25, 50, 75, 100}));
        QCOMPARE(QDir(out).entryList(QDir::Files).size(), 4);
        QVERIFY2(events.take().contains(QStringLiteral("batch_cutout_export_all")), "export-all event");

        // One finished cell: no progress overlay.
        emit grid()->sCleanResult();
        m_home->gotoImageRemoveBgPage(RemoveBg::General);
        QCoreApplication::processEvents();
        done.clear();
        emit page()->homePage()->sSelectFiles({files.first()});
        QVERIFY(done.wait(60000));
        exported.clear();
        QTest::mouseClick(child("exportBtn"), Qt::LeftButton);
        QVERIFY(!progressOverlay());
        QVERIFY(exported.wait(60000));
        QCOMPARE(QDir(out).entryList(QDir::Files).size(), 5);
        emit grid()->sCleanResult();
        leave();
    }
};

WINDOW_TEST_MAIN(TestWorkingPageBackground)

#include "tst_working_page_background.moc"
