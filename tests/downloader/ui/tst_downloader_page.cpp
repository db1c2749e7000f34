// The downloader page and its batch and one-click dialogs, with the real
// pipeline, library and local services.
#include "uitestsupport.h"
#include "historyrows.h"
#include "services_fixture.h"
#include "usage_events.h"

#include "engine/downloaderconfig.h"
#include "engine/downloaderdatabase.h"
#include "engine/downloadersetting.h"
#include "engine/downloaderstoragepath.h"
#include "engine/teskmobileutil.h"
#include "ui/downloadedoperatewd.h"
#include "ui/downloadedwd.h"
#include "ui/downloaderwd.h"
#include "ui/downloadingoperatewd.h"
#include "ui/downloadingwd.h"
#include "ui/downloadtip.h"
#include "ui/downloadtipwithcheck.h"
#include "ui/parseurldialog.h"
#include "ui/parseurlwithoutformatdialog.h"
#include "ui/pastetips.h"
#include "ui/smartmodedialog.h"
#include "ui/smartmodewithoutformatdialog.h"

#include "translation/teskTranslatorManage.h"
#include "widgets/stdbutton.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTextEdit>

using namespace uitest;

// Each test builds its own page or dialog, but the settings, the database and the task list behind
// them are singletons shared by the whole run. init() resets only the tasks, the site mode and
// Smart Mode, so a test that depends on another stored choice has to write it first.
class TestDownloaderPage : public QObject
{
    Q_OBJECT
public:
    explicit TestDownloaderPage(ShellTestEnv &env) : m_env(env) {}

private:
    // Held by reference, so the environment has to outlive the test object.
    ShellTestEnv &m_env;
    // Created idle with the test object and started in initTestCase(); samplePage() needs its base
    // address, so it is of use only after that.
    ServicesFixture m_services;

    static void setMode(DownloaderSetting::DownloadUrlType type)
    {
        DownloaderSetting::Instance()->setSupportedDownloadUrlType(type);
    }
    // Looks for the dot by its colour, since it is found as a plain child widget of the button.
    // isHidden() reads the child's own flag, so a dot that was created but put away does not
    // count. A change of the colour in the button's code has to be followed here.
    static bool hasDot(QPushButton *button)
    {
        for (QWidget *child : button->findChildren<QWidget *>())
            if (!child->isHidden() && child->styleSheet().contains(QLatin1String("#FF5555")))
                return true;
        return false;
    }
    // Searches the whole widget tree below parent and gives null when no object has both this name
    // and this type. Most callers use the result directly, so renaming a widget in the UI crashes
    // the test instead of failing a check.
    template<typename T>
    static T *child(QWidget *parent, const char *name)
    {
        return parent->findChild<T *>(QLatin1String(name));
    }
    // The path carries the site's host name although the local service answers, which lets the
    // address pass as a TikTok link in single-site mode. Different numbers give different
    // addresses, so 99 and 11 do not collide as the same task.
    QString samplePage(int n) const
    {
        return m_services.baseUrl() + QStringLiteral("/www.tiktok.com/@demo/video/%1").arg(n);
    }

private slots:
    // The services must be up before any test asks for samplePage(). The storage folder is placed
    // below the test environment's path, and samplePageRunsThroughThePage() later checks that the
    // finished file lies there.
    void initTestCase()
    {
        QVERIFY2(m_services.start(), qPrintable(m_services.errorString()));
        new Teskmobileutil(this);
        DownloaderStoragePath::setStoragePath(m_env.path() + QStringLiteral("/Movies/"));
    }

    // Qt Test runs this before every test function and again before every data row. Tests that
    // need all sites or Smart Mode therefore switch them on themselves, and need not switch them
    // back.
    void init()
    {
        removeAllTasks();
        setMode(DownloaderSetting::SingleSite);
        DownloaderConfig::Instance()->setSmartMode(false);
    }

    // Covers the three outcomes of a one-click paste, with Smart Mode on so that no dialog comes
    // between the click and the result. The order matters: the bubble is closed before the next
    // paste, and the duplicate case comes last because it compares task counts.
    void oneClickPasteResults()
    {
        DownloaderConfig::Instance()->setSmartMode(true);
        DownloaderWd page;
        page.resize(1000, 640);
        page.show();
        page.initData();

        // 1: no address, the bubble under the paste button.
        QApplication::clipboard()->setText(QStringLiteral("just words"));
        QPushButton *paste = child<QPushButton>(&page, "pushbutton_pasteLink");
        QTest::mouseClick(paste, Qt::LeftButton);
        QVERIFY(page.pasteBubble() && page.pasteBubble()->isVisible());
        // The bubble hangs from the last pixel row of the button, moved 10 pixels left and up. For
        // a button at screen position (200, 100) and 40 high, that is (200, 139) less (10, 10), so
        // (190, 129).
        QCOMPARE(page.pasteBubble()->pos(), paste->mapToGlobal(QPoint(0, paste->height() - 1)) - QPoint(10, 10));
        page.pasteBubble()->close();

        // 3: added, the Downloading list and the queue toast.
        page.onSwitchToPage(4096);
        // The page was just sent to the Downloaded list, so a checked Downloading button further
        // down proves that the paste itself changed the list. The loopback address keeps the task
        // on this machine.
        const QString address = QStringLiteral("http://127.0.0.1:1/www.tiktok.com/@a/video/1");
        // The two leading blanks must not stop the paste, although the same blanks do suppress the
        // clipboard dot in clipboardDot().
        QApplication::clipboard()->setText(QStringLiteral("  ") + address);
        QTest::mouseClick(paste, Qt::LeftButton);
        QVERIFY(child<QPushButton>(&page, "mid_downloadingbtn")->isChecked());
        QVERIFY(page.queueToast() && page.queueToast()->isVisible());
        QCOMPARE(page.queueToast()->tipText(), QStringLiteral("Task added to download queue."));

        // 2: already downloading, the in-process toast; nothing added.
        insertTask(QStringLiteral("busy"), samplePage(99));
        // Counted after the busy task is inserted, so an equal count after the paste means that
        // the duplicate was refused.
        const int before = DownloaderDataManage::Instance()->getDownloadingItems().size();
        QApplication::clipboard()->setText(samplePage(99));
        QStringList toasts;
        // The toast texts are read straight after the click returns, with no wait in between. The
        // timer can only fire while the click is still processing events, so it samples every 50
        // ms what is on screen during that time.
        QTimer probe;
        connect(&probe, &QTimer::timeout, [&] { toasts << toastTexts(); });
        probe.start(50);
        QTest::mouseClick(paste, Qt::LeftButton);
        QVERIFY(toasts.contains(QStringLiteral("The video download from this link is in process. Please paste a new one.")));
        QCOMPARE(DownloaderDataManage::Instance()->getDownloadingItems().size(), before);
    }

    // The mode column holds the raw enum value, cast back in the test: 0 is all sites and 1 is the
    // single site. The last row shows that text without a link still opens the dialog, only with
    // an empty field.
    void pasteOpensTheDialogOfTheMode_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("prefilled");
        // The clipboard text starts with a blank and the expected text does not, so this row also
        // checks the trimming.
        QTest::newRow("single site, other site") << 1 << " https://example.org/v/1" << "ParseUrlWithoutFormatDialog"
                                                 << "https://example.org/v/1";
        QTest::newRow("all sites") << 0 << "https://example.org/v/1" << "ParseUrlDialog" << "https://example.org/v/1";
        QTest::newRow("no link") << 0 << "nothing" << "ParseUrlDialog" << "";
    }

    void pasteOpensTheDialogOfTheMode()
    {
        QFETCH(int, mode);
        QFETCH(QString, clipboard);
        QFETCH(QString, dialog);
        QFETCH(QString, prefilled);
        setMode(DownloaderSetting::DownloadUrlType(mode));
        DownloaderWd page;
        QApplication::clipboard()->setText(clipboard);
        QString opened;
        QString text;
        // Has to be registered before the paste, because the modal dialog blocks onPasteLink()
        // until it is closed. The handler copies what it needs while the dialog exists and then
        // rejects it, which lets the call return.
        onNextModal([&](QWidget *modal) {
            // The class name tells the two dialogs apart, since both have a text field of the same
            // name.
            opened = QString::fromLatin1(modal->metaObject()->className());
            text = modal->findChild<QTextEdit *>(QStringLiteral("textEdit_urls"))->toPlainText();
            static_cast<QDialog *>(modal)->reject();
        });
        page.onPasteLink();
        QCOMPARE(opened, dialog);
        QCOMPARE(text, prefilled);
        // A rejected dialog must add nothing, so no queue toast may have been created.
        QVERIFY(!page.queueToast());
    }

    // The dot is stricter than the paste: a link after leading blanks gives no dot, though pasting
    // it works. In single-site mode a link to another site gives none either.
    void clipboardDot_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("dot");
        QTest::newRow("all sites, link") << 0 << "https://example.org/a" << true;
        QTest::newRow("all sites, leading blanks") << 0 << "  https://example.org/a" << false;
        QTest::newRow("all sites, words") << 0 << "hello" << false;
        QTest::newRow("single site, tiktok") << 1 << "https://www.tiktok.com/@a/video/1" << true;
        QTest::newRow("single site, other site") << 1 << "https://example.org/a" << false;
        QTest::newRow("empty") << 1 << "" << false;
    }

    void clipboardDot()
    {
        QFETCH(int, mode);
        QFETCH(QString, text);
        QFETCH(bool, dot);
        setMode(DownloaderSetting::DownloadUrlType(mode));
        DownloaderWd page;
        page.show();
        // Puts a text without a link first, so that setting the row's text is a real change even
        // if the clipboard already held it.
        QApplication::clipboard()->setText(QStringLiteral("x"));
        QApplication::clipboard()->setText(text);
        // Lets the page react to the clipboard first. Without this, a row that expects no dot
        // could pass at once on the state from before the change.
        QCoreApplication::processEvents();
        QTRY_COMPARE(hasDot(child<QPushButton>(&page, "pushbutton_pasteLink")), dot);
    }

    // 4096 selects the Downloaded list and 128 the Downloading list. 0 selects neither and leaves
    // both buttons unchecked, so code must not assume that one of them is always checked. The page
    // is shown because isVisible() is false for children of a hidden window.
    void switchToPage()
    {
        DownloaderWd page;
        page.show();
        auto *downloading = child<QPushButton>(&page, "mid_downloadingbtn");
        auto *downloaded = child<QPushButton>(&page, "mid_downloadedbtn");
        page.onSwitchToPage(4096);
        QVERIFY(downloaded->isChecked() && !downloading->isChecked());
        QVERIFY(page.downloadedList()->isVisible() && !page.downloadingList()->isVisible());
        page.onSwitchToPage(128);
        QVERIFY(downloading->isChecked() && !downloaded->isChecked());
        QVERIFY(page.downloadingList()->isVisible() && !page.downloadedList()->isVisible());
        page.onSwitchToPage(0);
        QVERIFY(!downloading->isChecked() && !downloaded->isChecked());
        QVERIFY(!page.downloadingList()->isVisible() && !page.downloadedList()->isVisible());
    }

    // The click lands on a button that is already checked and stays so. Clearing the dot and the
    // search text therefore has to follow from the click, not from a change of the checked state.
    void checkedDownloadedButtonStillClears()
    {
        DownloaderWd page;
        page.show();
        auto *downloaded = child<StdButton>(&page, "mid_downloadedbtn");
        page.onSwitchToPage(4096);
        // Uses the colour hasDot() searches for; with another one the check after the click would
        // pass without proving anything.
        downloaded->showRedPoint(true, QStringLiteral("#FF5555"), QRect(19, 4, 8, 8));
        page.downloadedList()->setSearchText(QStringLiteral("abc"));
        QTest::mouseClick(downloaded, Qt::LeftButton);
        QVERIFY(downloaded->isChecked());
        QVERIFY(!hasDot(downloaded));
        QVERIFY(child<QLineEdit>(page.downloadedList(), "downloadedSearchEdit")->text().isEmpty());
    }

    // Calls the completion handler directly, so no download is needed. One click on the toast's
    // button must emit the signal once, bring up the Downloaded list and hide the toast. The toast
    // is read again afterwards, so it may be hidden but not deleted at once.
    void clickToCheckShowsDownloaded()
    {
        DownloaderWd page;
        page.show();
        QSignalSpy goTo(&page, &DownloaderWd::sGotoDownloaderPage);
        page.onOneTaskFinished();
        DownloadTipWithCheck *toast = page.completionToast();
        QVERIFY(toast && toast->isVisible());
        QCOMPARE(toast->tipText(), QStringLiteral("File download completed."));
        QTest::mouseClick(toast->findChild<QPushButton *>(QStringLiteral("downloadtips_checkBtn")), Qt::LeftButton);
        QCOMPARE(goTo.count(), 1);
        QVERIFY(child<QPushButton>(&page, "mid_downloadedbtn")->isChecked());
        QVERIFY(page.downloadedList()->isVisible());
        QVERIFY(toast->isHidden());
    }

    // The dialog is never shown, so isVisible() would be false throughout; isHidden() reads the
    // warning's own flag instead. An empty field is neutral: the button is disabled, but there is
    // no warning.
    void parseUrlDialogValidation()
    {
        setMode(DownloaderSetting::AllSupportedSites);
        ParseUrlDialog dialog;
        auto *edit = child<QTextEdit>(&dialog, "textEdit_urls");
        auto *download = child<QPushButton>(&dialog, "button_download");
        auto *warning = child<QWidget>(&dialog, "widget_invalidUrl");
        QVERIFY(!download->isEnabled());
        QVERIFY(warning->isHidden());
        // Blanks and line breaks alone count as input without a link, so the warning appears,
        // unlike for an empty field.
        edit->setPlainText(QStringLiteral("   \n  "));
        QVERIFY(!warning->isHidden());
        QVERIFY(!download->isEnabled());
        edit->setPlainText(QString());
        QVERIFY(warning->isHidden());
        // One usable address is enough: neither the junk line nor the repeated address disables
        // the button or raises the warning.
        dialog.setUrlText(QStringLiteral("  junk\nhttps://example.org/a\nhttps://example.org/a  "));
        QVERIFY(download->isEnabled());
        QVERIFY(warning->isHidden());
        QVERIFY(child<QLabel>(&dialog, "label_tipUrlDemo")->text().startsWith(QLatin1String("https://www.tiktok.com/@")));
    }

    // The second row stores values that match no entry, 1234 and 7, and both boxes must then fall
    // back to their best choice.
    void parseUrlDialogStoredChoices_data()
    {
        QTest::addColumn<int>("video");
        QTest::addColumn<int>("audio");
        QTest::addColumn<QString>("videoText");
        QTest::addColumn<QString>("audioText");
        QTest::newRow("stored") << 1080 << 192 << "1080p (HD)" << "Medium";
        QTest::newRow("unknown") << 1234 << 7 << "Best" << "Best Quality";
    }

    void parseUrlDialogStoredChoices()
    {
        QFETCH(int, video);
        QFETCH(int, audio);
        QFETCH(QString, videoText);
        QFETCH(QString, audioText);
        // Stored before the dialog is built, because nothing tells an already open dialog to read
        // them again here.
        DownloaderConfig::Instance()->setSettingsVideoDownloadQuality(video);
        DownloaderConfig::Instance()->setSettingsAudioDownloadQuality(audio);
        ParseUrlDialog dialog;
        QCOMPARE(child<QComboBox>(&dialog, "combobox_videoQuality")->currentText(), videoText);
        QCOMPARE(child<QComboBox>(&dialog, "combobox_audioQuality")->currentText(), audioText);
    }

    // The choices made in the dialog must reach both the new task and the stored settings, while
    // the video quality that audio does not use keeps its old value.
    void parseUrlDialogAudioDownload()
    {
        DownloaderConfig *config = DownloaderConfig::Instance();
        config->setSettingsMediaFormat(QStringLiteral("mp4"));
        config->setSettingsVideoDownloadQuality(720);
        ParseUrlDialog dialog;
        // Entry 1 is the audio format, stored as mp3 on download. Choosing it hides the video
        // quality box.
        child<QComboBox>(&dialog, "combobox_mediaFormat")->setCurrentIndex(1);
        QVERIFY(child<QComboBox>(&dialog, "combobox_videoQuality")->isHidden());
        auto *audio = child<QComboBox>(&dialog, "combobox_audioQuality");
        // findText() gives -1 for a missing entry, which would leave the box without a choice, so
        // the label has to match the English text exactly.
        audio->setCurrentIndex(audio->findText(QStringLiteral("Medium")));
        child<QCheckBox>(&dialog, "checkBox_subtitles")->setChecked(false);
        dialog.setUrlText(QStringLiteral("http://127.0.0.1:1/music/one"));
        QSignalSpy inserted(DownloaderDataManage::Instance(), &DownloaderDataManage::sInsertLibraryItem);
        QTest::mouseClick(child<QPushButton>(&dialog, "button_download"), Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(inserted.count(), 1);
        // The outer first() is the first emitted signal and the inner one its first argument, the
        // new item. Medium has become 192.
        QCOMPARE(inserted.first().first().value<LibraryItemPtr>()->quality, 192);
        QCOMPARE(config->getSettingsMediaFormat(), QStringLiteral("mp3"));
        // Still the 720 stored at the start, so an audio download does not overwrite the choice
        // for videos.
        QCOMPARE(config->getSettingsVideoDownloadQuality(), 720);
        QCOMPARE(config->getSettingsAudioDownloadQuality(), 192);
        QVERIFY(!config->isSettingsDownloadSubtitle());
    }

    // The message is itself modal, so its handler is registered before the click. Afterwards the
    // parse dialog must keep the typed address and must not be accepted, so the user can correct
    // the text.
    void parseUrlDialogAlreadyDownloading()
    {
        insertTask(QStringLiteral("busy"), QStringLiteral("http://127.0.0.1:1/busy"));
        ParseUrlDialog dialog;
        dialog.setUrlText(QStringLiteral("http://127.0.0.1:1/busy"));
        QString message;
        onNextModal([&](QWidget *modal) {
            for (QLabel *label : modal->findChildren<QLabel *>())
                message += label->text();
            static_cast<QDialog *>(modal)->accept();
        });
        QTest::mouseClick(child<QPushButton>(&dialog, "button_download"), Qt::LeftButton);
        QVERIFY2(message.contains(QStringLiteral("The video download from this link is in process.")), qPrintable(message));
        QCOMPARE(child<QTextEdit>(&dialog, "textEdit_urls")->toPlainText(), QStringLiteral("http://127.0.0.1:1/busy"));
        // A new QDialog already has the result Rejected, so this shows only that the click did not
        // accept it.
        QVERIFY(dialog.result() != QDialog::Accepted);
    }

    // Relies on the single-site mode set by init(). An address of another site alone leaves the
    // button disabled, but one matching address enables it for the text as a whole.
    void singleSiteTwinHandsOverEverything()
    {
        ParseUrlWithoutFormatDialog dialog;
        auto *download = child<QPushButton>(&dialog, "button_download");
        dialog.setUrlText(QStringLiteral("https://example.org/a"));
        QVERIFY(!download->isEnabled());
        const QString text = QStringLiteral("https://example.org/a\nhttp://127.0.0.1:1/www.tiktok.com/@b/video/2");
        dialog.setUrlText(QStringLiteral("  ") + text + QStringLiteral("\n"));
        QVERIFY(download->isEnabled());
        QSignalSpy inserted(DownloaderDataManage::Instance(), &DownloaderDataManage::sInsertLibraryItem);
        QTest::mouseClick(download, Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // Both addresses become tasks: the twin hands over the whole text.
        QCOMPARE(inserted.count(), 2);
        const LibraryItemPtr item = inserted.first().first().value<LibraryItemPtr>();
        // This dialog is given no format or quality by the test, so the item carries the values it
        // uses by itself.
        QCOMPARE(item->quality, 8640);
        QCOMPARE(item->format, QStringLiteral("mp4"));
    }

    // Three dialogs are opened in turn, each in its own scope, so that one is gone before the next
    // reads what it stored. They cover defaults with a first save, switching off, and clearing the
    // subtitle language.
    void smartModeDialogFreshAndStored()
    {
        // Empty values stand for settings never made, so the first dialog has to show its defaults
        // whatever earlier tests stored.
        DownloaderDataBase::Instance()->setConfig(QStringLiteral("smart_mode_video_quality"), QString());
        DownloaderDataBase::Instance()->setConfig(QStringLiteral("smart_mode_audio_quality"), QString());
        DownloaderDataBase::Instance()->setConfig(QStringLiteral("smart_mode_media_format"), QString());
        DownloaderDataBase::Instance()->setConfig(QStringLiteral("smart_mode_subtitle_language"), QString());
        {
            SmartModeDialog dialog;
            QVERIFY(!child<QCheckBox>(&dialog, "checkBox_enableSmartMode")->isChecked());
            QCOMPARE(child<QComboBox>(&dialog, "combobox_mediaFormat")->currentText(), QStringLiteral("MP4 · Video"));
            QCOMPARE(child<QComboBox>(&dialog, "combobox_videoQuality")->currentText(), QStringLiteral("1080p (HD)"));
            QCOMPARE(child<QComboBox>(&dialog, "combobox_audioQuality")->currentText(), QStringLiteral("Best Quality"));
            QCOMPARE(child<QComboBox>(&dialog, "combobox_subtitles")->currentText(), QStringLiteral("None"));
            QVERIFY(!child<QWidget>(&dialog, "widget_options")->isEnabled());
            child<QCheckBox>(&dialog, "checkBox_enableSmartMode")->setChecked(true);
            QVERIFY(child<QWidget>(&dialog, "widget_options")->isEnabled());
            auto *subtitles = child<QComboBox>(&dialog, "combobox_subtitles");
            // Found by the language code kept as item data rather than by the shown name; the same
            // code is what ends up in the settings.
            subtitles->setCurrentIndex(subtitles->findData(QStringLiteral("de")));
            child<QComboBox>(&dialog, "combobox_mediaFormat")->setCurrentIndex(1);
            QVERIFY(child<QComboBox>(&dialog, "combobox_videoQuality")->isHidden());
            QTest::mouseClick(child<QPushButton>(&dialog, "btnYes"), Qt::LeftButton);
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
        }
        DownloaderConfig *config = DownloaderConfig::Instance();
        QVERIFY(config->isSmartMode());
        QCOMPARE(config->getSmartModeMediaFormat(), QStringLiteral("mp3"));
        QCOMPARE(config->getSmartModeSubtitleLanguage(), QStringLiteral("de"));
        // 1080 is the default the box showed before it was hidden, so choosing audio does not lose
        // the video quality.
        QCOMPARE(config->getSmartModeVideoQuality(), 1080);
        {
            // Unchecked OK stores only the switch; the choices stay.
            SmartModeDialog dialog;
            child<QCheckBox>(&dialog, "checkBox_enableSmartMode")->setChecked(false);
            QTest::mouseClick(child<QPushButton>(&dialog, "btnYes"), Qt::LeftButton);
        }
        QVERIFY(!config->isSmartMode());
        QCOMPARE(config->getSmartModeSubtitleLanguage(), QStringLiteral("de"));
        {
            SmartModeDialog dialog;
            child<QCheckBox>(&dialog, "checkBox_enableSmartMode")->setChecked(true);
            // The first entry stands for no subtitles and is stored as an empty language, which
            // replaces the earlier "de".
            child<QComboBox>(&dialog, "combobox_subtitles")->setCurrentIndex(0);
            QTest::mouseClick(child<QPushButton>(&dialog, "btnYes"), Qt::LeftButton);
        }
        QCOMPARE(config->getSmartModeSubtitleLanguage(), QString());
    }

    // Two moments are counted separately: opening the dialog with the mode already on, and
    // confirming it with the mode off. Each must give exactly one event.
    void twinSendsOneEventWhenOpenedWithTheModeOn()
    {
        UsageEvents events(m_services);
        events.enable();
        // The result is dropped, so that events from before this point do not enter the counts
        // below.
        events.take();
        DownloaderConfig::Instance()->setSmartMode(true);
        {
            SmartModeWithoutFormatDialog dialog;
            QCOMPARE(events.take().count(QStringLiteral("tiktok_smart_mode")), 1);
            child<QCheckBox>(&dialog, "checkBox_enableSmartMode")->setChecked(false);
            QTest::mouseClick(child<QPushButton>(&dialog, "btnOk"), Qt::LeftButton);
        }
        QVERIFY(!DownloaderConfig::Instance()->isSmartMode());
        QCOMPARE(events.take().count(QStringLiteral("tiktok_smart_mode")), 1);
    }

    // One row per interface language, named by its code so that a failure shows which translation
    // does not fit.
    void twinShowsItsWholeMessage_data()
    {
        QTest::addColumn<QString>("code");
        for (const char *code : {"en", "de", "es", "fr", "it", "ja", "ko", "nl", "pl", "pt", "sv", "zh_CN", "zh_TW"})
            QTest::newRow(code) << QString::fromLatin1(code);
    }

    // Two or three lines in some languages: none of them cut off.
    void twinShowsItsWholeMessage()
    {
        QFETCH(QString, code);
        TeskTranslatorManage::Instance()->changeLanguage(code);
        SmartModeWithoutFormatDialog dialog;
        // Switched back before the first check, because a failing check leaves the function at
        // once and would otherwise pass the language on to later tests. The dialog has to keep the
        // texts it was built with, or the comparison with the English message fails.
        TeskTranslatorManage::Instance()->changeLanguage(QStringLiteral("en"));
        dialog.show();
        // The label's size is measured below, so the window must be on screen and laid out first.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto *message = child<QLabel>(&dialog, "label_2");
        if (code != QLatin1String("en"))
            QVERIFY(message->text() != QLatin1String("Smart Mode allows you to download videos with one click."));
        QCOMPARE(dialog.width(), 420);
        QVERIFY(dialog.height() >= 192);
        // heightForWidth() is the height the wrapped text needs at the label's present width. If
        // three lines need 48 pixels and the label got 32, the last line is cut off and the test
        // fails with both numbers.
        QVERIFY2(message->height() >= message->heightForWidth(message->width()),
                 qPrintable(QStringLiteral("%1 px shown of %2").arg(message->height()).arg(
                     message->heightForWidth(message->width()))));
        // A button narrower than its size hint would cut off a longer translated label.
        for (const char *button : {"btnCancel", "btnOk"}) {
            auto *push = child<QPushButton>(&dialog, button);
            QVERIFY2(push->width() >= push->sizeHint().width(), button);
        }
    }

    // Going to the page while the history is still read: the newest row gets
    // the focus once it is listed.
    void firstRowFocusedOnceListed()
    {
        removeAllTasks();
        QVERIFY(insertHistory(300, m_env.path() + QStringLiteral("/away/")));
        DownloaderWd page;
        page.show();
        // Called while the table may still be empty, so the page has to remember the request and
        // carry it out once the rows arrive.
        page.focusFirstDownloadedItem();
        QListWidget *table = page.downloadedList()->downloadedTable();
        QTRY_COMPARE(table->count(), 300);
        QTRY_COMPARE(table->currentRow(), 0);
        // The history is taken out again because the following test waits for exactly one
        // downloaded row.
        QVERIFY(removeHistory());
    }

    // Takes one address from the clipboard to a file on disk, with Smart Mode on so that no dialog
    // stops it.
    void samplePageRunsThroughThePage()
    {
        DownloaderConfig::Instance()->setSmartMode(true);
        DownloaderWd page;
        page.resize(1000, 640);
        page.show();
        page.initData();
        QApplication::clipboard()->setText(samplePage(11));
        QTest::mouseClick(child<QPushButton>(&page, "pushbutton_pasteLink"), Qt::LeftButton);
        // The waits follow the task: it appears under Downloading, then a row appears under
        // Downloaded, then the first list is empty. Each may take up to a minute because a real
        // download is running.
        QTRY_COMPARE_WITH_TIMEOUT(page.downloadingList()->itemCount(), 1, 60000);
        QTRY_COMPARE_WITH_TIMEOUT(page.downloadedList()->rows().size(), 1, 60000);
        QTRY_COMPARE_WITH_TIMEOUT(page.downloadingList()->itemCount(), 0, 60000);
        QVERIFY(page.completionToast() && page.completionToast()->isVisible());
        const LibraryItemPtr done = DownloaderDataManage::Instance()->getDownloadedItems().first();
        QVERIFY(QFile::exists(done->downloaded_path));
        QVERIFY(done->downloaded_path.startsWith(DownloaderStoragePath::getStoragePath()));
        // The first file of its name gets no number, nor does its subtitle.
        QVERIFY2(!QFileInfo(done->downloaded_path).fileName().contains(QLatin1Char('(')), qPrintable(done->downloaded_path));
        // Lists every file directly in the storage folder, so a numbered subtitle is caught as
        // well as a numbered video.
        const QStringList stored = QDir(DownloaderStoragePath::getStoragePath()).entryList(QDir::Files);
        QVERIFY2(stored.filter(QStringLiteral("(")).isEmpty(), qPrintable(stored.join(QLatin1Char('|'))));
        // The Downloaded list was not opened during the run, so its button must still show the dot
        // for the new file.
        QVERIFY(hasDot(child<QPushButton>(&page, "mid_downloadedbtn")));
    }
};

// The class has no default constructor, so a plain QTEST_MAIN could not create it. The moc file is
// included below because the Q_OBJECT class is defined in this source file and not in a header.
DOWNLOADER_UI_TEST_MAIN(TestDownloaderPage)
#include "tst_downloader_page.moc"
