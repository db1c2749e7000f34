/*
 * Installs the file logger on a temporary folder, sends messages through Qt's logging and reads
 * the day's log file back to check names, line layout and threading. The tests share one folder
 * and one file, so they depend on their order: the missing-folder case needs the file not to exist
 * yet, and the later ones count only the lines added since they began. The handler put in place by
 * linesAndFileName() also serves the thread test.
 */
#include "shell/startup/filelogger.h"

#include <QDate>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

// Runs with LC_ALL=C.UTF-8: the local 8-bit encoding is UTF-8.
class TestFileLogger : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;

    QString logPath() const
    {
        return m_dir.path() + QStringLiteral("/Vantorix_") + QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"))
            + QStringLiteral(".log");
    }

    // Read straight after logging, with no step to flush or close, so the tests count on a line
    // being in the file once the message call returns.
    QStringList lines() const
    {
        QFile f(logPath());
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

private slots:
    void missingFolderInstallsNothing()
    {
        install_file_logger(QStringLiteral("Vantorix"), m_dir.path() + QStringLiteral("/no such folder"));
        QVERIFY(!QFile::exists(m_dir.path() + QStringLiteral("/no such folder")));
        QVERIFY(!QFile::exists(logPath()));
    }

    void linesAndFileName()
    {
        install_file_logger(QStringLiteral("Vantorix"), m_dir.path());
        QVERIFY(QFile::exists(logPath()));

        QMessageLogger().info("start app time: %d ms", 42);
        // Place markers and percent codes in a message must survive: filling the line through
        // chained QString::arg() calls could replace the %1.
        QMessageLogger(nullptr, 0, nullptr).debug().noquote() << QStringLiteral("%1 and %2F stay, 中文 too");
        QMessageLogger("src/page.cpp", 77, "void Page::load()").warning("with context");

        const QStringList got = lines();
        QCOMPARE(got.size(), 3);
        const QRegularExpression time(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d:\\d{3} \\S+$"));

        // The level is padded to eight characters, the length of "Critical", so the bars line up.
        QVERIFY(got[0].startsWith(QStringLiteral("Info     | ")));
        const QStringList fields = got[0].split(QStringLiteral(" | "));
        QCOMPARE(fields.size(), 4);
        QVERIFY2(time.match(fields[1]).hasMatch(), qPrintable(fields[1]));
        QCOMPARE(fields[2], QStringLiteral(":0, "));
        QCOMPARE(fields[3], QStringLiteral("start app time: 42 ms"));
        QVERIFY(got[0].contains(QStringLiteral(" | :0,  | ")));

        QVERIFY(got[1].startsWith(QStringLiteral("Debug    | ")));
        QVERIFY(got[1].endsWith(QStringLiteral(" | %1 and %2F stay, 中文 too")));

        QVERIFY(got[2].startsWith(QStringLiteral("Warning  | ")));
        QVERIFY(got[2].endsWith(QStringLiteral(" | src/page.cpp:77, void Page::load() | with context")));
    }

    void linesFromThreadsStayWhole()
    {
        const int before = lines().size();
        QList<QThread *> threads;
        for (int t = 0; t < 4; ++t) {
            // t is captured by value, since the loop may have moved on before the thread reads it.
            threads << QThread::create([t] {
                for (int i = 0; i < 50; ++i)
                    QMessageLogger().critical("thread %d line %d end", t, i);
            });
            threads.last()->start();
        }
        for (QThread *thread : threads) {
            thread->wait();
            delete thread;
        }
        const QStringList got = lines().mid(before);
        QCOMPARE(got.size(), 200);
        // The pattern is anchored at both ends, so a line cut short or run together with another
        // fails even when the count is 200.
        for (const QString &line : got)
            QVERIFY2(QRegularExpression(QStringLiteral("^Critical \\| .* \\| :0,  \\| thread \\d line \\d+ end$"))
                         .match(line).hasMatch(), qPrintable(line));
    }

    void secondStartOfTheDayAppends()
    {
        const int before = lines().size();
        install_file_logger(QStringLiteral("Vantorix"), m_dir.path());
        qInfo("again");
        QCOMPARE(lines().size(), before + 1);
        // Brings back Qt's default handler, so later messages no longer go to a file in the folder
        // about to be deleted.
        qInstallMessageHandler(nullptr);
    }
};

QTEST_GUILESS_MAIN(TestFileLogger)
#include "tst_filelogger.moc"
