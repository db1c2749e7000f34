// The shortcuts help: its two tabs, row 4, the segmented borders, dragging
// and its place on the work window.
#include "cutout_panels/keyboard_wd.h"
#include "panelhost.h"

#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

// Each test builds its own dialog without a parent and reaches the labels and buttons by object
// name, so renaming a widget in the form breaks the lookups here.
class TestKeyboardWd : public QObject
{
    Q_OBJECT

    static QStringList rows(Keyboard_wd& dialog)
    {
        QStringList texts;
        // The order matters: each pair is a row's title and then its value. Row 4 (label_7 and
        // label_8) is left out, because its visibility is checked through its opacity.
        for (const char* name : {"label", "label_2", "label_3", "label_4", "label_5", "label_6"})
            texts.append(child<QLabel>(&dialog, name)->text());
        return texts;
    }

    static double rowFourOpacity(Keyboard_wd& dialog)
    {
        // Returns -1 when no opacity effect is attached. That lies outside the 0 to 1 range, so a
        // missing effect can't pass as a hidden or a shown row.
        auto* effect = qobject_cast<QGraphicsOpacityEffect*>(child<QWidget>(&dialog, "widget_4")->graphicsEffect());
        return effect ? effect->opacity() : -1;
    }

private slots:
    void tabs()
    {
        Keyboard_wd dialog(nullptr);
        dialog.show();
        QCOMPARE(rows(dialog), (QStringList{"Zoom in/out:", "Ctrl + scroll up/down", "Move horizontally:",
                                            "Shift + scroll up/down", "Drag canvas:", "Spacebar + left click"}));
        QCOMPARE(rowFourOpacity(dialog), 0.0);
        QPushButton* quick = child<QPushButton>(&dialog, "quickBtn");
        QPushButton* touch = child<QPushButton>(&dialog, "touchBtn");
        QVERIFY(quick->isChecked());
        // Style sheet widths run top, right, bottom, left. The checked tab keeps all four sides
        // and its neighbour drops the side they share, so the seam is drawn once: touchBtn loses
        // its left side here, quickBtn its right side after the switch.
        QVERIFY(quick->styleSheet().contains("border-width: 1px 1px 1px 1px"));
        QVERIFY(touch->styleSheet().contains("border-width: 1px 1px 1px 0px"));

        QTest::mouseClick(touch, Qt::LeftButton);
        QVERIFY(touch->isChecked() && !quick->isChecked());
        QCOMPARE(rows(dialog), (QStringList{"Erase/Keep:", "Double-tap and swipe with 2 fingers", "Zoom in/out:",
                                            "Spread/pinch with 2 fingers", "Move subject:",
                                            "Hold and drag with 1 finger"}));
        QCOMPARE(child<QLabel>(&dialog, "label_7")->text(), QStringLiteral("Move canva:"));
        QCOMPARE(child<QLabel>(&dialog, "label_8")->text(), QStringLiteral("Hold and drag with 2 fingers"));
        QCOMPARE(rowFourOpacity(dialog), 1.0);
        QVERIFY(quick->styleSheet().contains("border-width: 1px 0px 1px 1px"));
        QVERIFY(touch->styleSheet().contains("border-width: 1px 1px 1px 1px"));

        QTest::mouseClick(quick, Qt::LeftButton);
        QCOMPARE(rowFourOpacity(dialog), 0.0);
        QVERIFY(quick->styleSheet().contains("border-width: 1px 1px 1px 1px"));
        QVERIFY(touch->styleSheet().contains("border-width: 1px 1px 1px 0px"));

        QTest::qWait(150); // the resize after a switch
        QVERIFY(dialog.width() >= 498 && dialog.height() >= 315);
    }

    // A press on a label has to drag the whole dialog, while a press on a tab button must leave
    // the dialog where it is.
    void dragging_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<bool>("moves");
        QTest::newRow("label") << "label_3" << true;
        QTest::newRow("tab") << "touchBtn" << false;
    }
    void dragging()
    {
        QFETCH(QString, from);
        QFETCH(bool, moves);
        Keyboard_wd dialog(nullptr);
        dialog.show();
        QTest::qWait(20);
        // Moved only after the wait, so that any placement done while showing is over and both
        // rows start from (100, 100).
        dialog.move(100, 100);
        QWidget* start = child<QWidget>(&dialog, qPrintable(from));
        const QPoint press = start->rect().center();
        QTest::mousePress(start, Qt::LeftButton, Qt::NoModifier, press);
        // Built by hand so that the left button counts as held during the move. The offset of (30,
        // 20) takes a dialog at (100, 100) to (130, 120).
        QMouseEvent move(QEvent::MouseMove, press + QPoint(30, 20), start->mapToGlobal(press + QPoint(30, 20)),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(start, &move);
        QTest::mouseRelease(start, Qt::LeftButton, Qt::NoModifier, press + QPoint(30, 20));
        QCOMPARE(dialog.pos(), moves ? QPoint(130, 120) : QPoint(100, 100));
    }

    void centredOnTheScreenWithoutWorkWindow()
    {
        Keyboard_wd dialog(nullptr);
        dialog.show();
        QTest::qWait(20);
        const QRect screen = QGuiApplication::primaryScreen()->virtualGeometry();
        // One pixel of slack, because QRect::center() works in whole pixels and drops halves.
        QVERIFY(qAbs(dialog.geometry().center().x() - screen.center().x()) <= 1);
        QVERIFY(qAbs(dialog.geometry().center().y() - screen.center().y()) <= 1);
    }
};

// The .moc include below is needed because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestKeyboardWd)
#include "tst_keyboard_wd.moc"
