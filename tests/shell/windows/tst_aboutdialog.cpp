/*
 * Runs the same checks on two about-box classes through templates, so both must offer the same
 * object names, signal and m_bCheckUpdate flag. One template covers the ways out of the box: the
 * close button and Escape leave the flag clear, the update button sets it and emits one signal.
 * The other switches the process-wide translator while the box is open and expects the fixed words
 * to change and the values set by the caller to stay. The logo and dragging are tested on one
 * class.
 */
#include "dialogs/aboutdialog.h"
#include "dialogs/stdaboutdialog.h"
#include "translation/teskTranslatorManage.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

// The two about boxes behave alike; only their looks differ.
class TestAboutDialog : public QObject
{
    Q_OBJECT

private:
    template <typename Dialog>
    void checkBox()
    {
        {
            // Each block makes a fresh box, so the flag left by one way out cannot decide the
            // result of the next.
            Dialog dialog;
            dialog.show();
            dialog.template findChild<QPushButton *>(QStringLiteral("closeBtn"))->click();
            QVERIFY(!dialog.isVisible());
            QVERIFY(!dialog.m_bCheckUpdate);
        }
        {
            Dialog dialog;
            dialog.show();
            QTest::keyClick(&dialog, Qt::Key_Escape);
            QVERIFY(!dialog.isVisible());
            QVERIFY(!dialog.m_bCheckUpdate);
        }
        {
            Dialog dialog;
            QSignalSpy spy(&dialog, &Dialog::sCheckUpdate);
            dialog.show();
            dialog.template findChild<QPushButton *>(QStringLiteral("checkUpdateBtn"))->click();
            QVERIFY(!dialog.isVisible());
            QVERIFY(dialog.m_bCheckUpdate);
            QCOMPARE(spy.count(), 1);
        }
    }

    template <typename Dialog>
    void checkLanguageSwitch()
    {
        // The translator is shared by the whole process, so the language is set first and does not
        // depend on the test that ran before.
        TeskTranslatorManage::Instance()->changeLanguage(QStringLiteral("en"));
        Dialog dialog;
        dialog.setAppName(QStringLiteral("Vantorix"));
        dialog.setAppVersion(QStringLiteral("1.2.1"));
        dialog.setUpgradeDate(QStringLiteral("2025/03/21"));
        dialog.show();
        auto text = [&dialog](const char *name) { return dialog.template findChild<QLabel *>(name)->text(); };
        QCOMPARE(text("label_3"), QStringLiteral("Version:"));
        // A space between the word and the date.
        QCOMPARE(text("label_4"), QStringLiteral("Updated: "));

        TeskTranslatorManage::Instance()->changeLanguage(QStringLiteral("ja"));
        // The first comparison polls, which lets the new texts arrive through the event loop;
        // after that the other labels are read at once.
        QTRY_COMPARE(text("label_3"), QStringLiteral("バージョン："));
        QCOMPARE(dialog.template findChild<QPushButton *>("checkUpdateBtn")->text(), QStringLiteral("アップデートを確認 >"));
        QCOMPARE(text("label_2"), QStringLiteral("Vantorix"));
        QCOMPARE(text("label_5"), QStringLiteral("1.2.1"));
        QCOMPARE(text("labelDate"), QStringLiteral("2025/03/21"));
        TeskTranslatorManage::Instance()->changeLanguage(QStringLiteral("en"));
    }

private slots:
    void aboutDialogCloseAndCheck() { checkBox<AboutDialog>(); }
    void stdAboutDialogCloseAndCheck() { checkBox<StdAboutDialog>(); }
    void aboutDialogLanguageSwitch() { checkLanguageSwitch<AboutDialog>(); }
    void stdAboutDialogLanguageSwitch() { checkLanguageSwitch<StdAboutDialog>(); }

    void settersFillTheLabels()
    {
        AboutDialog dialog;
        QPixmap logo(16, 16);
        logo.fill(Qt::red);
        dialog.setAppLogo(logo);
        QVERIFY(!dialog.findChild<QLabel *>(QStringLiteral("label_logo"))->pixmap(Qt::ReturnByValue).isNull());
    }

    void dragAnywhereMovesTheBox()
    {
        AboutDialog dialog;
        dialog.show();
        const QPoint before = dialog.pos();
        QWidget *target = &dialog;
        const QPoint start(dialog.width() / 2, dialog.height() - 40);
        QTest::mousePress(target, Qt::LeftButton, Qt::NoModifier, start);
        // A move has no button of its own, so the held left button is given in the buttons
        // argument. The screen position is worked out before the box moves.
        QMouseEvent move(QEvent::MouseMove, start + QPoint(30, 20), dialog.mapToGlobal(start + QPoint(30, 20)),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &move);
        QTest::mouseRelease(target, Qt::LeftButton, Qt::NoModifier, start + QPoint(30, 20));
        // The box has to follow the pointer exactly, 30 right and 20 down, and the release must
        // add nothing to that.
        QCOMPARE(dialog.pos(), before + QPoint(30, 20));
    }
};

QTEST_MAIN(TestAboutDialog)
#include "tst_aboutdialog.moc"
