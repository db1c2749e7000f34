/*
 * Checks where a request to show a file in its folder ends up: at a file manager on D-Bus, or as a
 * folder URL handed to QDesktopServices. initTestCase starts a private dbus-daemon, points the
 * process at it and exports the fake manager there; each test then claims or releases the service
 * name to decide whether a manager seems to run. Calls reaching the fake land in shownUris, folder
 * openings in a UrlRecorder local to the test. The fake and the name registration outlive a single
 * test, so every test sets the registration it needs.
 */
#include <QtTest>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusReply>

#include "platform/reveal_file.h"
#include "url_recorder.h"
#include "utils.h"

namespace {

const char kService[] = "org.freedesktop.FileManager1";
const char kPath[] = "/org/freedesktop/FileManager1";

// A bus of our own with no activatable services: nothing real is started.
const char kBusConfig[] = VANTORIX_SOURCE_DIR "/tests/core/data/private-session-bus.conf";

QString bus_id(const QDBusConnection& bus)
{
    const QDBusReply<QString> id = bus.call(QDBusMessage::createMethodCall(
        "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "GetId"));
    return id.isValid() ? id.value() : QString();
}

} // namespace

// Plays the desktop's file manager on the private bus.
class FakeFileManager : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")
public:
    QStringList shownUris;
    bool failCalls = false;

public slots:
    void ShowItems(const QStringList& uris, const QString& startupId)
    {
        Q_UNUSED(startupId);
        // The error reply lets the caller notice the failure, and nothing is recorded on this
        // path, so shownUris stays empty.
        if (failCalls) {
            sendErrorReply(QDBusError::Failed, QStringLiteral("cannot show"));
            return;
        }
        shownUris += uris;
    }
};

class TestRevealFile : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void showsTheFileSelected();
    void opensTheFolderWhenNoFileManagerRuns();
    void opensTheFolderWhenTheFileManagerFails();
    void outsideBmpSkipsTheFileManager();

private:
    QTemporaryDir m_tmp;
    QProcess m_daemon;
    FakeFileManager m_fileManager;
    // Mirrors whether the service name is held, so asking twice for the same state makes no second
    // bus call.
    bool m_registered = false;
    void registerFileManager(bool on);
};

void TestRevealFile::initTestCase()
{
    const QString daemon = QStandardPaths::findExecutable("dbus-daemon");
    if (daemon.isEmpty())
        QSKIP("dbus-daemon is not installed (scripts/deps.sh installs dbus)");

    // With --nofork the daemon stays our direct child, so terminate() reaches it;
    // --print-address=1 writes its address to standard output, which is read below.
    m_daemon.start(daemon, {QStringLiteral("--config-file=") + kBusConfig, "--nofork", "--print-address=1"});
    QVERIFY(m_daemon.waitForStarted(5000));
    QByteArray address;
    // The address may arrive in pieces; the line feed marks its end, and five seconds without data
    // give up.
    while (!address.contains('\n') && m_daemon.waitForReadyRead(5000))
        address += m_daemon.readAllStandardOutput();
    address = address.trimmed();
    QVERIFY2(!address.isEmpty(), "dbus-daemon printed no address");
    // Has to come before sessionBus(): Qt connects on first use and keeps that connection.
    qputenv("DBUS_SESSION_BUS_ADDRESS", address);

    // The session bus must be ours, never the user's: compare the bus ids.
    QDBusConnection bus = QDBusConnection::sessionBus();
    QVERIFY(bus.isConnected());
    QDBusConnection ours = QDBusConnection::connectToBus(QString::fromLatin1(address), "private-bus-probe");
    QVERIFY(ours.isConnected());
    QCOMPARE(bus_id(bus), bus_id(ours));
    QDBusConnection::disconnectFromBus("private-bus-probe");

    // The object is exported once and stays; only the service name comes and goes in
    // registerFileManager.
    QVERIFY(bus.registerObject(kPath, &m_fileManager, QDBusConnection::ExportAllSlots));
}

void TestRevealFile::cleanupTestCase()
{
    // If the daemon was missing or did not start, there is nothing to stop.
    if (m_daemon.state() != QProcess::NotRunning) {
        m_daemon.terminate();
        m_daemon.waitForFinished(5000);
    }
}

void TestRevealFile::registerFileManager(bool on)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (on && !m_registered)
        QVERIFY(bus.registerService(kService));
    if (!on && m_registered)
        QVERIFY(bus.unregisterService(kService));
    m_registered = on;
}

void TestRevealFile::init()
{
    m_fileManager.shownUris.clear();
    m_fileManager.failCalls = false;
}

void TestRevealFile::showsTheFileSelected()
{
    registerFileManager(true);
    UrlRecorder desktop;
    // The name needs escaping: a bare '#' would start a URL fragment, so it must travel as %23,
    // the space as %20 and the accented letter as %C3%A9. The file itself is never created.
    const QString path = m_tmp.filePath("holiday #1/caf\u00e9 photo.png");
    open_file_folder_and_select_file(path);
    QTRY_COMPARE(m_fileManager.shownUris, QStringList{QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded)});
    QCOMPARE(QUrl(m_fileManager.shownUris.first()).toLocalFile(), path);
    QTest::qWait(50); // let the reply come back
    QVERIFY(desktop.urls.isEmpty());
}

void TestRevealFile::opensTheFolderWhenNoFileManagerRuns()
{
    registerFileManager(false);
    UrlRecorder desktop;
    const QString path = m_tmp.filePath("out/result.png");
    platform::reveal_file(path);
    // The fallback opens the parent folder, not the file: out/result.png gives out.
    QTRY_COMPARE(desktop.urls, QList<QUrl>{QUrl::fromLocalFile(m_tmp.filePath("out"))});
}

void TestRevealFile::opensTheFolderWhenTheFileManagerFails()
{
    registerFileManager(true);
    m_fileManager.failCalls = true;
    UrlRecorder desktop;
    const QString path = m_tmp.filePath("out/result.png");
    open_file_folder_and_select_file(path);
    QTRY_COMPARE(desktop.urls, QList<QUrl>{QUrl::fromLocalFile(m_tmp.filePath("out"))});
    QVERIFY(m_fileManager.shownUris.isEmpty());
}

void TestRevealFile::outsideBmpSkipsTheFileManager()
{
    registerFileManager(true);
    UrlRecorder desktop;
    const QString folder = m_tmp.filePath(QStringLiteral("\U0001F600"));
    open_file_folder_and_select_file(folder + "/a.png");
    // Compared at once, without QTRY: for such a name the folder must already be opened when the
    // call returns.
    QCOMPARE(desktop.urls, QList<QUrl>{QUrl::fromLocalFile(folder)});
    // Gives a stray D-Bus call time to arrive before checking that none did.
    QTest::qWait(50);
    QVERIFY(m_fileManager.shownUris.isEmpty());
}

QTEST_MAIN(TestRevealFile)
#include "tst_reveal_file.moc"
