#ifndef TESTS_STARTUP_PROGRAMRUN_H
#define TESTS_STARTUP_PROGRAMRUN_H

#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QUuid>
#include <QVariant>

// A private world for the built program: its own HOME, XDG folders and
// temporary folder (which also keys the single-instance block), offscreen
// unless told to use the display and session bus it was given, every web
// service pointed at a closed local port.
class ProgramWorld
{
public:
    enum Display { Offscreen, GivenDisplay };

    explicit ProgramWorld(Display display = Offscreen) : m_display(display)
    {
        for (const char *sub : {"home", "data", "config", "cache", "tmp", "run"})
            QDir().mkpath(path(sub));
        QFile::setPermissions(path("run"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    QString path(const char *sub) const { return m_dir.path() + QLatin1Char('/') + QLatin1String(sub); }
    QString tempPath() const { return path("tmp"); }
    QString dataFolder() const { return path("data") + QStringLiteral("/Vantorix/.10c5d0172/"); }
    QString databaseFile() const { return dataFolder() + QStringLiteral("dd03a29b/257bd3/ef764b/.tesk.db"); }
    QString cacheFolder() const { return dataFolder() + QStringLiteral("cache/"); }

    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), path("home"));
        env.insert(QStringLiteral("XDG_DATA_HOME"), path("data"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), path("config"));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), path("cache"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), path("run"));
        env.insert(QStringLiteral("TMPDIR"), tempPath());
        if (m_display == Offscreen) {
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
            env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                       QStringLiteral("unix:path=/nonexistent/vantorix-test-bus"));
        } else {
            env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        }
        for (const char *var : {"VANTORIX_ANALYTICS_URL", "VANTORIX_BACKEND_URL", "VANTORIX_FEEDBACK_URL",
                                "VANTORIX_BRIA_URL", "VANTORIX_DEEPAI_URL", "VANTORIX_INPAINT_URL",
                                "VANTORIX_IMAGE_SEARCH_URL", "VANTORIX_ACCOUNT_URL", "VANTORIX_UPDATE_URL",
                                "VANTORIX_WEBSITE_URL"})
            env.insert(QLatin1String(var), QStringLiteral("http://127.0.0.1:9"));
        return env;
    }

    // A value of the settings table, read through a connection of our own.
    QString setting(const QString &key) const
    {
        const QString name = QUuid::createUuid().toString();
        QString value;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(databaseFile());
            db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=5000"));
            if (db.open()) {
                QSqlQuery query(db);
                query.prepare(QStringLiteral("SELECT value FROM config WHERE param = ?"));
                query.addBindValue(key);
                if (query.exec() && query.next())
                    value = query.value(0).toString();
            }
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
        return value;
    }

private:
    QTemporaryDir m_dir;
    Display m_display;
};

// One run of the built program in a world.
class ProgramRun
{
public:
    static QString program() { return QStringLiteral(VANTORIX_BIN_DIR "/Vantorix"); }

    // workingDirectory: the folder the user starts it from (default: home).
    ProgramRun(const ProgramWorld &world, const QStringList &arguments = {}, const QString &executable = program(),
               const QString &workingDirectory = QString())
    {
        m_process.setProcessEnvironment(world.environment());
        m_process.setWorkingDirectory(workingDirectory.isEmpty() ? world.path("home") : workingDirectory);
        // The messages come on standard error: wake on them, not on a
        // 100 ms time-out of the output channel.
        m_process.setReadChannel(QProcess::StandardError);
        m_process.start(executable, arguments);
    }

    ~ProgramRun()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(10000);
        }
    }

    // Until the home window is shown ("start app time:" on standard error),
    // the process ends or the time is up.
    bool waitShown(int msecs = 60000) { return waitFor(QStringLiteral("start app time:"), msecs); }

    bool waitFor(const QString &text, int msecs)
    {
        QElapsedTimer clock;
        clock.start();
        while (!m_err.contains(text) && clock.elapsed() < msecs) {
            if (m_process.state() == QProcess::NotRunning)
                break;
            m_process.waitForReadyRead(100);
            readError();
        }
        readError();
        if (m_err.contains(text))
            return true;
        // Said in the test's log: a run that never started or ended early
        // shows no output of its own.
        qWarning().noquote() << "program run: no" << text << "- state" << m_process.state() << "error"
                             << m_process.error() << m_process.errorString() << "exit" << m_process.exitCode()
                             << m_process.exitStatus();
        return false;
    }

    // Exit code after a polite terminate request; -2 when it did not end.
    int terminate(int msecs = 30000)
    {
        m_process.terminate();
        return finish(msecs);
    }

    void kill()
    {
        m_process.kill();
        m_process.waitForFinished(10000);
        readError();
    }

    int finish(int msecs = 30000)
    {
        if (!m_process.waitForFinished(msecs))
            return -2;
        readError();
        return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -3;
    }

    QString errorOutput()
    {
        readError();
        return m_err;
    }

private:
    void readError() { m_err += QString::fromLocal8Bit(m_process.readAllStandardError()); }

    QProcess m_process;
    QString m_err;
};

#endif // TESTS_STARTUP_PROGRAMRUN_H
