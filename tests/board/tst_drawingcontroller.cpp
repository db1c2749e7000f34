/*
 * Tests the shared drawing controller, which holds the current tool, the previous paint tool, pen
 * settings and an export counter. The cases change the tool directly, through named slots, or as a
 * side effect of choosing a width, and count the signals with spies created just before the step
 * of interest. State carries over from one test to the next, since they all use the same instance.
 * The defaults can therefore be checked only by the test that runs first.
 */
#include "board/tools/wbdrawingcontroller.h"

#include <QtTest>

// The controller is process-wide, so each row starts from a tool it sets.
class TstDrawingController : public QObject
{
    Q_OBJECT
private slots:
    void freshInstanceReadsSelector();
    void toolChanges_data();
    void toolChanges();
    void selectionSlotsNeedChecked();
    void lineWidthIndex_data();
    void lineWidthIndex();
    void colorIndexAndEraserWidth();
    void penWidthForTool();
    void exportCounter();

private:
    WbDrawingController* dc() { return WbDrawingController::instance(); }
};

// Must stay the first slot, because Qt Test runs them in declaration order and later tests change
// these defaults; penWidthForTool, for one, leaves the pen width at 7. Setting the tool that is
// already current must emit nothing.
void TstDrawingController::freshInstanceReadsSelector()
{
    QCOMPARE(dc()->previousPaintTool(), -1);
    QCOMPARE(dc()->penWidth(), 20);
    QCOMPARE(dc()->brushMode(), 0);
    QVERIFY(dc()->fillColorName().isEmpty());
    QCOMPARE(dc()->currentStylusTool(), 3);
    QSignalSpy changed(dc(), &WbDrawingController::stylusToolChanged);
    dc()->setStylusTool(3);
    QCOMPARE(changed.count(), 0);
}

// In previousBefore, -1 means no earlier tool is prepared; in previousAfter it means the value is
// not checked. Leaving a paint tool records it: going from 9 to 3 makes 9 the previous one.
// Leaving tool 12 does not, so the 2 recorded earlier survives. The two signals are counted apart
// because line to selector emits only the first.
void TstDrawingController::toolChanges_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("previousBefore");
    QTest::addColumn<int>("toolSignals");
    QTest::addColumn<int>("paletteSignals");
    QTest::addColumn<int>("previousAfter");
    QTest::newRow("same tool") << 3 << 3 << -1 << 0 << 0 << -1;
    QTest::newRow("pen to hand") << 0 << 5 << -1 << 1 << 1 << 0;
    QTest::newRow("frame select to hand") << 12 << 5 << 2 << 1 << 1 << 2;
    QTest::newRow("line to selector") << 9 << 3 << 0 << 1 << 0 << 9;
    QTest::newRow("marker to text") << 2 << 10 << 9 << 1 << 1 << 2;
}

void TstDrawingController::toolChanges()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(int, previousBefore);
    QFETCH(int, toolSignals);
    QFETCH(int, paletteSignals);
    QFETCH(int, previousAfter);

    // Reach the starting state: leave previousBefore, then land on from.
    if (previousBefore >= 0) {
        dc()->setStylusTool(previousBefore);
        // Passing through tool 4 forces previousBefore to be left and so recorded, while 4 itself
        // is not. For the frame select row the path is 2, 4, 12, and the previous tool is still 2.
        dc()->setStylusTool(4);
    }
    dc()->setStylusTool(from);
    if (previousBefore >= 0)
        QCOMPARE(dc()->previousPaintTool(), previousBefore);

    // The spies come after the preparation, so they count the one change under test.
    QSignalSpy changed(dc(), &WbDrawingController::stylusToolChanged);
    QSignalSpy palette(dc(), &WbDrawingController::colorPaletteChanged);
    dc()->setStylusTool(to);
    QCOMPARE(changed.count(), toolSignals);
    QCOMPARE(palette.count(), paletteSignals);
    // The signal carries the new tool first and the old one second. With no signal expected there
    // is no first entry to read.
    if (toolSignals)
        QCOMPARE(changed.first(), (QVariantList{to, from}));
    QCOMPARE(dc()->currentStylusTool(), to);
    if (previousAfter >= 0)
        QCOMPARE(dc()->previousPaintTool(), previousAfter);
}

// The slots take a checked flag and act only on true, so a button being switched off does not
// change the tool. They are invoked by name, and invokeMethod returns false if no slot matches,
// which QVERIFY would catch.
void TstDrawingController::selectionSlotsNeedChecked()
{
    dc()->setStylusTool(3);
    QSignalSpy changed(dc(), &WbDrawingController::stylusToolChanged);
    QVERIFY(QMetaObject::invokeMethod(dc(), "handToolSelected", Q_ARG(bool, false)));
    QCOMPARE(changed.count(), 0);
    QCOMPARE(dc()->currentStylusTool(), 3);
    QVERIFY(QMetaObject::invokeMethod(dc(), "handToolSelected", Q_ARG(bool, true)));
    QCOMPARE(dc()->currentStylusTool(), 5);
    QVERIFY(QMetaObject::invokeMethod(dc(), "captureToolSelected", Q_ARG(bool, true)));
    QCOMPARE(dc()->currentStylusTool(), 11);
}

// Choosing a line width while the hand tool 5 is active switches to the pen, tool 0. Tools 9 and 3
// stay as they are, but the width signal is still expected in each row.
void TstDrawingController::lineWidthIndex_data()
{
    QTest::addColumn<int>("tool");
    QTest::addColumn<int>("toolAfter");
    QTest::addColumn<int>("toolSignals");
    QTest::addColumn<int>("paletteSignals");
    QTest::newRow("hand switches to pen") << 5 << 0 << 1 << 1;
    QTest::newRow("line stays") << 9 << 9 << 0 << 0;
    QTest::newRow("selector stays") << 3 << 3 << 0 << 0;
}

void TstDrawingController::lineWidthIndex()
{
    QFETCH(int, tool);
    QFETCH(int, toolAfter);
    QFETCH(int, toolSignals);
    QFETCH(int, paletteSignals);

    dc()->setStylusTool(tool);
    // Taken as a snapshot because its value depends on the tests that ran before. Even the switch
    // from hand to pen must leave it unchanged, as the hand is not recorded as a paint tool.
    const int previous = dc()->previousPaintTool();
    QSignalSpy changed(dc(), &WbDrawingController::stylusToolChanged);
    QSignalSpy palette(dc(), &WbDrawingController::colorPaletteChanged);
    QSignalSpy width(dc(), &WbDrawingController::lineWidthIndexChanged);
    dc()->setLineWidthIndex(2);
    QCOMPARE(dc()->currentStylusTool(), toolAfter);
    QCOMPARE(changed.count(), toolSignals);
    QCOMPARE(palette.count(), paletteSignals);
    QCOMPARE(width.count(), 1);
    QCOMPARE(width.first().first().toInt(), 2);
    QCOMPARE(dc()->previousPaintTool(), previous);
}

// A colour choice keeps the hand tool, unlike a line width choice, whereas an eraser width
// switches to tool 1. The tool spy is created between the two calls, so its single signal belongs
// to the eraser.
void TstDrawingController::colorIndexAndEraserWidth()
{
    dc()->setStylusTool(5);
    QSignalSpy color(dc(), &WbDrawingController::colorIndexChanged);
    dc()->setColorIndex(4);
    QCOMPARE(color.count(), 1);
    QCOMPARE(dc()->currentStylusTool(), 5);
    QSignalSpy changed(dc(), &WbDrawingController::stylusToolChanged);
    dc()->setEraserWidthIndex(7);
    QCOMPARE(dc()->currentStylusTool(), 1);
    QCOMPARE(changed.count(), 1);
}

// The stored pen width applies only to some tools: with 7 stored, the hand tool still answers 20,
// and tool 13 answers 7.
void TstDrawingController::penWidthForTool()
{
    dc()->setPenWidth(7);
    dc()->setStylusTool(5);
    QCOMPARE(dc()->penWidthForTool(), 20.0);
    QVERIFY(!dc()->isPaintTool());
    dc()->setStylusTool(13);
    QCOMPARE(dc()->penWidthForTool(), 7.0);
    QVERIFY(dc()->isPaintTool());
    dc()->setPenColors(QStringLiteral("#128CF1"), QStringLiteral("#128CF1"), 1);
    QCOMPARE(dc()->fillColorName(), QStringLiteral("#128CF1"));
    dc()->setBrushMode(2);
    QCOMPARE(dc()->brushMode(), 2);
}

void TstDrawingController::exportCounter()
{
    // The counter lives in the shared instance, so it is zeroed first; two increases and one
    // decrease then leave 1.
    dc()->resetExportCount();
    dc()->increaseExportCount();
    dc()->increaseExportCount();
    dc()->decreaseExportCount();
    QCOMPARE(dc()->exportCount(), 1);
    dc()->resetExportCount();
    QCOMPARE(dc()->exportCount(), 0);
}

// Generates main. The moc include after it is needed because the Q_OBJECT class is declared in
// this source file and not in a header.
QTEST_MAIN(TstDrawingController)
#include "tst_drawingcontroller.moc"
