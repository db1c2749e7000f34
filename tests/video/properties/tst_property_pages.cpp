// The text and image property pages on their own: what each user change
// sends and in which order, what a load shows and sends, the colour dialog,
// alignment cells, and the French label wrap.

#include "video/properties/imagepropertypage.h"
#include "video/properties/textpropertypage.h"
#include "board/items/wbtextstyle.h"
#include "shell/startup/programtranslator.h"
#include "../pages/pagetestenv.h"

#include <QColorDialog>
#include <QComboBox>
#include <QFontComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QTranslator>

namespace {

// The exact style sheet of the chosen alignment cell. alignmentCells() compares whole strings, so
// even a changed space in the page's sheet fails that test.
const char kHighlight[] = "QWidget{background : #F1F4F8;border-radius : 4px;}";

// Every signal of a page as "name(value)", in the order they came.
class SignalLog : public QObject
{
public:
    // The log is the context object of each connection, so they end when the log goes out of
    // scope. Lambdas need no slots, which is why the class does without Q_OBJECT. A log made after
    // a load holds nothing of that load.
    explicit SignalLog(TextPropertyPage* page)
    {
        connect(page, &TextPropertyPage::sText, this, [this](const QString& t) { add("sText", t); });
        // The entry holds the family alone, while the full font goes into fonts for checks on size
        // or equality.
        connect(page, &TextPropertyPage::sFont, this, [this](const QFont& f) { fonts << f; add("sFont", f.family()); });
        connect(page, &TextPropertyPage::sFontColor, this, [this](const QColor& c) { add("sFontColor", rgba(c)); });
        connect(page, &TextPropertyPage::sFontSize, this, [this](int v) { add("sFontSize", v); });
        connect(page, &TextPropertyPage::sOpacity, this, [this](int v) { add("sOpacity", v); });
        connect(page, &TextPropertyPage::sChangeOpacity, this, [this](int v) { add("sChangeOpacity", v); });
        // This entry carries the point size too, such as "sChangeFont(Family 24)", because the
        // page joins the chosen family with the current size here.
        connect(page, &TextPropertyPage::sChangeFont, this, [this](const QFont& f) {
            fonts << f;
            add("sChangeFont", QStringLiteral("%1 %2").arg(f.family()).arg(f.pointSize()));
        });
        connect(page, &TextPropertyPage::sChangeFontSize, this, [this](int v) { add("sChangeFontSize", v); });
        connect(page, &TextPropertyPage::sChangeFontColor, this,
                [this](const QColor& c) { add("sChangeFontColor", rgba(c)); });
        connect(page, &TextPropertyPage::sChangeAlign, this, [this](int v) { add("sChangeAlign", v); });
    }
    explicit SignalLog(ImagePropertyPage* page)
    {
        connect(page, &ImagePropertyPage::sOpacity, this, [this](int v) { add("sOpacity", v); });
        connect(page, &ImagePropertyPage::sChangeOpacity, this, [this](int v) { add("sChangeOpacity", v); });
    }
    QStringList entries;
    // Fonts of sFont and sChangeFont together, in order of arrival. Clearing entries leaves this
    // list as it is, so indexes count from the creation of the log.
    QList<QFont> fonts;

private:
    // Alpha comes last in decimal, so half-transparent red reads 255,0,0,127, the same figures the
    // button's style sheet holds.
    static QString rgba(const QColor& c)
    {
        return QStringLiteral("%1,%2,%3,%4").arg(c.red()).arg(c.green()).arg(c.blue()).arg(c.alpha());
    }
    // QVariant lets numbers and strings share one format: 24 becomes "sFontSize(24)". Both
    // placeholders are filled in a single call, so a value that itself contains %1 is not
    // substituted again.
    void add(const char* name, const QVariant& value)
    {
        entries << QStringLiteral("%1(%2)").arg(QLatin1String(name), value.toString());
    }
};

// A style that selects the board layout: with isDefault false, setTextStyle() shows the alignment
// row and hides the text box. Fields not set here, such as transparency, keep the defaults of
// WbTextStyle.
WbTextStyle boardStyle(int pointSize, int align = 0)
{
    WbTextStyle style;
    style.text = QStringLiteral("board text");
    style.pointSize = pointSize;
    style.isDefault = false;
    style.align = align;
    return style;
}

} // namespace

// Each test gets a new window with a new text page, acts on it through real key and mouse events
// or its load methods, and compares the signals in a SignalLog with what the widgets show.
class TestPropertyPages : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void sizeThenFamily();
    void sizeLookup_data();
    void sizeLookup();
    void loadedSizeSendsOnlyWhenEntryChanges();
    void colourDialogPaintsAndSends();
    void alignmentCells();
    void boardStyleAndVideoValuesSwapRows();
    void loadsSendTextAndTransparency();
    void frenchWrapsFontLabel();
    void imageSlider();
    void imageSetOpacity();

private:
    // Searches the whole window by object name and gives null when name or type does not match.
    // Callers use the result unchecked, so renaming a widget in the page means renaming it here.
    template<typename T>
    T* child(const char* name) const
    {
        return m_window->findChild<T*>(QLatin1String(name));
    }

    // Owns the text page and the image pages that some tests add.
    QWidget* m_window = nullptr;
    TextPropertyPage* m_text = nullptr;
};

// Runs before each test and before each row of sizeLookup, so no state carries over. The wait for
// exposure matters because later key events and focus need a window that is on screen.
void TestPropertyPages::init()
{
    m_window = new QWidget;
    m_window->resize(300, 560);
    m_text = new TextPropertyPage(m_window);
    m_text->setGeometry(m_window->rect());
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

void TestPropertyPages::cleanup()
{
    delete m_window;
    m_window = nullptr;
}

void TestPropertyPages::sizeThenFamily()
{
    SignalLog log(m_text);
    auto* sizes = child<QComboBox>("fontSizeCombo");
    QCOMPARE(sizes->count(), 16);
    QCOMPARE(sizes->itemText(0), QStringLiteral("10"));
    QCOMPARE(sizes->itemText(15), QStringLiteral("128"));
    sizes->setFocus();
    // The keys add up to a search prefix, so they have to follow each other quickly; after a pause
    // "4" would begin a new search.
    QTest::keyClicks(sizes, "24");
    QCOMPARE(sizes->currentText(), QStringLiteral("24"));
    // Typing "2" first lands on 20 on the way to 24.
    QCOMPARE(log.entries, QStringList({"sFontSize(20)", "sChangeFontSize(20)", "sFontSize(24)", "sChangeFontSize(24)"}));

    log.entries.clear();
    auto* fonts = child<QFontComboBox>("fontCombo");
    QVERIFY(fonts->count() > 1);
    fonts->setFocus();
    // Steps up when the last family is already current, since Down would then change nothing and
    // send nothing. The check for more than one family guarantees that a neighbour exists.
    QTest::keyClick(fonts, fonts->currentIndex() + 1 < fonts->count() ? Qt::Key_Down : Qt::Key_Up);
    const QFont chosen = fonts->currentFont();
    QCOMPARE(log.entries,
             QStringList({QStringLiteral("sFont(%1)").arg(chosen.family()),
                          QStringLiteral("sChangeFont(%1 24)").arg(chosen.family())}));
    QCOMPARE(log.fonts.at(0), chosen); // the list's font as it is
    // The size typed earlier is carried into the font of sChangeFont, while sFont passes the
    // list's font untouched.
    QCOMPARE(log.fonts.at(1).pointSize(), 24);
}

void TestPropertyPages::sizeLookup_data()
{
    QTest::addColumn<int>("wanted");
    QTest::addColumn<QString>("shown");
    QTest::newRow("between") << 17 << "20";
    QTest::newRow("largest") << 128 << "128";
    // A size beyond the list falls back to 40, not to the largest entry, 128.
    QTest::newRow("above all") << 200 << "40";
    QTest::newRow("below all") << 5 << "10";
    QTest::newRow("listed") << 36 << "36";
}

void TestPropertyPages::sizeLookup()
{
    QFETCH(int, wanted);
    QFETCH(QString, shown);
    m_text->setTextStyle(boardStyle(wanted));
    QCOMPARE(child<QComboBox>("fontSizeCombo")->currentText(), shown);
    // The static lookup must agree with the entry that a load selects.
    QCOMPARE(child<QComboBox>("fontSizeCombo")->itemText(TextPropertyPage::fontSizeIndex(wanted)), shown);
}

void TestPropertyPages::loadedSizeSendsOnlyWhenEntryChanges()
{
    // Starts at 10 so that the next load, 17, moves the entry to 20 and has something to send.
    m_text->setTextStyle(boardStyle(10));
    SignalLog log(m_text);
    m_text->setTextValues("a", child<QFontComboBox>("fontCombo")->currentFont(), Qt::black, 17, 0, true);
    QVERIFY(log.entries.contains("sFontSize(20)"));
    QVERIFY(log.entries.contains("sChangeFontSize(20)"));
    log.entries.clear();
    // 18 also resolves to 20, so the entry stays and no size signal comes, although the number
    // passed differs from 17.
    m_text->setTextValues("a", child<QFontComboBox>("fontCombo")->currentFont(), Qt::black, 18, 0, true);
    QVERIFY2(!log.entries.join(' ').contains("FontSize"), qPrintable(log.entries.join(' ')));
}

void TestPropertyPages::colourDialogPaintsAndSends()
{
    auto* button = child<QPushButton>("colorBtn");
    m_text->setTextValues("a", child<QFontComboBox>("fontCombo")->currentFont(), QColor(0, 0, 255), 20, 0, true);
    QCOMPARE(button->styleSheet(),
             QStringLiteral("QPushButton#colorBtn{border: 1px solid #C5C5C5; background-color: rgba(0,0,255,255);}"));
    SignalLog log(m_text);
    QList<QColor> starts;
    QStringList titles;
    bool pick = true;
    DialogAnswerer answerer([&](QDialog* dialog) {
        auto* colours = qobject_cast<QColorDialog*>(dialog);
        if (!colours)
            return false;
        starts << colours->currentColor();
        titles << colours->windowTitle();
        // A dialog without an alpha channel is turned down, so the missing signals fail the test
        // below. The same branch plays the user who cancels, through pick.
        if (!colours->testOption(QColorDialog::ShowAlphaChannel) || !pick)
            return false;
        colours->setCurrentColor(QColor(255, 0, 0, 127));
        return true;
    });
    QTest::mouseClick(button, Qt::LeftButton);
    QTRY_COMPARE(log.entries, QStringList({"sFontColor(255,0,0,127)", "sChangeFontColor(255,0,0,127)"}));
    QCOMPARE(button->styleSheet(),
             QStringLiteral("QPushButton#colorBtn{border: 1px solid #C5C5C5; background-color: rgba(255,0,0,127);}"));

    // Cancelled: nothing sent, nothing painted, and it started from the loaded blue again.
    pick = false;
    log.entries.clear();
    QTest::mouseClick(button, Qt::LeftButton);
    QTRY_COMPARE(starts.size(), 2);
    QCOMPARE(starts.at(0), QColor(0, 0, 255));
    QCOMPARE(starts.at(1), QColor(0, 0, 255));
    QCOMPARE(titles.value(0), QStringLiteral("Select color"));
    QVERIFY(log.entries.isEmpty());
    QVERIFY(button->styleSheet().contains("rgba(255,0,0,127)"));
}

void TestPropertyPages::alignmentCells()
{
    m_text->setTextStyle(boardStyle(20));
    // Style sheets in the order left, centre, right, so the position in the list equals the
    // alignment value 0, 1 or 2.
    auto cells = [this] {
        return QStringList{child<QWidget>("leftwd")->styleSheet(), child<QWidget>("centerwd")->styleSheet(),
                           child<QWidget>("rightwd")->styleSheet()};
    };
    QCOMPARE(cells(), QStringList({kHighlight, "", ""}));
    SignalLog log(m_text);
    QTest::mouseClick(child<QPushButton>("centerBtn"), Qt::LeftButton);
    QCOMPARE(log.entries, QStringList{"sChangeAlign(1)"});
    QCOMPARE(cells(), QStringList({"", kHighlight, ""}));
    QCOMPARE(m_text->alignment(), 1);
    // Gives the page time to repaint before the picture is taken. The picture is for the eye; no
    // check depends on it.
    QTest::qWait(20);
    m_window->grab().save(QDir::temp().filePath("vantorix_text_property_board.png"));

    log.entries.clear();
    // Loading an alignment moves the highlight but sends no sChangeAlign, unlike a click.
    m_text->setTextStyle(boardStyle(20, 2));
    QCOMPARE(cells(), QStringList({"", "", kHighlight}));
    QVERIFY(!log.entries.join(' ').contains("Align"));

    // An unknown alignment is kept and leaves the cells alone.
    m_text->setTextStyle(boardStyle(20, 7));
    QCOMPARE(m_text->alignment(), 7);
    QCOMPARE(cells(), QStringList({"", "", kHighlight}));

    log.entries.clear();
    // The object name is spelled this way in the page, and the lookup needs the exact string.
    QTest::mouseClick(child<QPushButton>("rigthBtn"), Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>("leftBtn"), Qt::LeftButton);
    QCOMPARE(log.entries, QStringList({"sChangeAlign(2)", "sChangeAlign(0)"}));
    QCOMPARE(cells(), QStringList({kHighlight, "", ""}));
    QVERIFY(child<QWidget>("leftwd")->toolTip().contains("Align left"));
    QVERIFY(child<QWidget>("rightwd")->toolTip().contains("Align right"));
}

void TestPropertyPages::boardStyleAndVideoValuesSwapRows()
{
    m_text->setTextStyle(boardStyle(20));
    // isHidden() reads the widget's own state, whereas isVisible() would also depend on its
    // parents.
    QVERIFY(child<QWidget>("textEdit_wd")->isHidden());
    QVERIFY(child<QWidget>("textEdit")->isHidden());
    QVERIFY(!child<QWidget>("align_wd")->isHidden());
    QCOMPARE(child<QWidget>("widget_font")->contentsMargins(), QMargins(0, 21, 0, 0));

    m_text->setTextValues("video", QFont(), Qt::white, 20, 0, true);
    QVERIFY(!child<QWidget>("textEdit_wd")->isHidden());
    QVERIFY(!child<QWidget>("textEdit")->isHidden());
    QVERIFY(child<QWidget>("align_wd")->isHidden());
    QCOMPARE(child<QWidget>("widget_font")->contentsMargins(), QMargins(0, 0, 0, 0));

    WbTextStyle defaults; // isDefault: the text box, no alignment row
    m_text->setTextStyle(defaults);
    QVERIFY(!child<QWidget>("textEdit_wd")->isHidden());
    QVERIFY(child<QWidget>("align_wd")->isHidden());
}

void TestPropertyPages::loadsSendTextAndTransparency()
{
    SignalLog log(m_text);
    WbTextStyle style = boardStyle(20);
    style.transparency = 30;
    m_text->setTextStyle(style);
    QVERIFY(log.entries.contains("sText(board text)"));
    // The load sends other signals as well, so the pair is found by position: sChangeOpacity must
    // follow sOpacity directly.
    const int opacity = log.entries.indexOf("sOpacity(30)");
    QVERIFY(opacity >= 0);
    QCOMPARE(log.entries.value(opacity + 1), QStringLiteral("sChangeOpacity(30)"));
    QCOMPARE(child<QLineEdit>("opacityEdit")->text(), QStringLiteral("30"));
    QCOMPARE(child<QSlider>("opacitySlider")->value(), 30);
    QVERIFY(!log.entries.join(' ').contains("Color"));

    // The same values again: text, size and transparency stay quiet.
    log.entries.clear();
    m_text->setTextStyle(style);
    const QString again = log.entries.join(' ');
    QVERIFY2(!again.contains("sText") && !again.contains("Size") && !again.contains("Opacity"), qPrintable(again));

    // Typing sends the whole text each time.
    log.entries.clear();
    child<QPlainTextEdit>("textEdit")->clear();
    // Clearing the editor can itself send sText, so the log is emptied again.
    log.entries.clear();
    m_text->setTextValues("", QFont(), Qt::white, 20, 30, true);
    child<QPlainTextEdit>("textEdit")->setFocus();
    QTest::keyClicks(child<QPlainTextEdit>("textEdit"), "Hi");
    // Only the tail counts, because the load before the typing may leave entries of its own.
    QCOMPARE(log.entries.mid(log.entries.size() - 2), QStringList({"sText(H)", "sText(Hi)"}));
}

void TestPropertyPages::frenchWrapsFontLabel()
{
    auto* label = child<QLabel>("label");
    // Too narrow for the French label on one line, which forces the line break checked below.
    label->setFixedWidth(30);
    QTranslator* translator = program_translator::ensure();
    QVERIFY(program_translator::load(QStringLiteral("lanague_de.qm")));
    QCoreApplication::installTranslator(translator);
    QTRY_COMPARE(label->text(), QStringLiteral("Schrift:"));

    QVERIFY(program_translator::load(QStringLiteral("lanague_fr.qm")));
    QVERIFY(translator->language().contains("fr"));
    // Installing again announces a language change. Widgets receive it through the event loop, so
    // the label is polled, not read at once.
    QCoreApplication::removeTranslator(translator);
    QCoreApplication::installTranslator(translator);
    QTRY_VERIFY(label->text().startsWith(QStringLiteral("Police")));
    QVERIFY2(label->text().contains('\n'), qPrintable(label->text()));
    QVERIFY(child<QWidget>("centerwd")->toolTip().contains(QStringLiteral("Centrer")));

    // The application keeps a pointer to the translator, so it is removed before release(). Left
    // installed, it would also translate the pages of later tests.
    QCoreApplication::removeTranslator(translator);
    program_translator::release();
    QTRY_COMPARE(label->text(), QStringLiteral("Font:"));
}

void TestPropertyPages::imageSlider()
{
    auto* page = new ImagePropertyPage(m_window);
    // A child added to a window already on screen stays hidden until shown, and the slider needs
    // to be visible to take focus.
    page->show();
    SignalLog log(page);
    // Searched from the page, since the text page in the same window also has an "opacitySlider".
    auto* slider = page->findChild<QSlider*>("opacitySlider");
    QCOMPARE(slider->value(), 0);
    slider->setFocus();
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(slider, Qt::Key_PageUp);
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(slider, Qt::Key_Right);
    // Three page steps of 10 and five single steps of 1, from 0: 30 + 5 = 35.
    QCOMPARE(slider->value(), 35);
    QCOMPARE(page->findChild<QLineEdit*>("opacityEdit")->text(), QStringLiteral("35"));
    QCOMPARE(log.entries.mid(log.entries.size() - 2), QStringList({"sOpacity(35)", "sChangeOpacity(35)"}));
    QCOMPARE(page->findChild<QLabel*>("label_4")->text(), QStringLiteral("Transparency"));
}

void TestPropertyPages::imageSetOpacity()
{
    auto* page = new ImagePropertyPage(m_window);
    SignalLog log(page);
    page->setOpacity(60);
    QCOMPARE(log.entries, QStringList({"sOpacity(60)", "sChangeOpacity(60)"}));
    QCOMPARE(page->findChild<QLineEdit*>("opacityEdit")->text(), QStringLiteral("60"));
    log.entries.clear();
    // The value is already 60, so nothing changes and nothing may be sent.
    page->setOpacity(60);
    QVERIFY(log.entries.isEmpty());
}

// The moc output is included right after this, because the Q_OBJECT class is defined in a source
// file, not a header.
PAGE_TEST_MAIN(TestPropertyPages)
#include "tst_property_pages.moc"
