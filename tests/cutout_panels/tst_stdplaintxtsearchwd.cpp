// The text-prompt box: the prompt filter, "Generate"/"Generate More", outcomes
// from a producer, the failure dialogs with one retry, and clearAll.
#include "cutout_panels/backgroundproducer.h"
#include "cutout_panels/photolistitem.h"
#include "cutout_panels/stdplaintxtsearchwd.h"
#include "panelhost.h"
#include "shell/settings/runningstate.h"
#include "shell/windows/windowtestenv.h"

#include "dialogs/messagedialog.h"
#include "dialogs/questiondialog.h"
#include "http/http.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Hands out ids and reports outcomes when the test says so.
class TestProducer : public BackgroundProducer
{
public:
    // Ids count up from 100 for each new producer, so the first Generate gets 100 and 101 and a
    // retry gets 102. Nothing is reported from here, which leaves the cells pending until the test
    // calls report.
    int requestBackground(const QString& prompt, const QString& sourcePath) override
    {
        prompts << prompt;
        sources << sourcePath;
        return nextId++;
    }
    // Code 0 stands for success and comes with a file; the tests use other codes for failure. The
    // message text is sent in both cases.
    void report(int id, int code, const QString& file = QString())
    {
        emit sBackgroundResult(code, file, QStringLiteral("service said no"), id);
    }

    QStringList prompts;
    QStringList sources;
    int nextId = 100;
};

// Returns the first visible top-level window of the given type, or null. Hidden dialogs are
// skipped, so a closed one that has not been deleted yet does not count.
template <typename Dialog>
Dialog* visibleDialog()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* d = qobject_cast<Dialog*>(w); d && d->isVisible())
            return d;
    }
    return nullptr;
}

} // namespace

// init gives every test a new box and producer, so request ids start at 100 each time.
// RunningState and Http are shared instances that outlive a single test.
class TestStdPlainTxtSearchWd : public QObject
{
    Q_OBJECT
public:
    explicit TestStdPlainTxtSearchWd(ShellTestEnv&) {}

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }
    void init();
    void cleanup();
    void promptKeepsOnlyLettersAndPunctuation();
    void generateThenGenerateMore();
    void failureAsksThenInforms();
    void cancelledFailureRemovesTheCell();
    void strayAndUnreadableOutcomes();
    void clearAllMidGeneration();
    void withoutProducerGenerateStaysDisabled();
    void popupFocusKeepsTheCursor();

private:
    QString image(const QString& name);
    void type(StdPlainTxtSearchWd& box, const QString& text);
    QPlainTextEdit* edit(StdPlainTxtSearchWd& box) { return child<QPlainTextEdit>(&box, "plainTextEdit"); }
    QPushButton* generate(StdPlainTxtSearchWd& box) { return child<QPushButton>(&box, "generateBtn"); }
    QListWidget* results(StdPlainTxtSearchWd& box) { return child<QListWidget>(&box, "listWidget"); }

    QTemporaryDir m_dir;
    StdPlainTxtSearchWd* m_box = nullptr;
    TestProducer* m_producer = nullptr;
};

void TestStdPlainTxtSearchWd::init()
{
    m_box = new StdPlainTxtSearchWd;
    m_producer = new TestProducer;
    // Set before any typing, because Generate stays disabled in a box that has no producer.
    m_box->setProducer(m_producer);
    m_box->sourcePath = QStringLiteral("/work/source.png");
    m_box->show();
    m_box->activateWindow();
    // Keyboard focus needs an active window, and type() waits for that focus.
    QVERIFY(QTest::qWaitForWindowActive(m_box));
}

void TestStdPlainTxtSearchWd::cleanup()
{
    // Removes dialogs that a failed test may have left open, which visibleDialog would otherwise
    // find in the next test.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (qobject_cast<BaseDialog*>(w))
            delete w;
    }
    // The box goes first, while the producer it was given still exists.
    delete m_box;
    delete m_producer;
}

QString TestStdPlainTxtSearchWd::image(const QString& name)
{
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(QColor("#3A7BD5"));
    const QString path = m_dir.filePath(name);
    picture.save(path, "PNG");
    return path;
}

void TestStdPlainTxtSearchWd::type(StdPlainTxtSearchWd& box, const QString& text)
{
    // The click goes to the viewport, the child that receives mouse input in a text edit. Keys are
    // sent once focus has really arrived.
    QTest::mouseClick(edit(box)->viewport(), Qt::LeftButton);
    QTRY_VERIFY(edit(box)->hasFocus());
    QTest::keyClicks(QApplication::focusWidget(), text);
}

void TestStdPlainTxtSearchWd::promptKeepsOnlyLettersAndPunctuation()
{
    type(*m_box, "sunny 42 beach, calm!");
    // Digits go but both spaces around them stay, hence the double space.
    QCOMPARE(edit(*m_box)->toPlainText(), QString("sunny  beach, calm!"));

    // A paste in the middle: the cursor ends after what was kept.
    QTextCursor cursor = edit(*m_box)->textCursor();
    // Position 5 is right after "sunny". Of the five inserted characters x and y survive, so the
    // cursor must land at 5 + 2 = 7, not at 10.
    cursor.setPosition(5);
    edit(*m_box)->setTextCursor(cursor);
    edit(*m_box)->insertPlainText(QStringLiteral("#1x2y")); // what a paste does
    QCOMPARE(edit(*m_box)->toPlainText(), QString("sunnyxy  beach, calm!"));
    QCOMPARE(edit(*m_box)->textCursor().position(), 7);

    // Only removed characters at the start: the cursor never goes before it.
    edit(*m_box)->clear();
    QVERIFY(!generate(*m_box)->isEnabled());
    QVERIFY(child<QPushButton>(m_box, "clearTxtBtn")->isHidden());
    // Each digit is removed as it is typed, so moving the cursor back for it must stop at 0.
    QTest::keyClicks(edit(*m_box), "123");
    QCOMPARE(edit(*m_box)->toPlainText(), QString());
    QCOMPARE(edit(*m_box)->textCursor().position(), 0);
}

void TestStdPlainTxtSearchWd::generateThenGenerateMore()
{
    QSignalSpy processing(m_box, &StdPlainTxtSearchWd::sGenBtnProcessing);
    QSignalSpy chosen(m_box, &StdPlainTxtSearchWd::sPlainTxtItemClicked);
    type(*m_box, "ocean sunset");
    QCOMPARE(generate(*m_box)->text(), QString("Generate"));
    QVERIFY(generate(*m_box)->isEnabled());
    QTest::mouseClick(generate(*m_box), Qt::LeftButton);

    QCOMPARE(processing.count(), 1);
    QCOMPARE(processing.first().first().toBool(), true);
    // One click starts two requests with the same prompt, one for each new cell in the list.
    QCOMPARE(m_producer->prompts, (QStringList{"ocean sunset", "ocean sunset"}));
    QCOMPARE(m_producer->sources.first(), QString("/work/source.png"));
    QVERIFY(RunningState::instance()->bgRemoveProcessing);
    QVERIFY(!generate(*m_box)->isEnabled());
    QCOMPARE(generate(*m_box)->text(), QString("Generate More"));
    QCOMPARE(results(*m_box)->count(), 2);
    QCOMPARE(m_box->pendingCount(), 2);

    // A cell still generating cannot be chosen.
    auto* second = qobject_cast<PhotoListItem*>(results(*m_box)->itemWidget(results(*m_box)->item(1)));
    // Waits out the press debounce of the new cells, so the missing signal below is due to the
    // cell still generating and not to an early press.
    QTest::qWait(550);
    QTest::mouseClick(second, Qt::LeftButton);
    QCOMPARE(chosen.count(), 0);

    m_producer->report(100, 0, image("first.png"));
    QTRY_COMPARE(chosen.count(), 1); // the finished cell in row 0 is chosen for the user
    QCOMPARE(chosen.first().first().value<PhotoData*>()->localFile, m_dir.filePath("first.png"));
    // Still one signal: request 101 is open, and processing ends with the last outcome.
    QCOMPARE(processing.count(), 1);
    QVERIFY(RunningState::instance()->bgRemoveUnsaved);

    // Changed here so that the value 3 checked below can be seen to be restored when the
    // generation ends.
    Http::instance().setMaxRetries(0);
    m_producer->report(101, 0, image("second.png"));
    QTRY_COMPARE(processing.count(), 2);
    QCOMPARE(processing.last().first().toBool(), false);
    // The second cell to finish is not chosen automatically, so the user's current choice stays.
    QCOMPARE(chosen.count(), 1);
    QVERIFY(!RunningState::instance()->bgRemoveProcessing);
    QCOMPARE(Http::instance().maxRetries(), 3);
    QVERIFY(generate(*m_box)->isEnabled());
    QCOMPARE(generate(*m_box)->text(), QString("Generate More"));
    QTest::qWait(50); // the second cell's thumbnail
    m_box->grab().save(QDir::temp().filePath("vantorix_prompt_box.png"));

    // The button text depends on whether the prompt equals the last one generated: "ocean sunsets"
    // is new, and deleting the s makes it the old prompt again.
    QTest::keyClick(edit(*m_box), Qt::Key_S);
    QCOMPARE(generate(*m_box)->text(), QString("Generate"));
    QTest::keyClick(edit(*m_box), Qt::Key_Backspace);
    QCOMPARE(generate(*m_box)->text(), QString("Generate More"));
}

void TestStdPlainTxtSearchWd::failureAsksThenInforms()
{
    QSignalSpy processing(m_box, &StdPlainTxtSearchWd::sGenBtnProcessing);
    type(*m_box, "forest path");
    QTest::mouseClick(generate(*m_box), Qt::LeftButton);
    // Any code other than 0 would do; the dialog shows its own "Network Error" text.
    m_producer->report(100, 42);
    QTRY_VERIFY(visibleDialog<QuestionDialog>());
    QuestionDialog* question = visibleDialog<QuestionDialog>();
    QVERIFY(question->findChild<QLabel*>("msgLabel")->text().contains("Network Error"));
    QCOMPARE(question->findChild<QPushButton*>("yesBtn")->text(), QString("Try again"));
    QTest::mouseClick(question->findChild<QPushButton*>("yesBtn"), Qt::LeftButton);

    // Asked again for the same prompt; the cell now waits for the new id.
    QCOMPARE(m_producer->prompts.size(), 3);
    // The retried cell still counts as pending: 101 is untouched and the failed 100 has been
    // replaced by 102.
    QCOMPARE(m_box->pendingCount(), 2);
    QCOMPARE(results(*m_box)->count(), 2);

    // 102 is the id given to the retry. A second failure of the same cell must inform the user and
    // not offer another try.
    m_producer->report(102, 7);
    QTRY_VERIFY(visibleDialog<MessageDialog>());
    QCOMPARE(results(*m_box)->count(), 1); // the twice-failed cell is gone at once
    QTRY_VERIFY(!visibleDialog<QuestionDialog>());
    QCOMPARE(m_box->pendingCount(), 1);
    // Request 101 is still open, so the end of processing has not been signalled.
    QCOMPARE(processing.count(), 1);

    visibleDialog<MessageDialog>()->close();
    m_producer->report(101, 0, image("ok.png"));
    QTRY_COMPARE(processing.count(), 2);
    QCOMPARE(results(*m_box)->count(), 1);
}

void TestStdPlainTxtSearchWd::cancelledFailureRemovesTheCell()
{
    QSignalSpy processing(m_box, &StdPlainTxtSearchWd::sGenBtnProcessing);
    type(*m_box, "snowy hills");
    QTest::mouseClick(generate(*m_box), Qt::LeftButton);
    // With one cell finished, the failed one is all that keeps the generation open, so cancelling
    // its dialog must also end processing.
    m_producer->report(100, 0, image("a.png"));
    m_producer->report(101, 9);
    QTRY_VERIFY(visibleDialog<QuestionDialog>());
    visibleDialog<QuestionDialog>()->reject();
    QTRY_COMPARE(processing.count(), 2);
    QCOMPARE(results(*m_box)->count(), 1);
    QCOMPARE(m_box->pendingCount(), 0);
    QVERIFY(!RunningState::instance()->bgRemoveProcessing);
}

void TestStdPlainTxtSearchWd::strayAndUnreadableOutcomes()
{
    type(*m_box, "city lights");
    QTest::mouseClick(generate(*m_box), Qt::LeftButton);
    // No cell waits for 999. Had it been credited to one, the pending count at the end would be 0
    // and not 1.
    m_producer->report(999, 0, image("stray.png"));
    QFile broken(m_dir.filePath("broken.png"));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("not a picture at all");
    broken.close();
    // Reported as a success, but the file cannot be decoded, so the cell is dropped: two rows
    // become one and 101 stays pending.
    m_producer->report(100, 0, broken.fileName());
    QTRY_COMPARE(results(*m_box)->count(), 1);
    QCOMPARE(m_box->pendingCount(), 1);
}

void TestStdPlainTxtSearchWd::clearAllMidGeneration()
{
    QSignalSpy processing(m_box, &StdPlainTxtSearchWd::sGenBtnProcessing);
    type(*m_box, "desert dunes");
    QTest::mouseClick(generate(*m_box), Qt::LeftButton);
    // Set by hand, since no picture has finished in this test to set it.
    RunningState::instance()->bgRemoveUnsaved = true;
    m_box->clearAll();
    // clearAll resets the running state itself and sends no second processing signal, so listeners
    // must not count on one.
    QCOMPARE(processing.count(), 1);
    QVERIFY(!RunningState::instance()->bgRemoveProcessing);
    QVERIFY(!RunningState::instance()->bgRemoveUnsaved);
    QCOMPARE(results(*m_box)->count(), 0);
    QCOMPARE(m_box->pendingCount(), 0);
    QVERIFY(edit(*m_box)->toPlainText().isEmpty());
    QVERIFY(!generate(*m_box)->isEnabled());

    // A late outcome of a dropped generation finds nothing.
    m_producer->report(100, 0, image("late.png"));
    m_producer->report(101, 5);
    // Gives work triggered by the late reports time to run; without the wait the checks could pass
    // before a dialog or cell had a chance to appear.
    QTest::qWait(100);
    QCOMPARE(results(*m_box)->count(), 0);
    QCOMPARE(processing.count(), 1);
    QVERIFY(!visibleDialog<QuestionDialog>());
}

void TestStdPlainTxtSearchWd::withoutProducerGenerateStaysDisabled()
{
    // A separate box is used because init has already given m_box a producer.
    StdPlainTxtSearchWd box;
    QSignalSpy processing(&box, &StdPlainTxtSearchWd::sGenBtnProcessing);
    box.show();
    box.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&box));
    type(box, "mountain lake");
    QVERIFY(!generate(box)->isEnabled());
    // Calls the handler directly, past the disabled button: it must refuse to start by itself when
    // there is no producer.
    box.onClickedGenBtn();
    QCOMPARE(processing.count(), 0);
    QVERIFY(!RunningState::instance()->bgRemoveProcessing);
}

void TestStdPlainTxtSearchWd::popupFocusKeepsTheCursor()
{
    type(*m_box, "green field");
    QTextCursor cursor = edit(*m_box)->textCursor();
    cursor.setPosition(3);
    edit(*m_box)->setTextCursor(cursor);
    // Popup is the focus reason Qt gives when, for example, a context menu opens, and the cursor
    // must survive that. With another reason it jumps to the end, here from 3 to 11.
    QFocusEvent popup(QEvent::FocusOut, Qt::PopupFocusReason);
    QCoreApplication::sendEvent(edit(*m_box), &popup);
    QCOMPARE(edit(*m_box)->textCursor().position(), 3);
    QFocusEvent other(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(edit(*m_box), &other);
    QCOMPARE(edit(*m_box)->textCursor().position(), edit(*m_box)->toPlainText().length());
}

WINDOW_TEST_MAIN(TestStdPlainTxtSearchWd)
#include "tst_stdplaintxtsearchwd.moc"
