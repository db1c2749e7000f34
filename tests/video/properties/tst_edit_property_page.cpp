// The watermark side panel in a plain host window with a real player panel
// (null outputs): selection looks, forwarding through the hub, "Add image",
// output names, the image export announcement, the video export through the
// real ffmpeg with its progress, end, cancel and failures.

#include "video/export/encoderchoice.h"
#include "video/properties/editpropertypage.h"
#include "video/properties/editpropertyhost.h"
#include "video/properties/imagepropertypage.h"
#include "video/properties/textpropertypage.h"
#include "video/properties/watermarkexportpaths.h"
#include "video/overlay/containerwd.h"
#include "video/player/mpvplayer.h"
#include "video/player/playerwd.h"
#include "shell/backendlink/user.h"
#include "shell/settings/config.h"
#include "shell/settings/controls.h"
#include "shell/settings/imagesetting.h"
#include "shell/settings/runningstate.h"
#include "shell/settings/storagepath.h"
#include "shell/settings/videosetting.h"
#include "platform/child_process.h"
#include "volume_space.h"
#include "services_fixture.h"
#include "usage_events.h"
#include "../pages/pagetestenv.h"
#include "file_dialog_pick.h"
#include "picture_files.h"
#include "../export/clips.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QStackedWidget>
#include <QTest>

namespace {

// Stands in for the real reading of a volume, whatever path is asked about. It reports 1,000 free
// bytes out of 1,000,000,000, too few for an export. notEnoughSpace installs it and cleanup takes
// it out again.
VolumeSpace fullDisk(const QString&)
{
    VolumeSpace space;
    space.valid = true;
    space.bytesTotal = 1000000000;
    space.bytesAvailable = 1000;
    return space;
}

// Compares pixels, not resource names, since a label keeps only the pixmap. QImage equality also
// looks at the format, so both sides are converted to the same one first. The null check matters
// because two null images compare equal: an empty label and a missing resource would otherwise
// count as a match.
bool sameImage(const QLabel* label, const char* resource)
{
    const auto format = QImage::Format_ARGB32_Premultiplied;
    const QImage shown = label->pixmap(Qt::ReturnByValue).toImage().convertToFormat(format);
    return !shown.isNull() && shown == QImage(QLatin1String(resource)).convertToFormat(format);
}

// The page the panel sits on, wired the way the add-watermark page wires it.
class HostWindow : public QWidget, public EditPropertyHost
{
public:
    // Builds the window and closes the loop between panel and player. The panel's signals create
    // items on the player, the Controls hub carries an item's values back to the panel, and the
    // player's item count switches the Export button. All widgets end up as children of this
    // window, so deleting it deletes them too.
    HostWindow()
    {
        auto* layout = new QHBoxLayout(this);
        auto* column = new QVBoxLayout;
        addFile = new QPushButton(QStringLiteral("+ Add File"), this);
        addFile->setObjectName(QStringLiteral("addfileBtn"));
        player = new PlayerWd(this);
        player->setObjectName(QStringLiteral("playerWd"));
        column->addWidget(addFile);
        column->addWidget(player, 1);
        layout->addLayout(column, 1);
        panel = new EditPropertyPage(this);
        panel->setObjectName(QStringLiteral("editWd"));
        layout->addWidget(panel);
        panel->setHostPage(this);
        panel->resetSelection();

        // The hub is one object for the whole process and outlives this window. The panel is given
        // as the context object of these connections, so they end with it and no lambda runs for a
        // window that is gone.
        Controls* hub = Controls::instance();
        // The hub sends size before colour, while showTextItem takes colour before size, so the
        // lambda swaps the two instead of connecting the signal directly.
        connect(hub, &Controls::sTextValueChange, panel,
                [this](int id, QString text, QFont font, int size, QColor color, int opacity) {
                    panel->showTextItem(id, text, font, color, size, opacity);
                });
        // Text items report through the signal above, so only image items are passed on here. The
        // double is left unnamed because the image page shows nothing but the opacity.
        connect(hub, &Controls::sWidgetValue, panel, [this](int id, ShapeType type, double, int opacity) {
            if (type == ShapeImage)
                panel->showImageItem(id, opacity);
        });
        connect(hub, &Controls::sWidgetDelete, panel, &EditPropertyPage::resetSelection);
        connect(panel, &EditPropertyPage::sNewText, player, &PlayerWd::addTextItem);
        connect(panel, &EditPropertyPage::sNewImage, player, &PlayerWd::addImageItem);
        // An export needs at least one item on the player: the count becomes a yes or no, so
        // removing the last item disables the button again.
        connect(player, &PlayerWd::sWidgetCount, panel,
                [this](int count) { panel->onAddVideoMarkPagesCanStart(count != 0); });
    }
    QWidget* addFileButton() const override { return addFile; }
    PlayerWd* playerPanel() const override { return player; }
    // The watermarks on the player are the work an export saves.
    bool hasUnsavedWork() const override { return player->itemCount() > 0; }

    // Set once in the constructor and owned by the window through Qt parentage. The tests read
    // them directly, and they are invalid as soon as the window is deleted.
    QPushButton* addFile = nullptr;
    PlayerWd* player = nullptr;
    EditPropertyPage* panel = nullptr;
};

} // namespace

// Each test gets a new window from init, but the temporary folder, the services and the settings
// objects last for the whole run. Files made by one test are therefore seen by later ones. For
// example, outputNames only computes "src/clip(1).mp4" and does not write it, so that name is
// still free when videoExportBurnsBothItems exports.
class TestEditPropertyPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startsEmptyWithExportDisabled();
    void selectionLooks();
    void editsReachTheActiveItem();
    void addImageRefusals_data();
    void addImageRefusals();
    void addImageAccepted();
    void settingCell();
    void outputNames_data();
    void outputNames();
    void imageExportIsAnnounced();
    void progressIsClamped_data();
    void progressIsClamped();
    void finishByCode();
    void vanishedSource();
    void notEnoughSpace();
    void videoExportBurnsBothItems();
    void cancelRunningExport();
    void resetCancelsRunningExport();
    void hostGoneMidExportEndsIt_data();
    void hostGoneMidExportEndsIt();
    void deletedOutputFolderIsSaid_data();
    void deletedOutputFolderIsSaid();
    void unmakeableOutputFolderIsNamed();
    void noWorkFolderGivesTheWindowBack();

private:
    // Finds a widget of the current window by object name. Both name and type must match,
    // otherwise findChild returns null, so renaming a widget in the panel means changing the tests
    // as well.
    template<typename T>
    T* child(const char* name) const
    {
        return m_host->findChild<T*>(QLatin1String(name));
    }
    void openClip(const QString& path);
    // The source is passed in by the caller because it has to keep feeding the export after this
    // helper has returned.
    void startSlowExport(clips::SlowSource& slow);
    bool onProgressPage() const;

    // Must stay above m_events, which is built from it: members are initialised in the order of
    // declaration and destroyed in reverse.
    ServicesFixture m_services;
    UsageEvents m_events{m_services};
    // Holds the sources, pictures and most outputs, and is removed with its contents when the test
    // object is destroyed.
    QTemporaryDir m_dir;
    QString m_clip;
    QString m_long;
    QString m_png;
    // Null between tests. hostGoneMidExportEndsIt deletes the window itself and sets this to null
    // so that cleanup does not delete it twice.
    HostWindow* m_host = nullptr;
};

// Runs once, before any window exists. The null outputs have to be chosen first because init
// creates a player for every test. The clips and the logo made here are shared, so tests that
// delete or rename a source work on a copy.
void TestEditPropertyPage::initTestCase()
{
    MPVPlayer::setNullOutputForTests(true);
    QVERIFY2(m_services.start(), qPrintable(m_services.errorString()));
    m_events.enable();
    QDir().mkpath(m_dir.filePath("src"));
    m_clip = m_dir.filePath("src/clip.mp4");
    QVERIFY(clips::boxClip(m_clip));
    m_long = m_dir.filePath("long.ts");
    QVERIFY(clips::patternClip(m_long, 20, "160x120"));
    m_png = m_dir.filePath("logo.png");
    // Opaque pure red, so that burning it into a frame gives a large colour difference that
    // compression cannot hide.
    QImage logo(40, 30, QImage::Format_ARGB32);
    logo.fill(QColor(255, 0, 0));
    QVERIFY(logo.save(m_png));
}

// The settings are shared objects that several tests change, so format and location go back to 0
// before each test. A custom folder may stay stored, but it has no effect while the location type
// is 0. Waiting for the window to be exposed gives the widgets real sizes before a test clicks or
// reads geometry.
void TestEditPropertyPage::init()
{
    VideoSetting::instance()->setFormatType(0);
    VideoSetting::instance()->setLocationType(0);
    ImageSetting::instance()->setFormatType(0);
    ImageSetting::instance()->setLocationType(0);
    m_host = new HostWindow;
    m_host->resize(1100, 700);
    m_host->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_host));
}

// Also runs after a failed test, so it undoes everything that is global: the running flag and the
// disk space probe. Playback is stopped and the player ended before the window that owns it is
// deleted.
void TestEditPropertyPage::cleanup()
{
    if (m_host) {
        m_host->player->stopVideo();
        m_host->player->quitPlay();
        delete m_host;
        m_host = nullptr;
    }
    // Objects released with deleteLater would otherwise wait for an event loop and could reach
    // into the next test. Asking for this event type by name destroys them now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    RunningState::instance()->addMarkRunning = false;
    set_volume_space_probe(nullptr);
}

// Brings a clip to the state in which items can be placed. The file is opened and loaded paused,
// then the panel is told which source it exports. The waits are needed because the video size
// arrives later from the player and the overlay gets its width only once the layout has settled.
// Items added earlier would have no proper area to be placed on.
void TestEditPropertyPage::openClip(const QString& path)
{
    PlayerWd* player = m_host->player;
    player->openFile(path);
    player->ensurePlayer();
    player->loadPaused();
    m_host->panel->setFilePath(path);
    QTRY_VERIFY_WITH_TIMEOUT(player->probedVideoSize().width() > 0, 60000);
    QTRY_VERIFY(player->overlay()->width() > 100);
}

// The lower part of the panel switches between the export button and the progress display. Tests
// use this to see whether the panel thinks an export is running.
bool TestEditPropertyPage::onProgressPage() const
{
    return child<QStackedWidget>("stackWd_expprog")->currentWidget()->objectName() == QLatin1String("page_prog");
}

// Checks the state of a new panel with no file and no item. Id 0 stands for "no item selected";
// items on the player have ids above 0.
void TestEditPropertyPage::startsEmptyWithExportDisabled()
{
    EditPropertyPage* panel = m_host->panel;
    QCOMPARE(panel->width(), 280);
    QCOMPARE(child<QStackedWidget>("stackedWidget")->currentWidget()->objectName(), QStringLiteral("page"));
    QVERIFY(!onProgressPage());
    QVERIFY(!child<QPushButton>("exportBtn")->isEnabled());
    QVERIFY(child<QPushButton>("addTextBtn")->isChecked());
    QCOMPARE(panel->textPage()->objectName(), QStringLiteral("textPage"));
    QCOMPARE(panel->imagePage()->objectName(), QStringLiteral("imagePage"));
    QCOMPARE(panel->currentItemId, 0);
    QVERIFY(!panel->bExported);
    // The pictures saved to the temporary folder here and in other tests are for looking at by
    // eye. Their result is not checked, so a failed save does not fail the test.
    m_host->grab().save(QDir::temp().filePath("vantorix_watermark_panel_empty.png"));
}

// Walks through text selected, image selected and nothing selected. The label colours are compared
// as whole style sheets, so adding any other property to these labels breaks the test even if the
// colour is right.
void TestEditPropertyPage::selectionLooks()
{
    EditPropertyPage* panel = m_host->panel;
    auto* stack = child<QStackedWidget>("stackedWidget");
    const QString active = "color: rgba(18, 140, 241, 1);";
    const QString normal = "color: rgba(51, 51, 51, 1);";
    panel->selectTextPage();
    QCOMPARE(stack->currentWidget(), static_cast<QWidget*>(panel->textPage()));
    QCOMPARE(child<QLabel>("textLabel")->styleSheet(), active);
    QCOMPARE(child<QLabel>("imgLabel")->styleSheet(), normal);
    QVERIFY(sameImage(child<QLabel>("textIcon"), ":/image/add_text_active@2x.png"));
    panel->selectImagePage();
    QCOMPARE(stack->currentWidget(), static_cast<QWidget*>(panel->imagePage()));
    QCOMPARE(child<QLabel>("textLabel")->styleSheet(), normal);
    QCOMPARE(child<QLabel>("imgLabel")->styleSheet(), active);
    QVERIFY(sameImage(child<QLabel>("imgIcon"), ":/image/add_image_active@2x.png"));
    panel->resetSelection();
    QCOMPARE(stack->currentWidget()->objectName(), QStringLiteral("page"));
    QCOMPARE(child<QLabel>("imgLabel")->styleSheet(), normal);
    QVERIFY(sameImage(child<QLabel>("textIcon"), ":/image/add_text@2x.png"));

    // An image item's load shows its value on the image page.
    panel->showImageItem(4, 25);
    // The selection was reset just before, so the image page can only be showing because
    // showImageItem switched to it by itself.
    QCOMPARE(panel->currentItemId, 4);
    QCOMPARE(stack->currentWidget(), static_cast<QWidget*>(panel->imagePage()));
    QCOMPARE(panel->imagePage()->findChild<QSlider*>("opacitySlider")->value(), 25);
}

// Follows one text item the whole way round. The click emits sNewText, the player creates the
// item, and the hub reports its values to the panel, which stores the id. After that, typing and
// the slider must send changes to the hub under that same id.
void TestEditPropertyPage::editsReachTheActiveItem()
{
    openClip(m_clip);
    QSignalSpy newText(m_host->panel, &EditPropertyPage::sNewText);
    QTest::mouseClick(child<QPushButton>("addTextBtn"), Qt::LeftButton);
    QCOMPARE(newText.count(), 1);
    QVERIFY(RunningState::instance()->addMarkRunning);
    QVERIFY(child<QPushButton>("exportBtn")->isEnabled());
    QCOMPARE(m_host->player->itemCount(), 1);
    const int id = m_host->panel->currentItemId;
    QVERIFY(id > 0);
    QCOMPARE(child<QStackedWidget>("stackedWidget")->currentWidget(),
             static_cast<QWidget*>(m_host->panel->textPage()));

    // These spies are created after the item exists, so what they record comes from the edits
    // below and not from its creation.
    QSignalSpy texts(Controls::instance(), &Controls::sText);
    QSignalSpy opacities(Controls::instance(), &Controls::sOpacity);
    auto* edit = m_host->panel->textPage()->findChild<QPlainTextEdit*>("textEdit");
    QTRY_VERIFY(edit->hasFocus()); // typing can start at once
    QTest::keyClicks(edit, "HELLO");
    QCOMPARE(texts.last().at(0).toInt(), id);
    QCOMPARE(texts.last().at(1).toString(), QStringLiteral("HELLO"));
    auto* slider = m_host->panel->textPage()->findChild<QSlider*>("opacitySlider");
    slider->setFocus();
    // One Page Up moves the slider from 0 to 10, which is why the last opacity sent is 10. The
    // keyboard gives an exact step where a mouse drag would depend on the slider's size.
    QTest::keyClick(slider, Qt::Key_PageUp);
    QCOMPARE(opacities.last(), QVariantList({id, 10}));
    QTest::qWait(20);
    m_host->grab().save(QDir::temp().filePath("vantorix_watermark_panel_text.png"));

    // Asks the player itself, not the panel, to show that the value passed through the hub and
    // reached the item. The image must not be null because a text item is handed to the export as
    // a rendered picture.
    const QVector<ImageOverlayInfo> items = m_host->player->overlayItems();
    QCOMPARE(items.size(), 1);
    QCOMPARE(items.at(0).transparency, 10);
    QVERIFY(!items.at(0).image.isNull());
}

// Each row names a kind of file and the message expected for it. Files of an unsupported type get
// one wording and files that claim to be usable but cannot be read get the other, so the two
// causes must not be mixed up.
void TestEditPropertyPage::addImageRefusals_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("toast");
    QTest::newRow("video") << "video" << "The format is not supported.";
    QTest::newRow("text") << "text" << "Invalid file.";
    QTest::newRow("image of another suffix") << "gif" << "The format is not supported.";
    // Pictures that do not decode whole; a 1 x 1 picture is a watermark like any other.
    for (const picture_files::DamagedPicture& damaged : picture_files::damagedPictures()) {
        if (QByteArray(damaged.name) != "tiny.png")
            QTest::newRow(damaged.name) << QStringLiteral("damaged:") + QString::fromLatin1(damaged.name)
                                        << "Invalid file.";
    }
}

// Makes the file the row asks for, picks it in the file dialog and expects a message and no other
// effect: no signal, no enabled export, no running flag.
void TestEditPropertyPage::addImageRefusals()
{
    QFETCH(QString, kind);
    QFETCH(QString, toast);
    QString file;
    if (kind.startsWith("damaged:")) {
        // Cuts off the 8 characters of "damaged:", so the rest is the picture's name, with its
        // suffix kept for the copy on disk.
        const QString name = kind.mid(8);
        file = m_dir.filePath("mark_" + name);
        // Closed at the end of this block, so all bytes are on disk before the dialog offers the
        // file.
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        for (const picture_files::DamagedPicture& damaged : picture_files::damagedPictures()) {
            if (QLatin1String(damaged.name) == name)
                QCOMPARE(out.write(damaged.bytes), qint64(damaged.bytes.size()));
        }
    } else if (kind == "video") {
        file = m_clip;
    } else if (kind == "text") {
        file = m_dir.filePath("notes.txt");
        QFile text(file);
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("just words\n");
    } else {
        // The content is a valid PNG and only the name says gif, so a refusal can come from
        // nothing but the suffix.
        file = m_dir.filePath("logo.gif");
        // QFile::copy does not overwrite, so an earlier copy has to go first.
        QFile::remove(file);
        QVERIFY(QFile::copy(m_png, file));
    }
    QSignalSpy added(m_host->panel, &EditPropertyPage::sNewImage);
    // Picks the file in the file dialog and returns false for every other dialog. The refusal
    // message is then left to the answerer, which records its text for the check below.
    DialogAnswerer answerer([&](QDialog* dialog) {
        auto* files = qobject_cast<QFileDialog*>(dialog);
        if (files)
            pick_file(files, file);
        return files != nullptr;
    });
    QTest::mouseClick(child<QPushButton>("addImageBtn"), Qt::LeftButton);
    QTRY_VERIFY(answerer.texts.contains(toast));
    QCOMPARE(added.count(), 0);
    QVERIFY(!child<QPushButton>("exportBtn")->isEnabled());
    QVERIFY(!RunningState::instance()->addMarkRunning);
}

// Opens the dialog twice with the same answerer, first cancelling and then picking. The remembered
// folder does not exist, so the dialog must start in the Pictures folder, and only an accepted
// picture may replace the remembered folder.
void TestEditPropertyPage::addImageAccepted()
{
    openClip(m_clip);
    // The fallback folder must really exist, or the dialog could not be showing it.
    QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation));
    const QString pictures = m_dir.filePath("pictures-gone");
    Config::instance()->setOpenImageDir(pictures);
    QSignalSpy added(m_host->panel, &EditPropertyPage::sNewImage);
    QString shownFolder;
    QString filter;
    // Captured by reference, so setting it to true later changes what the existing answerer does
    // with the next dialog.
    bool pick = false;
    DialogAnswerer answerer([&](QDialog* dialog) {
        auto* files = qobject_cast<QFileDialog*>(dialog);
        if (!files)
            return false;
        shownFolder = files->directory().absolutePath();
        filter = files->nameFilters().join(';');
        if (pick)
            pick_file(files, m_png);
        return pick;
    });
    // Cancelled: nothing changes.
    QTest::mouseClick(child<QPushButton>("addImageBtn"), Qt::LeftButton);
    QCOMPARE(added.count(), 0);
    QCOMPARE(shownFolder, QDir(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation)).absolutePath());
    QCOMPARE(filter, QStringLiteral("Image Files (*.png *.jpg *.jpeg *.webp *.bmp *.tif *.tiff)"));
    // Cancelling keeps the stored folder even though it is missing; the fallback is used for
    // showing only and is not written back.
    QCOMPARE(Config::instance()->getOpenImageDir(), pictures);

    pick = true;
    QTest::mouseClick(child<QPushButton>("addImageBtn"), Qt::LeftButton);
    QCOMPARE(added.count(), 1);
    QCOMPARE(added.at(0).at(0).toString(), m_png);
    // Now the folder of the picked file is remembered, here the temporary folder that holds
    // logo.png.
    QCOMPARE(Config::instance()->getOpenImageDir(), m_dir.path());
    QVERIFY(child<QPushButton>("exportBtn")->isEnabled());
    QVERIFY(RunningState::instance()->addMarkRunning);
    QCOMPARE(m_host->player->itemCount(), 1);
    QCOMPARE(child<QStackedWidget>("stackedWidget")->currentWidget(),
             static_cast<QWidget*>(m_host->panel->imagePage()));
    // Numbering starts again with each new window, so the first item has id 1.
    QCOMPARE(m_host->panel->currentItemId, 1);
}

// Checks the hover look of the settings cell and which dialog it opens. The hover events are sent
// straight to the cell, so the test does not depend on where the real pointer is.
void TestEditPropertyPage::settingCell()
{
    auto* cell = child<QWidget>("setting_wd");
    QEvent enter(QEvent::HoverEnter);
    QApplication::sendEvent(cell, &enter);
    QVERIFY(child<QLabel>("setting_icon")->styleSheet().contains("setting_vector_hover2x.png"));
    QVERIFY(child<QLabel>("setting_name")->styleSheet().contains("#128CF1"));
    QEvent leave(QEvent::HoverLeave);
    QApplication::sendEvent(cell, &leave);
    QVERIFY(child<QLabel>("setting_icon")->styleSheet().contains("setting_vector2x.png"));
    QVERIFY(child<QLabel>("setting_name")->styleSheet().contains("#101417"));

    DialogAnswerer answerer;
    m_host->panel->setFilePath(m_clip);
    QTest::mouseClick(cell, Qt::LeftButton);
    // The list of dialog classes keeps growing. After the second click it holds both names in
    // order, which shows that the suffix of the current source decides: the mp4 opens the video
    // settings and the png the image settings.
    QTRY_COMPARE(answerer.classes, QStringList{"video_setting_dialog"});
    m_host->panel->setFilePath(m_png);
    QTest::mouseClick(cell, Qt::LeftButton);
    QTRY_COMPARE(answerer.classes, QStringList({"video_setting_dialog", "ImageSettingDialog"}));
}

// Format numbers count separately for videos and images: 0 is mp4 for a video but png for an
// image, and 1 is mov or jpg. An empty custom folder means beside the source. In the first row
// clip.mp4 is already there, so the result is clip(1).mp4, while clip.mov is free and needs no
// number.
void TestEditPropertyPage::outputNames_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("customFolder");
    QTest::addColumn<QString>("expected");
    QTest::newRow("beside itself") << "src/clip.mp4" << 0 << "" << "src/clip(1).mp4";
    QTest::newRow("mov") << "src/clip.mp4" << 1 << "" << "src/clip.mov";
    QTest::newRow("custom with slash") << "src/clip.mp4" << 0 << "out/" << "out/clip.mp4";
    QTest::newRow("custom without slash") << "src/clip.mp4" << 0 << "out" << "out/clip.mp4";
    QTest::newRow("tiff") << "img/photo.webp" << 4 << "" << "img/photo.tiff";
    QTest::newRow("svg") << "img/photo.webp" << 2 << "" << "img/photo.svg";
    QTest::newRow("png") << "img/photo.webp" << 0 << "" << "img/photo.png";
    QTest::newRow("image custom") << "img/photo.webp" << 1 << "out/" << "out/photo.jpg";
}

void TestEditPropertyPage::outputNames()
{
    QFETCH(QString, source);
    QFETCH(int, format);
    QFETCH(QString, customFolder);
    QFETCH(QString, expected);
    const QString photo = m_dir.filePath("img/photo.webp");
    // The rows share one temporary folder, so the picture is made by the first row and reused by
    // the others.
    if (!QFileInfo::exists(photo)) {
        QDir().mkpath(m_dir.filePath("img"));
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        QVERIFY(picture.save(photo, "WEBP"));
    }
    const int location = customFolder.isEmpty() ? 0 : 1;
    // The folder is joined as written, with or without its trailing slash, because both forms must
    // lead to the same output path.
    const QString custom = customFolder.isEmpty() ? QString() : m_dir.path() + '/' + customFolder;
    // A custom folder that does not exist would be replaced by a default one, so it has to be made
    // before the path is asked for.
    if (!custom.isEmpty())
        QDir().mkpath(custom);
    // Both settings objects get the same values, and the source's suffix decides which of them is
    // used.
    VideoSetting::instance()->setFormatType(format);
    VideoSetting::instance()->setLocationType(location);
    VideoSetting::instance()->setAddVideoLocation(custom);
    ImageSetting::instance()->setFormatType(format);
    ImageSetting::instance()->setLocationType(location);
    ImageSetting::instance()->setLocation(custom);
    QCOMPARE(watermark_output_path(m_dir.filePath(source)), m_dir.filePath(expected));
}

// For a picture the panel does not do the export itself. It emits sExport with the output path,
// shows its progress page and locks the window, then waits until progress and the end are reported
// back. The test plays the part of the receiver.
void TestEditPropertyPage::imageExportIsAnnounced()
{
    QDir().mkpath(m_dir.filePath("pics"));
    const QString photo = m_dir.filePath("pics/photo.png");
    QVERIFY(QFile::copy(m_png, photo));
    m_host->panel->setFilePath(photo);
    // No item is on the player in this test, so the button has to be enabled by hand.
    m_host->panel->setExportEnabled(true);
    QSignalSpy announced(m_host->panel, &EditPropertyPage::sExport);
    QTest::mouseClick(child<QPushButton>("exportBtn"), Qt::LeftButton);
    QCOMPARE(announced.count(), 1);
    // photo.png already exists beside the source with the same format, so the announced name gets
    // the number 1.
    QCOMPARE(announced.at(0).at(0).toString(), m_dir.filePath("pics/photo(1).png"));
    QVERIFY(onProgressPage());
    QCOMPARE(child<QLabel>("numberLabel")->text(), QStringLiteral("0"));
    QVERIFY(m_host->panel->bExported);
    QVERIFY(RunningState::instance()->addMarkRunning);
    QVERIFY(!m_host->addFile->isEnabled());
    // The board's locks are its own: the panel leaves none behind.
    QVERIFY(QDir(m_dir.filePath("pics")).entryList({"temp*"}).isEmpty());

    // The board reports progress and its end back.
    m_host->panel->onAddProcesssProcess(40);
    QCOMPARE(child<QProgressBar>("progressBar")->value(), 40);
    // Code -2 ends the export without a dialog. The page, the button and both flags must still
    // return to their idle state.
    m_host->panel->finishExport(-2, false, announced.at(0).at(0).toString());
    QVERIFY(!onProgressPage());
    QVERIFY(m_host->addFile->isEnabled());
    QVERIFY(!RunningState::instance()->addMarkRunning);
    QVERIFY(!m_host->panel->bExported);
}

void TestEditPropertyPage::progressIsClamped_data()
{
    QTest::addColumn<int>("reported");
    QTest::addColumn<QString>("shown");
    QTest::newRow("above") << 130 << "100";
    QTest::newRow("below") << -5 << "0";
    QTest::newRow("inside") << 42 << "42";
}

// Values outside 0 to 100 are cut to the nearest end, so 130 shows as 100 and -5 as 0. The label
// and the bar must agree.
void TestEditPropertyPage::progressIsClamped()
{
    QFETCH(int, reported);
    QFETCH(QString, shown);
    m_host->panel->onAddProcesssProcess(reported);
    QCOMPARE(child<QLabel>("numberLabel")->text(), shown);
    QCOMPARE(QString::number(child<QProgressBar>("progressBar")->value()), shown);
}

// Calls finishExport directly with each kind of result. 0 is a success: it shows the folder
// dialog, sends the usage events and keeps bExported set. -2 is quiet, 7 appears as an error
// number, and 1 with the second argument true is quiet as well. Every result but success clears
// bExported.
void TestEditPropertyPage::finishByCode()
{
    // Empties what earlier tests sent, so the events found below belong to this export.
    QVERIFY(m_services.reset());
    EditPropertyPage* panel = m_host->panel;
    const QString output = m_dir.filePath("src/done.mp4");
    {
        // Each case has its own block and answerer, so dialogs recorded for one result cannot
        // satisfy the checks of the next.
        DialogAnswerer answerer;
        panel->bExported = true;
        panel->finishExport(0, false, output);
        // After the output's length is checked.
        QTRY_COMPARE(answerer.classes, QStringList{"OpenFolderOrFileDialog"});
        QVERIFY(answerer.texts.contains("Congratulations! The file has been successfully exported."));
        QVERIFY(panel->bExported);
        QVERIFY(m_services.waitForRequests("/mp/collect", 1, 60000));
        QTRY_VERIFY_WITH_TIMEOUT(m_events.received().contains("G_export_MP4"), 60000);
        QTRY_VERIFY_WITH_TIMEOUT(m_events.received().contains("add_watermark_video_export_files"), 60000);
    }
    {
        DialogAnswerer answerer;
        panel->bExported = true;
        panel->finishExport(-2, false, output);
        // A dialog might open with a delay, so the test gives it 100 ms before checking that there
        // was none.
        QTest::qWait(100);
        QVERIFY(answerer.classes.isEmpty());
        QVERIFY(!panel->bExported);
    }
    {
        DialogAnswerer answerer;
        panel->bExported = true;
        panel->finishExport(7, false, output);
        QTRY_VERIFY(!answerer.texts.isEmpty());
        QVERIFY2(answerer.texts.join(' ').contains("[Error 7]"), qPrintable(answerer.texts.join('|')));
        QVERIFY(!panel->bExported);
    }
    {
        DialogAnswerer answerer;
        panel->bExported = true;
        // No export was started, so the button is disabled by hand; otherwise the check for its
        // return would pass without proving anything.
        m_host->addFile->setEnabled(false);
        panel->finishExport(1, true, output);
        QTest::qWait(100);
        QVERIFY(answerer.classes.isEmpty());
        QVERIFY(!panel->bExported);
        QVERIFY(m_host->addFile->isEnabled());
    }
}

// The source is deleted after it was loaded and marked, so the check has to happen at the click
// and not when the file is opened. The export must be refused before the window is locked.
void TestEditPropertyPage::vanishedSource()
{
    const QString source = m_dir.filePath("vanish.mp4");
    QVERIFY(QFile::copy(m_clip, source));
    openClip(source);
    m_host->player->addTextItem();
    QFile::remove(source);
    DialogAnswerer answerer;
    QTest::mouseClick(child<QPushButton>("exportBtn"), Qt::LeftButton);
    QCOMPARE(answerer.texts, QStringList{"The file has been deleted!"});
    QVERIFY(!onProgressPage());
    QVERIFY(!m_host->panel->bExported);
    QVERIFY(m_host->addFile->isEnabled());
}

void TestEditPropertyPage::notEnoughSpace()
{
    openClip(m_clip);
    m_host->player->addTextItem();
    // Installed only after the clip is open, so the false reading affects the export alone.
    set_volume_space_probe(&::fullDisk);
    DialogAnswerer answerer;
    QTest::mouseClick(child<QPushButton>("exportBtn"), Qt::LeftButton);
    QCOMPARE(answerer.texts, QStringList{"The process failed due to insufficient disk space."});
    QVERIFY(!onProgressPage());
    QVERIFY(m_host->addFile->isEnabled());
    // A refused export must not leave its temporary lock entries beside the source.
    QVERIFY(QDir(m_dir.filePath("src")).entryList({"temp*"}).isEmpty());
}

// Runs a complete export through the real program: a text and an image item are added by mouse and
// keyboard, exported, and the first frame of the result is compared with the source's first frame.
void TestEditPropertyPage::videoExportBurnsBothItems()
{
    QVERIFY(m_services.reset());
    openClip(m_clip);
    QTest::mouseClick(child<QPushButton>("addTextBtn"), Qt::LeftButton);
    auto* edit = m_host->panel->textPage()->findChild<QPlainTextEdit*>("textEdit");
    // A text edit receives mouse events on its viewport, so the click goes there and not to the
    // edit itself.
    QTest::mouseClick(edit->viewport(), Qt::LeftButton);
    QTest::keyClicks(edit, "HELLO");
    auto* slider = m_host->panel->textPage()->findChild<QSlider*>("opacitySlider");
    slider->setFocus();
    // Three steps of 10 give the 30 that is checked on the item below.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(slider, Qt::Key_PageUp);
    {
        // The block ends this answerer's life before the export, where a new one with default
        // answers takes over.
        DialogAnswerer answerer([&](QDialog* dialog) {
            auto* files = qobject_cast<QFileDialog*>(dialog);
            if (files)
                pick_file(files, m_png);
            return files != nullptr;
        });
        QTest::mouseClick(child<QPushButton>("addImageBtn"), Qt::LeftButton);
    }
    QTest::qWait(50); // the new item settles at its place
    const QVector<ImageOverlayInfo> items = m_host->player->overlayItems();
    QCOMPARE(items.size(), 2);
    QCOMPARE(items.at(0).transparency, 30);
    // A text item has no file behind it and so no path, while an image item keeps the path it was
    // picked from. The order is the order of adding.
    QVERIFY(items.at(0).path.isEmpty());
    QCOMPARE(items.at(1).path, m_png);
    m_host->grab().save(QDir::temp().filePath("vantorix_watermark_panel_items.png"));

    DialogAnswerer answerer;
    QTest::mouseClick(child<QPushButton>("exportBtn"), Qt::LeftButton);
    QVERIFY(onProgressPage());
    QVERIFY(m_host->panel->bExported);
    QVERIFY(!m_host->addFile->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(answerer.classes.contains("OpenFolderOrFileDialog"), 60000);
    QVERIFY(!onProgressPage());
    QVERIFY(m_host->addFile->isEnabled());
    // After a real success bExported stays set and the running flag is cleared, because the work
    // is now saved. A cancelled export leaves these two the other way round.
    QVERIFY(m_host->panel->bExported);
    QVERIFY(!RunningState::instance()->addMarkRunning);
    const QString output = m_dir.filePath("src/clip(1).mp4");
    QVERIFY(QFileInfo(output).size() > 0);
    QVERIFY(QDir(m_dir.filePath("src")).entryList({"temp*"}).isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(m_events.received().contains("G_export_MP4"), 60000);

    // Both frames are converted to RGB32 so that their pixels can be compared channel by channel.
    const QImage before = clips::firstFrame(m_clip, m_dir.filePath("before.png")).convertToFormat(QImage::Format_RGB32);
    const QImage after = clips::firstFrame(output, m_dir.filePath("after.png")).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(after.size(), before.size());
    after.save(QDir::temp().filePath("vantorix_watermark_export_frame.png"));
    qDebug() << "text" << items.at(0).rect << "image" << items.at(1).rect;
    // The largest change in any one channel. For example, (200, 10, 10) against (190, 40, 10)
    // gives 30. A sum or an average would blur a strong change in a single colour.
    auto difference = [&](int x, int y) {
        const QRgb a = before.pixel(x, y);
        const QRgb b = after.pixel(x, y);
        return std::max({qAbs(qRed(a) - qRed(b)), qAbs(qGreen(a) - qGreen(b)), qAbs(qBlue(a) - qBlue(b))});
    };
    // The item rectangles are used directly as pixel positions in the frame, so they must be in
    // the source video's pixels and not in those of the overlay on screen.
    const QRect text = items.at(0).rect;
    const QRect image = items.at(1).rect;
    int changedInText = 0;
    int changedInImage = 0;
    int worstOutside = 0;
    // Sorts each pixel into image, text or outside. Where the two rectangles overlap the image
    // wins, so no pixel counts twice. A border of 3 pixels around each item is left out, since
    // video compression spreads hard edges a little.
    for (int y = 0; y < after.height(); ++y) {
        for (int x = 0; x < after.width(); ++x) {
            const int diff = difference(x, y);
            const QPoint p(x, y);
            if (image.contains(p))
                changedInImage += diff > 60;
            else if (text.contains(p))
                changedInText += diff > 25;
            else if (!text.adjusted(-3, -3, 3, 3).contains(p) && !image.adjusted(-3, -3, 3, 3).contains(p))
                worstOutside = std::max(worstOutside, diff);
        }
    }
    // More than half of the image's area must change: for a 40 x 30 rectangle, over 600 of 1,200
    // pixels. Letters fill only a small part of their rectangle, so 20 clearly changed pixels are
    // enough there. Outside, 24 is allowed for compression loss, just under the change that counts
    // as text.
    QVERIFY2(changedInImage > image.width() * image.height() / 2, qPrintable(QString::number(changedInImage)));
    QVERIFY2(changedInText > 20, qPrintable(QString::number(changedInText)));
    QVERIFY2(worstOutside <= 24, qPrintable(QString::number(worstOutside)));
}

// Starts an export whose source arrives slowly, so that it is still running when the test
// interferes. The clip is not opened in the player, so the overlay is given the 160 x 120 size of
// the pattern clip by hand. Adding the image then enables Export through the item count.
void TestEditPropertyPage::startSlowExport(clips::SlowSource& slow)
{
    QVERIFY(slow.start(m_long));
    PlayerWd* player = m_host->player;
    player->overlay()->sourceWidth = 160;
    player->overlay()->sourceHeight = 120;
    player->addImageItem(m_png);
    QCOMPARE(player->itemCount(), 1);
    m_host->panel->setFilePath(slow.path());
    QVERIFY(child<QPushButton>("exportBtn")->isEnabled());
    QTest::mouseClick(child<QPushButton>("exportBtn"), Qt::LeftButton);
    QVERIFY(onProgressPage());
}

// Cancels in the middle and checks that everything is undone: page, button, locks and partial
// output. A custom folder is used so that the lock beside the source and the one beside the output
// can be told apart.
void TestEditPropertyPage::cancelRunningExport()
{
    const QString out = m_dir.filePath("out");
    QDir().mkpath(out);
    VideoSetting::instance()->setLocationType(1);
    VideoSetting::instance()->setAddVideoLocation(out + '/');
    clips::SlowSource slow(m_dir.filePath("slow.ts"));
    // Created before the export starts, so any dialog during the whole run is recorded and the
    // later check for none covers all of it.
    DialogAnswerer answerer;
    startSlowExport(slow);
    QVERIFY(!m_host->addFile->isEnabled());
    QVERIFY(RunningState::instance()->addMarkRunning);
    // One stamp for both locks: beside the source and beside the output.
    const QStringList sourceLocks = QDir(m_dir.path()).entryList({"temp*"});
    const QStringList outputLocks = QDir(out).entryList({"temp*"});
    QCOMPARE(sourceLocks.size(), 1);
    QCOMPARE(outputLocks, sourceLocks);
    QTest::qWait(300);
    QTest::mouseClick(child<QPushButton>("cancelBtn"), Qt::LeftButton);
    QVERIFY(!onProgressPage());
    QVERIFY(m_host->addFile->isEnabled());
    // The page and button come back at once, but this flag may fall only when the export has
    // really ended, so it is waited for.
    QTRY_VERIFY(!m_host->panel->bExported);
    QTest::qWait(200);
    QVERIFY(answerer.classes.isEmpty());
    // Nothing was written: the watermark on the player is still unsaved work.
    QVERIFY(RunningState::instance()->addMarkRunning);
    // The name the export would have used: slow.ts with format 0 becomes slow.mp4.
    QVERIFY(!QFileInfo::exists(out + "/slow.mp4"));
    QVERIFY(QDir(m_dir.path()).entryList({"temp*"}).isEmpty());
    QVERIFY(QDir(out).entryList({"temp*"}).isEmpty());
}

// The window going mid-export, as when the program closes after its event
// loop has ended: whether ffmpeg runs yet or the encoder choice is still
// awaited, the export goes at once with its partial output and locks.
void TestEditPropertyPage::hostGoneMidExportEndsIt_data()
{
    QTest::addColumn<bool>("running");
    QTest::newRow("starting") << false;
    QTest::newRow("running") << true;
}

void TestEditPropertyPage::hostGoneMidExportEndsIt()
{
    QFETCH(bool, running);
    // Each row has its own folder, so anything left in it comes from that row alone.
    const QString out = m_dir.filePath(running ? "gone-running" : "gone-starting");
    QDir().mkpath(out);
    VideoSetting::instance()->setLocationType(1);
    VideoSetting::instance()->setAddVideoLocation(out + '/');
    // With the encoder choice known beforehand, the click does not have to wait for it and ffmpeg
    // starts soon. The other row leaves the probe alone.
    if (running) {
        EncoderProbe::instance()->prepare();
        QTRY_VERIFY_WITH_TIMEOUT(EncoderProbe::instance()->isKnown(), 60000);
    }
    clips::SlowSource slow(m_dir.filePath("slowgone.ts"));
    DialogAnswerer answerer;
    startSlowExport(slow);
    // Lists hidden entries too, so a lock or partial file with a hidden name is not overlooked.
    const auto left = [&out] { return QDir(out).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot); };
    // The export's ffmpeg (the feeder is the test's own).
    if (running)
        QTRY_COMPARE_WITH_TIMEOUT(platform::running_child_processes().size(), 1, 60000);

    // No events are processed between this deletion and the checks that follow, and they do not
    // wait. The destructors alone must stop ffmpeg and remove the files.
    delete m_host;
    m_host = nullptr;
    RunningState::instance()->addMarkRunning = false;
    if (running)
        QVERIFY(platform::running_child_processes().isEmpty());
    QVERIFY2(left().isEmpty(), qPrintable(left().join(' ')));
    QVERIFY(QDir(m_dir.path()).entryList({"temp*"}).isEmpty());
    // Nothing starts later either, once the encoder choice is known.
    QTRY_VERIFY_WITH_TIMEOUT(EncoderProbe::instance()->isKnown(), 60000);
    // Leaves time for a late start after the encoder choice has arrived, then repeats the checks.
    QTest::qWait(500);
    QVERIFY(platform::running_child_processes().isEmpty());
    QVERIFY2(left().isEmpty(), qPrintable(left().join(' ')));
    QVERIFY(answerer.classes.isEmpty());
}

// Resetting the page during an export cancels it as well, but goes further than the Cancel button:
// the source path is dropped, Export is disabled and the running flag is cleared, because the work
// itself is given up.
void TestEditPropertyPage::resetCancelsRunningExport()
{
    clips::SlowSource slow(m_dir.filePath("slowreset.ts"));
    DialogAnswerer answerer;
    QSignalSpy cancels(m_host->panel, &EditPropertyPage::sCancelProcess);
    startSlowExport(slow);
    QTest::qWait(300);
    m_host->panel->onAddVideoMarkPagesResetState();
    QCOMPARE(cancels.count(), 1);
    QVERIFY(m_host->panel->filePath().isEmpty());
    QVERIFY(!child<QPushButton>("exportBtn")->isEnabled());
    QVERIFY(!RunningState::instance()->addMarkRunning);
    QVERIFY(!m_host->panel->bExported);
    QVERIFY(m_host->addFile->isEnabled());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QTest::qWait(200);
    QVERIFY(answerer.classes.isEmpty());
    // The location type is 0 here, so the output would have appeared beside the source under this
    // name.
    QVERIFY(!QFileInfo::exists(m_dir.filePath("slowreset.mp4")));
}

void TestEditPropertyPage::deletedOutputFolderIsSaid_data()
{
    QTest::addColumn<bool>("image");
    QTest::addColumn<QString>("saved"); // what the words say is saved
    QTest::newRow("Add Watermark to Image") << true << "The picture is";
    QTest::newRow("Add Watermark to Video") << false << "The video is";
}

// The output folder chosen in Settings was deleted since: Export says where
// the file goes instead, in the words of every tool, and it goes there.
void TestEditPropertyPage::deletedOutputFolderIsSaid()
{
    QFETCH(bool, image);
    QFETCH(QString, saved);
    const QString gone = m_dir.filePath("deleted_out");
    // The folder exists while the settings are given it and is removed afterwards, which is the
    // order in which a user would lose it.
    QVERIFY(QDir().mkpath(gone));
    StoragePath* paths = StoragePath::instance();
    // Cleaned so that it compares equal to the absolute path taken from the output file later on.
    const QString instead = QDir::cleanPath(image ? paths->picturesPath() : paths->moviesPath());
    QVERIFY(QDir().mkpath(instead));
    // Both settings get the lost folder, so the same preparation serves the image row and the
    // video row.
    ImageSetting::instance()->setLocationType(1);
    ImageSetting::instance()->setLocation(gone);
    VideoSetting::instance()->setLocationType(1);
    VideoSetting::instance()->setAddVideoLocation(gone);
    QVERIFY(QDir(gone).removeRecursively());
    QSignalSpy announced(m_host->panel, &EditPropertyPage::sExport);
    if (image) {
        const QString photo = m_dir.filePath("src/photo.png");
        QVERIFY(QFile::exists(photo) || QFile::copy(m_png, photo));
        m_host->panel->setFilePath(photo);
        m_host->panel->setExportEnabled(true);
    } else {
        openClip(m_clip);
        m_host->player->addImageItem(m_png);
    }

    DialogAnswerer answerer;
    QTest::mouseClick(child<QPushButton>("exportBtn"), Qt::LeftButton);
    QString output;
    if (image) {
        QCOMPARE(announced.count(), 1);
        output = announced.first().first().toString();
        // The panel only announces an image export, so the test has to end it. Code -2 does so
        // without adding another dialog.
        m_host->panel->finishExport(-2, false, output);
    } else {
        // A real export through ffmpeg: on a loaded machine it takes minutes.
        QTRY_VERIFY_WITH_TIMEOUT(answerer.classes.contains("OpenFolderOrFileDialog"), 300000);
        // The plain name without a number is expected because the fallback folder holds no
        // clip.mp4. The file is removed afterwards so that the name stays free.
        output = instead + QStringLiteral("/clip.mp4");
        QVERIFY(QFileInfo(output).size() > 0);
        QFile::remove(output);
    }
    QCOMPARE(QFileInfo(output).absolutePath(), instead);
    // The three texts go into one arg call, which replaces them in a single pass. Chained calls
    // could misread a percent sign and digit inside a path as another placeholder.
    const QString said = QStringLiteral("The output folder \"%1\" no longer exists. %2 saved in \"%3\" instead.")
                             .arg(QDir::toNativeSeparators(gone), saved, QDir::toNativeSeparators(instead));
    // Comparing with a list of one also proves that the message appears once and not twice.
    QCOMPARE(answerer.texts.filter("no longer exists"), QStringList{said});
    // Falling back must not quietly create the deleted folder again.
    QVERIFY(!QFileInfo::exists(gone));
}

void TestEditPropertyPage::unmakeableOutputFolderIsNamed()
{
    // The custom folder is gone, so the output falls back to the Videos
    // folder, which here is a plain file: no folder can be made there.
    const QString videos = StoragePath::instance()->moviesPath();
    // The folder has to go before a plain file can take its name.
    QDir(videos).removeRecursively();
    QFile file(videos);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    VideoSetting::instance()->setLocationType(1);
    VideoSetting::instance()->setAddVideoLocation(m_dir.filePath("gone"));
    openClip(m_clip);
    m_host->player->addImageItem(m_png);
    DialogAnswerer answerer;
    QTest::mouseClick(child<QPushButton>("exportBtn"), Qt::LeftButton);
    const QString named = QStringLiteral("The video cannot be saved: the output folder \"%1\" cannot be written to.")
                              .arg(QDir::toNativeSeparators(QDir::cleanPath(videos)));
    QTRY_VERIFY_WITH_TIMEOUT(answerer.texts.contains(named), 60000);
    // Gives the name back as soon as the message has been seen, so that the real folder can be
    // made again.
    QFile::remove(videos);
    // The lost folder was said first, and no bare error code follows.
    QVERIFY2(answerer.texts.first().startsWith("The output folder"), qPrintable(answerer.texts.join('|')));
    QVERIFY2(!answerer.texts.join(' ').contains("[Error "), qPrintable(answerer.texts.join('|')));
    QVERIFY(!onProgressPage());
    QVERIFY(m_host->addFile->isEnabled());
    QVERIFY(!m_host->panel->bExported);
    // Nothing was saved, so the items on the player still count as unfinished work.
    QVERIFY(RunningState::instance()->addMarkRunning);
}

// Makes the export fail right at its start, because its temporary work folder cannot be created.
// The user must get an error and a usable window back, with the items still unsaved and no new
// file beside the source.
void TestEditPropertyPage::noWorkFolderGivesTheWindowBack()
{
    openClip(m_clip);
    m_host->player->addImageItem(m_png);
    const QStringList before = QDir(m_dir.filePath("src")).entryList(QDir::Files);
    // The variable belongs to the whole process, so it is kept and put back straight after the
    // click, before the first check that could end the test early. An empty value is treated as
    // not set.
    const QByteArray tmp = qgetenv("TMPDIR");
    // A temporary folder below a plain file cannot be made.
    const QString blocker = m_dir.filePath("tmp-blocker");
    QFile file(blocker);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    qputenv("TMPDIR", QFile::encodeName(blocker));
    DialogAnswerer answerer;
    QSignalSpy records(User::instance(), &User::sErrorRecordResult);
    QTest::mouseClick(child<QPushButton>("exportBtn"), Qt::LeftButton);
    if (tmp.isEmpty())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", tmp);
    QVERIFY(!onProgressPage());
    QTRY_VERIFY(!answerer.texts.isEmpty());
    QVERIFY2(answerer.texts.join(' ').contains("[Error -1]"), qPrintable(answerer.texts.join('|')));
    QVERIFY(m_host->addFile->isEnabled());
    QVERIFY(!m_host->panel->bExported);
    QVERIFY(RunningState::instance()->addMarkRunning);
    QCOMPARE(QDir(m_dir.filePath("src")).entryList(QDir::Files), before);
    // The failure is recorded with the backend, which keeps it.
    QTRY_COMPARE_WITH_TIMEOUT(records.count(), 1, 30000);
    QVERIFY(records.first().at(1).toBool());
}

PAGE_TEST_MAIN(TestEditPropertyPage)
#include "tst_edit_property_page.moc"
