/*
 * Runs dbus-daemon and gnome-keyring-daemon as child processes and lets a test freeze and thaw the
 * second with signals. start() passes the bus address on through the process environment, then
 * polls the bus until the secret service has its name there. When a step fails, the reason is kept
 * for errorString(), and children already running stay up until the destructor ends them.
 */
#ifndef TESTS_SUPPORT_PRIVATE_KEYRING_H
#define TESTS_SUPPORT_PRIVATE_KEYRING_H

#include <QByteArray>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDeadlineTimer>
#include <QProcess>
#include <QString>
#include <QThread>

#include <signal.h>

// A secret service of its own for one test: a private D-Bus session with an
// unlocked gnome-keyring on it, set as this process's session bus before the
// first D-Bus use. pause() stops the keyring process, so the store answers
// nothing until resume(): a store as slow as the test wants.
class PrivateKeyring
{
public:
    ~PrivateKeyring()
    {
        // A stopped process does not act on SIGTERM until it is continued, so stop() would run out
        // its five seconds and have to kill.
        resume();
        stop(m_keyring);
        stop(m_bus);
    }

    bool start()
    {
        m_bus.start(QStringLiteral("dbus-daemon"),
                    {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
        if (!m_bus.waitForStarted() || !m_bus.waitForReadyRead(10000))
            return fail("dbus-daemon did not start");
        const QByteArray address = m_bus.readLine().trimmed();
        if (address.isEmpty())
            return fail("dbus-daemon printed no address");
        // Must precede both the keyring's start, which inherits this environment, and sessionBus()
        // below, which connects once and keeps that connection.
        qputenv("DBUS_SESSION_BUS_ADDRESS", address);

        m_keyring.start(QStringLiteral("gnome-keyring-daemon"),
                        {QStringLiteral("--unlock"), QStringLiteral("--components=secrets"),
                         QStringLiteral("--foreground")});
        if (!m_keyring.waitForStarted())
            return fail("gnome-keyring-daemon did not start");
        m_keyring.write("test-keyring-password");
        m_keyring.waitForBytesWritten(10000);
        // End of input tells the daemon that the password is complete.
        m_keyring.closeWriteChannel();
        const QDeadlineTimer deadline(60000);
        while (!QDBusConnection::sessionBus().interface()->isServiceRegistered(QStringLiteral("org.freedesktop.secrets"))) {
            if (deadline.hasExpired())
                return fail("no secret service on the private bus");
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            // processEvents() returns at once when nothing is pending, so the sleep keeps the loop
            // from spinning.
            QThread::msleep(20);
        }
        return true;
    }

    void pause()
    {
        // Without a running child processId() is 0, and kill() with 0 would stop the test's own
        // process group.
        if (m_keyring.state() == QProcess::Running && !m_paused)
            m_paused = ::kill(pid_t(m_keyring.processId()), SIGSTOP) == 0;
    }

    void resume()
    {
        if (m_paused)
            ::kill(pid_t(m_keyring.processId()), SIGCONT);
        m_paused = false;
    }

    QString errorString() const { return m_error; }

private:
    bool fail(const char* why)
    {
        m_error = QString::fromLatin1(why);
        return false;
    }

    static void stop(QProcess& process)
    {
        if (process.state() == QProcess::NotRunning)
            return;
        process.terminate();
        if (!process.waitForFinished(5000))
            process.kill();
        process.waitForFinished(5000);
    }

    QProcess m_bus;
    QProcess m_keyring;
    QString m_error;
    bool m_paused = false;
};

#endif // TESTS_SUPPORT_PRIVATE_KEYRING_H
