// The program and its libraries look for libraries beside themselves only:
// no absolute folder of the build is baked into their search path.
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

class TestRunpath : public QObject
{
    Q_OBJECT

private slots:
    void onlyOriginRelativePaths_data();
    void onlyOriginRelativePaths();
};

void TestRunpath::onlyOriginRelativePaths_data()
{
    QTest::addColumn<QString>("binary");
    const QDir bin(QStringLiteral(VANTORIX_BIN_DIR));
    QTest::newRow("Vantorix") << bin.filePath(QStringLiteral("Vantorix"));
    // One row per library found in the folder at run time, so a new one is covered without a
    // change here. Versioned names such as libx.so.1 do not match.
    for (const QString& library : bin.entryList({QStringLiteral("lib*.so")}, QDir::Files))
        QTest::newRow(qPrintable(library)) << bin.filePath(library);
}

void TestRunpath::onlyOriginRelativePaths()
{
    QFETCH(QString, binary);
    QVERIFY2(QFileInfo::exists(binary), qPrintable(binary));
    const QString readelf = QStandardPaths::findExecutable(QStringLiteral("readelf"));
    if (readelf.isEmpty())
        QSKIP("readelf (binutils) is not installed");
    QProcess process;
    process.start(readelf, {QStringLiteral("-d"), binary});
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitCode(), 0);
    const QString dynamic = QString::fromLocal8Bit(process.readAllStandardOutput());
    // Takes the text between the brackets: "(RUNPATH) Library runpath: [$ORIGIN:$ORIGIN/lib]"
    // gives "$ORIGIN:$ORIGIN/lib", split below into two folders. A binary with neither entry has
    // no match and passes.
    static const QRegularExpression entry(QStringLiteral("\\((?:RUNPATH|RPATH)\\)\\s+Library r(?:un)?path: \\[([^\\]]*)\\]"));
    for (auto match = entry.globalMatch(dynamic); match.hasNext();) {
        // Empty parts are kept and fail the check, as they should: the loader takes an empty entry
        // as the current folder.
        for (const QString& folder : match.next().captured(1).split(QLatin1Char(':')))
            QVERIFY2(folder.startsWith(QLatin1String("$ORIGIN")), qPrintable(binary + QStringLiteral(": ") + folder));
    }
}

QTEST_GUILESS_MAIN(TestRunpath)
#include "tst_runpath.moc"
