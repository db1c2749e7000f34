/*
 * Checks the functions that turn facts about the host into the short strings and numbers the shell
 * works with. Most tests are table-driven: a slot ending in _data fills rows, and Qt Test runs the
 * slot of the same name once per row, so names, ids and language codes are checked with made-up
 * input. The remaining tests ask the real machine, where only properties such as stability, format
 * and sign can be asserted.
 */
#include <QtTest>

#include "shell/backendlink/system_facts.h"

#include "platform/system_facts.h"

class TestSystemFacts : public QObject
{
    Q_OBJECT
private slots:
    void osNames_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("version");
        QTest::addColumn<int>("major");
        QTest::addColumn<int>("minor");
        QTest::addColumn<int>("build");
        QTest::addColumn<QString>("expected");
        // Windows 10 and 11 both report 10.0, so the rows for builds 21999 and 22000 sit on either
        // side of the point where the expected name changes.
        QTest::newRow("win7") << "windows" << "7" << 6 << 1 << 7601 << "Windows_7";
        QTest::newRow("win8") << "windows" << "8" << 6 << 2 << 9200 << "Windows_8";
        QTest::newRow("win8.1") << "windows" << "8.1" << 6 << 3 << 9600 << "Windows_8.1";
        QTest::newRow("vista") << "windows" << "vista" << 6 << 0 << 6000 << "unknown_Windows_version";
        QTest::newRow("win10 19045") << "windows" << "10" << 10 << 0 << 19045 << "Windows_10";
        QTest::newRow("win10 21999") << "windows" << "10" << 10 << 0 << 21999 << "Windows_10";
        QTest::newRow("win11 22000") << "windows" << "11" << 10 << 0 << 22000 << "Windows_11";
        QTest::newRow("xp") << "windows" << "xp" << 5 << 1 << 2600 << "unknown_Windows_version";
        // Of the 10.x releases, 10.14 and 10.15 keep their minor number and 10.13 gets the shared
        // name; 14.2 is reduced to its major number.
        QTest::newRow("mac 10.15.7") << "macos" << "10.15.7" << 10 << 15 << 7 << "macOS_10.15";
        QTest::newRow("mac 10.14") << "macos" << "10.14" << 10 << 14 << 0 << "macOS_10.14";
        QTest::newRow("mac 10.13") << "macos" << "10.13.6" << 10 << 13 << 6 << "macOS_10.x(Other versions)";
        QTest::newRow("mac 14.2") << "macos" << "14.2" << 14 << 2 << 0 << "macOS_14";
        QTest::newRow("debian") << "debian" << "12" << 12 << 0 << 0 << "Non-Windows_or_macOS_systems";
    }
    void osNames()
    {
        QFETCH(QString, type);
        QFETCH(QString, version);
        QFETCH(int, major);
        QFETCH(int, minor);
        QFETCH(int, build);
        QFETCH(QString, expected);
        QCOMPARE(os_name_for(type, version, major, minor, build), expected);
    }

    void thisSystemIsNotWindowsOrMac()
    {
        // Holds only when the test runs on a host that is neither Windows nor macOS.
        QCOMPARE(get_os_name(), QStringLiteral("Non-Windows_or_macOS_systems"));
    }

    void deviceIds_data()
    {
        QTest::addColumn<QString>("serials");
        QTest::addColumn<QString>("machineId");
        QTest::addColumn<QString>("expected");
        // Each line is trimmed, blank lines are dropped and the rest is joined by one space; the
        // machine id "abc" is ignored because serials exist.
        QTest::newRow("two disks") << "  S3Z1NB0K \n\n WD-123  \n" << "abc" << "S3Z1NB0K WD-123";
        QTest::newRow("header word removed") << "SerialNumber\nXYZ\n" << "" << "XYZ";
        // Lines of nothing but spaces count as no serials, so the trimmed machine id takes over.
        QTest::newRow("no serials: machine id") << "\n  \n" << "0123abcd\n" << "0123abcd";
        QTest::newRow("nothing at all") << "" << "" << "serialnumber";
    }
    void deviceIds()
    {
        QFETCH(QString, serials);
        QFETCH(QString, machineId);
        QFETCH(QString, expected);
        QCOMPARE(device_id_from(serials, machineId), expected);
    }

    void deviceIdIsStableAndNeverEmpty()
    {
        const QString first = get_device_id();
        QVERIFY(!first.isEmpty());
        QCOMPARE(get_device_id(), first);
    }

    void machineIdNeverLeavesAsItIs()
    {
        // The device id leaves the machine (usage reports, device code): it
        // carries a keyed hash of the machine id, never the id itself.
        const QString raw = platform::machine_id();
        // Every string contains the empty string, so the check below could not pass without a real
        // id.
        if (raw.isEmpty())
            QSKIP("this machine has no machine id");
        QVERIFY2(!get_device_id().contains(raw, Qt::CaseInsensitive), qPrintable(get_device_id()));

        const QString hashed = platform::app_specific_machine_id("app one");
        QCOMPARE(hashed.size(), 32);
        QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{32}$")).match(hashed).hasMatch());
        QVERIFY(hashed != raw);
        QCOMPARE(platform::app_specific_machine_id("app one"), hashed);
        QVERIFY(platform::app_specific_machine_id("app two") != hashed);
    }

    void availableMemoryIsPositive()
    {
        QVERIFY(get_available_memory_mb() > 0);
    }

    void languageCodes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("code");
        // The code starts after the first underscore, so zh_TW keeps its own.
        QTest::newRow("en") << "lanague_en.qm" << "en";
        QTest::newRow("zh_TW") << "lanague_zh_TW.qm" << "zh_TW";
        QTest::newRow("no underscore") << "de.qm" << "de";
        QTest::newRow("no dot") << "lanague_pt" << "pt";
    }
    void languageCodes()
    {
        QFETCH(QString, name);
        QFETCH(QString, code);
        QCOMPARE(qm_language_code(name), code);
    }
};

QTEST_GUILESS_MAIN(TestSystemFacts)
#include "tst_system_facts.moc"
