/*
 * Tests the image and video export settings dialogs together with the settings stored behind them.
 * A test usually writes settings through the singletons, builds a dialog, acts on its buttons or
 * combo box, and then compares both the shown folder and the raw database value. Settings outlive
 * a test, so init() blanks them before every run, and values must be written before the dialog
 * that reads them is built. Folder choosing is answered by a stub, while desktop opening and
 * toasts are caught by recorder objects that work for as long as they are in scope.
 */
#include "kittestenv.h"

#include "../core/url_recorder.h"
#include "../support/file_dialog_pick.h"

#include "shell/settings/database.h"
#include "shell/widgets/folderpicker.h"
#include "shell/settings/imagesetting.h"
#include "shell/widgets/imagesettingdialog.h"
#include "shell/settings/storagepath.h"
#include "shell/widgets/video_setting_dialog.h"
#include "shell/settings/videosetting.h"

#include "widgets/stdcombobox.h"
#include "widgets/stdwidget.h"

#include <utils.h>

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <memory>

namespace {

// Stands in for the system folder dialog: answers with `answer` and
// remembers how it was asked.
struct PickerStub
{
    // The installed function captures this, so the stub must stay at one address and live through
    // every click that may open the picker.
    explicit PickerStub(QString reply) : answer(std::move(reply))
    {
        set_folder_picker([this](QWidget*, const QString& t, const QString& start) {
            ++calls;
            title = t;
            startFolder = start;
            return answer;
        });
    }
    // An empty function replaces the lambda before the stub's memory goes away; otherwise a later
    // picker call would use a dangling pointer.
    ~PickerStub() { set_folder_picker(FolderPicker()); }

    QString answer;
    QString title;
    QString startFolder;
    int calls = 0;
};

// Reads the label as it stands, for texts that are not folders, such as "Source File".
QString pathText(QWidget* dialog)
{
    return dialog->findChild<QLabel*>(QStringLiteral("pathLabel"))->text();
}

// The folder the dialog shows; the label holds it elided to 300 px.
QString shownFolder(QWidget* dialog)
{
    QString folder;
    if (auto* image = qobject_cast<ImageSettingDialog*>(dialog))
        folder = image->shownFolder();
    else if (auto* video = qobject_cast<video_setting_dialog*>(dialog))
        folder = video->shownFolder();
    // The full path comes from the dialog and the label is checked against it. On a mismatch a
    // marker text is returned instead of a folder, so the caller's QCOMPARE fails and prints what
    // the label really holds.
    auto* label = dialog->findChild<QLabel*>(QStringLiteral("pathLabel"));
    if (label->text() != format_elide_text(QDir::toNativeSeparators(folder), label->font(), 300))
        return QStringLiteral("<label shows %1>").arg(label->text());
    return folder;
}

QAbstractButton* button(QWidget* dialog, const char* name)
{
    return dialog->findChild<QAbstractButton*>(QLatin1String(name));
}

stdComboBox* formatCombo(QWidget* dialog)
{
    return dialog->findChild<stdComboBox*>(QStringLiteral("fileFormatCombo"));
}

} // namespace

class TestSettingsDialogs : public QObject
{
    Q_OBJECT
public:
    explicit TestSettingsDialogs(ShellTestEnv& env) : m_env(env) {}

private:
    ShellTestEnv& m_env;
    DataBase* db() { return DataBase::instance(); }
    // Returns the path without a final "/". The custom locations read back from the settings carry
    // one, which is why many expectations add it.
    QString newFolder(const QString& name)
    {
        const QString folder = m_env.path() + QLatin1Char('/') + name;
        QDir().mkpath(folder);
        return folder;
    }

private slots:
    void init();

    void imageFormatList_data();
    void imageFormatList();
    void imageFormatChoiceIsStored();
    void imageShownFolder_data();
    void imageShownFolder();
    void imageChangeFolder_data();
    void imageChangeFolder();
    void openShowsFolderOrToast_data();
    void openShowsFolderOrToast();

    void videoFormat();
    void videoShownFolder_data();
    void videoShownFolder();
    void videoChoicesSwitchLocationType();
    void videoChangeFolder_data();
    void videoChangeFolder();
    void changeOpensInAnExistingFolder_data();
    void changeOpensInAnExistingFolder();
};

// QtTest calls init() before each test function and again before each data row. The settings are
// blanked, not removed, so an untouched key reads as an empty string.
void TestSettingsDialogs::init()
{
    for (const char* key : {"image_setting_location", "image_setting_format_type", "image_setting_location_type",
                            "add_video_setting_location", "video_setting_location", "video_setting_format_type",
                            "video_setting_location_type"})
        db()->setValue(QLatin1String(key), QString());
}

void TestSettingsDialogs::imageFormatList_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("shown");
    // -1 means that the test stores nothing, leaving the blank from init() in place.
    QTest::newRow("absent") << -1 << "PNG (Bigger file size, transparency is saved)";
    QTest::newRow("BMP") << 3 << "BMP (Transparency is not saved)";
    QTest::newRow("TIFF") << 4 << "TIFF (Suitable for HD pictures, transparency is saved)";
    // 9 lies outside the five entries. The list falls back to PNG, but the stored 9 must survive,
    // as the last check of the test shows.
    QTest::newRow("unknown") << 9 << "PNG (Bigger file size, transparency is saved)";
}

void TestSettingsDialogs::imageFormatList()
{
    QFETCH(int, stored);
    QFETCH(QString, shown);
    // Stored before the dialog exists, because the list takes its selection from the setting while
    // it is being built.
    if (stored >= 0)
        ImageSetting::instance()->setFormatType(stored);
    ImageSettingDialog dialog;
    QCOMPARE(formatCombo(&dialog)->count(), 5);
    QCOMPARE(formatCombo(&dialog)->currentText(), shown);
    // Rebuilding the list stores nothing.
    dialog.initFormatList(QSize(640, 480));
    QCOMPARE(formatCombo(&dialog)->currentText(), shown);
    // Filling a combo box can change its current index, and a change of index is what stores a
    // choice. This catches a rebuild that writes the fallback back: the "absent" row must still
    // read empty and the "unknown" row "9".
    QCOMPARE(db()->getValue(QStringLiteral("image_setting_format_type")), stored >= 0 ? QString::number(stored) : QString());
}

void TestSettingsDialogs::imageFormatChoiceIsStored()
{
    ImageSettingDialog dialog;
    // The index is set by code, not by a mouse click, and must still reach the database as the
    // text "2".
    formatCombo(&dialog)->setCurrentIndex(2);
    QCOMPARE(db()->getValue(QStringLiteral("image_setting_format_type")), QStringLiteral("2"));
    QCOMPARE(ImageSetting::instance()->getFormatType(), 2);
    QVERIFY(dialog.windowFlags() & Qt::FramelessWindowHint);
}

void TestSettingsDialogs::imageShownFolder_data()
{
    QTest::addColumn<int>("locationType");
    QTest::addColumn<bool>("withSource");
    QTest::addColumn<QString>("expected"); // "source", "custom" or a literal text
    // Without an image there is no source folder to name, so a fixed text stands in the label.
    QTest::newRow("no image, source type") << 0 << false << "Source File";
    QTest::newRow("image, source type") << 0 << true << "source";
    QTest::newRow("image, custom type") << 1 << true << "custom";
    QTest::newRow("no image, custom type") << 1 << false << "custom";
}

void TestSettingsDialogs::imageShownFolder()
{
    QFETCH(int, locationType);
    QFETCH(bool, withSource);
    QFETCH(QString, expected);
    const QString source = newFolder(QStringLiteral("photos"));
    const QString custom = newFolder(QStringLiteral("exports"));
    ImageSetting::instance()->setLocation(custom);
    ImageSetting::instance()->setLocationType(locationType);

    ImageSettingDialog dialog;
    dialog.setSourcePath(withSource ? source : QString());
    if (expected == QLatin1String("source")) {
        // The source folder is shown as it was passed in, whereas the custom one below has gained
        // a final "/".
        QCOMPARE(shownFolder(&dialog), source);
    } else if (expected == QLatin1String("custom")) {
        QCOMPARE(shownFolder(&dialog), custom + QLatin1Char('/'));
    } else {
        // The label is read directly here: shownFolder() compares it with a path, and this text is
        // none.
        QCOMPARE(pathText(&dialog), expected);
        QVERIFY(dialog.sourceFolder().isEmpty());
    }
}

void TestSettingsDialogs::imageChangeFolder_data()
{
    QTest::addColumn<QString>("answer"); // "same", "other" or "" (cancelled)
    QTest::addColumn<int>("typeAfter");
    QTest::addColumn<QString>("shownAfter");
    // Choosing the folder that is already shown keeps location type 0, so the dialog goes on
    // following the source.
    QTest::newRow("the shown folder again") << "same" << 0 << "source";
    QTest::newRow("another folder") << "other" << 1 << "other";
    QTest::newRow("cancelled") << "" << 0 << "source";
}

void TestSettingsDialogs::imageChangeFolder()
{
    QFETCH(QString, answer);
    QFETCH(int, typeAfter);
    QFETCH(QString, shownAfter);
    const QString source = newFolder(QStringLiteral("photos"));
    const QString other = newFolder(QStringLiteral("elsewhere"));
    const QString before = newFolder(QStringLiteral("before"));
    // The location type stays blank, which acts as 0: the dialog shows the source folder although
    // a custom one is stored.
    ImageSetting::instance()->setLocation(before);

    ImageSettingDialog dialog;
    dialog.setSourcePath(source);
    // The picker answers without the final "/": still the same folder.
    PickerStub picker(answer == QLatin1String("same") ? source : answer == QLatin1String("other") ? other : QString());
    button(&dialog, "changeBtn")->click();

    QCOMPARE(picker.calls, 1);
    QCOMPARE(picker.title, QStringLiteral("Change file location"));
    // The picker starts in the stored custom folder, not in the source folder that the dialog
    // shows at that moment.
    QCOMPARE(picker.startFolder, before + QLatin1Char('/'));
    QCOMPARE(ImageSetting::instance()->getLocationType(), typeAfter);
    const QString stored = db()->getValue(QStringLiteral("image_setting_location"));
    // A cancelled picker leaves the location alone. Any other answer is stored, even "same": there
    // the location becomes the source folder plus "/", while the type stays 0.
    if (answer.isEmpty())
        QCOMPARE(stored, before + QLatin1Char('/'));
    else
        QCOMPARE(stored, picker.answer + QLatin1Char('/'));
    if (shownAfter == QLatin1String("source"))
        QCOMPARE(shownFolder(&dialog), source);
    else
        QCOMPARE(shownFolder(&dialog), other + QLatin1Char('/'));
}

void TestSettingsDialogs::openShowsFolderOrToast_data()
{
    QTest::addColumn<bool>("video");
    QTest::newRow("image dialog") << false;
    QTest::newRow("video dialog") << true;
}

void TestSettingsDialogs::openShowsFolderOrToast()
{
    QFETCH(bool, video);
    const QString source = newFolder(QStringLiteral("open me"));
    // Owns the dialog, so it is deleted even when a failed check returns early. setSourcePath() is
    // called through the concrete type first, as QWidget has no such method.
    QScopedPointer<QWidget> dialog;
    if (video) {
        auto* d = new video_setting_dialog;
        d->setSourcePath(source);
        dialog.reset(d);
    } else {
        auto* d = new ImageSettingDialog;
        d->setSourcePath(source);
        dialog.reset(d);
    }
    dialog->show();
    ToastCloser toasts;
    {
        // Nothing on the desktop opens folders: the folder to open by hand is named.
        button(dialog.data(), "openBtn")->click();
        // The message may come after click() has returned, so the comparison is retried for a
        // while instead of being made once.
        QTRY_COMPARE(toasts.texts, QStringList{QStringLiteral("No file manager could be started. Please open the "
                                                          "folder %1 by hand.")
                                               .arg(QDir::toNativeSeparators(source))});
        // Emptied so that the later checks see only toasts from the later clicks.
        toasts.texts.clear();
    }
    // Created only now on purpose: the click above needs a desktop that opens nothing, and from
    // here on the recorder receives the URLs.
    UrlRecorder desktop;
    button(dialog.data(), "openBtn")->click();
    QCOMPARE(desktop.urls, QList<QUrl>{QUrl::fromLocalFile(source)});
    QVERIFY(toasts.texts.isEmpty());

    // Deleted meanwhile: a toast, and nothing is opened.
    QVERIFY(QDir(source).removeRecursively());
    button(dialog.data(), "openBtn")->click();
    // The count is still 1 from the click before the folder was removed, so the second click sent
    // nothing to the desktop.
    QCOMPARE(desktop.urls.size(), 1);
    QCOMPARE(toasts.texts, QStringList{QStringLiteral("The specified path does not exist.")});
}

void TestSettingsDialogs::videoFormat()
{
    // Set before construction so that the dialog starts on MOV. The change to index 0 below is
    // then a real change and gets stored.
    VideoSetting::instance()->setFormatType(1);
    video_setting_dialog dialog;
    QCOMPARE(formatCombo(&dialog)->count(), 2);
    QCOMPARE(formatCombo(&dialog)->currentText(), QStringLiteral("MOV (Best for Apple devices)"));
    formatCombo(&dialog)->setCurrentIndex(0);
    QCOMPARE(formatCombo(&dialog)->currentText(), QStringLiteral("MP4 (High-definition video)"));
    QCOMPARE(db()->getValue(QStringLiteral("video_setting_format_type")), QStringLiteral("0"));
}

void TestSettingsDialogs::videoShownFolder_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("locationType");
    QTest::addColumn<QString>("expected");
    // Kind 1 uses the add-watermark location and kind 2 the plain video location, while both share
    // one location type. Type 0 shows the source folder for either kind.
    QTest::newRow("add-watermark, custom") << 1 << 1 << "add";
    QTest::newRow("add-watermark, source") << 1 << 0 << "source";
    QTest::newRow("eraser, custom") << 2 << 1 << "erase";
    QTest::newRow("eraser, source") << 2 << 0 << "source";
}

void TestSettingsDialogs::videoShownFolder()
{
    QFETCH(int, kind);
    QFETCH(int, locationType);
    QFETCH(QString, expected);
    const QString source = newFolder(QStringLiteral("clips"));
    const QString add = newFolder(QStringLiteral("with marks"));
    const QString erase = newFolder(QStringLiteral("without marks"));
    // The two locations differ, so a dialog that read the wrong one for its kind would show the
    // wrong folder.
    VideoSetting::instance()->setAddVideoLocation(add);
    VideoSetting::instance()->setLocation(erase);
    VideoSetting::instance()->setLocationType(locationType);

    video_setting_dialog dialog;
    dialog.setSettingType(kind);
    dialog.setSourcePath(source);
    // isVisible() is false for every child of a hidden window, so the "changeBtn" check means
    // something only after show().
    dialog.show();
    const QString shown = expected == QLatin1String("add") ? add + QLatin1Char('/')
                          : expected == QLatin1String("erase") ? erase + QLatin1Char('/')
                                                                : source;
    QCOMPARE(shownFolder(&dialog), shown);
    // The folder can be changed only while the custom location is in use; with the source folder
    // the button is hidden.
    QCOMPARE(button(&dialog, "changeBtn")->isVisible(), locationType == 1);
    QCOMPARE(button(&dialog, "customIconBtn")->isChecked(), locationType == 1);
    QCOMPARE(button(&dialog, "sourceIconBtn")->isChecked(), locationType != 1);
}

void TestSettingsDialogs::videoChoicesSwitchLocationType()
{
    const QString source = newFolder(QStringLiteral("clips"));
    const QString add = newFolder(QStringLiteral("with marks"));
    VideoSetting::instance()->setAddVideoLocation(add);
    video_setting_dialog dialog;
    dialog.setSettingType(1);
    dialog.setSourcePath(source);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    // A click anywhere on the "Custom" choice checks it.
    QWidget* custom = dialog.findChild<StdWidget*>(QStringLiteral("customBtn"));
    // The click lands 3 px inside the right edge at half height, away from the icon button, to
    // show that the surrounding widget passes it on.
    QTest::mouseClick(custom, Qt::LeftButton, Qt::NoModifier, QPoint(custom->width() - 3, custom->height() / 2));
    QVERIFY(button(&dialog, "customIconBtn")->isChecked());
    QCOMPARE(db()->getValue(QStringLiteral("video_setting_location_type")), QStringLiteral("1"));
    QCOMPARE(shownFolder(&dialog), add + QLatin1Char('/'));
    QVERIFY(button(&dialog, "changeBtn")->isVisible());

    // Going back to the source hides the change button again and stores "0". The custom folder
    // itself is not asked for again.
    button(&dialog, "sourceIconBtn")->click();
    QVERIFY(!button(&dialog, "customIconBtn")->isChecked());
    QCOMPARE(db()->getValue(QStringLiteral("video_setting_location_type")), QStringLiteral("0"));
    QCOMPARE(shownFolder(&dialog), source);
    QVERIFY(!button(&dialog, "changeBtn")->isVisible());
}

void TestSettingsDialogs::videoChangeFolder_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("cancel");
    QTest::newRow("add-watermark") << 1 << "add_video_setting_location" << false;
    QTest::newRow("eraser") << 2 << "video_setting_location" << false;
    QTest::newRow("eraser, cancelled") << 2 << "video_setting_location" << true;
}

void TestSettingsDialogs::videoChangeFolder()
{
    QFETCH(int, kind);
    QFETCH(QString, key);
    QFETCH(bool, cancel);
    const QString before = newFolder(QStringLiteral("before"));
    const QString chosen = newFolder(QStringLiteral("chosen"));
    VideoSetting::instance()->setAddVideoLocation(before);
    VideoSetting::instance()->setLocation(before);
    // Type 1 makes the dialog show the custom folder, so the choice can be checked on the label as
    // well as in the database.
    VideoSetting::instance()->setLocationType(1);
    video_setting_dialog dialog;
    dialog.setSettingType(kind);
    dialog.setSourcePath(QString());

    PickerStub picker(cancel ? QString() : chosen);
    button(&dialog, "changeBtn")->click();
    QCOMPARE(picker.title, QStringLiteral("Change file location"));
    QCOMPARE(picker.startFolder, before + QLatin1Char('/'));
    // A cancelled picker answers with an empty string, and then the folder from before must be
    // both stored and shown.
    const QString expected = (cancel ? before : chosen) + QLatin1Char('/');
    QCOMPARE(db()->getValue(key), expected);
    QCOMPARE(shownFolder(&dialog), expected);
    // The other tool's folder is untouched.
    const QString otherKey = kind == 1 ? QStringLiteral("video_setting_location") : QStringLiteral("add_video_setting_location");
    // Both locations started as the same folder, so a write to the wrong key would show up here.
    QCOMPARE(db()->getValue(otherKey), before + QLatin1Char('/'));
}

void TestSettingsDialogs::changeOpensInAnExistingFolder_data()
{
    // Borrows the other table because both tests need the same single "video" column with one row
    // per dialog.
    openShowsFolderOrToast_data();
}

void TestSettingsDialogs::changeOpensInAnExistingFolder()
{
    QFETCH(bool, video);
    // A new home: nothing chosen yet, and no Pictures or Videos folder.
    const QString fallback = video ? StoragePath::instance()->moviesPath() : StoragePath::instance()->picturesPath();
    // Guards the removal on the next line: the fallback folder must lie inside the test's own
    // directory before it may be deleted recursively.
    QVERIFY(fallback.startsWith(m_env.path()));
    // A folder that is already absent is fine; one that exists must really be gone before the test
    // goes on.
    QVERIFY(!QFileInfo::exists(fallback) || QDir(fallback).removeRecursively());
    // The video dialog hides its change button for the source location, so the custom type is set
    // before it is built.
    VideoSetting::instance()->setLocationType(1);
    std::unique_ptr<QDialog> dialog;
    if (video)
        dialog = std::make_unique<video_setting_dialog>();
    else
        dialog = std::make_unique<ImageSettingDialog>();
    dialog->show();
    // The real chooser is wanted here, so no PickerStub is installed.
    const ChooserView chooser = chooser_opened_by(button(dialog.get(), "changeBtn"));
    // Checked first, since the folder and typed text mean nothing if no chooser came up.
    QVERIFY(chooser.opened);
    // Where the folder would be, nothing typed for the user to clear.
    QCOMPARE(chooser.folder, QFileInfo(fallback).absolutePath());
    QCOMPARE(chooser.typed, QString());
    // Opening the chooser must not create the missing folder as a side effect.
    QVERIFY(!QFileInfo::exists(fallback));
}

KIT_TEST_MAIN(TestSettingsDialogs)
#include "tst_settings_dialogs.moc"
