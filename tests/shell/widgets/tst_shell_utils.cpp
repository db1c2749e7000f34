/*
 * Checks the free functions of the shell's widget utilities one after another: text wrapping, the
 * image cache, saving images, pixmap changes, centring, badges, dialogs, line edits and the icon
 * state machine. QtTest calls initTestCase first, which points HOME into a temporary folder; the
 * slots then work on real files and widgets and look at what comes out. A slot with a _data
 * partner runs once for each row of that table. The slots share only the folder and one font, and
 * each uses file names of its own there, so none needs another to have run before it.
 */
#include "shell/widgets/shell_utils.h"
#include "backends/cacheimagefile.h"
#include "shell/settings/imagesetting.h"
#include "shell/settings/storagepath.h"

#include "dialogs/basedialog.h"
#include "widgets/stdlineedit.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDialog>
#include <QHoverEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStateMachine>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

namespace {
// One flat colour per icon, so that the single pixel iconColour reads tells which icon a button
// shows.
QIcon colourIcon(const QColor& colour)
{
    QPixmap pixmap(8, 8);
    pixmap.fill(colour);
    return QIcon(pixmap);
}

// Asks for the same 8 by 8 size colourIcon paints and reads near the middle, away from the edges.
QRgb iconColour(const QAbstractButton* button)
{
    return button->icon().pixmap(8, 8).toImage().pixel(4, 4);
}

// Hashes the text of the path, not the content of the file, so the expected cache name can be
// worked out even for a file that does not exist.
QString md5Of(const QString& path)
{
    return QString::fromLatin1(QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Md5).toHex());
}

// Tells a file written again apart from one left alone.
qint64 inodeOf(const QString& path)
{
    struct stat info;
    // A failed stat gives -1, and two failures would compare equal, so the caller first makes sure
    // the file is there by loading it.
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? qint64(info.st_ino) : -1;
}
} // namespace

class TestShellUtils : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void wrapTextToWidth_data();
    void wrapTextToWidth();
    void breakLongWords();
    void cacheFileNames_data();
    void cacheFileNames();
    void cacheConvertsAndCopiesOnce();
    void cacheFollowsAFileReplacedOnDisk_data();
    void cacheFollowsAFileReplacedOnDisk();
    void saveImage_data();
    void saveImage();
    void everyOfferedFormatSaves();
    void saveImageFailureKeepsTarget();
    void base64();
    void rotatePixmap();
    void pixmapOpacity();
    void centreWidget();
    void cornerBadge();
    void closeChildDialogs();
    void lineEditEdited();
    void iconStateMachine_data();
    void iconStateMachine();

private:
    QTemporaryDir m_home;
    // The tests measure with this same font that they hand to the functions, so the widths agree
    // even where DejaVu Sans is missing and Qt picks another.
    QFont m_font;
};

void TestShellUtils::initTestCase()
{
    QVERIFY(m_home.isValid());
    // Comes before any slot asks StoragePath for the cache path.
    qputenv("HOME", m_home.path().toUtf8());
    qputenv("XDG_DATA_HOME", (m_home.path() + "/data").toUtf8());
    // On Unix, test mode puts Qt's writable locations below ~/.qttest, which is inside the
    // temporary folder now that HOME points there.
    QStandardPaths::setTestModeEnabled(true);
    m_font = QFont(QStringLiteral("DejaVu Sans"), 12);
}

void TestShellUtils::wrapTextToWidth_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected"); // the width fits the widest expected line
    QTest::newRow("two per line") << "alpha beta gamma delta" << "alpha beta\ngamma delta";
    QTest::newRow("fits") << "alpha beta" << "alpha beta";
    QTest::newRow("one per line") << "alpha beta gamma" << "alpha\nbeta\ngamma";
    QTest::newRow("empty") << "" << "";
}

void TestShellUtils::wrapTextToWidth()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    // A floor for the empty row, whose only line has no width of its own.
    int width = 10;
    // The width is taken from the widest expected line plus two pixels. For "one per line" that is
    // a single word, so "alpha beta" cannot fit and every space has to become a break.
    for (const QString& line : expected.split('\n'))
        width = qMax(width, QFontMetrics(m_font).horizontalAdvance(line) + 2);
    QCOMPARE(wrap_text_to_width(text, m_font, width), expected);
}

void TestShellUtils::breakLongWords()
{
    const QFontMetrics metrics(m_font);
    const QString word = "abcdefghijklmnopqrstuvwxyzABCD";
    // Room for about ten of the word's thirty letters. Glyph widths differ, so the test asks for
    // at least three lines and not for an exact number.
    const int width = metrics.horizontalAdvance(word.left(10));
    const QString result = break_long_words("go " + word, m_font, width);
    const QStringList lines = result.split('\n');
    QVERIFY2(lines.size() >= 3, qPrintable(result));
    QVERIFY(lines.first().startsWith("go "));
    // The hyphen stands at the head of a continued line, not at the end of the broken one, which
    // is why removing each "\n-" must give the input back.
    for (int i = 1; i < lines.size(); ++i)
        QVERIFY2(lines.at(i).startsWith('-'), qPrintable(result));
    // A break after the last letter would leave a hyphen with nothing behind it.
    QVERIFY(!result.endsWith('-'));
    QString joined = result;
    joined.remove("\n-");
    QCOMPARE(joined, "go " + word);
    // A line passes the width by one character at most.
    for (const QString& line : lines.mid(1))
        QVERIFY(metrics.horizontalAdvance(line.mid(1)) <= width + metrics.horizontalAdvance('W'));
    // Sixteen characters in the room of about thirty: nothing is too long, so the text returns
    // unchanged.
    QCOMPARE(break_long_words("short words stay", m_font, width * 3), QString("short words stay"));
}

void TestShellUtils::cacheFileNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("copyOthers");
    QTest::addColumn<QString>("suffix"); // empty: the path comes back unchanged
    // Upper and mixed case in the names check that the suffix is recognised whatever its case.
    // These types become PNG even when copyOthers is false.
    QTest::newRow("heic") << "photo.HEIC" << false << ".png";
    QTest::newRow("tiff") << "scan.tiff" << true << ".png";
    QTest::newRow("svg") << "logo.Svg" << false << ".png";
    // The same file twice: copyOthers alone decides whether a JPEG stays where it is or gets a
    // cache name with its own suffix.
    QTest::newRow("jpg kept") << "photo.jpg" << false << "";
    QTest::newRow("jpg copied") << "photo.jpg" << true << ".jpg";
}

void TestShellUtils::cacheFileNames()
{
    QFETCH(QString, name);
    QFETCH(bool, copyOthers);
    QFETCH(QString, suffix);
    // Nothing creates the folder "missing", so this row checks the name alone, with no image to
    // convert.
    const QString path = m_home.filePath("missing/" + name);
    const QString result = to_cache_image_file(path, copyOthers);
    if (suffix.isEmpty())
        QCOMPARE(result, path);
    else
        QCOMPARE(result, StoragePath::instance()->cachePath() + md5Of(path) + suffix);
}

void TestShellUtils::cacheConvertsAndCopiesOnce()
{
    QImage image(16, 8, QImage::Format_RGB32);
    image.fill(Qt::red);
    const QString bmp = m_home.filePath("pic.bmp");
    QVERIFY(image.save(bmp, "BMP"));
    const QString converted = to_cache_image_file(bmp, false);
    QVERIFY(converted.endsWith(".png"));
    QCOMPARE(QImage(converted).size(), QSize(16, 8));
    // While the file stays as it was, its copy is used again as it lies.
    const QFileInfo first(converted);
    // A copy written to a new file and moved over the old one would have another inode, so an
    // equal number shows the second call did not replace it.
    const qint64 firstInode = inodeOf(converted);
    QCOMPARE(to_cache_image_file(bmp, false), converted);
    QCOMPARE(inodeOf(converted), firstInode);
    QCOMPARE(QFileInfo(converted).lastModified(), first.lastModified());

    const QString jpg = m_home.filePath("pic.jpg");
    QVERIFY(image.save(jpg, "JPEG"));
    // A JPEG needs no conversion; it lands in the cache because copyOthers is true.
    const QString copy = to_cache_image_file(jpg, true);
    QVERIFY(QFile::exists(copy));
    QVERIFY(copy.startsWith(StoragePath::instance()->cachePath()));
    // A file already in the cache is used where it lies.
    QCOMPARE(to_cache_image_file(copy, true), copy);
}

void TestShellUtils::cacheFollowsAFileReplacedOnDisk_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("copyOthers");
    QTest::newRow("converted bmp") << "replaced.bmp" << false;
    QTest::newRow("copied png") << "replaced.png" << true;
    QTest::newRow("copied jpg") << "replaced.jpg" << true;
}

// A photo replaced by another under the same name is the new photo in the
// cache, whether the new one is just as large or not, newer or restored with
// an older time.
void TestShellUtils::cacheFollowsAFileReplacedOnDisk()
{
    QFETCH(QString, name);
    QFETCH(bool, copyOthers);
    const QString path = m_home.filePath(name);
    const char* format = name.endsWith(".bmp") ? "BMP" : name.endsWith(".png") ? "PNG" : "JPEG";
    struct Photo
    {
        QSize size;
        QColor colour;
        int ageSeconds; // how long before now the file was last written
    };
    // The first two photos have equal dimensions, so size alone cannot tell them apart. The third
    // is dated two hours back, older than both before it, so waiting for a newer time would keep
    // the wrong photo.
    const QList<Photo> photos{{QSize(40, 30), QColor(200, 40, 40), 3600},
                              {QSize(40, 30), QColor(40, 40, 200), 60},
                              {QSize(64, 20), QColor(40, 200, 40), 7200}};
    const QDateTime now = QDateTime::currentDateTime();
    QString cached;
    for (const Photo& photo : photos) {
        QImage image(photo.size, QImage::Format_RGB32);
        image.fill(photo.colour);
        QVERIFY(image.save(path, format));
        {
            // The time is set after saving, since writing the image sets it anew. ReadWrite keeps
            // the content, which WriteOnly would cut to nothing, and the block closes the file
            // before the cache reads it.
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(now.addSecs(-photo.ageSeconds), QFileDevice::FileModificationTime));
        }
        cached = to_cache_image_file(path, copyOthers);
        const QImage seen(cached);
        QCOMPARE(seen.size(), photo.size);
        const QColor centre = seen.pixelColor(seen.width() / 2, seen.height() / 2);
        // JPEG shifts colours slightly, hence the margin of 12. Red and blue are enough to tell
        // the photos apart: 200/40, 40/200 and 40/40.
        QVERIFY2(qAbs(centre.red() - photo.colour.red()) < 12 && qAbs(centre.blue() - photo.colour.blue()) < 12,
                 qPrintable(name + ": " + centre.name()));
    }
    // Nothing is left beside the copy.
    const QString key = QFileInfo(cached).completeBaseName();
    // The pattern takes any suffix after the key and hidden files too, so a partial file named
    // after the copy would show up here.
    QCOMPARE(QDir(StoragePath::instance()->cachePath()).entryList({key + "*"}, QDir::Files | QDir::Hidden),
             QStringList(QFileInfo(cached).fileName()));
}

void TestShellUtils::saveImage_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QByteArray>("magic");
    QTest::newRow("png") << "png" << QByteArray("\x89PNG");
    QTest::newRow("jpg") << "jpg" << QByteArray("\xFF\xD8");
    QTest::newRow("bmp through MagickWand") << "bmp" << QByteArray("BM");
    QTest::newRow("SVG through MagickWand") << "SVG" << QByteArray("<?xml");
    // The length is given because the text holds a zero byte, at which the plain constructor would
    // stop, leaving three bytes to compare.
    QTest::newRow("tiff") << "tiff" << QByteArray("II*\0", 4);
}

void TestShellUtils::everyOfferedFormatSaves()
{
    // Each format the image settings dialog offers can be written.
    QImage image(20, 10, QImage::Format_ARGB32);
    // Half transparent, for the TIFF check after the loop.
    image.fill(QColor(10, 200, 30, 128));
    for (int format = 0; format <= 4; ++format) {
        // extension() returns the suffix with its dot, while save_image_to_file takes it bare.
        const QString suffix = ImageSetting::extension(format).mid(1);
        const QString target = m_home.filePath("offered." + suffix);
        // A save to a taken name goes to a numbered one, as the output writers' test expects, so a
        // leftover file would be measured in place of the new one.
        QFile::remove(target);
        QVERIFY2(save_image_to_file(suffix, image, target) == 0, qPrintable(suffix));
        QVERIFY2(QFileInfo(target).size() > 0, qPrintable(suffix));
    }
    // TIFF keeps transparency, as the dialog promises.
    const QImage back(m_home.filePath("offered.tiff"));
    QVERIFY(!back.isNull());
    QVERIFY(back.hasAlphaChannel());
}

void TestShellUtils::saveImage()
{
    QFETCH(QString, format);
    QFETCH(QByteArray, magic);
    QImage image(20, 10, QImage::Format_ARGB32);
    image.fill(QColor(10, 200, 30));
    const QString target = m_home.filePath("out." + format.toLower());
    QFile::remove(target);
    QCOMPARE(save_image_to_file(format, image, target), 0);
    QFile file(target);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.read(magic.size()), magic);
    // The temporary files stay out of the target's folder.
    QCOMPARE(QDir(m_home.path()).entryList({"*.tmp", "tmp.*"}, QDir::Files).size(), 0);
}

void TestShellUtils::saveImageFailureKeepsTarget()
{
    const QString target = m_home.filePath("keep.png");
    QFile file(target);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("earlier output");
    // Closing flushes the text to disk before the saves and lets the same QFile be opened again
    // for reading.
    file.close();
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::blue);
    // Two separate causes, an unknown format and a null image, must each return -1 and leave the
    // earlier text as it was.
    QCOMPARE(save_image_to_file("nosuchformat", image, target), -1);
    QCOMPARE(save_image_to_file("png", QImage(), target), -1);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("earlier output"));
    file.close();

    // Nothing is left behind for a target that never existed.
    const QString fresh = m_home.filePath("fresh.png");
    QCOMPARE(save_image_to_file("nosuchformat", image, fresh), -1);
    QVERIFY(!QFile::exists(fresh));
    // BMP goes through MagickWand and PNG does not, so a missing folder is tried on both ways of
    // writing.
    QCOMPARE(save_image_to_file("bmp", image, m_home.filePath("no/such/dir/x.bmp")), -1);
    QCOMPARE(save_image_to_file("png", image, m_home.filePath("no/such/dir/x.png")), -1);
}

void TestShellUtils::base64()
{
    // Has to be announced before the call. QtTest also fails the test if the message never comes,
    // so the text must match exactly.
    QTest::ignoreMessage(QtInfoMsg, "QImage is empty and cannot be converted to Base64");
    QVERIFY(image_to_base64(QImage()).isEmpty());
    QImage image(3, 2, QImage::Format_ARGB32);
    image.fill(QColor(1, 2, 3, 200));
    const QByteArray encoded = image_to_base64(image);
    const QImage decoded = QImage::fromData(QByteArray::fromBase64(encoded), "PNG");
    // PNG loses nothing, so the pixels must match exactly, alpha included. The loader may choose
    // another format, and QImage's comparison needs equal ones.
    QCOMPARE(decoded.convertToFormat(QImage::Format_ARGB32), image);
}

void TestShellUtils::rotatePixmap()
{
    QPixmap pixmap(200, 100);
    pixmap.fill(Qt::red);
    // The canvas keeps its 200 by 100 size. Turned upright the picture is at most 100 wide,
    // covering x from 50 to 150 at the widest, so 20 and 180 must be clear while 100 is filled
    // right up to the top.
    const QImage rotated = rotate_pixmap(pixmap, 90).toImage();
    QCOMPARE(rotated.size(), QSize(200, 100));
    QCOMPARE(qAlpha(rotated.pixel(20, 50)), 0);
    QCOMPARE(qAlpha(rotated.pixel(180, 50)), 0);
    QCOMPARE(qAlpha(rotated.pixel(100, 50)), 255);
    QCOMPARE(qAlpha(rotated.pixel(100, 2)), 255);
}

void TestShellUtils::pixmapOpacity()
{
    QPixmap pixmap(4, 4);
    pixmap.fill(QColor(255, 0, 0));
    // Converting to ARGB32 undoes premultiplied alpha; without that, red at half opacity could
    // read as about 127 instead of 255.
    const QImage faded = pixmap_with_opacity(pixmap, 0.5).toImage().convertToFormat(QImage::Format_ARGB32);
    // Half of 255 is 127.5, so 126 to 128 pass, whichever way it is rounded.
    QVERIFY(qAbs(qAlpha(faded.pixel(1, 1)) - 127) <= 1);
    QVERIFY(qRed(faded.pixel(1, 1)) > 250); // colour kept, only alpha scaled
    QCOMPARE(qAlpha(pixmap_with_opacity(pixmap, 0).toImage().pixel(0, 0)), 0);
}

void TestShellUtils::centreWidget()
{
    QWidget parent;
    parent.resize(200, 100);
    QWidget child(&parent);
    child.resize(50, 20);
    center_widget(&child, &parent, false);
    // QRect's centre rounds down: (99, 49) for the parent and (24, 9) for the child, which puts
    // the child at (75, 40) and its own centre back on (99, 49).
    QCOMPARE(child.pos(), parent.rect().center() - child.rect().center());
    QCOMPARE(child.geometry().center(), parent.rect().center());

    QWidget top;
    top.resize(40, 40);
    center_widget(&top, nullptr, true);
    // Without a parent the reference is the virtual desktop, which spans all screens, and not the
    // primary screen alone.
    QCOMPARE(top.geometry().center(), QGuiApplication::primaryScreen()->virtualGeometry().center());
}

void TestShellUtils::cornerBadge()
{
    QWidget widget;
    widget.resize(100, 60);
    add_corner_badge(&widget, ":/image/badge.png", QSize(20, 12));
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    auto* badge = widget.findChild<QLabel*>();
    QVERIFY(badge);
    // The top right corner: 100 wide less the badge's 20 gives x = 80.
    QCOMPARE(badge->geometry(), QRect(80, 0, 20, 12));
    QVERIFY(badge->styleSheet().contains("border-image:url(:/image/badge.png)"));
}

void TestShellUtils::closeChildDialogs()
{
    close_child_dialogs(nullptr); // no active window: nothing happens

    QWidget window;
    // QPointer turns null when its object is deleted, which is how the checks below tell a deleted
    // dialog from a hidden one.
    QPointer<BaseDialog> base = new BaseDialog(&window);
    QPointer<QDialog> plain = new QDialog(&window);
    base->show();
    close_child_dialogs(&window);
    QVERIFY(!base->isVisible());
    // The dialog is hidden at once, but its deletion may wait for the event loop, which
    // QTRY_VERIFY keeps running.
    QTRY_VERIFY(base.isNull());
    // A plain QDialog child is left alone; the window deletes it at the end of the test.
    QVERIFY(!plain.isNull());
}

void TestShellUtils::lineEditEdited()
{
    QLineEdit edit;
    QObject context;
    QStringList edits;
    int focusOuts = 0;
    connect_line_edit_edited(&edit, &context, [&](const QString& text) { edits << text; }, [&] { ++focusOuts; });
    QTest::keyClicks(&edit, "ab");
    QCOMPARE(edits, QStringList({"a", "ab"}));
    edit.setText("programmatic"); // not an edit
    QCOMPARE(edits.size(), 2);
    // A plain QLineEdit has given no focus report so far, and the same counter goes on being used
    // for StdLineEdit below.
    QCOMPARE(focusOuts, 0);

    // The library's line edit also reports losing focus.
    StdLineEdit stdEdit;
    connect_line_edit_edited(&stdEdit, &context, [&](const QString& text) { edits << text; }, [&] { ++focusOuts; });
    QTest::keyClicks(&stdEdit, "x");
    QCOMPARE(edits.last(), QString("x"));
    // Emitted by hand, since the edit is never shown and so has no real focus to lose.
    emit stdEdit.sStdLineEditFocusOut();
    QCOMPARE(focusOuts, 1);
    // The callbacks end with their context.
    auto* shortLived = new QObject;
    int calls = 0;
    StdLineEdit third;
    connect_line_edit_edited(&third, shortLived, [&](const QString&) { ++calls; }, [&] { ++calls; });
    // Deleted before either signal is sent, so a count of 0 shows that both connections went with
    // the context.
    delete shortLived;
    emit third.sStdLineEditFocusOut();
    QTest::keyClicks(&third, "y");
    QCOMPARE(calls, 0);
}

void TestShellUtils::iconStateMachine_data()
{
    QTest::addColumn<bool>("noCheckedHover");
    QTest::addColumn<QString>("steps"); // e enter, l leave, t toggle
    QTest::addColumn<QString>("expected"); // n, h, c, x (checked hover)
    QTest::newRow("start") << false << "" << "n";
    QTest::newRow("hover") << false << "e" << "h";
    QTest::newRow("hover, leave") << false << "el" << "n";
    QTest::newRow("toggle") << false << "t" << "c";
    QTest::newRow("toggle twice") << false << "tt" << "n";
    QTest::newRow("hover, toggle") << false << "et" << "x";
    QTest::newRow("hover, toggle, leave") << false << "etl" << "c";
    QTest::newRow("checked, hover") << false << "te" << "x";
    // Enter is seen while checked and remembered: unchecking with the pointer still over the
    // button leads to hover, not to normal.
    QTest::newRow("checked hover, toggle") << false << "tet" << "h";
    // With noCheckedHover the fourth icon serves for checked as such, with or without the pointer,
    // and the third is not expected in any of these rows.
    QTest::newRow("no checked hover: toggle") << true << "t" << "x";
    QTest::newRow("no checked hover: hover, toggle") << true << "et" << "x";
    QTest::newRow("no checked hover: toggle twice") << true << "tt" << "n";
    QTest::newRow("no checked hover: checked ignores hover") << true << "tel" << "x";
}

void TestShellUtils::iconStateMachine()
{
    QFETCH(bool, noCheckedHover);
    QFETCH(QString, steps);
    QFETCH(QString, expected);
    // Keyed by the letters of the "expected" column, so a row names its icon by one letter.
    const QMap<QChar, QColor> colours{{'n', Qt::red}, {'h', Qt::green}, {'c', Qt::blue}, {'x', Qt::yellow}};

    QPushButton button;
    install_icon_state_machine(&button, noCheckedHover, colourIcon(colours['n']), colourIcon(colours['h']),
                               colourIcon(colours['c']), colourIcon(colours['x']));
    QVERIFY(button.isCheckable());
    auto* machine = qobject_cast<QStateMachine*>(button.property("machine").value<QObject*>());
    QVERIFY(machine);
    // A QStateMachine starts through the event loop, and steps sent before it runs would be
    // missed.
    QTRY_VERIFY(machine->isRunning());

    for (const QChar step : steps) {
        if (step == 'e') {
            // Sent straight to the button, so the test needs neither a visible window nor a real
            // pointer.
            QHoverEvent event(QEvent::HoverEnter, QPointF(1, 1), QPointF(-1, -1));
            QCoreApplication::sendEvent(&button, &event);
        } else if (step == 'l') {
            QHoverEvent event(QEvent::HoverLeave, QPointF(-1, -1), QPointF(1, 1));
            QCoreApplication::sendEvent(&button, &event);
        } else {
            button.toggle();
        }
        // Lets the machine finish this transition before the next step; otherwise "et" could be
        // handled from a state it has not yet reached.
        QCoreApplication::processEvents();
    }
    QTRY_COMPARE(iconColour(&button), colours[expected.at(0)].rgb());
}

// Creates the application object before the test object, as the widgets and pixmaps need it. The
// moc file is included below because the Q_OBJECT class is declared in this source file and not in
// a header.
QTEST_MAIN(TestShellUtils)
#include "tst_shell_utils.moc"
