#include <QtTest>

#include <atomic>
#include <thread>

#include "translation/languagenotify.h"
#include "translation/teskTranslatorManage.h"

namespace {

QString widgets() { return QCoreApplication::translate("StdWidgets", "Hello"); }
QString downloader() { return QCoreApplication::translate("DownloaderWd", "Hello"); }
QString extra() { return QCoreApplication::translate("Extra", "Hello"); }

class Observer : public LanguageNotify
{
public:
    Observer(QStringList* log, QString name)
        : m_log(log)
        , m_name(std::move(name))
    {
    }
    Observer(const Observer&) = default;

    void onLanguageChangedNotify() override
    {
        // Observers run after every load, so the new texts are already in place.
        m_log->append(m_name + QLatin1Char(':') + widgets());
    }

private:
    QStringList* m_log;
    QString m_name;
};

} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT
private slots:
    void singleton()
    {
        QCOMPARE(TeskTranslatorManage::Instance(), TeskTranslatorManage::Instance());
        QCOMPARE(TeskTranslatorManage::m_instance, TeskTranslatorManage::Instance());
    }

    void loadsEachLibrary_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("widgets");
        QTest::addColumn<QString>("downloader");
        QTest::addColumn<QString>("extra");
        QTest::newRow("de") << "de" << "Hallo" << "Hallo Downloader" << "Hallo Extra";
        // Region falls back to the language file; the downloader has no zh file.
        QTest::newRow("zh_CN falls back to zh") << "zh_CN" << QString::fromUtf8("你好") << "Hello" << "Hello";
        QTest::newRow("empty means en") << "" << "Hello there" << "Hello" << "Hello";
        QTest::newRow("de_AT after others") << "de_AT" << "Hallo" << "Hallo Downloader" << "Hallo Extra";
        QTest::newRow("unknown code") << "xx" << "Hello" << "Hello" << "Hello";
    }
    void loadsEachLibrary()
    {
        QFETCH(QString, code);
        TeskTranslatorManage::Instance()->changeLanguage(code);
        QFETCH(QString, widgets);
        QFETCH(QString, downloader);
        QFETCH(QString, extra);
        QCOMPARE(::widgets(), widgets);
        QCOMPARE(::downloader(), downloader);
        QCOMPARE(::extra(), extra);
    }

    void observersInRegistrationOrder()
    {
        QStringList log;
        auto* a = new Observer(&log, "A");
        Observer b(&log, "B");
        const Observer copyOfB(b); // a copy is never registered

        TeskTranslatorManage::Instance()->changeLanguage("de");
        QCOMPARE(log, QStringList({"A:Hallo", "B:Hallo"}));

        log.clear();
        delete a;
        TeskTranslatorManage::Instance()->changeLanguage("zh");
        QCOMPARE(log, QStringList({QString::fromUtf8("B:你好")}));
    }

    void laterLanguageReplacesEarlier()
    {
        // Reused translators: a file missing for the new language must not leave the old texts.
        for (int i = 0; i < 5; ++i) {
            TeskTranslatorManage::Instance()->changeLanguage("de");
            TeskTranslatorManage::Instance()->changeLanguage("zh");
        }
        TeskTranslatorManage::Instance()->changeLanguage("en");
        QCOMPARE(widgets(), QString("Hello there"));
        QCOMPARE(downloader(), QString("Hello"));
    }

    // A network thread words its socket errors through the installed
    // translators while the user picks another language: no translator may
    // be reloaded while another thread reads it.
    void languageSwitchWhileAnotherThreadTranslates()
    {
        std::atomic<bool> done{false};
        std::atomic<int> lookups{0};
        std::thread reader([&] {
            while (!done.load()) {
                QCoreApplication::translate("QAbstractSocket", "Connection refused");
                QCoreApplication::translate("StdWidgets", "Hello");
                ++lookups;
            }
        });
        // Swedish has only Qt's older catalogue, German the newer one.
        for (int i = 0; i < 150; ++i) {
            TeskTranslatorManage::Instance()->changeLanguage(i % 2 ? QStringLiteral("sv") : QStringLiteral("de"));
            TeskTranslatorManage::Instance()->changeLanguage(QStringLiteral("en"));
        }
        done = true;
        reader.join();
        QVERIFY(lookups.load() > 0);
        QCOMPARE(widgets(), QString("Hello there"));
    }
};

QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
