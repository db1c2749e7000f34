/*
 * Checks two process-wide singletons: the state object that decides whether quitting must ask
 * first, and the signal hub of the settings controls. The state tests write public fields directly
 * and read the result through isBusy() or the release calls. As the one instance outlives each
 * test, they put flags and lists back before they end. The hub is checked with signal spies, which
 * record what an emit call passes on.
 */
#include "shell/settings/controls.h"
#include "shell/settings/runningstate.h"

#include <QSignalSpy>
#include <QtTest>

class TestRunningState : public QObject
{
    Q_OBJECT
private slots:
    // Needs untouched state, so it stands first: Qt Test runs the slots in the order of their
    // declaration.
    void startsIdle()
    {
        RunningState *s = RunningState::instance();
        QCOMPARE(s, RunningState::instance());
        QVERIFY(!s->isBusy());
        QVERIFY(!s->stubMode && !s->batchRetryRunning && !s->batchRetryUsed);
        QVERIFY(s->addMarkTempFiles.isEmpty() && s->removeTempFiles.isEmpty());
    }

    void busyFlags_data()
    {
        QTest::addColumn<int>("flag");
        QTest::addColumn<bool>("asks");
        // Row i is an index into the flags array of busyFlags(). Row 7 (stubMode) and row 9
        // (batchRetryUsed) expect false, the other eight true.
        for (int i = 0; i < 10; ++i)
            QTest::newRow(qPrintable(QString::number(i))) << i << (i < 7 || i == 8);
    }

    // The first seven flags and a running batch make the quit path ask; the
    // rest never do.
    void busyFlags()
    {
        QFETCH(int, flag);
        QFETCH(bool, asks);
        RunningState *s = RunningState::instance();
        // The order must match the row numbers: moving an entry, or adding one in the middle,
        // shifts the expected answers.
        bool *flags[] = {&s->videoRemoveRunning, &s->imageEraseRunning, &s->imageTextRemoveRunning,
                         &s->imageEraseUnsaved, &s->addMarkRunning, &s->bgRemoveProcessing,
                         &s->bgRemoveUnsaved, &s->stubMode, &s->batchRetryRunning, &s->batchRetryUsed};
        *flags[flag] = true;
        QCOMPARE(s->isBusy(), asks);
        *flags[flag] = false;
        // Shows that the flag just cleared was the only cause, and leaves the shared instance idle
        // for the next row.
        QVERIFY(!s->isBusy());
    }

    void finishedExportLeavesTheLists()
    {
        RunningState *s = RunningState::instance();
        s->removeTempFiles << QStringLiteral("/out/a.mp4") << QStringLiteral("/out/a.lock1") << QStringLiteral("/out/a.lock2");
        s->addMarkTempFiles << QStringLiteral("/out/b.mp4") << QStringLiteral("/out/c.mp4");
        QVERIFY(s->releaseRemoveTempFile(QStringLiteral("/out/a.mp4")));
        // The entry is gone after the first release, so a second one reports false instead of
        // passing as another success.
        QVERIFY(!s->releaseRemoveTempFile(QStringLiteral("/out/a.mp4")));
        // Release compares the whole path: a.lock1 and a.lock2 stay listed although they belong to
        // the same base name.
        QCOMPARE(s->removeTempFiles, (QStringList{QStringLiteral("/out/a.lock1"), QStringLiteral("/out/a.lock2")}));
        QVERIFY(s->releaseAddMarkTempFile(QStringLiteral("/out/c.mp4")));
        QCOMPARE(s->addMarkTempFiles, QStringList{QStringLiteral("/out/b.mp4")});
        s->removeTempFiles.clear();
        s->addMarkTempFiles.clear();
    }

    void controlsCarryTheirArguments()
    {
        Controls *c = Controls::instance();
        QCOMPARE(c, Controls::instance());

        QSignalSpy value(c, &Controls::sWidgetValue);
        c->emitWidgetValue(4, ShapeImage, 0.5, 70);
        QCOMPARE(value.size(), 1);
        // Spy arguments are stored by position as QVariant, so swapped parameters of the same
        // type, such as id 4 and 70, would show here.
        QCOMPARE(value.at(0).at(0).toInt(), 4);
        QCOMPARE(value.at(0).at(1).value<ShapeType>(), ShapeImage);
        QCOMPARE(value.at(0).at(2).toDouble(), 0.5);
        QCOMPARE(value.at(0).at(3).toInt(), 70);

        QSignalSpy text(c, &Controls::sTextValueChange);
        QFont font(QStringLiteral("Sans"));
        c->emitTextValueChange(2, QStringLiteral("mark"), font, 18, Qt::red, 40);
        QCOMPARE(text.at(0).at(1).toString(), QStringLiteral("mark"));
        QCOMPARE(text.at(0).at(2).value<QFont>().family(), QStringLiteral("Sans"));
        QCOMPARE(text.at(0).at(4).value<QColor>(), QColor(Qt::red));

        QSignalSpy opacity(c, &Controls::sOpacity);
        QSignalSpy textOnly(c, &Controls::sText);
        QSignalSpy fontOnly(c, &Controls::sFont);
        QSignalSpy size(c, &Controls::sFontSize);
        QSignalSpy color(c, &Controls::sFontColor);
        c->emitOpacity(1, 30);
        c->emitText(1, QStringLiteral("t"));
        c->emitFont(1, font);
        c->emitFontSize(1, 12);
        c->emitFontColor(1, Qt::blue);
        // Comparing the whole list also proves that the signal carries two arguments and no more.
        QCOMPARE(opacity.at(0), (QVariantList{1, 30}));
        QCOMPARE(textOnly.at(0), (QVariantList{1, QStringLiteral("t")}));
        QCOMPARE(fontOnly.size(), 1);
        QCOMPARE(size.at(0), (QVariantList{1, 12}));
        QCOMPARE(color.at(0).at(1).value<QColor>(), QColor(Qt::blue));
    }
};

QTEST_GUILESS_MAIN(TestRunningState)
#include "tst_runningstate.moc"
