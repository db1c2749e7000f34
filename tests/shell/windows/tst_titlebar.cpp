/*
 * Drives real TitleBar objects through their option menu and buttons, then checks the stored
 * language file, the translated texts, the addresses opened, the toasts and the dialogs. Most of
 * what is checked is shared by the whole process: the stored choice in Config, the translators,
 * the URL handlers and the upgrade parameters. Qt Test runs the slots in the order they are
 * declared, so a test that depends on a language sets it first, while the first test needs the
 * store still empty. Menu entries are found by their data or position where texts are translated,
 * and by text only once English has been chosen.
 */
#include "windowtestenv.h"

#include "dialog_watch.h"
#include "services_fixture.h"
#include "toast_watcher.h"

#include "shell/settings/config.h"
#include "shell/settings/languages.h"
#include "shell/settings/product.h"
#include "shell/startup/programtranslator.h"
#include "shell/windows/titlebar.h"
#include "upgrade/stdupgrademgr.h"

#include <QAction>
#include <QDialog>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QTimer>
#include <QTranslator>
#include <QtTest>
#include <memory>

// Takes the pages the title bar opens in place of a browser.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    // Kept in order of arrival and compared as a whole list, so a page opened twice fails as
    // surely as one never opened.
    QList<QUrl> opened;
public slots:
    // QDesktopServices calls this by its name, given as a string, so it must stay a slot taking
    // one QUrl; a rename would still compile.
    void open(const QUrl &url) { opened << url; }
};

// The title bar's language handling: the stored choice, the switch from the
// option menu, and what a switch changes on screen and in the libraries.
class TestTitleBar : public QObject
{
    Q_OBJECT
public:
    explicit TestTitleBar(ShellTestEnv &) {}

private:
    // The button must exist under this object name, since the lookup result is used directly.
    static QString loginText(TitleBar *bar)
    {
        return bar->findChild<QPushButton *>(QStringLiteral("loginBtn"))->text();
    }

    // Opens the option menu and returns its language actions.
    static QList<QAction *> openLanguageMenu(TitleBar *bar)
    {
        // Called directly instead of through a click; the call has to return with the menu still
        // open, because the search below accepts only a visible one.
        bar->onOptionBtnClicked();
        QMenu *menu = nullptr;
        // A closed menu may still be a child of the bar under the same name, so visibility tells
        // the current one apart.
        for (QMenu *candidate : bar->findChildren<QMenu *>(QStringLiteral("option_menu"))) {
            if (candidate->isVisible())
                menu = candidate;
        }
        if (!menu)
            return {};
        // The language submenu hangs on the first entry; it is taken by position because its title
        // changes with the language.
        QMenu *languages = menu->actions().first()->menu();
        QList<QAction *> actions;
        for (QAction *action : languages->actions()) {
            if (!action->isSeparator())
                actions.append(action);
        }
        return actions;
    }

    // What Qt's own file chooser shows: the "Look in" label, the accept and
    // the cancel button.
    static QStringList fileDialogTexts()
    {
        // Built anew on each call, so its texts come from the translators installed at that
        // moment.
        QFileDialog dialog(nullptr, QString(), QDir::tempPath());
        // A native chooser has no Qt child widgets, and the label and buttons could not be read
        // from it.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        auto *buttons = dialog.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
        auto *lookIn = dialog.findChild<QLabel *>(QStringLiteral("lookInLabel"));
        // An empty list matches no expected row, so a missing widget shows up as a failed
        // comparison in the caller.
        if (!buttons || !lookIn)
            return {};
        QStringList texts{lookIn->text()};
        for (QAbstractButton *button : buttons->buttons())
            texts.append(button->text());
        return texts;
    }

    // Looks at visible dialogs only: one that is hidden but not yet deleted does not count.
    static bool noDialogShown()
    {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (qobject_cast<QDialog *>(top) && top->isVisible())
                return false;
        }
        return true;
    }

    static void closeMenus(TitleBar *bar)
    {
        for (QMenu *menu : bar->findChildren<QMenu *>(QStringLiteral("option_menu"), Qt::FindDirectChildrenOnly))
            menu->close();
        // Carries out pending deleteLater calls now, without waiting for an event loop. A null
        // receiver covers every object, so actions taken from a menu must not be used after this.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

private slots:
    // Has to stay the first test: the store is empty only until a title bar or another test writes
    // a language to it. Building the bar is what stores the English default.
    void freshDatabaseStoresEnglish()
    {
        QVERIFY(Config::instance()->getLanguageFile().isEmpty());
        TitleBar bar;
        QCOMPARE(Config::instance()->getLanguageFile(), QStringLiteral("lanague_en.qm"));
        QCOMPARE(program_translator::get()->language(), QStringLiteral("en_US"));
        QCOMPARE(loginText(&bar), QStringLiteral("Login"));
        QCOMPARE(QCoreApplication::translate("QuestionDialog", "Yes"), QStringLiteral("Yes"));
    }

    void menuListsLanguagesAndTicksCurrent()
    {
        // Stored before the bar is built, so the menu opens with a current language that is not
        // the default.
        Config::instance()->setLanguageFile(QStringLiteral("lanague_zh_TW.qm"));
        TitleBar bar;
        const QList<QAction *> actions = openLanguageMenu(&bar);
        // One action per language, separators left out; adding a language to the menu means
        // raising this number.
        QCOMPARE(actions.size(), 13);
        QStringList files;
        QList<QAction *> checked;
        for (QAction *action : actions) {
            files.append(action->data().toString());
            if (action->isChecked())
                checked.append(action);
        }
        // Together with the next check this pins both ends of the menu: English first, Traditional
        // Chinese last.
        QCOMPARE(files.first(), QStringLiteral("lanague_en.qm"));
        QCOMPARE(files.last(), QStringLiteral("lanague_zh_TW.qm"));
        QCOMPARE(checked.size(), 1);
        QCOMPARE(checked.first()->text(), QStringLiteral("中文繁體"));
        QVERIFY(!checked.first()->icon().isNull());
        // The submenu's own arrow is the only one: no ">" in its title.
        QMenu *languages = qobject_cast<QMenu *>(checked.first()->parent()->parent());
        // The submenu is reached as the grandparent of its action; if that object is not a menu,
        // the cast gives null and the test stops before reading the title.
        QVERIFY(languages);
        QCOMPARE(languages->title(), QStringLiteral("語言"));
        closeMenus(&bar);
    }

    // Each row pairs a language file with the code recorded for it and one sample text per place
    // that must follow. File name and code can differ in form: lanague_pt.qm goes with pt_BR.
    void changeLanguage_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("recorded");
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("minimize");
        QTest::addColumn<QString>("libraryYes");
        QTest::addColumn<QStringList>("fileDialog");
        QTest::newRow("ja") << "lanague_ja.qm" << "ja_JP" << "ログイン" << "最小化" << "はい"
                            << QStringList{"アドレス:", "開く(&O)", "キャンセル"};
        QTest::newRow("de") << "lanague_de.qm" << "de_DE" << "Anmelden" << "Minimieren" << "Ja"
                            << QStringList{"Suchen in:", "&Öffnen", "Abbrechen"};
        QTest::newRow("zh_CN") << "lanague_zh_CN.qm" << "zh_CN" << "登录" << "最小化" << "是"
                               << QStringList{"查找范围：", "打开(&O)", "取消"};
        QTest::newRow("pt") << "lanague_pt.qm" << "pt_BR" << "Entrar" << "Minimizar" << "Sim"
                            << QStringList{"Procurar em:", "&Abrir", "Cancelar"};
        // Swedish exists only in Qt's older catalogue, which has the file chooser's own buttons only.
        QTest::newRow("sv") << "lanague_sv.qm" << "sv_SE" << "Logga in" << "Minimera" << "Ja"
                            << QStringList{"Look in:", "&Öppna", "Cancel"};
        // Chooses the language that is already current. It follows the Swedish row, so the file
        // chooser must also have gone back from "&Öppna" to "&Open".
        QTest::newRow("en") << "lanague_en.qm" << "en_US" << "Login" << "Minimize" << "Yes"
                            << QStringList{"Look in:", "&Open", "Cancel"};
    }

    // Choosing a language in the menu stores the file, passes its code to the
    // libraries, and the visible texts of every title bar follow.
    void changeLanguage()
    {
        QFETCH(QString, file);
        QFETCH(QString, recorded);
        QFETCH(QString, login);
        QFETCH(QString, minimize);
        QFETCH(QString, libraryYes);

        // Every row starts from English, whatever the row before it left stored.
        Config::instance()->setLanguageFile(QStringLiteral("lanague_en.qm"));
        TitleBar bar;
        // Never clicked: it shows that a choice made in one bar reaches the others.
        TitleBar other;
        bar.show();
        other.show();
        QAction *choice = nullptr;
        for (QAction *action : openLanguageMenu(&bar)) {
            // Matched by the file in the action's data, which does not depend on the language the
            // menu is shown in.
            if (action->data().toString() == file)
                choice = action;
        }
        QVERIFY(choice);
        // Triggered before the menus are closed, because closeMenus may delete the action along
        // with its menu.
        choice->trigger();
        closeMenus(&bar);

        QCOMPARE(Config::instance()->getLanguageFile(), file);
        QCOMPARE(program_translator::get()->language(), recorded);
        QCOMPARE(loginText(&bar), login);
        QCOMPARE(loginText(&other), login);
        // The tooltip only has to contain the word, so it may hold further text.
        QVERIFY(other.findChild<QPushButton *>(QStringLiteral("minBtn"))->toolTip().contains(minimize));
        QCOMPARE(QCoreApplication::translate("QuestionDialog", "Yes"), libraryYes);
        // Qt's own dialogs follow the choice too.
        QFETCH(QStringList, fileDialog);
        QCOMPARE(fileDialogTexts(), fileDialog);

        // The next menu ticks the new language.
        for (QAction *action : openLanguageMenu(&bar))
            QCOMPARE(action->isChecked(), action->data().toString() == file);
        closeMenus(&bar);
    }

    // No menu is involved here: constructing the bar must be enough to apply the stored Korean
    // file to its own texts and to the library texts.
    void storedChoiceAppliesAtConstruction()
    {
        Config::instance()->setLanguageFile(QStringLiteral("lanague_ko.qm"));
        TitleBar bar;
        QCOMPARE(loginText(&bar), QStringLiteral("로그인"));
        QCOMPARE(QCoreApplication::translate("QuestionDialog", "Yes"), QStringLiteral("예"));
    }

    // Calls the slot directly, since the menu offers no such entry. Neither an action naming an
    // unlisted file nor a null action may replace the stored French.
    void unknownFileKeepsStoredChoice()
    {
        Config::instance()->setLanguageFile(QStringLiteral("lanague_fr.qm"));
        TitleBar bar;
        QAction bogus(QStringLiteral("Klingon"), nullptr);
        bogus.setData(QStringLiteral("lanague_tlh.qm"));
        bar.onChangeLanguage(&bogus);
        bar.onChangeLanguage(nullptr);
        QCOMPARE(Config::instance()->getLanguageFile(), QStringLiteral("lanague_fr.qm"));
        // The program's own texts fall back to English; the libraries stay.
        QTRY_COMPARE(loginText(&bar), QStringLiteral("Login"));
        QCOMPARE(QCoreApplication::translate("QuestionDialog", "Yes"), QStringLiteral("Oui"));
    }

    // Each file is loaded into a local translator that is never installed, so the language in use
    // stays as it was.
    void everyLanguageFileLoadsWithItsCode()
    {
        for (const LanguageEntry &language : interface_languages()) {
            QTranslator translator;
            QVERIFY2(translator.load(language.file, QStringLiteral(":/translations")), qPrintable(language.file));
            // Contained, not equal: a code such as "en" is also accepted within "en_US".
            QVERIFY2(translator.language().contains(language.code), qPrintable(language.file));
            // An empty result means the catalogue has no entry. English is exempt because the
            // source text is already English.
            if (language.code != QLatin1String("en"))
                QVERIFY2(!translator.translate("TitleBar", "Login").isEmpty(), qPrintable(language.file));
        }
    }

    void maximiseAndRestoreButtonsSwap()
    {
        TitleBar bar;
        // Children of a hidden widget report themselves as not visible, so the checks below need
        // the bar on screen.
        bar.show();
        auto *maxBtn = bar.findChild<QPushButton *>(QStringLiteral("maxBtn"));
        auto *resBtn = bar.findChild<QPushButton *>(QStringLiteral("resBtn"));
        QSignalSpy maxSpy(&bar, &TitleBar::sMaxBtnClicked);
        QSignalSpy restoreSpy(&bar, &TitleBar::sRestoreBtnClicked);
        QVERIFY(maxBtn->isVisible() && !resBtn->isVisible());
        maxBtn->click();
        QVERIFY(!maxBtn->isVisible() && resBtn->isVisible());
        resBtn->click();
        QVERIFY(maxBtn->isVisible() && !resBtn->isVisible());
        // One signal per click: swapping the buttons must not emit a second one.
        QCOMPARE(maxSpy.count(), 1);
        QCOMPARE(restoreSpy.count(), 1);
    }

    void aboutBoxGoesWithItsWindow()
    {
        // The window ends for good while its About box is open: the box goes
        // with it and nothing of it is read afterwards.
        auto *window = new QWidget;
        // A child of the window, so deleting the window deletes the bar as well.
        auto *bar = new TitleBar(window);
        window->show();
        QPointer<QWidget> about;
        QTimer poll;
        connect(&poll, &QTimer::timeout, [&] {
            for (QWidget *top : QApplication::topLevelWidgets()) {
                // The null check limits the deletion to the first sight of the box.
                if (top->inherits("AboutDialog") && top->isVisible() && !about) {
                    about = top;
                    delete window;
                    // Leaves at once, since the list being walked may still hold pointers to
                    // widgets just destroyed.
                    return;
                }
            }
        });
        // Started before the entry is triggered: the box is modal, so the timer fires inside its
        // event loop while trigger() has not yet returned.
        poll.start(20);
        QAction *entry = nullptr;
        bar->onOptionBtnClicked();
        // "About Us", the menu's last entry in every language.
        for (QMenu *menu : bar->findChildren<QMenu *>(QStringLiteral("option_menu"), Qt::FindDirectChildrenOnly)) {
            entry = menu->actions().last();
            // Only closed, without closeMenus, whose flush of pending deletions could take the
            // entry needed below. The same holds for the other tests that trigger an entry after
            // closing its menu.
            menu->close();
        }
        QVERIFY(entry);
        // The window and the bar are deleted during this call, so neither pointer may be used
        // after it.
        entry->trigger();
        QVERIFY(about.isNull());
    }

    // Crosses the two ways to a page, the "?" button and the "Manual Service" menu entry, with and
    // without a browser.
    void pagesWithoutABrowserSaySo_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("browser");
        QTest::addColumn<QString>("url");
        const QString guide = product::guideUrl();
        const QString service = product::manualServiceUrl();
        QTest::newRow("? without a browser") << "?" << false << guide;
        QTest::newRow("Manual Service without a browser") << "Manual Service" << false << service;
        QTest::newRow("? with a browser") << "?" << true << guide;
        QTest::newRow("Manual Service with a browser") << "Manual Service" << true << service;
    }

    // The offscreen platform starts no browser, as a desktop without one;
    // a registered handler stands for the browser.
    void pagesWithoutABrowserSaySo()
    {
        QFETCH(QString, entry);
        QFETCH(bool, browser);
        QFETCH(QString, url);
        UrlCatcher catcher;
        if (browser) {
            // Both schemes are caught, so the test does not depend on which one the product
            // addresses use.
            QDesktopServices::setUrlHandler(QStringLiteral("http"), &catcher, "open");
            QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
        }
        QWidget window;
        auto *bar = new TitleBar(&window);
        window.show();
        // In English, whatever an earlier test chose.
        for (QAction *language : openLanguageMenu(bar)) {
            // "Manual Service" and the toast are compared as English text below, so the language
            // has to be switched first.
            if (language->data().toString() == QLatin1String("lanague_en.qm"))
                language->trigger();
        }
        closeMenus(bar);
        // In place before the click, so that a toast raised during it is not missed.
        ToastWatcher toasts;
        if (entry == QLatin1String("?")) {
            // The "?" entry is a button on the bar itself, not an action of the option menu.
            QTest::mouseClick(bar->findChild<QPushButton *>(QStringLiteral("feedbackBtn")), Qt::LeftButton);
        } else {
            bar->onOptionBtnClicked();
            QAction *service = nullptr;
            for (QMenu *menu : bar->findChildren<QMenu *>(QStringLiteral("option_menu"), Qt::FindDirectChildrenOnly)) {
                for (QAction *action : menu->actions()) {
                    if (action->text() == entry)
                        service = action;
                }
                menu->close();
            }
            QVERIFY(service);
            service->trigger();
        }
        // The handlers belong to the whole process while the catcher lives only for this call, so
        // they are removed before it goes. For rows that registered none this changes nothing.
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        if (browser) {
            // Exactly one address, opened once.
            QCOMPARE(catcher.opened, QList<QUrl>{QUrl(url)});
            // A toast would be up by now: it is shown before the click returns.
            for (QWidget *widget : QApplication::allWidgets())
                QVERIFY(!dynamic_cast<ToastWidget *>(widget) || !widget->isVisible());
        } else {
            // The whole list is compared, so a second toast would fail too; %1 in the text stands
            // for the row's address.
            QTRY_COMPARE(toasts.texts,
                         QStringList{QStringLiteral("No web browser could be started. Please open %1 in a browser.").arg(url)});
        }
    }

    void aboutUpdateLinkStartsOneCheck()
    {
        // Starts once the toasts of earlier functions are gone.
        QTRY_VERIFY_WITH_TIMEOUT(noDialogShown(), 15000);
        ServicesFixture services;
        QVERIFY2(services.start(), qPrintable(services.errorString()));
        const QString description = QStringLiteral("/download-software/updates/vantorix-win.json");
        StdUpgradeMgr::STUpgrade param;
        param.ClientSingleAppName = QStringLiteral("Vantorix");
        param.ClientFileName = QStringLiteral("vantorix");
        // With this as the current version the check is expected to end in UpgradeLatestVersion,
        // so it has to fit the update description being served.
        param.ClientCurrentVersion = QStringLiteral("1.2.1");
        param.ServerVersionJsonUrlWin = services.url(description).toString();
        // The same address for both platforms, so the check reaches the local service whichever
        // one is read.
        param.ServerVersionJsonUrlMac = param.ServerVersionJsonUrlWin;
        // Set on the shared manager before the link is clicked, as the check started from there
        // takes its address from it.
        StdUpgradeMgr::getInstance()->setUpgradeParam(param);

        QWidget window;
        auto *bar = new TitleBar(&window);
        window.show();
        // The user follows the box's link; the check's answer is closed once
        // shown. The checking dialog goes as soon as the answer is in, so it
        // is seen as it is shown, not looked for afterwards.
        DialogWatch dialogs([](QDialog *dialog) {
            // Three cases: the About box has its link clicked, the checking dialog is left to
            // finish by itself, and whatever else appears is closed with result 0 so that its
            // modal loop ends.
            if (dialog->inherits("AboutDialog"))
                dialog->findChild<QPushButton *>(QStringLiteral("checkUpdateBtn"))->click();
            else if (!dialog->inherits("UpgradeChecking"))
                dialog->done(0);
        });
        bar->onOptionBtnClicked();
        QAction *entry = nullptr;
        for (QMenu *menu : bar->findChildren<QMenu *>(QStringLiteral("option_menu"), Qt::FindDirectChildrenOnly)) {
            entry = menu->actions().last();
            menu->close();
        }
        QVERIFY(entry);
        // The box, the check and its answer are all modal: they are over
        // when the entry returns.
        entry->trigger();
        // Compares names and order, so a second checking dialog or an unexpected message fails
        // here.
        QCOMPARE(dialogs.shown,
                 (QStringList{QStringLiteral("AboutDialog"), QStringLiteral("UpgradeChecking"),
                              QStringLiteral("UpgradeLatestVersion")}));
        // The server's side of the same rule: one click fetches the description once.
        QCOMPARE(services.requests(description).size(), 1);
        QVERIFY(services.stop());
    }
};

WINDOW_TEST_MAIN(TestTitleBar)
#include "tst_titlebar.moc"
