#include "windowtestenv.h"

#include "shell/settings/config.h"
#include "shell/windows/detailwindow.h"
#include "shell/windows/mainwindow.h"
#include "shell/windows/titlebar.h"
#include "shell/home/homepage.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QtTest>

// Counts how deep deliveries of a language change to a window nest: one
// window's retranslation running inside another's.
class LanguageDepthApp : public QApplication
{
public:
    using QApplication::QApplication;

    bool notify(QObject *receiver, QEvent *event) override
    {
        // Qt posts the change to each native window, which hands it to its
        // widget; a window's delivery inside another's means the event loop
        // ran in between.
        const bool window = event->type() == QEvent::LanguageChange && receiver->isWindowType();
        if (!window)
            return QApplication::notify(receiver, event);
        ++m_depth;
        m_deepest = qMax(m_deepest, m_depth);
        ++m_deliveries;
        const bool handled = QApplication::notify(receiver, event);
        --m_depth;
        return handled;
    }

    void reset() { m_deepest = m_deliveries = 0; }
    int deepest() const { return m_deepest; }
    int deliveries() const { return m_deliveries; }

private:
    int m_depth = 0;
    int m_deepest = 0;
    int m_deliveries = 0;
};

// Switching the interface language from the title bar's menu with every
// page built. Each window is retranslated on its own, never from inside
// another's retranslation: Qt hands the change down a copy of each
// widget's children, and events run in between could free one of them.
class TestLanguageSwitch : public QObject
{
    Q_OBJECT
public:
    explicit TestLanguageSwitch(ShellTestEnv &) {}

private slots:
    void initTestCase()
    {
        Config::instance()->setLanguageFile(QStringLiteral("lanague_en.qm"));
        m_work = new DetailWindow;
        m_home = new MainWindow;
        m_home->show();
        QTRY_VERIFY(m_home->findChild<HomePage *>(QStringLiteral("homePage")));
        m_work->videoRemovePage();
        m_work->videoAddPage();
        m_work->imageRemovePage();
        m_work->imageBgRemovePage();
        m_work->downloaderPage();
    }

    void cleanupTestCase()
    {
        delete m_home;
        delete m_work;
    }

    void switchFromTheMenu_data()
    {
        QTest::addColumn<bool>("fromWorkWindow");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("login");
        QTest::newRow("home window, Deutsch") << false << QStringLiteral("Deutsch") << QStringLiteral("Anmelden");
        QTest::newRow("work window, Polski") << true << QStringLiteral("Polski") << QStringLiteral("Zaloguj");
        QTest::newRow("work window, back to English") << true << QStringLiteral("English") << QStringLiteral("Login");
    }

    void switchFromTheMenu()
    {
        QFETCH(bool, fromWorkWindow);
        QFETCH(QString, language);
        QFETCH(QString, login);
        if (fromWorkWindow)
            m_home->gotoVideoAddMarkPage(true);
        else
            m_home->gotoHome();
        QWidget *window = fromWorkWindow ? static_cast<QWidget *>(m_work) : m_home;
        QTRY_VERIFY(window->isVisible());
        auto *app = static_cast<LanguageDepthApp *>(qApp);
        app->reset();

        pickLanguage(window, language);
        QTRY_VERIFY(app->deliveries() > 0);
        QTest::qWait(50);
        QCOMPARE(app->deepest(), 1);
        auto *loginButton = window->findChild<QPushButton *>(QStringLiteral("loginBtn"));
        QVERIFY(loginButton);
        QCOMPARE(loginButton->text(), login);
    }

private:
    // The option button, the language entry, then the language, as clicked.
    static void pickLanguage(QWidget *window, const QString &language)
    {
        auto *option = window->findChild<QWidget *>(QStringLiteral("optionBtn"));
        QVERIFY(option);
        QTest::mouseClick(option, Qt::LeftButton, Qt::NoModifier, option->rect().center());
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QMenu *languages = menu->actions().first()->menu();
        QVERIFY(languages);
        QAction *choice = nullptr;
        for (QAction *action : languages->actions()) {
            if (action->text() == language)
                choice = action;
        }
        QVERIFY(choice);
        menu->setActiveAction(menu->actions().first());
        languages->popup(menu->mapToGlobal(menu->actionGeometry(menu->actions().first()).topRight()));
        QTest::mouseClick(languages, Qt::LeftButton, Qt::NoModifier, languages->actionGeometry(choice).center());
    }

    DetailWindow *m_work = nullptr;
    MainWindow *m_home = nullptr;
};

int main(int argc, char **argv)
{
    ShellTestEnv env;
    LanguageDepthApp app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Vantorix"));
    GAnalytics::instance()->enable(false);
    TestLanguageSwitch test(env);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_language_switch.moc"
